// The whole program in a real X server: the administrator's changes on the
// user management page (a role and a user added through its dialogs, the
// role renamed, the user deleted) each leave a line with the names on the
// operation log page, worded as the page shows them.

#include "admin_steps.h"

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "oplog/log_form.h"
#include "oplog/log_model.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QtTest>

namespace {

const char kRole[] = "Auditors";
const char kRenamed[] = "Night Auditors";
const char kUser[] = "auditor1";
const char kPwd[] = "Auditor_Pass1";

} // namespace

class tst_OpLogNamesE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyChangeHasItsLine();
};

void tst_OpLogNamesE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_OpLogNamesE2e::cleanupTestCase()
{
    EndProgram();
}

void tst_OpLogNamesE2e::everyChangeHasItsLine()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    auto* pPage = app_test::OpenFromHome<CUserManageForm>(pFrame, PAGE_BTN_USER_MANAGE, TAB_PAGE_USER_MANAGE);
    QVERIFY(pPage);
    QVERIFY(admin_steps::AddRole(pPage, QLatin1String(kRole), {0, 1}));
    QVERIFY(admin_steps::AddUser(pPage, QLatin1String(kUser), QLatin1String(kRole), QLatin1String(kPwd)));

    // The role renamed and the user deleted, as the lists' dialogs do.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CRoleBean role;
    CUserBean user;
    for (const CRoleBean& r : pPage->RolePage()->Roles()) {
        if (r.strRoleName == QLatin1String(kRole))
            QCOMPARE(pSvc->getRoleBeanByID(r.nRoleId, role), 0);
    }
    for (const CUserBean& u : pPage->UserPage()->Users()) {
        if (u.strUserName == kUser)
            user = u;
    }
    QVERIFY(role.nRoleId > 0 && user.lUserId > 0);
    role.strRoleName = QLatin1String(kRenamed);
    QCOMPARE(pSvc->modifyRoleElement(role), 0);
    std::list<qint64> ids{user.lUserId};
    QCOMPARE(pSvc->UserDelElements(ids), 0);

    auto* pLog = app_test::OpenFromHome<LogForm>(pFrame, PAGE_BTN_LOG, TAB_PAGE_LOG);
    QVERIFY(pLog);
    pLog->on_queryBtn_clicked();
    QStringList lstShown;
    for (const CLogBean& rec : pLog->Records())
        lstShown << LogModel::Description(rec);
    Shot(pFrame, QStringLiteral("oplog_names.png"));
    const QString ok = QStringLiteral(", operation result: succeeded");
    for (const QString& strLine :
         {QStringLiteral("User admin add role(Auditors)") + ok,
          // The user's level by its text, whatever its role.
          QStringLiteral("User admin add user(auditor1)(Operator)") + ok,
          QStringLiteral("User admin modify role(Night Auditors)") + ok,
          QStringLiteral("User admin delete user(auditor1)(Operator)") + ok}) {
        QVERIFY2(lstShown.contains(strLine), qPrintable(strLine + QStringLiteral("\n") + lstShown.join('\n')));
    }
}

QTEST_MAIN(tst_OpLogNamesE2e)
#include "tst_oplog_names_e2e_xvfb.moc"
