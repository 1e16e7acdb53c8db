// The program's one date format, as the pages and the exports write a day.
#include "framework/date_text.h"

#include <QDate>
#include <QtTest>

// Birthday() reads stored text in several spellings, Date() takes a QDate; both must give the same
// year/month/day form.
class tst_DateText : public QObject
{
    Q_OBJECT
private slots:
    void birthday_data();
    void birthday();
    void date();
};

void tst_DateText::birthday_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("as stored") << "19840518" << "1984/05/18";
    // Single digits are padded: 1985/5/20 comes out as 1985/05/20.
    QTest::newRow("slashes") << "1985/5/20" << "1985/05/20";
    QTest::newRow("hyphens") << "1985-05-20" << "1985/05/20";
    QTest::newRow("empty") << "" << "";
    // Eight digits are not enough: 30 February is no day, so the text is empty.
    QTest::newRow("no such day") << "19850230" << "";
    QTest::newRow("words") << "unknown" << "";
}

void tst_DateText::birthday()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(DateText::Birthday(stored.toStdString()), shown);
}

void tst_DateText::date()
{
    QCOMPARE(DateText::Date(QDate(2026, 1, 2)), QStringLiteral("2026/01/02"));
    // An invalid date gives an empty text.
    QCOMPARE(DateText::Date(QDate()), QString());
    // The format string must also work when handed to QDate directly.
    QCOMPARE(QDate(2026, 1, 2).toString(DateText::Format()), QStringLiteral("2026/01/02"));
}

QTEST_APPLESS_MAIN(tst_DateText)
#include "tst_date_text.moc"
