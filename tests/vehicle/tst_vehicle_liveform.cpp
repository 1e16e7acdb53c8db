// The realtime vehicle monitoring tab: subscriptions driven by pane
// reports, filing (caps, the strip's order), the camera filter, stepping
// through records in the dialogs, the event copies, and what a role
// without permission 26 leaves running.
#include "vehicle/live/vehicle_livealarmdetail.h"
#include "vehicle/live/vehicle_liveform.h"
#include "vehicle/live/vehicle_liverecordmodel.h"
#include "vehicle/live/vehicle_livesnapdetail.h"
#include "vehicle/vehicle_form.h"
#include "video/playing_channels.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/tables/customvehiclelistwidgetitem.h"

#include "svc/vehicle/vehicle_testseam.h"
#include "tests/vehicle/vehicle_test_site.h"

#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace vehicle_test;

namespace {

// Reduces records to their ids in list order, so that one compare covers content, order and
// duplicates.
QList<qint64> ids(const QList<CVehicleRecordLogInfo>& list)
{
    QList<qint64> out;
    for (const CVehicleRecordLogInfo& r : list)
        out << r.lRecordId;
    return out;
}

// Reads the ids from the records the items hold, top item first, so the strip's order is tested as
// it is shown.
QList<qint64> stripIds(QListWidget* pList)
{
    QList<qint64> out;
    for (int i = 0; i < pList->count(); ++i)
        out << VehicleLiveForm::ItemRecord(pList->item(i))->lRecordId;
    return out;
}

// Asks the service and not the page, so subscriptions made by others of the same kind appear here
// as well.
QList<qint64> serviceList(tagSmartSubscribeInfo kind)
{
    std::list<qint64> lst;
    Svc()->SmartSubscribeGetList(kind, lst);
    return QList<qint64>(lst.begin(), lst.end());
}

} // namespace

// The service, its subscriptions and the registry of playing channels outlive a single test, while
// the page is built anew in each one. init() therefore resets the shared part before every test,
// and the tests can run alone or in another order.
class tst_VehicleLiveForm : public QObject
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
    void typeTwoWithFlagGoesToStripOnly();
    void stripKeepsTwentyNewestAcrossYearBoundary();
    void stripHoldsStillUnderThePointer();
    void alarmTableHoldsStillUnderThePointer();
    void currentAndAllFilter();
    void refreshOffKeepsSelection();
    void hiddenTableNotRefreshed();
    void stepping_data();
    void stepping();
    void stripStepsThroughStrip();
    void sceneFetchedOnceIntoShownCopy();
    void serviceResultsFiled();
    void eventCopiesFreed();
    void queuedCopiesFreedWithThePage();
    void playingMapFollowsRegistry();
    void withoutPermission26NothingRuns();

private:
    Site m_site;
};

void tst_VehicleLiveForm::initTestCase()
{
    // The service's clock stands still: the demo's records and the task
    // work do not follow the wall clock.
    svc_test::SetClock([] { return N_TIME_T(1790000000); });
    QCOMPARE(m_site.Start(), 0);
}

void tst_VehicleLiveForm::cleanupTestCase()
{
    // Subscriptions are dropped while the service is still running, and the clock is given back
    // last.
    Svc()->SmartSubscribeClear();
    m_site.Stop();
    svc_test::SetClock(nullptr);
}

void tst_VehicleLiveForm::init()
{
    Svc()->SmartSubscribeClear();
    PlayingChannels::Instance()->ClearAll();
    // Role 1 gets its full set back here, 26 included, because withoutPermission26NothingRuns()
    // takes most of it away.
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}), 0);
}

void tst_VehicleLiveForm::subscriptionTable_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<qint64>>("after");
    // The state is the number of a VIDEO_PLAY_TYPE_E value and is cast in the test. Each row
    // starts with window 1 live on kGateIn and then reports kGateOut, so an unchanged kGateIn
    // means the report was ignored.
    QTest::newRow("live subscribes") << 2 << QList<qint64>{kGateOut};
    QTest::newRow("nothing unsubscribes") << 0 << QList<qint64>{};
    QTest::newRow("playback: no call") << 4 << QList<qint64>{kGateIn};
    QTest::newRow("lost: no call") << 1 << QList<qint64>{kGateIn};
}

