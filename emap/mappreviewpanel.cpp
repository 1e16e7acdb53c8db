/*
 * Keeps the fold flag, the button's icon, the thumbnail's visibility and the panel's size in step
 * by sending the constructor, the button's click and hideEvent through ShowPreview. That method
 * ends by emitting resize_signal, through which the map view learns the new size and places the
 * panel again.
 */
#include "mappreviewpanel.h"

#include "mapprevwdt.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

MapPreviewPanel::MapPreviewPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MapPreviewPanel"));
    resize(498, 300);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::NoFrame);
    pFrame->setFrameShadow(QFrame::Plain);
    pOuter->addWidget(pFrame);
    auto* pRow = new QHBoxLayout(pFrame);
    pRow->setSpacing(0);
    pRow->setContentsMargins(0, 0, 0, 0);
    m_pButton = new QPushButton(pFrame);
    m_pButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_pButton->setMinimumSize(12, 0);
    // The fixed 12 pixels leave 292 - 12 = 280 of the expanded width, which is
    // MapPrevWdt::kBoxWidth.
    m_pButton->setMaximumSize(12, QWIDGETSIZE_MAX);
    pRow->addWidget(m_pButton);
    connect(m_pButton, &QPushButton::clicked, this, &MapPreviewPanel::on_pushButton_clicked);

    m_iconFolded.addFile(QStringLiteral(":/pic/minibtn/left.png"), QSize(), QIcon::Normal, QIcon::Off);
    m_iconShown.addFile(QStringLiteral(":/pic/minibtn/right.png"), QSize(), QIcon::Normal, QIcon::Off);
    m_pPrevWdt = new MapPrevWdt(pFrame);
    pRow->insertWidget(1, m_pPrevWdt);
    // Comes after both icons and the thumbnail exist, because ShowPreview uses them; it also
    // replaces the size set above with 292 x 210.
    ShowPreview(true);
    m_pButton->setObjectName(QStringLiteral("btnEmapPre"));
}

MapPreviewPanel::~MapPreviewPanel() = default;

void MapPreviewPanel::ShowPreview(bool bShow)
{
    m_bShow = bShow;
    m_pButton->setIcon(bShow ? m_iconShown : m_iconFolded);
    m_pPrevWdt->setVisible(bShow);
    const int nWidth = bShow ? kShownWidth : kFoldedWidth;
    resize(nWidth, kHeight);
    emit resize_signal(nWidth, kHeight, m_bShow);
}

void MapPreviewPanel::on_pushButton_clicked()
{
    ShowPreview(!m_bShow);
}

void MapPreviewPanel::hideEvent(QHideEvent* event)
{
    // isVisible() is already false here, so a receiver can tell this fold from a click, as
    // MapWidget::resetPos does to keep the operator's choice.
    if (m_bShow)
        ShowPreview(false);
    QWidget::hideEvent(event);
}
