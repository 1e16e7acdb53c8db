/*
 * Logs one line on construction and one on destruction, so a WallTrace local to a block times that
 * block in milliseconds.
 */
#include "wall_trace.h"

#include <QTime>

Q_LOGGING_CATEGORY(lcWallTrace, "wallclient.wall.trace", QtInfoMsg)

namespace {

QString TraceNow()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
}

} // namespace

WallTrace::WallTrace(const char* pszWhat)
    : m_pszWhat(pszWhat)
    , m_bOn(lcWallTrace().isDebugEnabled())
{
    // The switch is read once: enabling the category midway gives no end line without a begin, nor
    // a read of an unstarted timer.
    if (!m_bOn)
        return;
    m_oTimer.start();
    qCDebug(lcWallTrace).noquote() << QStringLiteral("######%1 begin time:%2").arg(QLatin1String(m_pszWhat), TraceNow());
}

WallTrace::~WallTrace()
{
    if (!m_bOn)
        return;
    qCDebug(lcWallTrace).noquote() << QStringLiteral("######%1 end time:%2, time span:%3")
                                          .arg(QLatin1String(m_pszWhat), TraceNow())
                                          .arg(m_oTimer.elapsed());
}
