// The record pages' shared arithmetic: paging, range labels, the
// conditions the two searches send, tile columns and export picture names.

#include "face/record/face_recordquery.h"

#include <QtTest>

using namespace FaceRecordQuery;

namespace {

// "key/op/value" per criterion.
QStringList Items(const CAlarmQueryCond& cond)
{
    // The list keeps the order of cond.lstItem, so comparing it checks the sequence of the
    // criteria as well as their content. The value is inserted by the last arg() call, so percent
    // signs inside it, as in " O'Brien%_ ", are not taken for placeholders.
    QStringList out;
    for (const CAlarmQueryCondItem& it : cond.lstItem)
        out << QStringLiteral("%1/%2/%3").arg(it.nKey).arg(it.nOperator).arg(QString::fromStdString(it.strValue));
    return out;
}

// Both times are in UTC, so the epoch seconds are the same whatever time zone the machine runs in.
const QDateTime kStart(QDate(2026, 12, 1), QTime(0, 0, 0), Qt::UTC);
const QDateTime kEnd(QDate(2026, 12, 7), QTime(23, 59, 59), Qt::UTC);

} // namespace

// Qt Test runs a slot once for each row its "_data" partner adds. The column names there must
// match the QFETCH names and types here.
class tst_FaceRecordQuery : public QObject
{
    Q_OBJECT
private slots:
    void paging_data();
    void paging();
    void rangeText_data();
    void rangeText();
    void alarmCondition_data();
    void alarmCondition();
    void passCondition_data();
    void passCondition();
    void timeClamped();
    void quickRanges_data();
    void quickRanges();
    void rangeValid_data();
    void rangeValid();
    void columns_data();
    void columns();
};

void tst_FaceRecordQuery::paging_data()
{
    QTest::addColumn<quint32>("total");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("clamped");
    // An empty result still counts as one page, so the page number never has a range of 1 to 0.
    QTest::newRow("0 results") << 0u << 16 << 1 << 1 << 1;
    QTest::newRow("40 at 16") << 40u << 16 << 3 << 3 << 3;
    // 33 / 16 is 2 with one record over, which needs a third page; the typed page 2 is in range
    // and stays.
    QTest::newRow("33 at 16") << 33u << 16 << 2 << 3 << 2;
    QTest::newRow("32 at 32") << 32u << 32 << 1 << 1 << 1;
    QTest::newRow("typed 0") << 40u << 16 << 0 << 3 << 1;
    QTest::newRow("typed negative") << 40u << 16 << -5 << 3 << 1;
    QTest::newRow("typed 99") << 40u << 16 << 99 << 3 << 3;
    QTest::newRow("million at 24") << 1000000u << 24 << 41667 << 41667 << 41667;
    // 4294967295 / 16 rounds up to 268435456. Adding 15 before dividing in 32 bits would wrap to
    // 14 and give 0 pages.
    QTest::newRow("largest total") << 0xFFFFFFFFu << 16 << 1 << 268435456 << 1;
}

void tst_FaceRecordQuery::paging()
{
    QFETCH(quint32, total);
    QFETCH(int, pageSize);
    QFETCH(int, typed);
    QFETCH(int, pages);
    QFETCH(int, clamped);
    QCOMPARE(PageCount(total, pageSize), pages);
    // The page count is the upper limit for the typed page: with 40 records at 16, 99 becomes 3,
    // and 0 or -5 becomes 1.
    QCOMPARE(ClampPage(typed, PageCount(total, pageSize)), clamped);
}

void tst_FaceRecordQuery::rangeText_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<int>("returned");
    QTest::addColumn<quint32>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("first of 40") << 0u << 16 << 40u << "1 - 16 Total 40";
    // The start is a zero-based offset: 32 + 1 gives 33 and 32 + 8 gives 40.
    QTest::newRow("last of 40") << 32u << 8 << 40u << "33 - 40 Total 40";
    QTest::newRow("33 of 33") << 32u << 1 << 33u << "33 - 33 Total 33";
    // With nothing returned the range is left out, since "1 - 0" would make no sense.
    QTest::newRow("nothing") << 0u << 0 << 0u << "Total 0";
}