void tst_VehicleLiveForm::subscriptionTable()
{
    QFETCH(int, state);
    QFETCH(QList<qint64>, after);
    VehicleLiveForm page;
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kGateIn, Wnd(1));
    QCOMPARE(page.SubscribedChannels(), QList<qint64>{kGateIn});
    // The second report comes from the same window with another channel. A live report must
    // replace the old subscription, not add to it, and state 0 must end it although the channel
    // reported is not the one subscribed.
    page.OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(state), kGateOut, Wnd(1));
    QCOMPARE(page.SubscribedChannels(), after);
    // The page's view and the service's must agree, and the face subscriptions must stay
    // untouched.
    QCOMPARE(serviceList(SMART_SUBSCRIBE_VEHICLE), after);
    QCOMPARE(serviceList(SMART_SUBSCRIBE_FACE), QList<qint64>{});
}

void tst_VehicleLiveForm::twoPanesOnOneChannel()
{
    VehicleLiveForm page;
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kGateIn, Wnd(1));
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kGateIn, Wnd(2));
    // The list has one entry per window, so a channel played in two panes appears twice. Closing
    // one pane takes away one entry and the channel stays subscribed for the other.
    QCOMPARE(page.SubscribedChannels(), (QList<qint64>{kGateIn, kGateIn}));
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, Wnd(1));
    QCOMPARE(page.SubscribedChannels(), QList<qint64>{kGateIn});
    // A window that never subscribed changes nothing when it reports that it stopped.
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, Wnd(7));
    QCOMPARE(page.SubscribedChannels(), QList<qint64>{kGateIn});
}

void tst_VehicleLiveForm::stopMonitorEndsOnlyItsOwnWindows()
{
    VehicleLiveForm page;
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kGateIn, Wnd(1));
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kGateOut, Wnd(2));
    // The face page and another vehicle subscriber hold windows of their own.
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, Wnd(10)), 1);
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateOut, Wnd(11)), 1);
    page.FileRecord(Record(kBigId, CVehicleRecordLogInfo::kMatch, kGateIn, 5, true));
    page.StopMonitor();
    QCOMPARE(serviceList(SMART_SUBSCRIBE_FACE), QList<qint64>{kAEntrance});
    QCOMPARE(serviceList(SMART_SUBSCRIBE_VEHICLE), QList<qint64>{kGateOut});
    // SubscribedChannels() still names kGateOut, now held by window 11 alone, while the feed's
    // count shows that none of the page's own windows is left.
    QCOMPARE(page.SubscribedChannels(), QList<qint64>{kGateOut});
    QCOMPARE(page.Feed()->OwnWindowCount(), 0);
    // The records stay until a reset.
    QCOMPARE(page.AllMatch().size(), 1);
    QCOMPARE(page.SnapList()->count(), 1);
}

void tst_VehicleLiveForm::listsAreCappedNewestFirst()
{
    VehicleLiveForm page;
    // One record more than the cap goes into each kind. Of the match ids +1 to +101 the oldest,
    // +1, falls out, leaving +101 first and +2 last; the no-match ids run from +1001 to +1101 and
    // end at +1002 in the same way.
    for (int i = 1; i <= 101; ++i) {
        page.FileRecord(Record(kBigId + i, CVehicleRecordLogInfo::kMatch));
        page.FileRecord(Record(kBigId + 1000 + i, CVehicleRecordLogInfo::kNoMatch));
    }
    QCOMPARE(page.AllMatch().size(), 100);
    QCOMPARE(page.ShownMatch().size(), 100);
    QCOMPARE(page.ShownMatch().first().lRecordId, kBigId + 101);
    QCOMPARE(page.ShownMatch().last().lRecordId, kBigId + 2);
    QCOMPARE(page.AllMatch().last().lRecordId, kBigId + 2);
    QCOMPARE(page.AllNoMatch().size(), 100);
    QCOMPARE(page.ShownNoMatch().last().lRecordId, kBigId + 1002);
    QAbstractItemModel* pModel = page.MatchTable()->model();
    QCOMPARE(pModel->rowCount(), 100);
    QCOMPARE(pModel->index(0, 0).data(Qt::UserRole).toLongLong(), kBigId + 101);
    // With refreshing on, a new record selects the top row and opens the detail frame. isHidden()
    // is asked because the page itself is never shown here, so isVisible() would be false in any
    // case.
    QCOMPARE(page.MatchTable()->currentIndex().row(), 0);
    QVERIFY(!page.DetailFrame()->isHidden());
    // None of these records carries the snapshot flag, so the strip stays empty although 202 were
    // filed.
    QCOMPARE(page.SnapList()->count(), 0);
}

