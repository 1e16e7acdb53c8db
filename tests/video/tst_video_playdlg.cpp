// The one-pane dialog and the framed video window around it: construction,
// the pane filling the dialog, live and recorded play against the demo site,
// stop keeping the window, the relayed close signal, maximise and close.

#include "video/video_background.h"
#include "video/video_play.h"
#include "video/video_playdlg.h"
#include "video/widget_form.h"

#include "framework/widget_title.h"

#include "video_svc_fixture.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/stays_still.h"

#include <QPushButton>
#include <QtTest>

using namespace video_test;

namespace {

// Runs the dialog and its framed window against a service shared by the whole run, and judges play
// by asking that service which session belongs to the pane's window handle. Requests are served
// asynchronously, so the tests poll for the expected play type instead of checking it straight
// after a call. A session counts only if the lookup succeeds and its type is not PLAYTYPE_NONE.
// The remaining tests need no playback and look at layout, the relayed signal, maximising and
// closing.
bool Session(N_HWND hWnd, CPlayStatusBean& oStatus)
{
    // The bean is reset first, so a failed lookup cannot leave the values of an earlier session in
    // a reused variable.
    oStatus = CPlayStatusBean();
    return svc_test::SessionState(hWnd, oStatus) && oStatus.nPlayType != PLAYTYPE_NONE;
}

// A missing session and an idle one both become PLAYTYPE_NONE, which lets the tests poll a single
// number for start and stop alike.
int PlayType(N_HWND hWnd)
{
    CPlayStatusBean oStatus;
    return Session(hWnd, oStatus) ? oStatus.nPlayType : int(PLAYTYPE_NONE);
}

} // namespace

class tst_VideoPlayDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void form_data();
    void form();
    void paneFillsDialog();
    void liveAfterRecords();
    void stopKeepsDialog();
    void formBasics();
    void formRelaysClosePlayView();
    void formMaximiseTwice();
    void formClosesOnce();
    void formStopPlay();
    void formResizeFollows();

private:
    SvcFixture m_oSvc;
};

void tst_VideoPlayDlg::initTestCase()
{
    RegisterVideoMetaTypes();
    // The service is started once for all tests, so each playing test uses its own dialog and
    // window handle to keep its session apart.
    QVERIFY(m_oSvc.Start());
}

void tst_VideoPlayDlg::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_VideoPlayDlg::form_data()
{
    QTest::addColumn<bool>("bLive");
    QTest::newRow("live") << true;
    QTest::newRow("playback") << false;
}

