// Resource numbers of channel streams and walls: numbers chosen by the
// library, stable entry keys, edits and their refusals, notices.

#include "tests/svc/notices_fixture.h"

#include "svc/resultcode.h"
#include "svc/resnum/beans_resnum.h"
#include "svc/wall/beans_wall.h"

#include <QtTest>

namespace {

// MakeChnId takes the channel first and the device second, so kA1 and kA2 are two channels of
// device 101 while kLobby and kDecoderOut belong to other devices.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const CHN_ID kLobby = MakeChnId(1, 201);
const CHN_ID kDecoderOut = MakeChnId(1, 301);

// nResId is left as the bean sets it, because the library picks the number on an add. The index
// defaults to 0 and matters where a call looks an entry up by its key, as the delete of key 999
// does.
CChnlOrderInfo entryOf(CHN_ID chnId, int stream, int index = 0)
{
    CChnlOrderInfo e;
    e.nIndex = index;
    e.nChnId = chnId;
    e.nStream = stream;
    return e;
}

// "number:channel/stream" of each entry, in list order.
QStringList describe(const std::list<CChnlOrderInfo>& lst)
{
    // The key nIndex is left out of the text, so two lists can compare equal here with different
    // keys. Tests that care about keys compare nIndex on their own.
    QStringList out;
    for (const CChnlOrderInfo& e : lst)
        out << QStringLiteral("%1:%2/%3").arg(e.nResId).arg(e.nChnId).arg(e.nStream);
    return out;
}

// Must give the same text as describe() does for one entry. For example, entryText(1, kA1, 0) is
// "1:" followed by the decimal value of kA1 and "/0".
QString entryText(quint32 resId, CHN_ID chnId, int stream)
{
    return QStringLiteral("%1:%2/%3").arg(resId).arg(chnId).arg(stream);
}

} // namespace

