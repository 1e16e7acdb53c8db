// CSV fields as RFC 4180 has them, with formula characters neutralised.
#include "framework/csv_writer.h"

#include <QtTest>

class tst_CsvWriter : public QObject
{
    Q_OBJECT
private slots:
    void field_data();
    void field();
    void lineIsUtf8WithCrLf();
};

void tst_CsvWriter::field_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("plain") << "abc" << "abc";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
    QTest::newRow("leading blank") << " a" << "\" a\"";
    QTest::newRow("formula") << "=1+2" << "'=1+2";
    QTest::newRow("plus") << "+1" << "'+1";
    QTest::newRow("minus") << "-1" << "'-1";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("formula with comma") << "=A1,B1" << "\"'=A1,B1\"";
    QTest::newRow("tab") << "\tx" << "'\tx";
    QTest::newRow("inner equals") << "a=b" << "a=b";
}

void tst_CsvWriter::field()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(CsvWriter::Field(in), out);
}

void tst_CsvWriter::lineIsUtf8WithCrLf()
{
    QCOMPARE(CsvWriter::Line({QStringLiteral("大厅"), QStringLiteral("x,y")}),
             QByteArray("\xE5\xA4\xA7\xE5\x8E\x85,\"x,y\"\r\n"));
}

QTEST_APPLESS_MAIN(tst_CsvWriter)
#include "tst_csv_writer.moc"
