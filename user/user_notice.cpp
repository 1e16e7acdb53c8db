#include "user_notice.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"

namespace UserNotice {

void Info(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, strText));
}

void Refuse(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, strText));
}

void Error(int nCode)
{
    Refuse(TxtErrCode::GetInstance()->GetErrText(nCode));
}

} // namespace UserNotice
