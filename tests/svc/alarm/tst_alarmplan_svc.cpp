// Alarm plans of the library: the demo plans, round trips, the checks the
// service makes itself, batch delete and enable, the name check, time
// templates, the sub-types of groups 5005 and 5006, the rights, and what a
// plan does when its alarm fires.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/resultcode.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/session/session_testseam.h"

#include <QDateTime>
#include <QMutex>
#include <QtTest>

#include <functional>

namespace {

// Runs the alarm plan calls of the service, as an administrator unless a test logs in otherwise,
// on a demo site that is started anew for each test and holds two plans from the start. rule() and
// plan() build the input, the service checks and stores it, and planIdOf finds the new id by name.
// What a plan does is seen by raising an alarm with FireAlarm and reading EventSink and the device
// state once WaitForEvents has returned. Tests that edit the store directly stop the service
// first, then start it and log in again.
const DEV_ID kNvrA = 101;
const DEV_ID kNvrB = 102;
const DEV_ID kLobbyDev = 201;
const CHN_ID kLobby = MakeChnId(1, kLobbyDev);
const CHN_ID kA1 = MakeChnId(1, kNvrA);
const CHN_ID kA2 = MakeChnId(2, kNvrA);
const CHN_ID kB3 = MakeChnId(3, kNvrB);
const CHN_ID kSiren = MakeChnId(11, kNvrB);
const CHN_ID kDoorInput = MakeChnId(9, kNvrB);

// Holds the raw events and, for two event types, a copy of the list behind lParam2: the live
// channels and the sound texts. Each new event of such a type replaces its list, so live and texts
// describe the latest one.
class EventSink : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* pEvent) override
    {
        QMutexLocker lock(&mutex);
        events << *pEvent;
        if (pEvent->nType == EVENT_ALARM_LINK_LIVE)
            live = *reinterpret_cast<std::list<CLinkLiveBean>*>(pEvent->lParam2);
        if (pEvent->nType == EVENT_ALARM_LINK_SOUND)
            texts = *reinterpret_cast<std::list<std::string>*>(pEvent->lParam2);
    }
    int Count(int code)
    {
        QMutexLocker lock(&mutex);
        int n = 0;
        for (const CEventBean& e : events)
            n += e.nType == code ? 1 : 0;
        return n;
    }
    QList<CHN_ID> LiveIds()
    {
        QMutexLocker lock(&mutex);
        QList<CHN_ID> out;
        for (const CLinkLiveBean& b : live)
            out << b.m_lChnId;
        return out;
    }
    void Clear()
    {
        QMutexLocker lock(&mutex);
        events.clear();
        live.clear();
        texts.clear();
    }
    QMutex mutex;
    QList<CEventBean> events;
    std::list<CLinkLiveBean> live;
    std::list<std::string> texts;
};

// Sets the type and id of the source; sub-type and rule id stay at their defaults. With no live
// channels given, the rule has a source but no action. Other kinds of action are added by the test
// itself.
CAlarmLinkRule rule(int type, qint64 src, const QList<CHN_ID>& live = {})
{
    CAlarmLinkRule r;
    r.m_oAlarmSrc.nAlarmType = type;
    r.m_oAlarmSrc.lSrcId = src;
    for (CHN_ID id : live) {
        CLinkLiveBean b;
        b.m_lChnId = id;
        r.m_lstLinkLive.push_back(b);
    }
    return r;
}

// Template 1 is All Day, so a plan built here is not held back by the hour unless a test picks
// another template. m_lEnable keeps its default, on which templateDecidesWhetherThePlanRuns relies
// for its plan to run.
CAlarmPlanBean plan(const char* name, std::list<CAlarmLinkRule> rules = {})
{
    CAlarmPlanBean p;
    p.m_strName = name;
    p.m_lTemplateId = 1;
    p.m_lstLinkRule = std::move(rules);
    return p;
}

qint64 planIdOf(CServiceManager* pSvc, const QString& name)
{
    std::list<CAlarmPlanInfo> all;
    pSvc->AlarmGetAllPlans(all);
    for (const CAlarmPlanInfo& p : all) {
        if (QString::fromStdString(p.m_strName) == name)
            return p.m_lPlanId;
    }
    return -1;
}