void tst_VehicleLiveForm::typeTwoWithFlagGoesToStripOnly()
{
    VehicleLiveForm page;
    // Type and flag decide separately. Type 2 belongs to neither table and reaches the strip
    // through its flag; a match with the flag goes to both places; type 2 without the flag is
    // filed nowhere.
    page.FileRecord(Record(kBigId, 2, kGateIn, 10, true));
    page.FileRecord(Record(kBigId + 1, CVehicleRecordLogInfo::kMatch, kGateIn, 11, true));
    page.FileRecord(Record(kBigId + 2, 2, kGateIn, 12, false));
    QCOMPARE(ids(page.AllMatch()), QList<qint64>{kBigId + 1});
    QVERIFY(page.AllNoMatch().isEmpty());
    QCOMPARE(stripIds(page.SnapList()), (QList<qint64>{kBigId + 1, kBigId}));
    // The tile must be of the page's own item class, carry the record id under UserRole and have
    // both a picture and a text.
    auto* pItem = dynamic_cast<CustomVehicleListWidgetItem*>(page.SnapList()->item(0));
    QVERIFY(pItem);
    QCOMPARE(pItem->data(Qt::UserRole).toLongLong(), kBigId + 1);
    QVERIFY(!pItem->icon().isNull());
    QVERIFY(!pItem->text().isEmpty());
}

void tst_VehicleLiveForm::stripKeepsTwentyNewestAcrossYearBoundary()
{
    VehicleLiveForm page;
    const N_TIME_T newYear = QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // 26 snapshots from 13 s before to 12 s after midnight, in shuffled
    // order; two share a time and are told apart by id.
    QList<int> offsets;
    for (int i = -13; i <= 12; ++i)
        offsets << i;
    // The first five, -13 to -9, stay ascending and the rest then runs from 12 down to -8. So
    // records arrive both newer and older than what the strip already holds, and mere order of
    // arrival would give a wrong strip.
    std::reverse(offsets.begin() + 5, offsets.end());
    for (int off : offsets)
        page.FileRecord(Record(kBigId + 100 + off, 2, kGateIn, newYear + off, true));
    // This has the same time as offset 12 but the higher id, 500 against 112, and so comes first.
    page.FileRecord(Record(kBigId + 500, 2, kGateIn, newYear + 12, true));
    QList<qint64> expected{kBigId + 500};
    // After +500 come 19 more, offsets 12 down to -6, that is ids +112 to +94. Of the 27 records
    // filed, the seven oldest are gone.
    for (int off = 12; expected.size() < 20; --off)
        expected << kBigId + 100 + off;
    QCOMPARE(stripIds(page.SnapList()), expected);
    // An older one than all of a full strip gets no item.
    const int nLive = CustomVehicleListWidgetItem::LiveCount();
    // The live count must not move: the record is turned away before an item is made for it, and
    // no tile of the full strip is exchanged.
    page.FileRecord(Record(kBigId + 900, 2, kGateIn, newYear - 3600, true));
    QCOMPARE(page.SnapList()->count(), 20);
    QCOMPARE(CustomVehicleListWidgetItem::LiveCount(), nLive);
    page.ResetPage();
    QCOMPARE(page.SnapList()->count(), 0);
}

// While the pointer rests on the snapshot strip its tiles stay where they
// are; once it leaves, what arrived meanwhile comes in, newest first.
void tst_VehicleLiveForm::stripHoldsStillUnderThePointer()
{
    VehicleLiveForm page;
    page.resize(1280, 800);
    page.show();
    // The real pointer position decides here, so the page needs a size and a window on screen
    // before the coordinates mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.FileRecord(Record(kBigId, 2, kGateIn, 10, true));
    page.FileRecord(Record(kBigId + 1, 2, kGateIn, 11, true));
    QListWidget* pStrip = page.SnapList();
    const QPoint over = pStrip->viewport()->mapToGlobal(pStrip->viewport()->rect().center());
    QCursor::setPos(over);
    // Moving the pointer can take effect late. Filing before it has arrived would let the new
    // tiles in at once.
    QTRY_COMPARE(QCursor::pos(), over);
    page.FileRecord(Record(kBigId + 2, 2, kGateIn, 12, true));
    page.FileRecord(Record(kBigId + 3, 2, kGateIn, 13, true));
    QCOMPARE(stripIds(pStrip), (QList<qint64>{kBigId + 1, kBigId}));
    // The target lies 50 pixels beyond the lower right corner, outside the page. The strip then
    // has to catch up by itself, without another record being filed, which is why the next compare
    // waits.
    QCursor::setPos(page.mapToGlobal(QPoint(page.width() + 50, page.height() + 50)));
    QTRY_COMPARE(stripIds(pStrip), (QList<qint64>{kBigId + 3, kBigId + 2, kBigId + 1, kBigId}));
}

