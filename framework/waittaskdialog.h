#pragma once
// Dialog base that runs one TaskThread at a time, optionally behind a busy
// overlay, and hands the result back on the GUI thread through
// OnTaskResult().

#include <QDialog>

class TaskThread;
class WaitWidget;

class WaitTaskDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WaitTaskDialog(QWidget* parent = nullptr);
    // A task still running is asked to stop and deletes itself when it ends;
    // OnTaskResult is not called for it.
    ~WaitTaskDialog() override;

    // Takes ownership of pThread in every case. Refused (and pThread deleted
    // unstarted) while a task runs, including from inside OnTaskResult.
    void StartTask(TaskThread* pThread);
    void ShowWait(bool bShow);
    // Whether the next StartTask shows the overlay (true at construction).
    void SetShowWait(bool bShow);

    bool IsTaskRunning() const;
    bool IsWaitShown() const;
    WaitWidget* GetWaitWidget() const;

protected:
    // nRet: the task's result; pThread: the finished task, deleted after the
    // call. The overlay is already hidden.
    virtual void OnTaskResult(int nRet, TaskThread* pThread);

protected slots:
    void OnTaskFinished();

private:
    TaskThread* m_pThread = nullptr;
    WaitWidget* m_pWaitWidget = nullptr;
    bool m_bShowWait = true;
};
