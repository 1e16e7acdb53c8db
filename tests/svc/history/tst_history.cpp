// The live view history per user, group and camera renaming, and the live
// page notices reaching an observer of both live groups once.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/video/av_test_util.h"

#include "svc/resultcode.h"
#include "svc/view/beans_view.h"

#include <QtTest>

namespace {

// kA1 to kA3 share the second argument, while kB1 repeats the first argument of kA1 with another
// second one, so the tests also show that ids differing in one part alone stay apart.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const CHN_ID kA3 = MakeChnId(3, 101);
const CHN_ID kB1 = MakeChnId(1, 102);

// Reads the list back in the order the service gives it. The return code is dropped here, so where
// a refused read matters the test calls HisGetHistoryList itself, as eachUserHasOwnHistory does.
QList<qint64> historyOf(CServiceManager* pSvc)
{
    std::list<qint64> lst;
    pSvc->HisGetHistoryList(lst);
    return QList<qint64>(lst.begin(), lst.end());
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row. The tests
// count on that: they expect an empty history and the demo names at their start, whatever the
// previous test or row stored.
class tst_History : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    // The order matters: the site must be in place before the service starts on it, and the
    // history calls need a logged-in user. A failed check here makes Qt Test skip the test
    // function itself.
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup() { LeaveDemoSite(); }

    void addListsNewestFirst()
    {
        QCOMPARE(m_svc->HisAddHistoryItems({kA1, kA2}), 0);
        // The first id of the call counts as the newest, so a batch reads back in the order it was
        // given.
        QCOMPARE(historyOf(m_svc), (QList<qint64>{kA1, kA2}));
        // Played again: moves to the top, once.
        QCOMPARE(m_svc->HisAddHistoryItems({kB1, kA2}), 0);
        // The second batch goes in front as a block, and the older entry of kA2 is dropped: three
        // ids remain, not four.
        QCOMPARE(historyOf(m_svc), (QList<qint64>{kB1, kA2, kA1}));
    }

    void addRefusesNothingToAdd()
    {
        QCOMPARE(m_svc->HisAddHistoryItems({}), int(SVC_ERR_INVALID_PARAM));
        // Zero and negative ids are not storable, so a list holding nothing else is refused just
        // like an empty one.
        QCOMPARE(m_svc->HisAddHistoryItems({0, -5}), int(SVC_ERR_INVALID_PARAM));
        QVERIFY(historyOf(m_svc).isEmpty());
    }

    void keepsTheNewestHundred()
    {
        std::list<qint64> lst;
        // Since the front of a batch is the newest, the cap of 100 must cut the tail: 1 to 100
        // stay, 101 to 130 go.
        for (int i = 1; i <= 130; ++i)
            lst.push_back(MakeChnId(i, 900));
        QCOMPARE(m_svc->HisAddHistoryItems(lst), 0);
        const QList<qint64> lstShown = historyOf(m_svc);
        QCOMPARE(lstShown.size(), 100);
        QCOMPARE(lstShown.first(), MakeChnId(1, 900));
        QCOMPARE(lstShown.last(), MakeChnId(100, 900));
    }

    void deleteSomeAndAll()
    {
        QCOMPARE(m_svc->HisAddHistoryItems({kA1, kA2, kA3}), 0);
        // An id that is not in the history is no error: the call still returns 0 and removes kA2.
        QCOMPARE(m_svc->HisDelHistoryItem(QSet<qint64>{kA2, 424242}), 0);
        QCOMPARE(historyOf(m_svc), (QList<qint64>{kA1, kA3}));
        QCOMPARE(m_svc->HisDelHistoryAllItems(), 0);
        QVERIFY(historyOf(m_svc).isEmpty());
    }

    void eachUserHasOwnHistory()
    {
        QCOMPARE(m_svc->HisAddHistoryItems({kA1}), 0);
        QCOMPARE(m_svc->SessionLogout(), 0);
        std::list<qint64> lst;
        // With nobody logged in, reading and adding both fail, rather than giving an empty list or
        // storing for the last user.
        QCOMPARE(m_svc->HisGetHistoryList(lst), int(SVC_ERR_FAILED));
        QCOMPARE(m_svc->HisAddHistoryItems({kA2}), int(SVC_ERR_FAILED));
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        QVERIFY(historyOf(m_svc).isEmpty());
        QCOMPARE(m_svc->HisAddHistoryItems({kB1}), 0);
        // Clears the operator's list only. The final check finds kA1 alone, so neither this delete
        // nor the refused kA2 touched the administrator's history.
        QCOMPARE(m_svc->HisDelHistoryAllItems(), 0);
        QCOMPARE(m_svc->SessionLogout(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(historyOf(m_svc), (QList<qint64>{kA1}));
    }

    void historySurvivesRestart()
    {
        QCOMPARE(m_svc->HisAddHistoryItems({kA3, kA1}), 0);
        // The stop ends the session as well as the service, hence the new login before the list is
        // read again.
        m_svc->CleanupService();
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(historyOf(m_svc), (QList<qint64>{kA3, kA1}));
    }

    void renameGroup_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rc");
        QTest::newRow("renamed") << qint64(2) << "Hall B" << 0;
        // The check for a taken name has to leave out the group being renamed, or saving it
        // unchanged would fail.
        QTest::newRow("own name again") << qint64(2) << "Building B" << 0;
        QTest::newRow("another group's name") << qint64(2) << "Parking" << int(SVC_ERR_NAME_EXISTS);
        QTest::newRow("blank") << qint64(2) << "   " << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("too long") << qint64(2) << QString(65, QLatin1Char('x')) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown group") << qint64(99) << "Hall X" << int(SVC_ERR_NOT_FOUND);
    }
    void renameGroup()
    {
        QFETCH(qint64, id);
        QFETCH(QString, name);
        QFETCH(int, rc);
        CGroupBean group;
        group.lGroupId = id;
        group.strName = name.toStdString();
        QCOMPARE(m_svc->GroupModifyElement(group), rc);
        // Group 2 is read back whichever id the row used, so a refused rename, the one for group
        // 99 included, must leave "Building B" in place.
        CGroupBean stored;
        if (m_svc->GroupGetElement(2, stored) == 0)
            QCOMPARE(QString::fromStdString(stored.strName), rc == 0 ? name : QStringLiteral("Building B"));
    }

    void renameCamera()
    {
        CDeviceBean camera;
        camera.strName = "Lobby east";
        QCOMPARE(m_svc->GroupSetCamera(kA2, camera), 0);
        CChannelBean chn;
        QCOMPARE(m_svc->GetChnInfo(kA2, chn), 0);
        QCOMPARE(chn.strName, std::string("Lobby east"));
        QCOMPARE(m_svc->GroupSetCamera(MakeChnId(77, 900), camera), int(SVC_ERR_NOT_FOUND));
        camera.strName = "";
        QCOMPARE(m_svc->GroupSetCamera(kA2, camera), int(SVC_ERR_INVALID_PARAM));
    }

    // An observer of both live groups hears each live notice once.
    void liveNoticesOnce_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("group");
        QTest::newRow("72 in 13") << 72 << 13;
        QTest::newRow("73 in 30") << 73 << 30;
        QTest::newRow("113 in 13") << 113 << 13;
        QTest::newRow("113 in 30") << 113 << 30;
    }
    // Both recorders must hear the notice in each row, although the rows report in different
    // groups: a notice reported in one live group also reaches observers of the other. oBoth is
    // attached twice and must still get a single copy.
    void liveNoticesOnce()
    {
        QFETCH(int, code);
        QFETCH(int, group);
        GroupEventRecorder oBoth;
        GroupEventRecorder oOnly30;
        m_svc->AttachServiceEvent(&oBoth, EVENT_GROUP_LIVE);
        m_svc->AttachServiceEvent(&oBoth, EVENT_GROUP_LIVE_2);
        m_svc->AttachServiceEvent(&oOnly30, EVENT_GROUP_LIVE_2);
        const QString strPath = QStringLiteral("/tmp/rec.mp4");
        // For code 72 the event carries the address of strPath, not its text. The string therefore
        // has to outlive the delivery, which it does as a local that stays alive past both waits.
        CEventBean oEvent(code, 5, code == 72 ? reinterpret_cast<qint64>(&strPath) : 2, 0);
        CServiceManager::ReportEventW(oEvent, static_cast<tagEventGroup>(group));
        QTRY_COMPARE(oOnly30.Events().size(), 1);
        // A second notice marks the end of the first's delivery.
        CServiceManager::ReportEventW(CEventBean(73, 0, 0, 0), EVENT_GROUP_LIVE);
        QTRY_COMPARE(oOnly30.Events().size(), 2);
        // The recorders are locals, so they are detached before the closing checks, whose failure
        // would leave the function at once.
        m_svc->DetachServiceEvent(&oOnly30, EVENT_GROUP_LIVE_2);
        m_svc->DetachServiceEvent(&oBoth, EVENT_GROUP_LIVE_2);
        m_svc->DetachServiceEvent(&oBoth, EVENT_GROUP_LIVE);
        // Two notices make two events; a copy per attached group would show here as more.
        QCOMPARE(oBoth.Events().size(), 2);
        QCOMPARE(oBoth.Events().at(0).nType, code);
    }
};

QTEST_GUILESS_MAIN(tst_History)
#include "tst_history.moc"
