#pragma once
// Log lines of the view parts go to the service library's log under their
// source file's name.

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

inline void ViewLog(const char* szSource, int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, szSource, nLine,
                            strText);
}
