/*
 * Looks up the text of a result code and pops it up.
 */
#include "wall/wall_log.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"

void ShowErrNotice(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(code)));
}
