// The whole program in a real X server (xvfb-run) through a long day of
// video: live view with sixteen panes and layout changes, playback searched,
// synchronised and closed, video windows opened and closed, the user logged
// out and in again. The X server never answers with an error about one of
// the program's windows: Qt's log gets no such "XCB error" line.

#include "app/frame/auxiliarymonitorform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "live/live_form.h"
#include "playback/page/playback_form.h"
#include "playback/page/playback_videomanager.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_videochnpanel.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/video_testseam.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"
#include "video/widget_form.h"
#include "widgets/buttons/module_btn.h"

#include "app_test_env.h"
#include "dialog_login.h"
#include "playback_e2e_util.h"
#include "../xcb_errors.h"
#include "../wm_pause.h"

#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>


class tst_XcbCleanE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveViewLayoutsAndClose();
    void playbackSearchSyncClose();
    void videoWindowsOpenAndClose();
    void liveViewToAuxiliaryWindowAndBack();
    void liveFullScreenLeftWhileTheWindowManagerLags_data();
    void liveFullScreenLeftWhileTheWindowManagerLags();
    void logoutAndLoginAgain();

private:
    Frame* MainWindow()
    {
        Frame* pFrame = app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456"));
        if (pFrame)
            pFrame->setGeometry(0, 0, 1280, 960);
        return pFrame;
    }
    // The first live page, in front; null when it does not show.
    static LiveForm* ShownLivePage(Frame* pFrame)
    {
        auto* pPage = qobject_cast<LiveForm*>(pFrame->GetPage(TAB_PAGE_LIVE1));
        if (!pPage)
            return nullptr;
        pFrame->GetTabWidget()->SelectPage(TAB_PAGE_LIVE1);
        return QTest::qWaitFor([pPage] { return pPage->isVisible(); }, 5000) ? pPage : nullptr;
    }
    void NoErrors() { xcb_errors::VerifyNone(m_pDlg->GetFrame()); }
};

void tst_XcbCleanE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    xcb_errors::Install();
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    app_test::StandClocksAtAfternoon();
}

void tst_XcbCleanE2e::cleanupTestCase()
{
    EndProgram();
    app_test::RunClocksFree();
    xcb_errors::Uninstall();
}

void tst_XcbCleanE2e::liveViewLayoutsAndClose()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    auto* pPage = app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
    QVERIFY(pPage);
    LiveVideoManager* pGrid = pPage->GetVideoManager();
    std::list<CChannelBean> lstCam;
    for (qint64 lDev : {101, 102, 104}) {
        std::list<CChannelBean> lst;
        CServiceManager::GetInstance()->DevGetChannelList(lDev, CHANNEL_TYPE_VIDEO, 0, lst);
        lstCam.splice(lstCam.end(), lst);
    }
    QVERIFY(lstCam.size() >= 16);
    for (int nLayout : {VLAYOUT_16, VLAYOUT_4, VLAYOUT_1, VLAYOUT_9, VLAYOUT_16}) {
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(nLayout));
        int i = 0;
        for (const CChannelBean& c : lstCam) {
            if (i >= 16)
                break;
            pGrid->SetSelPane(i++);
            pGrid->OnPlayStream(c.lChnId, 1);
        }
        QTest::qWait(400); // the panes play a while before the clock moves
        svc_test::AdvanceClock(400);
    }
    // Panes closed one by one, then all.
    for (int i = 0; i < 4; ++i)
        pGrid->ClosePane(i);
    QTest::qWait(300); // the X server's answers and errors come back; no signal says so
    pGrid->CloseAllPanes();
    QTest::qWait(300); // the X server's answers and errors come back; no signal says so
    NoErrors();
}

void tst_XcbCleanE2e::playbackSearchSyncClose()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    auto* pPage = app_test::OpenFromHome<PlayBackForm>(pFrame, PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK);
    QVERIFY(pPage);
    const QList<CHN_ID> lstIds{MakeChnId(1, 101), MakeChnId(2, 101), MakeChnId(3, 101), MakeChnId(4, 101)};
    pPage->VideoGrid()->SetSelPane(0);
    QVERIFY(playback_e2e::SelectAndSearch(pPage, lstIds));
    QTRY_VERIFY_WITH_TIMEOUT(pPage->PaneMgr(3)->GetChannel() == lstIds.at(3), 10000);
    QTest::qWait(800); // the panes play a while
    pPage->PlayCtrl()->ui->btnSync->click();
    QTRY_VERIFY(!pPage->Timeline()->GetRecordMap().isEmpty());
    const N_TIME_T lAt = pPage->Timeline()->GetRecordMap().first().empty()
                             ? 0
                             : pPage->Timeline()->GetRecordMap().first().front().nStartTime + 60;
    if (lAt > 0)
        playback_e2e::ClickTimeline(pPage, lAt, 1);
    QTest::qWait(800); // the panes play a while
    // Full screen and back, then every pane closed.
    pPage->OnFullScreen();
    QTest::qWait(600); // the window manager takes the full screen; no signal says so
    pPage->OnFullScreen();
    QTest::qWait(600); // the window manager leaves the full screen; no signal says so
    pPage->OnCloseAll();
    QTest::qWait(300); // the X server's answers and errors come back; no signal says so
    NoErrors();
}

void tst_XcbCleanE2e::videoWindowsOpenAndClose()
{
    QVERIFY(MainWindow());
    for (int nRound = 0; nRound < 3; ++nRound) {
        QPointer<WidgetForm> pWnd = new WidgetForm(true, nullptr);
        pWnd->SetTitle(QStringLiteral("A Entrance"));
        pWnd->resize(480, 340);
        pWnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWnd));
        auto* pPane = pWnd->findChild<VideoPlay*>();
        QVERIFY(pPane);
        pPane->PlayLive(MakeChnId(1 + nRound, 101), 1);
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(pPane->GetHwnd()), 5000);
        if (nRound == 1)
            pWnd->showMaximized();
        QTest::qWait(300); // the window plays a while
        pWnd->close();
        delete pWnd;
        QTest::qWait(200); // the X server's answers and errors come back; no signal says so
    }
    NoErrors();
}