// The alarm table too: rows stay under the pointer, what arrived comes in
// once it leaves.
void tst_VehicleLiveForm::alarmTableHoldsStillUnderThePointer()
{
    VehicleLiveForm page;
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Filed before the pointer arrives, so that the table has one row to hold still.
    page.FileRecord(Record(kBigId, CVehicleRecordLogInfo::kMatch, kGateIn));
    QWidget* pRows = page.MatchTable()->viewport();
    QVERIFY(pRows->isVisible());
    const QPoint over = pRows->mapToGlobal(QPoint(10, 10));
    QCursor::setPos(over);
    QTRY_COMPARE(QCursor::pos(), over);
    page.FileRecord(Record(kBigId + 1, CVehicleRecordLogInfo::kMatch, kGateIn));
    page.FileRecord(Record(kBigId + 2, CVehicleRecordLogInfo::kMatch, kGateIn));
    // Both the shown list and the model must stay at one row; if the list grew alone, a row would
    // stand for another record than the one painted there.
    QCOMPARE(ids(page.ShownMatch()), QList<qint64>{kBigId});
    QCOMPARE(page.MatchTable()->model()->rowCount(), 1);
    QCursor::setPos(page.mapToGlobal(QPoint(page.width() + 50, page.height() + 50)));
    QTRY_COMPARE(ids(page.ShownMatch()), (QList<qint64>{kBigId + 2, kBigId + 1, kBigId}));
    QCOMPARE(page.MatchTable()->model()->rowCount(), 3);
}

void tst_VehicleLiveForm::currentAndAllFilter()
{
    VehicleLiveForm page;
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kGateIn, Wnd(1));
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kGateOut, Wnd(2));
    page.FileRecord(Record(kBigId + 1, CVehicleRecordLogInfo::kMatch, kGateIn));
    page.FileRecord(Record(kBigId + 2, CVehicleRecordLogInfo::kMatch, kGateOut));
    page.FileRecord(Record(kBigId + 3, CVehicleRecordLogInfo::kNoMatch, kGateOut));
    // Index 1 limits the tables to cameras that play in a pane, index 0 shows all. Both cameras
    // play at this moment, so nothing disappears yet.
    page.FilterCombo()->setCurrentIndex(1);
    QCOMPARE(page.AlarmFilter(), 1);
    QCOMPARE(ids(page.ShownMatch()), (QList<qint64>{kBigId + 2, kBigId + 1}));
    // Stopping the gate-out pane keeps only the other camera's rows.
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, Wnd(2));
    QCOMPARE(ids(page.ShownMatch()), QList<qint64>{kBigId + 1});
    QVERIFY(page.ShownNoMatch().isEmpty());
    // A result of a camera no pane plays goes to the whole list only.
    page.FileRecord(Record(kBigId + 4, CVehicleRecordLogInfo::kMatch, kGateOut));
    QCOMPARE(ids(page.ShownMatch()), QList<qint64>{kBigId + 1});
    QCOMPARE(page.AllMatch().size(), 3);
    // Going back to all rebuilds the shown lists from the whole ones. So +4, filed while it was
    // filtered out, appears in its place at the top, and the no-match record returns.
    page.FilterCombo()->setCurrentIndex(0);
    QCOMPARE(ids(page.ShownMatch()), (QList<qint64>{kBigId + 4, kBigId + 2, kBigId + 1}));
    QCOMPARE(ids(page.ShownNoMatch()), QList<qint64>{kBigId + 3});
}

