// The shared pieces of the two vehicle record searches: the condition items
// each search sends for a table of inputs, the paging arithmetic, the speed
// texts and the export's picture names.

#include "vehicle/record/vehicle_recordcond.h"

#include <QtTest>

namespace {

// "key/op/value" per item, in order.
QStringList itemsOf(const CAlarmQueryCond& cond)
{
    // The strings keep the order of cond.lstItem, so comparing the lists checks the order of the
    // conditions as well as their content. An item with an empty value ends in a slash, as in
    // "5/7/".
    QStringList out;
    for (const CAlarmQueryCondItem& i : cond.lstItem)
        out << QStringLiteral("%1/%2/%3").arg(i.nKey).arg(i.nOperator).arg(QString::fromStdString(i.strValue));
    return out;
}

// The two ends lie 86399 seconds apart, one second short of a full day. They are built from epoch
// seconds, so the expected item texts don't depend on the time zone of the machine.
const QDateTime kStart = QDateTime::fromSecsSinceEpoch(1700000000);
const QDateTime kEnd = QDateTime::fromSecsSinceEpoch(1700086399);

} // namespace

// QFETCH and addColumn carry the filter inside a QVariant, which needs the type registered. The
// macro specialises a Qt template and so must stand outside the unnamed namespace above.
Q_DECLARE_METATYPE(VehicleRecordFilter)

class tst_VehicleRecordCond : public QObject
{
    Q_OBJECT

private slots:
    void build_data()
    {
        QTest::addColumn<VehicleRecordFilter>("filter");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("count");
        // Key 5 appears with three operators: 3 with the start, 4 with the end, and 7 with an
        // empty value, which closes the list in every row.
        const QString s = QStringLiteral("5/3/1700000000"), e = QStringLiteral("5/4/1700086399");
        VehicleRecordFilter f;
        f.start = kStart;
        f.end = kEnd;
        QTest::newRow("pass-through, nothing chosen") << f << 20 << QStringList{"47/5/0", s, e, "5/7/"} << 20;
        VehicleRecordFilter all = f;
        // The comma and the equals sign must reach the condition unchanged; the expected item
        // holds the same text.
        all.strCamera = QStringLiteral("Gate, =cmd");
        all.strPlate = "京A1";
        // Zero is a real choice here and yields "20/0/0". The first row leaves the field at its
        // default and gets no item with key 20, so "not chosen" must stay distinct from 0.
        all.nPlateColor = 0;
        all.nVehicleColor = 18;
        all.nReason = 2; // ignored on pass-through records
        QTest::newRow("pass-through, every input")
            << all << 50 << QStringList{"47/5/0", s, e, "4/5/Gate, =cmd", "18/5/京A1", "20/0/0", "22/0/18", "5/7/"}
            << 50;
        // The alarm kind adds its key 6 item directly after the first item and before the times,
        // while the cause comes after them. Kind 0 gives 918 and kind 1 gives 923.
        VehicleRecordFilter match = f;
        match.nAlarmKind = 0;
        match.nReason = 3;
        QTest::newRow("match alarm with cause")
            << match << 30 << QStringList{"47/5/0", "6/0/918", s, e, "23/0/3", "5/7/"} << 30;
        VehicleRecordFilter matchAll = match;
        // Unlike the plate color, a cause of 0 means no restriction, so the key 23 item
        // disappears.
        matchAll.nReason = 0;
        QTest::newRow("match alarm, all causes") << matchAll << 20 << QStringList{"47/5/0", "6/0/918", s, e, "5/7/"} << 20;
        // Copied from match, this filter still carries cause 3. The missing key 23 item therefore
        // shows that Build drops the cause, not that none was set.
        VehicleRecordFilter noMatch = match;
        noMatch.nAlarmKind = 1;
        QTest::newRow("no-match alarm drops the cause")
            << noMatch << 20 << QStringList{"47/5/0", "6/0/923", s, e, "5/7/"} << 20;
        VehicleRecordFilter longText = f;
        // Of the 70 characters 64 remain, and the requested page size of 100000 comes back as
        // kMaxPageSize.
        longText.strCamera = QString(70, QLatin1Char('x'));
        QTest::newRow("camera cut at 64, page size capped")
            << longText << 100000 << QStringList{"47/5/0", s, e, "4/5/" + QString(64, QLatin1Char('x')), "5/7/"}
            << VehicleRecordCond::kMaxPageSize;
        // The end is 4294967296, one more than 32 unsigned bits can hold, so a narrowed time would
        // show up as a wrong item. The page size of 0 in this row is raised to 1.
        VehicleRecordFilter y2040 = f;
        y2040.end = QDateTime::fromSecsSinceEpoch(qint64(1) << 32);
        QTest::newRow("times past 2038") << y2040 << 0 << QStringList{"47/5/0", s, "5/4/4294967296", "5/7/"} << 1;
    }
    void build()
    {
        QFETCH(VehicleRecordFilter, filter);
        QFETCH(int, pageSize);
        QFETCH(QStringList, items);
        QFETCH(int, count);
        const CAlarmQueryCond cond = VehicleRecordCond::Build(filter, pageSize);
        QCOMPARE(itemsOf(cond), items);
        // Build describes the first page; later pages differ from it by their start offset.
        QCOMPARE(cond.nStart, 0);
        QCOMPARE(cond.nCount, count);
    }

