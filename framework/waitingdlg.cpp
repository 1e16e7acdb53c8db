/*
 * Runs a background task for a widget while covering the windows it blocks. StartTask links the
 * covers, arms the delay timer and starts the thread; the thread's end signal leads through
 * FinishTask, which lifts the covers and then delivers the result. Each cover is recorded on both
 * sides, in the owner's m_lstBlockedWnd and the covered widget's m_lstCoveredBy. UpdateWait
 * derives input refusal and overlay visibility from those links, so they must be changed before it
 * is called.
 */
#include "waitingdlg.h"

#include "taskthread.h"
#include "wait_input_blocker.h"
#include "waitwidget.h"

#include "svc/servicemanager.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace {
int g_nWaitDelay = WaitTaskWidget::kDefaultWaitDelay;
} // namespace

namespace waittask {

bool Admit(TaskThread* pThread, const TaskThread* pRunning, int nLine)
{
    if (!pThread) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "waitingdlg",
                                nLine, QStringLiteral("pThread is null"));
        return false;
    }
    if (pRunning) {
        delete pThread; // never started
        return false;
    }
    return true;
}

void Deliver(QObject* pOwner, TaskThread*& rThread, const std::function<void(int, TaskThread*)>& fnHandler)
{
    if (!rThread)
        return;
    TaskThread* pThread = rThread;
    // rThread refers to a member of pOwner, so once the handler has deleted the owner even reading
    // it is invalid. This guard tells the two cases apart.
    QPointer<QObject> pSelf(pOwner);
    // rThread stays set during the call: a task started from the handler is refused.
    fnHandler(pThread->GetResult(), pThread);
    if (!pSelf)
        return; // the owner's destructor has disposed of the thread
    QObject::disconnect(pThread, nullptr, pOwner, nullptr);
    rThread = nullptr;
    delete pThread; // finished: the destructor at most waits out its last steps
}

void Dispose(QObject* pOwner, TaskThread*& rThread)
{
    if (!rThread)
        return;
    // Disconnecting comes first so that the ending task cannot call into an owner that is being
    // destroyed. Nothing here waits for the thread.
    QObject::disconnect(rThread, nullptr, pOwner, nullptr);
    rThread->Abandon();
    rThread = nullptr;
}

} // namespace waittask

WaitTaskWidget::WaitTaskWidget(QWidget* parent, bool bBlockAllWindows, bool bSmallWait)
    : QWidget(parent)
    , m_bBlockAllWindows(bBlockAllWindows)
    , m_bSmallWait(bSmallWait)
{
}

WaitTaskWidget::~WaitTaskWidget()
{
    ReleaseCovers();
    // Tasks of other owners (this widget's own pages among them, destroyed
    // after this body) must not reach back into this widget.
    const QPointer<WaitTaskWidget> pThis(this);
    for (const QPointer<WaitTaskWidget>& pOwner : qAsConst(m_lstCoveredBy)) {
        if (pOwner)
            pOwner->m_lstBlockedWnd.removeAll(pThis);
    }
    m_lstCoveredBy.clear();
    // A task of another owner may still have covered this widget, in which case it is listed in
    // the blocker until now.
    WaitInputBlocker::SetRefused(this, false);
    waittask::Dispose(this, m_pThread);
    delete m_pWaitWidget;
    m_pWaitWidget = nullptr;
}

void WaitTaskWidget::StartTask(TaskThread* pThread)
{
    if (!waittask::Admit(pThread, m_pThread, __LINE__))
        return;

    // Set before Cover, because UpdateWait on the covered widget reads this flag through its owner
    // link.
    m_bCoversShown = g_nWaitDelay <= 0;
    if (m_bBlockAllWindows) {
        const QWidgetList lstTop = QApplication::topLevelWidgets();
        for (QWidget* pTop : lstTop) {
            if (!pTop->isWindow() || !pTop->isVisible())
                continue;
            if (auto* pWnd = qobject_cast<WaitTaskWidget*>(pTop))
                Cover(pWnd, false);
        }
    } else {
        Cover(this, m_bSmallWait);
    }

    // With a delay of 400, a task of 250 ms ends before the timer fires and ReleaseCovers stops
    // it, so its covers bring up no overlay.
    if (!m_bCoversShown && !m_lstBlockedWnd.isEmpty()) {
        if (!m_pDelayTimer) {
            m_pDelayTimer = new QTimer(this);
            m_pDelayTimer->setObjectName(QStringLiteral("waitDelayTimer"));
            m_pDelayTimer->setSingleShot(true);
            connect(m_pDelayTimer, &QTimer::timeout, this, &WaitTaskWidget::OnWaitDelayPassed);
        }
        m_pDelayTimer->start(g_nWaitDelay);
    }

    m_pThread = pThread;
    // Connected before the start, so that the end of a very short task is not missed.
    connect(pThread, &TaskThread::sig_Ended, this, &WaitTaskWidget::OnTaskFinished);
    pThread->start(QThread::InheritPriority);
}