void tst_VideoPlayDlg::form()
{
    QFETCH(bool, bLive);
    QWidget oHolder;
    VideoPlayDlg oDlg(bLive, &oHolder);
    // A frameless child of its holder, not a window of its own.
    QCOMPARE(oDlg.windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    QVERIFY(!oDlg.isWindow());
    QVERIFY(oDlg.windowTitle().isEmpty());
    QCOMPARE(oDlg.size(), QSize(400, 300));
    VideoPlay* pPane = oDlg.GetVideoPlay();
    QVERIFY(pPane);
    QCOMPARE(pPane->parentWidget(), &oDlg);
    QCOMPARE(pPane->IsLive(), bLive);
    QCOMPARE(pPane->GetPaneIndex(), 0);
    QCOMPARE(pPane->GetScreen(), 15);
    QCOMPARE(pPane->GetPaneMode(), 4);
    // Dropping a camera on the pane does nothing: nothing there accepts drops.
    QVERIFY(!pPane->acceptDrops());
    QVERIFY(!pPane->GetVideoArea()->acceptDrops());
    QSignalSpy oClose(&oDlg, &VideoPlayDlg::closePlayView);
    // Stopping a dialog that never played must be accepted quietly and must not look like a
    // request to close the view.
    oDlg.Stop();
    QCOMPARE(oClose.count(), 0);
}

void tst_VideoPlayDlg::paneFillsDialog()
{
    VideoPlayDlg oDlg(true);
    oDlg.show();
    oDlg.resize(520, 330);
    // The layout may be applied only once events are processed, hence the retry. One size is
    // larger and one smaller than the initial 400x300, so the pane must follow both ways.
    QTRY_COMPARE(oDlg.GetVideoPlay()->geometry(), QRect(0, 0, 520, 330));
    oDlg.resize(210, 160);
    QTRY_COMPARE(oDlg.GetVideoPlay()->geometry(), QRect(0, 0, 210, 160));
}

void tst_VideoPlayDlg::liveAfterRecords()
{
    {
        const CHN_ID lChn = DemoChannel();
        const DaySpan oDay = SvcFixture::FullDaySpan(lChn);
        QVERIFY(oDay.oDate.isValid());
        const RECORD_LIST lstRecord = SvcFixture::Search(lChn, 2, oDay.lBegin, oDay.lEnd);
        QVERIFY(!lstRecord.empty());
        const CRecordBean& oFirst = lstRecord.front();

        VideoPlayDlg oDlg(true);
        oDlg.show();
        // The same handle is used for the recording and for the live view, which shows that the
        // second replaces the first in one pane.
        const N_HWND hWnd = oDlg.GetVideoPlay()->GetHwnd();
        oDlg.PlayRecords(lChn, oFirst.nStartTime, oFirst.nEndTime, lstRecord);
        // Any play type numbered from PLAYTYPE_RECORD upwards is accepted, as the test does not
        // depend on which kind of recorded play the service reports.
        QTRY_VERIFY_WITH_TIMEOUT(PlayType(hWnd) >= PLAYTYPE_RECORD, 10000);
        CPlayStatusBean oStatus;
        QVERIFY(Session(hWnd, oStatus));
        QCOMPARE(oStatus.lChnId, lChn);
        // The session only has to overlap the first recording, not match it. For a recording from
        // 100 to 200, a session from 150 to 400 passes and one from 201 to 400 does not.
        QVERIFY(oStatus.nBeginTime <= oFirst.nEndTime && oStatus.nEndTime >= oFirst.nStartTime);

        // Live replaces the recordings, on the sub stream.
        oDlg.PlayLive(DemoChannel2());
        QTRY_COMPARE_WITH_TIMEOUT(PlayType(hWnd), int(PLAYTYPE_LIVE), 10000);
        QVERIFY(Session(hWnd, oStatus));
        QCOMPARE(oStatus.lChnId, DemoChannel2());
        QCOMPARE(oStatus.nStream, 1);
    }
}

void tst_VideoPlayDlg::stopKeepsDialog()
{
    {
        VideoPlayDlg oDlg(true);
        oDlg.show();
        const N_HWND hWnd = oDlg.GetVideoPlay()->GetHwnd();
        oDlg.PlayLive(DemoChannel());
        QTRY_COMPARE_WITH_TIMEOUT(PlayType(hWnd), int(PLAYTYPE_LIVE), 10000);
        // The service can report live play before the pane has noticed it. Waiting for both makes
        // this a stop of a session the pane knows, unlike the later ones.
        QTRY_COMPARE_WITH_TIMEOUT(oDlg.GetVideoPlay()->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 10000);
        oDlg.Stop();
        QTRY_COMPARE_WITH_TIMEOUT(PlayType(hWnd), int(PLAYTYPE_NONE), 10000);
        QVERIFY(oDlg.isVisible());
        // The same dialog plays again.
        oDlg.PlayLive(DemoChannel());
        QTRY_COMPARE_WITH_TIMEOUT(PlayType(hWnd), int(PLAYTYPE_LIVE), 10000);

        // A stop right after the request, before the pane saw the session,
        // still ends it.
        oDlg.Stop();
        QTRY_COMPARE_WITH_TIMEOUT(PlayType(hWnd), int(PLAYTYPE_NONE), 10000);
        oDlg.PlayLive(DemoChannel2());
        oDlg.Stop();
        // Once the pane's worker has served both, the session is over and
        // stays so.
        QMetaObject::invokeMethod(oDlg.GetVideoPlay()->GetBackground(), [] {}, Qt::BlockingQueuedConnection);
        QCOMPARE(PlayType(hWnd), int(PLAYTYPE_NONE));
        // A single check could miss a session that starts late, so the idle state must hold for
        // 500 ms.
        QVERIFY(test_wait::StaysStill([&] { return PlayType(hWnd) == int(PLAYTYPE_NONE); }, 500));
    }
}

void tst_VideoPlayDlg::formBasics()
{
    WidgetForm oForm(false);
    QCOMPARE(oForm.m_lChnId, qint64(-1));
    QCOMPARE(oForm.objectName(), QStringLiteral("WidgetBK"));
    // The window type bits are masked out, so only the hint flags are compared.
    QCOMPARE(oForm.windowFlags() & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::FramelessWindowHint));
    QVERIFY(oForm.findChild<WidgetTitle*>(QStringLiteral("widgetTitle")));
    VideoPlayDlg* pDlg = oForm.GetVideoPlayDlg();
    QVERIFY(pDlg);
    QCOMPARE(pDlg->parentWidget(), &oForm);
    QVERIFY(!pDlg->GetVideoPlay()->IsLive());
    oForm.SetTitle(QStringLiteral("Gate"));
    QCOMPARE(oForm.GetTitle(), QStringLiteral("Gate"));
    QCOMPARE(oForm.GetTitleBar()->GetTitle(), QStringLiteral("Gate"));

    // The dialog sits below the title bar.
    oForm.resize(405, 305);
    oForm.show();
    QTRY_VERIFY(pDlg->geometry().top() >= oForm.GetTitleBar()->geometry().bottom());
}

