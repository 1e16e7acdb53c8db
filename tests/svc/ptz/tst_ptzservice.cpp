// The service's PTZ: commands move the simulated camera, presets keep and
// recall positions, routes and the recorded patrol, patrol state with its
// notices, auto guard, and failures injected per operation.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/ptz/ptz_route.h"

#include "svc/commonutil.h"
#include "svc/observer.h"
#include "svc/resultcode.h"

#include <QMutex>
#include <QtTest>

namespace {

// Used by most tests here. The test of presets counts on those three numbers being there from the
// start, and the guard rows pick targets from them.
const CHN_ID kPtz = MakeChnId(1, 201);        // IPC Lobby PTZ, presets 1, 2, 10
// A camera the service knows but that has no PTZ, so calls on it give SVC_ERR_NOT_SUPPORTED, where
// an unknown channel gives SVC_ERR_NOT_FOUND.
const CHN_ID kNoPtz = MakeChnId(2, 101);

// Keeps each patrol notice as "type:route" text in order of arrival, so a whole sequence can be
// compared in one step. The mutex lets Update run on another thread than the test that reads
// Codes.
class CPatrolEvents : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* p) override
    {
        QMutexLocker lock(&m_mutex);
        m_codes << QStringLiteral("%1:%2").arg(p->nType).arg(p->lParam2);
    }
    // Returns a copy made under the lock, so the caller can compare it while further notices
    // arrive.
    QStringList Codes()
    {
        QMutexLocker lock(&m_mutex);
        return m_codes;
    }

private:
    QMutex m_mutex;
    QStringList m_codes;
};

using ptz_test::MakeRoute;

} // namespace

// The tests drive the service through m_svc and read the simulated camera through svc_test. QtTest
// runs init and cleanup around each data row, so a row can't lean on presets or routes that an
// earlier row made.
class tst_PtzService : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandsMoveTheCamera_data();
    void commandsMoveTheCamera();
    void channelChecks_data();
    void channelChecks();
    void presetKeepsPosition();
    void demoPresetsPointApart();
    void routes_data();
    void routes();
    void patrolStateAndNotices();
    void recordedPatrol();
    void guard_data();
    void guard();
    void injectedFailures();

private:
    // The simulated time in milliseconds. Tests add to it instead of sleeping, which makes the
    // distance of a move depend on the numbers in the test and not on the speed of the machine.
    qint64 m_nowMs = 1000000;
};

// The site and the service come up first, then the PTZ state is reset and the clock replaced. The
// lambda reads m_nowMs anew at each call, so adding to the field is enough to let time pass.
void tst_PtzService::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    svc_test::ResetPtz();
    m_nowMs = 1000000;
    svc_test::SetPtzClock([this]() { return m_nowMs; });
}

void tst_PtzService::cleanup()
{
    svc_test::ResetPtz();
    LeaveDemoSite();
}

// The signs give the expected direction: right and up are positive, left and down negative, 0
// means that axis must stay still. zoomIn also chooses which stop command ends the move.
void tst_PtzService::commandsMoveTheCamera_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("panSign");
    QTest::addColumn<int>("tiltSign");
    QTest::addColumn<bool>("zoomIn");
    QTest::newRow("right") << int(PTZ_RIGHT) << 1 << 0 << false;
    QTest::newRow("left") << int(PTZ_LEFT) << -1 << 0 << false;
    QTest::newRow("up") << int(PTZ_UP) << 0 << 1 << false;
    QTest::newRow("down-left") << int(PTZ_DOWN_LEFT) << -1 << -1 << false;
    QTest::newRow("zoom in") << int(PTZ_ZOOM_IN) << 0 << 0 << true;
}

