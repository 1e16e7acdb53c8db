// The two video previews: the hover preview plays a channel's sub stream and
// stops whenever it is hidden; the zoomed preview is prepared on the main
// pane's day of recordings and shows the frame at a time, paused. With
// WC_SHOT_DIR set (under xvfb-run) it saves video_preview.png.

#include "video/preview_widget.h"
#include "video/zoom_preview_widget.h"

#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "tests/shot_util.h"
#include "tests/video/video_svc_fixture.h"
#include "tests/stays_still.h"
#include "svc/ptz/ptz_testseam.h"

#include <QDir>
#include <QFrame>
#include <QScreen>
#include <QtTest>

#include <algorithm>

using namespace video_test;

namespace {

// Av* calls on one window since the journal was cleared.
int CallsOn(N_HWND hWnd)
{
    // Journal lines are matched by their ending, the handle in decimal. The space put before it
    // keeps handle 45 from matching a line that ends in 145.
    const QString strHandle = QString::number(reinterpret_cast<quintptr>(hWnd));
    int nCount = 0;
    for (const QString& strCall : svc_test::CallJournal())
    {
        // Starting a recording and setting its time are the calls counted; pausing, for one, does
        // not change the result.
        if (strCall.endsWith(QLatin1Char(' ') + strHandle)
            && (strCall.startsWith(QLatin1String("AvRecordPlay")) || strCall.startsWith(QLatin1String("AvSetPlayTime"))))
            ++nCount;
    }
    return nCount;
}

// The first playable (not smart-search) recording of a list.
CRecordBean FirstPlayable(const RECORD_LIST& lstRecord)
{
    for (const CRecordBean& oRec : lstRecord)
    {
        // More than 60 seconds long, which InsideFirst relies on to keep its result clear of both
        // ends.
        if (oRec.nRecordType != RECORD_TYPE_SMART && oRec.nEndTime - oRec.nStartTime > 60)
            return oRec;
    }
    return CRecordBean();
}

// A time inside that recording, clear of its ends.
N_TIME_T InsideFirst(const RECORD_LIST& lstRecord, int nOffset)
{
    const CRecordBean oRec = FirstPlayable(lstRecord);
    // For a recording from 1000 to 1100, an offset of 600 is cut to 1070, while an offset of 60
    // gives 1060. The length of over 60 seconds puts the upper limit at more than 30 seconds after
    // the start.
    return qMin(oRec.nStartTime + nOffset, oRec.nEndTime - 30);
}

} // namespace

class tst_PreviewWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void previewForm();
    void previewGeometry();
    void playWhileClosed();
    void playSubStreamAndHide();
    void playsInItsWindowWhenShownAgain();
    void zoomForm();
    void zoomPrepareAndSeek();
    void zoomPrepareOnce();
    void zoomSeekBeforeReady();
    void zoomStops_data();
    void zoomStops();
    void zoomSourceMissing();
    void zoomSearchesUncachedDay();
    void zoomNoShow();
    void zoomOtherPosition();
    void zoomPlayRecord();
    void shot();

private:
    // A playback pane on the demo site that has a day of recordings from
    // the sources 1, 2 and 4 (only those in lstSrc) in its cache.
    bool StartMain(const QList<int>& lstSrc = {1, 2, 4});
    // Called after the block that holds the zoomed preview, so the preview is destroyed before the
    // main pane it was prepared from.
    void StopMain();
    // A prepared preview of the source, ready (paused on its first frame).
    bool ReadyPreview(ZoomPreviewWidget& oZoom, RECORD_SRC_E enSrc);

    SvcFixture m_oSvc;
    // Made by StartMain, or by the test itself in zoomSearchesUncachedDay; StopMain deletes it and
    // sets it back to null.
    VideoPlay* m_pMain = nullptr;
    DaySpan m_oDay;
    // The day's recordings by source number, kept so that tests can pick seek times that lie
    // inside a real recording.
    QMap<int, RECORD_LIST> m_mapDay;
};

