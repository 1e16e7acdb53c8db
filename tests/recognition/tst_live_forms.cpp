// The realtime monitoring tabs of the face and vehicle pages: what both
// kinds do alike, one table over both (subscriptions driven by pane
// reports, the caps of the lists, the tables holding still under the
// pointer, the camera filter, stepping through records in the dialogs),
// then what each kind does its own way (filing, the strip, the event copies,
// and what a role without the kind's live right leaves running).
#include "face/face_form.h"
#include "face/live/face_livealarmmodel.h"
#include "face/live/face_liveform.h"
#include "face/live/face_liverecorddetail.h"
#include "face/live/face_livesnapdetail.h"
#include "face/live/face_picshow.h"
#include "recognition/live/recognition_livedetail.h"
#include "svc/recognition/recognition_testseam.h"
#include "svc/session/optable.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "vehicle/live/vehicle_livealarmdetail.h"
#include "vehicle/live/vehicle_liveform.h"
#include "vehicle/live/vehicle_liverecordmodel.h"
#include "vehicle/live/vehicle_livesnapdetail.h"
#include "vehicle/vehicle_form.h"
#include "video/playing_channels.h"
#include "video/smart_live_feed.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/tables/customlistwidgetitem.h"
#include "widgets/tables/customvehiclelistwidgetitem.h"

#include "tests/face/face_test_site.h"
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

#include <algorithm>
#include <type_traits>

using recognition_test::Settle;
using recognition_test::Svc;
using vehicle_test::Jpeg;
using vehicle_test::kBigId;
using vehicle_test::Wnd;

namespace {

// The face kind: the demo's entrance and lobby cameras.
struct FaceKind
{
    using Page = FaceLiveForm;
    using Record = CFaceRecordLogInfo;
    static constexpr tagSmartSubscribeInfo kOwn = SMART_SUBSCRIBE_FACE;
    static constexpr tagSmartSubscribeInfo kOther = SMART_SUBSCRIBE_VEHICLE;
    static const CHN_ID kFirst;   // a camera of the kind
    static const CHN_ID kSecond;  // another one
    static const CHN_ID kOtherKind; // a camera of the other kind
    static const CHN_ID kUnplayed;  // a camera no pane plays
    static qint64 Id(const Record& r) { return r.lId; }
    static Record Make(qint64 id, int kind, CHN_ID chn, N_TIME_T time = 1000, bool snap = false)
    {
        Record r;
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
    static QFrame* Detail(Page& page) { return page.CompareFrame(); }
    // The dialog the table of the kind (0 match, 1 no match) steps in.
    static RecognitionLiveDetail* Stepped(Page& page, int kind)
    {
        return kind == 0 ? static_cast<RecognitionLiveDetail*>(page.RecordDetail())
                         : static_cast<RecognitionLiveDetail*>(page.SnapDetail());
    }
};
const CHN_ID FaceKind::kFirst = MakeChnId(1, 201);
const CHN_ID FaceKind::kSecond = MakeChnId(1, 101);
const CHN_ID FaceKind::kOtherKind = vehicle_test::kGateIn;
const CHN_ID FaceKind::kUnplayed = MakeChnId(1, 102);

// The vehicle kind: the demo's parking gates.
struct VehicleKind
{
    using Page = VehicleLiveForm;
    using Record = CVehicleRecordLogInfo;
    static constexpr tagSmartSubscribeInfo kOwn = SMART_SUBSCRIBE_VEHICLE;
    static constexpr tagSmartSubscribeInfo kOther = SMART_SUBSCRIBE_FACE;
    static const CHN_ID kFirst;
    static const CHN_ID kSecond;
    static const CHN_ID kOtherKind;
    static const CHN_ID kUnplayed;
    static qint64 Id(const Record& r) { return r.lRecordId; }
    static Record Make(qint64 id, int kind, CHN_ID chn, N_TIME_T time = 1000, bool snap = false)
    {
        return vehicle_test::Record(id, kind, chn, time, snap);
    }
    static QFrame* Detail(Page& page) { return page.DetailFrame(); }
    static RecognitionLiveDetail* Stepped(Page& page, int kind)
    {
        return kind == 0 ? static_cast<RecognitionLiveDetail*>(page.AlarmDetail())
                         : static_cast<RecognitionLiveDetail*>(page.SnapDetail());
    }
};
const CHN_ID VehicleKind::kFirst = vehicle_test::kGateIn;
const CHN_ID VehicleKind::kSecond = vehicle_test::kGateOut;
const CHN_ID VehicleKind::kOtherKind = vehicle_test::kAEntrance;
const CHN_ID VehicleKind::kUnplayed = MakeChnId(3, 103);

// Runs fn with the kind of the row's "kind" column.
template <class Fn>
void ForKind(Fn fn)
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("face"))
        fn(FaceKind());
    else
        fn(VehicleKind());
}