// A command starts a move that goes on until its stop. The two seconds added to the clock between
// them are what moves the camera.
void tst_PtzService::commandsMoveTheCamera()
{
    QFETCH(int, cmd);
    QFETCH(int, panSign);
    QFETCH(int, tiltSign);
    QFETCH(bool, zoomIn);
    QCOMPARE(m_svc->PtzSetCommand(kPtz, cmd), int(SVC_OK));
    m_nowMs += 2000;
    // Zoom is ended by its own stop command, pan and tilt by PTZ_STOP.
    const int stop = zoomIn ? PTZ_ZOOM_STOP : PTZ_STOP;
    QCOMPARE(m_svc->PtzSetCommand(kPtz, stop), int(SVC_OK));
    double pan = 0, tilt = 0, zoom = 0;
    svc_test::PtzPosition(kPtz, pan, tilt, zoom);
    // Reduces the position to a sign with a dead band of 1 around zero, so the test doesn't depend
    // on the speed: a pan of -30 gives -1, a pan of 0.4 gives 0.
    QCOMPARE(pan > 1 ? 1 : pan < -1 ? -1 : 0, panSign);
    QCOMPARE(tilt > 1 ? 1 : tilt < -1 ? -1 : 0, tiltSign);
    QCOMPARE(zoom > 1.5, zoomIn);
    // Stopped: time passing moves nothing.
    m_nowMs += 5000;
    double pan2 = 0, tilt2 = 0, zoom2 = 0;
    svc_test::PtzPosition(kPtz, pan2, tilt2, zoom2);
    QCOMPARE(pan2, pan);
    QCOMPARE(zoom2, zoom);
    // The call log holds the two commands in order. Reading the position in between adds no entry
    // to it.
    const QList<svc_test::PtzCall> calls = svc_test::PtzCalls();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].nValue, cmd);
    QCOMPARE(calls[1].nValue, stop);
}

void tst_PtzService::channelChecks_data()
{
    QTest::addColumn<qint64>("chnId");
    QTest::addColumn<int>("result");
    QTest::newRow("PTZ camera") << qint64(kPtz) << int(SVC_OK);
    QTest::newRow("camera without PTZ") << qint64(kNoPtz) << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("unknown") << qint64(MakeChnId(1, 999)) << int(SVC_ERR_NOT_FOUND);
}

// Commands, speed, routes and guard must agree on the channel, so one expected result serves the
// four calls of a row. The last two checks use the good camera, where the refusal comes from the
// unknown command or from speed 10.
void tst_PtzService::channelChecks()
{
    QFETCH(qint64, chnId);
    QFETCH(int, result);
    QCOMPARE(m_svc->PtzSetCommand(chnId, PTZ_UP), result);
    QCOMPARE(m_svc->PtzSetSpeed(chnId, 3), result);
    std::list<CCruiseBean> list;
    QCOMPARE(m_svc->PtzGetCruiseList(chnId, list), result);
    CWatchBean guard;
    QCOMPARE(m_svc->PtzGetGuard(chnId, guard), result);
    QCOMPARE(m_svc->PtzSetCommand(kPtz, 0x7777), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->PtzSetSpeed(kPtz, 10), int(SVC_ERR_INVALID_PARAM));
}

void tst_PtzService::presetKeepsPosition()
{
    QCOMPARE(m_svc->PtzSetCommand(kPtz, PTZ_RIGHT), int(SVC_OK));
    m_nowMs += 3000;
    QCOMPARE(m_svc->PtzSetCommand(kPtz, PTZ_STOP), int(SVC_OK));
    double pan = 0, tilt = 0, zoom = 0;
    svc_test::PtzPosition(kPtz, pan, tilt, zoom);
    QVERIFY(pan > 10);
    CResourceBean preset;
    preset.lId = 7;
    preset.strName = "Door";
    QCOMPARE(m_svc->PtzSetPreset(kPtz, preset), int(SVC_OK));
    QCOMPARE(m_svc->PtzSetCommand(kPtz, PTZ_LEFT), int(SVC_OK));
    // Three times as long to the left as it went to the right, which takes the camera past zero to
    // the other side. Coming back to the preset is then a clear change of position.
    m_nowMs += 9000;
    QCOMPARE(m_svc->PtzSetCommand(kPtz, PTZ_STOP), int(SVC_OK));
    double away = 0;
    svc_test::PtzPosition(kPtz, away, tilt, zoom);
    QVERIFY(away < 0);
    QCOMPARE(m_svc->PtzGotoPreset(kPtz, 7), int(SVC_OK));
    double back = 0;
    svc_test::PtzPosition(kPtz, back, tilt, zoom);
    QVERIFY(qAbs(back - pan) < 0.01);
    std::list<CResourceBean> list;
    QCOMPARE(m_svc->PtzGetPresetList(kPtz, list), int(SVC_OK));
    // The demo's presets 1, 2 and 10 and the new 7. The new one stands last although 10 is larger,
    // so the list is not sorted by number.
    QCOMPARE(int(list.size()), 4);
    QCOMPARE(list.back().lId, qint64(7));
    // Bad presets, and deleting one that is not there.
    preset.lId = 0;
    QCOMPARE(m_svc->PtzSetPreset(kPtz, preset), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->PtzDelPreset(kPtz, 7), int(SVC_OK));
    // The second delete shows that the first one removed the preset: a missing number is an error
    // here, not a silent success.
    QCOMPARE(m_svc->PtzDelPreset(kPtz, 7), int(SVC_ERR_NOT_FOUND));
}

