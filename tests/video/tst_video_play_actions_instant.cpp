// Instant playback of a live pane: the search runs on the pane's worker
// while the GUI thread goes on, the pane then plays the last minutes and
// pauses the grid's sequence; returning to live resumes that sequence.
// Without recordings, or when every source fails, the pane stays live.

#include "video/video_background.h"
#include "video/video_play.h"
#include "video/video_playstatusbean.h"

#include "framework/popinfo.h"
#include "framework/txt_errcode.h"

#include "video_svc_fixture.h"
#include "svc/ptz/ptz_testseam.h"

#include <QSemaphore>
#include <QTimer>
#include <QtTest>

using namespace video_test;

namespace {

// The grid's side of the sequence questions: a multi-pane sequence runs.
struct GridSeq
{
    N_BOOL bRunning = 1;
    N_BOOL bPaused = 0;
    QList<QPair<N_BOOL, N_BOOL>> lstSet;

    void Attach(VideoPlay& oPane, QObject* pContext)
    {
        QObject::connect(&oPane, &VideoPlay::sigGetMultiSeqStatus, pContext, [this](N_BOOL& bRun, N_BOOL& bPause) {
            bRun = bRunning;
            bPause = bPaused;
        });
        QObject::connect(&oPane, &VideoPlay::sigSetMultiSeqStatus, pContext, [this](N_BOOL bRun, N_BOOL bPause) {
            lstSet << qMakePair(bRun, bPause);
            bPaused = bPause;
        });
    }
};

// A local midnight up to which the channel recorded in one source, while no
// source recorded in the first minute after it; the year before the test
// day is looked at. 0 when there is none.
N_TIME_T RecordedUpToMidnight(CHN_ID lChnId)
{
    for (int nBlock = 0; nBlock < 6; ++nBlock)
    {
        const QDate oLast = Day().addDays(-1 - 60 * nBlock);
        const N_TIME_T lBegin = QDateTime(oLast.addDays(-59), QTime(0, 0)).toSecsSinceEpoch();
        const N_TIME_T lEnd = QDateTime(oLast, QTime(23, 59, 59)).toSecsSinceEpoch();
        for (int nSrc : {1, 2, 4})
        {
            for (const CRecordBean& oRec : SvcFixture::Search(lChnId, nSrc, lBegin, lEnd))
            {
                const N_TIME_T lMidnight = oRec.nEndTime + 1;
                if (QDateTime::fromSecsSinceEpoch(lMidnight).time() != QTime(0, 0))
                    continue;
                bool bQuiet = true;
                for (int nOther : {1, 2, 4})
                    bQuiet = bQuiet && SvcFixture::Search(lChnId, nOther, lMidnight, lMidnight + 60).empty();
                if (bQuiet)
                    return lMidnight;
            }
        }
    }
    return 0;
}

} // namespace

class tst_VideoPlayActionsInstant : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void searchOnWorkerThenPlayAndReturn_data();
    void searchOnWorkerThenPlayAndReturn();
    void nothingToPlay_data();
    void nothingToPlay();

private:
    bool PlayLive(VideoPlay& oPane);

    SvcFixture m_oSvc;
};

void tst_VideoPlayActionsInstant::initTestCase()
{
    RegisterVideoMetaTypes();
}

void tst_VideoPlayActionsInstant::cleanup()
{
    PopInfo::ReleaseInstance();
    m_oSvc.Stop();
}

bool tst_VideoPlayActionsInstant::PlayLive(VideoPlay& oPane)
{
    oPane.resize(400, 300);
    oPane.show();
    oPane.PlayLive(DemoChannel(), 0);
    return QTest::qWaitFor([&] { return oPane.GetStatusBean()->GetPlayType() == PLAYTYPE_LIVE; }, 10000);
}

void tst_VideoPlayActionsInstant::searchOnWorkerThenPlayAndReturn_data()
{
    QTest::addColumn<bool>("afterMidnight");
    QTest::newRow("within a recording") << false;
    // The last minutes lie in the day before: that day's recording plays.
    QTest::newRow("just after midnight") << true;
}