// Each test works through m_svc and counts the notices that the fixture collects in m_events. The
// expected numbers count from 1 and a refused add must leave an empty list, so every test and
// every data row needs to begin with no channel numbers stored.
class tst_ResNum : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    // One group covers both kinds of notice used here, EVENT_CHANNEL_NUMBERS_CHANGED and
    // EVENT_WALL_NUMBERS_CHANGED.
    void init() { StartListening(EVENT_GROUP_RES_NUMBER); }
    void cleanup() { StopListening(); }

    void addChoosesSmallestFreeNumbers()
    {
        std::list<CChnlOrderInfo> lst{entryOf(kA1, 0, 0), entryOf(kA2, 1, 1), entryOf(kLobby, 2, 2)};
        QCOMPARE(m_svc->ChnlResAddElement(lst), 0);
        // The add writes the chosen numbers back into the caller's list, here 1, 2 and 3 in the
        // order of the entries.
        QCOMPARE(describe(lst), (QStringList{entryText(1, kA1, 0), entryText(2, kA2, 1), entryText(3, kLobby, 2)}));
        // The library's keys come back and name the entries in later calls.
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(m_svc->ChnlResGetList(stored), 0);
        QCOMPARE(describe(stored), describe(lst));
        QCOMPARE(stored.front().nIndex, lst.front().nIndex);
        QVERIFY(svc_test::WaitForEvents());
        // One notice is told for the call, not one for each of its three entries.
        QCOMPARE(m_events.Count(EVENT_CHANNEL_NUMBERS_CHANGED), 1);

        // A gap is filled first; a stream numbered already keeps its number.
        std::list<CChnlOrderInfo> second{*std::next(stored.begin())};
        // The second stored entry holds number 2, so after this delete 1 and 3 are in use. In the
        // add that follows, kA1 stream 0 is already stored and keeps 1, and kA1 stream 1 gets the
        // gap 2 rather than 4.
        QCOMPARE(m_svc->ChnlResDeleteElement(second), 0);
        std::list<CChnlOrderInfo> again{entryOf(kA1, 0), entryOf(kA1, 1)};
        QCOMPARE(m_svc->ChnlResAddElement(again), 0);
        QCOMPARE(describe(again), (QStringList{entryText(1, kA1, 0), entryText(2, kA1, 1)}));
    }

    void addRefused_data()
    {
        // The id column is 64 bits wide because a channel id has the device in its low half and
        // the channel above it; an int column would cut the channel off.
        QTest::addColumn<qint64>("chnId");
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("code");
        QTest::newRow("stream 3") << qint64(kA1) << 3 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("negative stream") << qint64(kA1) << -1 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown channel") << qint64(MakeChnId(9, 101)) << 0 << 2019;
        QTest::newRow("decoder output") << qint64(kDecoderOut) << 0 << 2019;
        // The low half alone is the device id, not the channel.
        QTest::newRow("32-bit id") << qint64(101) << 0 << 2019;
    }
    void addRefused()
    {
        QFETCH(qint64, chnId);
        QFETCH(int, stream);
        QFETCH(int, code);
        // All or nothing: the good first entry is not stored either.
        std::list<CChnlOrderInfo> lst{entryOf(kA2, 0), entryOf(chnId, stream, 1)};
        QCOMPARE(m_svc->ChnlResAddElement(lst), code);
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(m_svc->ChnlResGetList(stored), 0);
        QVERIFY(stored.empty());
        // The wait comes before the count so that a notice still on its way would be seen; without
        // it a count of 0 would prove little.
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_events.Count(EVENT_CHANNEL_NUMBERS_CHANGED), 0);
    }

    void modifyKeepsKey()
    {
        std::list<CChnlOrderInfo> lst{entryOf(kA1, 0), entryOf(kLobby, 0)};
        QCOMPARE(m_svc->ChnlResAddElement(lst), 0);
        CChnlOrderInfo e = lst.front();
        // The highest value an unsigned 32-bit number can hold is accepted for a channel stream,
        // unlike walls, which end at 65535.
        e.nResId = 4294967295u;
        e.nStream = 2;
        QCOMPARE(m_svc->ChnlResModifyElement(e), 0);
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(m_svc->ChnlResGetList(stored), 0);
        // The list comes back ordered by number: kLobby was added second but its 2 now stands
        // before 4294967295. That is why the edited entry is looked for at the back below.
        QCOMPARE(describe(stored), (QStringList{entryText(2, kLobby, 0), entryText(4294967295u, kA1, 2)}));
        QCOMPARE(stored.back().nIndex, lst.front().nIndex);
    }

    void modifyRefused_data()
    {
        // "what" selects the case of the switch in modifyRefused(), so the numbers here and there
        // must stay paired; 5 ends in the default branch.
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("code");
        QTest::newRow("number of another entry") << 0 << int(SVC_ERR_EXISTS);
        QTest::newRow("number 0") << 1 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("stream of another entry of the channel") << 2 << int(SVC_ERR_EXISTS);
        QTest::newRow("unknown key") << 3 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("stream 5") << 4 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("failure injected") << 5 << int(SVC_ERR_DB_OPERATE);
    }
    void modifyRefused()
    {
        QFETCH(int, what);
        QFETCH(int, code);
        // These get the numbers 1, 2 and 3. The edits below start from the first entry, so number
        // 3 collides with kLobby and stream 1 collides with the second entry of kA1.
        std::list<CChnlOrderInfo> lst{entryOf(kA1, 0), entryOf(kA1, 1), entryOf(kLobby, 0)};
        QCOMPARE(m_svc->ChnlResAddElement(lst), 0);
        std::list<CChnlOrderInfo> before;
        QCOMPARE(m_svc->ChnlResGetList(before), 0);
        QVERIFY(svc_test::WaitForEvents());
        // The add above told a notice of its own. It has to arrive and be dropped first, or it
        // would be counted against the refused edit.
        m_events.Clear();
        CChnlOrderInfo e = lst.front();
        switch (what) {
        case 0: e.nResId = 3; break;
        case 1: e.nResId = 0; break;
        case 2: e.nStream = 1; break;
        case 3: e.nIndex = 999; break;
        case 4: e.nStream = 5; break;
        // The failure is set up here, after the add and the list call, so that it meets the edit
        // under test. Number 9 is free and the edit is otherwise valid, so nothing but the
        // injected failure can refuse it.
        default: svc_test::FailOperation("ChnlResModifyElement", SVC_ERR_DB_OPERATE, 1); e.nResId = 9; break;
        }
        QCOMPARE(m_svc->ChnlResModifyElement(e), code);
        std::list<CChnlOrderInfo> after;
        QCOMPARE(m_svc->ChnlResGetList(after), 0);
        QCOMPARE(describe(after), describe(before));
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_events.Count(EVENT_CHANNEL_NUMBERS_CHANGED), 0);
    }

    void deleteByKeyAllOrNothing()
    {
        std::list<CChnlOrderInfo> lst{entryOf(kA1, 0), entryOf(kA1, 1)};
        QCOMPARE(m_svc->ChnlResAddElement(lst), 0);
        // The first entry is valid and the second names a key that does not exist. Both stored
        // entries must still be there afterwards.
        std::list<CChnlOrderInfo> bad{lst.front(), entryOf(kA2, 0, 999)};
        QCOMPARE(m_svc->ChnlResDeleteElement(bad), int(SVC_ERR_NOT_FOUND));
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(m_svc->ChnlResGetList(stored), 0);
        QCOMPARE(int(stored.size()), 2);
        // Only the entry named by its key goes, not the channel's other stream.
        std::list<CChnlOrderInfo> one{lst.back()};
        QCOMPARE(m_svc->ChnlResDeleteElement(one), 0);
        QCOMPARE(m_svc->ChnlResGetList(stored), 0);
        QCOMPARE(describe(stored), (QStringList{entryText(1, kA1, 0)}));
    }

    void readFailureLeavesListEmpty()
    {
        std::list<CChnlOrderInfo> lst{entryOf(kA1, 0)};
        QCOMPARE(m_svc->ChnlResAddElement(lst), 0);
        svc_test::FailOperation("ChnlResGetList", SVC_ERR_DB_OPERATE, 1);
        // The list starts with an entry in it, so finding it empty shows that the failed call
        // cleared it.
        std::list<CChnlOrderInfo> stored{entryOf(kA2, 0)};
        QCOMPARE(m_svc->ChnlResGetList(stored), int(SVC_ERR_DB_OPERATE));
        QVERIFY(stored.empty());
        // The failure was ordered for one call, so the second read succeeds and finds the stored
        // entry.
        QCOMPARE(m_svc->ChnlResGetList(stored), 0);
        QCOMPARE(int(stored.size()), 1);
    }

    void numbersSurviveRestart()
    {
        std::list<CChnlOrderInfo> lst{entryOf(kLobby, 1)};
        QCOMPARE(m_svc->ChnlResAddElement(lst), 0);
        QCOMPARE(Restart(), 0);
        std::list<CChnlOrderInfo> stored;
        QCOMPARE(m_svc->ChnlResGetList(stored), 0);
        QCOMPARE(describe(stored), describe(lst));
        // The key has to survive as well as the number, since callers name entries by it in later
        // calls.
        QCOMPARE(stored.front().nIndex, lst.front().nIndex);
    }

    void wallNumber_data()
    {
        QTest::addColumn<qint64>("wallId");
        QTest::addColumn<int>("resId");
        QTest::addColumn<int>("code");
        // Wall 2 holds number 5 before each row. Numbers 0 to 65535 are in range, and the "none"
        // row takes wall 2 from 5 back to 0. The column is signed so that -1 can be passed.
        QTest::newRow("set") << qint64(1) << 7 << 0;
        QTest::newRow("highest") << qint64(1) << 65535 << 0;
        QTest::newRow("none") << qint64(2) << 0 << 0;
        QTest::newRow("taken by wall 2") << qint64(1) << 5 << int(SVC_ERR_EXISTS);
        QTest::newRow("above range") << qint64(1) << 65536 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("negative") << qint64(1) << -1 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown wall") << qint64(99) << 8 << int(SVC_ERR_NOT_FOUND);
    }
    void wallNumber()
    {
        QFETCH(qint64, wallId);
        QFETCH(int, resId);
        QFETCH(int, code);
        CVideoWallInfo wall2;
        QCOMPARE(m_svc->VideoWallGetWall(2, wall2), 0);
        wall2.nResId = 5;
        QCOMPARE(m_svc->WallResModifylement(wall2), 0);
        QVERIFY(svc_test::WaitForEvents());
        // Drops the notice of giving wall 2 its number, so that what follows counts the call under
        // test alone.
        m_events.Clear();

        CVideoWallInfo wall;
        // The id is set by hand because the read below finds nothing for wall 99, and its answer
        // is deliberately not checked; the edit must still carry the unknown id.
        wall.lWallId = wallId;
        m_svc->VideoWallGetWall(wallId, wall);
        const int before = wall.nResId;
        wall.nResId = resId;
        QCOMPARE(m_svc->WallResModifylement(wall), code);
        CVideoWallInfo read;
        // Wall 99 cannot be read back, so the row skips this check. For the others a refused edit
        // must leave the number that was read before.
        if (m_svc->VideoWallGetWall(wallId, read) == 0)
            QCOMPARE(read.nResId, code == 0 ? resId : before);
        QVERIFY(svc_test::WaitForEvents());
        const QList<CEventBean> seen = m_events.Of(EVENT_WALL_NUMBERS_CHANGED);
        // A failed QCOMPARE leaves the function, so seen.front() below is reached with code 0 only
        // when there is one notice.
        QCOMPARE(seen.size(), code == 0 ? 1 : 0);
        if (code == 0)
            QCOMPARE(seen.front().lParam1, wallId);
    }
};

QTEST_GUILESS_MAIN(tst_ResNum)
#include "tst_resnum.moc"
