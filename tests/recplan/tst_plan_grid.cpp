// The schedule arithmetic of the weekly grid as tables: adding and erasing
// quarter hours, packing, the slot under the pointer, holiday dates and the
// checks of typed periods.
#include "recplan/plan_grid.h"

#include <QtTest>

namespace {

// "08:00-12:00,13:00-18:00[,...]" into 8 slots (the rest empty), and back
// (empty slots left out, an empty slot between full ones written "-").
PlanGrid::Sects dayOf(const QString& text)
{
    PlanGrid::Sects sects;
    // Each slot is written as 00:00:00 to 00:00:00 first, so the slots the text doesn't reach
    // count as empty for PlanGrid::IsEmpty.
    for (CTimeSectBean& t : sects)
        t.strStartTime = t.strEndTime = "00:00:00";
    int i = 0;
    // An empty text yields no parts and so an empty day. A text may name at most eight parts, one
    // for each slot.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A lone dash moves on one slot without filling it: "-,08:00-09:00" leaves sects[0] empty
        // and writes sects[1].
        if (part != QLatin1String("-")) {
            const QStringList ends = part.split(QLatin1Char('-'));
            sects[i].strStartTime = (ends[0] + QStringLiteral(":00")).toStdString();
            sects[i].strEndTime = (ends[1] + QStringLiteral(":00")).toStdString();
        }
        ++i;
    }
    return sects;
}

// Writes the slots back in the notation dayOf reads, so a test can compare the whole day as one
// string, including the position of gaps.
QString textOf(const PlanGrid::Sects& sects)
{
    QStringList parts;
    // Counts empty slots not yet written. They become dashes when a full slot follows, so empty
    // slots at the end leave no trace, while a gap Normalise should have closed shows up in the
    // text.
    int pending = 0;
    for (const CTimeSectBean& t : sects) {
        if (PlanGrid::IsEmpty(t)) {
            ++pending;
            continue;
        }
        for (; pending > 0; --pending)
            parts << QStringLiteral("-");
        // Five characters keep hh:mm and cut the seconds: "08:00:00" becomes "08:00".
        parts << QString::fromStdString(t.strStartTime).left(5) + QLatin1Char('-')
                     + QString::fromStdString(t.strEndTime).left(5);
    }
    return parts.join(QLatin1Char(','));
}

// Number of the slot that holds a time of day, rounded down: "12:00" is 43200 s, which at 900 s a
// slot gives 48. QTime knows no 24:00, so the latest slot start to pass is 23:45, slot 95.
int slotOf(const char* hhmm)
{
    const QTime t = QTime::fromString(QLatin1String(hhmm), QStringLiteral("hh:mm"));
    return (t.hour() * 3600 + t.minute() * 60) / PlanGrid::kSlotSecs;
}

// Fills all eight slots with an hour free between neighbours, so nothing can merge and one more
// separate period has no place.
const char kEight[] = "01:00-02:00,03:00-04:00,05:00-06:00,07:00-08:00,09:00-10:00,11:00-12:00,13:00-14:00,"
                      "15:00-16:00";

} // namespace

class tst_PlanGrid : public QObject
{
    Q_OBJECT
private slots:
    void add_data();
    void add();
    void erase_data();
    void erase();
    void normaliseKeepsFieldsWithSlots();
    void slotUnderPointer_data();
    void slotUnderPointer();
    void rowsOfDays();
    void holidays();
    void checkPeriods_data();
    void checkPeriods();
};

// Each row gives the day before, the start of the quarter hour to add, the expected return code
// and the day afterwards.
void tst_PlanGrid::add_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("after");
    QTest::newRow("into an empty day") << "" << "01:00" << int(PlanGrid::ADD_PLACED) << "01:00-01:15";
    QTest::newRow("touching the end extends")
        << "08:00-12:00" << "12:00" << int(PlanGrid::ADD_PLACED) << "08:00-12:15";
    QTest::newRow("touching the start extends")
        << "08:00-12:00" << "07:45" << int(PlanGrid::ADD_PLACED) << "07:45-12:00";
    // 12:00-12:15 fills the gap exactly: it touches the end of the first period and the start of
    // the second, so three pieces become one.
    QTest::newRow("bridging two merges them")
        << "08:00-12:00,12:15-14:00" << "12:00" << int(PlanGrid::ADD_PLACED) << "08:00-14:00";
    QTest::newRow("covered already") << "08:00-12:00" << "09:00" << int(PlanGrid::ADD_COVERED) << "08:00-12:00";
    QTest::newRow("before the others sorts first")
        << "08:00-12:00" << "02:00" << int(PlanGrid::ADD_PLACED) << "02:00-02:15,08:00-12:00";
    // The end of the day is stored as 24:00. Written as 00:00 it would lie before its own start.
    QTest::newRow("last quarter reaches 24:00") << "" << "23:45" << int(PlanGrid::ADD_PLACED) << "23:45-24:00";
    // A refusal must leave the day as it was, so the expected day is the same kEight.
    QTest::newRow("ninth separate period refused") << kEight << "20:00" << int(PlanGrid::ADD_FULL) << kEight;
    // The limit counts periods after merging: 16:00-16:15 joins 15:00-16:00, the count stays at
    // eight, and the call must not answer ADD_FULL.
    QTest::newRow("eight periods, touching one accepted")
        << kEight << "16:00" << int(PlanGrid::ADD_PLACED)
        << "01:00-02:00,03:00-04:00,05:00-06:00,07:00-08:00,09:00-10:00,11:00-12:00,13:00-14:00,15:00-16:15";
    QTest::newRow("empty slot in front packs")
        << "-,08:00-09:00" << "10:00" << int(PlanGrid::ADD_PLACED) << "08:00-09:00,10:00-10:15";
}

