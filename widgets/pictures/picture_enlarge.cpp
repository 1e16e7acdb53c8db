#include "picture_enlarge.h"

#include "framework/window_front.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QScreen>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

void logLine(int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "picture_enlarge", line,
                            text);
}

QPixmap scaledExactly(const QPixmap& pixmap, int width, int height)
{
    if (pixmap.isNull() || width <= 0 || height <= 0)
        return QPixmap();
    return pixmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

PictureEnlarge::PictureEnlarge(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PictureEnlarge"));
    resize(400, 300);
    setWindowTitle(QString());
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new EnlargeLabel(this);
    m_pLabel->setObjectName(QStringLiteral("labelPic"));
    m_pLabel->setText(QString());
    pLayout->addWidget(m_pLabel);
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pBtnEnlarge = new QPushButton(m_pLabel);
    m_pBtnEnlarge->setObjectName(QStringLiteral("PicEnlargeBtn"));
    m_pBtnEnlarge->hide();
    m_pFullScreen = new PictureFullScreen(this);
    m_pFullScreen->hide();

    connect(m_pBtnEnlarge, &QPushButton::pressed, this, &PictureEnlarge::OnFullScreen);
    connect(m_pLabel, &EnlargeLabel::double_clicked, this, &PictureEnlarge::OnFullScreen);
}

PictureEnlarge::~PictureEnlarge()
{
    delete m_pBtnEnlarge;
    delete m_pFullScreen;
}

QPixmap PictureEnlarge::WithFrame(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return pixmap;
    QPixmap out = pixmap;
    QPainter painter(&out);
    painter.setPen(QPen(QBrush(QColor(210, 210, 210)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(0, 0, out.width(), out.height());
    painter.end();
    return out;
}

QPixmap PictureEnlarge::Framed(const QPixmap& pixmap, int width)
{
    const int height = pixmap.width() == 0 ? 0 : pixmap.height() * width / pixmap.width();
    return WithFrame(scaledExactly(pixmap, width, height));
}

QPixmap PictureEnlarge::FramedToHeight(const QPixmap& pixmap, int height)
{
    const int width = pixmap.height() == 0 ? 0 : pixmap.width() * height / pixmap.height();
    return WithFrame(scaledExactly(pixmap, width, height));
}

void PictureEnlarge::FollowEnlargeFlag()
{
    m_pLabel->SetDoubleClickEnabled(m_bEnlarge);
}

void PictureEnlarge::LogStored()
{
    logLine(__LINE__, QStringLiteral("SetPixMapFixedWidth::Get Play Picture [%1] succeed")
                          .arg(QStringLiteral("%1x%2").arg(m_pixmap.width()).arg(m_pixmap.height())));
}

void PictureEnlarge::SetPixmap(const QPixmap& pixmap)
{
    FollowEnlargeFlag();
    m_pixmap = pixmap;
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setPixmap(pixmap);
}

void PictureEnlarge::SetPixmapWithBorder(const QPixmap& shown, const QPixmap& full)
{
    FollowEnlargeFlag();
    m_pixmap = full;
    m_pLabel->setPixmap(WithFrame(shown));
}

void PictureEnlarge::SetPixMapFixedWidth(const QPixmap& pixmap, int width)
{
    logLine(__LINE__, QStringLiteral("SetPixMapFixedWidth"));
    FollowEnlargeFlag();
    m_pixmap = pixmap;
    LogStored();
    m_pLabel->setPixmap(Framed(pixmap, width));
}

void PictureEnlarge::SetPixMapFixedHeight(const QPixmap& pixmap, int height)
{
    FollowEnlargeFlag();
    m_pixmap = pixmap;
    LogStored();
    const QPixmap shown = FramedToHeight(pixmap, height);
    const int width = pixmap.height() == 0 ? 0 : pixmap.width() * height / pixmap.height();
    m_pLabel->setPixmap(shown);
    m_pLabel->setMinimumWidth(qMax(0, width));
    m_pLabel->setMaximumWidth(qMax(0, width));
    m_pLabel->setMinimumHeight(qMax(0, height));
    m_pLabel->setMaximumHeight(qMax(0, height));
}

void PictureEnlarge::SetPixmapScaled(const QPixmap& pixmap)
{
    FollowEnlargeFlag();
    m_pixmap = pixmap;
    LogStored();
    m_pLabel->setScaledContents(true);
    if (pixmap.isNull() || m_pLabel->width() <= 0 || m_pLabel->height() <= 0) {
        m_pLabel->setPixmap(QPixmap());
        return;
    }
    m_pLabel->setPixmap(pixmap.scaled(m_pLabel->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void PictureEnlarge::SetBackgroundColor(const QColor& color)
{
    QPalette palette = m_pLabel->palette();
    palette.setColor(QPalette::Window, color);
    m_pLabel->setPalette(palette);
    m_pLabel->setAutoFillBackground(true);
}

void PictureEnlarge::Clear()
{
    m_pLabel->clear();
}

void PictureEnlarge::SetEnlargeBtnToolTip(const QString& strTip)
{
    m_pBtnEnlarge->setToolTip(strTip);
}

void PictureEnlarge::SetEnlargeEnabled(bool bEnabled)
{
    m_bEnlarge = bEnabled;
    if (!bEnabled)
        m_pBtnEnlarge->hide();
}

void PictureEnlarge::OnFullScreen()
{
    if (!m_bEnlarge)
        return;
    // Over a window that bypasses the window manager (the program's
    // dialogs) a managed window would open beneath it: the viewer bypasses
    // it too, covers the screen itself and takes the keys.
    const bool bBypass = WindowFront::Bypasses(this);
    if (m_pFullScreen->windowFlags().testFlag(Qt::X11BypassWindowManagerHint) != bBypass)
        m_pFullScreen->setWindowFlag(Qt::X11BypassWindowManagerHint, bBypass);
    if (bBypass) {
        if (QScreen* pScreen = window()->screen())
            m_pFullScreen->setGeometry(pScreen->geometry());
        m_pFullScreen->show();
        m_pFullScreen->raise();
        WindowFront::Activate(m_pFullScreen);
    } else {
        m_pFullScreen->showFullScreen();
    }
    m_pFullScreen->SetPixmap(m_pixmap);
    emit sig_full_screen_opened(m_pFullScreen);
}

void PictureEnlarge::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    if (!m_bEnlarge) {
        m_pBtnEnlarge->hide();
        return;
    }
    const QRect label = m_pLabel->geometry();
    const QRect button = m_pBtnEnlarge->geometry();
    m_pBtnEnlarge->move(label.width() - button.width(), label.height() - button.height());
    m_pBtnEnlarge->show();
    m_pBtnEnlarge->raise();
}

void PictureEnlarge::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_pBtnEnlarge->hide();
}
