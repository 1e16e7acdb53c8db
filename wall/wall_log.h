#pragma once
// Diagnostics and the operator's error notice of the wall sources.

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

// Writes one diagnostic line; source is the file name without extension.
inline void WallLog(const char* source, int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, source, line, text);
}

// Shows the text of a service result code as a failure notice.
void ShowErrNotice(int code);
