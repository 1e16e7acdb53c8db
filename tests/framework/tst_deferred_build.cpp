// Parts of a page built in steps after the page is shown: nothing before the
// show, one step per turn of the event loop after it, in the order added,
// and all that is left at once when asked.
#include "framework/deferred_build.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class tst_DeferredBuild : public QObject
{
    Q_OBJECT
private slots:
    void stepsWaitForTheShow();
    void oneStepPerTurn();
    void finishRunsTheRest_data();
    void finishRunsTheRest();
    void ownerVisibleAlready();
    void stepAddedLater();
    void dueTimerRunsBeforeTheFirstStep();
};

void tst_DeferredBuild::stepsWaitForTheShow()
{
    QWidget page;
    QStringList lstRan;
    auto* pBuild = new DeferredBuild(&page);
    QSignalSpy spyBuilt(pBuild, &DeferredBuild::built);
    for (const QString& str : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        pBuild->Add([&lstRan, str] { lstRan << str; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(lstRan.isEmpty());
    QVERIFY(!pBuild->IsDone());

    page.show();
    // The show itself builds nothing: the page paints first.
    QVERIFY(lstRan.isEmpty());
    QTRY_COMPARE(spyBuilt.count(), 1);
    QCOMPARE(lstRan, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QVERIFY(pBuild->IsDone());
}

void tst_DeferredBuild::oneStepPerTurn()
{
    QWidget page;
    auto* pBuild = new DeferredBuild(&page);
    QSignalSpy spyBuilt(pBuild, &DeferredBuild::built);
    int nRan = 0;
    // A zero timer started by each step runs before the next step: the loop
    // serves other work between the steps.
    QList<int> lstBetween;
    for (int i = 0; i < 4; ++i) {
        pBuild->Add([&] {
            ++nRan;
            QTimer::singleShot(0, &page, [&lstBetween, &nRan] { lstBetween << nRan; });
        });
    }
    page.show();
    QTRY_COMPARE(spyBuilt.count(), 1);
    QCOMPARE(nRan, 4);
    QTRY_COMPARE(lstBetween.size(), 4);
    QCOMPARE(lstBetween.mid(0, 3), (QList<int>{1, 2, 3}));
}

void tst_DeferredBuild::finishRunsTheRest_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("turnsFirst"); // steps left to run on their own first
    QTest::addColumn<bool>("fromStep");  // Finish called by the second step
    QTest::newRow("before the show") << false << 0 << false;
    QTest::newRow("shown, at once") << true << 0 << false;
    QTest::newRow("after one step") << true << 1 << false;
    QTest::newRow("from inside a step") << true << 0 << true;
}

void tst_DeferredBuild::finishRunsTheRest()
{
    QFETCH(bool, shown);
    QFETCH(int, turnsFirst);
    QFETCH(bool, fromStep);
    QWidget page;
    auto* pBuild = new DeferredBuild(&page);
    QSignalSpy spyBuilt(pBuild, &DeferredBuild::built);
    QList<int> lstRan;
    for (int i = 0; i < 5; ++i) {
        pBuild->Add([&lstRan, i, pBuild, fromStep] {
            lstRan << i;
            if (fromStep && i == 1)
                pBuild->Finish();
        });
    }
    if (shown)
        page.show();
    for (int n = 0; n < 1000 && lstRan.size() < turnsFirst; ++n)
        QCoreApplication::processEvents();
    QCOMPARE(lstRan.size(), turnsFirst);
    if (fromStep)
        QTRY_VERIFY(!lstRan.isEmpty());
    else
        pBuild->Finish();
    QTRY_COMPARE(lstRan.size(), 5);
    QCOMPARE(lstRan, (QList<int>{0, 1, 2, 3, 4}));
    QVERIFY(pBuild->IsDone());
    QTRY_COMPARE(spyBuilt.count(), 1);
    // Nothing runs twice, and the signal comes once.
    page.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(lstRan.size(), 5);
    QCOMPARE(spyBuilt.count(), 1);
}

void tst_DeferredBuild::ownerVisibleAlready()
{
    QWidget page;
    page.show();
    auto* pBuild = new DeferredBuild(&page);
    bool bRan = false;
    pBuild->Add([&bRan] { bRan = true; });
    QVERIFY(!bRan);
    QTRY_VERIFY(bRan);
}

void tst_DeferredBuild::stepAddedLater()
{
    QWidget page;
    auto* pBuild = new DeferredBuild(&page);
    QSignalSpy spyBuilt(pBuild, &DeferredBuild::built);
    int nRan = 0;
    pBuild->Add([&nRan] { ++nRan; });
    page.show();
    QTRY_COMPARE(spyBuilt.count(), 1);
    // Once started, a step added later runs even while the page is hidden,
    // and the end is told again.
    page.hide();
    pBuild->Add([&nRan] { nRan += 10; });
    QTRY_COMPARE(spyBuilt.count(), 2);
    QCOMPARE(nRan, 11);
}

QTEST_MAIN(tst_DeferredBuild)
#include "tst_deferred_build.moc"

void tst_DeferredBuild::dueTimerRunsBeforeTheFirstStep()
{
    // A timer already due when the page shows (the loop's other work) fires
    // before the first step: the step does not extend the turn that paints.
    QWidget page;
    auto* pBuild = new DeferredBuild(&page);
    QStringList lstOrder;
    pBuild->Add([&lstOrder] { lstOrder << QStringLiteral("step"); });
    QTimer oDue;
    oDue.setSingleShot(true);
    connect(&oDue, &QTimer::timeout, this, [&lstOrder] { lstOrder << QStringLiteral("timer"); });
    oDue.start(0);
    page.show();
    QTRY_COMPARE(lstOrder.size(), 2);
    QCOMPARE(lstOrder, (QStringList{QStringLiteral("timer"), QStringLiteral("step")}));
}
