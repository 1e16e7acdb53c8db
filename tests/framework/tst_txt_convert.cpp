#include "framework/txt_convert.h"

#include <QtTest>

#include <climits>
#include <locale>
#include <sstream>
#include <string>

namespace {

// Groups digits in threes with a comma, as many installed locales do.
class GroupingPunct : public std::numpunct<char>
{
protected:
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

class tst_TxtConvert : public QObject
{
    Q_OBJECT
private slots:
    void fromInt_data();
    void fromInt();
    void fromUnsigned_data();
    void fromUnsigned();
    void globalLocaleIgnored();
};

void tst_TxtConvert::fromInt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0 << QByteArray("0");
    QTest::newRow("one") << 1 << QByteArray("1");
    QTest::newRow("minus one") << -1 << QByteArray("-1");
    QTest::newRow("combo index") << 7 << QByteArray("7");
    QTest::newRow("thousands, no grouping") << 1234567 << QByteArray("1234567");
    QTest::newRow("negative thousands") << -1234567 << QByteArray("-1234567");
    QTest::newRow("INT_MAX") << INT_MAX << QByteArray("2147483647");
    QTest::newRow("INT_MIN") << INT_MIN << QByteArray("-2147483648");
}

void tst_TxtConvert::fromInt()
{
    QFETCH(int, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(ToStdString(value)), text);
}

void tst_TxtConvert::fromUnsigned_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0u << QByteArray("0");
    QTest::newRow("seconds 2024-01-01") << 1704067200u << QByteArray("1704067200");
    QTest::newRow("above INT_MAX") << 2147483648u << QByteArray("2147483648");
    QTest::newRow("UINT_MAX, no wrap") << UINT_MAX << QByteArray("4294967295");
}

void tst_TxtConvert::fromUnsigned()
{
    QFETCH(uint, value);
    QFETCH(QByteArray, text);
    const unsigned int nValue = value;
    QCOMPARE(QByteArray::fromStdString(ToStdString(nValue)), text);
}

void tst_TxtConvert::globalLocaleIgnored()
{
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingPunct));
    // The stream of a default-constructed ostringstream would now write "1,234,567".
    std::ostringstream probe;
    probe << 1234567;
    const std::string strInt = ToStdString(1234567);
    const std::string strUnsigned = ToStdString(4294967295u);
    std::locale::global(previous);

    QCOMPARE(QByteArray::fromStdString(probe.str()), QByteArray("1,234,567"));
    QCOMPARE(QByteArray::fromStdString(strInt), QByteArray("1234567"));
    QCOMPARE(QByteArray::fromStdString(strUnsigned), QByteArray("4294967295"));
}

QTEST_APPLESS_MAIN(tst_TxtConvert)
#include "tst_txt_convert.moc"