// The rows of a table over both kinds: "face" and "vehicle".
void KindRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("face") << QStringLiteral("face");
    QTest::newRow("vehicle") << QStringLiteral("vehicle");
}

QList<qint64> serviceList(tagSmartSubscribeInfo kind)
{
    std::list<qint64> lst;
    Svc()->SmartSubscribeGetList(kind, lst);
    return QList<qint64>(lst.begin(), lst.end());
}

template <class K>
QList<qint64> ids(const QList<typename K::Record>& list)
{
    QList<qint64> out;
    for (const typename K::Record& r : list)
        out << K::Id(r);
    return out;
}

template <class K>
QList<qint64> stripIds(QListWidget* pList)
{
    QList<qint64> out;
    for (int i = 0; i < pList->count(); ++i)
        out << K::Id(*K::Page::ItemRecord(pList->item(i)));
    return out;
}

// The face tests' cameras.
const CHN_ID kAEntrance = FaceKind::kSecond;
// The vehicle tests' gates.
const CHN_ID kGateIn = vehicle_test::kGateIn;
const CHN_ID kGateOut = vehicle_test::kGateOut;

CFaceRecordLogInfo record(qint64 id, int kind, CHN_ID chn = kAEntrance, N_TIME_T time = 1000, bool snap = false)
{
    return FaceKind::Make(id, kind, chn, time, snap);
}

CVehicleRecordLogInfo vrecord(qint64 id, int kind, CHN_ID chn = kGateIn, N_TIME_T time = 1000, bool snap = false)
{
    return VehicleKind::Make(id, kind, chn, time, snap);
}

} // namespace

class tst_LiveForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Both kinds.
    void subscriptionTable_data();
    void subscriptionTable();
    void twoPanesOnOneChannel_data() { KindRows(); }
    void twoPanesOnOneChannel();
    void stopMonitorEndsOnlyItsOwnWindows_data() { KindRows(); }
    void stopMonitorEndsOnlyItsOwnWindows();
    void listsAreCappedNewestFirst_data() { KindRows(); }
    void listsAreCappedNewestFirst();
    void alarmTableHoldsStillUnderThePointer_data() { KindRows(); }
    void alarmTableHoldsStillUnderThePointer();
    void filterFollowsThePanes_data() { KindRows(); }
    void filterFollowsThePanes();
    void stepping_data();
    void stepping();

    // The face kind.
    void faceDuplicateDroppedFromTablesNotStrip();
    void faceStripKeepsTenNewestByTimeThenId();
    void faceOtherTabTakesRecordWithoutRefresh();
    void faceRefreshUncheckedKeepsSelection();
    void faceSnapshotDialogStepsWhereItsRecordCame();
    void faceEventCopiesFreed();
    void faceQueuedCopiesFreedWithThePage();
    void faceUserRoleCarriesLongIds();
    void faceWithoutPermission22NothingRuns();

    // The vehicle kind.
    void vehicleTypeTwoWithFlagGoesToStripOnly();
    void vehicleStripKeepsTwentyNewestAcrossYearBoundary();
    void vehicleStripHoldsStillUnderThePointer();
    void vehicleRefreshOffKeepsSelection();
    void vehicleHiddenTableNotRefreshed();
    void vehicleStripStepsThroughStrip();
    void vehicleSceneFetchedOnceIntoShownCopy();
    void vehicleServiceResultsFiled();
    void vehicleEventCopiesFreed();
    void vehicleQueuedCopiesFreedWithThePage();
    void vehiclePlayingMapFollowsRegistry();
    void vehicleWithoutPermission26NothingRuns();

private:
    recognition_test::Site m_site;
};

void tst_LiveForms::initTestCase()
{
    // The service's clock stands still: the demo's records and the task
    // work do not follow the wall clock.
    svc_test::SetClock([] { return N_TIME_T(1790000000); });
    QCOMPARE(m_site.Start(), 0);
    svc_test::SetFaceGeneratorManual(true);
}

void tst_LiveForms::cleanupTestCase()
{
    Svc()->SmartSubscribeClear();
    m_site.Stop();
    svc_test::SetClock(nullptr);
}

void tst_LiveForms::init()
{
    Svc()->SmartSubscribeClear();
    PlayingChannels::Instance()->ClearAll();
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}), 0);
}

void tst_LiveForms::subscriptionTable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("state");
    // The cameras subscribed after: 0 none, 1 the first, 2 the second.
    QTest::addColumn<int>("after");
    for (const char* kind : {"face", "vehicle"}) {
        QTest::addRow("%s: live subscribes", kind) << kind << 2 << 2;
        QTest::addRow("%s: nothing unsubscribes", kind) << kind << 0 << 0;
        QTest::addRow("%s: playback: no call", kind) << kind << 4 << 1;
        QTest::addRow("%s: lost: no call", kind) << kind << 1 << 1;
    }
}

