// The playback page reached from the home page after a real login to the
// demo installation, in a real X server (xvfb-run). Both library clocks stand
// at a fixed afternoon, which is the page's "today". Four cameras are
// searched and play, play synchronised at x4, a click on the timeline seeks
// all four, a tag is added and listed, a recording is locked and unlocked.
// With WC_SHOT_DIR set the steps are saved as playback_*.png.
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "playback/page/playback_form.h"
#include "playback/page/playback_videomanager.h"
#include "playback/playback_lockdetail.h"
#include "playback/playback_lockfile.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_rightpanel.h"
#include "playback/playback_tagview.h"
#include "playback/playback_videochnpanel.h"
#include "widgets/time/custom_calendar.h"
#include "playback/playbacktimelineform.h"
#include "playback/timelineview.h"
#include "playback/timelineviewheader.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/video/video_testseam.h"
#include "trees/device_panel.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"
#include "widgets/buttons/module_btn.h"
#include "video/zoom_preview_widget.h"

#include "app_test_env.h"
#include "playback_e2e_util.h"
#include "dialog_login.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QDateTime>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using namespace playback_e2e;

class tst_PlaybackPageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void searchPlaySyncSeekTagLock();

private:
    Frame* MainWindow() { return app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")); }
    QDateTime m_oNow;
};

void tst_PlaybackPageE2e::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    m_oNow = app_test::StandClocksAtAfternoon();
}

void tst_PlaybackPageE2e::cleanupTestCase()
{
    if (m_pDlg)
        m_pDlg->Logout(true);
    app_test::RunClocksFree();
    CServiceManager::GetInstance()->CleanupService();
}