void tst_PreviewWidget::initTestCase()
{
    RegisterVideoMetaTypes();
    QVERIFY(m_oSvc.Start());
}

void tst_PreviewWidget::cleanupTestCase()
{
    m_oSvc.Stop();
}

bool tst_PreviewWidget::StartMain(const QList<int>& lstSrc)
{
    m_oDay = SvcFixture::FullDaySpan(DemoChannel());
    // Without a valid date there is no day to load. m_pMain is then still null, and the caller's
    // QVERIFY ends the test.
    if (!m_oDay.oDate.isValid())
        return false;
    SrcRecordMap mapDay;
    m_mapDay.clear();
    for (int nSrc : lstSrc)
    {
        m_mapDay.insert(nSrc, SvcFixture::Search(DemoChannel(), nSrc, m_oDay.lBegin, m_oDay.lEnd));
        mapDay.insert(static_cast<RECORD_SRC_E>(nSrc), m_mapDay.value(nSrc));
    }
    m_pMain = new VideoPlay(false, 0, 1, nullptr, 4);
    // Hands the search result straight to the playback manager, so the main pane has its day at
    // once and no test waits for a search. The 0 reports success; zoomSearchesUncachedDay passes 1
    // for a failed search.
    m_pMain->GetPlaybackMgr()->OnFinishRecSearch(DemoChannel(), 0, m_oDay.oDate, mapDay);
    return m_pMain->GetPlaybackMgr()->GetChannel() == DemoChannel();
}

void tst_PreviewWidget::StopMain()
{
    delete m_pMain;
    m_pMain = nullptr;
}

bool tst_PreviewWidget::ReadyPreview(ZoomPreviewWidget& oZoom, RECORD_SRC_E enSrc)
{
    // The pane has to exist first: without one, PreviewAt does nothing, as zoomForm checks.
    oZoom.CreatePane();
    oZoom.SetPreviewGeometry(100, 100, 280, 160);
    oZoom.PreviewAt(m_pMain, enSrc);
    const N_HWND hWnd = oZoom.GetVideoPlay()->GetHwnd();
    if (!QTest::qWaitFor([&] { return oZoom.IsReady(); }, 10000))
        return false;
    // Being ready is the widget's own state; the pause is read from the service's session. Both
    // must hold before a test may count calls or seek.
    return QTest::qWaitFor([&] { return SessionStatus(hWnd).bPause == 1; }, 10000);
}

void tst_PreviewWidget::previewForm()
{
    PreviewWidget oPreview;
    QCOMPARE(oPreview.objectName(), QStringLiteral("WidgetBK"));
    // The window type bits are masked out, so the frameless hint must be the one hint set,
    // whatever the type is.
    QCOMPARE(oPreview.windowFlags() & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::FramelessWindowHint));
    QVERIFY(oPreview.IsClosed());
    QFrame* pFrame = oPreview.findChild<QFrame*>(QStringLiteral("oFrame"));
    QVERIFY(pFrame);
    QCOMPARE(pFrame->styleSheet(), QStringLiteral("QFrame#oFrame{border:2px solid #FFD493}"));
    VideoPlay* pPane = oPreview.GetVideoPlay();
    QVERIFY(pPane);
    QVERIFY(pPane->IsLive());
    QCOMPARE(pPane->GetScreen(), -1);
    QCOMPARE(pPane->GetPaneIndex(), 0);
    QCOMPARE(pPane->window(), &oPreview);
    QVERIFY(pFrame->isAncestorOf(pPane));
    QVERIFY(!pPane->hasMouseTracking());
    oPreview.SetClosed(false);
    QVERIFY(!oPreview.IsClosed());
}

