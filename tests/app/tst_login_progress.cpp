/*
 * Drives one progress window, first through direct OnEventReport() calls and then through login
 * events injected into a demo service. The window is created once in initTestCase() and shared by
 * the slots, so each slot that depends on a starting value sets it first. A step is shown as its
 * share of 28 steps, in a text and in a bar that can differ when the step is out of range.
 */
#include "app/login/login_progress.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "app_test_env.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_LoginProgress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void steps_data();
    void steps();
    void outOfRangeKeepsBar_data();
    void outOfRangeKeepsBar();
    void finishResets();
    void serviceProgressEvents();

private:
    QTemporaryDir m_oDir;
    LoginProgress* m_pProgress = nullptr;
};

void tst_LoginProgress::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    m_pProgress = new LoginProgress;
    QCOMPARE(m_pProgress->size(), QSize(500, 180));
    QVERIFY(m_pProgress->IsProgressShown()); // the edition's switch is on
    QVERIFY(m_pProgress->isHidden());
}

void tst_LoginProgress::cleanupTestCase()
{
    // The window goes before the service whose events it shows.
    delete m_pProgress;
    CServiceManager::GetInstance()->CleanupService();
}

void tst_LoginProgress::steps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("percent");
    // The percentage is step * 100 / 28 with the fraction dropped: step 5 gives 500 / 28 = 17.86,
    // shown as 17.
    const QList<QPair<int, int>> table{{0, 0},   {1, 3},   {2, 7},   {3, 10},  {4, 14},  {5, 17},  {6, 21}, {7, 25},
                                       {8, 28},  {9, 32},  {10, 35}, {11, 39}, {16, 57}, {27, 96}, {28, 100}};
    for (const auto& row : table)
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
}

void tst_LoginProgress::steps()
{
    QFETCH(int, step);
    QFETCH(int, percent);
    m_pProgress->OnEventReport(step);
    QCOMPARE(m_pProgress->ProgressText(), QStringLiteral("%1%").arg(percent));
    QCOMPARE(m_pProgress->ProgressValue(), percent);
}

void tst_LoginProgress::outOfRangeKeepsBar_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    // 3000 / 28 = 107.1: the text follows the step past the end while the bar stays put.
    QTest::newRow("above") << 30 << "107%";
    // -300 / 28 = -10.7, cut towards zero to -10; rounding down would give -11.
    QTest::newRow("negative") << -3 << "-10%";
}

void tst_LoginProgress::outOfRangeKeepsBar()
{
    QFETCH(int, step);
    QFETCH(QString, text);
    // Step 11 puts the bar at 39, a value that cannot be confused with a bar reset to 0 or clamped
    // to 100.
    m_pProgress->OnEventReport(11);
    m_pProgress->OnEventReport(step);
    QCOMPARE(m_pProgress->ProgressText(), text);
    QCOMPARE(m_pProgress->ProgressValue(), 39);
}

void tst_LoginProgress::finishResets()
{
    m_pProgress->ShowProgress();
    QVERIFY(m_pProgress->isVisible());
    QCOMPARE(m_pProgress->ProgressText(), QStringLiteral("0%"));
    // Moves the window to 57%, so the reset below has something to clear.
    m_pProgress->OnEventReport(16);
    m_pProgress->FinishProgress();
    QVERIFY(m_pProgress->isHidden());
    QCOMPARE(m_pProgress->ProgressText(), QStringLiteral("0%"));
    QCOMPARE(m_pProgress->ProgressValue(), 0);
}

void tst_LoginProgress::serviceProgressEvents()
{
    m_pProgress->ResetProgress();
    // 1400 / 28 = 50. The event arrives asynchronously, hence the polling compare.
    svc_test::InjectEvent(CEventBean(EVENT_LOGIN_PROGRESS, 14, 0, 0), EVENT_GROUP_LOGIN);
    QTRY_COMPARE(m_pProgress->ProgressText(), QStringLiteral("50%"));
    // Other codes of the group change nothing, even while hidden.
    svc_test::InjectEvent(CEventBean(EVENT_SESSION_ENDED, 28, 0, -1), EVENT_GROUP_LOGIN);
    // Polling cannot prove that nothing happened, so the service events and then the Qt queue are
    // drained before the text is compared. The injected 28 would read as 100% if the event code
    // were ignored.
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::processEvents();
    QCOMPARE(m_pProgress->ProgressText(), QStringLiteral("50%"));
    // Only the low 32 bits carry the step.
    svc_test::InjectEvent(CEventBean(EVENT_LOGIN_PROGRESS, (qint64(1) << 32) | 28, 0, 0), EVENT_GROUP_LOGIN);
    // The injected value is 4294967324; its low half is 28, which is 100%.
    QTRY_COMPARE(m_pProgress->ProgressText(), QStringLiteral("100%"));
}

QTEST_MAIN(tst_LoginProgress)
#include "tst_login_progress.moc"