void tst_PlanGrid::add()
{
    QFETCH(QString, before);
    QFETCH(QString, slot);
    QFETCH(int, result);
    QFETCH(QString, after);
    PlanGrid::Sects sects = dayOf(before);
    // Back from the slot number to seconds: "09:00" is slot 36, and the interval added runs from
    // 32400 to 33300.
    const int a = slotOf(slot.toLatin1().constData()) * PlanGrid::kSlotSecs;
    QCOMPARE(int(PlanGrid::AddInterval(sects, a, a + PlanGrid::kSlotSecs)), result);
    QCOMPARE(textOf(sects), after);
}

// Column "whole" is the expected return value of EraseInterval: false when the erasing was
// refused, true otherwise, even if there was nothing to erase.
void tst_PlanGrid::erase_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("after");
    // Erasing inside a period leaves a piece on both sides and so takes one slot more than before.
    QTest::newRow("middle splits") << "08:00-12:00" << "10:00" << true << "08:00-10:00,10:15-12:00";
    QTest::newRow("start cut") << "08:00-12:00" << "08:00" << true << "08:15-12:00";
    QTest::newRow("end cut") << "08:00-12:00" << "11:45" << true << "08:00-11:45";
    QTest::newRow("a quarter-hour period goes") << "08:00-08:15,10:00-11:00" << "08:00" << true << "10:00-11:00";
    // 01:30-01:45 lies inside 01:00-02:00. Taking it out would need a ninth slot, so the day stays
    // untouched.
    QTest::newRow("split with 8 periods refused") << kEight << "01:30" << false << kEight;
    QTest::newRow("free point changes nothing") << "08:00-12:00" << "20:00" << true << "08:00-12:00";
}

void tst_PlanGrid::erase()
{
    QFETCH(QString, before);
    QFETCH(QString, slot);
    QFETCH(bool, whole);
    QFETCH(QString, after);
    PlanGrid::Sects sects = dayOf(before);
    const int a = slotOf(slot.toLatin1().constData()) * PlanGrid::kSlotSecs;
    QCOMPARE(PlanGrid::EraseInterval(sects, a, a + PlanGrid::kSlotSecs), whole);
    QCOMPARE(textOf(sects), after);
}

void tst_PlanGrid::normaliseKeepsFieldsWithSlots()
{
    // Unsorted and overlapping on purpose: the last two join to 08:00-10:00, and the result sorts
    // before 13:00-14:00, which started in slot 0.
    PlanGrid::Sects sects = dayOf("13:00-14:00,08:00-09:00,08:30-10:00");
    sects[0].nResourceId = 5;
    sects[1].nResourceId = 6;
    PlanGrid::Normalise(sects);
    QCOMPARE(textOf(sects), QStringLiteral("08:00-10:00,13:00-14:00"));
    // Only the times move; the resources stay with the slots.
    QCOMPARE(sects[0].nResourceId, 5);
    // Slot 1 now holds 13:00-14:00, which came from slot 0, yet keeps its own resource 6.
    QCOMPARE(sects[1].nResourceId, 6);
}

void tst_PlanGrid::slotUnderPointer_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("slot");
    // A bar 960 pixels wide from x = 100: 10 pixels a quarter hour.
    QTest::newRow("bar start") << 100 << 0;
    QTest::newRow("inside slot 0") << 109 << 0;
    // Slot edges belong to the slot they start: (109 - 100) / 10 is 0 and (110 - 100) / 10 is 1.
    QTest::newRow("slot 1") << 110 << 1;
    // Left of the bar is no slot, also within one slot width of it.
    QTest::newRow("just left of the bar") << 95 << -1;
    QTest::newRow("far left") << 10 << -1;
    QTest::newRow("last slot") << 1059 << 95;
    // Past the right end the answer is 96, one beyond the last slot, and not -1, so a caller can
    // tell the two sides apart.
    QTest::newRow("right of the bar") << 1060 << 96;
}

void tst_PlanGrid::slotUnderPointer()
{
    QFETCH(int, x);
    QFETCH(int, slot);
    // Arguments are the pointer's x, the left edge of the bar and its width. At x = 95 a plain
    // integer division, -5 / 10, would round to slot 0, which is why the left side needs a case of
    // its own.
    QCOMPARE(PlanGrid::SlotAt(x, 100, 960), slot);
}

