// The realtime face monitoring tab: subscriptions driven by pane reports,
// filing of results (caps, duplicates, the strip's order), the camera
// filter, stepping through records in the dialogs, the event copies, and
// what a role without permission 22 leaves running.
#include "face/face_form.h"
#include "face/live/face_livealarmmodel.h"
#include "face/common/face_livepics.h"
#include "face/live/face_liverecorddetail.h"
#include "face/live/face_livesnapdetail.h"
#include "face/live/face_liveform.h"
#include "face/live/face_picshow.h"
#include "svc/recognition/recognition_testseam.h"
#include "video/smart_live_feed.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/tables/customlistwidgetitem.h"

#include "tests/face/face_test_site.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace face_test;

namespace {

const CHN_ID kAEntrance = MakeChnId(1, 101);
const CHN_ID kBEntrance = MakeChnId(1, 102);
const CHN_ID kLobbyPtz = MakeChnId(1, 201);
// Just past 32 bits: the low half of this id is 1, and of kBigId + 1 is 2. An id cut to an int
// anywhere on its way through tables, strip or dialogs therefore no longer equals the one filed.
const qint64 kBigId = (qint64(1) << 32) + 1;

// Makes stand-alone handles that serve only as keys: no window exists behind them. Equal n gives
// an equal handle, which is how a test reports the same pane twice.
N_HWND wnd(int n)
{
    return reinterpret_cast<N_HWND>(quintptr(0x1000 + n));
}

// The defaults give records of one channel and one time without a snapshot, so a test that cares
// about the strip has to pass time and snap itself. The similarity of 87 is read back as "87%" in
// userRoleCarriesLongIds.
CFaceRecordLogInfo record(qint64 id, int kind, CHN_ID chn = kAEntrance, N_TIME_T time = 1000, bool snap = false)
{
    CFaceRecordLogInfo r;
    r.lId = id;
    r.nRecordType = kind;
    r.lChannelId = chn;
    r.nTime = time;
    r.bSnapshot = snap;
    r.strName = "Person " + std::to_string(id);
    r.nSimilarity = 87;
    r.strAlarmSource = "A Entrance";
    return r;
}

// Asks the service itself, so subscriptions made by others than the page under test show up too.
QList<qint64> serviceList(tagSmartSubscribeInfo kind)
{
    std::list<qint64> lst;
    Svc()->SmartSubscribeGetList(kind, lst);
    return QList<qint64>(lst.begin(), lst.end());
}

QList<qint64> ids(const QList<CFaceRecordLogInfo>& list)
{
    QList<qint64> out;
    for (const CFaceRecordLogInfo& r : list)
        out << r.lId;
    return out;
}

// Reads the strip from left to right through the id kept in each item's user role, not through the
// records.
QList<qint64> stripIds(QListWidget* pList)
{
    QList<qint64> out;
    for (int i = 0; i < pList->count(); ++i)
        out << pList->item(i)->data(Qt::UserRole).toLongLong();
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() before each test function and
// each data row. The tests share one site and one service, while each builds a page of its own.
class tst_FaceLiveForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void subscriptionTable_data();
    void subscriptionTable();
    void twoPanesOnOneChannel();
    void stopMonitorEndsOnlyItsOwnWindows();
    void listsAreCappedNewestFirst();
    void duplicateDroppedFromTablesNotStrip();
    void alarmTableHoldsStillUnderThePointer();
    void stripKeepsTenNewestByTimeThenId();
    void otherTabTakesRecordWithoutRefresh();
    void refreshUncheckedKeepsSelection();
    void filterWithTwoChannels();
    void stepping_data();
    void stepping();
    void snapshotDialogStepsWhereItsRecordCame();
    void eventCopiesFreed();
    void queuedCopiesFreedWithThePage();
    void userRoleCarriesLongIds();
    void withoutPermission22NothingRuns();

private:
    Site m_site;
};

void tst_FaceLiveForm::initTestCase()
{
    QCOMPARE(m_site.Start(), 0);
    // Results should come only when a test raises one, as the tests below compare exact counts of
    // records and event copies.
    svc_test::SetFaceGeneratorManual(true);
}

void tst_FaceLiveForm::cleanupTestCase()
{
    // Subscriptions are dropped while the service is still up, before the site stops.
    Svc()->SmartSubscribeClear();
    m_site.Stop();
}

void tst_FaceLiveForm::init()
{
    // The service outlives the pages, and some tests subscribe on it directly, such as wnd(9) in
    // subscriptionTable. Left in place, that entry would show up in the list compared by the next
    // row.
    Svc()->SmartSubscribeClear();
    // Puts back the role's permissions, since stopMonitorEndsOnlyItsOwnWindows widens them and
    // withoutPermission22NothingRuns cuts them to 20 alone.
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22, 23, 24}), 0);
}

