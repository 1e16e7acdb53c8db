/*
 * Runs a search again on a worker thread and writes its result as CSV while the interface shows
 * progress. The base thread asks for the total, opens the file, writes the header and pulls
 * batches; the derived threads supply the column titles, the service calls and the conversion of
 * records to text. The runner stays on the interface side: it hands the thread a file and a
 * condition before starting it, and gets progress, errors and the end back through queued signals.
 * A stop request is a flag that the batch loop looks at.
 */
#include "accessctrl_export.h"

#include "accessctrl_attendance.h"
#include "accessctrl_inoutrecord.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/progressbardialog.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QWidget>

// The count comes first, so a failing query is reported before OpenExportFile is called. It asks
// for a single row because only the total matters here. With no matches the loop body is skipped
// and the header is the only line written.
void AccessExportThread::DoExport()
{
    CAlarmQueryCond cond = m_queryCond;
    cond.nStart = 0;
    cond.nCount = 1;
    QList<QStringList> rows;
    unsigned total = 0;
    if (const int rc = QueryPage(cond, rows, total)) {
        emit sig_ShowErrMsg(rc);
        return;
    }
    m_ulTotal = total;
    if (!OpenExportFile())
        return;
    if (!WriteCsvLine(HeaderFields())) {
        emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to write file."));
        return;
    }
    ReportProgress(0);
    // With 45 matches and a page size of 20 the batches start at 0, 20 and 40, and the last one
    // ends the loop by bringing 5 rows. With exactly 40 matches the loop ends because 40 is not
    // below the total, without an empty fetch.
    for (quint32 start = 0; start < m_ulTotal;) {
        // Looked at once per batch, so a stop takes effect after the rows in hand are written.
        if (IsExportStop())
            return;
        // The fetch methods append to rows. Without this the row of the count query, and later
        // each earlier batch, would be written again.
        rows.clear();
        if (const int rc = NextBatch(start, rows, total)) {
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, SourceFile(),
                                    __LINE__,
                                    QStringLiteral("export page fail [startNum:%1][per page:%2][code:%3]")
                                        .arg(start)
                                        .arg(m_uPageSize)
                                        .arg(rc));
            emit sig_ShowErrMsg(rc);
            return;
        }
        for (const QStringList& row : rows) {
            if (!WriteCsvLine(row)) {
                emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to write file."));
                return;
            }
        }
        // The loop follows the latest total; a short batch is the end.
        m_ulTotal = total;
        // Moves by the batch size, not by the rows received; a short batch, where the two differ,
        // ends the loop just below.
        start += m_uPageSize;
        ReportProgress(double(start));
        if (unsigned(rows.size()) < m_uPageSize)
            break;
    }
}

int AccessExportThread::NextBatch(quint32 start, QList<QStringList>& rows, unsigned& total)
{
    // A copy, so that paging leaves m_queryCond as the search set it.
    CAlarmQueryCond cond = m_queryCond;
    cond.nStart = start;
    cond.nCount = m_uPageSize;
    return QueryPage(cond, rows, total);
}

QStringList InoutRecordExportThread::HeaderFields() const
{
    return {tr("Door"), tr("Direction"), tr("Name"), tr("Type"), tr("Entry/Exit Time"), tr("Phone No."), tr("Department")};
}

// The fields follow the order of HeaderFields; change both together or values land under the wrong
// titles. The time is given in local time.
QStringList InoutRecordExportThread::RecordFields(const CAcsPersonInoutRrecord& r)
{
    QString strDir, strType;
    GetDirectionText(r.nDirection, strDir);
    GetPersonTypeText(r.nPersonType, strType);
    return {QString::fromStdString(r.strDoorName),
            strDir,
            QString::fromStdString(r.strName),
            strType,
            QDateTime::fromSecsSinceEpoch(r.uTime).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
            QString::fromStdString(r.strPhone),
            QString::fromStdString(r.strDepartment)};
}

int InoutRecordExportThread::QueryPage(const CAlarmQueryCond& cond, QList<QStringList>& rows, unsigned& total)
{
    std::list<CAcsPersonInoutRrecord> lst;
    const int rc = CServiceManager::GetInstance()->AcsFindInoutRecord(cond, lst, total);
    if (rc == 0) {
        for (const CAcsPersonInoutRrecord& r : lst)
            rows << RecordFields(r);
    }
    return rc;
}

// start does not reach the service here: the position is the time and id of the last record read.
// 2500 counted records give rounds at 0, 1000 and 2000.
int InoutRecordExportThread::NextBatch(quint32 start, QList<QStringList>& rows, unsigned& total)
{
    if (start == 0)
        m_lastId = 0;
    std::list<CAcsPersonInoutRrecord> lst;
    const int rc =
        CServiceManager::GetInstance()->AcsFindInoutRecordAfter(m_queryCond, m_lastTime, m_lastId, m_uPageSize, lst);
    if (rc != 0)
        return rc;
    for (const CAcsPersonInoutRrecord& r : lst)
        rows << RecordFields(r);
    // back() needs a non-empty list, so an empty batch leaves the position alone. The id goes with
    // the time because records of the same second share the time.
    if (!lst.empty()) {
        m_lastTime = lst.back().uTime;
        m_lastId = lst.back().lRecordId;
    }
    (void)total; // counted once before the first batch
    return 0;
}

