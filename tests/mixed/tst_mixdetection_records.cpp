// The three record searches of the "Detection Records" tab against the demo
// service with seeded records: the time-range check, the condition items of
// each search, the card table, paging with the last Search's condition, a
// failed Search, the detail dialog's stepping and its fills, the picture
// fits, the vehicle detail panel and the container's buttons.

#include "mixed/record/mixdectection_vehdetail.h"
#include "mixed/record/mixdetection_face.h"
#include "mixed/record/mixdetection_facewig.h"
#include "mixed/record/mixdetection_novehdetail.h"
#include "mixed/record/mixdetection_person.h"
#include "mixed/record/mixdetection_personwig.h"
#include "mixed/record/mixdetection_vehicle.h"
#include "mixed/record/mixdetection_vehiclewig.h"
#include "mixed/record/mixdetection_videostructform.h"

#include "mixed/mix_picfit.h"
#include "svc/mixed/mixed_testseam.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "tests/picture_inputs.h"
#include "recognition/common/vehicle_carlogo.h"
#include "recognition/common/vehicle_plate.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/labels/customelidedtext.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QBuffer>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>
#include <tuple>

namespace {

using Item = std::tuple<int, int, QString>;
using Items = QList<Item>;
using Boxes = QList<QPair<QString, int>>;

// The fixed "now" that initTestCase() and cleanup() hand to the service clock. Today ranges, quick
// buttons and reset ranges follow from it, so results don't depend on the day the tests run.
constexpr N_TIME_T kNow = 1800000000;   // 2027-01-15
// Each case seeds a week of its own, in 2020, before any demo record.
N_TIME_T kFrom = 1600000000;
// Both bounds are mutable because init() moves them before each data row. The window is six days
// long, which stays under the one-week search limit of 604800 seconds.
N_TIME_T kTo = kFrom + 6 * 86400;

// Flattens condition items into (key, operator, value) tuples, which compare with == and keep list
// order. The order is therefore part of what the item tests check.
Items itemsOf(const std::list<CAlarmQueryCondItem>& lst)
{
    Items items;
    for (const CAlarmQueryCondItem& item : lst)
        items << Item(item.nKey, item.nOperator, QString::fromStdString(item.strValue));
    return items;
}

// The search's items without the three time items at their end.
Items withoutTimes(Items items)
{
    // Drops up to three entries from the end without looking at what they are; a shorter list
    // simply becomes empty. Tests that care about the time items check them, or the total count,
    // separately.
    for (int i = 0; i < 3 && !items.isEmpty(); ++i)
        items.removeLast();
    return items;
}

// Picks a box entry by its stored code rather than by position or text. Code -1 is the "All" entry
// here, a real item, and not the same as findData()'s -1 for "not found".
void selectCode(QComboBox* pBox, int nCode)
{
    pBox->setCurrentIndex(pBox->findData(nCode));
    // An unknown code leaves the box without a selection, and this check records the failure. It
    // returns from this helper only, so the calling test runs on.
    QVERIFY(pBox->currentIndex() >= 0);
}

QByteArray png(int w, int h)
{
    return picture_inputs::Png(w, h, Qt::darkCyan);
}

// Search over the seeded week.
int search(MixDetectionRecordFrame& tab, N_TIME_T from = kFrom, N_TIME_T to = kTo)
{
    // The default arguments are evaluated at each call, so they pick up the week init() has just
    // set. Both edits must be filled before the click, because the click starts the search from
    // them.
    tab.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(from));
    tab.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(to));
    QSignalSpy spy(&tab, &MixDetectionRecordFrame::sigQueried);
    tab.QueryButton()->click();
    // Reads the spy straight after the click, so it relies on sigQueried being emitted during the
    // click. The result is the signal's code, 0 for success; -1 means no query was reported, as
    // with a refused range.
    return spy.isEmpty() ? -1 : spy.first().at(0).toInt();
}

// The record tab of a kind.
std::unique_ptr<MixDetectionRecordFrame> tabOf(int kind)
{
    // Any kind other than face and non-motor falls through to the vehicle tab.
    if (kind == MIXED_RECORD_FACE)
        return std::make_unique<MixDetectionFace>();
    if (kind == MIXED_RECORD_NONMOTOR)
        return std::make_unique<MixDetectionPerson>();
    return std::make_unique<MixDetectionVehicle>();
}

// Counts the cells that hold a widget. Unlike rowCount() times columnCount() this leaves out the
// empty cells of the last row.
int cards(const QTableWidget* pTable)
{
    int n = 0;
    for (int r = 0; r < pTable->rowCount(); ++r)
        for (int c = 0; c < pTable->columnCount(); ++c)
            n += pTable->cellWidget(r, c) ? 1 : 0;
    return n;
}

// Builds a rider in which only four attributes vary; the rest are fixed non-zero codes. For
// example rider(2, 3, 4, 1) is displayed as "Female" and "Red Short Sleeve".
PersonAttr rider(int gender, int age, int upperColor, int sleeve)
{
    PersonAttr attr;
    attr.gender = gender;
    attr.ageGroup = age;
    attr.upperColor = upperColor;
    attr.sleeve = sleeve;
    attr.lowerColor = 2;
    attr.trousers = 2;
    attr.shoes = 1;
    attr.hair = 1;
    attr.bag = 2;
    return attr;
}

} // namespace

// QFETCH carries Items through QVariant, so the tuple must be known to the meta-type system. The
// lists and the QPair in Boxes are handled by Qt itself. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Item)