void tst_FaceRecordQuery::rangeText()
{
    QFETCH(quint32, start);
    QFETCH(int, returned);
    QFETCH(quint32, total);
    QFETCH(QString, text);
    QCOMPARE(RangeText(start, returned, total), text);
}

void tst_FaceRecordQuery::alarmCondition_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("more");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    const QString from = QString::number(kStart.toSecsSinceEpoch());
    const QString to = QString::number(kEnd.toSecsSinceEpoch());
    // The name, source and ID number are filled in but must not be sent while "More" is off. Only
    // the kind, the two time limits and the closing 5/7 item remain.
    QTest::newRow("match, no More") << int(kMatchAlarm) << false << int(kGenderMale) << "Ann"
                                    << QStringList{"6/0/911", "5/3/" + from, "5/4/" + to, "5/7/"};
    QTest::newRow("match with More")
        << int(kMatchAlarm) << true << int(kGenderFemale) << "Ann"
        << QStringList{"6/0/911", "5/3/" + from, "5/4/" + to, "1/5/Ann", "7/5/Gate", "16/0/1", "15/5/E12", "5/7/"};
    // "All" adds no gender item and an empty name adds no name item, so six of the eight items of
    // the full "More" search are left.
    QTest::newRow("More, gender all, empty name")
        << int(kMatchAlarm) << true << int(kGenderAll) << ""
        << QStringList{"6/0/911", "5/3/" + from, "5/4/" + to, "7/5/Gate", "15/5/E12", "5/7/"};
    // Unidentified is a choice of its own with its own value, 16/0/2; it must not be dropped the
    // way "all" is.
    QTest::newRow("More, unidentified")
        << int(kMatchAlarm) << true << int(kGenderUnidentified) << "Ann"
        << QStringList{"6/0/911", "5/3/" + from, "5/4/" + to, "1/5/Ann", "7/5/Gate", "16/0/2", "15/5/E12", "5/7/"};
    // Texts left in the fields from before are not sent for no-match alarms.
    QTest::newRow("not match, fields filled") << int(kNotMatchAlarm) << true << int(kGenderMale) << "Ann"
                                              << QStringList{"6/0/909", "5/3/" + from, "5/4/" + to, "5/7/"};
    // Spaces, quote, percent sign and underscore reach the condition unchanged: nothing is trimmed
    // or escaped at this point.
    QTest::newRow("name as typed") << int(kMatchAlarm) << true << int(kGenderAll) << " O'Brien%_ "
                                   << QStringList{"6/0/911",  "5/3/" + from,      "5/4/" + to,
                                                  "1/5/ O'Brien%_ ", "7/5/Gate", "15/5/E12", "5/7/"};
}

void tst_FaceRecordQuery::alarmCondition()
{
    QFETCH(int, kind);
    QFETCH(bool, more);
    QFETCH(int, gender);
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    AlarmInputs in;
    in.nAlarmKind = kind;
    in.start = kStart;
    in.end = kEnd;
    in.bMoreOption = more;
    in.nGender = gender;
    in.strName = name;
    // Source and ID number are set for every row, so the rows without them in the expected items
    // prove that they were held back.
    in.strSource = QStringLiteral("Gate");
    in.strIdNo = QStringLiteral("E12");
    in.nPageSize = 24;
    const CAlarmQueryCond cond = AlarmCondition(in);
    QCOMPARE(Items(cond), items);
    // A new condition starts at the first record and asks for exactly one page.
    QCOMPARE(cond.nStart, 0u);
    QCOMPARE(cond.nCount, 24u);
}

void tst_FaceRecordQuery::passCondition_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("items");
    const QString from = QString::number(kStart.toSecsSinceEpoch());
    const QString to = QString::number(kEnd.toSecsSinceEpoch());
    QTest::newRow("no source") << "" << QStringList{"5/3/" + from, "5/4/" + to, "5/7/"};
    QTest::newRow("source") << "Lobby 2" << QStringList{"5/3/" + from, "5/4/" + to, "7/5/Lobby 2", "5/7/"};
    // Items() reads the value back as UTF-8, so this row fails if the source was stored in another
    // encoding.
    QTest::newRow("non-Latin source") << QStringLiteral("大门") << QStringList{"5/3/" + from, "5/4/" + to,
                                                                             QStringLiteral("7/5/大门"), "5/7/"};
}