void WaitTaskWidget::SetWaitDelay(int nMs)
{
    // A negative delay becomes 0. A task already running keeps the timer it was started with.
    g_nWaitDelay = qMax(0, nMs);
}

int WaitTaskWidget::WaitDelay()
{
    return g_nWaitDelay;
}

void WaitTaskWidget::OnWaitDelayPassed()
{
    if (!m_pThread || m_bCoversShown)
        return;
    m_bCoversShown = true;
    const bool bSmall = !m_bBlockAllWindows && m_bSmallWait;
    const QList<QPointer<WaitTaskWidget>> lstBlocked = m_lstBlockedWnd;
    for (const QPointer<WaitTaskWidget>& pWnd : lstBlocked) {
        if (pWnd)
            pWnd->UpdateWait(bSmall);
    }
}

void WaitTaskWidget::ShowWait(bool bShow)
{
    m_bShowWait = bShow;
    UpdateWait(false);
}

bool WaitTaskWidget::IsTaskRunning() const
{
    return m_pThread != nullptr;
}

bool WaitTaskWidget::IsWaitShown() const
{
    return m_pWaitWidget && !m_pWaitWidget->isHidden();
}

bool WaitTaskWidget::IsInputRefused() const
{
    return !m_lstCoveredBy.isEmpty();
}

WaitWidget* WaitTaskWidget::GetWaitWidget() const
{
    return m_pWaitWidget;
}

void WaitTaskWidget::OnTaskResult(int /*nRet*/, TaskThread* /*pThread*/)
{
}

void WaitTaskWidget::OnTaskFinished()
{
    FinishTask();
}

void WaitTaskWidget::FinishTask()
{
    // Uncovering comes before delivery because OnTaskResult may delete this widget; no member may
    // be touched after Deliver returns.
    ReleaseCovers();
    waittask::Deliver(this, m_pThread, [this](int nRet, TaskThread* pThread) { OnTaskResult(nRet, pThread); });
}

void WaitTaskWidget::Cover(WaitTaskWidget* pWnd, bool bSmall)
{
    m_lstBlockedWnd.append(pWnd);
    pWnd->m_lstCoveredBy.append(this);
    pWnd->UpdateWait(bSmall);
}

void WaitTaskWidget::ReleaseCovers()
{
    if (m_pDelayTimer)
        m_pDelayTimer->stop();
    m_bCoversShown = false;
    // The member list is emptied first and the loop runs on a copy, so the links are already gone
    // when the windows update.
    const QList<QPointer<WaitTaskWidget>> lstBlocked = m_lstBlockedWnd;
    m_lstBlockedWnd.clear();
    const QPointer<WaitTaskWidget> pThis(this);
    for (const QPointer<WaitTaskWidget>& pWnd : lstBlocked) {
        if (!pWnd) // a window deleted meanwhile is skipped
            continue;
        // Only this owner's link goes. If tasks A and B cover a window and A ends, B's link keeps
        // the input refused, and the overlay stays if B has outlasted its delay.
        pWnd->m_lstCoveredBy.removeOne(pThis);
        pWnd->UpdateWait(false);
    }
}

// bSmall counts only when the overlay is first created; later calls reuse the existing one in its
// original size.
void WaitTaskWidget::UpdateWait(bool bSmall)
{
    WaitInputBlocker::SetRefused(this, !m_lstCoveredBy.isEmpty());
    bool bCoverShown = false;
    for (const QPointer<WaitTaskWidget>& pOwner : qAsConst(m_lstCoveredBy))
        bCoverShown = bCoverShown || (pOwner && pOwner->m_bCoversShown);
    if (m_bShowWait || bCoverShown) {
        if (!m_pWaitWidget) {
            m_pWaitWidget = new WaitWidget(bSmall);
            m_pWaitWidget->AttachTo(this);
        }
        // Geometry and stacking are renewed at each showing, since the widget may have been
        // resized or gained children since the last one.
        m_pWaitWidget->setGeometry(0, 0, width(), height());
        m_pWaitWidget->show();
        m_pWaitWidget->raise();
    } else if (m_pWaitWidget) {
        m_pWaitWidget->hide();
    }
}