// The demo's presets each turn the camera somewhere of their own.
void tst_PtzService::demoPresetsPointApart()
{
    for (const CHN_ID lChn : {MakeChnId(1, 201), MakeChnId(1, 101), MakeChnId(1, 104)}) {
        std::list<CResourceBean> list;
        QCOMPARE(m_svc->PtzGetPresetList(lChn, list), int(SVC_OK));
        QVERIFY(list.size() >= 2);
        QList<QPair<double, double>> lstSeen;
        for (const CResourceBean& preset : list) {
            const int nNo = static_cast<int>(preset.lId);
            QCOMPARE(m_svc->PtzGotoPreset(lChn, nNo), int(SVC_OK));
            double pan = 0, tilt = 0, zoom = 0;
            QVERIFY(svc_test::PtzPosition(lChn, pan, tilt, zoom));
            // Zoom is left out on purpose of the comparison: two presets that differ in zoom alone
            // count as the same place and fail. The list of seen places starts empty for each
            // camera, so different cameras may share one.
            const QPair<double, double> pos(pan, tilt);
            // Pan 0 and tilt 0 is where the camera stands after a reset, so a preset there could
            // not be told from one that moved nothing.
            QVERIFY2(pos != qMakePair(0.0, 0.0), qPrintable(QString::number(nNo)));
            QVERIFY2(!lstSeen.contains(pos), qPrintable(QString::number(nNo)));
            lstSeen << pos;
        }
    }
    // "Main Entrance" (10) of the lobby camera, as the site file places it.
    QCOMPARE(m_svc->PtzGotoPreset(MakeChnId(1, 201), 10), int(SVC_OK));
    double pan = 0, tilt = 0, zoom = 0;
    QVERIFY(svc_test::PtzPosition(MakeChnId(1, 201), pan, tilt, zoom));
    QCOMPARE(pan, 170.0);
    QCOMPARE(tilt, 20.0);
    QCOMPARE(zoom, 3.0);
}

// The rows sit on both sides of each limit: route numbers 1 to 15, 2 to 32 points, and a name that
// is not empty. Number 16 is refused because the recorded patrol is listed under it.
void tst_PtzService::routes_data()
{
    QTest::addColumn<int>("no");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("result");
    // The bracket in the name must come back unchanged from the route list.
    QTest::newRow("valid") << 3 << QStringLiteral("a[b") << 2 << int(SVC_OK);
    QTest::newRow("32 points") << 15 << QStringLiteral("Long") << 32 << int(SVC_OK);
    QTest::newRow("one point") << 3 << QStringLiteral("Short") << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("33 points") << 3 << QStringLiteral("Many") << 33 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("number 0") << 0 << QStringLiteral("Zero") << 2 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("number 16") << 16 << QStringLiteral("Track") << 2 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("no name") << 3 << QString() << 2 << int(SVC_ERR_INVALID_PARAM);
}

