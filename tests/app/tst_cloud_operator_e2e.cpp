// The cloud devices for the operator, in the whole program in a real X
// server: no "Device Management" tile, and the service refuses the
// operator's cloud login and changes.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "widgets/buttons/module_btn.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QAbstractButton>
#include <QtTest>

// Starts the whole program, logs in through its dialog as the operator and checks that the cloud
// devices stay out of reach both ways: the home page offers no usable tile, and direct service
// calls come back with the permission error. One start and one login in initTestCase serve the
// test, and cleanupTestCase ends the program. The base class supplies the temporary folder, the
// dialog pointer and the screenshot helper.
class tst_CloudOperatorE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("needs a real X server (xvfb-run)");
        QVERIFY(m_oDir.isValid());
        QVERIFY(StartProgram());
        svc_test::SetAlarmRate(0);
        QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    }
    void cleanupTestCase()
    {
        EndProgram();
        svc_test::SetAlarmRate(-1);
    }

    void hiddenAndRefused()
    {
        QAbstractButton* pTile = app_test::HomeTile(m_pDlg->GetFrame(), PAGE_BTN_DEV_MANAGE);
        // Either outcome counts: no tile was built, or it was built and is hidden.
        QVERIFY(!pTile || pTile->isHidden());
        CServiceManager* pSvc = CServiceManager::GetInstance();
        QCOMPARE(pSvc->MyCloudLogin("demo@cloud.example", "Cloud@123"), int(SVC_ERR_NO_PERMISSION));
        std::list<qint64> ids{7700000004};
        QCOMPARE(pSvc->DevUpdateManageState(ids, 1), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(pSvc->DevSyncTime(7700000001), int(SVC_ERR_NO_PERMISSION));
        std::string strUser;
        // The call has to fail, because the refused login above must not leave a cloud user
        // behind.
        QVERIFY(pSvc->MyCloudGetLoginUser(strUser) != 0);
        Shot(QStringLiteral("cloud_operator.png"), 200);
    }
};

QTEST_MAIN(tst_CloudOperatorE2e)
#include "tst_cloud_operator_e2e.moc"
