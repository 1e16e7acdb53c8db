// The whole program in a real X server: the administrator makes a role
// without rights and a user in it through the user management page; that
// user logs in, is offered no module that asks a right, and the service
// refuses every changing operation of its rights table.

#include "admin_steps.h"

#include "app/frame.h"
#include "app/login_dlg.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"
#include "widgets/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QtTest>

#include <functional>
#include <map>

namespace {

const char kRole[] = "No Rights";
const char kUser[] = "visitor1";
const char kPwd[] = "Visitor_Pass1";

using OpCall = std::function<int(CServiceManager*)>;

const std::map<QString, OpCall>& tableCalls()
{
    static const std::map<QString, OpCall> calls = {
#include "../svc/session/optable_calls.inc"
    };
    return calls;
}

// Module buttons whose pages ask a right (the rest are offered to all).
const PAGE_BTN_E kRightModules[] = {
    PAGE_BTN_LIVE, PAGE_BTN_PLAYBACK, PAGE_BTN_DEV_MANAGE, PAGE_BTN_USER_MANAGE,
    static_cast<PAGE_BTN_E>(3),  static_cast<PAGE_BTN_E>(4),  static_cast<PAGE_BTN_E>(5),
    static_cast<PAGE_BTN_E>(6),  static_cast<PAGE_BTN_E>(8),  static_cast<PAGE_BTN_E>(9),
    static_cast<PAGE_BTN_E>(10), static_cast<PAGE_BTN_E>(11), static_cast<PAGE_BTN_E>(12),
    static_cast<PAGE_BTN_E>(13), static_cast<PAGE_BTN_E>(14), static_cast<PAGE_BTN_E>(15),
    static_cast<PAGE_BTN_E>(21), static_cast<PAGE_BTN_E>(22),
};

} // namespace

class tst_NoRightsE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminMakesRoleAndUser();
    void userOfferedNoModuleOfARight();
    void serviceRefusesEveryChange();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
};

void tst_NoRightsE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_NoRightsE2e::cleanupTestCase()
{
    EndProgram();
}

Frame* tst_NoRightsE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible() && !app_test::LogoutWhenIdle(m_pDlg))
        return nullptr;
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

void tst_NoRightsE2e::adminMakesRoleAndUser()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    auto* pPage = app_test::OpenFromHome<CUserManageForm>(pFrame, PAGE_BTN_USER_MANAGE, TAB_PAGE_USER_MANAGE);
    QVERIFY(pPage);
    QVERIFY(admin_steps::AddRole(pPage, QLatin1String(kRole), {}));
    QVERIFY(admin_steps::AddUser(pPage, QLatin1String(kUser), QLatin1String(kRole), QLatin1String(kPwd)));
}

void tst_NoRightsE2e::userOfferedNoModuleOfARight()
{
    Frame* pFrame = LoginAs(QLatin1String(kUser), QLatin1String(kPwd));
    QVERIFY(pFrame);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (int nRight = 0; nRight <= 38; ++nRight)
        QCOMPARE(pSvc->SessionQueryUserPermission(nRight), 0);
    for (PAGE_BTN_E eBtn : kRightModules) {
        QCOMPARE(Frame::CheckModuleAccess(eBtn), 0);
        QAbstractButton* pTile = app_test::HomeTile(pFrame, eBtn);
        QVERIFY2(!pTile || !pTile->isVisible(), qPrintable(QString::number(eBtn)));
    }
    Shot(pFrame, QStringLiteral("norights_home.png"));
}

void tst_NoRightsE2e::serviceRefusesEveryChange()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean self;
    QCOMPARE(pSvc->SessionQueryUserInfo(self), 0);
    QCOMPARE(self.strUserName, std::string(kUser));
    QVERIFY(svc_test::WaitForEvents());
    const QByteArray before = svc_test::StoreFingerprint();
    QVERIFY(!before.isEmpty());
    for (const auto& call : tableCalls())
        QVERIFY2(call.second(pSvc) == SVC_ERR_NO_PERMISSION, qPrintable(call.first));
    QCOMPARE(svc_test::StoreFingerprint(), before);
}

QTEST_MAIN(tst_NoRightsE2e)
#include "tst_norights_e2e_xvfb.moc"