void tst_PtzService::routes()
{
    QFETCH(int, no);
    QFETCH(QString, name);
    QFETCH(int, points);
    QFETCH(int, result);
    CCruiseBean c;
    c.nRouteNo = no;
    c.strName = name.toStdString();
    for (int i = 0; i < points; ++i) {
        CTrackBean t;
        t.nIndex = i;
        // Alternates between presets 1 and 2, which the camera has, so a refusal is due to the
        // number, name or count of points. With 32 points the last one, i = 31, gets preset 2.
        t.nPresetNo = i % 2 ? 2 : 1;
        t.nPauseTime = 10;
        c.lstTrack.push_back(t);
    }
    QCOMPARE(m_svc->PtzAddCruise(kPtz, c), result);
    std::list<CCruiseBean> list;
    QCOMPARE(m_svc->PtzGetCruiseList(kPtz, list), int(SVC_OK));
    QCOMPARE(int(list.size()), result == SVC_OK ? 1 : 0);
    if (result != SVC_OK) {
        // A bad route is refused for its content before the service looks whether it exists: this
        // route was never stored, yet the result is not SVC_ERR_ROUTE_NOT_FOUND.
        QCOMPARE(m_svc->PtzModifyCruise(kPtz, c), result);
        return;
    }
    QCOMPARE(QString::fromStdString(list.front().strName), name);
    QCOMPARE(int(list.front().lstTrack.size()), points);
    QCOMPARE(m_svc->PtzAddCruise(kPtz, c), int(SVC_ERR_EXISTS));
    // Just the number is filled in. The call finds the route by it and fills the rest.
    CCruiseBean read;
    read.nRouteNo = no;
    QCOMPARE(m_svc->PtzGetCruise(kPtz, read), int(SVC_OK));
    QCOMPARE(read.lstTrack.back().nPresetNo, c.lstTrack.back().nPresetNo);
    QCOMPARE(m_svc->PtzDelCruise(kPtz, no), int(SVC_OK));
    QCOMPARE(m_svc->PtzDelCruise(kPtz, no), int(SVC_ERR_ROUTE_NOT_FOUND));
    QCOMPARE(m_svc->PtzModifyCruise(kPtz, c), int(SVC_ERR_ROUTE_NOT_FOUND));
}

void tst_PtzService::patrolStateAndNotices()
{
    CPatrolEvents events;
    // Attached before the first start, so that the notice of that start is collected too.
    QCOMPARE(m_svc->AttachServiceEvent(&events, EVENT_GROUP_PTZ_PATROL), 0);
    CCruiseBean c = MakeRoute(4, "Tour", {1, 10}, 5);
    QCOMPARE(m_svc->PtzAddCruise(kPtz, c), int(SVC_OK));
    CCruiseStatus st;
    QCOMPARE(m_svc->GetCruiseStatus(kPtz, st), int(SVC_OK));
    QCOMPARE(st.bCruising, 0);
    QCOMPARE(m_svc->PtzStartCruise(kPtz, 4), int(SVC_OK));
    QCOMPARE(m_svc->UpdateCruiseStatus(kPtz, st), int(SVC_OK));
    QCOMPARE(st.bCruising, 1);
    QCOMPARE(st.nCruiseNo, 4);
    // The camera stands at the first point, then at the second after its dwell.
    double pan1 = 0, pan2 = 0, tilt = 0, zoom = 0;
    svc_test::PtzPosition(kPtz, pan1, tilt, zoom);
    // Six seconds are past the 5 second pause at the first point and short of the end of the
    // second pause at 10, so the camera stands at preset 10.
    m_nowMs += 6000;
    svc_test::PtzPosition(kPtz, pan2, tilt, zoom);
    // The demo site's presets 1 and 10 of the lobby camera.
    QCOMPARE(pan1, -45.0);
    QCOMPARE(pan2, 170.0);
    // A manual move ends the patrol with notice 85.
    QCOMPARE(m_svc->PtzSetCommand(kPtz, PTZ_UP), int(SVC_OK));
    QCOMPARE(m_svc->PtzGetCruiseStatus(kPtz, st), int(SVC_OK));
    QCOMPARE(st.bCruising, 0);
    // A start that fails sends no notice: the list compared at the end has two starts and two
    // ends, and nothing for route 9.
    QCOMPARE(m_svc->PtzStartCruise(kPtz, 9), int(SVC_ERR_ROUTE_NOT_FOUND));
    QCOMPARE(m_svc->PtzStartCruise(kPtz, 4), int(SVC_OK));
    QCOMPARE(m_svc->PtzStopCruise(kPtz, 4), int(SVC_OK));
    // Notices are delivered apart from the calls that cause them, so the test waits for them
    // before it reads the list.
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(events.Codes(), (QStringList{QStringLiteral("84:4"), QStringLiteral("85:4"), QStringLiteral("84:4"),
                                          QStringLiteral("85:4")}));
    m_svc->DetachServiceEvent(&events, EVENT_GROUP_PTZ_PATROL);
}

