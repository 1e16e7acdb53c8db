#pragma once
// Log lines of the playback module go to the service library's log with the
// source file's name.

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

inline void PlaybackLog(const char* szSource, int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, szSource, nLine,
                            strText);
}