void tst_LiveForms::subscriptionTable()
{
    QFETCH(int, state);
    QFETCH(int, after);
    ForKind([&](auto k) {
        using K = decltype(k);
        const QList<qint64> lstAfter = after == 0 ? QList<qint64>{}
                                                  : QList<qint64>{after == 1 ? K::kFirst : K::kSecond};
        typename K::Page page;
        // A first pane plays the first camera; its window is then reported again.
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, K::kFirst, Wnd(1));
        QCOMPARE(page.SubscribedChannels(), QList<qint64>{K::kFirst});
        page.OnPanelPlayChange(static_cast<VIDEO_PLAY_TYPE_E>(state), K::kSecond, Wnd(1));
        QCOMPARE(page.SubscribedChannels(), lstAfter);
        QCOMPARE(serviceList(K::kOwn), lstAfter);
        QCOMPARE(serviceList(K::kOther), QList<qint64>{});
        // The same report again answers 0 and changes nothing.
        QCOMPARE(Svc()->SmartSubscribe(K::kOwn, K::kFirst, Wnd(9)), 1);
        QCOMPARE(Svc()->SmartSubscribe(K::kOwn, K::kFirst, Wnd(9)), 0);
    });
}

void tst_LiveForms::twoPanesOnOneChannel()
{
    ForKind([&](auto k) {
        using K = decltype(k);
        typename K::Page page;
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, K::kFirst, Wnd(1));
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, K::kFirst, Wnd(2));
        QCOMPARE(page.SubscribedChannels(), (QList<qint64>{K::kFirst, K::kFirst}));
        page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, Wnd(1));
        QCOMPARE(page.SubscribedChannels(), QList<qint64>{K::kFirst});
        // An unknown window changes nothing.
        page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, Wnd(7));
        QCOMPARE(page.SubscribedChannels(), QList<qint64>{K::kFirst});
    });
}

void tst_LiveForms::stopMonitorEndsOnlyItsOwnWindows()
{
    ForKind([&](auto k) {
        using K = decltype(k);
        typename K::Page page;
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, K::kFirst, Wnd(1));
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, K::kSecond, Wnd(2));
        // The other kind's page and another subscriber of the kind hold
        // windows of their own.
        QCOMPARE(Svc()->SmartSubscribe(K::kOther, K::kOtherKind, Wnd(10)), 1);
        QCOMPARE(Svc()->SmartSubscribe(K::kOwn, K::kSecond, Wnd(11)), 1);
        page.FileRecord(K::Make(kBigId, K::Record::kMatch, K::kFirst, 5, true));
        page.StopMonitor();
        QCOMPARE(serviceList(K::kOther), QList<qint64>{K::kOtherKind});
        QCOMPARE(serviceList(K::kOwn), QList<qint64>{K::kSecond});
        QCOMPARE(page.SubscribedChannels(), QList<qint64>{K::kSecond});
        QCOMPARE(page.Feed()->OwnWindowCount(), 0);
        // The records stay until a reset.
        QCOMPARE(page.AllMatch().size(), 1);
        QCOMPARE(page.SnapList()->count(), 1);
    });
}

void tst_LiveForms::listsAreCappedNewestFirst()
{
    ForKind([&](auto k) {
        using K = decltype(k);
        typename K::Page page;
        for (int i = 1; i <= 101; ++i) {
            page.FileRecord(K::Make(kBigId + i, K::Record::kMatch, K::kFirst));
            page.FileRecord(K::Make(kBigId + 1000 + i, K::Record::kNoMatch, K::kFirst));
        }
        QCOMPARE(page.AllMatch().size(), 100);
        QCOMPARE(page.ShownMatch().size(), 100);
        QCOMPARE(K::Id(page.ShownMatch().first()), kBigId + 101);
        QCOMPARE(K::Id(page.ShownMatch().last()), kBigId + 2);
        QCOMPARE(K::Id(page.AllMatch().last()), kBigId + 2);
        QCOMPARE(page.AllNoMatch().size(), 100);
        QCOMPARE(K::Id(page.ShownNoMatch().last()), kBigId + 1002);
        // The rows as the view sees them (told row by row, not reset).
        QAbstractItemModel* pModel = page.MatchTable()->model();
        QCOMPARE(pModel->rowCount(), 100);
        QCOMPARE(pModel->index(0, 0).data(Qt::UserRole).toLongLong(), kBigId + 101);
        QCOMPARE(pModel->index(99, 0).data(Qt::UserRole).toLongLong(), kBigId + 2);
        QCOMPARE(page.MatchTable()->currentIndex().row(), 0);
        // Refresh Automatically shows the newest in the detail area.
        QVERIFY(!K::Detail(page)->isHidden());
        if constexpr (std::is_same<K, FaceKind>::value) {
            CFaceRecordLogInfo shown;
            page.PicShow()->GetRecord(shown);
            QCOMPARE(shown.lId, kBigId + 101);
        }
        QCOMPARE(page.SnapList()->count(), 0);
    });
}

