#include "alarmhost_batch.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

namespace {

// Failed items named in a notice; the rest are counted by the summary only.
const int kNamedFailures = 3;

// "<name>: <reason>" for the first failed items.
QStringList FailureReasons(const std::list<CBatchTaskResult>& lstResults)
{
    QStringList lstLines;
    for (const CBatchTaskResult& result : lstResults) {
        if (result.nResult == 0)
            continue;
        if (lstLines.size() == kNamedFailures) {
            lstLines << QStringLiteral("...");
            break;
        }
        CChannelBean oChn;
        const QString strReason = TxtErrCode::GetInstance()->GetErrText(result.nResult);
        if (CServiceManager::GetInstance()->GetChnInfo(result.lId, oChn) == 0 && !oChn.strName.empty())
            lstLines << QStringLiteral("%1: %2").arg(QString::fromStdString(oChn.strName), strReason);
        else
            lstLines << strReason;
    }
    return lstLines;
}

} // namespace

void ShowBatchOutcome(int nRet, std::list<CBatchTaskResult>& lstResults, bool bShowSuccess)
{
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    const QString strSummary = TxtErrCode::GetInstance()->GetResultSummary(lstResults);
    if (strSummary.isEmpty()) {
        PopInfo::GetInstance()->ShowErrCode(lstResults, bShowSuccess);
        return;
    }
    // The summary, then why each item failed.
    const QStringList lstLines = QStringList{strSummary} + FailureReasons(lstResults);
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, lstLines.join(QLatin1Char('\n'))));
}