void tst_PtzService::recordedPatrol()
{
    CTrackCruiseBean track;
    track.strName = "Recorded Patrol";
    QCOMPARE(m_svc->PtzRecordCruiseTrackStart(kPtz, track), int(SVC_ERR_ROUTE_NOT_FOUND));
    QCOMPARE(m_svc->PtzRecordCruiseTrackRec(kPtz, track), int(SVC_OK));
    QCOMPARE(m_svc->PtzRecordCruiseTrackRec(kPtz, track), int(SVC_ERR_SERVER_BUSY));
    // No route 1 exists here, yet the answer is busy: a running recording is checked before the
    // route is looked up.
    QCOMPARE(m_svc->PtzStartCruise(kPtz, 1), int(SVC_ERR_SERVER_BUSY));
    CCruiseStatus st;
    QCOMPARE(m_svc->GetCruiseStatus(kPtz, st), int(SVC_OK));
    QCOMPARE(st.bRecording, 1);
    QCOMPARE(m_svc->PtzSetCommand(kPtz, PTZ_RIGHT), int(SVC_OK));
    m_nowMs += 4000;
    QCOMPARE(m_svc->PtzSetCommand(kPtz, PTZ_STOP), int(SVC_OK));
    double panEnd = 0, tilt = 0, zoom = 0;
    svc_test::PtzPosition(kPtz, panEnd, tilt, zoom);
    QCOMPARE(m_svc->PtzRecordCruiseTrackRecStop(kPtz, track), int(SVC_OK));
    std::list<CCruiseBean> list;
    QCOMPARE(m_svc->PtzGetCruiseList(kPtz, list), int(SVC_OK));
    QCOMPARE(int(list.size()), 1);
    // No route was added, so the single entry is the recording itself, shown among the routes as
    // number 16.
    QCOMPARE(list.front().nRouteNo, 16);
    // Replayed: the camera goes back to the start, then along the recorded move.
    QCOMPARE(m_svc->PtzRecordCruiseTrackStart(kPtz, track), int(SVC_OK));
    double pan = 0;
    svc_test::PtzPosition(kPtz, pan, tilt, zoom);
    QCOMPARE(pan, 0.0);
    // The clock moved 4 seconds in all while recording, so the same 4 seconds replay the whole
    // move and end at panEnd. The comparison allows 0.01 for rounding.
    m_nowMs += 4000;
    svc_test::PtzPosition(kPtz, pan, tilt, zoom);
    QVERIFY(qAbs(pan - panEnd) < 0.01);
    QCOMPARE(m_svc->PtzRecordCruiseTrackStop(kPtz, track), int(SVC_OK));
    QCOMPARE(m_svc->PtzRecordCruiseTrackDel(kPtz, track), int(SVC_OK));
    QCOMPARE(m_svc->PtzRecordCruiseTrackDel(kPtz, track), int(SVC_ERR_ROUTE_NOT_FOUND));
}

