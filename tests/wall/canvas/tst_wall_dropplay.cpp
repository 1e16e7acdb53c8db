// The worker that plays one channel in a wall sub-window: its result code
// and the sub-window record it builds, against the demo site's walls.

#include "wall/canvas/wall_dropplay_thread.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/wall/wall_test_util.h"

#include <QtTest>

namespace {

// The demo site's roaming wall: window 2 is one empty sub-window.
const qint64 kWall = wall_test::kRoamingWall;
const int kWnd = 2;
const int kSubWnd = 0;

CHN_ID Camera()
{
    return wall_test::DemoCamera(1);
}

// A local input of the wall's own decoder.
CHN_ID LocalInput()
{
    return wall_test::DecoderInput(202);
}

// Each test starts from this request and changes single fields before handing it to the worker.
CVideoWallLiveParam Request(CHN_ID lChnId, int nStream)
{
    return wall_test::LiveRequest(kWnd, kSubWnd, lChnId, nStream);
}

// Runs the task to its end on its own thread; false when it hangs.
bool Run(WallDropPlayThread& oThread)
{
    oThread.start();
    // The wait blocks the main thread for up to 10 s with no event loop turning, so a worker that
    // needed a queued call handled here would time out. The tests read the result and the record
    // only after a true return, when the thread has finished and no lock is needed.
    return oThread.wait(10000);
}

} // namespace

// Each test builds a request, runs the worker to its end, then compares the worker's result and
// record with what the service itself holds for the same sub-window.
class tst_WallDropPlay : public QObject
{
    Q_OBJECT

private:
    // Asks the service anew on every call, so it shows the state at that moment, not the worker's
    // copy.
    static CVideoWallSceneSubWndInfo ServiceSubWnd() { return wall_test::ServiceSubWnd(kWall, kWnd, kSubWnd); }

    wall_test::DemoService m_oSvc;

private slots:
    // Runs before every data row, not just once per function: a sub-window left playing by one row
    // would fail here instead of blurring the next row's outcome.
    void init()
    {
        QCOMPARE(m_oSvc.Start(), 0);
        CVideoWallSceneWndBean oWnd;
        // ServiceSubWnd() hands back a record without a result code, so the window's existence is
        // checked first.
        QCOMPARE(CServiceManager::GetInstance()->VideoWallGetSceneWnd(kWall, kWnd, oWnd), 0);
        QCOMPARE(ServiceSubWnd().nPlayType, int(WALL_PLAY_NONE));
    }

    void cleanup()
    {
        m_oSvc.Stop();
    }

    void outcome_data()
    {
        QTest::addColumn<int>("nSceneMode");
        QTest::addColumn<int>("nInjected");  // code forced on VideoWallRealPlay, 0 none
        QTest::addColumn<int>("nWnd");
        QTest::addColumn<int>("nExpRet");
        QTest::addColumn<int>("nExpPlayType");
        QTest::addColumn<bool>("bServicePlays");

        QTest::newRow("success") << 1 << 0 << kWnd << 0 << int(WALL_PLAY_LIVE) << true;
        QTest::newRow("invalid parameter") << 1 << 2 << kWnd << 2 << int(WALL_PLAY_NONE) << false;
        QTest::newRow("object not found") << 1 << 8 << kWnd << 8 << int(WALL_PLAY_NONE) << false;
        QTest::newRow("decoder offline") << 1 << 2059 << kWnd << 2059 << int(WALL_PLAY_NONE) << false;
        // Nothing is forced here: 8 is the service's own answer to window 9999.
        QTest::newRow("unknown window answered by the service") << 1 << 0 << 9999 << 8 << int(WALL_PLAY_NONE)
                                                                << false;
        // The forced code would come back if the call were made.
        QTest::newRow("scene mode 2 makes no call") << 2 << 2059 << kWnd << 0 << int(WALL_PLAY_LIVE) << false;
    }

