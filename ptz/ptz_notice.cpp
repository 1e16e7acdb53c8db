/*
 * Turns result codes and texts into pop-up messages, formats list entries and passes log lines to
 * the service. PtzCheck lets a caller report and branch in one step.
 */
#include "ptz_notice.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

void PtzErrNotice(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(code)));
}

bool PtzCheck(int code)
{
    if (code != 0)
        PtzErrNotice(code);
    return code == 0;
}

void PtzWarnNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, text));
}

void PtzInfoNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, text));
}

QString PtzItemText(int nNo, const QString& strName)
{
    // Number 3 and name "Gate" give "3[Gate]". The name goes in last, so a "%1" inside it stays as
    // typed.
    return QStringLiteral("%1[%2]").arg(nNo).arg(strName);
}

void PtzLog(const char* source, int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, source, line, text);
}
