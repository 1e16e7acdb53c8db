// Speed codes, directions and layout window counts of CCommonUtil.

#include "svc/commonutil.h"

#include <QtTest>

// Table-driven checks of static lookups in CCommonUtil that need no instance or set-up. Qt Test
// pairs each slot with the one of the same name ending in _data, which runs first, and then calls
// the slot once per row.
class tst_AvSpeed : public QObject
{
    Q_OBJECT

private slots:
    void speedCodes_data();
    void speedCodes();
    void layoutCounts_data();
    void layoutCounts();
};

void tst_AvSpeed::speedCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("forward");

    // In these rows the factor doubles per step: code 1 gives 2^(1-3) = 0.25 and code 7 gives
    // 2^(7-3) = 16. Adding 100 keeps the factor but turns the direction.
    QTest::newRow("1/4 forward") << 1 << 0.25 << 1;
    QTest::newRow("1/2 forward") << 2 << 0.5 << 1;
    QTest::newRow("normal") << 3 << 1.0 << 1;
    QTest::newRow("16x") << 7 << 16.0 << 1;
    QTest::newRow("1/4 backward") << 101 << 0.25 << 0;
    QTest::newRow("normal backward") << 103 << 1.0 << 0;
    QTest::newRow("16x backward") << 107 << 16.0 << 0;
    // From 201 the count restarts at 2x, so 208 gives 2^8 = 256.
    QTest::newRow("fast 2x") << 201 << 2.0 << 1;
    QTest::newRow("fast 256x") << 208 << 256.0 << 1;
    QTest::newRow("fast 2x backward") << 301 << 2.0 << 0;
    QTest::newRow("fast 256x backward") << 308 << 256.0 << 0;
    // Rejected codes expect direction 0, the same as backward ones, so only the factor 0.0 tells
    // them apart.
    QTest::newRow("none") << 0 << 0.0 << 0;
    QTest::newRow("past forward range") << 8 << 0.0 << 0;
    QTest::newRow("past fast range") << 209 << 0.0 << 0;
    QTest::newRow("unknown group") << 401 << 0.0 << 0;
    QTest::newRow("negative") << -3 << 0.0 << 0;
}

void tst_AvSpeed::speedCodes()
{
    QFETCH(int, code);
    QFETCH(double, factor);
    QFETCH(int, forward);
    QCOMPARE(CCommonUtil::GetPlaybackSpeedMagnification(code), factor);
    // The int and enum forms must agree, also for codes outside the ranges.
    QCOMPARE(CCommonUtil::GetPlaybackSpeedMagnification(static_cast<tagPlaybackSpeed>(code)), factor);
    QCOMPARE(CCommonUtil::IsPlayForward(code), forward);
}

void tst_AvSpeed::layoutCounts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("count");

    QTest::newRow("1") << 0 << 1;
    QTest::newRow("4") << 3 << 4;
    QTest::newRow("9") << 11 << 9;
    QTest::newRow("16") << 15 << 16;
    QTest::newRow("25") << 17 << 25;
    QTest::newRow("32") << 18 << 32;
    QTest::newRow("36") << 19 << 36;
    QTest::newRow("64") << 20 << 64;
    // Zero stands for custom layouts as well as invalid values, so callers can't tell these apart
    // by count.
    QTest::newRow("custom") << 22 << 0;
    QTest::newRow("last custom") << 29 << 0;
    QTest::newRow("out of range") << 30 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void tst_AvSpeed::layoutCounts()
{
    QFETCH(int, layout);
    QFETCH(int, count);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(layout)), count);
}

QTEST_APPLESS_MAIN(tst_AvSpeed)
#include "tst_av_speed.moc"
