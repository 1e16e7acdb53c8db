/*
 * Writes map view positions to the service at a limited rate. Store either calls Write at once or
 * parks the position in m_mapPending, from where OnTimer, Flush or FlushAll hand it to Write
 * later. Write stamps m_mapLastWrite, which both Store and ArmTimer measure from. One single-shot
 * timer serves all maps, so ArmTimer sets it for the entry that is due first.
 */
#include "map_pos_saver.h"

#include "map_calls.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

qint64 monotonicMs()
{
    static QElapsedTimer s_timer;
    if (!s_timer.isValid())
        s_timer.start();
    return s_timer.elapsed();
}

} // namespace

MapPosSaver::MapPosSaver(QObject* parent)
    : QObject(parent)
    , m_fnClock(monotonicMs)
{
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &MapPosSaver::OnTimer);
}

MapPosSaver::~MapPosSaver()
{
    FlushAll();
}

void MapPosSaver::Store(qint64 lMapId, int nPosX, int nPosY, int nZoom)
{
    const qint64 lNow = m_fnClock();
    auto it = m_mapLastWrite.constFind(lMapId);
    const Pos pos{nPosX, nPosY, nZoom};
    // A map with a parked position does not take the direct path even when its interval is over;
    // otherwise the older parked position would be written after the newer one.
    if (!m_mapPending.contains(lMapId) && (it == m_mapLastWrite.constEnd() || lNow - *it >= kIntervalMs)) {
        Write(lMapId, pos);
        return;
    }
    m_mapPending[lMapId] = pos;
    ArmTimer();
}

void MapPosSaver::Flush(qint64 lMapId)
{
    auto it = m_mapPending.find(lMapId);
    if (it == m_mapPending.end())
        return;
    const Pos pos = *it;
    m_mapPending.erase(it);
    Write(lMapId, pos);
}

void MapPosSaver::FlushAll()
{
    // Flush erases from m_mapPending, so the loop walks a copy of the keys.
    const QList<qint64> lstIds = m_mapPending.keys();
    for (qint64 lId : lstIds)
        Flush(lId);
    m_pTimer->stop();
}

void MapPosSaver::OnTimer()
{
    const qint64 lNow = m_fnClock();
    const QList<qint64> lstIds = m_mapPending.keys();
    for (qint64 lId : lstIds) {
        if (lNow - m_mapLastWrite.value(lId, lNow - kIntervalMs) >= kIntervalMs)
            Flush(lId);
    }
    ArmTimer();
}

void MapPosSaver::Write(qint64 lMapId, const Pos& pos)
{
    m_mapLastWrite[lMapId] = m_fnClock();
    MapCalls::ModifyMapPos(lMapId, pos.nPosX, pos.nPosY, pos.nZoom);
}

void MapPosSaver::ArmTimer()
{
    if (m_mapPending.isEmpty()) {
        m_pTimer->stop();
        return;
    }
    const qint64 lNow = m_fnClock();
    qint64 lWait = kIntervalMs;
    for (auto it = m_mapPending.constBegin(); it != m_mapPending.constEnd(); ++it) {
        const qint64 lLast = m_mapLastWrite.value(it.key(), lNow - kIntervalMs);
        // Last write at 1000, clock at 1100: the wait is 1000 + 250 - 1100 = 150 ms. An overdue
        // entry gives 0, not a negative interval.
        lWait = qMin(lWait, qMax<qint64>(0, lLast + kIntervalMs - lNow));
    }
    if (!m_pTimer->isActive() || m_pTimer->remainingTime() > lWait)
        m_pTimer->start(int(lWait));
}
