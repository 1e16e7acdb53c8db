// Device-side alarm configuration of the library: alarm inputs and outputs,
// linkage stored, copied and followed by raised alarms, alarm control panel
// commands, and the rights that guard the changes.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/resultcode.h"
#include "svc/alarm/alarm_testseam.h"

#include <QMutex>
#include <QtTest>

namespace {

// Runs the alarm configuration and alarm panel calls of the service against a demo site that init
// starts and logs in to before each test, and that cleanup leaves afterwards. Tests build linkage
// with linkage(), store it through m_svc, then read it back or raise an alarm to see what it sets
// off. EventSink collects the resulting events: a test attaches it before the change, calls
// WaitForEvents before it checks them, and detaches it before it goes out of scope. pointState
// reads the state of a panel point after a command.
const DEV_ID kNvrB = 102;
const DEV_ID kHost = 480;
const CHN_ID kB3 = MakeChnId(3, kNvrB);
// A contact's or output's channel number is one above the lId that the switch lists give it: input
// 8, B Door Contact, is channel 9 here, and output 10, the siren, is channel 11. nAlarmOut takes
// the lId, while the source of a raised alarm is the channel id.
const CHN_ID kDoorInput = MakeChnId(9, kNvrB);
const CHN_ID kSiren = MakeChnId(11, kNvrB);
const CHN_ID kPartition1 = MakeChnId(1, kHost);  // disarmed
const CHN_ID kZone1 = MakeChnId(3, kHost);       // unbypassed
const CHN_ID kOfflineZone = MakeChnId(5, kHost);

// Keeps copies of what the service announces, so that tests can look at it after the callback has
// returned. The copied events still carry the raw lParam2 pointer; read the list from live
// instead, which was copied while Update ran.
class EventSink : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* pEvent) override
    {
        QMutexLocker lock(&mutex);
        events << *pEvent;
        // Only for this event type is lParam2 read as a list of live beans; the cast would be
        // wrong for another type. Each such event replaces live, so it holds the latest list and
        // not a sum.
        if (pEvent->nType == EVENT_ALARM_LINK_LIVE)
            live = *reinterpret_cast<std::list<CLinkLiveBean>*>(pEvent->lParam2);
    }
    // Takes the mutex itself, and a QMutex is not recursive by default, so calling this while
    // holding sink.mutex would deadlock. Tests close their locked block before they call it.
    QList<CEventBean> Of(int code)
    {
        QMutexLocker lock(&mutex);
        QList<CEventBean> out;
        for (const CEventBean& e : events) {
            if (e.nType == code)
                out << e;
        }
        return out;
    }
    QMutex mutex;
    QList<CEventBean> events;
    std::list<CLinkLiveBean> live;
};

// Builds a configuration with one action, with the same id as map key and as lChnId. Mail and wall
// stay at their defaults; a test that wants them sets them on the result.
CAlarmLinkActCfg linkage(qint64 element, int liveTime, int alarmOut)
{
    CAlarmLinkActCfg cfg;
    CAlarmLinkActBean b;
    b.lChnId = element;
    b.nLiveTime = liveTime;
    b.nAlarmOut = alarmOut;
    cfg.mapLinkAct[element] = b;
    return cfg;
}

// Gives -1 when the lookup fails, which no expected state equals: the tests use 0 for armed, 1
// disarmed, 2 bypassed and 3 unbypassed.
int pointState(CServiceManager* pSvc, CHN_ID chn)
{
    CChannelBean c;
    return pSvc->GetChnInfo(chn, c) == 0 ? c.nPointState : -1;
}

} // namespace