// Each row gives the play state of the second report for a window that already plays the lobby,
// and the channels subscribed afterwards. Live replaces the lobby by the new channel, nothing ends
// it, and the other two leave the lobby as it was.
void tst_FaceLiveForm::subscriptionTable_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<qint64>>("after");
    QTest::newRow("live subscribes") << 2 << QList<qint64>{kAEntrance};
    QTest::newRow("nothing unsubscribes") << 0 << QList<qint64>{};
    QTest::newRow("playback: no call") << 4 << QList<qint64>{kLobbyPtz};
    QTest::newRow("lost: no call") << 1 << QList<qint64>{kLobbyPtz};
}

void tst_FaceLiveForm::subscriptionTable()
{
    QFETCH(int, state);
    QFETCH(QList<qint64>, after);
    FaceLiveForm page;
    // A first pane plays the lobby; its window is then reported again.
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kLobbyPtz, wnd(1));
    QCOMPARE(page.SubscribedChannels(), QList<qint64>{kLobbyPtz});
    page.OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(state), kAEntrance, wnd(1));
    QCOMPARE(page.SubscribedChannels(), after);
    std::list<qint64> lst;
    Svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, lst);
    // The page's own list and the service's must agree, otherwise the page would believe in a
    // subscription that isn't there, or leave one running.
    QCOMPARE(QList<qint64>(lst.begin(), lst.end()), after);
    // The same report again answers 0 and changes nothing.
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyPtz, wnd(9)), 1);
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyPtz, wnd(9)), 0);
}

void tst_FaceLiveForm::twoPanesOnOneChannel()
{
    FaceLiveForm page;
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kAEntrance, wnd(1));
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kAEntrance, wnd(2));
    // One entry per window, not per channel: the entrance is listed twice. Closing the first pane
    // must leave the second pane's subscription running, so the list goes from two entries to one.
    QCOMPARE(page.SubscribedChannels(), (QList<qint64>{kAEntrance, kAEntrance}));
    // The report of a stopped pane carries channel 0, so the page has to find what to end by the
    // window alone.
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, wnd(1));
    QCOMPARE(page.SubscribedChannels(), QList<qint64>{kAEntrance});
    // An unknown window changes nothing.
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, wnd(7));
    QCOMPARE(page.SubscribedChannels(), QList<qint64>{kAEntrance});
}

void tst_FaceLiveForm::stopMonitorEndsOnlyItsOwnWindows()
{
    const CHN_ID kGateIn = MakeChnId(1, 103);
    // The vehicle subscription below is made under the same role, so the role gets kVehicleLive
    // besides the face permissions.
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22, 23, 24, SvcOps::kVehicleLive}), 0);
    FaceLiveForm page;
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kAEntrance, wnd(1));
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kBEntrance, wnd(2));
    // The vehicle page and another face subscriber hold windows of their own.
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, wnd(10)), 1);
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyPtz, wnd(11)), 1);
    // Must end the windows 1 and 2 that the page subscribed, and leave 10 and 11, which were
    // subscribed on the service directly. Clearing the whole service, or all of the face kind,
    // would fail one of the two list checks that follow.
    page.StopMonitor();
    QCOMPARE(serviceList(SMART_SUBSCRIBE_VEHICLE), QList<qint64>{kGateIn});
    QCOMPARE(serviceList(SMART_SUBSCRIBE_FACE), QList<qint64>{kLobbyPtz});
    QCOMPARE(page.Feed()->OwnWindowCount(), 0);
}

