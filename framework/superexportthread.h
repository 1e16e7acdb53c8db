#pragma once
// Base of the worker threads that export search results to a CSV file.
// It holds the target file, the number of items to write and the stop
// request, turns the items done into a percentage and ends every run that
// has a target file with exactly one sig_exprotfinished that says how the
// export ended.
//
// The file is written through the one CSV writer (CsvWriter::File): the
// ".csv" extension added to the name, the byte order mark first, a temporary
// file in the target's folder that replaces the target only when the export
// succeeds. A failed or stopped export leaves no file behind and an older
// file of that name untouched.
//
// The derived class's DoExport() (worker thread):
//   1. asks the service for the number of matching records and stores it in
//      m_ulTotal; on a non-zero code emits sig_ShowErrMsg(code) and returns;
//   2. opens the file with OpenExportFile(); returns when that fails (the
//      error has been reported);
//   3. writes the header line with WriteCsvLine() and calls ReportProgress(0);
//   4. fetches the records page by page: before each page returns when
//      IsExportStop(); after writing a page calls ReportProgress with the
//      number of records requested so far;
//   5. returns (the base commits or discards the file).
// An error signal (a non-zero code, or a kind-0 notice) makes the export
// fail; a body that saw IsExportStop() true has been stopped.
//
// A page creates one export thread and reuses it: SetExportFile(), show the
// progress dialog, start(). Its finish slot hides the dialog and calls
// ShowFinishedNotice().

#include "popmsg.h"

#include <QReadWriteLock>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class QByteArray;
class QIODevice;
class QStringList;

namespace CsvWriter {
class File;
}

class SuperExportThread : public QThread
{
    Q_OBJECT
public:
    // How a run ended; the last argument of sig_exprotfinished.
    enum EXPORT_RESULT_E
    {
        EXPORT_SUCCEEDED = 0, // the file is complete and in place
        EXPORT_FAILED = 1,    // an error was reported; no file was written
        EXPORT_STOPPED = 2    // the operator stopped it; no file was written
    };
    Q_ENUM(EXPORT_RESULT_E)

    SuperExportThread();
    // Stops a running export and waits for it (at most one page).
    ~SuperExportThread() override;

    // Begins a new export to strFile (".csv" added when its name has no
    // such extension) and clears a stop request left from
    // the previous one; a stop requested from here on is kept for the run.
    // GUI thread; refused (false) while a run is in progress. A run that has
    // already reported its end is waited for (only its return is left).
    bool SetExportFile(const QString& strFile);

    // True from start() until the run has reported its end; the thread can
    // still be returning after sig_exprotfinished, so this, not isRunning(),
    // says whether a new export may begin.
    bool IsExporting() const;
    QString GetExportFile() const;

    bool IsExportStop() const;

    // The page's reaction to sig_exprotfinished: the "Export finished."
    // notice with the file, only when the export succeeded. True when it
    // was shown. GUI thread.
    static bool ShowFinishedNotice(const QString& strFile, const QString& strPath, const QString& strConvertPath,
                                   int lResult);

    // One CSV line as CsvWriter::Line writes it: UTF-8, RFC 4180 quoting,
    // formula-like fields kept as text, ended by CR LF.
    static QByteArray CsvLine(const QStringList& lstField);

signals:
    // A service result code that made the export fail.
    void sig_ShowErrMsg(int lCode);
    // A ready notice of kind eKind; a Failure makes the export fail.
    void sig_ShowErrMsg(PopMsg::Kind eKind, QString strMsg);
    // Percentage done; 100 only when the export succeeded.
    void sig_progress(int lPercent);
    // The run has ended: the target file, its folder, its path for the file
    // browser and an EXPORT_RESULT_E.
    void sig_exprotfinished(QString strFile, QString strPath, QString strConvertPath, int lResult);

public slots:
    void OnSetExportStop(bool bStop);

protected:
    void run() override;
    virtual void DoExport() = 0;

    // Stops a running export and waits for it (at most one page). A class
    // whose DoExport calls virtual operations of its own calls it from its
    // destructor: this class's comes after those are gone.
    void StopAndWait();

    // Items written so far. Below m_ulTotal: sig_progress with the
    // percentage (truncated); from m_ulTotal on, completion is reported when
    // the run ends, after the file is in place.
    void ReportProgress(double dDone);

    // The device to write the export to, opened for writing, the byte
    // order mark written; null (with "Failed to open file." reported) when
    // it cannot be created. Worker thread.
    QIODevice* OpenExportFile();
    // Writes CsvLine(lstField) to the opened file; false when nothing is
    // open or a write failed.
    bool WriteCsvLine(const QStringList& lstField);
    // Lines made ahead with CsvLine, at once.
    bool WriteCsvBlock(const QByteArray& baLines);

    QString m_strFile;    // target path; set through SetExportFile
    quint32 m_ulTotal = 0; // items the export will write

private:
    void Finish(int lResult);

    bool m_bStop = false;
    std::atomic<bool> m_bFinished{false};
    std::atomic<bool> m_bFailed{false};
    mutable std::atomic<bool> m_bStopSeen{false};
    mutable QReadWriteLock m_oLock; // guards m_bStop
    std::unique_ptr<CsvWriter::File> m_pFile;
};
