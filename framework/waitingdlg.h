#pragma once
// Widget base that runs one TaskThread at a time behind a busy overlay and
// hands the result back on the GUI thread through OnTaskResult().
//
// Overlay: a widget's overlay is visible while ShowWait(true) is in force or
// while at least one running task covers the widget. In the all-windows mode
// a task covers every visible top-level WaitTaskWidget window; overlapping
// tasks each hold their own cover, so the first to finish does not uncover a
// window that another task still needs.
//
// A task's overlay appears only when the task outlasts the wait delay
// (SetWaitDelay): a short task never flashes it. Mouse, wheel and drop input
// to the covered widgets is refused from the start of the task all the same
// (WaitInputBlocker).

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QTimer;
class TaskThread;
class WaitWidget;

class WaitTaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WaitTaskWidget(QWidget* parent = nullptr, bool bBlockAllWindows = true, bool bSmallWait = false);
    // A task still running is asked to stop and deletes itself when it ends;
    // OnTaskResult is not called for it.
    ~WaitTaskWidget() override;

    // Takes ownership of pThread in every case. Refused (and pThread deleted
    // unstarted) while a task runs, including from inside OnTaskResult.
    void StartTask(TaskThread* pThread);
    // Shows the overlay without a task (large animation).
    void ShowWait(bool bShow);

    // How long a task runs before its overlay shows, in ms; 0 shows it at
    // once. For every WaitTaskWidget; kDefaultWaitDelay unless set.
    static void SetWaitDelay(int nMs);
    static int WaitDelay();
    static const int kDefaultWaitDelay = 400;

    bool IsTaskRunning() const;
    // True while this widget's overlay is shown.
    bool IsWaitShown() const;
    // True while a task covers this widget: its input is refused, whether
    // the overlay shows yet or not.
    bool IsInputRefused() const;
    // The overlay, null until first used.
    WaitWidget* GetWaitWidget() const;

protected:
    // nRet: the task's result; pThread: the finished task, deleted after the
    // call. The overlays are already gone.
    virtual void OnTaskResult(int nRet, TaskThread* pThread);
    void FinishTask();

protected slots:
    void OnTaskFinished();

private:
    void Cover(WaitTaskWidget* pWnd, bool bSmall);
    void ReleaseCovers();
    void UpdateWait(bool bSmall);
    // The running task has outlasted the wait delay: its covers show.
    void OnWaitDelayPassed();

    TaskThread* m_pThread = nullptr;
    WaitWidget* m_pWaitWidget = nullptr;
    bool m_bBlockAllWindows = true;
    bool m_bSmallWait = false;
    bool m_bShowWait = false; // ShowWait(true) in force
    bool m_bCoversShown = false; // the running task's covers show their overlay
    QTimer* m_pDelayTimer = nullptr;
    // Widgets the running task covers (this one alone in the single mode)...
    QList<QPointer<WaitTaskWidget>> m_lstBlockedWnd;
    // ...and the owners of the tasks that cover this widget. Both sides
    // unlink themselves when destroyed.
    QList<QPointer<WaitTaskWidget>> m_lstCoveredBy;
};

// Task handling shared by WaitTaskWidget and WaitTaskDialog.
namespace waittask {
// Start rules: logs a null thread, deletes a second thread while pRunning is
// set. True: go ahead.
bool Admit(TaskThread* pThread, const TaskThread* pRunning, int nLine);
// Calls fnHandler with the finished task's result and the task, then
// disconnects the task from pOwner, deletes it and clears rThread. The
// handler may delete pOwner; rThread (a member of pOwner) is then left alone.
void Deliver(QObject* pOwner, TaskThread*& rThread, const std::function<void(int, TaskThread*)>& fnHandler);
// For the owner's destructor: disconnects a task that may still run, asks it
// to stop and lets it delete itself when it ends.
void Dispose(QObject* pOwner, TaskThread*& rThread);
} // namespace waittask