void tst_FaceLiveForm::listsAreCappedNewestFirst()
{
    FaceLiveForm page;
    // One more than the cap of 100. Ids run from kBigId + 1 to kBigId + 101, so the first one
    // filed falls off the end and kBigId + 2 becomes the last row.
    for (int i = 1; i <= 101; ++i)
        page.FileRecord(record(kBigId + i, CFaceRecordLogInfo::kMatch));
    QCOMPARE(page.AllMatch().size(), 100);
    QCOMPARE(page.ShownMatch().size(), 100);
    QCOMPARE(page.ShownMatch().first().lId, kBigId + 101);
    QCOMPARE(page.ShownMatch().last().lId, kBigId + 2);
    QCOMPARE(page.MatchTable()->model()->rowCount(), 100);
    // The rows as the view sees them (told row by row, not reset).
    QAbstractItemModel* pModel = page.MatchTable()->model();
    QCOMPARE(pModel->index(0, 0).data(Qt::UserRole).toLongLong(), kBigId + 101);
    QCOMPARE(pModel->index(99, 0).data(Qt::UserRole).toLongLong(), kBigId + 2);
    // With each new record the selection returns to the top row instead of moving down with the
    // record it was on.
    QCOMPARE(page.MatchTable()->currentIndex().row(), 0);
    // Refresh Automatically shows the newest in the comparison area.
    QVERIFY(!page.CompareFrame()->isHidden());
    CFaceRecordLogInfo shown;
    page.PicShow()->GetRecord(shown);
    QCOMPARE(shown.lId, kBigId + 101);
}

// While the pointer rests on the alarm table its rows stay where they are
// (a click lands on the row aimed at); once it leaves, what arrived comes in,
// newest first.
void tst_FaceLiveForm::alarmTableHoldsStillUnderThePointer()
{
    FaceLiveForm page;
    page.resize(1280, 800);
    page.show();
    // The page has to be on screen before the cursor is placed, because mapToGlobal and the
    // pointer position mean nothing for a window not yet shown.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.FileRecord(record(kBigId, CFaceRecordLogInfo::kMatch));
    QWidget* pRows = page.MatchTable()->viewport();
    QVERIFY(pRows->isVisible());
    const QPoint over = pRows->mapToGlobal(QPoint(10, 10));
    QCursor::setPos(over);
    // The window system may move the cursor a little later than asked. Filing before it has
    // arrived would let the rows in at once.
    QTRY_COMPARE(QCursor::pos(), over);
    page.FileRecord(record(kBigId + 1, CFaceRecordLogInfo::kMatch));
    page.FileRecord(record(kBigId + 2, CFaceRecordLogInfo::kMatch));
    QCOMPARE(ids(page.ShownMatch()), QList<qint64>{kBigId});
    QCOMPARE(page.MatchTable()->model()->rowCount(), 1);
    // A point 50 pixels beyond the lower right corner, so the pointer leaves the whole page and
    // not just the table.
    QCursor::setPos(page.mapToGlobal(QPoint(page.width() + 50, page.height() + 50)));
    // The held rows come in only once the event loop runs, hence the retrying compare. Both arrive
    // together and still stand newest first.
    QTRY_COMPARE(ids(page.ShownMatch()), (QList<qint64>{kBigId + 2, kBigId + 1, kBigId}));
    QCOMPARE(page.MatchTable()->model()->rowCount(), 3);
}

void tst_FaceLiveForm::duplicateDroppedFromTablesNotStrip()
{
    FaceLiveForm page;
    // Filed twice with the same id, time and channel. The tables keep one row per id, while the
    // strip takes a tile for each filing, giving 1 and 2.
    const CFaceRecordLogInfo r = record(kBigId, CFaceRecordLogInfo::kNoMatch, kAEntrance, 5, true);
    page.FileRecord(r);
    page.FileRecord(r);
    QCOMPARE(page.AllNoMatch().size(), 1);
    QCOMPARE(page.ShownNoMatch().size(), 1);
    QCOMPARE(page.SnapList()->count(), 2);
    // A plain snapshot reaches only the strip.
    page.FileRecord(record(kBigId + 1, CFaceRecordLogInfo::kSnapOnly, kAEntrance, 6, true));
    QCOMPARE(page.AllMatch().size() + page.AllNoMatch().size(), 1);
    QCOMPARE(page.SnapList()->count(), 3);
}

