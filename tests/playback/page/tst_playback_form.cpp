// The playback page on the demo site, headless, with both library clocks at
// noon of the fixed test day: the search conditions per mode and source, the
// channel limit, the sync rules, tags, the download request per playback type
// and the refusals for want of a right.
#include "playback/page/playback_form.h"
#include "playback/page/playback_videomanager.h"
#include "playback/page/rcdtype_combobox.h"

#include "favourites/collect_panel.h"
#include "video/views/view_panel.h"
#include "playback/playback_fileview.h"
#include "playback/playback_lockfile.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_rightpanel.h"
#include "playback/playback_tagview.h"
#include "playback/playback_videochnpanel.h"
#include "trees/treeviewex.h"
#include "video/timeline/playbacktimelineform.h"
#include "video/screen_ids.h"
#include "video/sync_clock.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"
#include "widgets/time/custom_calendar.h"
#include "widgets/time/customdatetimeedit.h"
#include "video/zoom_preview_widget.h"

#include "svc/resultcode.h"
#include "svc/video/video_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/playback/panel_test_util.h"

#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace PlaybackRules;

namespace {

// What one pane manager asked its worker for.
struct Requests
{
    QList<CHN_ID> lstPlay;          // search-and-play, by channel
    QList<CHN_ID> lstSearch;        // search only
    QList<uint> lstSrc;
    QList<int> lstType;
    QList<CSearchRecordInfo> lstAlarm;
    QList<QList<CHN_ID> > lstLocal;
    QList<CPlaybackTagInfo> lstTags;
    QList<int> lstPlaySpeed;        // play requests from a time, with their speed
    QList<QDate> lstPlayDate;       // the day of each search-and-play
};

// Gives the channels the right to download (4), all but the one at
// nWithout, which loses it; false when a step fails.
bool DownloadRightAllBut(const QList<CHN_ID>& lstIds, int nWithout)
{
    for (int i = 0; i < lstIds.size(); ++i) {
        CChannelBean oChn;
        if (CServiceManager::GetInstance()->GetChnInfo(lstIds.at(i), oChn) != 0)
            return false;
        const int nPrivilege = i == nWithout ? (oChn.nPrivilege & ~4) : (oChn.nPrivilege | 4);
        if (svc_test::SetChannelPrivilege(lstIds.at(i), nPrivilege) != 0)
            return false;
    }
    return true;
}

} // namespace

class tst_PlaybackForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startState();
    void recordTypeTreeOnFirstPopup();
    void sparePanesComeAfterTheShow();
    void rangeEditsBuiltOnFirstUse();
    void sidePanelsBuiltWhenFirstShown();
    void normalSearchFromSelectedPane();
    void normalSearchWithSyncOnlySearches();
    void secondSearchReplacesPaneSessions();
    void rangeSearch_data();
    void rangeSearch();
    void sourceSwitch();
    void localSearch_data();
    void localSearch();
    void viewsPanelWithoutViewDoesNothing();
    void seventeenChannels();
    void syncRules();
    void syncKeepsPanesOnTheMasterClock();
    void firstClickOnAnUnsearchedStoragePlaysTheClickedTime();
    void tagRules();
    void downloadRequest_data();
    void downloadRequest();
    void clipNeedsTheEmittingPanesRight();
    void viewsPanelEditFollowsRight9_data();
    void viewsPanelEditFollowsRight9();
    void previewOfSource_data();
    void previewOfSource();
    void previewsCreatedWithThePage();
    void timelineHoverPlaysTheSourcesPreview_data();
    void timelineHoverPlaysTheSourcesPreview();
    void paneSliderPreviewUsesPreview0_data();
    void paneSliderPreviewUsesPreview0();
    void previewsFollowTheSelectedPaneAfterTheZoomTimer();
    void listedRecordGoesToPreview0OutsideType0_data();
    void listedRecordGoesToPreview0OutsideType0();

private:
    void Watch();
    QList<CHN_ID> Cameras(int nCount) const;
    // A time before the page's day at which every channel has a device
    // recording (the demo recordings have gaps that move with the date);
    // 0 when none is found.
    N_TIME_T CommonRecordedTime(const QList<CHN_ID>& lstIds) const;
    // Checks the channels in the channel tree once it is built.
    bool Check(const QList<CHN_ID>& lstIds);
    // Searches and plays the channels from pane 0 on; true when all play.
    bool PlayChannels(const QList<CHN_ID>& lstIds);
    void SelectType(int nValue);
    // Fires the page's zoom timer as its expiry would.
    void FireZoomTimer();
    // A device recording of the channel on the day before the page's day.
    CRecordBean DeviceRecord(CHN_ID lChnId) const;

    video_test::SvcFixture m_oSvc;
    std::unique_ptr<PlayBackForm> m_pPage;
    std::unique_ptr<test_notices::Notices> m_pNotices;
    Requests m_arrReq[VideoManager::kPlaybackPanes];
    QDate m_oDay;
};

void tst_PlaybackForm::initTestCase()
{
    panel_test::RegisterRecordPointers();
    QVERIFY(m_oSvc.Start());
    // The page's today: a day whose every camera recorded on all storages.
    m_oDay = video_test::SvcFixture::FullDay(video_test::DemoChannel());
    QVERIFY(m_oDay.isValid());
    m_oDay = m_oDay.addDays(1);
}

void tst_PlaybackForm::cleanupTestCase()
{
    // A keyword box's clear-button fade (160 ms) outlives the last page; it
    // deletes itself once it has run.
    QTest::qWait(400); // the fade's own run passes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_oSvc.Stop();
}

void tst_PlaybackForm::init()
{
    video_test::SvcFixture::SetNow(QDateTime(m_oDay, QTime(12, 0)).toSecsSinceEpoch());
    m_pNotices.reset(new test_notices::Notices);
    m_pPage.reset(new PlayBackForm(ScreenId::kPlayback));
    m_pPage->resize(1400, 900);
    m_pPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPage.get()));
    m_pPage->InitPage();
    for (Requests& r : m_arrReq)
        r = Requests();
    Watch();
}

void tst_PlaybackForm::cleanup()
{
    SyncClock::SetTimeSource(nullptr);
    m_pPage.reset();
    m_pNotices.reset();
}

void tst_PlaybackForm::Watch()
{
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        VideoPlaybackMgr* m = m_pPage->PaneMgr(i);
        Requests* r = &m_arrReq[i];
        connect(m, &VideoPlaybackMgr::search_and_playback, this,
                [r](const CSearchRecordInfo& o, uint nSrc, QDate oDate, N_HWND, int) {
                    r->lstPlay << o.lstChnId.front();
                    r->lstPlayDate << oDate;
                    r->lstSrc << nSrc;
                    r->lstType << o.nRecordType;
                });
        connect(m, &VideoPlaybackMgr::search_record, this, [r](CHN_ID l, QDate, uint nSrc, int nType) {
            r->lstSearch << l;
            r->lstSrc << nSrc;
            r->lstType << nType;
        });
        connect(m, &VideoPlaybackMgr::search_alarmrec, this,
                [r](const CSearchRecordInfo& o, uint) { r->lstAlarm << o; });
        connect(m, &VideoPlaybackMgr::search_record_local, this,
                [r](const QList<CHN_ID>& l, N_TIME_T, N_TIME_T) { r->lstLocal << l; });
        connect(m, &VideoPlaybackMgr::search_picture, this,
                [r](const QList<CHN_ID>& l, N_TIME_T, N_TIME_T) { r->lstLocal << l; });
        connect(m, &VideoPlaybackMgr::add_tag, this, [r](const CPlaybackTagInfo& t, uint) { r->lstTags << t; });
        typedef void (VideoPlaybackMgr::*PlayFromTime)(CHN_ID, const RECORD_LIST&, N_TIME_T, uint, int, N_HWND, int,
                                                       bool);
        connect(m, static_cast<PlayFromTime>(&VideoPlaybackMgr::play_record), this,
                [r](CHN_ID, const RECORD_LIST&, N_TIME_T, uint, int, N_HWND, int nSpeed, bool) {
                    r->lstPlaySpeed << nSpeed;
                });
    }
}