void tst_PreviewWidget::previewGeometry()
{
    PreviewWidget oPreview;
    oPreview.SetPreviewGeometry(30, 40, 280, 160);
    // Equal minimum and maximum sizes fix the pane, so no layout can stretch or shrink the
    // picture.
    QCOMPARE(oPreview.GetVideoPlay()->minimumSize(), QSize(280, 160));
    QCOMPARE(oPreview.GetVideoPlay()->maximumSize(), QSize(280, 160));
    QCOMPARE(oPreview.pos(), QPoint(30, 40));
}

void tst_PreviewWidget::playWhileClosed()
{
    {
        PreviewWidget oPreview;
        svc_test::ClearCallJournal();
        // A new preview starts out closed, and SetClosed(false) was not called, so this request
        // must neither show the widget nor start a stream.
        oPreview.PlayPreview(DemoChannel());
        QVERIFY(!oPreview.isVisible());
        // Gives a late start time to appear; checked at once, the lines below would pass even if
        // one were on its way.
        test_wait::StaysStill(300);
        QCOMPARE(SessionStatus(oPreview.GetVideoPlay()->GetHwnd()).nPlayType, int(PLAYTYPE_NONE));
        QVERIFY(!svc_test::CallJournal().join(QLatin1Char(' ')).contains(QLatin1String("AvRealPlay")));
    }
}

void tst_PreviewWidget::playSubStreamAndHide()
{
    {
        PreviewWidget oPreview;
        // The pane's window may be re-created when the preview is shown
        // again; its session follows it, and none may stay on any of them.
        VideoPlay* pPane = oPreview.GetVideoPlay();
        // Collects each handle the pane has had, beginning with the present one, so that
        // noSession() also finds a session left behind on an earlier window.
        QList<N_HWND> lstWnds{pPane->GetHwnd()};
        connect(pPane, &VideoPlay::hwnd_changed, this, [&] { lstWnds << pPane->GetHwnd(); });
        // A function and not a stored value: the QTRY macros evaluate it again at each poll and so
        // follow a window that changes meanwhile.
        auto hWnd = [pPane] { return pPane->GetHwnd(); };
        auto noSession = [&] {
            return std::all_of(lstWnds.begin(), lstWnds.end(),
                               [](N_HWND h) { return SessionStatus(h).nPlayType == PLAYTYPE_NONE; });
        };
        // Hiding with nothing playing is harmless.
        oPreview.show();
        oPreview.hide();

        oPreview.SetPreviewGeometry(60, 60, 280, 160);
        // Without this the request would be ignored, as playWhileClosed shows.
        oPreview.SetClosed(false);
        oPreview.PlayPreview(DemoChannel());
        // PlayPreview shows the widget itself and at once; the session starts later and has to be
        // polled for.
        QVERIFY(oPreview.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd()).nPlayType, int(PLAYTYPE_LIVE), 10000);
        QCOMPARE(SessionStatus(hWnd()).lChnId, DemoChannel());
        QCOMPARE(SessionStatus(hWnd()).nStream, 1);

        // Another channel replaces the first.
        oPreview.PlayPreview(DemoChannel2());
        // Waits for the channel and not for the play type, which may still read live from the
        // first channel.
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd()).lChnId, DemoChannel2(), 10000);
        QCOMPARE(SessionStatus(hWnd()).nStream, 1);

        // The owner sets the closed flag and hides it: the session ends.
        oPreview.SetClosed(true);
        oPreview.hide();
        QTRY_VERIFY_WITH_TIMEOUT(noSession(), 10000);

        // Hidden right after the request, before the pane saw the session.
        oPreview.SetClosed(false);
        oPreview.PlayPreview(DemoChannel2());
        // No event is processed between the request and this hide, so the start may still be under
        // way when the widget goes.
        oPreview.hide();
        // A polling check would pass at once, as there is no session yet. Waiting first lets one
        // that starts after the hide be seen.
        test_wait::StaysStill(500);
        QVERIFY(noSession());

        // And again.
        oPreview.SetClosed(false);
        // Checks that the request cancelled above left nothing behind that keeps a new one from
        // playing.
        oPreview.PlayPreview(DemoChannel());
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd()).nPlayType, int(PLAYTYPE_LIVE), 10000);
        oPreview.hide();
        QTRY_VERIFY_WITH_TIMEOUT(noSession(), 10000);
    }
}