// Mode 0 takes a preset as target, mode 1 a route and mode 2 the recorded patrol, number 16. The
// idle time may be 10 to 3600, and the rows with 9 and 3601 lie just outside.
void tst_PtzService::guard_data()
{
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("idle");
    QTest::addColumn<int>("result");
    QTest::newRow("preset") << 1 << 0 << 10 << 300 << int(SVC_OK);
    QTest::newRow("route") << 1 << 1 << 4 << 10 << int(SVC_OK);
    // Enable is 0 here: a guard that is switched off still keeps its mode, target and idle time.
    QTest::newRow("recorded patrol") << 0 << 2 << 16 << 3600 << int(SVC_OK);
    QTest::newRow("unknown preset") << 1 << 0 << 9 << 300 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown route") << 1 << 1 << 5 << 300 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("mode 2 with a route") << 1 << 2 << 4 << 300 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("idle 9") << 1 << 0 << 10 << 9 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("idle 3601") << 1 << 0 << 10 << 3601 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("mode 3") << 1 << 3 << 10 << 300 << int(SVC_ERR_INVALID_PARAM);
}

void tst_PtzService::guard()
{
    QFETCH(int, enable);
    QFETCH(int, mode);
    QFETCH(int, target);
    QFETCH(int, idle);
    QFETCH(int, result);
    CCruiseBean c = MakeRoute(4, "Tour", {1, 2});
    QCOMPARE(m_svc->PtzAddCruise(kPtz, c), int(SVC_OK));
    CTrackCruiseBean track;
    // Started and stopped without a move in between. That is enough for target 16 to exist, as the
    // mode 2 row needs.
    QCOMPARE(m_svc->PtzRecordCruiseTrackRec(kPtz, track), int(SVC_OK));
    QCOMPARE(m_svc->PtzRecordCruiseTrackRecStop(kPtz, track), int(SVC_OK));
    CWatchBean g;
    QCOMPARE(m_svc->PtzGetGuard(kPtz, g), int(SVC_OK));
    QCOMPARE(g.nIdleTime, 0);
    CWatchBean set{enable, mode, target, idle};
    QCOMPARE(m_svc->PtzSetGuard(kPtz, set), result);
    QCOMPARE(m_svc->PtzGetGuard(kPtz, g), int(SVC_OK));
    // After a refusal the guard must read as a default one, so nothing of the refused values may
    // be stored in part.
    const CWatchBean expect = result == SVC_OK ? set : CWatchBean();
    QCOMPARE(g.bEnable, expect.bEnable);
    QCOMPARE(g.nMode, expect.nMode);
    QCOMPARE(g.nTargetId, expect.nTargetId);
    QCOMPARE(g.nIdleTime, expect.nIdleTime);
}

void tst_PtzService::injectedFailures()
{
    const char* ops[] = {"PtzSetCommand", "PtzGetCruiseList", "PtzStartCruise", "GetCruiseStatus", "PtzSetGuard"};
    for (const char* op : ops) {
        svc_test::FailOperation(op, SVC_ERR_TIMEOUT, 1);
        std::list<CCruiseBean> list;
        CCruiseStatus st;
        CWatchBean g{1, 0, 1, 100};
        const QByteArray name(op);
        // The last branch takes whatever name the others don't, so a new entry in ops needs a
        // branch of its own here, or PtzSetGuard is called for it.
        const int rc = name == "PtzSetCommand"      ? m_svc->PtzSetCommand(kPtz, PTZ_UP)
                       : name == "PtzGetCruiseList" ? m_svc->PtzGetCruiseList(kPtz, list)
                       : name == "PtzStartCruise"   ? m_svc->PtzStartCruise(kPtz, 1)
                       : name == "GetCruiseStatus"  ? m_svc->GetCruiseStatus(kPtz, st)
                                                    : m_svc->PtzSetGuard(kPtz, g);
        QCOMPARE(rc, int(SVC_ERR_TIMEOUT));
    }
    // The failed command was logged and moved nothing.
    double pan = 0, tilt = 0, zoom = 0;
    // Long enough for PTZ_UP to have raised the tilt, had the failed command started a move.
    m_nowMs += 3000;
    svc_test::PtzPosition(kPtz, pan, tilt, zoom);
    QCOMPARE(tilt, 0.0);
    QCOMPARE(svc_test::PtzCalls().first().op, QStringLiteral("PtzSetCommand"));
}

QTEST_GUILESS_MAIN(tst_PtzService)
#include "tst_ptzservice.moc"