N_TIME_T tst_PlaybackForm::CommonRecordedTime(const QList<CHN_ID>& lstIds) const
{
    for (int nBack = 1; nBack <= 30; ++nBack) {
        N_TIME_T lBegin = 0;
        N_TIME_T lEnd = 0;
        RecordSearch::DayRange(m_oDay.addDays(-nBack), lBegin, lEnd);
        std::vector<RECORD_LIST> vecRecords;
        for (CHN_ID lId : lstIds) {
            RECORD_LIST lstRecord;
            CServiceManager::GetInstance()->AvSearchRecord(lId, RECSRC_DEVICE, RECTYPE_ALL, lBegin, lEnd,
                                                           lstRecord);
            vecRecords.push_back(lstRecord);
        }
        // A minute of footage on every channel, away from the day's ends.
        for (N_TIME_T t = lBegin + 3600; t + 3600 < lEnd; t += 60) {
            const bool bAll = std::all_of(vecRecords.begin(), vecRecords.end(), [t](const RECORD_LIST& lst) {
                return std::any_of(lst.begin(), lst.end(), [t](const CRecordBean& r) {
                    return r.nRecordType != RECORD_TYPE_SMART && r.nStartTime <= t && t + 60 <= r.nEndTime;
                });
            });
            if (bAll)
                return t;
        }
    }
    return 0;
}

QList<CHN_ID> tst_PlaybackForm::Cameras(int nCount) const
{
    QList<CHN_ID> lstIds;
    std::list<qint64> lstDev;
    CServiceManager::GetInstance()->DevGetDeviceList(tagDeviceType(0), lstDev);
    for (qint64 lDevId : lstDev) {
        std::list<CChannelBean> lstChn;
        CServiceManager::GetInstance()->DevGetChannelList(lDevId, CHANNEL_TYPE_VIDEO, 0, lstChn);
        for (const CChannelBean& c : lstChn) {
            if (lstIds.size() < nCount && !lstIds.contains(c.lChnId))
                lstIds << c.lChnId;
        }
    }
    return lstIds;
}

bool tst_PlaybackForm::Check(const QList<CHN_ID>& lstIds)
{
    return QTest::qWaitFor(
        [&] {
            m_pPage->SelectChannels(lstIds);
            QList<qint64> lstChecked;
            m_pPage->ChannelPanel()->GetCheckedChnIds(lstChecked, false, true);
            return lstChecked.size() == qMin(lstIds.size(), 16);
        },
        10000);
}

bool tst_PlaybackForm::PlayChannels(const QList<CHN_ID>& lstIds)
{
    if (!Check(lstIds))
        return false;
    m_pPage->QueryButton()->click();
    return QTest::qWaitFor(
        [&] {
            for (int i = 0; i < lstIds.size(); ++i) {
                if (m_pPage->Pane(i)->GetStatusBean()->GetPlayStatus().nPlayType != PLAYTYPE_RECORD
                    || m_pPage->PaneMgr(i)->GetChannel() != lstIds.at(i))
                    return false;
            }
            return true;
        },
        10000);
}

void tst_PlaybackForm::SelectType(int nValue)
{
    QVERIFY(m_pPage->RecordTypeBox()->SelectValue(nValue));
    m_pPage->OnSetPlaybackType(m_pPage->RecordTypeBox()->currentIndex());
}

void tst_PlaybackForm::recordTypeTreeOnFirstPopup()
{
    QWidget oHost;
    auto* pBox = new RcdTypeComboBox(&oHost);
    oHost.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oHost));
    // Shown but not opened: its pop-up tree is not made part of the box yet.
    QVERIFY(!pBox->findChild<QTreeWidget*>());
    QCOMPARE(pBox->currentData(Qt::UserRole).toInt(), 0);
    // A kind under a group, chosen before the first opening.
    QVERIFY(pBox->SelectValue(3004));
    QCOMPARE(pBox->currentData(Qt::UserRole).toInt(), 3004);
    pBox->showPopup();
    QCOMPARE(pBox->view(), static_cast<QAbstractItemView*>(pBox->Tree()));
    QTRY_VERIFY(pBox->Tree()->isVisible());
    QCOMPARE(pBox->Tree()->topLevelItemCount(), 4);
    QCOMPARE(pBox->Tree()->topLevelItem(3)->childCount(), 9);
    QVERIFY(pBox->Tree()->currentItem());
    QCOMPARE(pBox->Tree()->currentItem()->data(0, Qt::UserRole).toInt(), 3004);
    pBox->hidePopup();
    // And a top-level value afterwards.
    QVERIFY(pBox->SelectValue(300));
    QCOMPARE(pBox->currentData(Qt::UserRole).toInt(), 300);
}

void tst_PlaybackForm::startState()
{
    QCOMPARE(m_pPage->GetSource(), int(kSourceDevice));
    QCOMPARE(m_pPage->GetPlaybackType(), 0);
    QVERIFY(!m_pPage->IsSync());
    QVERIFY(m_pPage->IsSyncPaused());
    QCOMPARE(m_pPage->GetSyncSpeed(), int(PLAY_SPEED_NORMAL));
    QCOMPARE(m_pPage->VideoGrid()->GetLayout(), 3);
    QCOMPARE(m_pPage->SelPane(), 0);
    // Today is the library clock's day, never the wall clock's.
    QCOMPARE(m_pPage->Calendar()->GetSelectedDate(), m_oDay);
    QCOMPARE(m_pPage->StartEdit()->dateTime(), QDateTime(m_oDay, QTime(0, 0, 0)));
    QCOMPARE(m_pPage->EndEdit()->dateTime(), QDateTime(m_oDay, QTime(23, 59, 59)));
    // The bar's download button opens the download dialog.
    QVERIFY(m_pPage->PlayCtrl()->ui->btnDownload->isVisibleTo(m_pPage.get()));
    QVERIFY(m_pPage->TimeRangePanel()->isHidden());
}

void tst_PlaybackForm::sparePanesComeAfterTheShow()
{
    // A page of its own, built from nothing while the test watches.
    m_pPage.reset();
    PlayBackForm oPage(ScreenId::kPlayback);
    oPage.resize(1400, 900);
    oPage.show();
    // Shown with its first layout's four panes; the other twelve and the
    // previews follow over the next turns of the event loop.
    PlaybackVideoManager* pGrid = oPage.VideoGrid();
    for (int i = 0; i < 4; ++i)
        QVERIFY(pGrid->GetPane(i));
    for (int i = 4; i < VideoManager::kPlaybackPanes; ++i)
        QVERIFY(!pGrid->GetPane(i));
    QTRY_VERIFY(pGrid->GetPane(VideoManager::kPlaybackPanes - 1));
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i)
        QCOMPARE(oPage.Pane(i), pGrid->GetPane(i));
    QVERIFY(oPage.ZoomPreview(2));

    // A pane built later searches like the first ones.
    oPage.InitPage();
    const QList<CHN_ID> lstIds = Cameras(1);
    QCOMPARE(lstIds.size(), 1);
    QList<CHN_ID> lstPlay;
    connect(oPage.PaneMgr(12), &VideoPlaybackMgr::search_and_playback, this,
            [&lstPlay](const CSearchRecordInfo& o, uint, QDate, N_HWND, int) { lstPlay << o.lstChnId.front(); });
    QVERIFY(QTest::qWaitFor(
        [&] {
            oPage.SelectChannels(lstIds);
            QList<qint64> lstChecked;
            oPage.ChannelPanel()->GetCheckedChnIds(lstChecked, false, true);
            return lstChecked.size() == 1;
        },
        10000));
    pGrid->SetSelPane(12);
    oPage.QueryButton()->click();
    QCOMPARE(lstPlay, lstIds);
}