void tst_PreviewWidget::playsInItsWindowWhenShownAgain()
{
    // The test compares native windows and reads pixels from the screen, and the offscreen
    // platform has no X server behind it.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    PreviewWidget oPreview;
    VideoPlay* pPane = oPreview.GetVideoPlay();
    QWidget* pArea = pPane->GetVideoArea();
    // Placed as the trees place it, shown and hidden at once (a preview the
    // operator passed over): shown again, the pane's window is made anew.
    oPreview.SetPreviewGeometry(60, 60, 280, 160);
    oPreview.show();
    // internalWinId reports the window without creating one, where winId would make it on demand
    // and so hide that it was missing.
    const WId nFirstWindow = pArea->internalWinId();
    QVERIFY(nFirstWindow);
    oPreview.hide();
    oPreview.SetClosed(false);
    oPreview.PlayPreview(DemoChannel());
    QVERIFY(QTest::qWaitForWindowExposed(&oPreview));
    QVERIFY(pArea->internalWinId() != nFirstWindow);

    // The session plays in the window the pane has now, and the screen
    // shows its moving picture.
    QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(pPane->GetHwnd()).nPlayType, int(PLAYTYPE_LIVE), 10000);
    // Ties the handle used for the session to the native window of the video area; a stale handle
    // would leave the stream playing in a window that is gone.
    QCOMPARE(pPane->GetHwnd(), reinterpret_cast<N_HWND>(pArea->internalWinId()));
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(pPane->GetHwnd()), 10000);
    // An area filled with one plain colour would count as a single colour, so passing eight means
    // a picture has reached the screen.
    QTRY_VERIFY_WITH_TIMEOUT(shot_test::DistinctColours(shot_test::ScreenOf(pArea)) > 8, 10000);
    // All of the picture is inside the preview, so that the screen shows
    // every part that moves.
    const QRect oAreaRect(pArea->mapTo(&oPreview, QPoint(0, 0)), pArea->size());
    QVERIFY2(oPreview.rect().contains(oAreaRect),
             qPrintable(QStringLiteral("video area %1,%2 %3x%4 outside the preview %5x%6")
                            .arg(oAreaRect.x())
                            .arg(oAreaRect.y())
                            .arg(oAreaRect.width())
                            .arg(oAreaRect.height())
                            .arg(oPreview.width())
                            .arg(oPreview.height())));
    const QImage oFirst = shot_test::ScreenOf(pArea);
    // Moves the service's clock on by two seconds, so that a playing stream must draw something
    // other than the picture just taken.
    svc_test::AdvanceClock(2000);
    QTRY_VERIFY_WITH_TIMEOUT(shot_test::ScreenOf(pArea) != oFirst, 10000);
    oPreview.hide();
    QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(pPane->GetHwnd()).nPlayType, int(PLAYTYPE_NONE), 10000);
}

