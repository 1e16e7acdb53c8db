// The network keyboard for the operator, in the whole program in a real X
// server: the tables show the keyboard with Add, Edit and Delete disabled,
// and the service refuses the operator's changes. With WC_SHOT_DIR set:
// netkb_operator.png.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/app/dialog_login.h"
#include "tests/app/netkb_e2e_util.h"

#include <QtTest>

class tst_NetKBOperatorE2e : public QObject, private app_test::ProgramTest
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
        // Logged in as the operator, whose rights both the buttons and the service calls below
        // depend on.
        QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    }
    void cleanupTestCase()
    {
        EndProgram();
        // Puts back the alarm rate that initTestCase() set to 0.
        svc_test::SetAlarmRate(-1);
    }

    void controlsDisabledAndChangesRefused()
    {
        KeyboardWidget* pPage = netkb_e2e::OpenKeyboardTab(m_pDlg->GetFrame());
        QVERIFY(pPage);
        // The casts to the common base give both list elements one type, without which the braced
        // list would not compile.
        for (KeyboardTableCfg* pTable : {static_cast<KeyboardTableCfg*>(pPage->CameraTable()),
                                         static_cast<KeyboardTableCfg*>(pPage->WallTable())}) {
            // Viewing stays allowed: the rows are there although the three buttons are off.
            QVERIFY(!netkb_e2e::Rows(pTable).isEmpty());
            QVERIFY(!pTable->AddButton()->isEnabled());
            QVERIFY(!pTable->EditButton()->isEnabled());
            QVERIFY(!pTable->DeleteButton()->isEnabled());
        }
        CServiceManager* pSvc = CServiceManager::GetInstance();
        // The service is called directly, past the disabled buttons, to show that it checks the
        // permission itself.
        std::list<qint64> ids{MakeChnId(5, 101)};
        // The error code is cast because QCOMPARE wants the same type on both sides.
        QCOMPARE(pSvc->NetKBSetCamera(ids), int(SVC_ERR_NO_PERMISSION));
        // Number 1 is in use in both demo tables, so it is the missing permission that stops the
        // removal, not a missing entry.
        QCOMPARE(pSvc->NetKBRemoveCamera(1), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(pSvc->NetKBRemoveTKWall(1), int(SVC_ERR_NO_PERMISSION));
        Shot(QStringLiteral("netkb_operator.png"), 200);
    }
};

QTEST_MAIN(tst_NetKBOperatorE2e)
#include "tst_netkb_operator_e2e.moc"
