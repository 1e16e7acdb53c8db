/*
 * Sorts a result code into ignored (0), logged (object gone) or shown, and returns true for the
 * last alone.
 */
#include "framework/notice_failure.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

namespace NoticeFailure {

bool ObjectGone(int nCode)
{
    return nCode == SVC_ERR_NOT_FOUND;
}

bool Show(int nCode, const char* pSource, int nLine)
{
    if (nCode == 0)
        return false;
    // Tested before the popup is built, so a vanished object leaves a log line with its code and
    // the operator sees nothing.
    if (ObjectGone(nCode)) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2, pSource, nLine,
                                QStringLiteral("Object of a notice is gone [%1]").arg(nCode));
        return false;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
    return true;
}

} // namespace NoticeFailure