void tst_PreviewWidget::zoomForm()
{
    ZoomPreviewWidget oZoom;
    const Qt::WindowFlags flags = oZoom.windowFlags();
    QVERIFY(flags.testFlag(Qt::Tool));
    QVERIFY(flags.testFlag(Qt::BypassWindowManagerHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(oZoom.GetLastTime(), N_TIME_T(-1));
    QCOMPARE(oZoom.GetChannel(), CHN_ID(-1));
    QCOMPARE(oZoom.GetSource(), RECORD_SRC_NONE);
    QVERIFY(!oZoom.IsReady());
    // No-show is on from the start, so a preview can be prepared without appearing; tests that
    // want to see it turn it off first.
    QVERIFY(oZoom.IsNoShow());
    // Without a pane nothing happens.
    QVERIFY(!oZoom.GetVideoPlay());
    oZoom.PreviewAt(nullptr, RECORD_SRC_DEVICE);
    oZoom.PlayAt(1000, RECORD_SRC_DEVICE);
    oZoom.PlayFileAt(1000);
    // None of the three calls may record a time while there is no pane, and the null main pane
    // must not be touched.
    QCOMPARE(oZoom.GetLastTime(), N_TIME_T(-1));

    oZoom.CreatePane();
    VideoPlay* pPane = oZoom.GetVideoPlay();
    QVERIFY(pPane);
    QVERIFY(pPane->IsLive());
    QCOMPARE(pPane->GetScreen(), -1);
    QCOMPARE(pPane->parentWidget(), &oZoom);
    QVERIFY(!pPane->hasMouseTracking());
    // A second call keeps the first pane, so pointers and handles taken from it stay good.
    oZoom.CreatePane();
    QCOMPARE(oZoom.GetVideoPlay(), pPane);
    oZoom.SetPreviewGeometry(10, 20, 280, 160);
    QCOMPARE(pPane->minimumSize(), QSize(280, 160));
    QCOMPARE(pPane->maximumSize(), QSize(280, 160));
    // The position given goes to the preview window; the pane inside stays at its origin.
    QCOMPARE(pPane->pos(), QPoint(0, 0));
    QCOMPARE(oZoom.geometry(), QRect(10, 20, 280, 160));
    // The day starts at local midnight, since a QDateTime made from a date and a time uses local
    // time.
    QCOMPARE(ZoomPreviewWidget::DayStartTime(QDate(2026, 12, 10)),
             N_TIME_T(QDateTime(QDate(2026, 12, 10), QTime(0, 0)).toSecsSinceEpoch()));
}

void tst_PreviewWidget::zoomPrepareAndSeek()
{
    QVERIFY(StartMain());
    {
        // The inner block ends the preview's life before StopMain deletes the main pane.
        ZoomPreviewWidget oZoom;
        QVERIFY(ReadyPreview(oZoom, RECORD_SRC_DEVICE));
        VideoPlaybackMgr* pMgr = oZoom.GetVideoPlay()->GetPlaybackMgr();
        const N_HWND hWnd = oZoom.GetVideoPlay()->GetHwnd();
        // The channel id (above 2^31) is carried whole.
        QVERIFY(DemoChannel() > (qint64(1) << 31));
        QCOMPARE(pMgr->GetChannel(), DemoChannel());
        QCOMPARE(oZoom.GetChannel(), DemoChannel());
        QCOMPARE(pMgr->GetDate(), m_oDay.oDate);
        QVERIFY(pMgr->GetRecordCache().value(m_oDay.oDate).contains(RECORD_SRC_DEVICE));
        QCOMPARE(oZoom.GetSource(), RECORD_SRC_DEVICE);
        QCOMPARE(SessionStatus(hWnd).lChnId, DemoChannel());
        // Ready and paused, yet not shown, because no-show is still on.
        QVERIFY(!oZoom.isVisible());

        // A seek shows the frame at the time, paused.
        oZoom.SetNoShow(false);
        // The time comes from the list of source 2 and is sought with RECORD_SRC_DEVICE, so the
        // two have to name the same source.
        const N_TIME_T lTime = InsideFirst(m_mapDay.value(2), 600);
        svc_test::ClearCallJournal();
        oZoom.PlayAt(lTime, RECORD_SRC_DEVICE);
        // The time and the pending flag are set by the call itself, before the service answers.
        QCOMPARE(oZoom.GetLastTime(), lTime);
        QVERIFY(oZoom.IsSeekPending());
        QTRY_VERIFY_WITH_TIMEOUT(oZoom.isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).bPause, 1, 10000);
        // Media time is in milliseconds and lTime in seconds; two seconds either way are accepted.
        // For lTime 1000, a position of 1001500 ms becomes 1001 and passes.
        QVERIFY(qAbs(svc_test::SessionMediaMs(hWnd) / 1000 - lTime) <= 2);

        // The same seek again is not sent.
        const int nCalls = CallsOn(hWnd);
        // Shows that the first seek did reach the journal; with a count of 0 the comparison after
        // the repeated seek would prove nothing.
        QVERIFY(nCalls >= 1);
        oZoom.PlayAt(lTime, RECORD_SRC_DEVICE);
        test_wait::StaysStill(200);
        QCOMPARE(CallsOn(hWnd), nCalls);

        // The pane's overlays stay hidden whatever its status does.
        emit oZoom.GetVideoPlay()->refresh_status(0);
        QVERIFY(!oZoom.GetVideoPlay()->GetResumeArea()->isVisible());
    }
    StopMain();
}

void tst_PreviewWidget::zoomPrepareOnce()
{
    QVERIFY(StartMain());
    {
        ZoomPreviewWidget oZoom;
        QVERIFY(ReadyPreview(oZoom, RECORD_SRC_DEVICE));
        svc_test::ClearCallJournal();
        // Once prepared, the preview ignores another valid source: it keeps the source it has and
        // sends nothing. Sources that stop it are covered by zoomStops.
        oZoom.PreviewAt(m_pMain, RECORD_SRC_CENTER);
        QCOMPARE(oZoom.GetSource(), RECORD_SRC_DEVICE);
        QVERIFY(oZoom.IsReady());
        test_wait::StaysStill(200);
        QCOMPARE(CallsOn(oZoom.GetVideoPlay()->GetHwnd()), 0);
    }
    StopMain();
}

void tst_PreviewWidget::zoomSeekBeforeReady()
{
    QVERIFY(StartMain());
    {
        ZoomPreviewWidget oZoom;
        oZoom.CreatePane();
        oZoom.PreviewAt(m_pMain, RECORD_SRC_DEVICE);
        QVERIFY(!oZoom.IsReady());
        // A seek that comes too early is dropped, not kept for later: the last time stays -1 and
        // nothing is pending. The preparation goes on undisturbed.
        oZoom.PlayAt(InsideFirst(m_mapDay.value(2), 60), RECORD_SRC_DEVICE);
        QCOMPARE(oZoom.GetLastTime(), N_TIME_T(-1));
        QVERIFY(!oZoom.IsSeekPending());
        QTRY_VERIFY_WITH_TIMEOUT(oZoom.IsReady(), 10000);
    }
    StopMain();
}

void tst_PreviewWidget::zoomStops_data()
{
    QTest::addColumn<int>("nSrc");
    QTest::addColumn<bool>("bMainWithoutChannel");
    // Each row stops a preview that is already playing: two by a source number that is not usable,
    // the last by a valid source on a main pane that has lost its channel.
    QTest::newRow("source 0") << 0 << false;
    QTest::newRow("source 65535") << 65535 << false;
    QTest::newRow("main pane without channel") << 2 << true;
}

void tst_PreviewWidget::zoomStops()
{
    QFETCH(int, nSrc);
    QFETCH(bool, bMainWithoutChannel);
    QVERIFY(StartMain());
    {
        ZoomPreviewWidget oZoom;
        QVERIFY(ReadyPreview(oZoom, RECORD_SRC_DEVICE));
        const N_HWND hWnd = oZoom.GetVideoPlay()->GetHwnd();
        // Takes the channel from the main pane after the preview was prepared, so the preview has
        // something to give up.
        if (bMainWithoutChannel)
            m_pMain->GetPlaybackMgr()->ResetPlayback();
        oZoom.PreviewAt(m_pMain, static_cast<RECORD_SRC_E>(nSrc));
        // The channel and the cached days are cleared within the call, while the session ends
        // later and is polled for.
        QCOMPARE(oZoom.GetVideoPlay()->GetPlaybackMgr()->GetChannel(), CHN_ID(-1));
        QVERIFY(oZoom.GetVideoPlay()->GetPlaybackMgr()->GetRecordCache().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).nPlayType, int(PLAYTYPE_NONE), 10000);
    }
    StopMain();
}