void tst_PlaybackPageE2e::searchPlaySyncSeekTagLock()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    pFrame->resize(1600, 900);

    // The home page's tile opens the page.
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_PLAYBACK), 1);
    auto* pPage = app_test::OpenFromHome<PlayBackForm>(pFrame, PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK);
    QVERIFY(pPage);
    QTRY_COMPARE(pFrame->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_PLAYBACK));
    QCOMPARE(PlayBackForm::Today(), m_oNow.date());
    QCOMPARE(pPage->Calendar()->GetSelectedDate(), m_oNow.date());

    // Four cameras of the demo recorder that recorded at two common moments
    // on the device, checked in the channel tree.
    std::list<CChannelBean> lstCam;
    QCOMPARE(CServiceManager::GetInstance()->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0, lstCam), 0);
    const N_TIME_T lDayStart = QDateTime(m_oNow.date(), QTime(0, 0)).toSecsSinceEpoch();
    const N_TIME_T lNow = m_oNow.toSecsSinceEpoch();
    QList<CHN_ID> lstIds;
    N_TIME_T lAt1 = 0;
    N_TIME_T lAt2 = 0;
    for (auto a = lstCam.begin(); a != lstCam.end() && !lAt2; ++a)
        for (auto b = std::next(a); b != lstCam.end() && !lAt2; ++b)
            for (auto c = std::next(b); c != lstCam.end() && !lAt2; ++c)
                for (auto d = std::next(c); d != lstCam.end() && !lAt2; ++d) {
                    lstIds = {a->lChnId, b->lChnId, c->lChnId, d->lChnId};
                    lAt1 = CommonInstant(lstIds, RECSRC_DEVICE, lDayStart + 3600, lNow);
                    lAt2 = lAt1 ? CommonInstant(lstIds, RECSRC_DEVICE, lAt1 + 1800, lNow) : 0;
                }
    QVERIFY2(lAt2 > 0, "no four cameras recorded together twice");
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            pPage->SelectChannels(lstIds);
            QList<qint64> lstChecked;
            pPage->ChannelPanel()->GetCheckedChnIds(lstChecked, false, true);
            return lstChecked.size() == 4;
        }(),
        10000);
    QCOMPARE(pPage->GetSelChannels(), lstIds);

    pPage->QueryButton()->click();
    for (int i = 0; i < 4; ++i) {
        VideoPlay* pPane = pPage->Pane(i);
        QTRY_COMPARE_WITH_TIMEOUT(pPane->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD), 10000);
        QCOMPARE(pPane->GetPlaybackMgr()->GetChannel(), lstIds.at(i));
        QCOMPARE(pPane->GetPlaybackMgr()->GetDate(), m_oNow.date());
    }
    QTRY_VERIFY(!pPage->Timeline()->GetRecordMap().isEmpty());
    Shot(pFrame, "playback_four_panes.png");

    // Resting on the device row shows the device's preview of that moment
    // above the pointer; moving on hides it.
    ZoomPreviewWidget* pZoom = pPage->ZoomPreview(1);
    QTRY_VERIFY_WITH_TIMEOUT(pZoom->IsReady(), 10000);
    QCOMPARE(pZoom->GetChannel(), lstIds.at(0));
    TimelineView* pView = pPage->Timeline()->GetTimelineView();
    const QPoint ptHover = HoverTimeline(pPage, lAt1, 1);
    QTRY_VERIFY_WITH_TIMEOUT(pZoom->isVisible(), 10000);
    QCOMPARE(pZoom->size(), QSize(280, 160));
    QCOMPARE(pZoom->x(), pView->mapToGlobal(ptHover).x() - 140);
    QVERIFY(qAbs(pZoom->GetLastTime() - pView->GetHeader()->GetHoverTime()) <= 1);
    QVERIFY(!pPage->ZoomPreview(0)->isVisible());
    QVERIFY(!pPage->ZoomPreview(2)->isVisible());
    if (!m_strShots.isEmpty()) {
        QTest::qWait(300); // the picture reaches the screen; no signal says so
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
            QDir(m_strShots).filePath(QStringLiteral("playback_zoom_preview.png"))));
    }
    QTest::mouseMove(pView->viewport(), ptHover + QPoint(0, 3));
    QTRY_VERIFY(!pZoom->isVisible());
    QVERIFY(pZoom->IsNoShow());

    // Synchronised playback at x4 (speed code 5) from a click on the device row.
    PlaybackPlayctrl* pBar = pPage->PlayCtrl();
    pBar->ui->btnSync->click();
    QVERIFY(pPage->IsSync());
    int nX4 = -1;
    for (int i = 0; i < pBar->SpeedCount(); ++i) {
        if (pBar->SpeedList()[i] == 5)
            nX4 = i;
    }
    QVERIFY(nX4 >= 0);
    pBar->ui->sldSpeed->setValue(nX4);
    QCOMPARE(pPage->GetSyncSpeed(), 5);
    const N_TIME_T lFirst = ClickTimeline(pPage, lAt1, 1);
    QVERIFY(!pPage->IsSyncPaused());
    for (int i = 0; i < 4; ++i) {
        VideoPlay* pPane = pPage->Pane(i);
        QTRY_COMPARE_WITH_TIMEOUT(pPane->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(FollowsClock(pPage, pPane, lFirst), 10000);
        // Sync on already set the panes going: the new speed follows.
        QTRY_COMPARE_WITH_TIMEOUT(pPane->GetStatusBean()->GetPlayStatus().nSpeed, 5, 10000);
    }
    Shot(pFrame, "playback_sync_x4.png");

    // A second click seeks all four.
    const N_TIME_T lSecond = ClickTimeline(pPage, lAt2, 1);
    QVERIFY(qAbs(lSecond - lFirst) > 600);
    for (int i = 0; i < 4; ++i)
        QTRY_VERIFY_WITH_TIMEOUT(FollowsClock(pPage, pPage->Pane(i), lSecond), 10000);
    Shot(pFrame, "playback_sync_seek.png");

    // Sync off; a pane whose camera recorded on the centre plays the centre
    // row and gets a quick tag.
    pBar->ui->btnSync->click();
    QVERIFY(!pPage->IsSync());
    int nPane = -1;
    N_TIME_T lAtCentre = 0;
    for (int i = 0; i < 4 && !lAtCentre; ++i) {
        nPane = i;
        lAtCentre = CommonInstant({lstIds.at(i)}, RECSRC_CENTER, lDayStart + 3600, lNow);
    }
    QVERIFY(lAtCentre > 0);
    const CHN_ID lTagChn = lstIds.at(nPane);
    pPage->VideoGrid()->SetSelPane(nPane);
    ClickTimeline(pPage, lAtCentre, 0);
    QTRY_COMPARE_WITH_TIMEOUT(int(pPage->Timeline()->GetPlaySrc()), int(RECORD_SRC_CENTER), 10000);
    // The first click searched the centre and plays its day; now it seeks.
    const N_TIME_T lCentre = ClickTimeline(pPage, lAtCentre, 0);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(PlayTime(pPage->Pane(nPane)) - lCentre) <= 5, 10000);
    QTRY_VERIFY(pPage->Timeline()->GetChnId() == lTagChn);
    pPage->Timeline()->SetPlayPos(PlayTime(pPage->Pane(nPane)));
    pBar->ui->btnTag->click();
    PlaybackTagView* pTags = pPage->RightPanel()->m_pTagView;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const auto mapTags = pTags->GetTagMap();
            auto it = mapTags.find(lTagChn);
            return it != mapTags.end()
                   && std::any_of(it->second.begin(), it->second.end(),
                                  [](const CPlaybackTagInfo& t) { return t.strTagName == "TAG"; });
        }(),
        10000);
    RECORDTAG_LIST lstStored;
    std::string strNoKeys;
    CServiceManager::GetInstance()->AvSearchRecordTags(lTagChn, RECSRC_CENTER, lCentre - 3600, lCentre + 3600,
                                                       strNoKeys, lstStored);
    QVERIFY(std::any_of(lstStored.begin(), lstStored.end(),
                        [](const CPlaybackTagInfo& t) { return t.strTagName == "TAG"; }));
    Shot(pFrame, "playback_tag.png");

    // Lock a minute of the pane and unlock it again; the lock dialog is accepted.
    pPage->OnLockRecord(true);
    svc_test::AdvanceClock(60000);
    QTimer::singleShot(200, [] {
        if (auto* pDlg = qobject_cast<PlaybackLockDetail*>(QApplication::activeModalWidget()))
            pDlg->on_btnOK_clicked();
    });
    pPage->OnLockRecord(false);
    PlaybackLockFile* pLocks = pPage->RightPanel()->m_pLockView;
    std::map<CHN_ID, RECORDLOCK_LIST> mapLocks;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            pLocks->GetLocks(&mapLocks);
            return !mapLocks[lTagChn].empty();
        }(),
        10000);
    CPlaybackLockInfo oLock = mapLocks[lTagChn].front();
    QVERIFY(!oLock.strLockId.empty());
    QVERIFY(oLock.nEndTime > oLock.nStartTime);
    Shot(pFrame, "playback_locked.png");
    pPage->OnUnlockRecord(&oLock);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            pLocks->GetLocks(&mapLocks);
            return mapLocks[lTagChn].empty();
        }(),
        10000);
    RECORDLOCK_LIST lstLeft;
    CServiceManager::GetInstance()->AvSearchLockedRecord(lTagChn, oLock.nStartTime, oLock.nEndTime, RECSRC_NONE,
                                                         lstLeft);
    QVERIFY(lstLeft.empty());
}

QTEST_MAIN(tst_PlaybackPageE2e)
#include "tst_playback_page_e2e.moc"
