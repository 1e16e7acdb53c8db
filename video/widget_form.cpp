#include "widget_form.h"

#include "video_playdlg.h"

#include "framework/widget_title.h"
#include "platform/wm_frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QVBoxLayout>

namespace {
// Qt's place of the window is checked this often after the window is shown,
// for about five seconds.
constexpr int kPlaceCheckMs = 100;
constexpr int kPlaceChecks = 50;
} // namespace

WidgetForm::WidgetForm(bool bLive, QWidget* parent, Qt::WindowFlags flags)
    // Kept on top, a window manager would stack it above every dialog of
    // the program, the modal ones too.
    : QWidget(parent, flags & ~Qt::WindowStaysOnTopHint)
{
    resize(405, 305);
    m_pOuter = new QHBoxLayout(this);
    m_pOuter->setSpacing(0);
    m_pOuter->setContentsMargins(1, 1, 1, 1);
    m_pColumn = new QVBoxLayout;
    m_pColumn->setSpacing(0);
    m_pOuter->addLayout(m_pColumn);
    m_pTitle = new WidgetTitle(this);
    m_pTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_pTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pTitle->setMinimumSize(0, 0);
    m_pColumn->addWidget(m_pTitle);

    setObjectName(QStringLiteral("WidgetBK"));
    m_pPlayDlg = new VideoPlayDlg(bLive, this);
    m_pColumn->addWidget(m_pPlayDlg);

    connect(m_pTitle, &WidgetTitle::maxWdtSig, this, &WidgetForm::maxWdtSlot);
    connect(m_pTitle, &WidgetTitle::closeWdtSig, this, &WidgetForm::closeWdtSlot);
    connect(m_pPlayDlg, &VideoPlayDlg::closePlayView, this, &WidgetForm::closePlayView);

    m_pPlaceCheck = new QTimer(this);
    m_pPlaceCheck->setInterval(kPlaceCheckMs);
    connect(m_pPlaceCheck, &QTimer::timeout, this, &WidgetForm::CheckPlace);
}

WidgetForm::~WidgetForm() = default;

void WidgetForm::SetTitle(const QString& strTitle)
{
    m_pTitle->SetTitle(strTitle);
}

QString WidgetForm::GetTitle() const
{
    return m_pTitle->GetTitle();
}

void WidgetForm::StopPlay()
{
    m_pPlayDlg->Stop();
}

void WidgetForm::maxWdtSlot()
{
    if (m_bMaximized)
    {
        showNormal();
        m_bMaximized = false;
    }
    else
    {
        showMaximized();
        m_bMaximized = true;
    }
    m_pTitle->GetMaxBtn()->setChecked(m_bMaximized);
}

void WidgetForm::closeWdtSlot()
{
    close();
}

void WidgetForm::showEvent(QShowEvent* event)
{
    m_bCloseReported = false;
    QWidget::showEvent(event);
    m_ptShown = pos();
    m_nPlaceChecks = 0;
    m_pPlaceCheck->start();
    // the first check when the window is on the screen, before its first
    // picture is seen
    if (QWindow* pWindow = windowHandle()) {
        pWindow->removeEventFilter(this);
        pWindow->installEventFilter(this);
    }
}

bool WidgetForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && m_pPlaceCheck->isActive())
        CheckPlace();
    return QWidget::eventFilter(watched, event);
}

// The window's native window exists before it is placed (its pane's is made
// at construction), so Qt moves it just before mapping it. Qt reads where
// that move put the window when the answer comes; a loaded window manager
// may by then have taken the window into a frame it has not placed yet, and
// Qt counts the window at the frame's corner, for good: the title bar then
// drags the window from there and anything placed from the window lands
// wrong. Once the server has the window framed where it was shown, Qt is
// told again if it counts it elsewhere.
void WidgetForm::CheckPlace()
{
    if (!isVisible() || ++m_nPlaceChecks > kPlaceChecks) {
        m_pPlaceCheck->stop();
        return;
    }
    // the operator may be moving it
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    QPoint ptServer;
    if (!WmFrame::IsFramed(winId()) || !WmFrame::RootPosition(winId(), ptServer) || ptServer != m_ptShown)
        return; // not placed yet, or placed elsewhere by the manager
    m_pPlaceCheck->stop();
    if (pos() != m_ptShown)
        move(m_ptShown);
}

void WidgetForm::closeEvent(QCloseEvent* event)
{
    // Qt delivers a close event also to a window closed already; the opener
    // hears of each closing once.
    if (!m_bCloseReported)
    {
        m_bCloseReported = true;
        emit wdtClosedSelf(this);
    }
    QWidget::closeEvent(event);
}