void tst_VehicleLiveForm::refreshOffKeepsSelection()
{
    VehicleLiveForm page;
    page.FileRecord(Record(kBigId + 1, CVehicleRecordLogInfo::kMatch));
    QCOMPARE(page.MatchTable()->currentIndex().row(), 0);
    // With refreshing off a new record still enters the table, but the selection does not jump to
    // it. The old selection is cleared, while the details already open stay.
    page.RefreshCheck()->setChecked(false);
    page.FileRecord(Record(kBigId + 2, CVehicleRecordLogInfo::kMatch));
    QCOMPARE(page.MatchTable()->model()->rowCount(), 2);
    QVERIFY(!page.MatchTable()->selectionModel()->hasSelection());
    QVERIFY(!page.DetailFrame()->isHidden());
}

void tst_VehicleLiveForm::hiddenTableNotRefreshed()
{
    VehicleLiveForm page;
    page.FileRecord(Record(kBigId + 1, CVehicleRecordLogInfo::kNoMatch));
    QCOMPARE(page.ShownNoMatch().size(), 1);
    QCOMPARE(page.NoMatchTable()->model()->rowCount(), 1);
    // The no-match table is behind the other tab: its list and model take the record, but no row
    // becomes current until the tab is opened.
    QCOMPARE(page.NoMatchTable()->currentIndex().row(), -1);
    page.NoMatchTab()->click();
    // isVisibleTo() tells whether the table would show if the page did, which works without
    // showing the page.
    QVERIFY(page.NoMatchTable()->isVisibleTo(&page));
    QVERIFY(!page.MatchTable()->isVisibleTo(&page));
    QCOMPARE(page.NoMatchTable()->currentIndex().row(), 0);
    QVERIFY(!page.DetailFrame()->isHidden());
    // The match table is empty, so going back to it leaves no record to describe and the frame is
    // hidden.
    page.MatchTab()->click();
    QVERIFY(page.DetailFrame()->isHidden());
}

void tst_VehicleLiveForm::stepping_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("pre");
    QTest::addColumn<int>("to");
    // Rows: 0 newest .. 2 oldest.
    QTest::newRow("match pre steps older") << 0 << 0 << true << 1;
    // The steps go round in a ring of three rows: pre adds one row and next takes one away. From
    // row 2 pre leads to 0, and from row 0 next leads to 2.
    QTest::newRow("match pre wraps to newest") << 0 << 2 << true << 0;
    QTest::newRow("match next wraps to oldest") << 0 << 0 << false << 2;
    QTest::newRow("no-match next steps newer") << 1 << 2 << false << 1;
    QTest::newRow("no-match pre wraps") << 1 << 2 << true << 0;
}

void tst_VehicleLiveForm::stepping()
{
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(bool, pre);
    QFETCH(int, to);
    VehicleLiveForm page;
    for (int i = 0; i < 3; ++i)
        page.FileRecord(Record(kBigId + 10 - i, kind));
    const QList<CVehicleRecordLogInfo>& shown = kind == 0 ? page.ShownMatch() : page.ShownNoMatch();
    QCOMPARE(shown.size(), 3);
    // The id is read from the shown row, so the test does not depend on how the filed ids relate
    // to the rows.
    const COMMON_ID id = shown.at(from).lRecordId;
    if (pre)
        page.OnAlarmPreDetailShow(id, kind, false);
    else
        page.OnAlarmNextDetailShow(id, kind, false);
    // The match kind steps in the alarm dialog and the no-match kind in the snapshot dialog; both
    // are read through their common base.
    VehicleLiveDetail* pDlg = kind == 0 ? static_cast<VehicleLiveDetail*>(page.AlarmDetail())
                                        : static_cast<VehicleLiveDetail*>(page.SnapDetail());
    QCOMPARE(pDlg->AlarmId(), shown.at(to).lRecordId);
    QCOMPARE(pDlg->EventType(), kind);
    // An id not in the list changes nothing.
    page.OnAlarmPreDetailShow(kBigId + 777, kind, false);
    QCOMPARE(pDlg->AlarmId(), shown.at(to).lRecordId);
}