void tst_PlanGrid::rowsOfDays()
{
    // Monday (day 1) is row 0, the holiday schedule (day 0) the last row.
    QCOMPARE(PlanGrid::RowOfDay(1), 0);
    QCOMPARE(PlanGrid::RowOfDay(0), 7);
    // Both conversions must undo each other for all eight days, or an edit on one row would land
    // in the plan of another day.
    for (int day = 0; day < 8; ++day)
        QCOMPARE(PlanGrid::DayOfRow(PlanGrid::RowOfDay(day)), day);
}

void tst_PlanGrid::holidays()
{
    std::list<CExPlanBean> dates;
    for (const char* d : {"2024-05-01", "2024-12-25"})
        QVERIFY(PlanGrid::InsertHoliday(dates, PlanGrid::NewHoliday(QLatin1String(d))));
    // Falls between the two dates already there, and the next one before them all, so appending
    // alone would not pass the order check below.
    QVERIFY(PlanGrid::InsertHoliday(dates, PlanGrid::NewHoliday(QStringLiteral("2024-07-14"))));
    QVERIFY(PlanGrid::InsertHoliday(dates, PlanGrid::NewHoliday(QStringLiteral("2024-01-01"))));
    // A date already in the list is refused with false and must not appear twice.
    QVERIFY(!PlanGrid::InsertHoliday(dates, PlanGrid::NewHoliday(QStringLiteral("2024-01-01"))));
    QStringList order;
    QList<int> indexes;
    // nIndex has to follow the sorted position, not the order of insertion: 2024-01-01 came last
    // and still gets 1.
    for (const CExPlanBean& d : dates) {
        order << QString::fromStdString(d.strDate);
        indexes << d.nIndex;
        QVERIFY(PlanGrid::IsEmpty(d.arrTimeSect[0]));
    }
    QCOMPARE(order, (QStringList{"2024-01-01", "2024-05-01", "2024-07-14", "2024-12-25"}));
    QCOMPARE(indexes, (QList<int>{1, 2, 3, 4}));
}

// Expected code and the two reported positions, counted from 0: code 0 reports none, code 1 the
// period whose end isn't after its start, code 2 the pair in conflict.
void tst_PlanGrid::checkPeriods_data()
{
    QTest::addColumn<QString>("periods");
    QTest::addColumn<int>("rc");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // hh:mm~hh:mm per period; "24:00" reads as 23:59:59.
    QTest::newRow("empty passes") << "00:00~00:00" << 0 << -1 << -1;
    QTest::newRow("whole day") << "00:00~24:00" << 0 << -1 << -1;
    // Both ends read as 23:59:59, so the period has no length. Unlike 00:00~00:00 it doesn't pass
    // as an unused one.
    QTest::newRow("24 to 24") << "24:00~24:00" << 1 << 0 << -1;
    QTest::newRow("backwards second") << "08:00~09:00,12:00~11:00" << 1 << 1 << -1;
    // A shared end point already counts as a conflict here, though AddInterval merges such
    // periods; a minute between them is enough.
    QTest::newRow("touching") << "08:00~12:00,12:00~18:00" << 2 << 0 << 1;
    QTest::newRow("a minute apart") << "08:00~12:00,12:01~18:00" << 0 << -1 << -1;
    QTest::newRow("inner named first") << "08:00~18:00,10:00~11:00" << 2 << 1 << 0;
}

void tst_PlanGrid::checkPeriods()
{
    QFETCH(QString, periods);
    QFETCH(int, rc);
    QFETCH(int, first);
    QFETCH(int, second);
    // QTime ends at 23:59:59, and parsing "24:00" would give an invalid time.
    auto timeOf = [](const QString& t) {
        return t == QLatin1String("24:00") ? QTime(23, 59, 59) : QTime::fromString(t, QStringLiteral("hh:mm"));
    };
    QList<QPair<QTime, QTime>> list;
    for (const QString& p : periods.split(QLatin1Char(','))) {
        const QStringList ends = p.split(QLatin1Char('~'));
        list << qMakePair(timeOf(ends[0]), timeOf(ends[1]));
    }
    // The list is filled up to eight periods; pairs of 00:00 count as unused and must not conflict
    // with each other.
    while (list.size() < 8)
        list << qMakePair(QTime(0, 0), QTime(0, 0));
    // Start values that are neither -1 nor a position, so the comparisons show that CheckPeriods
    // sets both, also when it finds nothing.
    int p = -2, q = -2;
    QCOMPARE(PlanGrid::CheckPeriods(list, p, q), rc);
    QCOMPARE(p, first);
    QCOMPARE(q, second);
}

// Runs without an application object, which is enough for plain values; a test that creates a
// widget would need QTEST_MAIN.
QTEST_APPLESS_MAIN(tst_PlanGrid)
#include "tst_plan_grid.moc"