void tst_FaceLiveForm::stripKeepsTenNewestByTimeThenId()
{
    FaceLiveForm page;
    // Out of order in time, two of the same second: newest first by time,
    // then by id; the oldest go.
    const N_TIME_T times[] = {50, 10, 30, 30, 20, 60, 70, 80, 90, 40, 15, 100};
    for (int i = 0; i < 12; ++i)
        page.FileRecord(record(kBigId + i, CFaceRecordLogInfo::kSnapOnly, kAEntrance, times[i], true));
    QCOMPARE(page.SnapList()->count(), 10);
    const QList<qint64> expected{kBigId + 11, kBigId + 8, kBigId + 7, kBigId + 6, kBigId + 5,
                                 kBigId + 0,  kBigId + 9, kBigId + 3, kBigId + 2, kBigId + 4};
    QCOMPARE(stripIds(page.SnapList()), expected);
    QCOMPARE(page.SnapList()->currentRow(), 0);
    QVERIFY(page.SnapList()->itemWidget(page.SnapList()->item(0)));
    // Older than every tile of the full strip: it gets none.
    page.FileRecord(record(kBigId + 12, CFaceRecordLogInfo::kSnapOnly, kAEntrance, 5, true));
    QCOMPARE(stripIds(page.SnapList()), expected);
    // Each remaining item must still have its tile widget after the insertions and removals, or
    // its place in the strip would be blank.
    for (int row = 0; row < page.SnapList()->count(); ++row)
        QVERIFY(page.SnapList()->itemWidget(page.SnapList()->item(row)));
}

void tst_FaceLiveForm::otherTabTakesRecordWithoutRefresh()
{
    FaceLiveForm page;
    page.NoMatchTab()->click();
    // The page is not shown in this test, so isVisible() would be false for both tables.
    // isVisibleTo() tells what would be visible if the page were.
    QVERIFY(page.NoMatchTable()->isVisibleTo(&page));
    page.FileRecord(record(kBigId, CFaceRecordLogInfo::kMatch));
    QCOMPARE(page.ShownMatch().size(), 1);
    // Not refreshed, nothing selected, nothing shown.
    QVERIFY(!page.MatchTable()->currentIndex().isValid());
    QVERIFY(page.CompareFrame()->isHidden());
    // Coming back to the tab does the refresh that was left out: the top row is selected and the
    // comparison area appears.
    page.MatchTab()->click();
    QCOMPARE(page.MatchTable()->model()->rowCount(), 1);
    QCOMPARE(page.MatchTable()->currentIndex().row(), 0);
    QVERIFY(!page.CompareFrame()->isHidden());
}

void tst_FaceLiveForm::refreshUncheckedKeepsSelection()
{
    FaceLiveForm page;
    page.FileRecord(record(kBigId, CFaceRecordLogInfo::kMatch));
    page.RefreshCheck()->setChecked(false);
    page.OnRefreshChkChanged();
    page.FileRecord(record(kBigId + 1, CFaceRecordLogInfo::kMatch));
    QCOMPARE(page.MatchTable()->model()->rowCount(), 2);
    // The picked row moves down with its record.
    QCOMPARE(page.MatchTable()->currentIndex().data(Qt::UserRole).toLongLong(), kBigId);
    CFaceRecordLogInfo shown;
    page.PicShow()->GetRecord(shown);
    QCOMPARE(shown.lId, kBigId);
    page.RefreshCheck()->setChecked(true);
    // Checking the box again jumps to the newest record at once, without waiting for the next
    // result.
    page.OnRefreshChkChanged();
    page.PicShow()->GetRecord(shown);
    QCOMPARE(shown.lId, kBigId + 1);
}

void tst_FaceLiveForm::filterWithTwoChannels()
{
    FaceLiveForm page;
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kAEntrance, wnd(1));
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kLobbyPtz, wnd(2));
    page.FileRecord(record(kBigId + 1, CFaceRecordLogInfo::kMatch, kAEntrance));
    page.FileRecord(record(kBigId + 2, CFaceRecordLogInfo::kMatch, kLobbyPtz));
    page.FileRecord(record(kBigId + 3, CFaceRecordLogInfo::kMatch, kBEntrance));
    page.FileRecord(record(kBigId + 4, CFaceRecordLogInfo::kNoMatch, kLobbyPtz));
    // Index 1 shows only results of channels subscribed at the moment. B Entrance is not, so
    // kBigId + 3 drops out of the table but stays in the full list.
    page.FilterCombo()->setCurrentIndex(1);
    QCOMPARE(page.AlarmFilter(), 1);
    QCOMPARE(ids(page.ShownMatch()), (QList<qint64>{kBigId + 2, kBigId + 1}));
    QCOMPARE(ids(page.ShownNoMatch()), QList<qint64>{kBigId + 4});
    // A result of an unsubscribed camera stays in the full list only.
    page.FileRecord(record(kBigId + 5, CFaceRecordLogInfo::kMatch, kBEntrance));
    QCOMPARE(page.AllMatch().size(), 4);
    QCOMPARE(page.ShownMatch().size(), 2);
    // The lobby pane stops: its rows leave the tables, not the full lists.
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, wnd(2));
    QCOMPARE(ids(page.ShownMatch()), QList<qint64>{kBigId + 1});
    QVERIFY(page.ShownNoMatch().isEmpty());
    QCOMPARE(page.AllNoMatch().size(), 1);
    page.FilterCombo()->setCurrentIndex(0);
    // Index 0 rebuilds the tables from the full lists, so records 1, 2, 3 and 5 are back,
    // including those of channels no longer subscribed.
    QCOMPARE(page.ShownMatch().size(), 4);
    QCOMPARE(page.ShownNoMatch().size(), 1);
}

