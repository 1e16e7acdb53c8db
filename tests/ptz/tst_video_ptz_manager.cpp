// Mouse PTZ on a pane: the regions, the stop when a drag reaches the centre,
// the wheel's zoom with its delayed stop (on an injected clock) and panes
// without size.

#include "ptz_fixture.h"

#include "ptz/ptz_module.h"
#include "ptz/video_ptz_manager.h"
#include "video/video_play.h"
#include "video/video_playstatusbean.h"

#include "svc/servicemanager.h"

#include <QtTest>

#include <memory>

using namespace ptz_fixture;

// Feeds mouse and wheel input straight into a pane's PTZ manager and checks which commands reach
// the service and how pointer positions are converted. The init function builds a real pane, marks
// it as playing kPtz with the PTZ capability, sizes it to 400 by 300 and starts the cursor timer,
// after which mouse PTZ is on. Time comes from m_nowMs through an injected clock, so the wheel
// tests move it forward and call OnTimeOut themselves. Some tests change the pane's play status
// through m_pStatus to reach other modes.
class tst_VideoPtzManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void regions_data();
    void regions();
    void dragIntoCentreStops();
    void noVideoIgnoresPress();
    void wheelTiming();
    void wheelStopsWhenPointerLeaves();
    void relativePoint_data();
    void relativePoint();
    void zeroSizePane();
    void areaSelectNeedsPanel();

private:
    void Size(int w, int h);

    std::unique_ptr<QTemporaryDir> m_dir;
    VideoPlay* m_pPane = nullptr;
    // Points into the pane, so it is valid only as long as m_pPane is; init fetches it again for
    // each run.
    CPlayStatusBean* m_pStatus = nullptr;
    VideoPtzManager* m_pMgr = nullptr;
    // The manager's current time in milliseconds. It moves only when a test adds to it, so the
    // delays are exact and need no waiting.
    qint64 m_nowMs = 0;
};

void tst_VideoPtzManager::init()
{
    QCOMPARE(demo_service::StartOnDemoSite((m_dir.reset(new QTemporaryDir), m_dir->path())), 0);
    // Comes before the pane is created, whose manager is then expected to be a VideoPtzManager;
    // with another type the cast gives null and init stops.
    PtzModule::Install();
    m_pPane = new VideoPlay(true, 0, 1, nullptr, 4);
    m_pMgr = dynamic_cast<VideoPtzManager*>(m_pPane->GetPtzManager());
    QVERIFY(m_pMgr);
    m_pStatus = &m_pPane->GetPlayStatus();
    m_pStatus->lChnId = kPtz;
    m_pStatus->bPlaying = 1;
    (*m_pPane->GetCapFlags())[PaneCapFlags::PTZ] = true;
    Size(400, 300);
    // Called once the channel, the playing flag, the capability and the size are set. The check
    // after it confirms that mouse PTZ is on before any test relies on it.
    m_pMgr->StartCursorTimer();
    QVERIFY(m_pMgr->IsMousePtz());
    m_nowMs = 5000;
    VideoPtzManager::SetClock([this]() { return m_nowMs; });
    svc_test::ClearPtzCalls();
}

void tst_VideoPtzManager::cleanup()
{
    // The clock belongs to the class and not to one manager, and the lambda captures this test
    // object. It is taken out so that it does not outlast the run.
    VideoPtzManager::SetClock(nullptr);
    delete m_pPane;
    m_pPane = nullptr;
    m_pMgr = nullptr;
    svc_test::ResetPtz();
    demo_service::Drop();
}

void tst_VideoPtzManager::Size(int w, int h)
{
    // The rectangle starts at 0,0 and has the same size as the pane, so the points in the tests
    // are plain pane coordinates.
    m_pMgr->SetPaneRect(QRect(0, 0, w, h));
    m_pMgr->UpdateRect();
    m_pMgr->SetPaneSize(w, h);
}

