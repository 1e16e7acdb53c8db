// The stillness helper of the tests: it handles events meanwhile, and its
// predicate form answers false as soon as the predicate stops holding.
#include "tests/stays_still.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class tst_StaysStill : public QObject
{
    Q_OBJECT

private slots:
    void handlesEventsMeanwhile();
    void holdsThroughout();
    void falseAtOnceWhenItTurns();
    void falseWhenFalseFromTheStart();
};

void tst_StaysStill::handlesEventsMeanwhile()
{
    bool bFired = false;
    // A zero timer fires only when the event loop handles events, so bFired can turn true only if
    // the wait runs the loop.
    QTimer::singleShot(0, this, [&bFired] { bFired = true; });
    test_wait::StaysStill(50);
    QVERIFY(bFired);
}

void tst_StaysStill::holdsThroughout()
{
    int nAsked = 0;
    QElapsedTimer oTimer;
    oTimer.start();
    // The predicate counts its own calls and stays true, so the wait must last the full 100 ms;
    // the count above 1 shows that it is asked repeatedly.
    QVERIFY(test_wait::StaysStill([&nAsked] { return ++nAsked > 0; }, 100));
    QVERIFY(oTimer.elapsed() >= 100);
    QVERIFY(nAsked > 1);
}

void tst_StaysStill::falseAtOnceWhenItTurns()
{
    bool bChanged = false;
    QTimer::singleShot(20, this, [&bChanged] { bChanged = true; });
    QElapsedTimer oTimer;
    oTimer.start();
    QVERIFY(!test_wait::StaysStill([&bChanged] { return !bChanged; }, 30000));
    QVERIFY(bChanged);
    // The flag turns after 20 ms and the full wait is 30 s. The bound of 20 s tells an early
    // return from a full wait, even on a slow machine.
    QVERIFY2(oTimer.elapsed() < 20000, qPrintable(QString::number(oTimer.elapsed())));
}

void tst_StaysStill::falseWhenFalseFromTheStart()
{
    QElapsedTimer oTimer;
    oTimer.start();
    QVERIFY(!test_wait::StaysStill([] { return false; }, 30000));
    QVERIFY(oTimer.elapsed() < 20000);
}

QTEST_MAIN(tst_StaysStill)
#include "tst_stays_still.moc"
