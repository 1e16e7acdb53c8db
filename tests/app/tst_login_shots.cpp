// Screenshots of the login dialog and the start-up progress window. Runs
// only when WC_SHOT_DIR names the folder for the pictures (under xvfb-run).

#include "app/login/login_dlg.h"
#include "app/login/login_progress.h"
#include "app/startup/startup.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include "app_test_env.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

// Takes one picture per test slot. Both windows come from the LoginDlg singleton, so they outlive
// the slots and each slot has to hide its window again.
class tst_LoginShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loginDialog();
    void progressWindow();
    void cleanupTestCase();

private:
    QString m_strShotDir;
    QTemporaryDir m_oDir;
};

void tst_LoginShots::initTestCase()
{
    m_strShotDir = qEnvironmentVariable("WC_SHOT_DIR");
    // A skip in initTestCase() skips the test functions as well, so without the variable no
    // service starts and no window opens.
    if (m_strShotDir.isEmpty())
        QSKIP("WC_SHOT_DIR is not set");
    QVERIFY(m_oDir.isValid());
    QVERIFY(QDir().mkpath(m_strShotDir));
    QVERIFY(app_test::UseProgramFolder());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
}

void tst_LoginShots::cleanupTestCase()
{
    CServiceManager::GetInstance()->CleanupService();
}

void tst_LoginShots::loginDialog()
{
    LoginDlg* pDlg = LoginDlg::GetInstance();
    pDlg->move(40, 40);
    QVERIFY(app_test::SaveWindowShot(pDlg, m_strShotDir, QStringLiteral("login.png")));
    // The progress window is placed at the same position, so the dialog must be out of the way
    // first.
    pDlg->hide();
}

void tst_LoginShots::progressWindow()
{
    LoginProgress* pProgress = LoginDlg::GetInstance()->GetProgress();
    pProgress->move(40, 40);
    pProgress->ShowProgress();
    // Step 16 is 57%, so the picture shows a partly filled bar.
    pProgress->OnEventReport(16);
    QVERIFY(app_test::SaveWindowShot(pProgress, m_strShotDir, QStringLiteral("login_progress.png")));
    // Hides the window and sets it back to 0%.
    pProgress->FinishProgress();
}

QTEST_MAIN(tst_LoginShots)
#include "tst_login_shots.moc"
