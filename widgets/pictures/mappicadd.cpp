/*
 * Builds the hint label inside nested layouts and recolours it as the pointer comes and goes. The
 * owner sets the text and frame name and listens for pressAddPic.
 */
#include "mappicadd.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

const char* const kIdleStyle = "color: #B0B0B0;";
const char* const kHoverStyle = "color:#62a8f6;";

} // namespace

MapPicAdd::MapPicAdd(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MapPicAdd"));
    resize(200, 114);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout_3"));
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Plain);
    pOuter->addWidget(m_pFrame);
    auto* pRow = new QHBoxLayout(m_pFrame);
    pRow->setObjectName(QStringLiteral("horizontalLayout"));
    // Equal expanding spacers on both sides keep the hint centred across the tile.
    pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pColumn = new QVBoxLayout();
    pColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    // Asking for 65 pixels here against 15 below puts the hint under the middle of a low tile.
    pColumn->addItem(new QSpacerItem(20, 65, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pEmpty = new QVBoxLayout();
    pEmpty->setObjectName(QStringLiteral("verticalLayout"));
    pColumn->addLayout(pEmpty);
    m_pLabel = new QLabel(tr("Add Picture"), m_pFrame);
    m_pLabel->setObjectName(QStringLiteral("label"));
    pColumn->addWidget(m_pLabel);
    pColumn->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pRow->addLayout(pColumn);
    pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pFrame->setObjectName(QStringLiteral("framePic"));
    m_pLabel->setStyleSheet(QLatin1String(kIdleStyle));
}

void MapPicAdd::SetTipText(const QString& text)
{
    m_pLabel->setText(text);
}

void MapPicAdd::SetFrameName(const QString& name)
{
    // Style rules are matched by name when the frame is first polished, so set the name before the
    // tile is shown, as ImageAddWdt does.
    m_pFrame->setObjectName(name);
}

void MapPicAdd::mousePressEvent(QMouseEvent* event)
{
    emit pressAddPic();
    // QWidget's handler ignores the press, which is what sends it on to the parent. It runs only
    // after directly connected slots, and any dialog they open, have finished.
    QWidget::mousePressEvent(event);
}

void MapPicAdd::enterEvent(QEvent* event)
{
    if (isEnabled())
        m_pLabel->setStyleSheet(QLatin1String(kHoverStyle));
    QWidget::enterEvent(event);
}

void MapPicAdd::leaveEvent(QEvent* event)
{
    // Not tied to isEnabled(), so a tile disabled under the pointer does not stay blue.
    m_pLabel->setStyleSheet(QLatin1String(kIdleStyle));
    QWidget::leaveEvent(event);
}
