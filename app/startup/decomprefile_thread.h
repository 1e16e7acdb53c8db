#pragma once
// Unpacks the central-control project archive beside the program on a
// worker thread. The archive is first unpacked into a temporary folder in
// the project folder; entries with absolute paths or ".." are refused; only
// when every entry unpacked are the unpacked items moved into the project
// folder (replacing the old ones). On failure the project folder stays as
// it was. Its owner hears each run's end through sig_Ended.
// Archives are limited (Limits): entries, bytes unpacked in all, and how
// much more an entry or the whole archive unpacks to than it takes packed;
// the sizes are counted as the bytes come, not taken from the headers.

#include "framework/taskthread.h"

#include <QDateTime>
#include <QString>

// What one project archive may unpack to.
struct DecompreLimits
{
    int nMaxEntries = 10000;
    qint64 nMaxTotalBytes = 512LL * 1024 * 1024;
    // Unpacked bytes per packed byte, for each entry and for the whole
    // archive; below nRatioFreeBytes unpacked the ratio is not looked at.
    int nMaxRatio = 200;
    qint64 nRatioFreeBytes = 1024 * 1024;
};

class DecompreFileThread : public TaskThread
{
    Q_OBJECT
public:
    DecompreFileThread() = default;

    // The archive and the folder to unpack into; read by the next run.
    void SetPaths(const QString& strArchive, const QString& strTargetDir);

    // The outcome of the last run (valid after sig_Ended).
    bool Succeeded() const { return m_bOk; }
    QString ErrorText() const { return m_strError; }
    // The last run refused the archive for its size or number of entries.
    bool OverLimit() const { return m_bOverLimit; }
    // The archive's modification time as the run found it.
    QDateTime ArchiveTime() const { return m_dtArchive; }

    using Limits = DecompreLimits;

    // Unpacks now, on the calling thread. false and a reason on failure;
    // pOverLimit: whether the archive was refused for exceeding oLimits.
    static bool Unpack(const QString& strArchive, const QString& strTargetDir, QString* pError,
                       const Limits& oLimits = Limits(), bool* pOverLimit = nullptr);
    // Whether an archive entry name may be unpacked below the target.
    static bool IsSafeEntry(const QString& strName);

    // What showing the main window does with the project.
    enum Decision
    {
        ShowNow = 0,        // not a device login, or no project at all
        ShowAndReload = 1,  // the unpacked project is current
        UnpackFirst = 2     // unpack, show the window afterwards
    };
    // "build" missing or a changed archive time means changed; without an
    // archive there is nothing to unpack.
    static Decision Decide(bool bDeviceLogin, bool bArchive, bool bBuild, const QString& strArchiveTime,
                           const QString& strStoredTime);
    // The stored time format of "Project_Modify_Time".
    static QString TimeText(const QDateTime& dt);

protected:
    // 0 when the archive was unpacked, 1 otherwise.
    int DoTask() override;

private:
    QString m_strArchive;
    QString m_strTarget;
    bool m_bOk = false;
    bool m_bOverLimit = false;
    QString m_strError;
    QDateTime m_dtArchive;
};