// While the pointer rests on the alarm table its rows stay where they are
// (a click lands on the row aimed at); once it leaves, what arrived comes in,
// newest first.
void tst_LiveForms::alarmTableHoldsStillUnderThePointer()
{
    ForKind([&](auto k) {
        using K = decltype(k);
        typename K::Page page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.FileRecord(K::Make(kBigId, K::Record::kMatch, K::kFirst));
        QWidget* pRows = page.MatchTable()->viewport();
        QVERIFY(pRows->isVisible());
        const QPoint over = pRows->mapToGlobal(QPoint(10, 10));
        QCursor::setPos(over);
        QTRY_COMPARE(QCursor::pos(), over);
        page.FileRecord(K::Make(kBigId + 1, K::Record::kMatch, K::kFirst));
        page.FileRecord(K::Make(kBigId + 2, K::Record::kMatch, K::kFirst));
        QCOMPARE(ids<K>(page.ShownMatch()), QList<qint64>{kBigId});
        QCOMPARE(page.MatchTable()->model()->rowCount(), 1);
        QCursor::setPos(page.mapToGlobal(QPoint(page.width() + 50, page.height() + 50)));
        QTRY_COMPARE(ids<K>(page.ShownMatch()), (QList<qint64>{kBigId + 2, kBigId + 1, kBigId}));
        QCOMPARE(page.MatchTable()->model()->rowCount(), 3);
    });
}

// "Current" shows the records of the cameras the panes play and follows
// the panes; "All" the whole lists.
void tst_LiveForms::filterFollowsThePanes()
{
    ForKind([&](auto k) {
        using K = decltype(k);
        using R = typename K::Record;
        typename K::Page page;
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, K::kFirst, Wnd(1));
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, K::kSecond, Wnd(2));
        page.FileRecord(K::Make(kBigId + 1, R::kMatch, K::kFirst));
        page.FileRecord(K::Make(kBigId + 2, R::kMatch, K::kSecond));
        page.FileRecord(K::Make(kBigId + 3, R::kMatch, K::kUnplayed));
        page.FileRecord(K::Make(kBigId + 4, R::kNoMatch, K::kSecond));
        page.FilterCombo()->setCurrentIndex(1);
        QCOMPARE(page.AlarmFilter(), 1);
        QCOMPARE(ids<K>(page.ShownMatch()), (QList<qint64>{kBigId + 2, kBigId + 1}));
        QCOMPARE(ids<K>(page.ShownNoMatch()), QList<qint64>{kBigId + 4});
        // A result of a camera no pane plays stays in the full list only.
        page.FileRecord(K::Make(kBigId + 5, R::kMatch, K::kUnplayed));
        QCOMPARE(page.AllMatch().size(), 4);
        QCOMPARE(ids<K>(page.ShownMatch()), (QList<qint64>{kBigId + 2, kBigId + 1}));
        // The second pane stops: its rows leave the tables, not the full lists.
        page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, Wnd(2));
        QCOMPARE(ids<K>(page.ShownMatch()), QList<qint64>{kBigId + 1});
        QVERIFY(page.ShownNoMatch().isEmpty());
        QCOMPARE(page.AllNoMatch().size(), 1);
        // Its camera is now one no pane plays.
        page.FileRecord(K::Make(kBigId + 6, R::kMatch, K::kSecond));
        QCOMPARE(ids<K>(page.ShownMatch()), QList<qint64>{kBigId + 1});
        QCOMPARE(page.AllMatch().size(), 5);
        page.FilterCombo()->setCurrentIndex(0);
        QCOMPARE(ids<K>(page.ShownMatch()),
                 (QList<qint64>{kBigId + 6, kBigId + 5, kBigId + 3, kBigId + 2, kBigId + 1}));
        QCOMPARE(ids<K>(page.ShownNoMatch()), QList<qint64>{kBigId + 4});
    });
}

void tst_LiveForms::stepping_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");     // 0 the match table, 1 the no-match table
    QTest::addColumn<bool>("rising");  // the records filed with rising ids (else falling)
    QTest::addColumn<int>("from");     // index of the shown record, -1 an unknown id
    QTest::addColumn<bool>("previous");
    QTest::addColumn<int>("to");
    // Rows: 0 newest .. 2 oldest.
    for (const char* kind : {"face", "vehicle"}) {
        for (bool rising : {true, false}) {
            const char* ids = rising ? "rising ids" : "falling ids";
            QTest::addRow("%s, %s: match previous is older", kind, ids) << kind << 0 << rising << 0 << true << 1;
            QTest::addRow("%s, %s: match previous wraps to newest", kind, ids) << kind << 0 << rising << 2 << true << 0;
            QTest::addRow("%s, %s: match next wraps to oldest", kind, ids) << kind << 0 << rising << 0 << false << 2;
            QTest::addRow("%s, %s: no-match previous wraps", kind, ids) << kind << 1 << rising << 2 << true << 0;
            QTest::addRow("%s, %s: no-match next is newer", kind, ids) << kind << 1 << rising << 2 << false << 1;
        }
    }
    QTest::newRow("face: unknown id shows the first") << "face" << 0 << true << -1 << true << 0;
}