class tst_MixDetectionRecords : public QObject
{
    Q_OBJECT

private slots:
    // One service for every case; each case searches a week of its own.
    void initTestCase()
    {
        // The clock is set before the service starts, so the start and the login already run at
        // the fixed time.
        svc_test::SetClock([] { return kNow; });
        QCOMPARE(m_fixture.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanupTestCase()
    {
        // The service stops while the fixed clock is still installed; the clock is taken away
        // afterwards.
        m_fixture.Stop();
        svc_test::SetClock(nullptr);
    }
    void init()
    {
        // Runs before every data row, not just every test function. The step of eight days against
        // a six-day window leaves two days between neighbouring weeks, so records stored by one
        // row stay out of the next row's search even though the service keeps them.
        kFrom += 8 * 86400;
        kTo = kFrom + 6 * 86400;
    }
    void cleanup()
    {
        // Runs after a failed row too, so an injected failure or a replaced clock can't leak into
        // the next case when a check returns early.
        svc_test::ClearFailures();
        svc_test::SetClock([] { return kNow; });
    }

    // The rows sit on both sides of each limit: a span of 0 is refused and 1 accepted, 604800 (7 *
    // 86400) accepted and 604801 refused.
    void timeRange_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<QString>("error");
        QTest::newRow("equal times") << qint64(0) << "The start time should be earlier than the end time.";
        QTest::newRow("start after end") << qint64(-5) << "The start time should be earlier than the end time.";
        QTest::newRow("one second") << qint64(1) << "";
        QTest::newRow("one week") << qint64(604800) << "";
        QTest::newRow("one week and a second") << qint64(604801) << "The search time should not exceed one week.";
        // After 2038 the 32-bit difference would wrap.
        QTest::newRow("eight days after 2038") << qint64(8 * 86400) << "The search time should not exceed one week.";
    }
    void timeRange()
    {
        QFETCH(qint64, span);
        QFETCH(QString, error);
        // The start is chosen by the row's name: a tag containing "2038" starts at 2200000000,
        // above the signed 32-bit maximum of 2147483647. Renaming that row would silently move it
        // back to kNow.
        const N_TIME_T start = QByteArray(QTest::currentDataTag()).contains("2038") ? N_TIME_T(2200000000) : kNow;
        // TimeRangeError() gives the text and CheckTimeRange() the verdict together with the
        // notice. Both are called with the same range, so the two can't drift apart.
        QCOMPARE(MixDetectionRecordFrame::TimeRangeError(start, start + span, 604800), error);
        // The capture must exist before CheckTimeRange() runs, so that a notice it raises is
        // recorded. An accepted range has to leave the list empty.
        test_notices::Notices notices;
        QCOMPARE(MixDetectionRecordFrame::CheckTimeRange(start, start + span, 604800), error.isEmpty());
        QCOMPARE(notices.Texts(), error.isEmpty() ? QStringList() : QStringList{error});
    }

    void quickRanges_data()
    {
        QTest::addColumn<int>("days");
        QTest::newRow("Today") << 1;
        QTest::newRow("Last 3 days") << 3;
        QTest::newRow("Last 7 days") << 7;
    }
    void quickRanges()
    {
        QFETCH(int, days);
        MixDetectionFace tab;
        // Today is derived from the fixed clock in local time, the same time base the edits use.
        const QDate today = QDateTime::fromSecsSinceEpoch(kNow).date();
        tab.QuickButton(days)->click();
        // The range counts today as one of its days: 1 - 3 = -2, so "Last 3 days" starts at
        // midnight two days ago. Seven days give 7 * 86400 - 1 = 604799 seconds when no clock
        // change falls in them, one below the limit.
        QCOMPARE(tab.StartEdit()->dateTime(), QDateTime(today.addDays(1 - days), QTime(0, 0)));
        QCOMPARE(tab.EndEdit()->dateTime(), QDateTime(today, QTime(23, 59, 59)));
        for (int other : {1, 3, 7})
            QCOMPARE(tab.QuickButton(other)->isChecked(), other == days);
        // The range a quick button gives is accepted; no search ran.
        QVERIFY(MixDetectionRecordFrame::TimeRangeError(tab.StartEdit()->dateTime().toSecsSinceEpoch(),
                                                        tab.EndEdit()->dateTime().toSecsSinceEpoch(), 604800)
                    .isEmpty());
        // A quick button fills in the edits and leaves the search to the Search button.
        QVERIFY(!tab.HasSearched());
        tab.ResetButton()->click();
        for (int other : {1, 3, 7})
            QVERIFY(!tab.QuickButton(other)->isChecked());
    }

    // On a day with a clock change the reset range still ends at 23:59:59.
    void resetEndsAtMidnight()
    {
        // qgetenv() returns a null array for an unset variable and an empty one for a variable set
        // to nothing. The restore below needs that difference.
        const QByteArray oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // Built after tzset() because a QDateTime made from a date and a time is local time. Noon
        // lies well away from the clock change in the night.
        const QDateTime day(QDate(2026, 3, 29), QTime(12, 0));
        svc_test::SetClock([day] { return N_TIME_T(day.toSecsSinceEpoch()); });
        {
            // The inner block destroys the tab before the time zone is put back, so the widget
            // lives entirely in the Berlin zone.
            MixDetectionPerson tab;
            tab.ResetButton()->click();
            QCOMPARE(tab.StartEdit()->dateTime(), QDateTime(QDate(2026, 3, 29), QTime(0, 0)));
            QCOMPARE(tab.EndEdit()->dateTime(), QDateTime(QDate(2026, 3, 29), QTime(23, 59, 59)));
            // The day has 23 hours: 23 * 3600 - 1 = 82799. An end computed as start plus 86399
            // seconds would land at 00:59:59 on the next day.
            QCOMPARE(tab.EndEdit()->dateTime().toSecsSinceEpoch() - tab.StartEdit()->dateTime().toSecsSinceEpoch(),
                     qint64(82799));
        }
        // An unset variable is removed again rather than set to an empty string, which the C
        // library would read as a zone setting of its own. The following tzset() makes the old
        // value take effect.
        if (oldTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", oldTz);
        tzset();
    }

    // Expected items are (key, operator, value). A box contributes its code with operator 0, while
    // the channel text goes out under key 4 with operator 5. A box left on "All" contributes
    // nothing, but code 0 does.
    void faceItems_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<Items>("items");
        using B = Boxes;
        QTest::newRow("defaults") << "" << B{} << Items{};
        QTest::newRow("female") << "" << B{{"oGenderbox", 2}} << Items{{16, 0, "2"}};
        QTest::newRow("code 0 is a value") << "" << B{{"oGenderbox", 0}} << Items{{16, 0, "0"}};
        QTest::newRow("All gives nothing") << "" << B{{"oGenderbox", -1}} << Items{};
        QTest::newRow("sunglasses and a channel") << "Gate 1" << B{{"oGlassesBox", 2}}
                                                  << Items{{4, 5, "Gate 1"}, {35, 0, "2"}};
        // The boxes are set in the reverse of the expected order, which shows that the item order
        // comes from BuildItems() and not from the order of selection.
        QTest::newRow("every box, set backwards")
            << "朝阳"
            << B{{"oCarryBagbox", 2},    {"oHairstylebox", 1},  {"oShoesbox", 2},       {"oPantsColorbox", 20},
                 {"oPantsStylebox", 1},  {"oJacketColorbox", 4}, {"oJacketSytlebox", 2}, {"oGlassesBox", 3},
                 {"oAgeGroupBox", 5},    {"oGenderbox", 1}}
            << Items{{4, 5, "朝阳"}, {16, 0, "1"}, {34, 0, "5"}, {35, 0, "3"}, {36, 0, "2"}, {37, 0, "4"},
                     {38, 0, "1"},      {39, 0, "20"}, {41, 0, "2"}, {42, 0, "1"}, {43, 0, "2"}};
    }
    void faceItems()
    {
        QFETCH(QString, channel);
        QFETCH(Boxes, boxes);
        QFETCH(Items, items);
        MixDetectionFace tab;
        // Channel and boxes are set on a new tab, so whatever a row doesn't name keeps its default
        // and must not show up in the items.
        tab.ChannelEdit()->setText(channel);
        for (const auto& box : boxes)
            selectCode(tab.Box(box.first.toLatin1().constData()), box.second);
        const Items got = itemsOf(tab.BuildItems());
        QCOMPARE(withoutTimes(got), items);
        const N_TIME_T start = tab.StartEdit()->dateTime().toSecsSinceEpoch();
        // A new tab covers one whole day, so the end is the start plus 86399 seconds. The three
        // time items share key 5 and differ in operator: 3 for the start, 4 for the end, then 7
        // with an empty value.
        QCOMPARE(got.mid(got.size() - 3),
                 (Items{{5, 3, QString::number(start)}, {5, 4, QString::number(start + 86399)}, {5, 7, ""}}));
        // The ethnicity box offers nothing.
        QCOMPARE(tab.Box("oNationbox")->count(), 0);
    }

    // The person tab has boxes the face tab lacks, for speed, driving type and direction. Box
    // names must be written exactly as each tab has them: oJacketStyleBox here, oJacketSytlebox on
    // the face tab.
    void personItems_data()
    {
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<Items>("items");
        using B = Boxes;
        QTest::newRow("defaults") << B{} << Items{};
        QTest::newRow("female with a backpack") << B{{"oCarryBagbox", 2}, {"oGenderbox", 2}}
                                                << Items{{16, 0, "2"}, {43, 0, "2"}};
        QTest::newRow("unknown speed is a value") << B{{"oSpeedbox", 0}} << Items{{44, 0, "0"}};
        // Sets twelve boxes and expects twelve items. The direction's key 33 comes last, after 45,
        // so the list isn't sorted by key and the expected order mustn't be tidied up.
        QTest::newRow("every list")
            << B{{"oDirectionBox", 9}, {"oDrivingTypebox", 5}, {"oSpeedbox", 4},    {"oCarryBagbox", 0},
                 {"oHairstylebox", 2}, {"oShoesbox", 1},       {"oPantsColorbox", 3}, {"oPantsStylebox", 2},
                 {"oJacketColorbox", 0}, {"oJacketStyleBox", 1}, {"oAgeGroupBox", 3}, {"oGenderbox", 1}}
            << Items{{16, 0, "1"}, {34, 0, "3"}, {36, 0, "1"}, {37, 0, "0"}, {38, 0, "2"}, {39, 0, "3"},
                     {41, 0, "1"}, {42, 0, "2"}, {43, 0, "0"}, {44, 0, "4"}, {45, 0, "5"}, {33, 0, "9"}};
    }
    void personItems()
    {
        QFETCH(Boxes, boxes);
        QFETCH(Items, items);
        MixDetectionPerson tab;
        for (const auto& box : boxes)
            selectCode(tab.Box(box.first.toLatin1().constData()), box.second);
        // Leaves the time items out of the comparison; faceItems() checks their form.
        QCOMPARE(withoutTimes(itemsOf(tab.BuildItems())), items);
    }

    // Each row expects the item with key 47 in first place, even with nothing selected. "<p>"
    // stands for the province text, which is known only once the plate's box has been filled at
    // run time.
    void vehicleItems_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("province");   // index in the plate's province box
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("brands");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<Items>("items");
        using B = Boxes;
        QTest::newRow("defaults: key 47 first") << "" << 0 << "" << "" << B{} << Items{{47, 5, "1"}};
        // Index 0 of the province box adds no text, and the number arrives in upper case: "a123"
        // becomes "A123".
        QTest::newRow("plate without province") << "" << 0 << "a123" << "" << B{}
                                                << Items{{47, 5, "1"}, {18, 5, "A123"}};
        QTest::newRow("province alone") << "" << 1 << "" << "" << B{} << Items{{47, 5, "1"}, {18, 5, "<p>"}};
        QTest::newRow("province and number") << "" << 1 << "B7" << "" << B{}
                                             << Items{{47, 5, "1"}, {18, 5, "<p>B7"}};
        // Several makes travel as one item with a comma-separated value and operator 9, not as one
        // item per make.
        QTest::newRow("three makes, one item") << "" << 0 << "" << "3,11,27" << B{}
                                               << Items{{47, 5, "1"}, {46, 9, "3,11,27"}};
        QTest::newRow("code 0 is a value") << "" << 0 << "" << "" << B{{"VehicleTypeBox", 0}}
                                           << Items{{47, 5, "1"}, {19, 0, "0"}};
        // Ten items are listed here and the three time items bring the total to thirteen. The
        // plate and the makes follow the boxes, so a new box item must not be appended after them
        // without changing this order.
        QTest::newRow("everything, thirteen items")
            << "Ramp" << 1 << "Z9" << "5,6"
            << B{{"VehicleCorBox", 19}, {"SpeedBox", 2}, {"DriDirectBox", 4}, {"PlateBox", 22},
                 {"PlateCorBox", 5},    {"VehicleTypeBox", 28}}
            << Items{{47, 5, "1"},  {4, 5, "Ramp"},  {19, 0, "28"}, {20, 0, "5"},       {21, 0, "22"},
                     {33, 0, "4"},  {44, 0, "2"},    {22, 0, "19"}, {18, 5, "<p>Z9"}, {46, 9, "5,6"}};
    }
    void vehicleItems()
    {
        QFETCH(QString, channel);
        QFETCH(int, province);
        QFETCH(QString, number);
        QFETCH(QString, brands);
        QFETCH(Boxes, boxes);
        QFETCH(Items, items);
        MixDetectionVehicle tab;
        // The rows with a province select index 1, so the box needs at least one entry besides the
        // blank first one.
        QVERIFY(tab.Plate()->Combo()->count() > 1);
        tab.ChannelEdit()->setText(channel);
        tab.Plate()->Combo()->setCurrentIndex(province);
        tab.Plate()->Edit()->setText(number);
        tab.Brand()->OnSetBrand(brands);
        for (const auto& box : boxes)
            selectCode(tab.Box(box.first.toLatin1().constData()), box.second);
        // Must be read after the index is set. Rows with index 0 contain no "<p>", so the
        // replacement leaves them as they are.
        const QString strProvince = tab.Plate()->Combo()->currentText();
        for (Item& item : items)
            std::get<2>(item).replace("<p>", strProvince);
        const Items got = itemsOf(tab.BuildItems());
        QCOMPARE(withoutTimes(got), items);
        // withoutTimes() would also accept a list with too few time items, so the total is checked
        // too: the "defaults" row must give 1 + 3 = 4.
        QCOMPARE(got.size(), items.size() + 3);
        // Reset empties the plate and the makes as well.
        tab.ResetButton()->click();
        // Only the key 47 item survives a reset, the same as on a new tab.
        QCOMPARE(withoutTimes(itemsOf(tab.BuildItems())), (Items{{47, 5, "1"}}));
    }

