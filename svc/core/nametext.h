#pragma once
// The one rule for the names the service stores (users, roles, libraries,
// groups, devices, channels, members, visitors, walls, scenes, plans, ...):
// no control character. Control here is C0, DEL and C1, the line and
// paragraph separators (U+2028, U+2029) and the bidi embedding, override and
// isolate controls (U+202A to U+202E, U+2066 to U+2069). A name that holds
// one is refused with SVC_ERR_INVALID_PARAM and a level-3 line naming the
// field. Logs write these characters visibly (Visible).

#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

namespace SvcNames {

inline bool IsControl(QChar ch)
{
    const ushort u = ch.unicode();
    return u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029 || (u >= 0x202a && u <= 0x202e)
           || (u >= 0x2066 && u <= 0x2069);
}

inline bool HasControl(const QString& name)
{
    for (const QChar ch : name) {
        if (IsControl(ch))
            return true;
    }
    return false;
}

// The text with line breaks (CR, LF) as spaces and every other control
// character written visibly: \xNN below U+0100, \uNNNN above.
inline QString Visible(const QString& text)
{
    if (!HasControl(text))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (u == '\r' || u == '\n')
            out += QLatin1Char(' ');
        else if (!IsControl(ch))
            out += ch;
        else if (u < 0x100)
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    }
    return out;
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