// The range's edits are built when first asked for, on the day the page
// started from (not the day they are built on), with the pop-up edits'
// names.
void tst_PlaybackForm::rangeEditsBuiltOnFirstUse()
{
    m_pPage.reset();
    PlayBackForm oPage(ScreenId::kPlayback);
    QVERIFY(oPage.TimeRangePanel()->findChildren<CustomDateTimeEdit*>().isEmpty());
    video_test::SvcFixture::SetNow(QDateTime(m_oDay.addDays(1), QTime(8, 0)).toSecsSinceEpoch());
    QCOMPARE(oPage.StartEdit()->dateTime(), QDateTime(m_oDay, QTime(0, 0, 0)));
    QCOMPARE(oPage.EndEdit()->dateTime(), QDateTime(m_oDay, QTime(23, 59, 59)));
    const QList<CustomDateTimeEdit*> lstEdits = oPage.TimeRangePanel()->findChildren<CustomDateTimeEdit*>();
    QCOMPARE(lstEdits.size(), 2);
    for (CustomDateTimeEdit* pEdit : lstEdits) {
        QCOMPARE(pEdit->objectName(), QStringLiteral("CustomPopDateTimeEdit"));
        QCOMPARE(pEdit->displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    }
}

// The favourites and views panels are made when their buttons first show
// them: the favourites with its tree read, check boxes on and drag off.
void tst_PlaybackForm::sidePanelsBuiltWhenFirstShown()
{
    QVERIFY(!m_pPage->findChild<CollectPanel*>());
    QVERIFY(!m_pPage->findChild<ViewPanel*>());
    auto* pStack = m_pPage->findChild<QStackedWidget*>();
    auto* pFavBtn = m_pPage->findChild<QPushButton*>(QStringLiteral("btnCollect"));
    QVERIFY(pFavBtn);
    pFavBtn->click();
    auto* pFav = m_pPage->findChild<CollectPanel*>();
    QVERIFY(pFav);
    QCOMPARE(pStack->currentWidget(), pFav);
    QVERIFY(pFav->isVisible());
    QCOMPARE(m_pPage->FavouritesPanel(), pFav);
    QVERIFY(pFav->IsModelRead());
    const QAbstractItemModel* pModel = pFav->findChild<TreeViewEx*>()->model();
    QCOMPARE(pModel->rowCount(), 1);
    const QModelIndex idxRoot = pModel->index(0, 0);
    QVERIFY(pModel->rowCount(idxRoot) > 0);
    QVERIFY(pModel->flags(idxRoot) & Qt::ItemIsUserCheckable);
    QCOMPARE(pFav->findChild<TreeViewEx*>()->dragDropMode(), QAbstractItemView::NoDragDrop);
    QCOMPARE(pFav->GetModuleType(), 6);
    QVERIFY(!m_pPage->findChild<ViewPanel*>());
    m_pPage->findChild<QPushButton*>(QStringLiteral("btnView"))->click();
    auto* pViews = m_pPage->findChild<ViewPanel*>();
    QVERIFY(pViews);
    QCOMPARE(pStack->currentWidget(), pViews);
    QCOMPARE(m_pPage->ViewsPanel(), pViews);
    QCOMPARE(m_pPage->findChildren<CollectPanel*>().size(), 1);
}

void tst_PlaybackForm::normalSearchFromSelectedPane()
{
    const QList<CHN_ID> lstIds = Cameras(5);
    QCOMPARE(lstIds.size(), 5);
    QVERIFY(Check(lstIds));
    m_pPage->VideoGrid()->SetSelPane(12);
    m_pPage->QueryButton()->click();
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        const QList<CHN_ID> lstWant = i >= 12 ? QList<CHN_ID>{lstIds.at(i - 12)} : QList<CHN_ID>();
        QCOMPARE(m_arrReq[i].lstPlay, lstWant);
        QVERIFY(m_arrReq[i].lstSearch.isEmpty());
    }
    // The device's recordings of every kind, on the calendar's day.
    QCOMPARE(m_arrReq[12].lstSrc, QList<uint>{RECORD_SRC_DEVICE});
    QCOMPARE(m_arrReq[12].lstType, QList<int>{20});
    QCOMPARE(m_pPage->GetPageDate(), m_oDay);
    QVERIFY(VideoManager::WndCountOf(m_pPage->VideoGrid()->GetLayout()) >= 16);
    // Once the panes answer, the tree marks the channels they hold.
    const auto boundSet = [this] {
        const QList<CHN_ID> lstBound = m_pPage->ChannelPanel()->BoundChannels();
        return QSet<CHN_ID>(lstBound.begin(), lstBound.end());
    };
    QTRY_COMPARE_WITH_TIMEOUT(boundSet(), QSet<CHN_ID>(lstIds.begin(), lstIds.begin() + 4), 10000);
    // The tree is unchecked afterwards.
    QList<qint64> lstChecked;
    m_pPage->ChannelPanel()->GetCheckedChnIds(lstChecked, false, true);
    QVERIFY(lstChecked.isEmpty());
}

void tst_PlaybackForm::normalSearchWithSyncOnlySearches()
{
    m_pPage->OnSyncPlay(true);
    const QList<CHN_ID> lstIds = Cameras(2);
    QVERIFY(Check(lstIds));
    m_pPage->QueryButton()->click();
    QCOMPARE(m_arrReq[0].lstSearch, QList<CHN_ID>{lstIds.at(0)});
    QCOMPARE(m_arrReq[1].lstSearch, QList<CHN_ID>{lstIds.at(1)});
    QVERIFY(m_arrReq[0].lstPlay.isEmpty() && m_arrReq[1].lstPlay.isEmpty());
}

// A second query with a new day and nothing checked searches the panes'
// channels again on that day, in their panes, replacing what they played.
void tst_PlaybackForm::secondSearchReplacesPaneSessions()
{
    const QList<CHN_ID> lstIds = Cameras(2);
    QVERIFY(PlayChannels(lstIds));
    QList<qint64> lstChecked;
    m_pPage->ChannelPanel()->GetCheckedChnIds(lstChecked, false, true);
    QVERIFY(lstChecked.isEmpty());
    const QDate oNewDay = m_oDay.addDays(-1);
    m_pPage->Calendar()->SetDateTime(QDateTime(oNewDay, QTime(0, 0, 0)));
    for (Requests& r : m_arrReq)
        r = Requests();
    m_pNotices.reset(new test_notices::Notices);
    m_pPage->QueryButton()->click();
    QVERIFY(m_pNotices->Texts().isEmpty());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(m_arrReq[i].lstPlay, QList<CHN_ID>{lstIds.at(i)});
        QCOMPARE(m_arrReq[i].lstPlayDate, QList<QDate>{oNewDay});
    }
    for (int i = 2; i < VideoManager::kPlaybackPanes; ++i)
        QVERIFY(m_arrReq[i].lstPlay.isEmpty());
    QCOMPARE(m_pPage->GetPageDate(), oNewDay);
    // The panes answer with the new day's recordings.
    for (int i = 0; i < 2; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(m_pPage->PaneMgr(i)->GetChannel(), lstIds.at(i), 10000);
}

