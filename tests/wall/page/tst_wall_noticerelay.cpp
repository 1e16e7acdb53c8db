// The wall notice relay: change lists copied on the library thread and
// handed on as values, the wall filter, and a real scene switch's notices.

#include "wall/page/wall_noticerelay.h"

#include "svc/resultcode.h"

#include "../wall_test_util.h"

#include <QtTest>

using namespace wall_test;

namespace {

// Turns a list into text such as "5@2 7@0", id before wall, in list order. One string comparison
// then covers count, order and both ids, and an empty list gives an empty string.
QString EntriesText(const std::list<CEventRes>& lst)
{
    QStringList parts;
    for (const CEventRes& r : lst)
        parts << QStringLiteral("%1@%2").arg(r.lId).arg(r.lWallId);
    return parts.join(' ');
}

} // namespace

// The cases build a local relay and connect it to a lambda with the test object as context, so the
// lambda runs on the test's thread. Results are therefore awaited with QTRY macros, which run the
// event loop, and not read straight after the injection.
class tst_WallNoticeRelay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsAreCopied_data();
    void listsAreCopied();
    void wallNoticesByFirstValue_data();
    void wallNoticesByFirstValue();
    void sceneSwitchIsHeard();
    void noticesAreCountedAsHeard();

private:
    // Started in init and stopped in cleanup, so each data row begins with a freshly started
    // service.
    DemoService m_svc;
};

void tst_WallNoticeRelay::init()
{
    QCOMPARE(m_svc.Start(), 0);
}

void tst_WallNoticeRelay::cleanup()
{
    m_svc.Stop();
}

void tst_WallNoticeRelay::listsAreCopied_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("wall");
    QTest::addColumn<QString>("entries");   // empty: nothing goes on
    // With -1 no entry is dropped. The entry 7@0 is expected in each row: an entry for wall 0
    // passes whichever wall the relay is set to.
    QTest::newRow("windows, every wall") << int(EVENT_WALL_WNDS_CHANGED) << qint64(-1) << "5@2 6@3 7@0";
    QTest::newRow("windows, wall 3") << int(EVENT_WALL_WNDS_CHANGED) << qint64(3) << "6@3 7@0";
    QTest::newRow("scenes, wall 2") << int(EVENT_WALL_SCENES_CHANGED) << qint64(2) << "5@2 7@0";
    // 2 + 2^32 is 4294967298, which cut to 32 bits would be 2 and let 5@2 through. Expecting just
    // 7@0 proves that the filter compares the full 64 bits.
    QTest::newRow("pictures, a wall not listed")
        << int(EVENT_WALL_PICTURES_CHANGED) << (qint64(2) + (qint64(1) << 32)) << "7@0";
}

void tst_WallNoticeRelay::listsAreCopied()
{
    QFETCH(int, code);
    QFETCH(qint64, wall);
    QFETCH(QString, entries);
    WallNoticeRelay relay({EVENT_GROUP_WALL});
    relay.SetWallId(wall);
    QList<WallNotice> got;
    connect(&relay, &WallNoticeRelay::report_event, this, [&](WallNotice n) { got << n; });
    {
        // The block ends the list's life before the notice is examined, so entries that still read
        // from it would not survive to the checks below.
        std::list<CEventRes> changes;
        for (const auto& p : {qMakePair(5, 2), qMakePair(6, 3), qMakePair(7, 0)}) {
            CEventRes r;
            r.lId = p.first;
            r.lWallId = p.second;
            changes.push_back(r);
        }
        // The first value carries the address of the list as an integer. The list must stay alive
        // until the delivery is over, hence the wait inside the same block.
        svc_test::InjectEvent(CEventBean(code, reinterpret_cast<qint64>(&changes), 2, 0), EVENT_GROUP_WALL);
        QVERIFY(svc_test::WaitForEvents());
        // The list goes with the notice; the relay's copy stays.
    }
    QTRY_COMPARE(got.size(), 1);
    QCOMPARE(got[0].Code(), code);
    QCOMPARE(got[0].Kind(), 2);
    // The first value held the list's address. It must arrive as 0, so that no receiver can follow
    // a pointer to a list that is gone.
    QCOMPARE(got[0].oEvent.lParam1, qint64(0));
    QCOMPARE(EntriesText(got[0].lstEntries), entries);
}

