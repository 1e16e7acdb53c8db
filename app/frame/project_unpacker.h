#pragma once
// The main window's unpacking of the central-control project, one run at a
// time on a DecompreFileThread. A run is in progress from its start until
// its end is heard (sig_Ended); a run asked for meanwhile follows it, once
// however often it was asked. The window is shown after the runs when
// StartThenShow asked for it and the window is still hidden then.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class DecompreFileThread;

class ProjectUnpacker : public QObject
{
    Q_OBJECT
public:
    // fnWindowHidden: whether the window is hidden, asked when the runs end.
    explicit ProjectUnpacker(std::function<bool()> fnWindowHidden, QObject* parent = nullptr);
    // A run in progress ends on its own; its outcome is dropped.
    ~ProjectUnpacker() override;

    // Unpacks strArchive into strDir; a run that follows the one in
    // progress unpacks the paths given last.
    void Start(const QString& strArchive, const QString& strDir);
    // As Start; once the runs have ended, sig_ShowWindow while the window
    // is hidden.
    void StartThenShow(const QString& strArchive, const QString& strDir);

    bool IsRunning() const { return m_bRunning; }
    bool IsQueued() const { return m_bQueued; }
    DecompreFileThread* Thread() const { return m_pThread; }

signals:
    // The outcome of one run.
    void sig_Unpacked(const QDateTime& dtArchive);
    void sig_Failed(const QString& strError, bool bOverLimit);
    // The run that was asked for during the last one starts.
    void sig_QueuedRunStarts();
    // The runs have ended and none follows: the project in place is the one
    // to show (after a failed run the old one stayed).
    void sig_Settled();
    // After sig_Settled, when StartThenShow asked for it.
    void sig_ShowWindow();
    // After the other signals of a run's end.
    void sig_RunEnded();

private:
    void Run();
    void OnEnded();

    std::function<bool()> m_fnWindowHidden;
    DecompreFileThread* m_pThread = nullptr;
    QString m_strArchive;
    QString m_strDir;
    bool m_bRunning = false;
    bool m_bQueued = false;
    bool m_bShowAfter = false;
};