// The 16 video channels of NVR Building A and B's first eight.
QList<CHN_ID> cameras(int n)
{
    QList<CHN_ID> out;
    // Gives eight channels of A, eight of B, then B again from the start: cameras(16) has no
    // repeats, while the 17th entry of cameras(17) is channel 1 of B once more. So n is a number
    // of entries, not of different cameras.
    for (int i = 0; i < n; ++i)
        out << MakeChnId(i % 8 + 1, i < 8 ? kNvrA : kNvrB);
    return out;
}

} // namespace

class tst_AlarmPlanSvc : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        // The clock set by templateDecidesWhetherThePlanRuns must not reach the next test. Undoing
        // it here also works when a failed check has ended that test early.
        svc_test::SetClock(nullptr);
        LeaveDemoSite();
    }

    void demoPlansAreSeeded()
    {
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(m_svc->AlarmGetAllPlans(all), 0);
        QCOMPARE(int(all.size()), 2);
        QCOMPARE(QString::fromStdString(all.front().m_strName), QStringLiteral("Lobby intrusion"));
        QCOMPARE(all.front().m_lEnable, 1);
        QCOMPARE(all.back().m_lEnable, 0);
        CAlarmPlanBean lobby;
        QCOMPARE(m_svc->AlarmGetPlan(all.front().m_lPlanId, lobby), 0);
        // The numbered marks are filled in only when an alarm fires, and reading the plan gives
        // them back as written. firedAlarmRunsThePlan checks the filled-in text.
        QCOMPARE(lobby.m_strSoundText, std::string("${2} ${3}"));
        QCOMPARE(int(lobby.m_lstLinkRule.size()), 1);
        const CAlarmLinkRule& r = lobby.m_lstLinkRule.front();
        QCOMPARE(r.m_oAlarmSrc.nAlarmType, 904);
        QCOMPARE(r.m_oAlarmSrc.lSrcId, kLobby);
        QVERIFY(r.m_lRuleId > 0);
        QCOMPARE(int(r.m_lstLinkLive.size()), 2);
        QCOMPARE(r.m_lstLinkLive.front().m_nPlayTime, 20);
        QCOMPARE(int(r.m_lstLinkPreset.size()), 1);
        QCOMPARE(r.m_lstLinkPreset.front().m_nPresetNo, 1);
        QCOMPARE(r.m_lstLinkSwitch.front().m_lChnId, kSiren);
        CAlarmPlanBean none;
        // The id is a real plan's plus 4294967296. Cut down to 32 bits it would be that plan's id
        // again, so NOT_FOUND shows that the full value is looked up.
        QCOMPARE(m_svc->AlarmGetPlan(0x100000000LL + all.front().m_lPlanId, none), int(SVC_ERR_NOT_FOUND));
    }

    void addModifyRoundTrip()
    {
        EventSink sink;
        QCOMPARE(m_svc->AttachServiceEvent(&sink, EVENT_GROUP_ALARM_PLAN), 0);
        CAlarmPlanBean p = plan("  Night watch  ", {rule(501, kA1, {kA2}), rule(501, kA2)});
        CLinkLiveBean& live = p.m_lstLinkRule.front().m_lstLinkLive.front();
        // Filled with values that a fresh record does not have, here a key of 7 instead of -1, so
        // that reading them back proves they were stored.
        live.m_lKey1 = 7;
        live.m_strText = "kept";
        CLinkPresetBean preset;
        preset.m_lChnId = kA1;
        preset.m_nPresetNo = 3;
        preset.m_strPresetText = "service";
        p.m_lstLinkRule.front().m_lstLinkPreset.push_back(preset);
        CLinkWallBean wall;
        wall.m_nTaskId = 2;
        p.m_lstLinkRule.back().m_lstLinkWall.push_back(wall);
        p.m_lSoundEnable = 1;
        p.m_strSoundText = "${1}: ${4}";
        QCOMPARE(m_svc->AlarmAddPlan(p), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(sink.Count(EVENT_ALARM_PLAN_ADDED), 1);
        const qint64 id = planIdOf(m_svc, QStringLiteral("Night watch"));  // stored trimmed
        QVERIFY(id > 0);

        CAlarmPlanBean back;
        QCOMPARE(m_svc->AlarmGetPlan(id, back), 0);
        QCOMPARE(int(back.m_lstLinkRule.size()), 2);
        const CAlarmLinkRule first = back.m_lstLinkRule.front();
        QCOMPARE(first.m_lstLinkLive.front().m_lKey1, qint64(7));
        QCOMPARE(first.m_lstLinkLive.front().m_strText, std::string("kept"));
        QCOMPARE(first.m_lstLinkPreset.front().m_strPresetText, std::string("service"));
        QCOMPARE(back.m_lstLinkRule.back().m_lstLinkWall.front().m_nTaskId, qint64(2));
        QCOMPARE(back.m_strSoundText, std::string("${1}: ${4}"));

        // Whole replacement: the kept source keeps its rule id.
        back.m_lstLinkRule.pop_back();
        // The rule for kA2 has been taken out, and one for another source takes its place. The
        // rule for 501 on kA1 is the kept one; the new one is sent with id -1 and has to come back
        // with a positive id.
        back.m_lstLinkRule.push_back(rule(503, kB3));
        back.m_lEnable = 0;
        QCOMPARE(m_svc->AlarmModifyPlan(id, back), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(sink.Count(EVENT_ALARM_PLAN_CHANGED), 1);
        CAlarmPlanBean again;
        QCOMPARE(m_svc->AlarmGetPlan(id, again), 0);
        QCOMPARE(again.m_lEnable, 0);
        QCOMPARE(int(again.m_lstLinkRule.size()), 2);
        QCOMPARE(again.m_lstLinkRule.front().m_lRuleId, first.m_lRuleId);
        QCOMPARE(again.m_lstLinkRule.back().m_oAlarmSrc.nAlarmType, 503);
        QVERIFY(again.m_lstLinkRule.back().m_lRuleId > 0);
        QCOMPARE(m_svc->AlarmModifyPlan(id + 1000, back), int(SVC_ERR_NOT_FOUND));
        m_svc->DetachServiceEvent(&sink, EVENT_GROUP_ALARM_PLAN);
    }

    // Each row changes one thing in a plan that would otherwise be accepted, and gives the code to
    // expect. The change is a function because several rows need rules built from more than one
    // part.
    void refusals_data()
    {
        QTest::addColumn<std::function<void(CAlarmPlanBean&)>>("change");
        QTest::addColumn<int>("code");
        using F = std::function<void(CAlarmPlanBean&)>;
        QTest::newRow("blank name") << F([](CAlarmPlanBean& p) { p.m_strName = "   "; }) << 2;
        QTest::newRow("65 characters") << F([](CAlarmPlanBean& p) { p.m_strName = std::string(65, 'n'); }) << 2;
        QTest::newRow("name taken") << F([](CAlarmPlanBean& p) { p.m_strName = " Lobby intrusion"; }) << 2033;
        QTest::newRow("remarks 129") << F([](CAlarmPlanBean& p) { p.m_strRemark = std::string(129, 'r'); }) << 2;
        QTest::newRow("content 129") << F([](CAlarmPlanBean& p) { p.m_strSoundText = std::string(129, 'c'); }) << 2;
        QTest::newRow("no template") << F([](CAlarmPlanBean& p) { p.m_lTemplateId = 77; }) << 8;
        // Type 900 + i % 20 and channel i / 20 + 1 make each source different: the last rule, i =
        // 128, gets type 908 on channel 7. So the refusal is for the number of rules and not for a
        // repeated source.
        QTest::newRow("129 rules") << F([](CAlarmPlanBean& p) {
            for (int i = 0; i < 129; ++i)
                p.m_lstLinkRule.push_back(rule(900 + i % 20, MakeChnId(i / 20 + 1, kNvrA)));
        }) << 14;
        QTest::newRow("same source twice") << F([](CAlarmPlanBean& p) {
            p.m_lstLinkRule = {rule(501, kA1), rule(501, kA1)};
        }) << 2;
        QTest::newRow("17 live of one rule") << F([](CAlarmPlanBean& p) {
            p.m_lstLinkRule = {rule(501, kA1, cameras(17))};
        }) << 14;
        // Sixteen rules with 16 live channels each come to 256, which limitsThatFitAreStored shows
        // to be accepted; the one channel of the last rule makes 257. No single rule goes over 16,
        // so only the total can be at fault.
        QTest::newRow("257 live of the plan") << F([](CAlarmPlanBean& p) {
            for (int i = 0; i < 16; ++i)
                p.m_lstLinkRule.push_back(rule(901 + i, kA1, cameras(16)));
            p.m_lstLinkRule.push_back(rule(501, kA2, {kA1}));
        }) << 14;
        // With m_bLinkAlarmSrc set, the rule's live list has to be the source channel and nothing
        // else. Here the one entry is kA2 for the source kA1; the next row has the right channel
        // but a second one beside it.
        QTest::newRow("link source on another channel") << F([](CAlarmPlanBean& p) {
            p.m_lstLinkRule = {rule(501, kA1, {kA2})};
            p.m_lstLinkRule.front().m_bLinkAlarmSrc = true;
        }) << 2;
        QTest::newRow("link source with two entries") << F([](CAlarmPlanBean& p) {
            p.m_lstLinkRule = {rule(501, kA1, {kA1, kA2})};
            p.m_lstLinkRule.front().m_bLinkAlarmSrc = true;
        }) << 2;
        // The channel exists, but it is an input and not a camera; a check for a known id alone
        // would let it through.
        QTest::newRow("live on an alarm input") << F([](CAlarmPlanBean& p) {
            p.m_lstLinkRule = {rule(501, kA1, {kDoorInput})};
        }) << 8;
        QTest::newRow("unknown preset") << F([](CAlarmPlanBean& p) {
            CAlarmLinkRule r = rule(501, kA1);
            CLinkPresetBean b;
            b.m_lChnId = kLobby;
            b.m_nPresetNo = 99;
            r.m_lstLinkPreset.push_back(b);
            p.m_lstLinkRule = {r};
        }) << 8;
        QTest::newRow("output that is a camera") << F([](CAlarmPlanBean& p) {
            CAlarmLinkRule r = rule(501, kA1);
            CLinkSwitchBean b;
            b.m_lChnId = kA2;
            r.m_lstLinkSwitch.push_back(b);
            p.m_lstLinkRule = {r};
        }) << 8;
        QTest::newRow("unknown source") << F([](CAlarmPlanBean& p) { p.m_lstLinkRule = {rule(501, MakeChnId(40, kNvrA))}; })
                                        << 8;
    }

    void refusals()
    {
        QFETCH(std::function<void(CAlarmPlanBean&)>, change);
        QFETCH(int, code);
        CAlarmPlanBean p = plan("Checked");
        change(p);
        QCOMPARE(m_svc->AlarmAddPlan(p), code);
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(m_svc->AlarmGetAllPlans(all), 0);
        QCOMPARE(int(all.size()), 2);
        // The same checks guard a modification.
        CAlarmPlanBean door;
        const qint64 doorId = planIdOf(m_svc, QStringLiteral("Door forced open"));
        QCOMPARE(m_svc->AlarmGetPlan(doorId, door), 0);
        change(p);
        // Only the row with the taken name goes on to AlarmModifyPlan. The name belongs to the
        // Lobby intrusion plan, so the door plan may not take it either.
        if (code == 2033)
            QCOMPARE(m_svc->AlarmModifyPlan(doorId, p), code);
    }

    void limitsThatFitAreStored()
    {
        CAlarmPlanBean p = plan("Full");
        for (int i = 0; i < 16; ++i)
            p.m_lstLinkRule.push_back(rule(901 + i, kA1, cameras(16)));
        QCOMPARE(m_svc->AlarmAddPlan(p), 0);  // 256 live actions
        CAlarmPlanBean link = plan("Own channel", {rule(501, kA1, {kA1})});
        link.m_lstLinkRule.front().m_bLinkAlarmSrc = true;
        QCOMPARE(m_svc->AlarmAddPlan(link), 0);
    }

    void batchDeleteAndEnable()
    {
        EventSink sink;
        QCOMPARE(m_svc->AttachServiceEvent(&sink, EVENT_GROUP_ALARM_PLAN), 0);
        const qint64 lobby = planIdOf(m_svc, QStringLiteral("Lobby intrusion"));
        const qint64 door = planIdOf(m_svc, QStringLiteral("Door forced open"));
        std::list<CBatchTaskResult> items(3);
        auto it = items.begin();
        (it++)->lId = door;
        (it++)->lId = 9999;
        it->lId = lobby;
        // Returns 0 although 9999 is no plan: the nResult of each item tells how that one went.
        QCOMPARE(m_svc->AlarmEnablePlan(1, items), 0);
        QCOMPARE(items.front().nResult, 0);
        QCOMPARE(std::next(items.begin())->nResult, int(SVC_ERR_NOT_FOUND));
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(m_svc->AlarmGetAllPlans(all), 0);
        QCOMPARE(all.back().m_lEnable, 1);
        QCOMPARE(m_svc->AlarmEnablePlan(2, items), int(SVC_ERR_INVALID_PARAM));

        items.pop_back();
        QCOMPARE(m_svc->AlarmDelPlan(items), 0);
        QCOMPARE(items.front().nResult, 0);
        QCOMPARE(items.back().nResult, int(SVC_ERR_NOT_FOUND));
        QCOMPARE(m_svc->AlarmGetAllPlans(all), 0);
        QCOMPARE(int(all.size()), 1);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(sink.Count(EVENT_ALARM_PLAN_CHANGED), 1);
        // Nothing is added in this test, yet one event of this code is expected, so a listener
        // cannot take it as proof of a new plan. The batch that enabled the plans named two of
        // them and still gives a single change event.
        QCOMPARE(sink.Count(EVENT_ALARM_PLAN_ADDED), 1);
        std::list<CBatchTaskResult> empty;
        QCOMPARE(m_svc->AlarmDelPlan(empty), int(SVC_ERR_INVALID_PARAM));
        m_svc->DetachServiceEvent(&sink, EVENT_GROUP_ALARM_PLAN);
    }

    void nameCheck_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("own name") << true << "Lobby intrusion" << 0;
        QTest::newRow("another plan's") << false << "Lobby intrusion" << 2033;
        QTest::newRow("another's, padded") << false << " Lobby intrusion " << 2033;
        QTest::newRow("free") << false << "Something" << 0;
        QTest::newRow("blank") << false << "  " << 2;
    }

    void nameCheck()
    {
        QFETCH(bool, own);
        QFETCH(QString, name);
        QFETCH(int, code);
        CAlarmPlanInfo info;
        // The id tells the check which plan to leave out, so that a plan may keep its own name; -1
        // stands for a plan not stored yet.
        info.m_lPlanId = own ? planIdOf(m_svc, QStringLiteral("Lobby intrusion")) : -1;
        info.m_strName = name.toStdString();
        QCOMPARE(m_svc->CheckAlarmNameExit(info), code);
    }

    void templatesAreTheSchedules()
    {
        std::list<CPlanTemplateInfo> all;
        QCOMPARE(m_svc->TemplateGetAll(all), 0);
        QVERIFY(all.size() >= 2);
        CPlanTemplateInfo allDay, workDay;
        QCOMPARE(m_svc->TempGetInfo(1, allDay), 0);
        QCOMPARE(m_svc->TempGetInfo(2, workDay), 0);
        QCOMPARE(QString::fromStdString(allDay.m_strName), QStringLiteral("All Day"));
        QCOMPARE(QString::fromStdString(allDay.m_strDesc), QStringLiteral("Mon-Sun 00:00-24:00"));
        // Days in a row with the same hours are joined into one line, and days without hours are
        // listed as none.
        QCOMPARE(QString::fromStdString(workDay.m_strDesc),
                 QStringLiteral("Mon-Fri 08:00-18:00\nSat-Sun none"));
        CPlanTemplateInfo none;
        // The low 32 bits of this id are 1, the All Day template; it must not be found by them.
        QCOMPARE(m_svc->TempGetInfo(0x100000001LL, none), int(SVC_ERR_NOT_FOUND));
    }

    void subTypeGroups()
    {
        std::list<qint64> panel, door;
        m_svc->GetAlarmType(ALARM_GROUP_ALARM_PANEL, panel);
        m_svc->GetAlarmType(ALARM_GROUP_DOOR, door);
        QCOMPARE(int(panel.size()), 6);
        QCOMPARE(door, (std::list<qint64>{100401, 100402, 100403, 100404}));
        std::string name;
        QCOMPARE(m_svc->AlarmGetSubTypeName(100401, name), 0);
        QCOMPARE(QString::fromStdString(name), QStringLiteral("Door Forced Open"));

        std::list<qint64> host = {3, 1}, access = {100402};
        // Replaces both groups with the given lists and keeps their order, 3 before 1.
        QCOMPARE(m_svc->InitAlarmSubType(host, access), 0);
        m_svc->GetAlarmType(ALARM_GROUP_ALARM_PANEL, panel);
        m_svc->GetAlarmType(ALARM_GROUP_DOOR, door);
        QCOMPARE(panel, (std::list<qint64>{3, 1}));
        QCOMPARE(door, (std::list<qint64>{100402}));
        // Codes go to their family by range.
        m_svc->CheckAlarmSubType(100399);
        // The codes from 100400 to 100999 count as door access, and the codes on either side,
        // 100399 and 101000, go to the panel group. New codes are added at the end of their list,
        // and 3 is not added twice.
        m_svc->CheckAlarmSubType(100400);
        m_svc->CheckAlarmSubType(100999);
        m_svc->CheckAlarmSubType(101000);
        m_svc->CheckAlarmSubType(3);  // present already
        m_svc->GetAlarmType(ALARM_GROUP_ALARM_PANEL, panel);
        m_svc->GetAlarmType(ALARM_GROUP_DOOR, door);
        QCOMPARE(panel, (std::list<qint64>{3, 1, 100399, 101000}));
        QCOMPARE(door, (std::list<qint64>{100402, 100400, 100999}));
        m_svc->RemoveAlarmSubType(1);
        m_svc->GetAlarmType(ALARM_GROUP_ALARM_PANEL, panel);
        QCOMPARE(panel, (std::list<qint64>{3, 100399, 101000}));

        std::list<qint64> bells;
        m_svc->GetAlarmType(ALARM_GROUP_EXTERNAL, bells);
        QCOMPARE(bells, (std::list<qint64>{0, 1}));
    }

    void versionFeatures()
    {
        CDeviceVerInfo info;
        QCOMPARE(m_svc->GetDevVersion(info), 0);
        QVERIFY(info.m_lstFeature.contains(10));
        QVERIFY(info.m_lstFeature.contains(14));
        QCOMPARE(info.m_nExtAlarm, 1);
        std::list<CChannelBean> bells;
        QCOMPARE(m_svc->DevGetChannelList(kNvrB, CHANNEL_TYPE_EXT_ALARM, 0, bells), 0);
        QCOMPARE(int(bells.size()), 2);
        QCOMPARE(bells.front().m_nExtAlarmType, 0);
        QCOMPARE(bells.back().m_nExtAlarmType, 1);
        std::list<CChannelBean> presets;
        QCOMPARE(m_svc->DevGetChannelList(kLobbyDev, CHANNEL_TYPE_VIDEO, 0x8, presets), 0);
        QCOMPARE(int(presets.size()), 1);
        CDeviceBean roof;
        QCOMPARE(m_svc->DevGetElement(204, roof), 0);
        QCOMPARE(roof.bHwAlarmSrc, 1);
    }

    void operatorIsRefused()
    {
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        // Taken after the login, so that whatever a login writes is not counted. Equal
        // fingerprints afterwards mean that none of the refused calls changed the store.
        const QByteArray before = svc_test::StoreFingerprint();
        CAlarmPlanBean p = plan("Operator's");
        QCOMPARE(m_svc->AlarmAddPlan(p), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->AlarmModifyPlan(1, p), int(SVC_ERR_NO_PERMISSION));
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 1;
        QCOMPARE(m_svc->AlarmEnablePlan(0, items), int(SVC_ERR_NO_PERMISSION));
        // The refusal is written into the item as well, so a caller that shows only the results of
        // the items does not take it for a success.
        QCOMPARE(items.front().nResult, int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->AlarmDelPlan(items), int(SVC_ERR_NO_PERMISSION));
        std::list<qint64> none;
        QCOMPARE(m_svc->InitAlarmSubType(none, none), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->RemoveAlarmSubType(1), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(svc_test::StoreFingerprint(), before);
        // Reading asks the right of the plan page too.
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(m_svc->AlarmGetAllPlans(all), int(SVC_ERR_NO_PERMISSION));
        QVERIFY(all.empty());
        QCOMPARE(m_svc->SessionLogout(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(m_svc->AlarmGetAllPlans(all), 0);
        QCOMPARE(int(all.size()), 2);
    }

    void changesAreLogged()
    {
        CAlarmPlanBean p = plan("Logged");
        QCOMPARE(m_svc->AlarmAddPlan(p), 0);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = planIdOf(m_svc, QStringLiteral("Logged"));
        QCOMPARE(m_svc->AlarmEnablePlan(0, items), 0);
        unsigned count = 0;
        // Sets the query and counts its lines. LogGetElement is given no condition of its own, so
        // this call has to come first.
        QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &count), 0);
        std::list<CLogBean> lines;
        QCOMPARE(m_svc->LogGetElement(0, 0, lines), 0);
        QVERIFY(lines.size() >= 2);
        // The newest line comes first: the disabling was the later change and is 224, the adding
        // before it is 220.
        QCOMPARE(lines.front().nLogCode, 224);
        QCOMPARE(QString::fromStdString(lines.front().strParam1), QStringLiteral("Logged"));
        QCOMPARE(std::next(lines.begin())->nLogCode, 220);
    }

    void firedAlarmRunsThePlan()
    {
        // Preset 1 points elsewhere than preset 2.
        m_svc->CleanupService();
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("UPDATE ptz_presets SET pan = 45 WHERE chn_id = %1 AND preset_no = 1")
                                .arg(kLobby)}));
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        EventSink sink;
        std::list<tagEventGroup> groups = {EVENT_GROUP_DEVICE, EVENT_GROUP_ALARM_POPUP, EVENT_GROUP_ALARM_SOUND};
        QCOMPARE(m_svc->AttachServiceEvent(&sink, groups), 0);
        double pan2 = 0, pan1 = 0, panFired = 0, tilt = 0, zoom = 0;
        // Moves the camera away from preset 1 first. The plan has to bring it there, and if it
        // stood there already nothing would be proved.
        QCOMPARE(m_svc->PtzGotoPreset(kLobby, 2), 0);
        QVERIFY(svc_test::PtzPosition(kLobby, pan2, tilt, zoom));
        CChannelBean siren;
        QCOMPARE(m_svc->GetChnInfo(kSiren, siren), 0);
        QCOMPARE(siren.nAlarmOutState, 1);

        svc_test::AlarmSpec spec;
        spec.nAlarmType = ALARM_TYPE_INTRUSION;
        spec.lSourceId = kLobby;
        // This is off, yet one text is expected below: it comes from the plan, whose own sound
        // text is ${2} ${3}.
        spec.bLinkSound = false;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QVERIFY(svc_test::WaitForEvents());
        const QList<CHN_ID> live = sink.LiveIds();
        QVERIFY(live.contains(kLobby));
        QVERIFY(live.contains(kA1));
        QVERIFY(svc_test::PtzPosition(kLobby, panFired, tilt, zoom));
        QCOMPARE(m_svc->GetChnInfo(kSiren, siren), 0);
        QCOMPARE(siren.nAlarmOutState, 0);
        QVERIFY(sink.Count(EVENT_ALARM_OUTPUT_STATE) >= 1);
        {
            QMutexLocker lock(&sink.mutex);
            QCOMPARE(int(sink.texts.size()), 1);
            const QString text = QString::fromStdString(sink.texts.front());
            // The first mark became Lobby PTZ, and the blank after it is the plan's own. The rest
            // is only checked for marks left unfilled.
            QVERIFY2(text.startsWith(QStringLiteral("Lobby PTZ ")), qPrintable(text));
            QVERIFY(!text.contains(QLatin1Char('$')));
        }
        // Sends the camera to preset 1 directly to learn its pan, which must equal the pan that
        // the alarm led to. The check that it differs from preset 2 keeps that comparison from
        // passing for a camera that never moved.
        QCOMPARE(m_svc->PtzGotoPreset(kLobby, 1), 0);
        QVERIFY(svc_test::PtzPosition(kLobby, pan1, tilt, zoom));
        QCOMPARE(panFired, pan1);
        QVERIFY(pan1 != pan2);

        // Another type of the same source is no rule of the plan.
        sink.Clear();
        // Only kA1 is looked for afterwards: an alarm without a plan may still show its own
        // camera, but kA1 is on another device and is linked by the plan.
        spec.nAlarmType = ALARM_TYPE_MOTION_START;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QVERIFY(svc_test::WaitForEvents());
        QVERIFY(!sink.LiveIds().contains(kA1));
        m_svc->DetachServiceEvent(&sink, groups);
    }

    // Door access sub-types of stored alarms follow the new numbers.
    void storedDoorAlarmsAreRenumbered()
    {
        m_svc->CleanupService();
        // Builds a store without alarm plans: their tables are gone, user_version is 69, and two
        // alarms share sub-type 101. Only the door alarm, type 801, becomes 100401 at the next
        // start; the one of type 701 keeps 101.
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("DROP TABLE alarm_plan_rules"), QStringLiteral("DROP TABLE alarm_plans"),
                            QStringLiteral("DROP TABLE alarm_subtype_groups"),
                            QStringLiteral("INSERT INTO alarms (id, alarm_type, sub_type, level, source_id, alarm_time)"
                                           " VALUES (900001, 801, 101, 1, 201, 1800000000),"
                                           " (900002, 701, 101, 1, 480, 1800000000)"),
                            QStringLiteral("PRAGMA user_version = 69")}));
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        CAlarmBean door, panel;
        QCOMPARE(m_svc->AlarmGetElement(900001, door), 0);
        QCOMPARE(m_svc->AlarmGetElement(900002, panel), 0);
        QCOMPARE(door.nSubType, 100401);
        QCOMPARE(panel.nSubType, 101);
        std::list<CAlarmPlanInfo> all;
        QCOMPARE(m_svc->AlarmGetAllPlans(all), 0);
        // The plan tables are there again but without the demo plans, while the door group gets
        // its four codes.
        QVERIFY(all.empty());
        std::list<qint64> door5006;
        m_svc->GetAlarmType(ALARM_GROUP_DOOR, door5006);
        QCOMPARE(int(door5006.size()), 4);
    }

    void templateDecidesWhetherThePlanRuns_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<bool>("runs");
        QTest::newRow("Monday 09:00") << "2026-12-14 09:00:00" << true;
        // 18:00 is the end of the span Mon-Fri 08:00-18:00 and no longer belongs to it.
        QTest::newRow("Monday 18:00") << "2026-12-14 18:00:00" << false;
        QTest::newRow("Sunday 10:00") << "2026-12-13 10:00:00" << false;
    }

    void templateDecidesWhetherThePlanRuns()
    {
        QFETCH(QString, local);
        QFETCH(bool, runs);
        // The text is read as local time, so the weekday and hour of a row hold in whichever time
        // zone the test runs.
        const N_TIME_T at = QDateTime::fromString(local, QStringLiteral("yyyy-MM-dd HH:mm:ss")).toSecsSinceEpoch();
        svc_test::SetClock([at] { return at; });
        CAlarmPlanBean p = plan("Work hours", {rule(501, kB3, {kA2})});
        p.m_lTemplateId = 2;
        QCOMPARE(m_svc->AlarmAddPlan(p), 0);
        EventSink sink;
        QCOMPARE(m_svc->AttachServiceEvent(&sink, EVENT_GROUP_ALARM_POPUP), 0);
        svc_test::AlarmSpec spec;
        spec.nAlarmType = 501;
        spec.lSourceId = kB3;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QVERIFY(svc_test::WaitForEvents());
        // kA2 is on another recorder than the source kB3, so it is shown only through the plan;
        // whatever else the alarm shows does not matter here.
        QCOMPARE(sink.LiveIds().contains(kA2), runs);
        m_svc->DetachServiceEvent(&sink, EVENT_GROUP_ALARM_POPUP);
    }
};

// Lets the test table of refusals carry the change functions as a column.
Q_DECLARE_METATYPE(std::function<void(CAlarmPlanBean&)>)

QTEST_GUILESS_MAIN(tst_AlarmPlanSvc)
#include "tst_alarmplan_svc.moc"
