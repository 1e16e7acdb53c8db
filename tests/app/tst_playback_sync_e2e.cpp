// The playback page after a real login to the demo installation, in a real X
// server (xvfb-run), with both library clocks standing at a fixed afternoon:
// a second search while synchronised playback runs brings the new camera in
// at the synchronised time, or says "No Video"; a clip spans what the pane
// played; the demo's cameras with tags and locks show them once the centre
// row is played; sync switched on over four playing panes, then two more
// cameras searched, as an operator does it, with clicks through the X server.
// With WC_SHOT_DIR set the steps are saved as playback_sync_*.png.
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "framework/popinfo.h"
#include "playback/page/playback_form.h"
#include "playback/page/playback_videomanager.h"
#include "playback/playback_lockfile.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_rightpanel.h"
#include "playback/playback_tagview.h"
#include "playback/playback_videochnpanel.h"
#include "video/timeline/playbacktimelineform.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/video/video_testseam.h"
#include "video/record_cut.h"
#include "video/sync_clock.h"
#include "video/video_background.h"
#include "video/video_label.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"
#include "widgets/time/custom_calendar.h"
#include "widgets/buttons/module_btn.h"

#include "app_test_env.h"
#include "dialog_login.h"
#include "playback_e2e_util.h"
#include "tests/stays_still.h"
#include "tests/x11_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace playback_e2e;

class tst_PlaybackSyncE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void secondSearchJoinsSyncClock_data();
    void secondSearchJoinsSyncClock();
    void runEndKeepsChannel_data();
    void runEndKeepsChannel();
    void clipStartsAtPaneTime_data();
    void clipStartsAtPaneTime();
    void demoTagsAndLocksOnCentreRow();
    void syncButtonThenTwoMoreCameras_data();
    void syncButtonThenTwoMoreCameras();

private:
    Frame* MainWindow() { return app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")); }
    PlayBackForm* Page();
    // The page with every pane closed and sync off.
    PlayBackForm* ClearedPage();
    // The pane's picture as the screen shows it.
    static QImage Grab(QWidget* pWidget)
    {
        const QPoint pt = pWidget->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, pt.x(), pt.y(), pWidget->width(), pWidget->height())
            .toImage();
    }
    // Pixels of the picture brighter than a dark pane.
    static int LitPixels(const QImage& img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); y += 2) {
            for (int x = 0; x < img.width(); x += 2) {
                if (qGray(img.pixel(x, y)) > 60)
                    ++n;
            }
        }
        return n;
    }

    QDateTime m_oNow;
    QStringList m_lstNotices;
};

void tst_PlaybackSyncE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    m_oNow = app_test::StandClocksAtAfternoon();
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [this](PopMsg& oMsg) { m_lstNotices << oMsg.strMsg; });
}

void tst_PlaybackSyncE2e::cleanupTestCase()
{
    if (m_pDlg)
        m_pDlg->Logout(true);
    app_test::RunClocksFree();
    CServiceManager::GetInstance()->CleanupService();
}

void tst_PlaybackSyncE2e::init()
{
    m_lstNotices.clear();
}

PlayBackForm* tst_PlaybackSyncE2e::Page()
{
    Frame* pFrame = MainWindow();
    if (!pFrame)
        return nullptr;
    pFrame->resize(1280, 960);
    if (auto* pPage = qobject_cast<PlayBackForm*>(pFrame->GetPage(TAB_PAGE_PLAYBACK))) {
        if (pPage->isVisible())
            return pPage;
    }
    return app_test::OpenFromHome<PlayBackForm>(pFrame, PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK);
}

PlayBackForm* tst_PlaybackSyncE2e::ClearedPage()
{
    PlayBackForm* pPage = Page();
    if (!pPage)
        return nullptr;
    pPage->OnCloseAll();
    if (pPage->IsSync())
        pPage->PlayCtrl()->ui->btnSync->click();
    return pPage;
}