// Must match the order of the texts from CAttendanceModelEx::RowTexts, which are written as they
// come.
QStringList ExportAttendanceRecordThread::HeaderFields() const
{
    return {tr("Date"), tr("Name"), tr("Person ID"), tr("Department"), tr("Door"), tr("First In"), tr("Last Out"),
            tr("Duration")};
}

// Batches come through the inherited NextBatch, so total is refreshed with each page and the loop
// in DoExport follows it.
int ExportAttendanceRecordThread::QueryPage(const CAlarmQueryCond& cond, QList<QStringList>& rows, unsigned& total)
{
    std::list<CAttendanceRecord> lst;
    const int rc = CServiceManager::GetInstance()->AcsQueryAttendanceRecord(cond, total, lst);
    if (rc == 0) {
        for (const CAttendanceRecord& r : lst)
            rows << CAttendanceModelEx::RowTexts(r);
    }
    return rc;
}

AccessExportRunner::AccessExportRunner(QWidget* pTab, std::function<AccessExportThread*()> fnMake,
                                       const QString& strTitle)
    : QObject(pTab), m_pTab(pTab), m_fnMake(std::move(fnMake)), m_strTitle(strTitle)
{
}

AccessExportRunner::~AccessExportRunner()
{
    // The thread goes before the dialog it reports to. The dialog is a child of the tab and may be
    // gone already; the QPointer is then null and the delete does nothing.
    delete m_pThread; // stops and waits
    delete m_pDlg.data();
}

bool AccessExportRunner::IsRunning() const
{
    return m_pThread && m_pThread->IsExporting();
}

AccessExportThread* AccessExportRunner::EnsureThread()
{
    // Connected only when the thread is made; connecting at each start would deliver every signal
    // several times. The connections are queued because the thread emits while exporting and the
    // slots open messages on the interface side.
    if (!m_pThread) {
        m_pThread = m_fnMake();
        connect(m_pThread, &SuperExportThread::sig_exprotfinished, this, &AccessExportRunner::OnExprotFinished,
                Qt::QueuedConnection);
        connect(m_pThread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), this,
                qOverload<int>(&AccessExportRunner::slot_ShowErrMsg), Qt::QueuedConnection);
        connect(m_pThread, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg), this,
                qOverload<PopMsg::Kind, QString>(&AccessExportRunner::slot_ShowErrMsg), Qt::QueuedConnection);
    }
    return m_pThread;
}

bool AccessExportRunner::Start(const QString& strFile, const CAlarmQueryCond& cond)
{
    EnsureThread();
    // Asked before anything else is changed, so a refused start leaves the condition and the
    // dialog as they are.
    if (!m_pThread->SetExportFile(strFile))
        return false;
    m_pThread->SetQueryCond(cond);
    if (!m_pDlg) {
        m_pDlg = new ProgressBarDialog(m_pTab, 100);
        connect(m_pThread, &SuperExportThread::sig_progress, m_pDlg.data(),
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        connect(m_pDlg.data(), &ProgressBarDialog::sig_stop, this, &AccessExportRunner::OnStopExport);
        m_pDlg->setWindowTitle(m_strTitle);
        m_pDlg->SetTitle(m_strTitle);
    }
    // The dialog is reused, so the progress of the previous run has to be cleared.
    m_pDlg->ResetProgress(100, true);
    m_pDlg->setWindowModality(Qt::ApplicationModal);
    m_pDlg->show();
    m_pThread->start(QThread::InheritPriority);
    return true;
}

void AccessExportRunner::OnStopExport()
{
    // Only sets the flag; the dialog stays up until OnExprotFinished hides it.
    if (m_pThread)
        m_pThread->OnSetExportStop(true);
}

void AccessExportRunner::OnExprotFinished(QString strFile, QString strPath, QString strConvertPath, int nResult)
{
    // Hidden before the notice, since an application modal dialog blocks input to the other
    // windows.
    if (m_pDlg)
        m_pDlg->hide();
    SuperExportThread::ShowFinishedNotice(strFile, strPath, strConvertPath, nResult);
    emit finished(nResult);
}

void AccessExportRunner::slot_ShowErrMsg(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

void AccessExportRunner::slot_ShowErrMsg(PopMsg::Kind eKind, QString strMsg)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(eKind, strMsg));
}

ProgressBarDialog* AccessExportRunner::Dialog() const
{
    return m_pDlg.data();
}