    // The expected rows follow records / columns + 1 in whole numbers, with four columns for faces
    // and five otherwise. Face 4 gives 4 / 4 + 1 = 2 and person 20 gives 20 / 5 + 1 = 5, so a full
    // last row is followed by an empty one.
    void fillTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("rows");
        QTest::newRow("face 0") << int(MIXED_RECORD_FACE) << 0 << 1;
        QTest::newRow("face 4") << int(MIXED_RECORD_FACE) << 4 << 2;
        QTest::newRow("face 5") << int(MIXED_RECORD_FACE) << 5 << 2;
        QTest::newRow("face 20") << int(MIXED_RECORD_FACE) << 20 << 6;
        QTest::newRow("person 5") << int(MIXED_RECORD_NONMOTOR) << 5 << 2;
        QTest::newRow("person 7") << int(MIXED_RECORD_NONMOTOR) << 7 << 2;
        QTest::newRow("person 20") << int(MIXED_RECORD_NONMOTOR) << 20 << 5;
        QTest::newRow("vehicle 0") << int(MIXED_RECORD_VEHICLE) << 0 << 1;
        QTest::newRow("vehicle 5") << int(MIXED_RECORD_VEHICLE) << 5 << 2;
    }
    void fillTable()
    {
        QFETCH(int, kind);
        QFETCH(int, records);
        QFETCH(int, rows);
        // Rows with 0 records store nothing and search an empty week. This must still succeed and
        // leave a table of one row without cards.
        if (records > 0)
            QCOMPARE(svc_test::StoreMixedRecords(kind, records, kFrom, kTo, 3), 0);
        std::unique_ptr<MixDetectionRecordFrame> tab = tabOf(kind);
        QCOMPARE(search(*tab), 0);
        QCOMPARE(tab->RecordCount(), records);
        QCOMPARE(tab->Table()->rowCount(), rows);
        QCOMPARE(cards(tab->Table()), records);
        QCOMPARE(tab->Table()->columnCount(), kind == MIXED_RECORD_FACE ? 4 : 5);
        // Taken from the tab itself, so the position check below uses the same column count the
        // tab places its cards with.
        const int n = tab->Columns();
        // The card of record i stands at row i / n, column i % n.
        for (int i = 0; i < records; ++i)
            QVERIFY(tab->Table()->cellWidget(i / n, i % n));
        // A double click on an empty cell opens nothing.
        emit tab->Table()->cellDoubleClicked(rows - 1, n - 1);
        // The dialog may not exist yet, hence the null test first. The last cell of the last row
        // is empty in each data row, because that row holds records % n cards, fewer than n.
        QVERIFY(!tab->Detail() || !tab->Detail()->isVisible());
        if (records > 0) {
            emit tab->Table()->cellDoubleClicked(0, 0);
            QVERIFY(tab->Detail() && tab->Detail()->isVisible());
        }
    }

    // Newest first and the total across pages; paging keeps the last
    // Search's items whatever the form shows now.
    void paging()
    {
        // With pages of 20, 45 records make three pages holding 20, 20 and 5.
        QCOMPARE(svc_test::StoreMixedRecords(MIXED_RECORD_FACE, 45, kFrom, kTo, 5), 0);
        MixDetectionFace tab;
        // Before a Search a page-size change asks the service nothing.
        QSignalSpy spy(&tab, &MixDetectionRecordFrame::sigQueried);
        emit tab.PageControl()->page_search(0, 30);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(tab.RecordCount(), 0);

        QCOMPARE(search(tab), 0);
        QCOMPARE(tab.RecordCount(), 20);
        // Keeps a copy of the condition, to be compared after the form and the page have changed.
        const Items searched = itemsOf(tab.Condition().lstItem);
        QList<N_TIME_T> times;
        for (const auto& r : tab.Records())
            times << r.snapTime;
        // The form now describes a search that would match nothing. If paging rebuilt its
        // condition from the form, the last page would come back empty.
        tab.ChannelEdit()->setText(QStringLiteral("nothing matches this"));
        selectCode(tab.Box("oGenderbox"), 2);
        // This spy has been attached since before the search, so its entry for that search must go
        // before the page change is counted.
        spy.clear();
        tab.PageControl()->findChild<QPushButton*>(QStringLiteral("LastPage"))->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 0);
        QCOMPARE(itemsOf(tab.Condition().lstItem), searched);
        // The last page starts at record 40, which leaves 45 - 40 = 5 records. The total and the
        // page number must come through the page change unharmed.
        QCOMPARE(tab.Condition().nStart, 40u);
        QCOMPARE(tab.RecordCount(), 5);
        // times.last() is the oldest time on the first page, so with newest-first order nothing on
        // the last page may be later. Equal times are allowed.
        for (const auto& r : tab.Records())
            QVERIFY(r.snapTime <= times.last());
        QCOMPARE(tab.PageControl()->GetTotalNum(), 45u);
        QCOMPARE(tab.PageControl()->GetCurrentPage(), 3u);
    }

    // Records stored after the search, inside its range, stay out of its
    // later pages; a new search finds them.
    void laterRecordsStayOut_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("face") << int(MIXED_RECORD_FACE);
        QTest::newRow("person") << int(MIXED_RECORD_NONMOTOR);
        QTest::newRow("vehicle") << int(MIXED_RECORD_VEHICLE);
    }
    void laterRecordsStayOut()
    {
        QFETCH(int, kind);
        // The first batch ends two hours before kTo and the later one begins one hour before it.
        // The batches can't overlap, yet both lie inside the searched range.
        QCOMPARE(svc_test::StoreMixedRecords(kind, 45, kFrom, kTo - 7200, 5), 0);
        std::unique_ptr<MixDetectionRecordFrame> tab = tabOf(kind);
        QCOMPARE(search(*tab), 0);
        QCOMPARE(tab->PageControl()->GetTotalNum(), 45u);
        QCOMPARE(svc_test::StoreMixedRecords(kind, 10, kTo - 3600, kTo, 6), 0);
        QSignalSpy spy(tab.get(), &MixDetectionRecordFrame::sigQueried);
        tab->PageControl()->findChild<QPushButton*>(QStringLiteral("NextPage"))->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 0);
        // The ten new records are the newest, so if they counted, the total would be 55 and page
        // two would be shifted by ten. It must still be a full page of the original 45.
        QCOMPARE(tab->PageControl()->GetTotalNum(), 45u);
        QCOMPARE(tab->RecordCount(), 20);
        // A new click on Search takes the later records in: 45 + 10 = 55.
        QCOMPARE(search(*tab), 0);
        QCOMPARE(tab->PageControl()->GetTotalNum(), 55u);
    }

    // A failed Search keeps the cards, the page and the paging bar.
    void failedSearchKeepsPage()
    {
        QCOMPARE(svc_test::StoreMixedRecords(MIXED_RECORD_NONMOTOR, 25, kFrom, kTo, 9), 0);
        MixDetectionPerson tab;
        QCOMPARE(search(tab), 0);
        // Moves to page two, with 5 of 25 records, so that a wrongful jump back to page one would
        // be visible in the count, the page number and nStart.
        tab.PageControl()->findChild<QPushButton*>(QStringLiteral("NextPage"))->click();
        QCOMPARE(tab.RecordCount(), 5);
        const Items items = itemsOf(tab.Condition().lstItem);
        test_notices::Notices notices;
        // Makes the service call behind the person search fail with code 2, which search() then
        // hands back. The failure is thus still reported through sigQueried, unlike a refused
        // range.
        svc_test::FailOperation("GetNonVehicleRecordByDetail", 2);
        QCOMPARE(search(tab), 2);
        QCOMPARE(notices.Count(), 1);
        QCOMPARE(tab.RecordCount(), 5);
        QCOMPARE(cards(tab.Table()), 5);
        QCOMPARE(tab.PageControl()->GetTotalNum(), 25u);
        QCOMPARE(tab.PageControl()->GetCurrentPage(), 2u);
        // The failed search would have started at record 0. That nStart is still 20 shows its
        // condition wasn't kept, so later paging goes on from the last good search.
        QCOMPARE(tab.Condition().nStart, 20u);
        QCOMPARE(itemsOf(tab.Condition().lstItem), items);
        // A refused range changes nothing either, with its own notice.
        svc_test::ClearFailures();
        // The injected failure is cleared first, so the refusal can come only from the range.
        // Eight days exceed the limit, no query is reported, and search() returns -1.
        QCOMPARE(search(tab, kFrom, kFrom + 8 * 86400), -1);
        QCOMPARE(notices.Texts().last(), QStringLiteral("The search time should not exceed one week."));
        QCOMPARE(tab.RecordCount(), 5);
    }

    void stepping()
    {
        QCOMPARE(svc_test::StoreMixedRecords(MIXED_RECORD_NONMOTOR, 7, kFrom, kTo, 11), 0);
        MixDetectionPerson tab;
        tab.resize(1400, 800);
        tab.show();
        QCOMPARE(search(tab), 0);
        // With five columns the cell (1, 0) is record 1 * 5 + 0 = 5, counted from zero.
        emit tab.Table()->cellDoubleClicked(1, 0);  // the sixth record
        MixDetectionNoVehDetail* pDetail = tab.Detail();
        QVERIFY(pDetail && pDetail->isVisible());
        QCOMPARE(tab.RecordIndex(), 5);
        // A window of its own at the person tab's size (unless the content
        // needs more), centred on the tab and kept inside the screen.
        QVERIFY(pDetail->isWindow());
        const QRect rcAvail = QGuiApplication::primaryScreen()->availableGeometry();
        // expandedTo() takes the larger value for width and height separately, so content that
        // needs more room in one direction doesn't alter the other.
        const QSize szWanted = QSize(852, 551).expandedTo(pDetail->minimumSizeHint());
        if (rcAvail.width() >= szWanted.width() && rcAvail.height() >= szWanted.height()) {
            QCOMPARE(pDetail->size(), szWanted);
            QVERIFY(rcAvail.contains(pDetail->geometry()));
        } else {
            // On a smaller screen the size is cut to the screen and then raised to the dialog's
            // minimum, which wins. On 800 x 800, a wanted 852 x 551 becomes 800 x 551 unless the
            // minimum is larger.
            QCOMPARE(pDetail->size(), szWanted.boundedTo(rcAvail.size()).expandedTo(pDetail->minimumSize()));
            // Too wide for this screen: from its left edge.
            if (pDetail->width() > rcAvail.width())
                QCOMPARE(pDetail->x(), rcAvail.left());
            // The vertical position is checked on its own, since a dialog that is too wide may
            // still fit in height.
            if (pDetail->height() <= rcAvail.height())
                QVERIFY(pDetail->y() >= rcAvail.top() && pDetail->geometry().bottom() <= rcAvail.bottom());
        }
        // isVisibleTo() asks whether the button itself is hidden inside the dialog, whatever the
        // dialog's own state. Record 5 of 0 to 6 has neighbours on both sides, so both step
        // buttons show.
        QVERIFY(pDetail->NextButton()->isVisibleTo(pDetail) && pDetail->LastButton()->isVisibleTo(pDetail));
        pDetail->NextButton()->click();
        // The dialog only emits the request; the tab moves its index and refills the dialog. Index
        // 6 is the last of seven, so "Next" disappears.
        QCOMPARE(tab.RecordIndex(), 6);
        QVERIFY(!pDetail->NextButton()->isVisibleTo(pDetail));
        QCOMPARE(pDetail->SourceEdit()->text(), tab.Records().at(6).cameraName);
        // "Next" asked again past the end reads nothing.
        QMetaObject::invokeMethod(pDetail, "sig_next");
        // Invoking the signal by name sends the request although the button is hidden, so it is
        // the tab's own bounds check that holds the index here.
        QCOMPARE(tab.RecordIndex(), 6);

        // A smaller page under the open dialog: the steps follow it.
        emit tab.PageControl()->page_search(5, 5);
        // Starting at record 5 with a page size of 5, only two of the seven records remain, so
        // valid indexes are now 0 and 1.
        QCOMPARE(tab.RecordCount(), 2);
        QVERIFY(pDetail->isVisible());
        QVERIFY(!pDetail->NextButton()->isVisibleTo(pDetail));
        QMetaObject::invokeMethod(pDetail, "sig_next");
        QCOMPARE(tab.RecordIndex(), 6);
        QMetaObject::invokeMethod(pDetail, "sig_last");
        // The index is still 6 from the old page. Both 7 and 5 lie outside a page of two, so
        // neither step may move it or read a record.
        QCOMPARE(tab.RecordIndex(), 6);

        // Closed, moved and opened again at its size; ResetPage hides it.
        pDetail->CloseButton()->click();
        QVERIFY(!pDetail->isVisible());
        emit tab.Table()->cellDoubleClicked(0, 1);
        // The cell (0, 1) is record 1, the last of the two, which is why only the step back is
        // offered.
        QCOMPARE(tab.RecordIndex(), 1);
        QVERIFY(pDetail->isVisible() && !pDetail->NextButton()->isVisibleTo(pDetail)
                && pDetail->LastButton()->isVisibleTo(pDetail));
        tab.ResetPage();
        QVERIFY(!pDetail->isVisible());
        // ResetPage() leaves a table without rows, unlike a search that finds nothing, which
        // leaves one empty row.
        QCOMPARE(tab.RecordCount(), 0);
        QCOMPARE(tab.Table()->rowCount(), 0);
        QMetaObject::invokeMethod(pDetail, "sig_last");
        // A step back from 1 would lead to 0, but no records are left. The request must neither
        // move the index nor bring the hidden dialog back.
        QCOMPARE(tab.RecordIndex(), 1);
        QVERIFY(!pDetail->isVisible());
    }

    // The fits keep the aspect ratio and cut fractions. A 300 x 200 face at width 154 is 102.67
    // high, shown as 102; 100 x 300 at height 186 is 62 wide. The person picture is bound by
    // height alone: 400 * 186 / 100 = 744.
    void cardFits_data()
    {
        QTest::addColumn<QString>("fit");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("face card, wide face") << "face" << QSize(300, 200) << QSize(154, 102);
        QTest::newRow("face card, tall face") << "face" << QSize(100, 300) << QSize(62, 186);
        QTest::newRow("face card, wide person") << "person" << QSize(400, 100) << QSize(744, 186);
        QTest::newRow("person card, tall") << "rider" << QSize(200, 400) << QSize(72, 145);
        QTest::newRow("person card, wide") << "rider" << QSize(400, 100) << QSize(100, 25);
        // At height 137 a 400 x 300 picture is 182.67 wide, which is cut to 182.
        QTest::newRow("detail person 400 x 300") << "detail" << QSize(400, 300) << QSize(182, 137);
        // An empty picture gives the default QSize(), which is -1 x -1 and invalid, not 0 x 0.
        QTest::newRow("no picture") << "face" << QSize(0, 0) << QSize();
    }
    void cardFits()
    {
        QFETCH(QString, fit);
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QSize got;
        if (fit == "face")
            got = MixDetectionFaceWig::FaceSize(picture);
        else if (fit == "person")
            got = MixDetectionFaceWig::PersonSize(picture);
        else if (fit == "rider")
            got = MixDetectionPersonWig::PictureSize(picture, QSize(100, 30));
        else
            got = MixDetectionNoVehDetail::PersonPictureSize(picture);
        // Compares the computed size alone; no widget or pixmap is needed for the static fit
        // methods.
        QCOMPARE(got, shown);
    }

    // The pictures the cards and the dialog show, from real records.
    void shownPictures()
    {
        // One record with a readable and an unreadable picture: the bytes that don't decode must
        // give the placeholder and leave the face beside it untouched.
        CStructFaceRecordLogInfo face;
        face.facePicture = png(300, 200);
        face.personPicture = QByteArray("not a picture");
        MixDetectionFaceWig faceCard;
        faceCard.SetRecord(face);
        QCOMPARE(faceCard.FacePicture()->pixmap(Qt::ReturnByValue).size(), QSize(154, 102));
        QCOMPARE(faceCard.PersonPicture()->pixmap(Qt::ReturnByValue).size(), MixDetectionFaceWig::PlaceholderSize());

        CStructVehicleRecordLogInfo vehicle;
        vehicle.vehiclePicture = png(37, 90);
        MixDetectionVehicleWig vehicleCard;
        vehicleCard.SetRecord(vehicle);
        // The vehicle card stretches to a fixed size. Keeping the ratio, 37 x 90 would be about 66
        // wide at height 160, not 100.
        QCOMPARE(vehicleCard.Picture()->pixmap(Qt::ReturnByValue).size(), QSize(100, 160));

        MixDetectionNoVehDetail detail;
        vehicle.vehiclePicture = png(500, 90);
        detail.SetVehicleRecord(vehicle, false, false);
        // The dialog's vehicle picture is stretched as well: 500 x 90 fills 140 x 180.
        QCOMPARE(detail.VehiclePicture()->pixmap(Qt::ReturnByValue).size(), QSize(140, 180));
        QVERIFY(!detail.FaceArea()->isVisibleTo(&detail) && !detail.PersonArea()->isVisibleTo(&detail));
        // A face without its picture shows the person placeholder.
        MixDetectionNoVehDetail faceDetail;
        faceDetail.SetFaceRecord(CStructFaceRecordLogInfo(), false, false);
        const QLabel* pFace = faceDetail.FacePicture();
        // The expected image is scaled with the same ratio and fast mode as the shown one, because
        // QImage compares pixel by pixel and smooth scaling would give other pixels.
        const QImage placeholder = QPixmap(QString::fromLatin1(MixPicFit::kPersonPlaceholder))
                                       .scaled(pFace->size(), Qt::KeepAspectRatio, Qt::FastTransformation)
                                       .toImage();
        QCOMPARE(pFace->pixmap(Qt::ReturnByValue).toImage(), placeholder);
        // No scene from the service: the placeholder on grey, still enlargeable.
        QVERIFY(!detail.Panorama()->Label()->pixmap(Qt::ReturnByValue).isNull());
        // Enlarging stays available with the placeholder in place, so it doesn't depend on a scene
        // having been loaded.
        QVERIFY(detail.Panorama()->IsEnlargeEnabled());
    }

    // The face fill: gender into AgeGroupEdit, age into GenderEdit, both
    // again in the person rows; the motion rows hidden.
    void faceRecordFill()
    {
        CStructFaceRecordLogInfo face;
        face.gender = 2;
        face.ageGroup = 5;
        face.glasses = 2;
        face.upperColor = 0;
        face.sleeve = 0;
        face.cameraName = QStringLiteral("朝阳前门");
        MixDetectionNoVehDetail detail;
        // The two flags decide which step buttons show: the first is for "Next", the second for
        // "Last".
        detail.SetFaceRecord(face, true, false);
        QCOMPARE(detail.Value("AgeGroupEdit")->FullText(), QStringLiteral("Female"));
        QCOMPARE(detail.Value("GenderEdit")->FullText(), QStringLiteral("Senior"));
        QCOMPARE(detail.Value("lineEdit")->FullText(), QStringLiteral("Female"));
        QCOMPARE(detail.Value("lineEdit_2")->FullText(), QStringLiteral("Senior"));
        QCOMPARE(detail.Value("GlassFlagEdit")->FullText(), QStringLiteral("Sunglasses"));
        // Colour and sleeve are joined by a space, colour first. Code 0 is shown as "Unknown" in
        // both places and isn't left blank.
        QCOMPARE(detail.Value("lineEdit_3")->FullText(), QStringLiteral("Unknown Unknown"));
        QCOMPARE(detail.SourceEdit()->text(), face.cameraName);
        QVERIFY(detail.SourceEdit()->isReadOnly() && detail.TimeEdit()->isReadOnly());
        QVERIFY(!detail.Value("NoVeSpeedLab")->isVisibleTo(&detail));
        QVERIFY(!detail.VehicleArea()->isVisibleTo(&detail));
        QVERIFY(detail.NextButton()->isVisibleTo(&detail) && !detail.LastButton()->isVisibleTo(&detail));
        QCOMPARE(detail.windowTitle(), QStringLiteral("Details"));
        QCOMPARE(detail.NextButton()->objectName(), QStringLiteral("btnMixStep"));
        QCOMPARE(detail.CloseButton()->objectName(), QStringLiteral("btnMixClose"));
        // The step buttons only ask.
        QSignalSpy next(&detail, &MixDetectionNoVehDetail::sig_next);
        detail.NextButton()->click();
        QCOMPARE(next.count(), 1);
        // After the click the dialog still shows the same record, because loading the next one is
        // up to whoever receives sig_next.
        QCOMPARE(detail.Value("AgeGroupEdit")->FullText(), QStringLiteral("Female"));
    }

    // A record without riders leaves nothing of the one shown before.
    void ridersEmptied()
    {
        CStructNoMotorVheicleRecordLogInfo withRiders;
        // Two different riders, of which these fields must show the first: gender 2 gives
        // "Female", where the second rider has gender 1.
        withRiders.riders << rider(2, 3, 4, 1) << rider(1, 1, 1, 2);
        withRiders.speedLevel = 2;
        CStructNoMotorVheicleRecordLogInfo without;
        without.speedLevel = 4;
        MixDetectionNoVehDetail detail;
        detail.SetNonMotorRecord(withRiders, false, false);
        QCOMPARE(detail.Value("lineEdit")->FullText(), QStringLiteral("Female"));
        QCOMPARE(detail.Value("lineEdit_3")->FullText(), QStringLiteral("Red Short Sleeve"));
        // The same dialog is filled again on purpose, since a new one would have empty fields
        // anyway. The fill has to clear the rider rows itself when the list is empty.
        detail.SetNonMotorRecord(without, false, false);
        for (const char* name : {"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_5", "lineEdit_6",
                                 "lineEdit_7"})
            QVERIFY2(detail.Value(name)->FullText().isEmpty(), name);
        // The speed belongs to the record and not to a rider, so it is still filled in when there
        // are no riders.
        QCOMPARE(detail.Value("NoVeSpeedLab")->FullText(), QStringLiteral("Fast"));

        MixDetectionPersonWig card;
        card.SetRecord(withRiders);
        QCOMPARE(card.Value("GenderLab")->text(), QStringLiteral("Female"));
        QCOMPARE(card.Value("CoatLab")->text(), QStringLiteral("Red Short Sleeve"));
        // The card is reused in the same way and must clear its own four labels.
        card.SetRecord(without);
        for (const char* name : {"AgeLab", "GenderLab", "CoatLab", "TrousersLab"})
            QVERIFY2(card.Value(name)->text().isEmpty(), name);
    }

    // 60.5 is exactly representable as a float, so the text carries no stray digits. Unit 0 adds
    // "km/h" and 1 adds "mph"; an unknown unit leaves the bare number. The f suffix matters, as
    // the value's type must match the float column.
    void vehiclePanel_data()
    {
        QTest::addColumn<bool>("photo");
        QTest::addColumn<float>("speed");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("speedText");
        QTest::newRow("no photo, km/h") << false << 60.5f << 0 << "60.5km/h";
        QTest::newRow("photo, mph") << true << 60.5f << 1 << "60.5mph";
        QTest::newRow("unknown unit") << true << 60.5f << 7 << "60.5";
    }
    void vehiclePanel()
    {
        QFETCH(bool, photo);
        QFETCH(float, speed);
        QFETCH(int, unit);
        QFETCH(QString, speedText);
        MixDectectionVehDetail panel;
        // The photo frame is hidden until the first record is set. After that it shows even
        // without a photo, with the plate number as its caption.
        QVERIFY(!panel.PhotoFrame()->isVisibleTo(&panel));
        CStructVehicleRecordLogInfo record;
        record.plateNo = "A12345";
        record.speed = speed;
        record.speedUnit = unit;
        if (photo)
            record.vehiclePicture = png(320, 200);
        panel.SetVehicleRecord(record);
        QVERIFY(panel.PhotoFrame()->isVisibleTo(&panel));
        QCOMPARE(panel.PhotoCaption()->text(), photo ? QStringLiteral("Vehicle Photo") : QStringLiteral("Plate No. A12345"));
        QCOMPARE(panel.Photo()->isVisibleTo(&panel), photo);
        // The panel keeps the picture at its full 320 x 200 rather than a reduced copy.
        if (photo)
            QCOMPARE(panel.Photo()->Picture().size(), QSize(320, 200));
        QCOMPARE(panel.Value("oNum")->text(), QStringLiteral("A12345"));
        QCOMPARE(panel.Value("oSpeed")->text(), speedText);
        panel.ClearRecord();
        QVERIFY(panel.Value("oNum")->text().isEmpty() && panel.Value("oSpeed")->text().isEmpty());
        // ClearRecord() empties the values but leaves the caption of the last record standing.
        QCOMPARE(panel.PhotoCaption()->text(), photo ? QStringLiteral("Vehicle Photo") : QStringLiteral("Plate No. A12345"));
    }

    // A click on a card shows it in the panel; the toggle folds it; a new
    // page hides it.
    void vehicleTabPanel()
    {
        QCOMPARE(svc_test::StoreMixedRecords(MIXED_RECORD_VEHICLE, 6, kFrom, kTo, 13), 0);
        MixDetectionVehicle tab;
        tab.resize(1500, 800);
        // The tab has to be shown, because isVisible() is false for any child of a hidden window
        // and the checks for a visible panel would fail.
        tab.show();
        QVERIFY(!tab.PanelFrame()->isVisible());
        QCOMPARE(search(tab), 0);
        // With six records in five columns, row 1 holds a single card at column 0. Cell (1, 2)
        // would be record 7, which doesn't exist, so the panel must stay hidden.
        emit tab.Table()->cellClicked(1, 2);  // empty
        QVERIFY(!tab.PanelFrame()->isVisible());
        emit tab.Table()->cellClicked(1, 0);
        QVERIFY(tab.PanelFrame()->isVisible());
        // The cell (1, 0) is record 1 * 5 + 0 = 5, the last of the six.
        QCOMPARE(tab.Panel()->Value("oNum")->text(), QString::fromStdString(tab.Records().at(5).plateNo));
        tab.PanelToggle()->click();
        QVERIFY(!tab.PanelFrame()->isVisible());
        tab.PanelToggle()->click();
        QVERIFY(tab.PanelFrame()->isVisible());
        emit tab.Table()->cellDoubleClicked(1, 0);
        QVERIFY(tab.Detail()->isVisible());
        const QSize szAvail = QGuiApplication::primaryScreen()->availableGeometry().size();
        // The vehicle tab asks for 978 x 551, wider than the person tab's 852. The chain applies
        // the same order as in stepping(): grow to the content, cut to the screen, then raise to
        // the minimum, which wins.
        QCOMPARE(tab.Detail()->size(), QSize(978, 551)
                                           .expandedTo(tab.Detail()->minimumSizeHint())
                                           .boundedTo(szAvail)
                                           .expandedTo(tab.Detail()->minimumSize()));
        // A repeated search replaces the records, so a panel left open would show one that may no
        // longer be on the page.
        QCOMPARE(search(tab), 0);
        QVERIFY(!tab.PanelFrame()->isVisible());
    }

    void container()
    {
        MixDetectionVideoStructForm form;
        // The form opens on the person page, although the vehicle page is the one at index 0 of
        // the stack.
        QCOMPARE(form.Stack()->currentWidget(), static_cast<QWidget*>(form.PersonPage()));
        QVERIFY(form.PersonButton()->isChecked());
        QVERIFY(!form.VehicleButton()->isChecked() && !form.FaceButton()->isChecked());
        for (CustomIconBtn* pBtn : {form.PersonButton(), form.VehicleButton(), form.FaceButton()})
            QCOMPARE(pBtn->objectName(), QStringLiteral("btnFour"));
        form.FaceButton()->click();
        QCOMPARE(form.Stack()->currentWidget(), static_cast<QWidget*>(form.FacePage()));
        QVERIFY(form.FaceButton()->isChecked());
        // The button that was left is unchecked and also no longer checkable, so clicking another
        // button must both switch the page and move the checkable state.
        QVERIFY(!form.PersonButton()->isChecked() && !form.PersonButton()->isCheckable());
        form.FaceButton()->click();  // the checked one: stays
        // A checkable button normally unchecks itself when clicked again. Here the current one has
        // to stay checked, otherwise no button would match the page shown.
        QVERIFY(form.FaceButton()->isChecked());
        QCOMPARE(form.Stack()->currentWidget(), static_cast<QWidget*>(form.FacePage()));
        form.VehicleButton()->click();
        QCOMPARE(form.Stack()->currentIndex(), 0);

        // ResetPage resets all three and keeps the vehicle search on show.
        form.PersonPage()->ChannelEdit()->setText("x");
        selectCode(form.FacePage()->Box("oGenderbox"), 1);
        form.VehiclePage()->Brand()->OnSetBrand("1,2");
        form.ResetPage();
        QVERIFY(form.PersonPage()->ChannelEdit()->text().isEmpty());
        // Index 0 is the entry a reset returns to, whatever code was selected before.
        QCOMPARE(form.FacePage()->Box("oGenderbox")->currentIndex(), 0);
        QVERIFY(form.VehiclePage()->Brand()->GetBrand().isEmpty());
        QCOMPARE(form.Stack()->currentIndex(), 0);
        QVERIFY(form.VehicleButton()->isChecked());
    }

private:
    // One service serves the whole run, started in initTestCase() and stopped in
    // cleanupTestCase(). Stored records therefore pile up from case to case, which is why the
    // weeks must not overlap.
    demo_service::Fixture m_fixture;
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_MixDetectionRecords)
#include "tst_mixdetection_records.moc"