void tst_PlaybackSyncE2e::secondSearchJoinsSyncClock_data()
{
    QTest::addColumn<int>("first");     // cameras of the first search, from pane 0
    QTest::addColumn<int>("pane");      // the pane selected for the second search
    QTest::addColumn<bool>("recorded"); // the new camera recorded at the clock's time
    QTest::newRow("next empty pane") << 2 << 2 << true;
    QTest::newRow("replaces the first pane") << 2 << 0 << true;
    QTest::newRow("beyond the layout") << 4 << 4 << true;
    QTest::newRow("no recording at the clock") << 2 << 2 << false;
}

// Cameras play synchronised; one more searched into a pane starts at the
// synchronised time, and clicking on its pane brings no notice.
void tst_PlaybackSyncE2e::secondSearchJoinsSyncClock()
{
    QFETCH(int, first);
    QFETCH(int, pane);
    QFETCH(bool, recorded);
    PlayBackForm* pPage = ClearedPage();
    QVERIFY(pPage);
    pPage->VideoGrid()->SetPaneLayout(VLAYOUT_4);
    QCOMPARE(pPage->Calendar()->GetSelectedDate(), m_oNow.date());
    std::list<CChannelBean> lstCam;
    QCOMPARE(CServiceManager::GetInstance()->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0, lstCam), 0);
    const N_TIME_T lDayStart = QDateTime(m_oNow.date(), QTime(0, 0)).toSecsSinceEpoch();
    const N_TIME_T lNow = m_oNow.toSecsSinceEpoch();
    // first (+ 1) cameras that recorded on the device at one moment.
    const std::vector<CChannelBean> vecCam(lstCam.begin(), lstCam.end());
    const int nTogether = recorded ? first + 1 : first;
    QList<CHN_ID> lstIds;
    N_TIME_T lAt = 0;
    std::vector<int> vecPick(nTogether);
    std::function<bool(int, int)> fnPick = [&](int nDepth, int nFrom) {
        if (nDepth == nTogether) {
            lstIds.clear();
            for (int i : vecPick)
                lstIds << vecCam[i].lChnId;
            lAt = CommonInstant(lstIds, RECSRC_DEVICE, lDayStart + 3600, lNow);
            return lAt > 0;
        }
        for (int i = nFrom; i < int(vecCam.size()); ++i) {
            vecPick[nDepth] = i;
            if (fnPick(nDepth + 1, i + 1))
                return true;
        }
        return false;
    };
    QVERIFY2(fnPick(0, 0), "no cameras recorded together");
    if (!recorded) {
        // A camera of the day without a recording from ten minutes before the
        // moment on.
        std::list<CChannelBean> lstAll;
        for (qint64 lDev = 101; lDev <= 110; ++lDev) {
            std::list<CChannelBean> lstDev;
            if (CServiceManager::GetInstance()->DevGetChannelList(lDev, CHANNEL_TYPE_VIDEO, 0, lstDev) == 0)
                lstAll.splice(lstAll.end(), lstDev);
        }
        for (const CChannelBean& c : lstAll) {
            RECORD_LIST lst;
            CServiceManager::GetInstance()->AvSearchRecord(c.lChnId, RECSRC_DEVICE, RECTYPE_ALL, lDayStart, lNow, lst);
            const bool bNear = std::any_of(lst.begin(), lst.end(), [&](const CRecordBean& r) {
                return r.nEndTime >= lAt - 600;
            });
            if (!lst.empty() && !bNear && !lstIds.contains(c.lChnId)) {
                lstIds << c.lChnId;
                break;
            }
        }
        QVERIFY2(lstIds.size() == first + 1, "no camera without a recording at the moment");
    }

    pPage->VideoGrid()->SetSelPane(0);
    QVERIFY(SelectAndSearch(pPage, lstIds.mid(0, first)));
    for (int i = 0; i < first; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(pPage->Pane(i)->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD),
                                  10000);
    QTRY_VERIFY(!pPage->Timeline()->GetRecordMap().isEmpty());

    // Synchronised from a click on the device row.
    pPage->PlayCtrl()->ui->btnSync->click();
    QVERIFY(pPage->IsSync());
    const N_TIME_T lClicked = ClickTimeline(pPage, lAt, 1);
    QVERIFY(!pPage->IsSyncPaused());
    for (int i = 0; i < first; ++i)
        QTRY_VERIFY_WITH_TIMEOUT(FollowsClock(pPage, pPage->Pane(i), lClicked), 10000);

    // The last camera into the pane while the clock runs.
    m_lstNotices.clear();
    pPage->VideoGrid()->SetSelPane(pane);
    VideoPlay* pNew = pPage->Pane(pane);
    QVERIFY(SelectAndSearch(pPage, {lstIds.last()}));
    QTRY_COMPARE_WITH_TIMEOUT(pNew->GetPlaybackMgr()->GetChannel(), lstIds.last(), 10000);
    if (recorded) {
        // It joins the clock at once (well before the clock's next correction).
        QTRY_COMPARE_WITH_TIMEOUT(pNew->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD), 1500);
        QTRY_VERIFY_WITH_TIMEOUT(FollowsClock(pPage, pNew, lClicked), 1500);
    } else {
        // Nothing to play at the clock's time: the pane says so and waits.
        QTRY_COMPARE_WITH_TIMEOUT(pNew->GetMessageText(), VideoPlay::tr("No Video"), 1500);
        QVERIFY(!pNew->GetResumeArea()->isVisible());
        // Past the clock's next correction it still waits.
        test_wait::StaysStill(5500);
        QVERIFY(pNew->GetMessageLabel()->isVisible());
        QCOMPARE(pNew->GetMessageText(), VideoPlay::tr("No Video"));
        QCOMPARE(pNew->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE));
    }
    for (int i = 0; i < first; ++i) {
        if (i != pane)
            QVERIFY(FollowsClock(pPage, pPage->Pane(i), lClicked));
    }
    svc_test::AdvanceClock(500);
    Shot(pPage->window(), QStringLiteral("playback_sync_second_search_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'), 300);
    // The picture shows in the pane: the generated video, not a dark pane.
    if (recorded)
        QTRY_VERIFY(LitPixels(Grab(pNew)) > 200);

    // A click on the new pane selects it and says nothing.
    QWidget* pArea = pNew->GetVideoArea() ? pNew->GetVideoArea() : pNew;
    QTest::mouseClick(pArea, Qt::LeftButton, Qt::NoModifier, QPoint(pArea->width() / 2, pArea->height() / 2));
    test_wait::StaysStill(500);
    QCOMPARE(pPage->SelPane(), pane);
    QVERIFY2(m_lstNotices.isEmpty(), qPrintable(m_lstNotices.join('|')));
    QCOMPARE(pNew->GetStatusBean()->GetPlayStatus().nPlayType, int(recorded ? PLAYTYPE_RECORD : PLAYTYPE_NONE));
}

namespace {

// A run of a channel's recordings: segments of one run key, smart hits left out.
struct CRun
{
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
};

std::vector<CRun> DeviceRuns(CHN_ID lChnId, N_TIME_T lFrom, N_TIME_T lUntil)
{
    RECORD_LIST lst;
    CServiceManager::GetInstance()->AvSearchRecord(lChnId, RECSRC_DEVICE, RECTYPE_ALL, lFrom, lUntil, lst);
    std::vector<CRun> vec;
    int nKey = -1;
    for (const CRecordBean& r : lst) {
        if (r.nRecordType == RECTYPE_SMART)
            continue;
        if (vec.empty() || r.nRunKey != nKey)
            vec.push_back({r.nStartTime, r.nEndTime});
        vec.back().lEnd = r.nEndTime;
        nKey = r.nRunKey;
    }
    return vec;
}

} // namespace

void tst_PlaybackSyncE2e::runEndKeepsChannel_data()
{
    QTest::addColumn<bool>("last");     // the run is the last of the day so far
    QTest::newRow("next run") << false;
    QTest::newRow("last run of the day") << true;
}

// A synchronised pane that reaches the end of its run keeps its channel: it
// goes on to the next run, waiting at the gap on the master clock, or stands
// at the last run's end. Both clocks move only when the test moves them.
void tst_PlaybackSyncE2e::runEndKeepsChannel()
{
    QFETCH(bool, last);
    PlayBackForm* pPage = ClearedPage();
    QVERIFY(pPage);
    pPage->VideoGrid()->SetPaneLayout(VLAYOUT_4);
    const N_TIME_T lDayStart = QDateTime(m_oNow.date(), QTime(0, 0)).toSecsSinceEpoch();
    const N_TIME_T lNow = m_oNow.toSecsSinceEpoch();
    // A camera whose run ends at least ten minutes after the day began and,
    // for "next run", is followed by another; for "last run", by none
    // before now (and now at least ten minutes later).
    CHN_ID lChnId = 0;
    CRun oRun;
    CRun oNext;
    for (qint64 lDev = 101; lDev <= 110 && !lChnId; ++lDev) {
        std::list<CChannelBean> lstCam;
        CServiceManager::GetInstance()->DevGetChannelList(lDev, CHANNEL_TYPE_VIDEO, 0, lstCam);
        for (const CChannelBean& c : lstCam) {
            const std::vector<CRun> vecRuns = DeviceRuns(c.lChnId, lDayStart, lNow);
            for (size_t i = 0; i < vecRuns.size() && !lChnId; ++i) {
                const bool bLast = i + 1 == vecRuns.size();
                if (vecRuns[i].lEnd - vecRuns[i].lBegin < 600 || bLast != last)
                    continue;
                if (bLast ? vecRuns[i].lEnd + 600 > lNow : vecRuns[i + 1].lBegin - vecRuns[i].lEnd < 60)
                    continue;
                lChnId = c.lChnId;
                oRun = vecRuns[i];
                if (!bLast)
                    oNext = vecRuns[i + 1];
            }
            if (lChnId)
                break;
        }
    }
    QVERIFY2(lChnId > 0, "no camera with such a run today");

    pPage->VideoGrid()->SetSelPane(0);
    QVERIFY(SelectAndSearch(pPage, {lChnId}));
    VideoPlay* pPane = pPage->Pane(0);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD), 10000);
    QTRY_VERIFY(!pPage->Timeline()->GetRecordMap().isEmpty());

    // The sync clock on the video clock, started 20 s before the run ends.
    SyncClock::SetTimeSource([] { return svc_test::ClockMs(); });
    const std::unique_ptr<void, void (*)(void*)> oRestore(pPage, [](void*) { SyncClock::SetTimeSource(nullptr); });
    auto fnMaster = [pPage] { return pPage->Timeline()->GetSyncPoint().MediaAt(SyncClock::NowMs()) / 1000; };
    pPage->PlayCtrl()->ui->btnSync->click();
    QVERIFY(pPage->IsSync());
    const N_TIME_T lClicked = ClickTimeline(pPage, oRun.lEnd - 20, 1);
    QVERIFY2(lClicked >= oRun.lBegin && lClicked < oRun.lEnd, qPrintable(QString::number(oRun.lEnd - lClicked)));
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(PlayTime(pPane) - fnMaster()) <= 1, 10000);

    // Past the run's end; then a click on the pane selects it and says nothing.
    svc_test::AdvanceClock((oRun.lEnd - fnMaster() + 10) * 1000);
    QTest::qWait(1200);     // the sync clock's next tick on the page
    m_lstNotices.clear();
    pPage->VideoGrid()->SetSelPane(1);
    QWidget* pArea = pPane->GetVideoArea() ? pPane->GetVideoArea() : pPane;
    QTest::mouseClick(pArea, Qt::LeftButton, Qt::NoModifier, QPoint(pArea->width() / 2, pArea->height() / 2));
    QTRY_COMPARE(pPage->SelPane(), 0);
    test_wait::StaysStill([&] { return m_lstNotices.isEmpty(); }, 1200);
    QVERIFY2(m_lstNotices.isEmpty(), qPrintable(m_lstNotices.join('|')));
    if (last) {
        // It stands at the run's end, channel kept.
        QTRY_VERIFY_WITH_TIMEOUT(PlayTime(pPane) == oRun.lEnd, 5000);
        QCOMPARE(pPane->GetPlaybackMgr()->GetChannel(), lChnId);
        svc_test::AdvanceClock(60000);
        QVERIFY(test_wait::StaysStill([&] { return pPane->GetPlaybackMgr()->GetChannel() == lChnId; }, 1200));
        QCOMPARE(PlayTime(pPane), oRun.lEnd);
        return;
    }
    // In the gap it waits at the next run's first frame.
    QTRY_VERIFY_WITH_TIMEOUT(PlayTime(pPane) == oNext.lBegin, 5000);
    QCOMPARE(pPane->GetPlaybackMgr()->GetChannel(), lChnId);
    QCOMPARE(pPane->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD));
    // Once the master reaches it, it plays in step.
    svc_test::AdvanceClock((oNext.lBegin - fnMaster() + 30) * 1000);
    QTRY_VERIFY_WITH_TIMEOUT(PlayTime(pPane) > oNext.lBegin && qAbs(PlayTime(pPane) - fnMaster()) <= 1, 5000);
    QCOMPARE(pPane->GetPlaybackMgr()->GetChannel(), lChnId);
    Shot(pPage->window(), QStringLiteral("playback_sync_next_run.png"), 300);
}