void tst_PlaybackForm::rangeSearch_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("span");
    QTest::addColumn<int>("recordType");     // -1: refused
    QTest::addColumn<QString>("notice");
    const QString strOrder = QStringLiteral("The start time should be earlier than the end time.");
    QTest::newRow("event, a day") << 1000 << 1000 << qint64(86400) << 1 << QString();
    QTest::newRow("motion detection") << 1001 << 1000 << qint64(3600) << 2 << QString();
    QTest::newRow("video loss, one week") << 1003 << 1000 << qint64(604800) << 4 << QString();
    QTest::newRow("vca, a week and a second") << 3000 << 3000 << qint64(604801) << -1
                                              << QStringLiteral("The search time should not exceed one week.");
    QTest::newRow("scene change") << 3006 << 3000 << qint64(600) << 16 << QString();
    QTest::newRow("event, equal times") << 1002 << 1000 << qint64(0) << -1 << strOrder;
}

void tst_PlaybackForm::rangeSearch()
{
    QFETCH(int, value);
    QFETCH(int, type);
    QFETCH(qint64, span);
    QFETCH(int, recordType);
    QFETCH(QString, notice);
    SelectType(value);
    QCOMPARE(m_pPage->GetPlaybackType(), type);
    QVERIFY(m_pPage->TimeRangePanel()->isVisibleTo(m_pPage.get()));
    const QList<CHN_ID> lstIds = Cameras(3);
    QVERIFY(Check(lstIds));
    const QDateTime oStart(m_oDay.addDays(-8), QTime(6, 0));
    m_pPage->StartEdit()->setDateTime(oStart);
    m_pPage->EndEdit()->setDateTime(oStart.addSecs(span));
    const int nNotices = m_pNotices->Count();
    m_pPage->QueryButton()->click();
    if (recordType < 0) {
        QVERIFY(m_arrReq[0].lstAlarm.isEmpty());
        QCOMPARE(m_pNotices->Count(), nNotices + 1);
        QCOMPARE(m_pNotices->Texts().last(), notice);
        return;
    }
    QCOMPARE(m_arrReq[0].lstAlarm.size(), 1);
    const CSearchRecordInfo& o = m_arrReq[0].lstAlarm.front();
    QCOMPARE(o.nRecordType, recordType);
    QCOMPARE(QList<CHN_ID>(o.lstChnId.begin(), o.lstChnId.end()), lstIds);
    QCOMPARE(o.nBeginTime, oStart.toSecsSinceEpoch());
    QCOMPARE(o.nEndTime, oStart.toSecsSinceEpoch() + span);
    for (int i = 1; i < VideoManager::kPlaybackPanes; ++i)
        QVERIFY(m_arrReq[i].lstAlarm.isEmpty());
    // The searched channels carry the bound mark; the tree is unchecked.
    QCOMPARE(m_pPage->ChannelPanel()->BoundChannels(), lstIds);
    QList<qint64> lstChecked;
    m_pPage->ChannelPanel()->GetCheckedChnIds(lstChecked, false, true);
    QVERIFY(lstChecked.isEmpty());
}

void tst_PlaybackForm::sourceSwitch()
{
    SelectType(1001);
    {
        // Cancelled: nothing changes and the device button stays checked.
        MessageBoxWatcher oNo(false);
        m_pPage->LocalButton()->click();
        QCOMPARE(oNo.texts, QStringList{"Switching the source will clear current search results. Continue?"});
    }
    QCOMPARE(m_pPage->GetSource(), int(kSourceDevice));
    QVERIFY(m_pPage->DeviceButton()->isChecked());
    QCOMPARE(m_pPage->GetPlaybackType(), 1000);
    {
        MessageBoxWatcher oYes(true);
        m_pPage->LocalButton()->click();
    }
    QCOMPARE(m_pPage->GetSource(), int(kSourceLocal));
    QCOMPARE(m_pPage->GetPlaybackType(), int(kTypeLocalRecord));
    m_pPage->PictureRadio()->click();
    QCOMPARE(m_pPage->GetPlaybackType(), int(kTypeLocalPicture));
    QVERIFY(m_pPage->PicturePanel()->isVisibleTo(m_pPage.get()));
    QVERIFY(!m_pPage->VideoGrid()->isVisibleTo(m_pPage.get()));
    // Back to the device: the selector's item (motion detection) again.
    {
        MessageBoxWatcher oYes(true);
        m_pPage->DeviceButton()->click();
    }
    QCOMPARE(m_pPage->GetSource(), int(kSourceDevice));
    QCOMPARE(m_pPage->GetPlaybackType(), 1000);
}

void tst_PlaybackForm::localSearch_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<qint64>("span");
    QTest::addColumn<bool>("searched");
    QTest::newRow("recordings, a month") << false << qint64(31 * 86400) << true;
    QTest::newRow("recordings, equal times") << false << qint64(0) << false;
    QTest::newRow("pictures, a second") << true << qint64(1) << true;
}

void tst_PlaybackForm::localSearch()
{
    QFETCH(bool, picture);
    QFETCH(qint64, span);
    QFETCH(bool, searched);
    {
        MessageBoxWatcher oYes(true);
        m_pPage->LocalButton()->click();
    }
    if (picture)
        m_pPage->PictureRadio()->click();
    const QList<CHN_ID> lstIds = Cameras(2);
    QVERIFY(Check(lstIds));
    const QDateTime oStart(m_oDay, QTime(1, 0));
    m_pPage->StartEdit()->setDateTime(oStart);
    m_pPage->EndEdit()->setDateTime(oStart.addSecs(span));
    m_pPage->QueryButton()->click();
    QCOMPARE(m_arrReq[0].lstLocal, searched ? QList<QList<CHN_ID> >{lstIds} : QList<QList<CHN_ID> >());
    if (!searched)
        QCOMPARE(m_pNotices->Texts().last(), QStringLiteral("The start time should be earlier than the end time."));
}

void tst_PlaybackForm::viewsPanelWithoutViewDoesNothing()
{
    m_pPage->findChild<QStackedWidget*>()->setCurrentWidget(m_pPage->ViewsPanel());
    QCOMPARE(m_pPage->ViewsPanel()->GetSelViewId(), qint64(-1));
    const int nNotices = m_pNotices->Count();
    m_pPage->QueryButton()->click();
    QCOMPARE(m_pNotices->Count(), nNotices);
    for (const Requests& r : m_arrReq)
        QVERIFY(r.lstPlay.isEmpty() && r.lstSearch.isEmpty());
}

void tst_PlaybackForm::seventeenChannels()
{
    const QList<CHN_ID> lstIds = Cameras(17);
    QCOMPARE(lstIds.size(), 17);
    QVERIFY(Check(lstIds.mid(0, 10)));
    QCOMPARE(m_pPage->GetSelChannels(), lstIds.mid(0, 10));
    m_pPage->SelectChannels(lstIds);
    QVERIFY(m_pNotices->Texts().contains(QStringLiteral("Up to 16 video channels are allowed at a time.")));
    // The ten kept, then new ones in the tree's order up to 16; the tree
    // shows exactly those.
    QCOMPARE(m_pPage->GetSelChannels().size(), 16);
    QCOMPARE(m_pPage->GetSelChannels().mid(0, 10), lstIds.mid(0, 10));
    QList<qint64> lstChecked;
    m_pPage->ChannelPanel()->GetCheckedChnIds(lstChecked, false, true);
    QCOMPARE(QSet<qint64>(lstChecked.begin(), lstChecked.end()),
             QSet<qint64>(m_pPage->GetSelChannels().begin(), m_pPage->GetSelChannels().end()));
}