void tst_LiveForms::stepping()
{
    QFETCH(int, type);
    QFETCH(bool, rising);
    QFETCH(int, from);
    QFETCH(bool, previous);
    QFETCH(int, to);
    ForKind([&](auto k) {
        using K = decltype(k);
        typename K::Page page;
        for (int i = 0; i < 3; ++i)
            page.FileRecord(K::Make(rising ? kBigId + i : kBigId + 10 - i, type, K::kFirst));
        const QList<typename K::Record>& shown = type == 0 ? page.ShownMatch() : page.ShownNoMatch();
        QCOMPARE(shown.size(), 3);
        const qint64 lFrom = from < 0 ? 42 : K::Id(shown.at(from));
        if (previous)
            page.OnAlarmPreDetailShow(lFrom, type, false);
        else
            page.OnAlarmNextDetailShow(lFrom, type, false);
        RecognitionLiveDetail* pDlg = K::Stepped(page, type);
        QCOMPARE(pDlg->AlarmId(), K::Id(shown.at(to)));
        QCOMPARE(pDlg->EventType(), type);
        if constexpr (std::is_same<K, VehicleKind>::value) {
            // An id not in the list then changes nothing (a face dialog
            // shows the first record then).
            page.OnAlarmPreDetailShow(kBigId + 777, type, false);
            QCOMPARE(pDlg->AlarmId(), K::Id(shown.at(to)));
        }
    });
}

//
// The face kind.
//

void tst_LiveForms::faceDuplicateDroppedFromTablesNotStrip()
{
    FaceLiveForm page;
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

void tst_LiveForms::faceStripKeepsTenNewestByTimeThenId()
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
    QCOMPARE(stripIds<FaceKind>(page.SnapList()), expected);
    QCOMPARE(page.SnapList()->currentRow(), 0);
    QVERIFY(page.SnapList()->itemWidget(page.SnapList()->item(0)));
    // Older than every tile of the full strip: it gets none.
    page.FileRecord(record(kBigId + 12, CFaceRecordLogInfo::kSnapOnly, kAEntrance, 5, true));
    QCOMPARE(stripIds<FaceKind>(page.SnapList()), expected);
    for (int row = 0; row < page.SnapList()->count(); ++row)
        QVERIFY(page.SnapList()->itemWidget(page.SnapList()->item(row)));
}

void tst_LiveForms::faceOtherTabTakesRecordWithoutRefresh()
{
    FaceLiveForm page;
    page.NoMatchTab()->click();
    QVERIFY(page.NoMatchTable()->isVisibleTo(&page));
    page.FileRecord(record(kBigId, CFaceRecordLogInfo::kMatch));
    QCOMPARE(page.ShownMatch().size(), 1);
    // Not refreshed, nothing selected, nothing shown.
    QVERIFY(!page.MatchTable()->currentIndex().isValid());
    QVERIFY(page.CompareFrame()->isHidden());
    page.MatchTab()->click();
    QCOMPARE(page.MatchTable()->model()->rowCount(), 1);
    QCOMPARE(page.MatchTable()->currentIndex().row(), 0);
    QVERIFY(!page.CompareFrame()->isHidden());
}

void tst_LiveForms::faceRefreshUncheckedKeepsSelection()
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
    page.OnRefreshChkChanged();
    page.PicShow()->GetRecord(shown);
    QCOMPARE(shown.lId, kBigId + 1);
}

void tst_LiveForms::faceSnapshotDialogStepsWhereItsRecordCame()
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
    QCOMPARE(page.SnapList()->currentRow(), 0);
    // From the strip: Previous moves along the strip, with wrap.
    page.SnapList()->setCurrentRow(4);
    page.SnapDetail()->SetSnapInfo(*FaceLiveForm::ItemRecord(page.SnapList()->item(4)), true);
    QTest::mouseClick(page.SnapDetail()->PreButton(), Qt::LeftButton);
    QCOMPARE(page.SnapList()->currentRow(), 0);
    QCOMPARE(page.SnapDetail()->AlarmId(), kBigId + 4);
    QTest::mouseClick(page.SnapDetail()->NextButton(), Qt::LeftButton);
    QCOMPARE(page.SnapList()->currentRow(), 4);
    QCOMPARE(page.SnapDetail()->AlarmId(), kBigId + 0);
    QVERIFY(page.SnapDetail()->IsSnapped());
}

void tst_LiveForms::faceEventCopiesFreed()
{
    const int nItems = CustomListWidgetItem::LiveCount();
    {
        FaceLiveForm page;
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kAEntrance, Wnd(1));
        CFaceRecordLogInfo sent;
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 0, 0, &sent), 0);
        QVERIFY(sent.lId > (qint64(1) << 32));
        // Another code of the group: nothing filed, the copy freed.
        svc_test::InjectEvent(CEventBean(95, 0, 0, 0), EVENT_GROUP_FACE_LIVE);
        Settle();
        QTRY_COMPARE(page.AllMatch().size(), 1);
        QCOMPARE(page.AllMatch().first().lId, sent.lId);
        QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
    }
    QCOMPARE(CustomListWidgetItem::LiveCount(), nItems);
}

