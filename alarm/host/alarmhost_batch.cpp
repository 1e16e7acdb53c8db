#include "alarmhost_batch.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"

void ShowBatchOutcome(int nRet, std::list<CBatchTaskResult>& lstResults, bool bShowSuccess)
{
    if (nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nRet)));
    else
        PopInfo::GetInstance()->ShowErrCode(lstResults, bShowSuccess);
}
