#include "log_export_thread.h"

#include "log_model.h"

#include "framework/csv_writer.h"
#include "svc/servicemanager.h"


void LogExportThread::DoExport()
{
    m_ulWritten = 0;
    if (!OpenExportFile())
        return;
    if (!WriteCsvLine({LogModel::tr("Log Time"), LogModel::tr("Username"), LogModel::tr("Log Description")})) {
        emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to write file."));
        return;
    }
    ReportProgress(0);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (quint32 ulStart = 0; ulStart < m_ulTotal; ulStart += kPageSize) {
        if (IsExportStop())
            return;
        std::list<CLogBean> lstPage;
        if (const int rc = pSvc->LogGetElement(static_cast<int>(ulStart), kPageSize, lstPage)) {
            emit sig_ShowErrMsg(rc);
            return;
        }
        QByteArray block;
        for (const CLogBean& rec : lstPage) {
            block += CsvWriter::Line({QString::fromStdString(rec.strLogTime), QString::fromStdString(rec.strUserName),
                                      LogModel::ExportDescription(rec)});
        }
        if (!WriteCsvBlock(block)) {
            emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to write file."));
            return;
        }
        m_ulWritten += static_cast<quint32>(lstPage.size());
        if (lstPage.size() < kPageSize)
            break;
        ReportProgress(ulStart + kPageSize);
    }
}