class tst_AlarmCfgSvc : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each row of a data-driven one. The
    // demo site must be in place before StartupService, and the service must be running before the
    // login.
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup() { LeaveDemoSite(); }

    void inputsAndOutputsAreNumberedByChannel()
    {
        std::list<CResourceBean> in, out;
        QCOMPARE(m_svc->DevGetSwitchInList(kNvrB, in), 0);
        QCOMPARE(m_svc->DevGetSwitchOutList(kB3, out), 0);  // a camera stands for its device
        QCOMPARE(int(in.size()), 2);
        QCOMPARE(in.front().lId, qint64(8));
        QCOMPARE(QString::fromStdString(in.front().strName), QStringLiteral("B Door Contact"));
        QCOMPARE(int(out.size()), 2);
        QCOMPARE(out.front().lId, qint64(10));
        QCOMPARE(m_svc->DevGetSwitchInList(999, in), int(SVC_ERR_NOT_FOUND));
        // The list still held two inputs from the first call, so this shows that a failed call
        // empties it and leaves no old entries behind.
        QVERIFY(in.empty());
    }

    void inputSettingsAreStoredPerInput()
    {
        std::list<tagAlarmInputParam> params;
        QCOMPARE(m_svc->DevGetAlarmInputConfig(kNvrB, params), 0);
        QCOMPARE(int(params.size()), 2);
        // Never stored: enabled, normally open, named as the input.
        QCOMPARE(params.back().lInputId, qint64(9));
        QCOMPARE(params.back().nEnable, 1);
        QCOMPARE(params.back().nContactMode, 1);
        QCOMPARE(QString::fromStdString(params.back().strName), QStringLiteral("B Window Contact"));

        tagAlarmInputParam p = params.back();
        p.nContactMode = 2;
        p.nEnable = 0;
        p.nReserved = 7;
        p.strName = "Window";
        p.strAlarmId = "W-2";
        QCOMPARE(m_svc->DevSetAlarmInputConfig(kNvrB, p), 0);
        QCOMPARE(m_svc->DevGetAlarmInputConfig(kNvrB, params), 0);
        QCOMPARE(params.back().nContactMode, 2);
        QCOMPARE(params.back().nEnable, 0);
        QCOMPARE(params.back().nReserved, 7);
        QCOMPARE(QString::fromStdString(params.back().strAlarmId), QStringLiteral("W-2"));
        QCOMPARE(params.front().nContactMode, 1);  // the other input keeps its own

        p.nContactMode = 0;
        QCOMPARE(m_svc->DevSetAlarmInputConfig(kNvrB, p), int(SVC_ERR_INVALID_PARAM));
        // Puts the mode back in range first. With 0 left in place the call could be refused for
        // the mode, and the result would say nothing about the input number.
        p.nContactMode = 1;
        p.lInputId = 0;  // no input of that number
        QCOMPARE(m_svc->DevSetAlarmInputConfig(kNvrB, p), int(SVC_ERR_NOT_FOUND));
    }

    void linkageRoundTripsAndIsAnnounced()
    {
        EventSink sink;
        QCOMPARE(m_svc->AttachServiceEvent(&sink, EVENT_GROUP_DEVICE), 0);
        CAlarmLinkActCfg cfg = linkage(kB3, 30, 10);
        cfg.nSendMail = 1;
        cfg.mapLinkAct[kNvrB].lChnId = kNvrB;
        cfg.mapLinkAct[kNvrB].nToWall = 1;
        QCOMPARE(m_svc->AlarmSetLink(kNvrB, 601, "B Door Contact", cfg), 0);
        CAlarmLinkActCfg back;
        QCOMPARE(m_svc->AlarmGetLink(kNvrB, 601, "B Door Contact", back), 0);
        QVERIFY(back == cfg);
        // Another input or type has nothing.
        QCOMPARE(m_svc->AlarmGetLink(kNvrB, 601, "B Window Contact", back), 0);
        // back still held the linkage read before, so the empty map also shows that a read with
        // nothing stored clears its output while it returns 0.
        QVERIFY(back.mapLinkAct.empty());
        QVERIFY(svc_test::WaitForEvents());
        const QList<CEventBean> notices = sink.Of(EVENT_DEVICE_LINKAGE_CHANGED);
        // One AlarmSetLink gives one notice although the configuration has two entries, and the
        // reads add none. lParam1 names the source of the linkage, not a linked element.
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.front().lParam1, qint64(kNvrB));
        m_svc->DetachServiceEvent(&sink, EVENT_GROUP_DEVICE);
    }

    void badLinkageIsRefusedWhole_data()
    {
        QTest::addColumn<qint64>("source");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("element");
        QTest::addColumn<int>("rc");
        QTest::newRow("type outside the set") << qint64(kNvrB) << 505 << qint64(kB3) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown element") << qint64(kNvrB) << 501 << qint64(MakeChnId(40, kNvrB))
                                         << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown source") << qint64(999) << 501 << qint64(kB3) << int(SVC_ERR_NOT_FOUND);
    }
    void badLinkageIsRefusedWhole()
    {
        QFETCH(qint64, source);
        QFETCH(int, type);
        QFETCH(qint64, element);
        QFETCH(int, rc);
        // The configuration starts with a good entry for kB3. In the row with the unknown element
        // the next line adds the bad one beside it, and then not even the good half may be stored.
        // In the other rows it finds the kB3 entry again.
        CAlarmLinkActCfg cfg = linkage(kB3, 10, -1);
        cfg.mapLinkAct[element].lChnId = element;
        QCOMPARE(m_svc->AlarmSetLink(source, type, "", cfg), rc);
        CAlarmLinkActCfg back;
        // Reads from kNvrB even in the row whose source is 999, to show that the refused linkage
        // did not land on the real device. Only the map is checked here, not the result code.
        m_svc->AlarmGetLink(kNvrB, type, "", back);
        QVERIFY(back.mapLinkAct.empty());
    }

    // The calls are made first as the operator and refused through their return value, with the
    // output lists left empty. Then the admin reads the same inputs and linkage to show that
    // nothing was written.
    void changesNeedTheAlarmConfigurationRight()
    {
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        CAlarmLinkActCfg cfg = linkage(kB3, 30, -1);
        QCOMPARE(m_svc->AlarmSetLink(kNvrB, 501, "", cfg), int(SVC_ERR_NO_PERMISSION));
        std::list<CBatchTaskResult> targets(1);
        targets.front().lId = 104;
        QCOMPARE(m_svc->CopyAlarmCfg(targets, 501, "", cfg), int(SVC_ERR_NO_PERMISSION));
        // The inputs and linkage are the alarm configuration's to read too.
        std::list<tagAlarmInputParam> params;
        QCOMPARE(m_svc->DevGetAlarmInputConfig(kNvrB, params), int(SVC_ERR_NO_PERMISSION));
        QVERIFY(params.empty());
        CAlarmLinkActCfg back;
        QCOMPARE(m_svc->AlarmGetLink(kNvrB, 501, "", back), int(SVC_ERR_NO_PERMISSION));
        QVERIFY(back.mapLinkAct.empty());
        tagAlarmInputParam input{};
        input.nContactMode = 2;
        QCOMPARE(m_svc->DevSetAlarmInputConfig(kNvrB, input), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(m_svc->DevGetAlarmInputConfig(kNvrB, params), 0);
        QCOMPARE(params.front().nContactMode, 1);
        QCOMPARE(m_svc->AlarmGetLink(kNvrB, 501, "", back), 0);
        QVERIFY(back.mapLinkAct.empty());
    }

    void copyReportsEachTarget()
    {
        CAlarmLinkActCfg cfg = linkage(kB3, 60, -1);
        std::list<CBatchTaskResult> targets(3);
        auto it = targets.begin();
        (it++)->lId = 104;
        (it++)->lId = MakeChnId(2, 105);  // a camera keeps its camera alarms itself
        it->lId = 999;
        // Returns 0 even though one target fails, because the outcome of each target is in its own
        // nResult. A caller that looked at the return value alone would miss that 999 does not
        // exist.
        QCOMPARE(m_svc->CopyAlarmCfg(targets, 501, "", cfg), 0);
        it = targets.begin();
        QCOMPARE((it++)->nResult, 0);
        QCOMPARE((it++)->nResult, 0);
        QCOMPARE(it->nResult, int(SVC_ERR_NOT_FOUND));
        CAlarmLinkActCfg back;
        QCOMPARE(m_svc->AlarmGetLink(MakeChnId(2, 105), 501, "", back), 0);
        QVERIFY(back == cfg);
        QCOMPARE(m_svc->AlarmGetLink(MakeChnId(1, 105), 501, "", back), 0);
        QVERIFY(back.mapLinkAct.empty());
        std::list<CBatchTaskResult> none;
        QCOMPARE(m_svc->CopyAlarmCfg(none, 501, "", cfg), int(SVC_ERR_INVALID_PARAM));
    }

    void raisedAlarmFollowsItsLinkage()
    {
        EventSink sink;
        std::list<tagEventGroup> groups = {EVENT_GROUP_DEVICE, EVENT_GROUP_ALARM_POPUP};
        QCOMPARE(m_svc->AttachServiceEvent(&sink, groups), 0);
        CChannelBean siren;
        QCOMPARE(m_svc->GetChnInfo(kSiren, siren), 0);
        QCOMPARE(siren.nAlarmOutState, 1);  // cleared

        CAlarmLinkActCfg cfg = linkage(kB3, 30, 10);  // B Meeting Room live, output 10 (B Siren)
        QCOMPARE(m_svc->AlarmSetLink(kNvrB, 601, "B Door Contact", cfg), 0);
        svc_test::AlarmSpec spec;
        spec.nAlarmType = 601;
        // The linkage was stored under the device and the input's name, while the alarm names
        // channel 9. The service has to get from that channel to B Door Contact to find it.
        spec.lSourceId = kDoorInput;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QVERIFY(svc_test::WaitForEvents());
        {
            QMutexLocker lock(&sink.mutex);
            QCOMPARE(int(sink.live.size()), 1);
            QCOMPARE(sink.live.front().m_lChnId, kB3);
            QCOMPARE(sink.live.front().m_nPlayTime, 30);
        }
        QCOMPARE(m_svc->GetChnInfo(kSiren, siren), 0);
        QCOMPARE(siren.nAlarmOutState, 0);  // triggered
        const QList<CEventBean> outs = sink.Of(EVENT_ALARM_OUTPUT_STATE);
        QCOMPARE(outs.size(), 1);
        QCOMPARE(outs.front().lParam1, kSiren);

        // The other input keeps the rule: its own device's first camera.
        sink.live.clear();
        // Channel 10 is input 9, B Window Contact, for which no linkage was stored. Camera 1
        // instead of kB3 shows that the door contact's linkage was not borrowed.
        spec.lSourceId = MakeChnId(10, kNvrB);
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QVERIFY(svc_test::WaitForEvents());
        {
            QMutexLocker lock(&sink.mutex);
            QVERIFY(!sink.live.empty());
            QCOMPARE(sink.live.front().m_lChnId, MakeChnId(1, kNvrB));
        }
        m_svc->DetachServiceEvent(&sink, groups);
    }

    // Linkage set for one camera belongs to it alone: its siblings neither
    // show it nor fire it; the device keeps the inputs and online states.
    void cameraLinkageIsPerCamera()
    {
        const CHN_ID kB1 = MakeChnId(1, kNvrB), kB2 = MakeChnId(2, kNvrB);
        CAlarmLinkActCfg cfg = linkage(kB3, 60, -1);
        QCOMPARE(m_svc->AlarmSetLink(kB1, 501, "", cfg), 0);
        CAlarmLinkActCfg back;
        QCOMPARE(m_svc->AlarmGetLink(kB1, 501, "", back), 0);
        QVERIFY(back == cfg);
        QCOMPARE(m_svc->AlarmGetLink(kB2, 501, "", back), 0);
        QVERIFY(back.mapLinkAct.empty());
        QCOMPARE(m_svc->AlarmGetLink(kNvrB, 501, "", back), 0);
        QVERIFY(back.mapLinkAct.empty());
        // A camera keeps no online state or input linkage of its own.
        QCOMPARE(m_svc->AlarmSetLink(kB1, 18, "", cfg), int(SVC_ERR_INVALID_PARAM));
        // An output channel is no source of linkage, so even reading it fails, unlike kB2, which
        // returns 0 with an empty map.
        QCOMPARE(m_svc->AlarmGetLink(kSiren, 501, "", back), int(SVC_ERR_NOT_FOUND));

        EventSink sink;
        QCOMPARE(m_svc->AttachServiceEvent(&sink, EVENT_GROUP_ALARM_POPUP), 0);
        svc_test::AlarmSpec spec;
        spec.nAlarmType = 501;
        spec.lSourceId = kB1;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QVERIFY(svc_test::WaitForEvents());
        {
            QMutexLocker lock(&sink.mutex);
            QCOMPARE(int(sink.live.size()), 1);
            QCOMPARE(sink.live.front().m_lChnId, kB3);
            QCOMPARE(sink.live.front().m_nPlayTime, 60);
            // Emptied so that the check after the second alarm cannot be met by the list that
            // kB1's alarm left.
            sink.live.clear();
        }
        // The sibling follows the rule: itself and the camera beside it.
        spec.lSourceId = kB2;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QVERIFY(svc_test::WaitForEvents());
        {
            QMutexLocker lock(&sink.mutex);
            QVERIFY(!sink.live.empty());
            QCOMPARE(sink.live.front().m_lChnId, kB2);
        }
        m_svc->DetachServiceEvent(&sink, EVENT_GROUP_ALARM_POPUP);
    }

    // A deleted recorder takes its linkage along: the next device, which
    // gets the freed id, starts without any.
    void deletedDeviceTakesItsLinkage()
    {
        CDeviceBean dev;
        dev.lDevId = -1;
        dev.strName = "Yard";
        dev.strIp = "192.0.2.91";
        dev.nPort = 8000;
        dev.nDevType = 1;
        std::list<CDeviceBean> lst{dev};
        QCOMPARE(m_svc->DevAddElement(lst), 0);
        const DEV_ID lId = lst.front().lDevId;
        const CAlarmLinkActCfg cfg = linkage(kB3, 30, -1);
        CAlarmLinkActCfg set = cfg;
        QCOMPARE(m_svc->AlarmSetLink(MakeChnId(1, lId), 501, "", set), 0);
        set = cfg;
        QCOMPARE(m_svc->AlarmSetLink(lId, 18, "", set), 0);
        std::list<qint64> ids{lId};
        QCOMPARE(m_svc->DevDelElements(ids), 0);
        // lst now carries the assigned id, so it is rebuilt from dev, whose lDevId is still -1, to
        // add the device as a new one again.
        lst = {dev};
        QCOMPARE(m_svc->DevAddElement(lst), 0);
        // The test rests on this: only when the id is used again could leftover linkage show up,
        // and otherwise the empty maps below would prove nothing.
        QCOMPARE(lst.front().lDevId, lId);
        CAlarmLinkActCfg back;
        QCOMPARE(m_svc->AlarmGetLink(MakeChnId(1, lId), 501, "", back), 0);
        QVERIFY(back.mapLinkAct.empty());
        QCOMPARE(m_svc->AlarmGetLink(lId, 18, "", back), 0);
        QVERIFY(back.mapLinkAct.empty());
    }

    // A store that kept camera alarm linkage under the device: every camera
    // of the device takes it over; inputs stay with the device.
    void deviceKeptCameraLinkageMigrates()
    {
        CAlarmLinkActCfg cfg = linkage(kB3, 30, -1);
        QCOMPARE(m_svc->AlarmSetLink(kNvrB, 601, "B Door Contact", cfg), 0);
        // The store is edited only while the service is stopped. The rows put linkage of type 501
        // under device 102, and user_version 58 makes the next start treat the store as one of the
        // older layout and convert it.
        m_svc->CleanupService();
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("INSERT INTO alarm_links VALUES (102, 501, '', 1)"),
                            QStringLiteral("INSERT INTO alarm_link_acts VALUES (102, 501, '', %1, 1, -1, 60, -1, '', '')")
                                .arg(kB3),
                            QStringLiteral("PRAGMA user_version = 58")}));
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        std::list<CChannelBean> cameras;
        QCOMPARE(m_svc->DevGetChannelList(kNvrB, CHANNEL_TYPE_VIDEO, 0, cameras), 0);
        QVERIFY(!cameras.empty());
        for (const CChannelBean& c : cameras) {
            CAlarmLinkActCfg back;
            QCOMPARE(m_svc->AlarmGetLink(c.lChnId, 501, "", back), 0);
            QCOMPARE(back.nSendMail, 1);
            QCOMPARE(int(back.mapLinkAct.size()), 1);
            QCOMPARE(back.mapLinkAct.at(kB3).nLiveTime, 60);
            QCOMPARE(back.mapLinkAct.at(kB3).nToWall, 1);
        }
        CAlarmLinkActCfg back;
        QCOMPARE(m_svc->AlarmGetLink(kNvrB, 501, "", back), 0);
        QVERIFY(back.mapLinkAct.empty());
        QCOMPARE(m_svc->AlarmGetLink(kNvrB, 601, "B Door Contact", back), 0);
        QVERIFY(back == cfg);
    }

    // The last column is the state read after the command. Arming works on partitions and
    // bypassing on zones; a refused command must leave the state as it was, 3 for the zones and 1
    // for the partition. For the camera, 0 is simply what its record holds.
    void pointCommands_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<qint64>("point");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("state");  // afterwards
        QTest::newRow("arm a partition") << int(ALARM_POINT_ARM) << qint64(kPartition1) << 0 << 0;
        QTest::newRow("disarm it again") << int(ALARM_POINT_DISARM) << qint64(kPartition1) << 0 << 1;
        QTest::newRow("bypass a zone") << int(ALARM_POINT_BYPASS) << qint64(kZone1) << 0 << 2;
        QTest::newRow("arm a zone") << int(ALARM_POINT_ARM) << qint64(kZone1) << int(SVC_ERR_NOT_SUPPORTED) << 3;
        QTest::newRow("bypass a partition") << int(ALARM_POINT_BYPASS) << qint64(kPartition1)
                                            << int(SVC_ERR_NOT_SUPPORTED) << 1;
        QTest::newRow("offline zone") << int(ALARM_POINT_BYPASS) << qint64(kOfflineZone) << int(SVC_ERR_NETWORK) << 3;
        QTest::newRow("a camera") << int(ALARM_POINT_ARM) << qint64(kB3) << int(SVC_ERR_NOT_FOUND) << 0;
    }
    void pointCommands()
    {
        QFETCH(int, action);
        QFETCH(qint64, point);
        QFETCH(int, result);
        QFETCH(int, state);
        // Each row begins on a fresh site with the partition disarmed, so it is armed first;
        // otherwise the expected 1 would be there without the command.
        if (QByteArray(QTest::currentDataTag()) == "disarm it again") {
            std::list<CBatchTaskResult> arm(1);
            arm.front().lId = point;
            QCOMPARE(m_svc->AlarmPointSetCommand(ALARM_POINT_ARM, arm), 0);
            QCOMPARE(pointState(m_svc, point), 0);
        }
        std::list<CBatchTaskResult> points(1);
        points.front().lId = point;
        // The call returns 0 in every row, the refused ones included; why a point was refused is
        // in its nResult.
        QCOMPARE(m_svc->AlarmPointSetCommand(tagAlarmPointAction(action), points), 0);
        QCOMPARE(points.front().nResult, result);
        QCOMPARE(pointState(m_svc, point), state);
    }

    void pointListsCarryPartitionsAndStates()
    {
        std::list<CChannelBean> lst;
        QCOMPARE(m_svc->DevGetChannelList(kHost, CHANNEL_TYPE_ALARM_POINT, 64, lst), 0);
        QCOMPARE(int(lst.size()), 5);
        QCOMPARE(lst.front().nIsGroup, 1);
        QCOMPARE(lst.front().nPointState, 1);
        QCOMPARE(std::next(lst.begin(), 2)->nIsGroup, 0);
        CDeviceBean host;
        QCOMPARE(m_svc->DevGetElement(kHost, host), 0);
        QCOMPARE(host.nDevKind, 3);
    }

    void pointRightsPerCommandKind()
    {
        // The operator holds the partition right (14) but not the zone right (15).
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        std::list<CBatchTaskResult> points(1);
        points.front().lId = kZone1;
        // A missing right refuses the whole call, so the return value is checked here and not
        // nResult. The zone must still be unbypassed, 3, afterwards.
        QCOMPARE(m_svc->AlarmPointSetCommand(ALARM_POINT_BYPASS, points), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(pointState(m_svc, kZone1), 3);
        points.front().lId = kPartition1;
        QCOMPARE(m_svc->AlarmPointSetCommand(ALARM_POINT_ARM, points), 0);
        QCOMPARE(pointState(m_svc, kPartition1), 0);
        std::list<CBatchTaskResult> none;
        QCOMPARE(m_svc->AlarmPointSetCommand(ALARM_POINT_ARM, none), int(SVC_ERR_INVALID_PARAM));
    }

    void deviceOwnRecordOffersLinkage()
    {
        CChannelBean own;
        // GetChnInfo takes a bare device id as well and fills in the device's own record. Bit
        // 0x4000 of ulAbility is set for device 102 and not for 101, so it has to be read for each
        // device.
        QCOMPARE(m_svc->GetChnInfo(kNvrB, own), 0);
        QVERIFY(own.ulAbility & 0x4000);
        QCOMPARE(m_svc->GetChnInfo(101, own), 0);
        QVERIFY(!(own.ulAbility & 0x4000));
    }
};

QTEST_GUILESS_MAIN(tst_AlarmCfgSvc)
#include "tst_alarmcfg_svc.moc"
