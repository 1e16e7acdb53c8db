#pragma once
// CSV exports of the door access records: every record of the last search,
// fetched 20 at a time on the export thread. Fields are quoted as RFC 4180,
// formula-like fields kept as text; a failed page fails the export and only
// a complete export leaves a file.

#include "framework/superexportthread.h"
#include "svc/beans.h"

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
    virtual QStringList HeaderFields() const = 0;

protected:
    void DoExport() override;
    // One page of cond (nStart, nCount set) as rows of fields, and the
    // number of all matches.
    virtual int QueryPage(const CAlarmQueryCond& cond, QList<QStringList>& rows, unsigned& total) = 0;
    virtual const char* SourceFile() const = 0;

    CAlarmQueryCond m_queryCond;
};

class InoutRecordExportThread : public AccessExportThread
{
    Q_OBJECT
public:
    QStringList HeaderFields() const override;
    static QStringList RecordFields(const CAcsPersonInoutRrecord& record);

protected:
    int QueryPage(const CAlarmQueryCond& cond, QList<QStringList>& rows, unsigned& total) override;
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
    void slot_ShowErrMsg(int lRet, QString strMsg);

private:
    QWidget* m_pTab;
    std::function<AccessExportThread*()> m_fnMake;
    QString m_strTitle;
    AccessExportThread* m_pThread = nullptr;
    QPointer<ProgressBarDialog> m_pDlg;
};