void tst_LiveForms::faceQueuedCopiesFreedWithThePage()
{
    {
        FaceLiveForm page;
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, kAEntrance, Wnd(1));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 1), 0);
        svc_test::WaitForEvents();
        // The copies wait in the page's queue; the page goes first.
        QVERIFY(SmartLiveFeed::LiveCopies() > 0);
        Svc()->SmartSubscribeClear();
    }
    QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
    QCoreApplication::processEvents();
}

void tst_LiveForms::faceUserRoleCarriesLongIds()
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
    page.OnAlarmPreDetailShow(kBigId + 1, 0, false);
    QCOMPARE(page.RecordDetail()->AlarmId(), kBigId);
}

void tst_LiveForms::faceWithoutPermission22NothingRuns()
{
    FaceForm form;
    form.InitPage();
    FaceLiveForm* pLive = form.LiveForm();
    pLive->OnPanelPlayChange(VIDEO_PLAY_LIVE, kAEntrance, Wnd(1));
    pLive->FileRecord(record(kBigId, CFaceRecordLogInfo::kMatch, kAEntrance, 1, true));
    QCOMPARE(pLive->SubscribedChannels().size(), 1);
    // The role loses 22: the tab goes and stops its subscriptions and lists.
    QCOMPARE(svc_test::SetRolePermissions(1, {20}), 0);
    form.InitPage();
    QCOMPARE(form.TabWidget()->count(), 1);
    QVERIFY(serviceList(SMART_SUBSCRIBE_FACE).isEmpty());
    QVERIFY(pLive->AllMatch().isEmpty());
    QCOMPARE(pLive->SnapList()->count(), 0);
    // And the service makes no face subscription without it.
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, Wnd(3)), 0);
}

//
// The vehicle kind.
//

void tst_LiveForms::vehicleTypeTwoWithFlagGoesToStripOnly()
{
    VehicleLiveForm page;
    page.FileRecord(vrecord(kBigId, 2, kGateIn, 10, true));
    page.FileRecord(vrecord(kBigId + 1, CVehicleRecordLogInfo::kMatch, kGateIn, 11, true));
    page.FileRecord(vrecord(kBigId + 2, 2, kGateIn, 12, false));
    QCOMPARE(ids<VehicleKind>(page.AllMatch()), QList<qint64>{kBigId + 1});
    QVERIFY(page.AllNoMatch().isEmpty());
    QCOMPARE(stripIds<VehicleKind>(page.SnapList()), (QList<qint64>{kBigId + 1, kBigId}));
    auto* pItem = dynamic_cast<CustomVehicleListWidgetItem*>(page.SnapList()->item(0));
    QVERIFY(pItem);
    QCOMPARE(pItem->data(Qt::UserRole).toLongLong(), kBigId + 1);
    QVERIFY(!pItem->icon().isNull());
    QVERIFY(!pItem->text().isEmpty());
}

void tst_LiveForms::vehicleStripKeepsTwentyNewestAcrossYearBoundary()
{
    VehicleLiveForm page;
    const N_TIME_T newYear = QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // 26 snapshots from 13 s before to 12 s after midnight, in shuffled
    // order; two share a time and are told apart by id.
    QList<int> offsets;
    for (int i = -13; i <= 12; ++i)
        offsets << i;
    std::reverse(offsets.begin() + 5, offsets.end());
    for (int off : offsets)
        page.FileRecord(vrecord(kBigId + 100 + off, 2, kGateIn, newYear + off, true));
    page.FileRecord(vrecord(kBigId + 500, 2, kGateIn, newYear + 12, true));
    QList<qint64> expected{kBigId + 500};
    for (int off = 12; expected.size() < 20; --off)
        expected << kBigId + 100 + off;
    QCOMPARE(stripIds<VehicleKind>(page.SnapList()), expected);
    // An older one than all of a full strip gets no item.
    const int nLive = CustomVehicleListWidgetItem::LiveCount();
    page.FileRecord(vrecord(kBigId + 900, 2, kGateIn, newYear - 3600, true));
    QCOMPARE(page.SnapList()->count(), 20);
    QCOMPARE(CustomVehicleListWidgetItem::LiveCount(), nLive);
    page.ResetPage();
    QCOMPARE(page.SnapList()->count(), 0);
}