void tst_PlaybackSyncE2e::clipStartsAtPaneTime_data()
{
    QTest::addColumn<bool>("sync");
    QTest::newRow("alone") << false;
    QTest::newRow("synchronised") << true;
}

// The clip dialog offers the span the pane played between the two clicks
// of its clip button.
void tst_PlaybackSyncE2e::clipStartsAtPaneTime()
{
    QFETCH(bool, sync);
    PlayBackForm* pPage = ClearedPage();
    QVERIFY(pPage);
    const N_TIME_T lDayStart = QDateTime(m_oNow.date(), QTime(0, 0)).toSecsSinceEpoch();
    const CHN_ID lChnId = MakeChnId(1, 101);
    const N_TIME_T lAt = CommonInstant({lChnId}, RECSRC_DEVICE, lDayStart + 3600, m_oNow.toSecsSinceEpoch());
    QVERIFY(lAt > 0);
    pPage->VideoGrid()->SetSelPane(0);
    QVERIFY(SelectAndSearch(pPage, {lChnId}));
    VideoPlay* pPane = pPage->Pane(0);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD), 10000);
    QTRY_VERIFY(!pPage->Timeline()->GetRecordMap().isEmpty());
    if (sync)
        pPage->PlayCtrl()->ui->btnSync->click();
    QCOMPARE(pPage->IsSync(), sync);
    const N_TIME_T lClicked = ClickTimeline(pPage, lAt, 1);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(PlayTime(pPane) - lClicked) <= 5, 10000);
    QTest::qWait(300); // the playback runs on from the clicked time: its advance is measured

    const N_TIME_T lFrom = PlayTime(pPane);
    pPane->OnCut();
    QVERIFY(pPane->GetStatusBean()->IsClipping());
    // Eight seconds of the pane's playing.
    svc_test::AdvanceClock(8000);
    QTRY_VERIFY(PlayTime(pPane) >= lFrom + 7);
    const N_TIME_T lTo = PlayTime(pPane);
    QDateTime oBegin;
    QDateTime oEnd;
    bool bShown = false;
    QTimer::singleShot(300, this, [&] {
        auto* pDlg = qobject_cast<RecordCut*>(QApplication::activeModalWidget());
        if (!pDlg)
            return;
        bShown = true;
        const QList<QDateTimeEdit*> lstEdits = pDlg->findChildren<QDateTimeEdit*>();
        if (lstEdits.size() >= 2) {
            oBegin = lstEdits.at(0)->dateTime();
            oEnd = lstEdits.at(1)->dateTime();
        }
        Shot(pDlg, QStringLiteral("playback_clip_%1.png").arg(QTest::currentDataTag()));
        pDlg->reject();
    });
    pPane->OnCut();
    QTRY_VERIFY(bShown);
    QVERIFY2(m_lstNotices.isEmpty(), qPrintable(m_lstNotices.join('|')));
    QVERIFY2(qAbs(oBegin.toSecsSinceEpoch() - lFrom) <= 1,
             qPrintable(oBegin.toString() + " / " + QDateTime::fromSecsSinceEpoch(lFrom).toString()));
    QVERIFY2(qAbs(oEnd.toSecsSinceEpoch() - lTo) <= 1,
             qPrintable(oEnd.toString() + " / " + QDateTime::fromSecsSinceEpoch(lTo).toString()));
}

