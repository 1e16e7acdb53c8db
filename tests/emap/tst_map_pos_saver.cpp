// The view positions of the maps: per map at most one write per 250 ms,
// the last position of a burst always written, Flush writing at once.
#include "emap/map_calls.h"
#include "emap/map_pos_saver.h"

#include <QtTest>

namespace {
// Checks how MapPosSaver thins out position writes. The hook set in init records the writes in
// m_lstWrites, and each saver reads its time from m_lNow, so no test waits for real time: moving
// m_lNow and calling OnTimer by hand stands in for its passing. cleanup takes the hook out again
// after each test.
struct Write
{
    qint64 lMap;
    int x, y, zoom;
};
} // namespace

class tst_MapPosSaver : public QObject
{
    Q_OBJECT
private:
    QList<Write> m_lstWrites;
    qint64 m_lNow = 1000;

private slots:
    void init()
    {
        m_lstWrites.clear();
        m_lNow = 1000;
        MapCalls::SetModifyMapPos([this](qint64 lId, int x, int y, int z) {
            m_lstWrites << Write{lId, x, y, z};
            return 0;
        });
    }
    void cleanup() { MapCalls::Reset(); }

    void burstGivesFirstAndLast()
    {
        MapPosSaver oSaver;
        oSaver.SetClock([this] { return m_lNow; });
        for (int i = 0; i < 200; ++i) {
            oSaver.Store(7, i, 2 * i, 400);
            m_lNow += 1;
        }
        QCOMPARE(m_lstWrites.size(), 1); // the first step at once
        QCOMPARE(m_lstWrites[0].x, 0);
        // The loop stores at 1000 to 1199 and the first write was at 1000, so at 1250 the full 250
        // ms are over and the held position is due.
        m_lNow = 1250;
        oSaver.OnTimer();
        QCOMPARE(m_lstWrites.size(), 2);
        QCOMPARE(m_lstWrites[1].x, 199);
        QCOMPARE(m_lstWrites[1].y, 398);
        QVERIFY(!oSaver.IsPending(7));
    }

    void atMostOneWritePer250ms()
    {
        MapPosSaver oSaver;
        oSaver.SetClock([this] { return m_lNow; });
        // A drag of 2 s, a step every 10 ms.
        for (int i = 0; i < 200; ++i) {
            oSaver.Store(7, i, 0, 400);
            m_lNow += 10;
            oSaver.OnTimer();
        }
        oSaver.FlushAll();
        // 2000 / 250 gives 8 intervals; the 2 on top allow for the write at the start and the one
        // by FlushAll, so 10 at most.
        QVERIFY(m_lstWrites.size() <= 2000 / 250 + 2);
        QCOMPARE(m_lstWrites.last().x, 199);
    }

    void mapsAreApart()
    {
        MapPosSaver oSaver;
        oSaver.SetClock([this] { return m_lNow; });
        oSaver.Store(1, 10, 0, 400);
        oSaver.Store(2, 20, 0, 400);
        QCOMPARE(m_lstWrites.size(), 2);
        oSaver.Store(1, 11, 0, 400);
        QVERIFY(oSaver.IsPending(1));
        QVERIFY(!oSaver.IsPending(2));
        oSaver.Flush(1); // another map loads
        QCOMPARE(m_lstWrites.size(), 3);
        QCOMPARE(m_lstWrites.last().lMap, qint64(1));
        QCOMPARE(m_lstWrites.last().x, 11);
    }

    void destructionWritesWhatIsPending()
    {
        {
            MapPosSaver oSaver;
            oSaver.SetClock([this] { return m_lNow; });
            oSaver.Store(3, 1, 1, 300);
            // The clock has not moved since the first step, so it is left to the destructor, at
            // the closing brace, to write this one.
            oSaver.Store(3, 5, 6, 320);
        }
        QCOMPARE(m_lstWrites.size(), 2);
        QCOMPARE(m_lstWrites.last().zoom, 320);
    }

    void quietStepWrittenAtOnce()
    {
        MapPosSaver oSaver;
        oSaver.SetClock([this] { return m_lNow; });
        oSaver.Store(4, 1, 0, 400);
        m_lNow += 300;
        // 300 ms have passed, more than 250, so the step goes out without OnTimer.
        oSaver.Store(4, 2, 0, 400);
        QCOMPARE(m_lstWrites.size(), 2);
        QVERIFY(!oSaver.IsPending(4));
    }
};

QTEST_MAIN(tst_MapPosSaver)
#include "tst_map_pos_saver.moc"