void tst_VideoPlayDlg::formRelaysClosePlayView()
{
    WidgetForm oForm(true);
    QSignalSpy oRelay(&oForm, &WidgetForm::closePlayView);
    emit oForm.GetVideoPlayDlg()->closePlayView();
    QCOMPARE(oRelay.count(), 1);
    // A second emission shows that the relay is not limited to one signal, unlike the closing
    // report tested in formClosesOnce.
    emit oForm.GetVideoPlayDlg()->closePlayView();
    QCOMPARE(oRelay.count(), 2);
}

void tst_VideoPlayDlg::formMaximiseTwice()
{
    WidgetForm oForm(true);
    oForm.setGeometry(50, 60, 405, 305);
    oForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oForm));
    // The geometry is read back once the window is exposed, because the window manager may have
    // placed it elsewhere than requested.
    const QRect rcNormal = oForm.geometry();
    QPushButton* pMax = oForm.GetTitleBar()->GetMaxBtn();

    pMax->click();
    // The title bar's flag and button change at once, whereas the real window state may follow
    // later; only the latter is retried.
    QVERIFY(oForm.IsMaximizedByTitle());
    QVERIFY(pMax->isChecked());
    QTRY_VERIFY(oForm.isMaximized());

    pMax->click();
    QVERIFY(!oForm.IsMaximizedByTitle());
    QVERIFY(!pMax->isChecked());
    QTRY_VERIFY(!oForm.isMaximized());
    QTRY_COMPARE(oForm.geometry(), rcNormal);
}

void tst_VideoPlayDlg::formClosesOnce()
{
    WidgetForm oForm(true);
    oForm.show();
    QSignalSpy oClosed(&oForm, &WidgetForm::wdtClosedSelf);
    oForm.GetTitleBar()->findChild<QPushButton*>(QStringLiteral("FrameClose"))->click();
    QCOMPARE(oClosed.count(), 1);
    // The signal carries the window itself, so an opener with several windows can tell which one
    // closed.
    QCOMPARE(oClosed.at(0).at(0).value<WidgetForm*>(), &oForm);
    QVERIFY(!oForm.isVisible());
    // An opener closing the window again (e.g. all of its windows at
    // logout) does not report it a second time.
    oForm.close();
    QCOMPARE(oClosed.count(), 1);
    // Shown again, it reports its next closing.
    oForm.show();
    oForm.close();
    QCOMPARE(oClosed.count(), 2);
}

void tst_VideoPlayDlg::formStopPlay()
{
    {
        WidgetForm oForm(true);
        oForm.show();
        const N_HWND hWnd = oForm.GetVideoPlayDlg()->GetVideoPlay()->GetHwnd();
        oForm.GetVideoPlayDlg()->PlayLive(DemoChannel());
        QTRY_COMPARE_WITH_TIMEOUT(PlayType(hWnd), int(PLAYTYPE_LIVE), 10000);
        // The spy is attached before StopPlay to show that ending play neither closes the window
        // nor reports it closed.
        QSignalSpy oClosed(&oForm, &WidgetForm::wdtClosedSelf);
        oForm.StopPlay();
        QTRY_COMPARE_WITH_TIMEOUT(PlayType(hWnd), int(PLAYTYPE_NONE), 10000);
        QVERIFY(oForm.isVisible());
        QCOMPARE(oClosed.count(), 0);
    }
}

void tst_VideoPlayDlg::formResizeFollows()
{
    WidgetForm oForm(true);
    oForm.show();
    oForm.resize(640, 480);
    VideoPlayDlg* pDlg = oForm.GetVideoPlayDlg();
    // The frame may take some width, so the dialog is only bounded (over 600 of 640), while the
    // pane must match the dialog exactly.
    QTRY_VERIFY(pDlg->width() > 600);
    QTRY_COMPARE(pDlg->GetVideoPlay()->size(), pDlg->size());
    oForm.resize(300, 240);
    QTRY_VERIFY(pDlg->width() < 300);
    QTRY_COMPARE(pDlg->GetVideoPlay()->size(), pDlg->size());
}

QTEST_MAIN(tst_VideoPlayDlg)
#include "tst_video_playdlg.moc"