// "B Entrance", "B Reception" and "大门" carry tags and locks on their centre
// recordings: searching one and playing its centre row lists them.
void tst_PlaybackSyncE2e::demoTagsAndLocksOnCentreRow()
{
    PlayBackForm* pPage = ClearedPage();
    QVERIFY(pPage);
    const N_TIME_T lDayStart = QDateTime(m_oNow.date(), QTime(0, 0)).toSecsSinceEpoch();
    const N_TIME_T lNow = m_oNow.toSecsSinceEpoch();
    CHN_ID lChnId = 0;
    N_TIME_T lAt = 0;
    for (CHN_ID lId : {MakeChnId(1, 102), MakeChnId(2, 102), MakeChnId(1, 104)}) {
        lAt = CommonInstant({lId}, RECSRC_CENTER, lDayStart, lNow);
        if (lAt) {
            lChnId = lId;
            break;
        }
    }
    QVERIFY2(lChnId > 0, "no marked camera recorded on the centre today");
    pPage->VideoGrid()->SetSelPane(0);
    QVERIFY(SelectAndSearch(pPage, {lChnId}));
    VideoPlay* pPane = pPage->Pane(0);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlaybackMgr()->GetChannel(), lChnId, 10000);
    QTRY_VERIFY(!pPage->Timeline()->GetRecordMap().isEmpty());
    ClickTimeline(pPage, lAt, 0);
    QTRY_COMPARE_WITH_TIMEOUT(int(pPage->Timeline()->GetPlaySrc()), int(RECORD_SRC_CENTER), 10000);
    QTRY_VERIFY(!pPage->Timeline()->GetRecordMap().value(RECORD_SRC_CENTER).empty());

    RECORDTAG_LIST lstTags;
    std::string strNoKeys;
    CServiceManager::GetInstance()->AvSearchRecordTags(lChnId, RECSRC_CENTER, lDayStart, lDayStart + 86399, strNoKeys,
                                                       lstTags);
    QVERIFY(!lstTags.empty());
    PlaybackTagView* pTags = pPage->RightPanel()->m_pTagView;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const auto mapTags = pTags->GetTagMap();
            auto it = mapTags.find(lChnId);
            return it != mapTags.end() && it->second.size() == lstTags.size();
        }(),
        10000);
    PlaybackLockFile* pLocks = pPage->RightPanel()->m_pLockView;
    std::map<CHN_ID, RECORDLOCK_LIST> mapLocks;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            pLocks->GetLocks(&mapLocks);
            return mapLocks[lChnId].size() == 1;
        }(),
        10000);
    QVERIFY(!mapLocks[lChnId].front().strRemarks.empty());
    Shot(pPage->window(), QStringLiteral("playback_demo_tags.png"), 300);
}

