// Screenshot of the cloud device chooser with a device chosen and a finished
// NAT detection. Runs only when WC_SHOT_DIR names the folder for the
// pictures (under xvfb-run).

#include "app/login/cloud_login_device.h"
#include "app/login/login_dlg.h"
#include "app/startup/startup.h"
#include "ui_cloud_login_device.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include "app_test_env.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

// Logs in to the demo service through the cloud, opens the device chooser, picks a device, lets
// the NAT detection finish and saves a picture of the window. The canned detection answer is set
// in initTestCase, before the chooser test clicks the button, and the service started there is
// cleaned up at the end.
class tst_CloudShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chooser();
    void cleanupTestCase();

private:
    QString m_strShotDir;
    QTemporaryDir m_oDir;
};

void tst_CloudShots::initTestCase()
{
    m_strShotDir = qEnvironmentVariable("WC_SHOT_DIR");
    if (m_strShotDir.isEmpty())
        QSKIP("WC_SHOT_DIR is not set");
    QVERIFY(m_oDir.isValid());
    QVERIFY(QDir().mkpath(m_strShotDir));
    QVERIFY(app_test::UseProgramFolder());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    svc_test::SetNatTypeAnswer(0, 6, 0);
}

void tst_CloudShots::cleanupTestCase()
{
    CServiceManager::GetInstance()->CleanupService();
}

void tst_CloudShots::chooser()
{
    QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloud(1, "demo@cloud.example", "Cloud@123"), 0);
    LoginDlg::GetInstance()->move(0, 40);
    LoginCloudDevice* pDlg = LoginDlg::GetInstance()->CloudDevDlg();
    pDlg->SetRegion(1);
    pDlg->SetAccount(QStringLiteral("demo@cloud.example"));
    QListWidget* pList = pDlg->Form()->CoudDevList;
    QListWidgetItem* pItem = pList->findItems(QStringLiteral("Head Office VMS"), Qt::MatchExactly).value(0);
    // findItems may return an empty list; value(0) then gives null and the test stops here.
    QVERIFY(pItem);
    // Setting the current item in code emits no itemClicked signal, so the slot is called by hand
    // on the next line.
    pList->setCurrentItem(pItem);
    pDlg->onItemClicked(pItem);
    pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(pDlg, 5000));
    pDlg->Form()->delect->click();
    // The detection may still run after the click, so the test waits up to five seconds for it to
    // end; otherwise the picture could show it half done.
    QTRY_VERIFY_WITH_TIMEOUT(!pDlg->IsDetecting(), 5000);
    QVERIFY(app_test::SaveWindowShot(pDlg, m_strShotDir, QStringLiteral("cloud_chooser.png")));
    pDlg->OnCloseWindow();
}

QTEST_MAIN(tst_CloudShots)
#include "tst_cloud_shots.moc"
