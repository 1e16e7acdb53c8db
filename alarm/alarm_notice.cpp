/*
 * A notice reaches the operator as a PopMsg handed to the PopInfo singleton; a result code is
 * first turned into its text and then takes the warning's path.
 */
#include "alarm_notice.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"

namespace AlarmNotice {

void ShowError(int nResult)
{
    ShowWarning(TxtErrCode::GetInstance()->GetErrText(nResult));
}

void ShowWarning(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText, QString(), -1, QString()));
}

void ShowInfo(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, strText, QString(), -1, QString()));
}

} // namespace AlarmNotice