void tst_WallNoticeRelay::wallNoticesByFirstValue_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("noticeWall");
    QTest::addColumn<bool>("heard");
    QTest::newRow("wall changed, this wall") << int(EVENT_WALL_CHANGED) << qint64(2) << true;
    QTest::newRow("scene list, this wall") << int(EVENT_WALL_CHANGED_2) << qint64(2) << true;
    QTest::newRow("scene list, other wall") << int(EVENT_WALL_CHANGED_2) << qint64(3) << false;
    // The low 32 bits of this id equal wall 2; a comparison narrowed to int would wrongly hear it.
    QTest::newRow("scene list, high bits differ") << int(EVENT_WALL_CHANGED_2) << (qint64(2) + (qint64(1) << 32))
                                                  << false;
    QTest::newRow("audio, other wall") << int(EVENT_WALL_AUDIO_CHANGED) << qint64(3) << false;
}

void tst_WallNoticeRelay::wallNoticesByFirstValue()
{
    QFETCH(int, code);
    QFETCH(qint64, noticeWall);
    QFETCH(bool, heard);
    WallNoticeRelay relay({EVENT_GROUP_WALL});
    relay.SetWallId(2);
    QList<qint64> walls;
    // Rows that expect silence need the marker: without it an empty list would also pass when the
    // notice was merely late.
    bool markerSeen = false;
    connect(&relay, &WallNoticeRelay::report_event, this, [&](WallNotice n) {
        // Kind 99 belongs to the marker alone; the notice under test is sent with kind 1, so the
        // two cannot be mixed up.
        if (n.Kind() == 99)
            markerSeen = true;
        else
            walls << n.oEvent.lParam1;
    });
    svc_test::InjectEvent(CEventBean(code, noticeWall, 1, 0), EVENT_GROUP_WALL);
    QVERIFY(svc_test::WaitForEvents());
    // A marker notice after it: once it is through, the first one is too.
    svc_test::InjectEvent(CEventBean(EVENT_WALL_CHANGED, 2, 99, 0), EVENT_GROUP_WALL);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_VERIFY(markerSeen);
    QCOMPARE(walls, heard ? QList<qint64>{noticeWall} : QList<qint64>());
}

void tst_WallNoticeRelay::sceneSwitchIsHeard()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallSceneInfo scene;
    scene.m_strName = "Day";
    QCOMPARE(pSvc->VideoWallAddScene(kRoamingWall, scene), 0);
    // Lets the notices raised by adding the scene pass before the relay exists, so that what it
    // collects comes from the switch.
    QVERIFY(svc_test::WaitForEvents());
    WallNoticeRelay relay({EVENT_GROUP_WALL});
    relay.SetWallId(kRoamingWall);
    QList<WallNotice> got;
    connect(&relay, &WallNoticeRelay::report_event, this, [&](WallNotice n) { got << n; });
    QCOMPARE(pSvc->VideoWallEnableScene(kRoamingWall, scene.m_lSceneId), 0);
    QVERIFY(svc_test::WaitForEvents());
    // Looks at the last notice and not at the count, since a switch may raise others first. The
    // isEmpty test guards last(), which must not be called on an empty list.
    QTRY_VERIFY(!got.isEmpty() && got.last().Code() == EVENT_WALL_SCENES_CHANGED);
    // Both placeholders take the same number: the single entry names the wall as its id and as its
    // wall. For a wall 4 the text would be "4@4".
    QCOMPARE(EntriesText(got.last().lstEntries), QStringLiteral("%1@%1").arg(kRoamingWall));
}

void tst_WallNoticeRelay::noticesAreCountedAsHeard()
{
    WallNoticeRelay relay({EVENT_GROUP_WALL});
    QList<quint64> heard;
    connect(&relay, &WallNoticeRelay::report_event, this, [&](WallNotice n) { heard << n.nHeard; });
    // The counter is static and goes on across relays and cases, so the case measures from its
    // present value and not from 0.
    const quint64 nBefore = WallNoticeRelay::Heard();
    svc_test::InjectEvent(CEventBean(EVENT_WALL_CHANGED, 2, 1, 0), EVENT_GROUP_WALL);
    svc_test::InjectEvent(CEventBean(EVENT_WALL_CHANGED, 3, 1, 0), EVENT_GROUP_WALL);
    QVERIFY(svc_test::WaitForEvents());
    // Counted as the relay takes them, before the page's thread sees them.
    const quint64 nAfter = WallNoticeRelay::Heard();
    QCOMPARE(nAfter, nBefore + 2);
    QTRY_COMPARE(heard.size(), 2);
    // If the counter stood at 10, the notices carry 11 and 12, in the order injected. The relay
    // has no wall set here, and the notices for walls 2 and 3 both count.
    QCOMPARE(heard, (QList<quint64>{nBefore + 1, nBefore + 2}));
}

QTEST_MAIN(tst_WallNoticeRelay)
#include "tst_wall_noticerelay.moc"
