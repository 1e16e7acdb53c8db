#include "picturefullscreen.h"

#include "picview.h"

#include <QKeyEvent>
#include <QMargins>
#include <QPushButton>
#include <QVBoxLayout>

PictureFullScreen::PictureFullScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PictureFullScreen"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new PicView(this);
    m_pView->setObjectName(QStringLiteral("scenePic"));
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setFrameShadow(QFrame::Raised);
    pLayout->addWidget(m_pView);
    setWindowFlags(Qt::Window);
    setWindowModality(Qt::WindowModal);
    m_pBtnClose = new QPushButton(this);
    m_pBtnClose->setObjectName(QStringLiteral("btnClose"));
    m_pBtnClose->hide();
    connect(m_pBtnClose, &QPushButton::clicked, this, &QWidget::hide);
}

PictureFullScreen::~PictureFullScreen() = default;

QPixmap PictureFullScreen::Fitted(const QPixmap& pixmap, const QSize& windowSize)
{
    const QSize size = QRect(QPoint(0, 0), windowSize).marginsRemoved(QMargins(1, 1, 1, 1)).size();
    if (pixmap.isNull() || size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    // Never enlarged: a small picture keeps its pixels (the view centres it).
    const QSize shown = pixmap.size().boundedTo(size);
    if (shown == pixmap.size())
        return pixmap;
    return pixmap.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void PictureFullScreen::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    ShowFitted();
}

void PictureFullScreen::ShowFitted()
{
    m_pView->ShowPixmap(Fitted(m_pixmap, geometry().size()));
}

void PictureFullScreen::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
}

void PictureFullScreen::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    m_pBtnClose->move(width() - m_pBtnClose->width(), 1);
    m_pBtnClose->show();
    m_pBtnClose->raise();
}

void PictureFullScreen::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_pBtnClose->hide();
}

void PictureFullScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ShowFitted();
}
