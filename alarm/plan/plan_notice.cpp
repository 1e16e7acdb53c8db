/*
 * Wraps a text in a failure or information message for the shared notice window; WarnCode looks up
 * the code's text and passes it to Warn.
 */
#include "plan_notice.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"

namespace PlanNotice {

void Warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText, QString(), -1, QString()));
}

void Info(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, strText, QString(), -1, QString()));
}

void WarnCode(int nCode)
{
    Warn(TxtErrCode::GetInstance()->GetErrText(nCode));
}

} // namespace PlanNotice
