#pragma once
// The one rule for the names an operator gives (users, roles, face and
// vehicle libraries, channel groups, visitors): no control character (C0,
// DEL, C1). A name that holds one is refused with SVC_ERR_INVALID_PARAM and a
// level-3 line naming the field.

#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

namespace SvcNames {

inline bool HasControl(const QString& name)
{
    for (const QChar ch : name) {
        const ushort u = ch.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            return true;
    }
    return false;
}

inline int Check(const QString& name, const char* field)
{
    if (!HasControl(name))
        return SVC_OK;
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "nametext.h", __LINE__,
                            QStringLiteral("Invalid %1: a control character").arg(QLatin1String(field)));
    return SVC_ERR_INVALID_PARAM;
}

inline int Check(const std::string& name, const char* field)
{
    return Check(QString::fromStdString(name), field);
}

} // namespace SvcNames