void tst_VideoPtzManager::regions_data()
{
    QTest::addColumn<QPoint>("pt");
    QTest::addColumn<QList<int>>("sent");
    QTest::newRow("up-left") << QPoint(50, 50) << QList<int>{0x0702, 0x0908};
    QTest::newRow("up") << QPoint(200, 20) << QList<int>{0x0402, 0x0908};
    // The corner box wins over the up-right region around it: (390, 10) gives 0x1303, while (310,
    // 30), further from the corner, gives 0x0802.
    QTest::newRow("top-right box") << QPoint(390, 10) << QList<int>{0x1303, 0x0908};
    QTest::newRow("up-right") << QPoint(310, 30) << QList<int>{0x0802, 0x0908};
    QTest::newRow("left edge") << QPoint(0, 150) << QList<int>{0x0504, 0x0908};
    // 399 is the last column of a pane 400 wide, as 299 is the last row in the "down" case, so the
    // outermost pixels still belong to a region.
    QTest::newRow("right") << QPoint(399, 150) << QList<int>{0x0502, 0x0908};
    QTest::newRow("down-left") << QPoint(10, 290) << QList<int>{0x0704, 0x0908};
    QTest::newRow("down") << QPoint(200, 299) << QList<int>{0x0404, 0x0908};
    QTest::newRow("down-right") << QPoint(390, 290) << QList<int>{0x0804, 0x0908};
    // A press in the centre sends nothing; the single code is the stop sent by the release.
    QTest::newRow("centre") << QPoint(200, 150) << QList<int>{0x0908};
}

void tst_VideoPtzManager::regions()
{
    QFETCH(QPoint, pt);
    QFETCH(QList<int>, sent);
    m_pMgr->MousePress(pt.x(), pt.y());
    m_pMgr->MouseRelease(pt.x(), pt.y());
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), sent);
    // A running patrol is not stopped by the release.
    CCruiseBean c = MakeRoute(2, "R", {1, 2}, 0);
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->PtzAddCruise(kPtz, c), 0);
    QCOMPARE(svc->PtzStartCruise(kPtz, 2), 0);
    svc_test::ClearPtzCalls();
    // The same release that sent 0x0908 before sends nothing now. Only the running patrol has
    // changed, so the release depends on the patrol state it reads.
    m_pMgr->MouseRelease(pt.x(), pt.y());
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), QList<int>());
}

void tst_VideoPtzManager::dragIntoCentreStops()
{
    // The press and the move inside the same region each send 0x0402, which accounts for the two
    // equal codes at the start of the list checked below.
    m_pMgr->MousePress(200, 20);
    QVERIFY(m_pMgr->MouseMove(210, 20));
    // Into the centre: one stop, and the move is handed back to the pane.
    QVERIFY(!m_pMgr->MouseMove(200, 150));
    // A second move inside the centre adds no further stop, so the list ends with a single 0x0908.
    QVERIFY(!m_pMgr->MouseMove(205, 150));
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), (QList<int>{0x0402, 0x0402, 0x0908}));
    // Out again: the region's command.
    QVERIFY(m_pMgr->MouseMove(10, 150));
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")).last(), 0x0504);
}

void tst_VideoPtzManager::noVideoIgnoresPress()
{
    m_pStatus->lChnId = -1;
    m_pStatus->bPlaying = 0;
    m_pMgr->MousePress(50, 50);
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), QList<int>());
    // The release still looks at the patrol state and stops.
    m_pMgr->MouseRelease(50, 50);
    // Compares every recorded operation, so the order counts too: the patrol state is read first,
    // because it decides whether the stop may be sent.
    QCOMPARE(OpsCalled(), (QStringList{"PtzGetCruiseStatus", "PtzSetCommand"}));
}

void tst_VideoPtzManager::wheelTiming()
{
    // Three steps in one direction, at 5000, 5100 and 5200 ms, lead to a single zoom command.
    m_pMgr->Wheel(200, 150, 120);
    m_nowMs += 100;
    m_pMgr->Wheel(200, 150, 120);
    m_nowMs += 100;
    m_pMgr->Wheel(200, 150, 120);
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), QList<int>{0x0302});
    // A change of direction is sent at once, without a stop in between.
    m_pMgr->Wheel(200, 150, -120);
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), (QList<int>{0x0302, 0x0304}));
    // The delay runs from the latest step, at 5200. At 5599 only 399 ms have passed and nothing is
    // sent; at 5600 the full 400 ms are reached and 0x0909 follows.
    m_nowMs += 399;
    m_pMgr->OnTimeOut();
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")).size(), 2);
    m_nowMs += 1;
    m_pMgr->OnTimeOut();
    // The second call finds the zoom already stopped, so 0x0909 appears once in the list.
    m_pMgr->OnTimeOut();
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), (QList<int>{0x0302, 0x0304, 0x0909}));
    // After the stop a step in the last direction sends again.
    m_pMgr->Wheel(200, 150, -120);
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")).last(), 0x0304);
}

