#include "svc/commonutil.h"

#include <QtTest>

#include <ctime>

// Local time to the service's (UTC) time text, in a zone east of UTC without
// daylight saving so that the expected texts are fixed.
class tst_CommonUtilSysTime : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void convert_data();
    void convert();
};

void tst_CommonUtilSysTime::initTestCase()
{
    qputenv("TZ", "XST-8");
    tzset();
}

void tst_CommonUtilSysTime::convert_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("service");

    QTest::newRow("same day") << "2024-03-01 12:30:45" << "2024-03-01 04:30:45";
    QTest::newRow("previous day") << "2024-03-01 07:59:59" << "2024-02-29 23:59:59";
    QTest::newRow("year boundary") << "2024-01-01 00:00:00" << "2023-12-31 16:00:00";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("garbage") << "yesterday" << "";
    QTest::newRow("date only") << "2024-03-01" << "";
    QTest::newRow("month 13") << "2024-13-01 00:00:00" << "";
}

void tst_CommonUtilSysTime::convert()
{
    QFETCH(QString, local);
    QFETCH(QString, service);
    QCOMPARE(CCommonUtil::AscLocalTime2SysTime(local), service);
}

QTEST_APPLESS_MAIN(tst_CommonUtilSysTime)
#include "tst_commonutil_systime.moc"