    void paging_data()
    {
        QTest::addColumn<quint32>("total");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("pages");
        // Page counts round up: 45 records at 20 need 3 pages, while 40 fill exactly 2. An empty
        // result still counts as one page.
        QTest::newRow("45 at 20") << 45u << 20 << 3;
        QTest::newRow("40 at 20") << 40u << 20 << 2;
        QTest::newRow("no results") << 0u << 20 << 1;
        QTest::newRow("one") << 1u << 50 << 1;
        // 4294967295 / 20 is 214748364.75, hence 214748365 pages. Rounding up by adding 19 in 32
        // bits would wrap the total to 18 and give 0 pages.
        QTest::newRow("largest total") << 0xFFFFFFFFu << 20 << 214748365;
        // A page size of 0 must not reach a division; the answer is one page.
        QTest::newRow("bad page size") << 10u << 0 << 1;
    }
    void paging()
    {
        QFETCH(quint32, total);
        QFETCH(int, pageSize);
        QFETCH(int, pages);
        QCOMPARE(VehicleRecordCond::PageCount(total, pageSize), pages);
    }

    void clamp_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("page");
        QTest::newRow("zero") << 0 << 3 << 1;
        QTest::newRow("negative") << -5 << 3 << 1;
        QTest::newRow("beyond") << 9 << 3 << 3;
        QTest::newRow("inside") << 2 << 3 << 2;
        // With 0 pages the lower bound wins: the result is 1, so a clamped page number never drops
        // below the first page.
        QTest::newRow("no pages") << 4 << 0 << 1;
    }
    void clamp()
    {
        QFETCH(int, typed);
        QFETCH(int, pages);
        QFETCH(int, page);
        QCOMPARE(VehicleRecordCond::ClampPage(typed, pages), page);
    }

    void totalText_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("shown");
        QTest::addColumn<quint32>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("first page of 45") << 0 << 20 << 45u << "1 - 20 Total 45";
        // The start is an offset counted from 0 and the text counts from 1: offset 40 with 5 rows
        // shown reads "41 - 45".
        QTest::newRow("last page of 45") << 40 << 5 << 45u << "41 - 45 Total 45";
        // When no row is shown the text says "Total 0", even though the total passed in is 45.
        QTest::newRow("empty page") << 40 << 0 << 45u << "Total 0";
    }
    void totalText()
    {
        QFETCH(int, start);
        QFETCH(int, shown);
        QFETCH(quint32, total);
        QFETCH(QString, text);
        QCOMPARE(VehicleRecordCond::TotalText(start, shown, total), text);
    }

    void speed_data()
    {
        QTest::addColumn<float>("speed");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        // Whole speeds carry no decimals and 72.5 keeps its one. Unit 0 appends km/h and unit 1
        // appends mph; a unit outside the known ones leaves the bare number.
        QTest::newRow("60 km/h") << 60.f << 0 << "60km/h";
        QTest::newRow("0 km/h") << 0.f << 0 << "0km/h";
        QTest::newRow("72.5 mph") << 72.5f << 1 << "72.5mph";
        QTest::newRow("unknown unit") << 12.f << 7 << "12";
    }
    void speed()
    {
        QFETCH(float, speed);
        QFETCH(int, unit);
        QFETCH(QString, text);
        QCOMPARE(VehicleRecordCond::SpeedText(speed, unit), text);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// after it or the test won't link.
QTEST_MAIN(tst_VehicleRecordCond)
#include "tst_vehicle_recordcond.moc"