void tst_VehicleLiveForm::stripStepsThroughStrip()
{
    VehicleLiveForm page;
    for (int i = 0; i < 3; ++i)
        page.FileRecord(Record(kBigId + i, 2, kGateIn, 100 + i, true));
    // Strip: +2, +1, +0 (newest first).
    QListWidget* pStrip = page.SnapList();
    pStrip->setCurrentRow(0);
    // The flag true marks the record as coming from the strip. The dialog hands it on with its
    // signals, and it decides whether the page steps through the strip or through a table.
    page.SnapDetail()->SetSnapInfo(VehicleLiveForm::ItemRecord(pStrip->item(0)), true);
    QVERIFY(page.SnapDetail()->IsPassSnap());
    QSignalSpy spyPre(page.SnapDetail(), &VehicleLiveDetail::show_pre);
    page.SnapDetail()->PreButton()->click();
    QCOMPARE(spyPre.count(), 1);
    QCOMPARE(spyPre.at(0).at(2).toBool(), true);
    QCOMPARE(page.SnapDetail()->AlarmId(), kBigId + 1);
    QCOMPARE(pStrip->currentRow(), 1);
    // Two steps towards newer: from row 1 to row 0, then round the end to row 2, the oldest, which
    // is id +0. The strip's current row moves along with the dialog.
    page.SnapDetail()->NextButton()->click();
    page.SnapDetail()->NextButton()->click();
    QCOMPARE(page.SnapDetail()->AlarmId(), kBigId);
    QCOMPARE(pStrip->currentRow(), 2);
    // A table record sends false.
    page.FileRecord(Record(kBigId + 50, CVehicleRecordLogInfo::kNoMatch));
    page.SnapDetail()->SetSnapInfo(&page.ShownNoMatch().first(), false);
    QSignalSpy spyNext(page.SnapDetail(), &VehicleLiveDetail::show_next);
    page.SnapDetail()->NextButton()->click();
    QCOMPARE(spyNext.at(0).at(2).toBool(), false);
    // Stepping from a table record must leave the strip's current row where it was.
    QCOMPARE(pStrip->currentRow(), 2);
}

void tst_VehicleLiveForm::sceneFetchedOnceIntoShownCopy()
{
    // Stored records of the demo, with their scenes on demand; some have
    // none, which the service answers with an error.
    CAlarmQueryCond cond;
    cond.nCount = 50;
    CAlarmQueryCondItem closing;
    closing.nKey = 5;
    closing.nOperator = 7;
    cond.lstItem.push_back(closing);
    unsigned int total = 0;
    std::list<CVehicleRecordLogInfo> lst;
    QCOMPARE(Svc()->VehicleRecordGetElement(cond, VEHICLE_RECORD_PASS, total, lst), 0);
    CVehicleRecordLogInfo withScene;
    CVehicleRecordLogInfo withoutScene;
    for (const CVehicleRecordLogInfo& r : lst) {
        CVehicleRecordLogInfo probe = r;
        // The scene is fetched into a copy, so the record kept for the test stays as the query
        // returned it.
        const int rc = Svc()->VehicleGetRecordPicSingle(probe);
        if (rc == 0 && !QImage::fromData(probe.baBigPicData).isNull() && withScene.lRecordId == 0)
            withScene = r;
        else if (rc != 0 && withoutScene.lRecordId == 0)
            withoutScene = r;
    }
    // A record with a scene is required, while the part for one without is left out when the demo
    // has none.
    QVERIFY(withScene.lRecordId != 0);
    VehicleLiveForm page;
    // With refreshing on, filing would select the top row at once, before the check that no scene
    // has been fetched yet.
    page.RefreshCheck()->setChecked(false);
    // The record with the scene is filed last and so becomes row 0; the one without, if found, is
    // row 1.
    for (CVehicleRecordLogInfo* pRecord : {&withoutScene, &withScene}) {
        if (pRecord->lRecordId == 0)
            continue;
        pRecord->baBigPicData.clear();
        pRecord->nRecordType = CVehicleRecordLogInfo::kMatch;
        page.FileRecord(*pRecord);
    }
    QCOMPARE(page.ShownMatch().first().lRecordId, withScene.lRecordId);
    QVERIFY(page.ShownMatch().first().baBigPicData.isEmpty());
    page.OnSelRowChanged(0);
    // The scene is stored in the shown copy alone. The record in the whole list stays without it,
    // so large pictures do not pile up there.
    QVERIFY(!page.ShownMatch().first().baBigPicData.isEmpty());
    QVERIFY(page.AllMatch().first().baBigPicData.isEmpty());
    QCOMPARE(page.PictureLabel()->pixmap(Qt::ReturnByValue).height(), 196);
    QVERIFY(!page.DetailFrame()->isHidden());
    if (withoutScene.lRecordId != 0) {
        // No scene: the fallback, scaled the same way.
        page.OnSelRowChanged(1);
        QVERIFY(page.ShownMatch().at(1).baBigPicData.isEmpty());
        QCOMPARE(page.PictureLabel()->pixmap(Qt::ReturnByValue).height(), 196);
    }
    // A row past the list does nothing.
    page.OnSelRowChanged(5);
}