void tst_FaceRecordQuery::passCondition()
{
    QFETCH(QString, source);
    QFETCH(QStringList, items);
    const CAlarmQueryCond cond = PassCondition(kStart, kEnd, source, 32);
    QCOMPARE(Items(cond), items);
    QCOMPARE(cond.nCount, 32u);
}

void tst_FaceRecordQuery::timeClamped()
{
    // Times are limited to what 32 unsigned bits hold: 1960 lies before the epoch and gives 0,
    // 2200 lies beyond the range and gives 2^32 - 1. One day after the epoch passes through as
    // 86400.
    QCOMPARE(TimeValue(QDateTime(QDate(1960, 1, 1), QTime(0, 0), Qt::UTC)), std::string("0"));
    QCOMPARE(TimeValue(QDateTime(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC)), std::string("4294967295"));
    QCOMPARE(TimeValue(QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC)), std::string("86400"));
}

void tst_FaceRecordQuery::quickRanges_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QDate>("first");
    QTest::newRow("today") << int(kToday) << QDate(2026, 3, 2);
    // Today counts as one of the days, so the start is 6 days back: 2 March to 24 February 2026 is
    // 7 days, across a 28-day February. In the same way 30 days go back 29, to 1 February.
    QTest::newRow("last 7 days") << int(kLast7Days) << QDate(2026, 2, 24);
    QTest::newRow("last 30 days") << int(kLast30Days) << QDate(2026, 2, 1);
}

void tst_FaceRecordQuery::quickRanges()
{
    QFETCH(int, range);
    QFETCH(QDate, first);
    QDateTime start, end;
    RangeOf(QuickRange(range), QDate(2026, 3, 2), start, end);
    // The expected times have no time spec and so are local, unlike kStart and kEnd: a quick range
    // covers whole days as the user's clock shows them.
    QCOMPARE(start, QDateTime(first, QTime(0, 0, 0)));
    QCOMPARE(end, QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59)));
}

void tst_FaceRecordQuery::rangeValid_data()
{
    QTest::addColumn<int>("startOffset");
    QTest::addColumn<bool>("valid");
    // The start must lie strictly before the end. The offset is in seconds from kEnd, so 0 makes
    // both equal and -1 gives the shortest range accepted.
    QTest::newRow("equal refused") << 0 << false;
    QTest::newRow("later refused") << 5 << false;
    QTest::newRow("one second before accepted") << -1 << true;
}

void tst_FaceRecordQuery::rangeValid()
{
    QFETCH(int, startOffset);
    QFETCH(bool, valid);
    QCOMPARE(RangeValid(kEnd.addSecs(startOffset), kEnd), valid);
}

void tst_FaceRecordQuery::columns_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pass");
    // The expected values are the whole 260-pixel widths that fit, but at least 4: 780 / 260 is 3
    // and is raised to 4, while 1559 gives 5 and 1560 gives 6.
    QTest::newRow("780 minimum") << 780 << 4;
    QTest::newRow("1000") << 1000 << 4;
    QTest::newRow("1340") << 1340 << 5;
    QTest::newRow("1341: five still fit") << 1341 << 5;
    QTest::newRow("1250: four fit, five would not") << 1250 << 4;
    QTest::newRow("1559") << 1559 << 5;
    QTest::newRow("1560") << 1560 << 6;
    QTest::newRow("2080") << 2080 << 8;
    QTest::newRow("0") << 0 << 4;
}

void tst_FaceRecordQuery::columns()
{
    QFETCH(int, width);
    QFETCH(int, pass);
    QCOMPARE(PassColumns(width), pass);
    // Alarm cards: as many as fit, at least one.
    QCOMPARE(AlarmColumns(kMatchAlarm, width), qMax(1, width / 338));
    // The minimum differs from the pass tiles: at width 780 there are 2 match cards and 3 no-match
    // cards, but 4 pass columns; at width 0 the cards fall back to 1.
    QCOMPARE(AlarmColumns(kNotMatchAlarm, width), qMax(1, width / 260));
}

// No GUI application is created, so the functions tested here have to work without widgets or a
// display.
QTEST_GUILESS_MAIN(tst_FaceRecordQuery)
#include "tst_face_recordquery.moc"