void tst_PlaybackForm::syncRules()
{
    const QList<CHN_ID> lstIds = Cameras(4);
    QVERIFY(PlayChannels(lstIds));
    PlayBackTimelineForm* pTimeline = m_pPage->Timeline();

    // Outside sync a sync play request does nothing.
    const N_TIME_T lAt = CommonRecordedTime(lstIds);
    QVERIFY(lAt > 0);
    m_pPage->OnPlaySyncRecord(lAt, RECORD_SRC_DEVICE);
    for (const Requests& r : m_arrReq)
        QVERIFY(r.lstPlaySpeed.isEmpty());

    // Sync on while the panes play: none is stopped; all go on together
    // from where the selected pane played, on the timeline's clock (here the
    // video clock, which moves only when told).
    SyncClock::SetTimeSource([] { return svc_test::ClockMs(); });
    m_pPage->VideoGrid()->SetSelPane(0);
    // The selected pane at a time every channel has recorded.
    m_pPage->OnPlayRecord(lAt, RECORD_SRC_DEVICE);
    N_TIME_T lSelTime = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        CServiceManager::GetInstance()->AvGetPlayTime(m_pPage->Pane(0)->GetHwnd(), lSelTime) == 0 && lSelTime == lAt,
        10000);
    m_pPage->OnSyncPlay(true);
    QVERIFY(m_pPage->IsSync());
    QVERIFY(!m_pPage->IsSyncPaused());
    QCOMPARE(int(pTimeline->m_enSyncSrc), int(RECORD_SRC_DEVICE));
    const qint64 nMasterMs = pTimeline->GetSyncPoint().nMediaMs;
    QCOMPARE(lSelTime, lAt);
    QVERIFY2(std::llabs(nMasterMs - qint64(lSelTime) * 1000) <= 2000, qPrintable(QString::number(nMasterMs)));
    for (int i = 0; i < 4; ++i) {
        QTRY_COMPARE_WITH_TIMEOUT(m_pPage->Pane(i)->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD),
                                  10000);
        QTRY_VERIFY_WITH_TIMEOUT(std::llabs(svc_test::SessionMediaMs(m_pPage->Pane(i)->GetHwnd())
                                            - pTimeline->GetSyncPoint().MediaAt(SyncClock::NowMs()))
                                     <= 2000,
                                 10000);
    }
    m_pPage->OnStop();
    QVERIFY(m_pPage->IsSyncPaused());

    // The speed goes to the page and the timeline's clock.
    m_pPage->OnChangeSpeed(PLAYBACK_SPEED_E(6));
    QCOMPARE(m_pPage->GetSyncSpeed(), 6);

    // A click on the timeline in sync starts every pane of the layout at
    // the sync speed (only the requests of this click count: the panes were
    // asked to play at normal speed before).
    for (Requests& r : m_arrReq)
        r = Requests();
    pTimeline->OnPlayRecord(lAt, RECORD_SRC_DEVICE);
    QVERIFY(!m_pPage->IsSyncPaused());
    for (int i = 0; i < 4; ++i) {
        QTRY_VERIFY(!m_arrReq[i].lstPlay.isEmpty() || !m_arrReq[i].lstPlaySpeed.isEmpty());
        if (!m_arrReq[i].lstPlaySpeed.isEmpty())
            QCOMPARE(m_arrReq[i].lstPlaySpeed.last(), 6);
        QTRY_COMPARE_WITH_TIMEOUT(m_pPage->Pane(i)->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD),
                                  10000);
    }
    for (int i = 4; i < VideoManager::kPlaybackPanes; ++i)
        QVERIFY(m_arrReq[i].lstPlaySpeed.isEmpty());

    // Pause and play act on the sync state.
    m_pPage->OnPausePlay(false);
    QVERIFY(m_pPage->IsSyncPaused());
    m_pPage->OnPausePlay(true);
    QVERIFY(!m_pPage->IsSyncPaused());
    // Stop: paused, every pane stopped.
    m_pPage->OnStop();
    QVERIFY(m_pPage->IsSyncPaused());
    for (int i = 0; i < 4; ++i)
        QTRY_VERIFY(m_pPage->Pane(i)->GetStatusBean()->GetPlayStatus().nPlayType != PLAYTYPE_RECORD);
    // A mode change turns sync off.
    SelectType(1000);
    QVERIFY(!m_pPage->IsSync());
}

void tst_PlaybackForm::syncKeepsPanesOnTheMasterClock()
{
    // The sync clock on the video clock, which moves only when told.
    SyncClock::SetTimeSource([] { return svc_test::ClockMs(); });
    const QList<CHN_ID> lstIds = Cameras(4);
    QVERIFY(PlayChannels(lstIds));
    const N_TIME_T lAt = CommonRecordedTime(lstIds);
    QVERIFY(lAt > 0);
    PlayBackTimelineForm* pTimeline = m_pPage->Timeline();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    auto hWnd = [&](int i) { return m_pPage->Pane(i)->GetHwnd(); };
    auto masterMs = [&] { return pTimeline->GetSyncPoint().MediaAt(svc_test::ClockMs()); };
    // Every pane within nTolerance ms of the master, at nSpeed, not paused
    // unless the master stands.
    auto inStep = [&](qint64 nTolerance, int nSpeed) {
        for (int i = 0; i < lstIds.size(); ++i) {
            CPlayStatusBean oSession;
            const qint64 nMs = svc_test::SessionMediaMs(hWnd(i));
            if (nMs < 0 || std::llabs(nMs - masterMs()) > nTolerance || !svc_test::SessionState(hWnd(i), oSession)
                || oSession.nSpeed != nSpeed || (oSession.bPause != 0) != m_pPage->IsSyncPaused())
                return false;
        }
        return true;
    };

    m_pPage->OnSyncPlay(true);
    m_pPage->OnChangeSpeed(PLAYBACK_SPEED_E(5));
    pTimeline->OnPlayRecord(lAt, RECORD_SRC_DEVICE);
    // The day was not searched: every pane plays from the clicked time, on the master.
    QTRY_VERIFY_WITH_TIMEOUT(inStep(0, 5), 10000);
    QCOMPARE(masterMs(), qint64(lAt) * 1000);
    svc_test::AdvanceClock(2000);
    QCOMPARE(masterMs(), qint64(lAt) * 1000 + 8000);
    QVERIFY(inStep(0, 5));

    // One pane lags 5 s, one leads 3 s: the next tick puts them back.
    QCOMPARE(pSvc->AvSetPlayTimeMs(hWnd(1), masterMs() - 5000), 0);
    QCOMPARE(pSvc->AvSetPlayTimeMs(hWnd(2), masterMs() + 3000), 0);
    QVERIFY(!inStep(SyncClock::kFrameIntervalMs, 5));
    svc_test::AdvanceClock(1000);
    pTimeline->OnSyncTimeOut();
    QTRY_VERIFY_WITH_TIMEOUT(inStep(SyncClock::kFrameIntervalMs, 5), 10000);

    // One pane at another speed, one paused on its own: the next tick again.
    QCOMPARE(pSvc->AvSpeedPlay(hWnd(3), PLAY_SPEED_NORMAL), 0);
    QCOMPARE(pSvc->AvPausePlay(hWnd(0), 1), 0);
    svc_test::AdvanceClock(1000);
    QVERIFY(!inStep(SyncClock::kFrameIntervalMs, 5));
    pTimeline->OnSyncTimeOut();
    QTRY_VERIFY_WITH_TIMEOUT(inStep(SyncClock::kFrameIntervalMs, 5), 10000);

    // Paused: every pane stands on the master, however long.
    m_pPage->OnPausePlay(false);
    QTRY_VERIFY_WITH_TIMEOUT(inStep(SyncClock::kFrameIntervalMs, 5), 10000);
    const qint64 nStood = masterMs();
    svc_test::AdvanceClock(3000);
    QCOMPARE(masterMs(), nStood);
    QVERIFY(inStep(SyncClock::kFrameIntervalMs, 5));

    // Resumed at x8: together at once, and a second later still.
    m_pPage->OnPausePlay(true);
    m_pPage->OnChangeSpeed(PLAYBACK_SPEED_E(6));
    QTRY_VERIFY_WITH_TIMEOUT(inStep(SyncClock::kFrameIntervalMs, 6), 10000);
    svc_test::AdvanceClock(1000);
    QCOMPARE(masterMs(), nStood + 8000);
    QVERIFY(inStep(SyncClock::kFrameIntervalMs, 6));
}