namespace {

// The video cameras of the demo's recorders and cameras.
std::vector<CChannelBean> DemoCameras()
{
    std::vector<CChannelBean> vec;
    for (qint64 lDev : {101, 102, 104, 105, 106, 107, 108, 109, 110}) {
        std::list<CChannelBean> lst;
        if (CServiceManager::GetInstance()->DevGetChannelList(lDev, CHANNEL_TYPE_VIDEO, 0, lst) == 0)
            vec.insert(vec.end(), lst.begin(), lst.end());
    }
    return vec;
}

// The channel's device recordings of the day up to now.
RECORD_LIST DayRecords(CHN_ID lChnId, N_TIME_T lDayStart, N_TIME_T lNow)
{
    RECORD_LIST lst;
    CServiceManager::GetInstance()->AvSearchRecord(lChnId, RECSRC_DEVICE, RECTYPE_ALL, lDayStart, lNow, lst);
    return lst;
}

} // namespace

void tst_PlaybackSyncE2e::syncButtonThenTwoMoreCameras_data()
{
    // How long the panes' workers wait before each playback answer: on a
    // busy machine the answer of a pane's ended session comes after the
    // new search was sent.
    QTest::addColumn<int>("answerDelayMs");
    QTest::newRow("answers at once") << 0;
    QTest::newRow("playback answers 300 ms late") << 300;
    QTest::newRow("playback answers 1 s late") << 1000;
}

