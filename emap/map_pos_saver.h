#pragma once
// Stores the maps' view positions (EmapModifyMapPos) without a write per
// slider or scroll step: per map at most one write per 250 ms. A step that
// comes after a quiet 250 ms is written at once; the steps of a drag are
// gathered and the last one is written when the 250 ms are over. Flush
// writes what is still pending (another map loads, the page closes).

#include <QMap>
#include <QObject>

#include <functional>

class QTimer;

class MapPosSaver : public QObject
{
    Q_OBJECT
public:
    enum
    {
        kIntervalMs = 250
    };

    explicit MapPosSaver(QObject* parent = nullptr);
    ~MapPosSaver() override; // flushes

    void Store(qint64 lMapId, int nPosX, int nPosY, int nZoom);
    void Flush(qint64 lMapId);
    void FlushAll();
    bool IsPending(qint64 lMapId) const { return m_mapPending.contains(lMapId); }

    // The clock in milliseconds (monotonic by default); for tests.
    void SetClock(std::function<qint64()> fnClock) { m_fnClock = std::move(fnClock); }

public slots:
    // Writes every pending position whose 250 ms are over.
    void OnTimer();

private:
    struct Pos
    {
        int nPosX = 0;
        int nPosY = 0;
        int nZoom = 0;
    };
    void Write(qint64 lMapId, const Pos& pos);
    void ArmTimer();

    QMap<qint64, Pos> m_mapPending;
    QMap<qint64, qint64> m_mapLastWrite; // map id -> clock of its last write
    QTimer* m_pTimer = nullptr;
    std::function<qint64()> m_fnClock;
};
