#include "alarmhost_batch.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"

std::list<CBatchTaskResult> BatchOfIds(const QList<qint64>& lstIds)
{
    std::list<CBatchTaskResult> lstResults;
    for (qint64 lId : lstIds) {
        CBatchTaskResult oItem;
        oItem.lId = lId;
        lstResults.push_back(oItem);
    }
    return lstResults;
}

void ShowBatchOutcome(int nRet, std::list<CBatchTaskResult>& lstResults, bool bShowSuccess)
{
    if (nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nRet)));
    else
        PopInfo::GetInstance()->ShowErrCode(lstResults, bShowSuccess);
}