// While the pointer rests on the snapshot strip its tiles stay where they
// are; once it leaves, what arrived meanwhile comes in, newest first.
void tst_LiveForms::vehicleStripHoldsStillUnderThePointer()
{
    VehicleLiveForm page;
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.FileRecord(vrecord(kBigId, 2, kGateIn, 10, true));
    page.FileRecord(vrecord(kBigId + 1, 2, kGateIn, 11, true));
    QListWidget* pStrip = page.SnapList();
    const QPoint over = pStrip->viewport()->mapToGlobal(pStrip->viewport()->rect().center());
    QCursor::setPos(over);
    QTRY_COMPARE(QCursor::pos(), over);
    page.FileRecord(vrecord(kBigId + 2, 2, kGateIn, 12, true));
    page.FileRecord(vrecord(kBigId + 3, 2, kGateIn, 13, true));
    QCOMPARE(stripIds<VehicleKind>(pStrip), (QList<qint64>{kBigId + 1, kBigId}));
    QCursor::setPos(page.mapToGlobal(QPoint(page.width() + 50, page.height() + 50)));
    QTRY_COMPARE(stripIds<VehicleKind>(pStrip), (QList<qint64>{kBigId + 3, kBigId + 2, kBigId + 1, kBigId}));
}

void tst_LiveForms::vehicleRefreshOffKeepsSelection()
{
    VehicleLiveForm page;
    page.FileRecord(vrecord(kBigId + 1, CVehicleRecordLogInfo::kMatch));
    QCOMPARE(page.MatchTable()->currentIndex().row(), 0);
    page.RefreshCheck()->setChecked(false);
    page.FileRecord(vrecord(kBigId + 2, CVehicleRecordLogInfo::kMatch));
    QCOMPARE(page.MatchTable()->model()->rowCount(), 2);
    QVERIFY(!page.MatchTable()->selectionModel()->hasSelection());
    QVERIFY(!page.DetailFrame()->isHidden());
}

void tst_LiveForms::vehicleHiddenTableNotRefreshed()
{
    VehicleLiveForm page;
    page.FileRecord(vrecord(kBigId + 1, CVehicleRecordLogInfo::kNoMatch));
    QCOMPARE(page.ShownNoMatch().size(), 1);
    QCOMPARE(page.NoMatchTable()->model()->rowCount(), 1);
    QCOMPARE(page.NoMatchTable()->currentIndex().row(), -1);
    page.NoMatchTab()->click();
    QVERIFY(page.NoMatchTable()->isVisibleTo(&page));
    QVERIFY(!page.MatchTable()->isVisibleTo(&page));
    QCOMPARE(page.NoMatchTable()->currentIndex().row(), 0);
    QVERIFY(!page.DetailFrame()->isHidden());
    page.MatchTab()->click();
    QVERIFY(page.DetailFrame()->isHidden());
}

void tst_LiveForms::vehicleStripStepsThroughStrip()
{
    VehicleLiveForm page;
    for (int i = 0; i < 3; ++i)
        page.FileRecord(vrecord(kBigId + i, 2, kGateIn, 100 + i, true));
    // Strip: +2, +1, +0 (newest first).
    QListWidget* pStrip = page.SnapList();
    pStrip->setCurrentRow(0);
    page.SnapDetail()->SetSnapInfo(VehicleLiveForm::ItemRecord(pStrip->item(0)), true);
    QVERIFY(page.SnapDetail()->IsPassSnap());
    QSignalSpy spyPre(page.SnapDetail(), &VehicleLiveDetail::show_pre);
    page.SnapDetail()->PreButton()->click();
    QCOMPARE(spyPre.count(), 1);
    QCOMPARE(spyPre.at(0).at(2).toBool(), true);
    QCOMPARE(page.SnapDetail()->AlarmId(), kBigId + 1);
    QCOMPARE(pStrip->currentRow(), 1);
    page.SnapDetail()->NextButton()->click();
    page.SnapDetail()->NextButton()->click();
    QCOMPARE(page.SnapDetail()->AlarmId(), kBigId);
    QCOMPARE(pStrip->currentRow(), 2);
    // A table record sends false.
    page.FileRecord(vrecord(kBigId + 50, CVehicleRecordLogInfo::kNoMatch));
    page.SnapDetail()->SetSnapInfo(&page.ShownNoMatch().first(), false);
    QSignalSpy spyNext(page.SnapDetail(), &VehicleLiveDetail::show_next);
    page.SnapDetail()->NextButton()->click();
    QCOMPARE(spyNext.at(0).at(2).toBool(), false);
    QCOMPARE(pStrip->currentRow(), 2);
}

void tst_LiveForms::vehicleSceneFetchedOnceIntoShownCopy()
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
        const int rc = Svc()->VehicleGetRecordPicSingle(probe);
        if (rc == 0 && !QImage::fromData(probe.baBigPicData).isNull() && withScene.lRecordId == 0)
            withScene = r;
        else if (rc != 0 && withoutScene.lRecordId == 0)
            withoutScene = r;
    }
    QVERIFY(withScene.lRecordId != 0);
    VehicleLiveForm page;
    page.RefreshCheck()->setChecked(false);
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