void tst_PlaybackForm::firstClickOnAnUnsearchedStoragePlaysTheClickedTime()
{
    // The page has searched today's device recordings; a click on the
    // centre row of the day before, which no search has asked for yet.
    const QList<CHN_ID> lstIds = Cameras(1);
    QVERIFY(PlayChannels(lstIds));
    const QDate oDay = m_oDay.addDays(-1);
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    RecordSearch::DayRange(oDay, lBegin, lEnd);
    RECORD_LIST lstCentre;
    CServiceManager::GetInstance()->AvSearchRecord(lstIds.front(), RECSRC_CENTER, RECTYPE_ALL, lBegin, lEnd, lstCentre);
    const auto it = std::find_if(lstCentre.begin(), lstCentre.end(), [lBegin](const CRecordBean& r) {
        return r.nRecordType != RECORD_TYPE_SMART && r.nStartTime > lBegin + 3600 && r.nEndTime - r.nStartTime > 120;
    });
    QVERIFY(it != lstCentre.end());
    const N_TIME_T lClicked = it->nStartTime + 60;
    QVERIFY(!m_pPage->PaneMgr(0)->GetRecordCache().contains(oDay));
    m_pPage->Timeline()->OnPlayRecord(lClicked, RECORD_SRC_CENTER);
    QTRY_COMPARE_WITH_TIMEOUT(m_pPage->PaneMgr(0)->GetPlaySrc(), uint(RECORD_SRC_CENTER), 10000);
    N_TIME_T lPlaying = 0;
    QCOMPARE(CServiceManager::GetInstance()->AvGetPlayTime(m_pPage->Pane(0)->GetHwnd(), lPlaying), 0);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(lPlaying), QDateTime::fromSecsSinceEpoch(lClicked));
}

void tst_PlaybackForm::tagRules()
{
    const QList<CHN_ID> lstIds = Cameras(4);
    QVERIFY(PlayChannels(lstIds));
    PlayBackTimelineForm* pTimeline = m_pPage->Timeline();
    const N_TIME_T lAt = QDateTime(m_oDay, QTime(9, 0)).toSecsSinceEpoch();

    // Not on the centre: refused, nothing sent.
    pTimeline->SetPlaySrc(RECORD_SRC_DEVICE);
    pTimeline->SetPlayPos(lAt);
    m_pPage->OnQuickTag();
    for (const Requests& r : m_arrReq)
        QVERIFY(r.lstTags.isEmpty());

    // On the centre at position 0: not sent.
    pTimeline->SetPlaySrc(RECORD_SRC_CENTER);
    pTimeline->SetPlayPos(0);
    m_pPage->OnQuickTag();
    for (const Requests& r : m_arrReq)
        QVERIFY(r.lstTags.isEmpty());

    // Sync off: one tag, for the selected pane's channel.
    m_pPage->VideoGrid()->SetSelPane(1);
    pTimeline->SetPlaySrc(RECORD_SRC_CENTER);
    pTimeline->SetPlayPos(lAt);
    m_pPage->OnQuickTag();
    QCOMPARE(m_arrReq[1].lstTags.size(), 1);
    QCOMPARE(m_arrReq[1].lstTags.front().lChnId, lstIds.at(1));
    QCOMPARE(m_arrReq[1].lstTags.front().strTagName, std::string("TAG"));
    QCOMPARE(m_arrReq[1].lstTags.front().lTagTime, lAt);
    QVERIFY(m_arrReq[0].lstTags.isEmpty());

    // Sync on, playing the centre: one tag per pane that plays back.
    m_pPage->OnSyncPlay(true);
    pTimeline->OnPlayRecord(lAt, RECORD_SRC_CENTER);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int i = 0; i < 4; ++i) {
                if (m_pPage->Pane(i)->GetStatusBean()->GetPlayStatus().nPlayType != PLAYTYPE_RECORD)
                    return false;
            }
            return true;
        }(),
        10000);
    for (Requests& r : m_arrReq)
        r.lstTags.clear();
    m_pPage->OnQuickTag();
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        QCOMPARE(m_arrReq[i].lstTags.size(), i < 4 ? 1 : 0);
        if (i < 4)
            QCOMPARE(m_arrReq[i].lstTags.front().lChnId, lstIds.at(i));
    }
}

void tst_PlaybackForm::downloadRequest_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("normal") << 0;
    QTest::newRow("event") << 1000;
    QTest::newRow("vca") << 3000;
}

void tst_PlaybackForm::downloadRequest()
{
    QFETCH(int, type);
    const QList<CHN_ID> lstIds = Cameras(3);
    // Channel 0 and 2 may be downloaded, channel 1 may not.
    QVERIFY(DownloadRightAllBut(lstIds, 1));
    QVERIFY(PlayChannels(lstIds));
    m_pPage->VideoGrid()->SetSelPane(0);
    // Another mode closes the panes: the request then has no current recording.
    if (type != 0)
        SelectType(type);
    PlaybackRightPanel* pRight = m_pPage->RightPanel();
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> > mapRecords;
    CRecordBean oRec;
    oRec.nStartTime = QDateTime(m_oDay, QTime(8, 0)).toSecsSinceEpoch();
    oRec.nEndTime = oRec.nStartTime + 600;
    for (CHN_ID l : lstIds) {
        oRec.lChnId = l;
        mapRecords[l][RECORD_SRC_CENTER] = RECORD_LIST{oRec};
    }
    pRight->m_pFileView->SetRecords(mapRecords);
    std::map<CHN_ID, RECORDTAG_LIST> mapTags;
    std::map<CHN_ID, RECORDLOCK_LIST> mapLocks;
    for (CHN_ID l : lstIds) {
        CPlaybackTagInfo oTag;
        oTag.lChnId = l;
        oTag.strTagId = "t";
        oTag.lTagTime = oRec.nStartTime + 10;
        oTag.strTagName = "TAG";
        mapTags[l] = RECORDTAG_LIST{oTag};
        CPlaybackLockInfo oLock;
        oLock.lChnId = l;
        oLock.strLockId = "l";
        oLock.nStartTime = oRec.nStartTime;
        oLock.nEndTime = oRec.nStartTime + 60;
        mapLocks[l] = RECORDLOCK_LIST{oLock};
    }
    pRight->m_pTagView->SetTagMap(mapTags);
    pRight->m_pLockView->SetLocks(mapLocks);

    const N_TIME_T lBegin = oRec.nStartTime;
    const N_TIME_T lEnd = oRec.nEndTime;
    DownloadRequest oReq;
    // Pane 2 while pane 0 is selected: the emitting pane's recording.
    QCOMPARE(m_pPage->SelPane(), 0);
    QVERIFY(m_pPage->BuildDownloadRequest(2, lBegin, lEnd, oReq));
    QCOMPARE(oReq.nPlaybackType, type);
    QCOMPARE(oReq.mapRecords.keys(), (QList<CHN_ID>{lstIds.at(0), lstIds.at(2)}));
    QCOMPARE(int(oReq.mapTags.size()), 2);
    QVERIFY(oReq.mapTags.count(lstIds.at(1)) == 0);
    QCOMPARE(int(oReq.mapLocks.size()), 2);
    QVERIFY(oReq.mapLocks.count(lstIds.at(1)) == 0);
    QCOMPARE(oReq.bHasCurrent, type == 0);
    if (type == 0) {
        QCOMPARE(oReq.oCurrent.lChnId, lstIds.at(2));
        QCOMPARE(oReq.oCurrent.nStartTime, lBegin);
        QCOMPARE(oReq.oCurrent.nEndTime, lEnd);
        QCOMPARE(oReq.oCurrent.nRecordSrc, int(m_pPage->PaneMgr(2)->GetPlaySrc()));
        QCOMPARE(oReq.oCurrent.nRecordType, m_pPage->PaneMgr(2)->GetRecordType());
    }
    // The pane of the channel without the right: refused with the notice.
    if (type == 0) {
        const int nNotices = m_pNotices->Count();
        QVERIFY(!m_pPage->BuildDownloadRequest(1, lBegin, lEnd, oReq));
        QCOMPARE(m_pNotices->Count(), nNotices + 1);
        QCOMPARE(m_pNotices->Texts().last(), QStringLiteral("You do not have permission for this operation."));
        QVERIFY(oReq.mapRecords.isEmpty() && !oReq.bHasCurrent);
    }
}