void tst_PreviewWidget::zoomSourceMissing()
{
    // Loads source 1 alone, so the day is cached but holds no entry for the source asked for
    // below.
    QVERIFY(StartMain({1}));
    {
        ZoomPreviewWidget oZoom;
        oZoom.CreatePane();
        svc_test::ClearCallJournal();
        oZoom.PreviewAt(m_pMain, RECORD_SRC_BACKUP);
        QCOMPARE(oZoom.GetSource(), RECORD_SRC_NONE);
        QCOMPARE(oZoom.GetChannel(), CHN_ID(-1));
        QCOMPARE(oZoom.GetVideoPlay()->GetPlaybackMgr()->GetChannel(), CHN_ID(-1));
        // Time for a play call to turn up in the journal, so that the count of 0 is not just read
        // too soon.
        test_wait::StaysStill(200);
        QCOMPARE(CallsOn(oZoom.GetVideoPlay()->GetHwnd()), 0);
    }
    StopMain();
}

void tst_PreviewWidget::zoomSearchesUncachedDay()
{
    {
        m_oDay = SvcFixture::FullDaySpan(DemoChannel());
        QVERIFY(m_oDay.oDate.isValid());
        // A failed search leaves the main pane with channel and date but no day.
        m_pMain = new VideoPlay(false, 0, 1, nullptr, 4);
        m_pMain->GetPlaybackMgr()->OnFinishRecSearch(DemoChannel(), 1, m_oDay.oDate, SrcRecordMap());
        QVERIFY(m_pMain->GetPlaybackMgr()->GetRecordCache().isEmpty());

        ZoomPreviewWidget oZoom;
        // With no day in the main pane's cache, the preview can become ready only by searching for
        // the recordings itself.
        QVERIFY(ReadyPreview(oZoom, RECORD_SRC_CENTER));
        VideoPlaybackMgr* pMgr = oZoom.GetVideoPlay()->GetPlaybackMgr();
        QVERIFY(pMgr->GetRecordCache().contains(m_oDay.oDate));
        QCOMPARE(pMgr->GetPlaySrc(), uint(RECORD_SRC_CENTER));
        QCOMPARE(oZoom.GetSource(), RECORD_SRC_CENTER);
    }
    StopMain();
}