void tst_LiveForms::vehicleServiceResultsFiled()
{
    svc_test::SetVehicleGeneratorManual(true);
    // The demo's parking recorder is offline; the gate cameras come online.
    QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
    VehicleLiveForm page;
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
    QCOMPARE(page.SnapList()->count(), sent.bSnapshot ? 1 : 0);
    QCOMPARE(svc_test::HeldVehicleResults(), 0);
    QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
    svc_test::SetVehicleGeneratorManual(false);
}

void tst_LiveForms::vehicleEventCopiesFreed()
{
    const int nItems = CustomVehicleListWidgetItem::LiveCount();
    {
        VehicleLiveForm page;
        CVehicleRecordLogInfo sent = vrecord(kBigId, CVehicleRecordLogInfo::kMatch, kGateIn, 7, true);
        sent.baSmallPicData = Jpeg(300, 100);
        svc_test::InjectEvent(CEventBean(99, 0, reinterpret_cast<qint64>(&sent), 0), EVENT_GROUP_VEHICLE_LIVE);
        // Another code of the group: nothing filed, the copy freed.
        svc_test::InjectEvent(CEventBean(98, 0, 0, 0), EVENT_GROUP_VEHICLE_LIVE);
        Settle();
        QTRY_COMPARE(page.AllMatch().size(), 1);
        QCOMPARE(page.AllMatch().first().lRecordId, kBigId);
        QCOMPARE(page.AllMatch().first().baSmallPicData, sent.baSmallPicData);
        QCOMPARE(page.SnapList()->count(), 1);
        QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
    }
    QCOMPARE(CustomVehicleListWidgetItem::LiveCount(), nItems);
}

void tst_LiveForms::vehicleQueuedCopiesFreedWithThePage()
{
    CVehicleRecordLogInfo sent = vrecord(kBigId, CVehicleRecordLogInfo::kNoMatch);
    sent.baBigPicData = Jpeg(640, 360);
    {
        VehicleLiveForm page;
        for (int i = 0; i < 3; ++i)
            svc_test::InjectEvent(CEventBean(99, 0, reinterpret_cast<qint64>(&sent), 0), EVENT_GROUP_VEHICLE_LIVE);
        svc_test::WaitForEvents();
        // The copies wait in the page's queue; the page goes first.
        QVERIFY(SmartLiveFeed::LiveCopies() > 0);
    }
    QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(SmartLiveFeed::LiveCopies(), 0);
}

void tst_LiveForms::vehiclePlayingMapFollowsRegistry()
{
    VehicleLiveForm page;
    QVERIFY(VehicleLiveForm::AddPlayingWnd(kGateIn, Wnd(1)));
    QVERIFY(!VehicleLiveForm::AddPlayingWnd(kGateIn, Wnd(2)));
    QCOMPARE(VehicleLiveForm::PlayingMap().value(kGateIn).size(), 2);
    // Another screen's panes leave the map alone.
    PlayingChannels::Instance()->Set(9, Wnd(3), kGateOut);
    QVERIFY(!VehicleLiveForm::PlayingMap().contains(kGateOut));
    VehicleLiveForm::RemovePlayingWnd(Wnd(1));
    QVERIFY(VehicleLiveForm::PlayingMap().contains(kGateIn));
    // A window moving to another channel leaves the first.
    QVERIFY(VehicleLiveForm::AddPlayingWnd(kGateOut, Wnd(2)));
    QVERIFY(!VehicleLiveForm::PlayingMap().contains(kGateIn));
    VehicleLiveForm::RemovePlayingWnd(Wnd(2));
    QVERIFY(VehicleLiveForm::PlayingMap().isEmpty());
}

void tst_LiveForms::vehicleWithoutPermission26NothingRuns()
{
    VehicleForm form;
    form.InitPage();
    VehicleLiveForm* pLive = form.LivePage();
    QVERIFY(form.TabWidget()->indexOf(pLive) >= 0);
    pLive->OnPanelPlayChange(VIDEO_PLAY_LIVE, kGateIn, Wnd(1));
    pLive->FileRecord(vrecord(kBigId, CVehicleRecordLogInfo::kMatch, kGateIn, 1, true));
    QCOMPARE(pLive->SubscribedChannels().size(), 1);
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, vehicle_test::kAEntrance, Wnd(5)), 1);
    // The role loses 26: the tab goes and stops its subscriptions and lists.
    QCOMPARE(svc_test::SetRolePermissions(1, {22, 29}), 0);
    form.InitPage();
    QCOMPARE(form.TabWidget()->indexOf(pLive), -1);
    QVERIFY(serviceList(SMART_SUBSCRIBE_VEHICLE).isEmpty());
    QCOMPARE(serviceList(SMART_SUBSCRIBE_FACE), QList<qint64>{vehicle_test::kAEntrance});
    QVERIFY(pLive->AllMatch().isEmpty());
    QCOMPARE(pLive->SnapList()->count(), 0);
    // And the service makes no vehicle subscription without it.
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, Wnd(3)), 0);
}

QTEST_MAIN(tst_LiveForms)
#include "tst_live_forms.moc"