void tst_PlaybackForm::clipNeedsTheEmittingPanesRight()
{
    const QList<CHN_ID> lstIds = Cameras(3);
    QVERIFY(DownloadRightAllBut(lstIds, 1));
    QVERIFY(PlayChannels(lstIds));
    m_pPage->VideoGrid()->SetSelPane(0);
    QList<int> lstStarted;
    for (int i = 0; i < 3; ++i)
        connect(m_pPage->PaneMgr(i), &VideoPlaybackMgr::setDownloadBeginTime, this,
                [&lstStarted](N_TIME_T, int nPane) { lstStarted << nPane; });
    // Pane 1's channel lacks the download right: refused, nothing marked.
    const int nNotices = m_pNotices->Count();
    m_pPage->OnRecordCut(true, 1);
    QCOMPARE(m_pNotices->Count(), nNotices + 1);
    QCOMPARE(m_pNotices->Texts().last(), QStringLiteral("You do not have permission for this operation."));
    QVERIFY(lstStarted.isEmpty());
    // Pane 2, not selected: its own manager starts the clip; the timeline
    // (which shows pane 0) keeps no clip mark.
    m_pPage->OnRecordCut(true, 2);
    QCOMPARE(lstStarted, QList<int>{2});
    QCOMPARE(m_pPage->Timeline()->m_nDownloadBegin, N_TIME_T(-1));
    QVERIFY(m_pPage->PaneMgr(2)->GetClipBegin() > 0);
    QCOMPARE(m_pPage->PaneMgr(0)->GetClipBegin(), N_TIME_T(-1));
}

void tst_PlaybackForm::viewsPanelEditFollowsRight9_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("with right 9") << true;
    QTest::newRow("without right 9") << false;
}

void tst_PlaybackForm::viewsPanelEditFollowsRight9()
{
    QFETCH(bool, right);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<int> lstHeld;
    QCOMPARE(svc_test::RolePermissions(2, lstHeld), 0);
    const std::list<int> lstKeep = lstHeld;
    lstHeld.remove(9);
    if (right)
        lstHeld.push_back(9);
    QCOMPARE(svc_test::SetRolePermissions(2, lstHeld), 0);
    QCOMPARE(pSvc->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123", LOGIN_FORM_SERVER, std::string()), 0);
    m_pPage->InitPage();
    ViewPanel* pViews = m_pPage->ViewsPanel();
    QCOMPARE(pViews->ButtonFrame()->isVisibleTo(pViews), right);
    QCOMPARE(pViews->RenameAction()->isEnabled(), right);
    QCOMPARE(pViews->DeleteAction()->isEnabled(), right);
    // The service refuses too.
    CViewBean oView;
    oView.strName = "Page view";
    oView.nLayout = 3;
    QCOMPARE(pSvc->ViewAddElement(oView), right ? 0 : int(SVC_ERR_NO_PERMISSION));
    pSvc->SessionLogout();
    QCOMPARE(svc_test::SetRolePermissions(2, lstKeep), 0);
}


void tst_PlaybackForm::FireZoomTimer()
{
    QTimer* pTimer = m_pPage->ZoomTimer();
    pTimer->stop();
    QVERIFY(QMetaObject::invokeMethod(pTimer, "timeout"));
}

CRecordBean tst_PlaybackForm::DeviceRecord(CHN_ID lChnId) const
{
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    RecordSearch::DayRange(m_oDay.addDays(-1), lBegin, lEnd);
    RECORD_LIST lstRecord;
    CServiceManager::GetInstance()->AvSearchRecord(lChnId, RECSRC_DEVICE, RECTYPE_ALL, lBegin, lEnd, lstRecord);
    for (const CRecordBean& r : lstRecord) {
        if (r.nRecordType != RECORD_TYPE_SMART && r.nEndTime - r.nStartTime > 120)
            return r;
    }
    return CRecordBean();
}

void tst_PlaybackForm::previewOfSource_data()
{
    QTest::addColumn<int>("src");     // -1: not asked
    QTest::addColumn<int>("preview");
    QTest::addColumn<int>("srcBack"); // SrcOfPreview(preview)
    QTest::newRow("centre") << 1 << 0 << 1;
    QTest::newRow("device") << 2 << 1 << 2;
    QTest::newRow("backup") << 4 << 2 << 4;
    QTest::newRow("none") << 0 << -1 << 0;
    QTest::newRow("local") << 8 << -1 << 0;
    QTest::newRow("all sources") << 0xffff << -1 << 0;
    QTest::newRow("centre and device") << 3 << -1 << 0;
    QTest::newRow("preview 3") << -1 << 3 << 0;
}

void tst_PlaybackForm::previewOfSource()
{
    QFETCH(int, src);
    QFETCH(int, preview);
    QFETCH(int, srcBack);
    if (src >= 0)
        QCOMPARE(PlayBackForm::PreviewOfSrc(static_cast<RECORD_SRC_E>(src)), preview);
    QCOMPARE(int(PlayBackForm::SrcOfPreview(preview)), srcBack);
    QCOMPARE(m_pPage->ZoomPreview(preview) != nullptr, preview >= 0 && preview < 3);
}

void tst_PlaybackForm::previewsCreatedWithThePage()
{
    QSet<ZoomPreviewWidget*> setSeen;
    for (int i = 0; i < 3; ++i) {
        ZoomPreviewWidget* pZoom = m_pPage->ZoomPreview(i);
        QVERIFY(pZoom);
        setSeen << pZoom;
        QVERIFY(pZoom->GetVideoPlay());
        QVERIFY(pZoom->IsNoShow());
        QVERIFY(!pZoom->isVisible());
        QCOMPARE(pZoom->parentWidget(), m_pPage.get());
    }
    QCOMPARE(setSeen.size(), 3);
    QVERIFY(m_pPage->ZoomTimer()->isSingleShot());
}

void tst_PlaybackForm::timelineHoverPlaysTheSourcesPreview_data()
{
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("preview"); // -1: none
    QTest::newRow("centre") << 1 << 0;
    QTest::newRow("device") << 2 << 1;
    QTest::newRow("backup") << 4 << 2;
    QTest::newRow("local") << 8 << -1;
}

void tst_PlaybackForm::timelineHoverPlaysTheSourcesPreview()
{
    QFETCH(int, src);
    QFETCH(int, preview);
    const QList<CHN_ID> lstIds = Cameras(1);
    QVERIFY(PlayChannels(lstIds));
    // The day result of the selected pane prepares the device's preview.
    ZoomPreviewWidget* pDevice = m_pPage->ZoomPreview(1);
    QTRY_VERIFY_WITH_TIMEOUT(pDevice->IsReady(), 10000);
    QCOMPARE(pDevice->GetChannel(), lstIds.front());

    PlayBackTimelineForm* pLine = m_pPage->Timeline();
    emit pLine->sig_bar_zoom_preview(QPoint(500, 600));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(m_pPage->ZoomPreview(i)->geometry(), QRect(360, 420, 280, 160));
        QCOMPARE(m_pPage->ZoomPreview(i)->styleSheet(), QStringLiteral("border:2px solid #FFD493"));
    }

    const N_TIME_T lTime = QDateTime(m_oDay, QTime(10, 30)).toSecsSinceEpoch();
    emit pLine->play_record_zoom_preview(lTime, static_cast<RECORD_SRC_E>(src));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_pPage->ZoomPreview(i)->IsNoShow(), i != preview);
    if (preview == 1) {
        // The device preview was ready: it plays the time and shows.
        QCOMPARE(pDevice->GetLastTime(), lTime);
        QCOMPARE(pDevice->GetSource(), RECORD_SRC_DEVICE);
        QTRY_VERIFY_WITH_TIMEOUT(pDevice->isVisible(), 10000);
    } else {
        QCOMPARE(pDevice->GetLastTime(), N_TIME_T(-1));
    }

    emit pLine->sig_bar_zoom_preview_hide();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(m_pPage->ZoomPreview(i)->IsNoShow());
        QVERIFY(!m_pPage->ZoomPreview(i)->isVisible());
    }
}