void tst_PreviewWidget::zoomNoShow()
{
    QVERIFY(StartMain());
    {
        ZoomPreviewWidget oZoom;
        QVERIFY(ReadyPreview(oZoom, RECORD_SRC_DEVICE));
        const N_HWND hWnd = oZoom.GetVideoPlay()->GetHwnd();
        // Undoes the pause that ReadyPreview waited for, so that the pause seen after OnTimeOut is
        // its own work.
        oZoom.GetVideoPlay()->GetPlaybackMgr()->PausePlay(false);
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).bPause, 0, 10000);
        // Called directly instead of waiting for the timer. It pauses in either case and shows the
        // window only when no-show is off.
        oZoom.OnTimeOut();
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).bPause, 1, 10000);
        QVERIFY(!oZoom.isVisible());

        oZoom.SetNoShow(false);
        oZoom.OnTimeOut();
        QVERIFY(oZoom.isVisible());
        // Hiding does not stop the paused playback.
        oZoom.hide();
        // Leaves time for a stop to take effect; the session must then still be paused and still
        // be of a recording type.
        test_wait::StaysStill(100);
        QCOMPARE(SessionStatus(hWnd).bPause, 1);
        QVERIFY(SessionStatus(hWnd).nPlayType >= PLAYTYPE_RECORD);
    }
    StopMain();
}

