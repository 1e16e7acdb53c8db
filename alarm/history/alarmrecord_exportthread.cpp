/*
 * Runs the export on the worker thread: it asks for the count, opens the file, writes the header
 * line and then fetches and writes one page after another. Errors reach the user only through
 * sig_ShowErrMsg, and every failure ends the export at once. The paging window is written into the
 * thread's own copy of the condition.
 */
#include "alarmrecord_exportthread.h"

#include "alarm/alarmrecord_form.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>

AlarmRecordExportThread::AlarmRecordExportThread() = default;

QStringList AlarmRecordExportThread::HeaderFields()
{
    // The order must match RecordFields, since the two lists form the columns of the same file.
    return {tr("Alarm Time"),   tr("Alarm Source"),    tr("Alarm Type"),      tr("Alarm Level"),
            tr("Alarm Status"), tr("Acknowledged By"), tr("Acknowledged At"), tr("Remarks")};
}

QStringList AlarmRecordExportThread::RecordFields(const CAlarmBean& a)
{
    return {QString::fromStdString(a.strAlarmTime),
            QString::fromStdString(a.strSource),
            AlarmRecordForm::GetAlarmTypeText(false, a.nAlarmType, qint64(a.nSubType)),
            AlarmRecordForm::GetAlarmLevelText(a.nLevel),
            AlarmRecordForm::GetAlarmStatusText(a.bConfirmed),
            QString::fromStdString(a.strConfirmUser),
            QString::fromStdString(a.strConfirmTime),
            QString::fromStdString(a.strConfirmDesc)};
}

void AlarmRecordExportThread::DoExport()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    unsigned int total = 0;
    // A non-zero result is an error code; it ends the export before a file is opened.
    if (int rc = pSvc->AlarmQueryElement(m_cond, total)) {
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
    // With 450 records the requests start at 0, 200 and 400. With none the loop is skipped and
    // only the header line is written.
    for (quint32 start = 0; start < m_ulTotal; start += kPageSize) {
        // A stop request is seen once per page, so the page being written is completed first.
        if (IsExportStop())
            return;
        m_cond.nStart = start;
        m_cond.nCount = kPageSize;
        std::list<CAlarmBean> page;
        if (int rc = pSvc->AlarmQueryElement(m_cond, page)) {
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3,
                                    "alarmrecord_exportthread", __LINE__,
                                    QStringLiteral("get alarm record fail [startNum:%1][per page:%2]")
                                        .arg(start)
                                        .arg(int(kPageSize)));
            emit sig_ShowErrMsg(rc);
            return;
        }
        for (const CAlarmBean& a : page) {
            if (!WriteCsvLine(RecordFields(a))) {
                emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to write file."));
                return;
            }
        }
        ReportProgress(double(start) + kPageSize);
    }
}