void tst_PlaybackForm::paneSliderPreviewUsesPreview0_data()
{
    QTest::addColumn<int>("pane");
    QTest::newRow("pane 0") << 0;
    QTest::newRow("pane 9") << 9;
}

void tst_PlaybackForm::paneSliderPreviewUsesPreview0()
{
    QFETCH(int, pane);
    // The timeline placed all three first.
    emit m_pPage->Timeline()->sig_bar_zoom_preview(QPoint(700, 700));
    const N_TIME_T lTime = QDateTime(m_oDay, QTime(9, 15)).toSecsSinceEpoch();
    emit m_pPage->PaneMgr(pane)->playback_preview(lTime, QPoint(400, 500));
    ZoomPreviewWidget* pZoom = m_pPage->ZoomPreview(0);
    QCOMPARE(pZoom->geometry(), QRect(260, 330, 280, 160));
    QCOMPARE(pZoom->styleSheet(), QStringLiteral("border:1px solid #575757"));
    QVERIFY(!pZoom->IsNoShow());
    QCOMPARE(pZoom->GetLastTime(), lTime);
    QVERIFY(pZoom->IsSeekPending());
    for (int i = 1; i < 3; ++i) {
        QVERIFY(m_pPage->ZoomPreview(i)->IsNoShow());
        QCOMPARE(m_pPage->ZoomPreview(i)->geometry(), QRect(560, 520, 280, 160));
        QCOMPARE(m_pPage->ZoomPreview(i)->GetLastTime(), N_TIME_T(-1));
    }

    emit m_pPage->PaneMgr(pane)->playback_preview_hide();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(m_pPage->ZoomPreview(i)->IsNoShow());
        QVERIFY(!m_pPage->ZoomPreview(i)->isVisible());
    }
}

void tst_PlaybackForm::previewsFollowTheSelectedPaneAfterTheZoomTimer()
{
    const QList<CHN_ID> lstIds = Cameras(2);
    QCOMPARE(lstIds.size(), 2);
    QVERIFY(PlayChannels(lstIds));
    ZoomPreviewWidget* pDevice = m_pPage->ZoomPreview(1);
    // Pane 1's day result came too, but only the selected pane's counts.
    QTRY_VERIFY_WITH_TIMEOUT(pDevice->IsReady(), 10000);
    QCOMPARE(pDevice->GetChannel(), lstIds.at(0));
    // Only the device was searched: the other storages' previews stay idle.
    QCOMPARE(m_pPage->ZoomPreview(0)->GetChannel(), CHN_ID(-1));
    QCOMPARE(m_pPage->ZoomPreview(2)->GetChannel(), CHN_ID(-1));

    // Selecting pane 1 (re)starts the timer; the previews wait for it.
    m_pPage->ZoomTimer()->stop();
    m_pPage->VideoGrid()->SetSelPane(1);
    QVERIFY(m_pPage->ZoomTimer()->isActive());
    QCOMPARE(m_pPage->ZoomTimer()->interval(), 1000);
    QCOMPARE(pDevice->GetChannel(), lstIds.at(0));
    FireZoomTimer();
    QCOMPARE(pDevice->GetChannel(), lstIds.at(1));
    QCOMPARE(pDevice->GetSource(), RECORD_SRC_DEVICE);
    QTRY_VERIFY_WITH_TIMEOUT(pDevice->IsReady(), 10000);
    QCOMPARE(pDevice->GetVideoPlay()->GetPlaybackMgr()->GetChannel(), lstIds.at(1));
    QCOMPARE(m_pPage->ZoomPreview(0)->GetChannel(), CHN_ID(-1));

    // A pane without recordings for its day leaves the previews where they are.
    m_pPage->VideoGrid()->SetSelPane(5);
    QVERIFY(m_pPage->PaneMgr(5)->IsDayWithoutRecord());
    QVERIFY(m_pPage->ZoomTimer()->isActive());
    FireZoomTimer();
    QCOMPARE(pDevice->GetChannel(), lstIds.at(1));
}

void tst_PlaybackForm::listedRecordGoesToPreview0OutsideType0_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("preview");
    QTest::newRow("normal") << 0 << false;
    QTest::newRow("event") << 1000 << true;
    QTest::newRow("vca") << 3000 << true;
}

void tst_PlaybackForm::listedRecordGoesToPreview0OutsideType0()
{
    QFETCH(int, type);
    QFETCH(bool, preview);
    const QList<CHN_ID> lstIds = Cameras(1);
    CRecordBean oRecord = DeviceRecord(lstIds.front());
    QVERIFY(oRecord.nEndTime > oRecord.nStartTime);
    if (type != 0)
        SelectType(type);
    m_pPage->slotPlayRecordByTime(&oRecord);
    VideoPlaybackMgr* pZoomMgr = m_pPage->ZoomPreview(0)->GetVideoPlay()->GetPlaybackMgr();
    QCOMPARE(pZoomMgr->IsRecordMode(), preview);
    if (preview) {
        QCOMPARE(pZoomMgr->GetCurRecord().first.nStartTime, oRecord.nStartTime);
        QCOMPARE(pZoomMgr->GetCurRecord().first.lChnId, oRecord.lChnId);
        // Pane 0 plays the same record.
        QVERIFY(m_pPage->PaneMgr(0)->IsRecordMode());
        QCOMPARE(m_pPage->PaneMgr(0)->GetCurRecord().first.nStartTime, oRecord.nStartTime);
    }
    for (int i = 1; i < 3; ++i)
        QVERIFY(!m_pPage->ZoomPreview(i)->GetVideoPlay()->GetPlaybackMgr()->IsRecordMode());
}

QTEST_MAIN(tst_PlaybackForm)
#include "tst_playback_form.moc"
