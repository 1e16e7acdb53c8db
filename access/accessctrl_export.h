#pragma once
// CSV exports of the door access records: every record of the last search,
// counted once and fetched in batches on the export thread. Fields are quoted as RFC 4180,
// formula-like fields kept as text; a failed page fails the export and only
// a complete export leaves a file.

#include "framework/superexportthread.h"
#include "svc/access/beans_access.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class ProgressBarDialog;
class QWidget;

class AccessExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    enum { kPageSize = 20 };
    // Before start(): a copy of the search's condition.
    void SetQueryCond(const CAlarmQueryCond& cond) { m_queryCond = cond; }
    // Before start(): rows asked for per batch (at least 1).
    void SetPageSize(unsigned n) { m_uPageSize = qMax(1u, n); }
    unsigned PageSize() const { return m_uPageSize; }
    virtual QStringList HeaderFields() const = 0;

protected:
    void DoExport() override;
    // One page of cond (nStart, nCount set) as rows of fields, and the
    // number of all matches.
    virtual int QueryPage(const CAlarmQueryCond& cond, QList<QStringList>& rows, unsigned& total) = 0;
    // The next batch after the rows fetched so far (start of them): by
    // default the page (start, PageSize()) of QueryPage, total updated.
    virtual int NextBatch(quint32 start, QList<QStringList>& rows, unsigned& total);
    virtual const char* SourceFile() const = 0;

    CAlarmQueryCond m_queryCond;
    unsigned m_uPageSize = kPageSize;
};

// Counts once, then reads batches of 1000 after the last passage read
// (keyset), without the photos the file does not hold.
class InoutRecordExportThread : public AccessExportThread
{
    Q_OBJECT
public:
    enum { kBatchSize = 1000 };
    InoutRecordExportThread() { SetPageSize(kBatchSize); }
    QStringList HeaderFields() const override;
    static QStringList RecordFields(const CAcsPersonInoutRrecord& record);

protected:
    int QueryPage(const CAlarmQueryCond& cond, QList<QStringList>& rows, unsigned& total) override;
    int NextBatch(quint32 start, QList<QStringList>& rows, unsigned& total) override;

private:
    N_TIME_T m_lastTime = 0;
    qint64 m_lastId = 0;
    const char* SourceFile() const override { return "accessctrl_inoutrecord.cpp"; }
};

class ExportAttendanceRecordThread : public AccessExportThread
{
    Q_OBJECT
public:
    QStringList HeaderFields() const override;

protected:
    int QueryPage(const CAlarmQueryCond& cond, QList<QStringList>& rows, unsigned& total) override;
    const char* SourceFile() const override { return "accessctrl_attendance.cpp"; }
};

// A tab's export: one thread and one progress dialog, made at the first
// export and kept; the notices of the end.
class AccessExportRunner : public QObject
{
    Q_OBJECT
public:
    AccessExportRunner(QWidget* pTab, std::function<AccessExportThread*()> fnMake, const QString& strTitle);
    // Stops a running export and waits for it.
    ~AccessExportRunner() override;

    // false while an export runs.
    bool Start(const QString& strFile, const CAlarmQueryCond& cond);
    bool IsRunning() const;
    // The thread, made on first use and kept.
    AccessExportThread* EnsureThread();
    AccessExportThread* Thread() const { return m_pThread; }
    ProgressBarDialog* Dialog() const;

signals:
    // The run has ended (SuperExportThread::EXPORT_RESULT_E).
    void finished(int nResult);

public slots:
    void OnStopExport();
    void OnExprotFinished(QString strFile, QString strPath, QString strConvertPath, int nResult);
    void slot_ShowErrMsg(int nCode);
    void slot_ShowErrMsg(PopMsg::Kind eKind, QString strMsg);

private:
    QWidget* m_pTab;
    std::function<AccessExportThread*()> m_fnMake;
    QString m_strTitle;
    AccessExportThread* m_pThread = nullptr;
    QPointer<ProgressBarDialog> m_pDlg;
};