void tst_VehicleLiveForm::serviceResultsFiled()
{
    // In manual mode the results come from the calls below, so the row counts can be exact.
    svc_test::SetVehicleGeneratorManual(true);
    // The demo's parking recorder is offline; the gate cameras come online.
    QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
    VehicleLiveForm page;
    // The pane's subscription comes before the result is raised, since the service sends results
    // of subscribed channels only.
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kGateIn, Wnd(1));
    // A member of the "Stolen Vehicles" task's library: a match alarm.
    std::list<CVehicleTaskInfo> tasks;
    QCOMPARE(Svc()->VehicleGetTaskList(tasks), 0);
    qint64 stolenLib = 0;
    for (const CVehicleTaskInfo& task : tasks)
        if (task.strTaskName == "Stolen Vehicles")
            stolenLib = task.lLibId;
    QVERIFY(stolenLib > 0);
    std::list<CVehicleInfo> members;
    QCOMPARE(Svc()->VehicleGetElement(0, 1, stolenLib, members), 0);
    QVERIFY(!members.empty());
    CVehicleRecordLogInfo sent;
    // The record as sent is handed back through the last argument, to be compared with what the
    // page files.
    QCOMPARE(svc_test::RaiseVehicleResult(kGateIn, members.front().lMemberId, std::string(), &sent), 0);
    QCOMPARE(sent.nRecordType, int(CVehicleRecordLogInfo::kMatch));
    // A channel no pane of the page plays sends nothing.
    QCOMPARE(svc_test::RaiseVehicleResult(kGateOut, members.front().lMemberId), 8);
    Settle();
    QTRY_COMPARE(page.AllMatch().size(), 1);
    QCOMPARE(page.AllMatch().first().lRecordId, sent.lRecordId);
    QCOMPARE(page.AllMatch().first().lMemberId, members.front().lMemberId);
    QVERIFY(!page.AllMatch().first().baSmallPicData.isEmpty());
    QCOMPARE(page.MatchTable()->model()->index(0, 0).data(Qt::UserRole).toLongLong(), sent.lRecordId);
    // Whether this record carries the snapshot flag is the service's choice, so the strip's count
    // follows the record sent.
    QCOMPARE(page.SnapList()->count(), sent.bSnapshot ? 1 : 0);
    // After filing, neither the service may still hold the result nor the feed its own copy.
    QCOMPARE(svc_test::HeldVehicleResults(), 0);
    QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
    svc_test::SetVehicleGeneratorManual(false);
}

void tst_VehicleLiveForm::eventCopiesFreed()
{
    // The count is taken before the page exists and compared after its block has ended, which
    // shows that the strip's items go with the page.
    const int nItems = CustomVehicleListWidgetItem::LiveCount();
    {
        VehicleLiveForm page;
        CVehicleRecordLogInfo sent = Record(kBigId, CVehicleRecordLogInfo::kMatch, kGateIn, 7, true);
        sent.baSmallPicData = Jpeg(300, 100);
        // The event carries the address of a local record as a number. The record is declared
        // inside the block and stays alive until the page has filed its copy.
        svc_test::InjectEvent(CEventBean(99, 0, reinterpret_cast<qint64>(&sent), 0), EVENT_GROUP_VEHICLE_LIVE);
        // Another code of the group: nothing filed, the copy freed.
        svc_test::InjectEvent(CEventBean(98, 0, 0, 0), EVENT_GROUP_VEHICLE_LIVE);
        Settle();
        QTRY_COMPARE(page.AllMatch().size(), 1);
        QCOMPARE(page.AllMatch().first().lRecordId, kBigId);
        // The picture bytes must have come along with the copy, not just the plain fields.
        QCOMPARE(page.AllMatch().first().baSmallPicData, sent.baSmallPicData);
        QCOMPARE(page.SnapList()->count(), 1);
        QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
    }
    QCOMPARE(CustomVehicleListWidgetItem::LiveCount(), nItems);
}