void tst_VideoPlayActionsInstant::searchOnWorkerThenPlayAndReturn()
{
    QFETCH(bool, afterMidnight);
    QVERIFY(m_oSvc.Start());
    // Now is an instant whose last minutes were recorded.
    N_TIME_T lNow = 0;
    N_TIME_T lMidnight = 0;
    if (afterMidnight)
    {
        lMidnight = RecordedUpToMidnight(DemoChannel());
        QVERIFY2(lMidnight > 0, "no recording up to midnight");
        lNow = lMidnight + 30;
    }
    else
    {
        lNow = SvcFixture::RecordedInstant(DemoChannel());
        QVERIFY(lNow > 0);
    }
    SvcFixture::SetNow(lNow);
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    GridSeq oGrid;
    oGrid.Attach(oPane, this);
    QSignalSpy oPtz(&oPane, &VideoPlay::show_ptz);
    QSignalSpy oLive(&oPane, &VideoPlay::play_live);

    // Hold the worker, so the search cannot finish before we look.
    QSemaphore oEntered;
    QSemaphore oRelease;
    QMetaObject::invokeMethod(
        oPane.GetBackground(),
        [&] {
            oEntered.release();
            oRelease.acquire();
        },
        Qt::QueuedConnection);
    QVERIFY(oEntered.tryAcquire(1, 5000));

    oPane.OnClickPlayback();
    // The click returned at once and the GUI thread keeps serving events.
    QVERIFY(oPane.IsInstantSearching());
    bool bTimerRan = false;
    QTimer::singleShot(20, this, [&bTimerRan] { bTimerRan = true; });
    QTRY_VERIFY_WITH_TIMEOUT(bTimerRan, 2000);
    QVERIFY(oPane.IsInstantSearching());
    QCOMPARE(oPane.GetStatusBean()->GetPlayType(), int(PLAYTYPE_LIVE));
    // A second click while searching starts no second search.
    oPane.OnClickPlayback();

    oRelease.release();
    QTRY_VERIFY_WITH_TIMEOUT(!oPane.IsInstantSearching(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(oPane.GetStatusBean()->GetPlayType(), int(PLAYTYPE_RECORD), 10000);
    QCOMPARE(oPane.GetStatusBean()->GetPlayStatus().lChnId, DemoChannel());
    // It plays the last minutes (those before midnight, after it).
    const qint64 lMediaMs = svc_test::SessionMediaMs(oPane.GetHwnd());
    QVERIFY2(lMediaMs >= (lNow - 330) * 1000 && lMediaMs <= lNow * 1000, qPrintable(Text(lMediaMs / 1000)));
    if (afterMidnight)
        QVERIFY2(lMediaMs < lMidnight * 1000, qPrintable(Text(lMediaMs / 1000)));
    QCOMPARE(oGrid.lstSet, (QList<QPair<N_BOOL, N_BOOL>>{qMakePair(N_BOOL(1), N_BOOL(1))}));
    QCOMPARE(oPtz.count(), 1);
    QCOMPARE(oPtz.at(0).at(0).toInt(), -1);

    // Back to live: same channel and stream, and the grid's sequence goes on.
    oPane.OnStopClicked();
    QCOMPARE(oLive.count(), 1);
    QCOMPARE(oLive.at(0).at(1).value<CHN_ID>(), DemoChannel());
    QCOMPARE(oLive.at(0).at(2).toInt(), 0);
    QCOMPARE(oGrid.lstSet.size(), 2);
    QCOMPARE(oGrid.lstSet.at(1), qMakePair(N_BOOL(1), N_BOOL(0)));
    QTRY_COMPARE_WITH_TIMEOUT(oPane.GetStatusBean()->GetPlayType(), int(PLAYTYPE_LIVE), 10000);
}

void tst_VideoPlayActionsInstant::nothingToPlay_data()
{
    QTest::addColumn<bool>("failSources");
    QTest::newRow("nothing recorded") << false;
    QTest::newRow("every source fails") << true;
}

void tst_VideoPlayActionsInstant::nothingToPlay()
{
    QFETCH(bool, failSources);
    QVERIFY(m_oSvc.Start());
    // The client's now lies days after the video side's: nothing was
    // recorded in its last minutes.
    const N_TIME_T lNow = T(QStringLiteral("12:00:00")) + 3 * 86400;
    svc_test::SetClock([lNow] { return lNow; });
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    GridSeq oGrid;
    oGrid.Attach(oPane, this);
    if (failSources)
    {
        for (int nSrc : {1, 2, 4})
            svc_test::FailSource(nSrc, 2019);
    }
    PopInfo::ReleaseInstance();
    QStringList lstNotices;
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&lstNotices](PopMsg& oMsg) { lstNotices << oMsg.strMsg; });

    oPane.OnClickPlayback();
    QTRY_VERIFY_WITH_TIMEOUT(!oPane.IsInstantSearching(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(lstNotices.size(), 1, 5000);
    QCOMPARE(lstNotices.first(), failSources ? TxtErrCode::GetInstance()->GetErrText(1)
                                             : QStringLiteral("Instant playback failed."));
    QCOMPARE(oPane.GetStatusBean()->GetPlayType(), int(PLAYTYPE_LIVE));
    QVERIFY(oGrid.lstSet.isEmpty());
}

QTEST_MAIN(tst_VideoPlayActionsInstant)
#include "tst_video_play_actions_instant.moc"