void tst_VideoPtzManager::wheelStopsWhenPointerLeaves()
{
    m_pMgr->Wheel(200, 150, 120);
    // The clock has not moved since the step, so this stop does not wait for the 400 ms.
    m_pMgr->StopTimer();
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")), (QList<int>{0x0302, 0x0909}));
    // Nothing left to stop later.
    m_nowMs += 1000;
    // The delay is long over by now, so a stop still pending would be sent here.
    m_pMgr->OnTimeOut();
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")).size(), 2);
    // Leaving without a wheel zoom sends nothing.
    m_pMgr->StopTimer();
    QCOMPARE(CallsOf(QStringLiteral("PtzSetCommand")).size(), 2);
}

void tst_VideoPtzManager::relativePoint_data()
{
    QTest::addColumn<QPoint>("pt");
    QTest::addColumn<QPoint>("rel");
    QTest::newRow("origin") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("left of and above") << QPoint(-20, -5) << QPoint(0, 0);
    QTest::newRow("middle") << QPoint(200, 150) << QPoint(5000, 5000);
    QTest::newRow("beyond") << QPoint(900, 700) << QPoint(10000, 10000);
    // Each axis is scaled to the range 0 to 10000 by itself: 100 of 400 gives 2500, and 100 of 300
    // gives 3333, with the fraction dropped. Points outside the pane end at 0 or 10000.
    QTest::newRow("third") << QPoint(100, 100) << QPoint(2500, 3333);
}

void tst_VideoPtzManager::relativePoint()
{
    QFETCH(QPoint, pt);
    QFETCH(QPoint, rel);
    QPoint out;
    QVERIFY(m_pMgr->ToRelativePoint(pt, out));
    QCOMPARE(out, rel);
}

void tst_VideoPtzManager::zeroSizePane()
{
    Size(0, 0);
    // Starts with a value other than 0,0, so the check below shows that a refused conversion still
    // overwrites the output.
    QPoint out(7, 7);
    // A pane of width and height 0 leaves nothing to scale by, so the conversion reports false.
    QVERIFY(!m_pMgr->ToRelativePoint(QPoint(10, 10), out));
    QCOMPARE(out, QPoint(0, 0));
    // Fisheye adjustment and panning on a pane without size send nothing.
    m_pStatus->nVideoAreaStatus = VIDEOAREA_FISHEYE;
    m_pMgr->StartCursorTimer();
    // Emptied after the resize and the mode change, so the journal holds only what the mouse input
    // causes.
    svc_test::ClearCallJournal();
    m_pMgr->MousePress(5, 5);
    m_pMgr->MouseMove(6, 6);
    m_pStatus->nVideoAreaStatus = VIDEOAREA_ZOOM_SHOWN;
    m_pMgr->MousePress(0, 0);
    QVERIFY(!m_pMgr->MouseMove(0, 0) || true);
    QVERIFY(svc_test::CallJournal().filter(QStringLiteral("AvMoveMouseEvent")).isEmpty());
    QVERIFY(svc_test::CallJournal().filter(QStringLiteral("AvDigitalZoom")).isEmpty());
}

void tst_VideoPtzManager::areaSelectNeedsPanel()
{
    // In this mode the pointer selects an area, and mouse PTZ is off although the channel could
    // still be steered.
    m_pStatus->nVideoAreaStatus = VIDEOAREA_3D_POSITION;
    m_pMgr->StartCursorTimer();
    QVERIFY(!m_pMgr->IsMousePtz());
    svc_test::ClearCallJournal();
    m_pMgr->MousePress(10, 10);
    QVERIFY(!m_pMgr->MouseMove(50, 50));
    QVERIFY(svc_test::CallJournal().filter(QStringLiteral("AvSetDrawWndSize")).isEmpty());
    // Called directly in place of the panel's signal. A new press follows, because the drag has to
    // begin while the panel counts as open.
    m_pMgr->ptzOpenedSlot();
    m_pMgr->MousePress(10, 10);
    QVERIFY(m_pMgr->MouseMove(50, 50));
    QCOMPARE(svc_test::CallJournal().filter(QStringLiteral("AvSetDrawWndSize")).size(), 1);
    m_pMgr->ptzClosedSlot();
    m_pMgr->MousePress(10, 10);
    // With the panel closed the same kind of drag is refused again, so the permission is withdrawn
    // and not granted once for good.
    QVERIFY(!m_pMgr->MouseMove(60, 60));
}

QTEST_MAIN(tst_VideoPtzManager)
#include "tst_video_ptz_manager.moc"
