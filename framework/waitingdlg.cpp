#include "waitingdlg.h"

#include "taskthread.h"
#include "waitwidget.h"

#include "svc/servicemanager.h"

#include <QApplication>
#include <QThread>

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
    waittask::Dispose(this, m_pThread);
    delete m_pWaitWidget;
    m_pWaitWidget = nullptr;
}

void WaitTaskWidget::StartTask(TaskThread* pThread)
{
    if (!waittask::Admit(pThread, m_pThread, __LINE__))
        return;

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

    m_pThread = pThread;
    connect(pThread, &QThread::finished, this, &WaitTaskWidget::OnTaskFinished);
    pThread->start(QThread::InheritPriority);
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
    const QList<QPointer<WaitTaskWidget>> lstBlocked = m_lstBlockedWnd;
    m_lstBlockedWnd.clear();
    const QPointer<WaitTaskWidget> pThis(this);
    for (const QPointer<WaitTaskWidget>& pWnd : lstBlocked) {
        if (!pWnd) // a window deleted meanwhile is skipped
            continue;
        pWnd->m_lstCoveredBy.removeOne(pThis);
        pWnd->UpdateWait(false);
    }
}

void WaitTaskWidget::UpdateWait(bool bSmall)
{
    if (m_bShowWait || !m_lstCoveredBy.isEmpty()) {
        if (!m_pWaitWidget) {
            m_pWaitWidget = new WaitWidget(bSmall);
            m_pWaitWidget->AttachTo(this);
        }
        m_pWaitWidget->setGeometry(0, 0, width(), height());
        m_pWaitWidget->show();
        m_pWaitWidget->raise();
    } else if (m_pWaitWidget) {
        m_pWaitWidget->hide();
    }
}
