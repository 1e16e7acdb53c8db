#include "ptz_notice.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

void PtzErrNotice(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

void PtzWarnNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

void PtzInfoNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

void PtzLog(const char* source, int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, source, line, text);
}