void tst_VehicleLiveForm::queuedCopiesFreedWithThePage()
{
    CVehicleRecordLogInfo sent = Record(kBigId, CVehicleRecordLogInfo::kNoMatch);
    sent.baBigPicData = Jpeg(640, 360);
    {
        VehicleLiveForm page;
        for (int i = 0; i < 3; ++i)
            svc_test::InjectEvent(CEventBean(99, 0, reinterpret_cast<qint64>(&sent), 0), EVENT_GROUP_VEHICLE_LIVE);
        // Waits for the service's side to deliver, without letting the page work through its
        // queue; the check that follows depends on copies still waiting.
        svc_test::WaitForEvents();
        // The copies wait in the page's queue; the page goes first.
        QVERIFY(SmartLiveFeed::LiveCopies() > 0);
    }
    QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
    // Nothing may arrive late either: running the event loop after the page is gone must neither
    // bring back a copy nor free one twice.
    QCoreApplication::processEvents();
    QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
}

void tst_VehicleLiveForm::playingMapFollowsRegistry()
{
    VehicleLiveForm page;
    // The result is true when the window is the first on its channel. The second window on kGateIn
    // gives false but is still entered, so the channel then has two.
    QVERIFY(VehicleLiveForm::AddPlayingWnd(kGateIn, Wnd(1)));
    QVERIFY(!VehicleLiveForm::AddPlayingWnd(kGateIn, Wnd(2)));
    QCOMPARE(VehicleLiveForm::PlayingMap().value(kGateIn).size(), 2);
    // Another screen's panes leave the map alone.
    PlayingChannels::Instance()->Set(9, Wnd(3), kGateOut);
    QVERIFY(!VehicleLiveForm::PlayingMap().contains(kGateOut));
    // Window 2 still plays kGateIn, so the channel stays in the map until its last window leaves.
    VehicleLiveForm::RemovePlayingWnd(Wnd(1));
    QVERIFY(VehicleLiveForm::PlayingMap().contains(kGateIn));
    // A window moving to another channel leaves the first.
    QVERIFY(VehicleLiveForm::AddPlayingWnd(kGateOut, Wnd(2)));
    QVERIFY(!VehicleLiveForm::PlayingMap().contains(kGateIn));
    VehicleLiveForm::RemovePlayingWnd(Wnd(2));
    QVERIFY(VehicleLiveForm::PlayingMap().isEmpty());
}

void tst_VehicleLiveForm::withoutPermission26NothingRuns()
{
    VehicleForm form;
    // InitPage() builds the tabs from the role's permissions. It is called again below, so it must
    // also take away a tab that is already there.
    form.InitPage();
    VehicleLiveForm* pLive = form.LivePage();
    QVERIFY(form.TabWidget()->indexOf(pLive) >= 0);
    pLive->OnPanelPlayChange(VIDEO_PLAY_LIVE, kGateIn, Wnd(1));
    pLive->FileRecord(Record(kBigId, CVehicleRecordLogInfo::kMatch, kGateIn, 1, true));
    QCOMPARE(pLive->SubscribedChannels().size(), 1);
    // A face subscription that must survive when the vehicle tab is taken away.
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, Wnd(5)), 1);
    // The role loses 26: the tab goes and stops its subscriptions and lists.
    QCOMPARE(svc_test::SetRolePermissions(1, {22, 29}), 0);
    form.InitPage();
    QCOMPARE(form.TabWidget()->indexOf(pLive), -1);
    QVERIFY(serviceList(SMART_SUBSCRIBE_VEHICLE).isEmpty());
    QCOMPARE(serviceList(SMART_SUBSCRIBE_FACE), QList<qint64>{kAEntrance});
    // Here the records go as well, unlike after StopMonitor() alone, which keeps them.
    QVERIFY(pLive->AllMatch().isEmpty());
    QCOMPARE(pLive->SnapList()->count(), 0);
    // And the service makes no vehicle subscription without it.
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, Wnd(3)), 0);
}

// Supplies main() with an application object, which the widgets and the event loop of these tests
// need.
QTEST_MAIN(tst_VehicleLiveForm)
#include "tst_vehicle_liveform.moc"