void tst_PreviewWidget::zoomOtherPosition()
{
    QVERIFY(StartMain());
    {
        ZoomPreviewWidget oZoom;
        QVERIFY(ReadyPreview(oZoom, RECORD_SRC_DEVICE));
        const N_TIME_T lTime = InsideFirst(m_mapDay.value(2), 300);
        oZoom.PlayAt(lTime, RECORD_SRC_DEVICE);
        // Lets the seek's own timer start and run out first, so that the checks below begin with
        // no timer running.
        QTRY_VERIFY_WITH_TIMEOUT(oZoom.IsTimerActive(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!oZoom.IsTimerActive(), 10000);
        // An answer for another time, such as one from an earlier seek, must not start the timer;
        // the one that equals the last time asked for does.
        emit oZoom.GetVideoPlay()->GetPlaybackMgr()->finish_setplaypos(lTime + 17);
        QVERIFY(!oZoom.IsTimerActive());
        emit oZoom.GetVideoPlay()->GetPlaybackMgr()->finish_setplaypos(lTime);
        QVERIFY(oZoom.IsTimerActive());
    }
    StopMain();
}

void tst_PreviewWidget::zoomPlayRecord()
{
    QVERIFY(StartMain());
    {
        ZoomPreviewWidget oZoom;
        oZoom.CreatePane();
        oZoom.SetPreviewGeometry(100, 100, 280, 160);
        oZoom.SetNoShow(false);
        CRecordBean oRecord = FirstPlayable(m_mapDay.value(2));
        oZoom.SetPlayRecord(&oRecord);
        // Playing a recording is not a seek, so there is still no last time for PlayFileAt to be
        // compared with.
        QCOMPARE(oZoom.GetLastTime(), N_TIME_T(-1));
        const N_HWND hWnd = oZoom.GetVideoPlay()->GetHwnd();
        QTRY_VERIFY_WITH_TIMEOUT(SessionStatus(hWnd).nPlayType >= PLAYTYPE_RECORD, 10000);
        QVERIFY(oZoom.GetVideoPlay()->GetPlaybackMgr()->IsRecordMode());

        // A seek by file stays inside the kept recording and shows it paused.
        const N_TIME_T lTime = InsideFirst(m_mapDay.value(2), 120);
        oZoom.PlayFileAt(lTime);
        QCOMPARE(oZoom.GetLastTime(), lTime);
        QTRY_VERIFY_WITH_TIMEOUT(oZoom.isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).bPause, 1, 10000);
        QVERIFY(qAbs(svc_test::SessionMediaMs(hWnd) / 1000 - lTime) <= 2);
    }
    StopMain();
}

void tst_PreviewWidget::shot()
{
    // Skips the test when no directory is set and otherwise gives its path in strDir.
    WC_SHOT_DIR_OR_SKIP(strDir);
    // The frames have to come by themselves here, with no AdvanceClock calls. As the last slot,
    // the test leaves no later one running on this clock.
    svc_test::UseRealClock();
    {
        PreviewWidget oPreview;
        oPreview.SetPreviewGeometry(60, 60, 280, 160);
        oPreview.SetClosed(false);
        oPreview.PlayPreview(DemoChannel());
        QVERIFY(QTest::qWaitForWindowExposed(&oPreview));
        const N_HWND hWnd = oPreview.GetVideoPlay()->GetHwnd();
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).nPlayType, int(PLAYTYPE_LIVE), 10000);
        const qint64 nFrames = svc_test::FramesDrawn();
        // Counts from the value just read, since earlier tests may have drawn frames; more than
        // ten new ones show that the stream is running.
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::FramesDrawn() > nFrames + 10, 10000);
        QTest::qWait(300); // the picture reaches the screen; no signal says so
        // Reads the window from the screen, so the picture includes what was drawn there from
        // outside Qt's own painting.
        const QPixmap oShot = oPreview.screen()->grabWindow(oPreview.winId());
        QVERIFY(!oShot.isNull());
        QVERIFY(oShot.save(QDir(strDir).filePath(QStringLiteral("video_preview.png"))));
    }
}

QTEST_MAIN(tst_PreviewWidget)
#include "tst_preview_widget.moc"
