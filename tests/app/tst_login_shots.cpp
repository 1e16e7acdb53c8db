// Screenshots of the login dialog and the start-up progress window. Runs
// only when WC_SHOT_DIR names the folder for the pictures (under xvfb-run).

#include "app/login_dlg.h"
#include "app/login_progress.h"
#include "app/startup.h"

#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

class tst_LoginShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loginDialog();
    void progressWindow();
    void cleanupTestCase();

private:
    bool Grab(QWidget* pWnd, const QString& strName);

    QString m_strShotDir;
    QTemporaryDir m_oDir;
};

void tst_LoginShots::initTestCase()
{
    m_strShotDir = qEnvironmentVariable("WC_SHOT_DIR");
    if (m_strShotDir.isEmpty())
        QSKIP("WC_SHOT_DIR is not set");
    QVERIFY(m_oDir.isValid());
    QVERIFY(QDir().mkpath(m_strShotDir));
    const QString strBin = QStringLiteral(WC_BIN_DIR "/");
    svc_test::SetModulePath(strBin);
    svc_test::SetDataPath(m_oDir.path() + QLatin1Char('/'));
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    QVERIFY(QDir::setCurrent(strBin)); // pictures named relative to the program folder
    ApplyStyleSheet();
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
}

void tst_LoginShots::cleanupTestCase()
{
    CServiceManager::GetInstance()->CleanupService();
}

bool tst_LoginShots::Grab(QWidget* pWnd, const QString& strName)
{
    pWnd->show();
    pWnd->raise();
    if (!QTest::qWaitForWindowExposed(pWnd, 5000))
        return false;
    QTest::qWait(300);
    QScreen* pScreen = pWnd->windowHandle() ? pWnd->windowHandle()->screen() : QGuiApplication::primaryScreen();
    const QPixmap pix = pScreen->grabWindow(pWnd->winId());
    return !pix.isNull() && pix.save(QDir(m_strShotDir).filePath(strName));
}

void tst_LoginShots::loginDialog()
{
    LoginDlg* pDlg = LoginDlg::GetInstance();
    pDlg->move(40, 40);
    QVERIFY(Grab(pDlg, QStringLiteral("login.png")));
    pDlg->hide();
}

void tst_LoginShots::progressWindow()
{
    LoginProgress* pProgress = LoginDlg::GetInstance()->GetProgress();
    pProgress->move(40, 40);
    pProgress->ShowProgress();
    pProgress->OnEventReport(16);
    QVERIFY(Grab(pProgress, QStringLiteral("login_progress.png")));
    pProgress->FinishProgress();
}

QTEST_MAIN(tst_LoginShots)
#include "tst_login_shots.moc"
