// The wall canvas's three task threads against the demo site: each item
// reaches the service, the accepted items come out as signals with their
// records, the refused ones are counted with the last code.

#include "wall/canvas/wall_batchplay_thread.h"
#include "wall/canvas/wall_screen_sortbypos_thread.h"
#include "wall/canvas/wall_screen_stopall_thread.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"

#include "tests/wall/wall_test_util.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const WALL_ID RXC_WALL = wall_test::kRoamingWall;
// An id the wall must have no window for: stopAll and sortByPos both expect its items to be
// refused with code 8, and batchPlay's windows have to stay clear of it.
const int UNKNOWN_WND = 9;

CVideoWallStopParam StopItem(int nWnd, int nSub, int bSeq)
{
    CVideoWallStopParam o;
    o.lWallId = RXC_WALL;
    o.nWndId = nWnd;
    o.nSubWndId = nSub;
    o.bSeq = bSeq;
    return o;
}

using wall_test::LiveRequest;

// Runs the thread to its end; its result.
int RunToEnd(TaskThread& oThread)
{
    oThread.start();
    // The wait blocks the main thread, so no events are delivered to it meanwhile. QSignalSpy
    // still records, because it connects directly and is called in the emitting thread; once wait
    // returns, the spy holds the whole run. A run longer than ten seconds gives -1000, which fails
    // the callers' comparison with 0.
    if (!oThread.wait(10000))
        return -1000;
    return oThread.GetResult();
}

} // namespace

// Qt Test runs init and cleanup around each test function and also around each data row, so every
// run starts against a freshly started service. Windows stopped or renumbered by one run therefore
// cannot change what the next one finds.
class tst_WallBatchThreads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stopAll_data();
    void stopAll();
    void batchPlay();
    void sortByPos();

private:
    wall_test::DemoService m_oDemo;
    CServiceManager* m_pSvc = nullptr;
};

void tst_WallBatchThreads::init()
{
    QCOMPARE(m_oDemo.Start(), 0);
    m_pSvc = CServiceManager::GetInstance();
}

void tst_WallBatchThreads::cleanup()
{
    m_oDemo.Stop();
    // Cleared with the service, so that a test can only use the pointer that its own init fetched.
    m_pSvc = nullptr;
}

void tst_WallBatchThreads::stopAll_data()
{
    QTest::addColumn<QList<int>>("wnds");        // window of each item
    QTest::addColumn<QList<int>>("seqFlags");    // sequence flag of each item
    QTest::addColumn<QList<int>>("emitted");     // windows reported stopped, in order
    QTest::addColumn<int>("failCount");
    QTest::addColumn<int>("lastError");

    QTest::newRow("live and local input") << QList<int>{1, 3} << QList<int>{0, 0} << QList<int>{1, 3} << 0 << 0;
    // A refusal in the middle must not end the run: of windows 1, 9 and 3 the first and last are
    // still reported, with one failure and its code 8.
    QTest::newRow("unknown window in the middle")
        << QList<int>{1, UNKNOWN_WND, 3} << QList<int>{0, 0, 0} << QList<int>{1, 3} << 1 << 8;
    // Here the refused item comes first. The later success with window 1 must leave the last error
    // at 8 and not reset it.
    QTest::newRow("sequence stop of an unknown window")
        << QList<int>{UNKNOWN_WND, 1} << QList<int>{1, 0} << QList<int>{1} << 1 << 8;
    QTest::newRow("sequence stop of a window") << QList<int>{3} << QList<int>{1} << QList<int>{3} << 0 << 0;
}

void tst_WallBatchThreads::stopAll()
{
    QFETCH(QList<int>, wnds);
    QFETCH(QList<int>, seqFlags);
    QFETCH(QList<int>, emitted);
    QFETCH(int, failCount);
    QFETCH(int, lastError);

    QList<CVideoWallStopParam> lstItem;
    for (int i = 0; i < wnds.size(); ++i)
        lstItem << StopItem(wnds.at(i), 0, seqFlags.at(i));

    WallScreenStopAllThread oThread(lstItem);
    QSignalSpy oSpy(&oThread, &WallScreenStopAllThread::stop_play_finished);
    QCOMPARE(oThread.GetLastError(), 0);
    // The result is 0 in the rows with refused items too; refusals show only in the fail count and
    // the last error.
    QCOMPARE(RunToEnd(oThread), 0);

    QList<int> lstEmitted;
    for (const QList<QVariant>& lstArg : qAsConst(oSpy)) {
        lstEmitted << lstArg.at(0).toInt();
        QCOMPARE(lstArg.at(1).toInt(), 0);
    }
    QCOMPARE(lstEmitted, emitted);
    QCOMPARE(oThread.GetFailCount(), failCount);
    QCOMPARE(oThread.GetLastError(), lastError);
    // Counts the items handed in, refused ones included: 3 for the row 1, 9, 3, though only two
    // signals come out.
    QCOMPARE(oThread.GetItemCount(), wnds.size());
    // What was reported stopped no longer plays in the service.
    for (int nWnd : emitted)
        QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, nWnd, 0).nPlayType, int(WALL_PLAY_NONE));
}

