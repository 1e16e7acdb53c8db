#pragma once
// Base of the worker threads that run one blocking service call each.
// A derived class carries the task's inputs and outputs as members and
// implements DoTask(); the result code ends up in GetResult().

#include <QReadWriteLock>
#include <QThread>

class TaskThread : public QThread
{
    Q_OBJECT
public:
    TaskThread();
    ~TaskThread() override;

    int GetResult() const;
    // Polled by cancellable tasks between their steps (worker thread).
    bool IsStop() const;

    // For an owner that goes away while the task may still run: asks the
    // task to stop and lets the object delete itself once the thread has
    // ended (at once when it is not running). The caller must forget the
    // pointer; sig_Ended never comes for it. GUI thread only.
    void Abandon();

signals:
    // The task has ended, on the thread that made the object. Owners connect
    // to this, not to QThread::finished: a finished() already queued when
    // the task is abandoned is still delivered, possibly after a new task has
    // taken the old one's address.
    void sig_Ended();

public slots:
    void OnSetStop(bool bStop);

protected:
    void run() override;
    virtual int DoTask() = 0;

private:
    int m_lRet = 0;
    bool m_bStop = false;
    bool m_bAbandoned = false; // GUI thread only
    mutable QReadWriteLock m_oLock; // guards m_bStop
};
