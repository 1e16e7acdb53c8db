/*
 * Tests a date and time edit with a fixed display format and a range from the start of 2001 to the
 * end of 2036. Values outside the range are expected to land on the nearer limit. The two setters
 * for the start and end of today depend on the clock, so those checks allow for time passing
 * during the test.
 */
#include "widgets/time/commondatetimeedit.h"

#include <QtTest>

class tst_CommonDateTimeEdit : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void range_data();
    void range();
    void displayText();
    void today();
};

void tst_CommonDateTimeEdit::construction()
{
    // A second of slack on both sides lets the initial value lose its milliseconds and still fall
    // between the two readings.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    CommonDateTimeEdit edit(nullptr);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    QCOMPARE(edit.displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    QVERIFY(edit.dateTime() >= before && edit.dateTime() <= after);
    QCOMPARE(edit.minimumDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
    QCOMPARE(edit.maximumDateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
}

void tst_CommonDateTimeEdit::range_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QDateTime>("expected");

    const QDateTime first(QDate(2001, 1, 1), QTime(0, 0, 0));
    const QDateTime last(QDate(2036, 12, 31), QTime(23, 59, 59));
    QTest::newRow("first second") << first << first;
    QTest::newRow("last second") << last << last;
    // One second before the range is 2000/12/31 23:59:59, which comes back as the lower limit and
    // does not leave the earlier value in place.
    QTest::newRow("one second early") << first.addSecs(-1) << first;
    QTest::newRow("one second late") << last.addSecs(1) << last;
    QTest::newRow("year 1999") << QDateTime(QDate(1999, 6, 1), QTime(12, 0)) << first;
    QTest::newRow("year 2040") << QDateTime(QDate(2040, 6, 1), QTime(12, 0)) << last;
    QTest::newRow("inside") << QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10))
                            << QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10));
}

void tst_CommonDateTimeEdit::range()
{
    QFETCH(QDateTime, value);
    QFETCH(QDateTime, expected);
    CommonDateTimeEdit edit(nullptr);
    edit.setDateTime(value);
    QCOMPARE(edit.dateTime(), expected);
}

void tst_CommonDateTimeEdit::displayText()
{
    CommonDateTimeEdit edit(nullptr);
    // Single-digit month, day, hour and minute show that the format pads with zeros.
    edit.setDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10)));
    QCOMPARE(edit.text(), QStringLiteral("2024/03/05 08:09:10"));
}

void tst_CommonDateTimeEdit::today()
{
    CommonDateTimeEdit edit(nullptr);
    // Starts on another day and time, so a setter that changed only one of the two would be
    // noticed.
    edit.setDateTime(QDateTime(QDate(2020, 2, 2), QTime(2, 2, 2)));
    // The set moment on today, read before and after: midnight may pass in between.
    auto setsToday = [&edit](void (CommonDateTimeEdit::*set)(), const QTime& oTime) {
        const QDate before = QDate::currentDate();
        (edit.*set)();
        const QDate after = QDate::currentDate();
        // If midnight falls between the two readings, before and after differ by a day and either
        // is right; otherwise both comparisons are the same.
        return edit.dateTime() == QDateTime(before, oTime) || edit.dateTime() == QDateTime(after, oTime);
    };
    QVERIFY(setsToday(&CommonDateTimeEdit::SetTodayStart, QTime(0, 0, 0)));
    // Runs on the same edit, so the time has to go from 00:00:00 to 23:59:59.
    QVERIFY(setsToday(&CommonDateTimeEdit::SetTodayEnd, QTime(23, 59, 59)));
}

QTEST_MAIN(tst_CommonDateTimeEdit)
#include "tst_commondatetimeedit.moc"