    void outcome()
    {
        QFETCH(int, nSceneMode);
        QFETCH(int, nInjected);
        QFETCH(int, nWnd);
        QFETCH(int, nExpRet);
        QFETCH(int, nExpPlayType);
        QFETCH(bool, bServicePlays);

        if (nInjected != 0)
            svc_test::FailOperation("VideoWallRealPlay", nInjected);
        CVideoWallLiveParam oParam = Request(Camera(), 1);
        // Request() fills in kWnd, so the row's window has to be set afterwards.
        oParam.nWndId = nWnd;
        WallDropPlayThread oThread(oParam, nSceneMode);
        QVERIFY(Run(oThread));

        QCOMPARE(oThread.GetResult(), nExpRet);
        const CVideoWallSceneSubWndInfo& oRec = oThread.GetSubWndInfo();
        // These fields are the same in every row: even after a failure the record names the
        // requested sub-window, channel and stream, and the play type alone tells the outcomes
        // apart.
        QCOMPARE(oRec.nSubWndId, kSubWnd);
        QCOMPARE(oRec.lChnId, Camera());
        QCOMPARE(oRec.nStream, 1);
        QCOMPARE(oRec.nChnType, 0);
        QCOMPARE(oRec.nPlayType, nExpPlayType);

        const CVideoWallSceneSubWndInfo oSvc = ServiceSubWnd();
        if (bServicePlays) {
            QCOMPARE(oSvc.lChnId, oRec.lChnId);
            QCOMPARE(oSvc.nStream, oRec.nStream);
            QCOMPARE(oSvc.nPlayType, oRec.nPlayType);
            QCOMPARE(oSvc.nSessionId, oRec.nSessionId);
        } else {
            // This looks at window 2 in every row, so for 9999 it shows that the request did not
            // land there instead.
            QCOMPARE(oSvc.nPlayType, int(WALL_PLAY_NONE));
            QVERIFY(oSvc.lChnId != Camera());
        }
    }

    // The local-input form: the record takes the input state the service
    // leaves in the request.
    void localInput()
    {
        CChannelBean oInput;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(LocalInput(), oInput), 0);

        CVideoWallLiveParam oParam = Request(LocalInput(), 0);
        oParam.nPlayType = WALL_PLAY_LOCAL_INPUT;
        oParam.nChnType = CHANNEL_TYPE_LOCAL_INPUT_2;
        // -7 is a marker, there to be replaced during the run.
        oParam.nSignalState = -7;
        oParam.nInputState = -7;
        WallDropPlayThread oThread(oParam, 1);
        QVERIFY(Run(oThread));

        QCOMPARE(oThread.GetResult(), 0);
        const CVideoWallSceneSubWndInfo& oRec = oThread.GetSubWndInfo();
        QCOMPARE(oRec.nPlayType, int(WALL_PLAY_LOCAL_INPUT));
        QCOMPARE(oRec.nChnType, int(CHANNEL_TYPE_LOCAL_INPUT_2));
        QCOMPARE(oRec.nSignalState, oThread.GetParam().nSignalState);
        QCOMPARE(oRec.nInputState, oThread.GetParam().nInputState);
        // The two comparisons above would also hold if -7 had stayed in both places; this one ties
        // the input state to the channel's own data.
        QCOMPARE(oRec.nInputState, oInput.nInterfaceType);

        const CVideoWallSceneSubWndInfo oSvc = ServiceSubWnd();
        QCOMPARE(oSvc.lChnId, LocalInput());
        QCOMPARE(oSvc.nPlayType, int(WALL_PLAY_LOCAL_INPUT));
    }

    // Channel ids keep their high 32 bits (the channel number) end to end.
    void wideChannelIds_data()
    {
        QTest::addColumn<int>("nSceneMode");
        QTest::addColumn<qint64>("lChnId");
        // The id is 2 * 2^32 + 101 = 8589934693; cut to 32 bits it would be 101.
        QTest::newRow("service, channel 2 of recorder 101") << 1 << qint64(MakeChnId(2, 101));
        QTest::newRow("local, channel number above 2^31") << 2 << qint64(MakeChnId(0x7ffffff0, 101));
    }

    void wideChannelIds()
    {
        QFETCH(int, nSceneMode);
        QFETCH(qint64, lChnId);
        // Guards the test data: a smaller id could pass even if its high half were lost on the
        // way.
        QVERIFY(lChnId > (qint64(1) << 32));

        WallDropPlayThread oThread(Request(lChnId, 0), nSceneMode);
        QVERIFY(Run(oThread));
        QCOMPARE(oThread.GetResult(), 0);
        QCOMPARE(oThread.GetSubWndInfo().lChnId, lChnId);
        // Scene mode 2 leaves the service's sub-window empty, so there only the record can be
        // checked.
        if (nSceneMode != 2)
            QCOMPARE(ServiceSubWnd().lChnId, lChnId);
    }
};

QTEST_GUILESS_MAIN(tst_WallDropPlay)
#include "tst_wall_dropplay.moc"
