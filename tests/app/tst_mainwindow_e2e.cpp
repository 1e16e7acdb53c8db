// The whole main window after a real login through the login dialog to the
// demo installation, in a real X server (xvfb-run). With WC_SHOT_DIR set it
// also saves the picture of the window as main_window.png.
#include "app/customform.h"
#include "app/customtabwidget.h"
#include "app/frame.h"
#include "app/framestatue.h"
#include "app/frametitle.h"
#include "app/login_dlg.h"
#include "app/startup.h"
#include "ui_login_dlg.h"

#include "framework/pageform.h"
#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"

#include "app_test_env.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

class tst_MainWindowE2e : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminLogsInAndSeesMainWindow();
    void logoutHidesAndReloginShowsSameWindow();

private:
    QTemporaryDir m_oDir;
    LoginDlg* m_pDlg = nullptr;
};

void tst_MainWindowE2e::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(app_test::UseProgramFolder());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    LoginDlg::SetMessageHandler([](int, const QString& strText) {
        qWarning("message: %s", qPrintable(strText));
        return 1;
    });
    m_pDlg = LoginDlg::GetInstance();
}

void tst_MainWindowE2e::cleanupTestCase()
{
    if (m_pDlg)
        m_pDlg->Logout(true);
    CServiceManager::GetInstance()->CleanupService();
}

void tst_MainWindowE2e::adminLogsInAndSeesMainWindow()
{
    m_pDlg->show();
    Ui::LoginDlg* ui = m_pDlg->Form();
    ui->cbxServer->lineEdit()->setText(QStringLiteral("127.0.0.1"));
    ui->editPort->setText(QStringLiteral("9000"));
    ui->lineEdit_UserName->setText(QStringLiteral("admin"));
    ui->lineEdit_Pwd->setText(QStringLiteral("Admin@123"));
    ui->btnLogin->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_pDlg->GetFrame() && m_pDlg->GetFrame()->isVisible(), 15000);
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(QTest::qWaitForWindowExposed(pFrame, 5000));

    // Title bar on top, status bar at the bottom, the page area between.
    QVERIFY(pFrame->GetTitle()->isVisible());
    QVERIFY(pFrame->GetStatus()->isVisible());
    QCOMPARE(pFrame->GetTitle()->height(), 69);
    QCOMPARE(pFrame->GetStatus()->height(), 40);
    QVERIFY(pFrame->GetTitle()->geometry().bottom() < pFrame->GetStatus()->geometry().top());
    // The home page is built, open and current; of the module pages only
    // the sequence page exists, opened behind it.
    PageForm* pHome = pFrame->GetPage(TAB_PAGE_HOME);
    QVERIFY(pHome);
    QVERIFY(qobject_cast<CustomForm*>(pHome));
    QVERIFY(pHome->isVisible());
    QCOMPARE(pFrame->GetTabWidget()->GetCurrentPage(), 0);
    QCOMPARE(pFrame->GetTabWidget()->GetOpenPages(), (QList<int>{0, TAB_PAGE_PATROL}));
    for (int nPage = 1; nPage < TAB_PAGE_COUNT; ++nPage) {
        if (nPage != TAB_PAGE_PATROL)
            QVERIFY(!pFrame->GetPage(nPage));
    }
    QVERIFY(pFrame->GetPage(TAB_PAGE_PATROL));
    // A module without its page is not offered; the home page is.
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_PLAYBACK), 0);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_CONTROL_PANEL), 1);

    const QString strShots = qEnvironmentVariable("WC_SHOT_DIR");
    if (!strShots.isEmpty()) {
        QVERIFY(QDir().mkpath(strShots));
        pFrame->raise();
        QTest::qWait(400);
        QScreen* pScreen = pFrame->windowHandle()->screen();
        const QPixmap pix = pScreen->grabWindow(pFrame->winId());
        QVERIFY(!pix.isNull());
        QVERIFY(pix.save(QDir(strShots).filePath(QStringLiteral("main_window.png"))));
    }
}

void tst_MainWindowE2e::logoutHidesAndReloginShowsSameWindow()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    m_pDlg->Logout(true);
    QVERIFY(!pFrame->isVisible());
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    m_pDlg->SetDlgMode(LoginDlg::ModeLogin);
    m_pDlg->show();
    Ui::LoginDlg* ui = m_pDlg->Form();
    ui->lineEdit_UserName->setText(QStringLiteral("operator"));
    ui->lineEdit_Pwd->setText(QStringLiteral("Operator@123"));
    ui->btnLogin->click();
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->isVisible(), 15000);
    QCOMPARE(m_pDlg->GetFrame(), pFrame);
    QCOMPARE(pFrame->GetTabWidget()->GetOpenPages(), (QList<int>{0, TAB_PAGE_PATROL}));
    // The operator's role holds no client configuration right.
    QCOMPARE(CServiceManager::GetInstance()->SessionQueryUserPermission(36), 0);
}

QTEST_MAIN(tst_MainWindowE2e)
#include "tst_mainwindow_e2e.moc"
