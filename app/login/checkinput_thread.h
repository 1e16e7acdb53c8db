#pragma once
// Watches keyboard and mouse activity on the desktop and asks for the idle
// lock (sigLock) when nobody has touched the machine for longer than the
// lock settings (record 5) allow. One object per process; the checks run
// every 3 s in the thread that created it. sigLock is emitted once per idle
// period (again only after new input) and never while the client is locked.

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <functional>

class CCheckInputThread : public QThread
{
    Q_OBJECT
public:
    static CCheckInputThread* GetInstance();
    static void ReleaseInstance();

    void StartCheck();
    void StopCheck();
    // Wakes run() and waits for the thread to end.
    void Quit();

    // Tells whether the client is locked now (no request then).
    void SetLockedQuery(std::function<bool()> fnLocked);
    // One check as the timer runs it; true when it emitted sigLock.
    bool CheckNow();
    bool IsChecking() const { return m_nTimerId != 0; }

signals:
    void sigLock();

protected:
    void run() override;
    bool event(QEvent* event) override;

private:
    CCheckInputThread();
    ~CCheckInputThread() override;

    QWaitCondition m_oWake;
    QMutex m_oRunMutex;
    bool m_bWoken = false;
    int m_nTimerId = 0;
    bool m_bFired = false; // sigLock sent for the current idle period
    std::function<bool()> m_fnLocked;
};