// Four cameras play; the sync button starts them together at the selected
// pane's time; two more cameras are ticked and searched. They take the
// panes from the selected one on; the one without a recording at the
// master time or after says "No Video"; a click on any pane selects it
// and raises no notice.
void tst_PlaybackSyncE2e::syncButtonThenTwoMoreCameras()
{
    QFETCH(int, answerDelayMs);
    VideoBackground::SetPlaybackAnswerDelay(answerDelayMs);
    const std::unique_ptr<void, void (*)(void*)> oRestore(this,
                                                          [](void*) { VideoBackground::SetPlaybackAnswerDelay(0); });
    PlayBackForm* pPage = ClearedPage();
    QVERIFY(pPage);
    x11_input::Connection oX;
    QVERIFY(oX.IsOpen());
    pPage->VideoGrid()->SetPaneLayout(VLAYOUT_4);
    const N_TIME_T lDayStart = QDateTime(m_oNow.date(), QTime(0, 0)).toSecsSinceEpoch();
    const N_TIME_T lNow = m_oNow.toSecsSinceEpoch();
    const std::vector<CChannelBean> vecCam = DemoCameras();
    QList<CHN_ID> lstFirst;
    for (const CChannelBean& c : vecCam) {
        if (lstFirst.size() < 4 && !DayRecords(c.lChnId, lDayStart, lNow).empty())
            lstFirst << c.lChnId;
    }
    QCOMPARE(lstFirst.size(), 4);

    pPage->VideoGrid()->SetSelPane(0);
    QVERIFY(SelectAndSearch(pPage, lstFirst));
    for (int i = 0; i < 4; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(pPage->Pane(i)->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD),
                                  10000);
    // The sync button alone: the master time is where pane 0 plays (the
    // video clock stands).
    const N_TIME_T lMaster = PlayTime(pPage->Pane(0));
    QVERIFY(lMaster > lDayStart);
    pPage->PlayCtrl()->ui->btnSync->click();
    QVERIFY(pPage->IsSync());
    QTRY_VERIFY(pPage->Timeline()->GetSyncPoint().IsSet());
    QVERIFY(!pPage->IsSyncPaused());

    // One camera recorded at the master time, one with nothing from then on.
    CHN_ID lRecorded = 0;
    CHN_ID lNothingLeft = 0;
    for (const CChannelBean& c : vecCam) {
        if (lstFirst.contains(c.lChnId))
            continue;
        const RECORD_LIST lst = DayRecords(c.lChnId, lDayStart, lNow);
        const bool bAt = std::any_of(lst.begin(), lst.end(), [&](const CRecordBean& r) {
            return r.nRecordType != RECTYPE_SMART && r.nStartTime <= lMaster - 60 && r.nEndTime >= lMaster + 600;
        });
        const bool bLater = std::any_of(lst.begin(), lst.end(), [&](const CRecordBean& r) {
            return r.nEndTime >= lMaster - 600;
        });
        if (bAt && !lRecorded)
            lRecorded = c.lChnId;
        else if (!bLater && !lNothingLeft)
            lNothingLeft = c.lChnId;
    }
    QVERIFY2(lRecorded && lNothingLeft, "no cameras for the second search");

    m_lstNotices.clear();
    QVERIFY(SelectAndSearch(pPage, {lRecorded, lNothingLeft}));
    // From the selected pane on, in the tree's order; the others keep their
    // cameras.
    // (a failure says where each camera went)
    const auto panes = [pPage] {
        QStringList lst;
        for (int i = 0; i < 4; ++i)
            lst << QString::number(pPage->Pane(i)->GetPlaybackMgr()->GetChannel());
        return QStringLiteral("panes %1, selected %2").arg(lst.join(QLatin1Char(' '))).arg(pPage->SelPane());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        (QSet<CHN_ID>{pPage->Pane(0)->GetPlaybackMgr()->GetChannel(), pPage->Pane(1)->GetPlaybackMgr()->GetChannel()}
         == QSet<CHN_ID>{lRecorded, lNothingLeft}),
        qPrintable(panes() + QStringLiteral(", wanted %1 and %2 in the first two").arg(lRecorded).arg(lNothingLeft)),
        10000);
    QCOMPARE(pPage->Pane(2)->GetPlaybackMgr()->GetChannel(), lstFirst.at(2));
    QCOMPARE(pPage->Pane(3)->GetPlaybackMgr()->GetChannel(), lstFirst.at(3));
    const int nRecorded = pPage->Pane(0)->GetPlaybackMgr()->GetChannel() == lRecorded ? 0 : 1;
    const int nEmpty = 1 - nRecorded;
    QTRY_COMPARE_WITH_TIMEOUT(pPage->Pane(nRecorded)->GetStatusBean()->GetPlayStatus().nPlayType,
                              int(PLAYTYPE_RECORD), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(FollowsClock(pPage, pPage->Pane(nRecorded), lMaster), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(pPage->Pane(nEmpty)->GetMessageText(), VideoPlay::tr("No Video"), 10000);
    QVERIFY(pPage->Pane(nEmpty)->GetMessageLabel()->isVisible());
    Shot(pPage->window(), QStringLiteral("playback_sync_button_two_more.png"), 300);

    // Clicks as the operator's, through the X server: each pane is selected,
    // no notice comes (the pane's mouse handling answers 200 ms later).
    pPage->window()->raise();
    for (int nPane : {nEmpty, nRecorded, 2, 3, nEmpty}) {
        VideoPlay* pPane = pPage->Pane(nPane);
        oX.Click(pPane->mapToGlobal(pPane->rect().center()));
        QTRY_COMPARE(pPage->SelPane(), nPane);
        test_wait::StaysStill([&] { return m_lstNotices.isEmpty(); }, 600);
        QVERIFY2(m_lstNotices.isEmpty(), qPrintable(QString::number(nPane) + ": " + m_lstNotices.join('|')));
    }
    QCOMPARE(pPage->Pane(nEmpty)->GetMessageText(), VideoPlay::tr("No Video"));
    QCOMPARE(pPage->Pane(nEmpty)->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE));
}

QTEST_MAIN(tst_PlaybackSyncE2e)
#include "tst_playback_sync_e2e.moc"