// The lists are newest first, so Previous adds one to the index and Next takes one away, both with
// wrap. With three records Previous goes from 2 to 0 and Next from 0 to 2.
void tst_FaceLiveForm::stepping_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");     // index of the shown record, -1 an unknown id
    QTest::addColumn<bool>("previous");
    QTest::addColumn<int>("to");
    QTest::newRow("match previous is older") << 0 << 0 << true << 1;
    QTest::newRow("match previous wraps to newest") << 0 << 2 << true << 0;
    QTest::newRow("match next wraps to oldest") << 0 << 0 << false << 2;
    QTest::newRow("unknown id shows the first") << 0 << -1 << true << 0;
    QTest::newRow("no-match previous wraps") << 1 << 2 << true << 0;
    QTest::newRow("no-match next is newer") << 1 << 2 << false << 1;
}

void tst_FaceLiveForm::stepping()
{
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(bool, previous);
    QFETCH(int, to);
    FaceLiveForm page;
    for (int i = 0; i < 3; ++i)
        page.FileRecord(record(kBigId + i, kind));
    const QList<CFaceRecordLogInfo>& list = kind == 0 ? page.ShownMatch() : page.ShownNoMatch();
    // 42 lies far below the ids filed here, so it matches no record and the stepping has to fall
    // back to the first one.
    const qint64 lFrom = from < 0 ? 42 : list.at(from).lId;
    if (previous)
        page.OnAlarmPreDetailShow(lFrom, kind, false);
    else
        page.OnAlarmNextDetailShow(lFrom, kind, false);
    // Match records open in the record dialog, no-match records in the snapshot dialog.
    const COMMON_ID shown = kind == 0 ? page.RecordDetail()->AlarmId() : page.SnapDetail()->AlarmId();
    QCOMPARE(shown, list.at(to).lId);
}

// The flag given to SetSnapInfo says where the record came from, and the dialog's buttons step
// through that list. The table holds 2, 1, 0 and the strip 4, 3, 2, 1, 0, so the same button leads
// to different records.
void tst_FaceLiveForm::snapshotDialogStepsWhereItsRecordCame()
{
    FaceLiveForm page;
    // No-match alarms 0..2 (also in the strip), and strip-only snapshots.
    for (int i = 0; i < 3; ++i)
        page.FileRecord(record(kBigId + i, CFaceRecordLogInfo::kNoMatch, kAEntrance, 100 + i, true));
    for (int i = 3; i < 5; ++i)
        page.FileRecord(record(kBigId + i, CFaceRecordLogInfo::kSnapOnly, kAEntrance, 100 + i, true));
    // From the table: Previous shows the next older alarm, not a tile.
    page.SnapDetail()->SetSnapInfo(page.ShownNoMatch().at(0), false);
    QTest::mouseClick(page.SnapDetail()->PreButton(), Qt::LeftButton);
    QCOMPARE(page.SnapDetail()->AlarmId(), page.ShownNoMatch().at(1).lId);
    // The strip's own selection stays put when the dialog steps through the table.
    QCOMPARE(page.SnapList()->currentRow(), 0);
    // From the strip: Previous moves along the strip, with wrap.
    page.SnapList()->setCurrentRow(4);
    // Row 4 is the oldest tile, number 0. Previous wraps to row 0, which is number 4, and Next
    // wraps back again, with the strip's selection moving along each time.
    page.SnapDetail()->SetSnapInfo(*FaceLiveForm::ItemRecord(page.SnapList()->item(4)), true);
    QTest::mouseClick(page.SnapDetail()->PreButton(), Qt::LeftButton);
    QCOMPARE(page.SnapList()->currentRow(), 0);
    QCOMPARE(page.SnapDetail()->AlarmId(), kBigId + 4);
    QTest::mouseClick(page.SnapDetail()->NextButton(), Qt::LeftButton);
    QCOMPARE(page.SnapList()->currentRow(), 4);
    QCOMPARE(page.SnapDetail()->AlarmId(), kBigId + 0);
    QVERIFY(page.SnapDetail()->IsSnapped());
}