void tst_WallBatchThreads::batchPlay()
{
    // Window 2 takes a camera, window 3 (playing a local input) an unknown
    // channel, window 1's sub-window 1 a local input of the wall's decoder.
    const CHN_ID lCamera = wall_test::DemoCamera(2);
    const CHN_ID lUnknown = MakeChnId(77, 101);
    // The request is built as a live play and then turned into a local input, so both the play
    // type and the channel type have to be overwritten.
    CVideoWallLiveParam oInput = LiveRequest(1, 1, wall_test::DecoderInput(101), 0);
    oInput.nPlayType = WALL_PLAY_LOCAL_INPUT;
    oInput.nChnType = CHANNEL_TYPE_LOCAL_INPUT_2;
    const QList<CVideoWallLiveParam> lstItem{LiveRequest(2, 0, lCamera, 1), LiveRequest(3, 0, lUnknown, 1), oInput};

    WallBatchPlayThread oThread(lstItem);
    QSignalSpy oSpy(&oThread, &WallBatchPlayThread::play_finished);
    QCOMPARE(RunToEnd(oThread), 0);
    // Unlike the stop thread, this one also signals the refused item: three items give three
    // signals, in item order. The arguments are the record, the window id and the result code.
    QCOMPARE(oSpy.size(), 3);

    std::vector<CVideoWallSceneSubWndInfo> lstRecord;
    for (const QList<QVariant>& lstArg : qAsConst(oSpy))
        lstRecord.push_back(lstArg.at(0).value<CVideoWallSceneSubWndInfo>());

    // The camera plays.
    QCOMPARE(oSpy.at(0).at(1).toInt(), 2);
    QCOMPARE(oSpy.at(0).at(2).toInt(), 0);
    QCOMPARE(lstRecord[0].nSubWndId, 0);
    QCOMPARE(lstRecord[0].lChnId, lCamera);
    QCOMPARE(lstRecord[0].nStream, 1);
    QCOMPARE(lstRecord[0].nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 2, 0).lChnId, lCamera);
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 2, 0).nPlayType, int(WALL_PLAY_LIVE));

    // The unknown channel is refused; the record says nothing plays, and the
    // sub-window was stopped first.
    QCOMPARE(oSpy.at(1).at(1).toInt(), 3);
    // The code is not tied to a number, only required to be non-zero. It is kept because the
    // thread's last error must still equal it at the end, after the third item has succeeded.
    const int nRefused = oSpy.at(1).at(2).toInt();
    QVERIFY(nRefused != 0);
    QCOMPARE(lstRecord[1].lChnId, lUnknown);
    QCOMPARE(lstRecord[1].nPlayType, int(WALL_PLAY_NONE));
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 3, 0).nPlayType, int(WALL_PLAY_NONE));

    // The local input keeps its own play type and input state.
    QCOMPARE(oSpy.at(2).at(2).toInt(), 0);
    QCOMPARE(lstRecord[2].nSubWndId, 1);
    QCOMPARE(lstRecord[2].nPlayType, int(WALL_PLAY_LOCAL_INPUT));
    QCOMPARE(lstRecord[2].nChnType, int(CHANNEL_TYPE_LOCAL_INPUT_2));
    const CVideoWallSceneSubWndInfo oService = wall_test::ServiceSubWnd(RXC_WALL, 1, 1);
    QCOMPARE(oService.nPlayType, int(WALL_PLAY_LOCAL_INPUT));
    // The input states depend on the demo site, so they are compared with what the service holds
    // for the sub-window and not with constants.
    QCOMPARE(lstRecord[2].nSignalState, oService.nSignalState);
    QCOMPARE(lstRecord[2].nInputState, oService.nInputState);

    QCOMPARE(oThread.GetFailCount(), 1);
    QCOMPARE(oThread.GetLastError(), nRefused);
}

void tst_WallBatchThreads::sortByPos()
{
    CVideoWallSceneWndBean oWnd1;
    QCOMPARE(m_pSvc->VideoWallGetSceneWnd(RXC_WALL, 1, oWnd1), 0);
    // Both edits start from the stored record and change only the fields set below. The rectangle
    // check at the end relies on this.
    CVideoWallSceneWndInfo oEdit = oWnd1;
    oEdit.m_nWndNo = 5;
    CVideoWallSceneWndInfo oUnknown = oWnd1;
    oUnknown.m_nWndId = UNKNOWN_WND;
    oUnknown.m_nWndNo = 6;

    // The unknown window goes first, so the accepted edit also proves that the thread carries on
    // after a refusal. Only the accepted one is signalled, hence one signal for two items.
    WallScreenSortByPosThread oThread(RXC_WALL, {oUnknown, oEdit});
    QSignalSpy oSpy(&oThread, &WallScreenSortByPosThread::edit_finished);
    QCOMPARE(RunToEnd(oThread), 0);

    QCOMPARE(oSpy.size(), 1);
    const CVideoWallSceneWndInfo oInfo = oSpy.at(0).at(0).value<CVideoWallSceneWndInfo>();
    QCOMPARE(oInfo.m_nWndId, 1);
    QCOMPARE(oInfo.m_nWndNo, 5);
    QCOMPARE(oThread.GetFailCount(), 1);
    QCOMPARE(oThread.GetLastError(), 8);

    // Read back from the service, since the signal alone would not show that the new number was
    // stored.
    CVideoWallSceneWndBean oAfter;
    QCOMPARE(m_pSvc->VideoWallGetSceneWnd(RXC_WALL, 1, oAfter), 0);
    QCOMPARE(oAfter.m_nWndNo, 5);
    QCOMPARE(oAfter.m_rcWnd, oWnd1.m_rcWnd);
}

QTEST_MAIN(tst_WallBatchThreads)
#include "tst_wall_batch_threads.moc"
