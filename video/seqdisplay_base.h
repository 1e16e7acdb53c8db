#pragma once
// What the live grid's two sequence displays share: the running and paused
// states and the periodic timer that moves to the next page or view. The
// subclasses decide what a step shows.

#include <QObject>
#include <QString>

class QTimer;

class SeqDisplayBase : public QObject
{
    Q_OBJECT
public:
    ~SeqDisplayBase() override;

    // Stop, step and pause do nothing to an idle display beyond logging the
    // stop. Steps while paused change what is shown but leave the timer
    // stopped; otherwise a step gives the new page a full interval.
    void Stop();
    void Next();
    void Prev();
    void TogglePause();
    bool IsRunning() const;
    bool IsPaused() const;

    // The timer: whether it runs and the milliseconds to its next timeout
    // (-1 while stopped).
    bool IsTimerActive() const;
    int RemainingTime() const;

public slots:
    void OnTimeout();

protected:
    // strStopLog: the line logged by Stop.
    SeqDisplayBase(const QString& strStopLog, QObject* parent);

    // Enters running, not paused, with nInterval seconds (at least 1), and
    // logs strStartLog; the timer is left as it was.
    void BeginRun(int nInterval, const QString& strStartLog);
    void StartTimer();
    void StopTimer();

    // Moves nStep places on (+1 next, -1 previous) and shows the result;
    // false when nothing was shown.
    virtual bool Step(int nStep) = 0;
    // Forgets the loaded pages or views (Stop).
    virtual void Clear() = 0;

private:
    void StepAndRearm(int nStep);

    QTimer* m_pTimer = nullptr;
    QString m_strStopLog;
    int m_nInterval = 5;
    bool m_bPaused = false;
    bool m_bRunning = false;
};