void tst_FaceLiveForm::eventCopiesFreed()
{
    // Taken before the page exists, so the compare after the block counts only the items the page
    // created and should have destroyed.
    const int nItems = CustomListWidgetItem::LiveCount();
    {
        FaceLiveForm page;
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kAEntrance, wnd(1));
        CFaceRecordLogInfo sent;
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 0, 0, &sent), 0);
        QVERIFY(sent.lId > (qint64(1) << 32));
        // Another code of the group: nothing filed, the copy freed.
        svc_test::InjectEvent(CEventBean(95, 0, 0, 0), EVENT_GROUP_FACE_LIVE);
        Settle();
        // The result reaches the page through its event queue, so the record may take a few turns
        // of the loop to be filed.
        QTRY_COMPARE(page.AllMatch().size(), 1);
        QCOMPARE(page.AllMatch().first().lId, sent.lId);
        QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
    }
    QCOMPARE(CustomListWidgetItem::LiveCount(), nItems);
}

void tst_FaceLiveForm::queuedCopiesFreedWithThePage()
{
    {
        FaceLiveForm page;
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kAEntrance, wnd(1));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 1), 0);
        // Waits for the raised events without delivering them to the page, which is what leaves
        // the copies pending for the check below.
        svc_test::WaitForEvents();
        // The copies wait in the page's queue; the page goes first.
        QVERIFY(SmartLiveFeed::LiveCopies() > 0);
        // Ends the subscriptions first, so that no further result can add a copy while the page is
        // being destroyed.
        Svc()->SmartSubscribeClear();
    }
    // Checked before the event loop runs again: the copies must be freed by the destruction of the
    // page, not by a later delivery.
    QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
    // Runs the loop once more, so an event still addressed to the destroyed page would show up
    // here and not in a later test.
    QCoreApplication::processEvents();
}

void tst_FaceLiveForm::userRoleCarriesLongIds()
{
    FaceLiveForm page;
    page.FileRecord(record(kBigId, CFaceRecordLogInfo::kMatch, kAEntrance, 7, true));
    const QModelIndex index = page.MatchTable()->model()->index(0, 0);
    QCOMPARE(index.data(Qt::UserRole).toLongLong(), kBigId);
    QCOMPARE(page.MatchTable()->model()->index(0, 3).data().toString(), QStringLiteral("87%"));
    QCOMPARE(page.SnapList()->item(0)->data(Qt::UserRole).toLongLong(), kBigId);
    QCOMPARE(FaceLiveForm::ItemRecord(page.SnapList()->item(0))->lId, kBigId);
    // Stepping finds the record by its full id.
    page.FileRecord(record(kBigId + 1, CFaceRecordLogInfo::kMatch));
    // The list now holds kBigId + 1 and kBigId. An id cut to 32 bits would match nothing and fall
    // back to the first row, kBigId + 1, so only a search by the full id gives kBigId.
    page.OnAlarmPreDetailShow(kBigId + 1, 0, false);
    QCOMPARE(page.RecordDetail()->AlarmId(), kBigId);
}

void tst_FaceLiveForm::withoutPermission22NothingRuns()
{
    FaceForm form;
    form.InitPage();
    FaceLiveForm* pLive = form.LiveForm();
    pLive->OnPanelPlayChange(VIDEO_PLAY_LIVE, kAEntrance, wnd(1));
    pLive->FileRecord(record(kBigId, CFaceRecordLogInfo::kMatch, kAEntrance, 1, true));
    QCOMPARE(pLive->SubscribedChannels().size(), 1);
    // The role loses 22: the tab goes and stops its subscriptions and lists.
    QCOMPARE(svc_test::SetRolePermissions(1, {20}), 0);
    // InitPage applies the permissions anew on the same form. The live page must outlive its tab,
    // as pLive is still read below.
    form.InitPage();
    QCOMPARE(form.TabWidget()->count(), 1);
    std::list<qint64> lst;
    Svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, lst);
    QVERIFY(lst.empty());
    QVERIFY(pLive->AllMatch().isEmpty());
    QCOMPARE(pLive->SnapList()->count(), 0);
    // And the service makes no face subscription without it.
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, wnd(3)), 0);
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(tst_FaceLiveForm)
#include "tst_face_liveform.moc"
