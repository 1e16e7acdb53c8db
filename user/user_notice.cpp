#include "user_notice.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"

namespace UserNotice {

void Info(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, strText));
}

void Refuse(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
}

void Error(int nCode)
{
    Refuse(TxtErrCode::GetInstance()->GetErrText(nCode));
}

} // namespace UserNotice