// The live page goes to an auxiliary window with its playing panes and
// comes back; its panes are then shown, found on the screen and closed.
void tst_XcbCleanE2e::liveViewToAuxiliaryWindowAndBack()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    LiveForm* pPage = ShownLivePage(pFrame);
    QVERIFY(pPage);
    LiveVideoManager* pGrid = pPage->GetVideoManager();
    pGrid->SetPaneLayout(VLAYOUT_4);
    for (int i = 0; i < 4; ++i) {
        pGrid->SetSelPane(i);
        pGrid->OnPlayStream(MakeChnId(1 + i, 101), 1);
    }
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(pGrid->GetPane(3)->GetHwnd()), 10000);
    pFrame->OnDragTabOut(TAB_PAGE_LIVE1);
    QCOMPARE(pFrame->GetAuxWindows().size(), 1);
    AuxiliaryMonitorForm* pAux = pFrame->GetAuxWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(pAux, 10000));
    QTest::qWait(500); // the window plays a while
    pAux->close_slot();
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->GetAuxWindows().isEmpty(), 5000);
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_LIVE1);
    QTRY_VERIFY(pPage->isVisible());
    QTest::qWait(500); // the page plays a while
    for (int i = 0; i < 4; ++i) {
        VideoPlay* pPane = pGrid->GetPane(i);
        const QPoint pt = pPane->mapToGlobal(QPoint(pPane->width() / 2, pPane->height() / 2));
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(pt));
        QTest::mouseMove(pPane->GetVideoArea() ? pPane->GetVideoArea() : pPane);
    }
    pGrid->CloseAllPanes();
    QTest::qWait(300); // the X server's answers and errors come back; no signal says so
    NoErrors();
}

void tst_XcbCleanE2e::liveFullScreenLeftWhileTheWindowManagerLags_data()
{
    QTest::addColumn<bool>("bClose");
    QTest::newRow("another page chosen") << false;
    QTest::newRow("its tab closed") << true;
}

void tst_XcbCleanE2e::liveFullScreenLeftWhileTheWindowManagerLags()
{
    QFETCH(bool, bClose);
    const pid_t wm = wm_pause::ManagerPid();
    if (wm <= 0)
        QSKIP("needs a window manager (xvfb_run.sh --wm)");
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    QVERIFY(app_test::OpenFromHome<PlayBackForm>(pFrame, PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK));
    auto* pPage = qobject_cast<LiveForm*>(pFrame->FindPage(TAB_PAGE_LIVE1));
    if (!pPage || !pFrame->GetTabWidget()->GetOpenPages().contains(TAB_PAGE_LIVE1))
        pPage = app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
    QVERIFY(pPage);
    QCOMPARE(ShownLivePage(pFrame), pPage);
    QWidget* pHolder = pFrame->PageParent();
    QCOMPARE(pPage->parentWidget(), pHolder);
    pPage->OnFullScreen();
    QTRY_VERIFY(pPage->isWindow() && pPage->isVisible() && pPage->geometry() == pHolder->screen()->geometry());
    CCustomTabWidget* pTabs = pFrame->GetTabWidget();
    {
        // Back from full screen, and the page left before the manager let
        // its full screen window go.
        wm_pause::Stopped stopped(wm);
        pPage->OnFullScreen();
        if (bClose)
            pTabs->RemovePage(TAB_PAGE_LIVE1, true);
        else
            pTabs->SelectPage(TAB_PAGE_PLAYBACK);
        QTest::qWait(300); // the manager stays stopped this long: its lag is what is tested
    }
    QTRY_VERIFY(pFrame->isVisible());
    // The form goes back at most a second after the manager went on.
    QTest::qWait(1500); // the time the form has to go back is what is tested
    QVERIFY(!pPage->isWindow());
    QCOMPARE(pPage->parentWidget(), pHolder);
    QCOMPARE(pTabs->GetOpenPages().contains(TAB_PAGE_LIVE1), !bClose);
    PageForm* pCurrent = pFrame->FindPage(pTabs->GetCurrentPage());
    QVERIFY(pCurrent && pCurrent != pPage);
    // The current page alone shows.
    QTRY_VERIFY(pCurrent->isVisible());
    QVERIFY(!pPage->isVisible());
    // Chosen again, the live page shows in place of the other.
    if (bClose)
        QCOMPARE(app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1), pPage);
    QCOMPARE(ShownLivePage(pFrame), pPage);
    QVERIFY(!pPage->isWindow());
    QVERIFY(!pCurrent->isVisible());
    NoErrors();
}

void tst_XcbCleanE2e::logoutAndLoginAgain()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    LiveForm* pPage = ShownLivePage(pFrame);
    QVERIFY(pPage);
    pPage->GetVideoManager()->SetSelPane(0);
    pPage->GetVideoManager()->OnPlayStream(MakeChnId(1, 101), 1);
    QTRY_VERIFY_WITH_TIMEOUT(pPage->GetVideoManager()->GetPane(0)->GetPlayStatus().lChnId > 0, 10000);
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QTest::qWait(500); // the logout's windows go; no signal says so
    QVERIFY(MainWindow());
    QTest::qWait(800); // the X server's answers and errors come back; no signal says so
    NoErrors();
}

QTEST_MAIN(tst_XcbCleanE2e)
#include "tst_xcb_clean_e2e.moc"
