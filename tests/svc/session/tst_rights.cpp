#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/settings/beans_settings.h"
#include "svc/view/beans_view.h"

#include <QtTest>

class tst_Rights : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoPermissions_data();
    void demoPermissions();
    void noSessionNoPermission();
    void deviceLoginHoldsEveryRight();
    void capabilitiesOfferedByDefault();
    void withheldCapability_data();
    void withheldCapability();
    void rolePermissionsReplaced();
    void invalidPermissionRefused();
    void diskMode();
    void injectedFailuresAnswerNothing();
    void lockRecord_data();
    void lockRecord();
    void lockRecordOutOfRange();
    void newCamerasConfigurableAndHeld();
};

void tst_Rights::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
}

void tst_Rights::cleanup()
{
    LeaveDemoSite();
}

void tst_Rights::demoPermissions_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("permission");
    QTest::addColumn<int>("granted");

    QTest::newRow("admin client configuration") << "admin" << "123456" << 36 << 1;
    QTest::newRow("admin user management") << "admin" << "123456" << 33 << 1;
    QTest::newRow("admin live") << "admin" << "123456" << 0 << 1;
    QTest::newRow("admin outside the ids") << "admin" << "123456" << 39 << 0;
    QTest::newRow("operator live") << "operator" << "Operator@123" << 0 << 1;
    QTest::newRow("operator e-map view") << "operator" << "Operator@123" << 4 << 1;
    QTest::newRow("operator no e-map edit") << "operator" << "Operator@123" << 3 << 0;
    QTest::newRow("operator no client configuration") << "operator" << "Operator@123" << 36 << 0;
    QTest::newRow("operator no device management") << "operator" << "Operator@123" << 32 << 0;
    QTest::newRow("operator no user management") << "operator" << "Operator@123" << 33 << 0;
}

void tst_Rights::demoPermissions()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, permission);
    QFETCH(int, granted);
    QCOMPARE(demo_service::Login(user.toUtf8().constData(), password.toUtf8().constData()), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(permission), granted);
}

void tst_Rights::noSessionNoPermission()
{
    QCOMPARE(m_svc->SessionQueryUserPermission(0), 0);
    QCOMPARE(demo_service::Login("admin", "123456"), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(0), 1);
    m_svc->SessionLogout();
    QCOMPARE(m_svc->SessionQueryUserPermission(0), 0);
}

void tst_Rights::deviceLoginHoldsEveryRight()
{
    QCOMPARE(m_svc->SessionLogin("192.168.10.21", 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, std::string()), 0);
    CUserBean user;
    QCOMPARE(m_svc->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.nLoginMode, 1);
    QCOMPARE(m_svc->SessionQueryUserPermission(36), 1);
    QCOMPARE(m_svc->SessionQueryUserPermission(0), 1);
    QCOMPARE(m_svc->SessionQueryUserPermission(39), 0);
    m_svc->SessionLogout();
    QCOMPARE(m_svc->SessionQueryUserPermission(36), 0);
}

void tst_Rights::capabilitiesOfferedByDefault()
{
    for (int cap = 0; cap <= 27; ++cap)
        QVERIFY2(m_svc->GetUiCapability(cap) != 0, qPrintable(QString::number(cap)));
    QCOMPARE(m_svc->GetUiCapability(28), 0);
    QCOMPARE(m_svc->GetUiCapability(-1), 0);
}

void tst_Rights::withheldCapability_data()
{
    QTest::addColumn<int>("capability");
    QTest::newRow("live view") << 1;
    QTest::newRow("screen control") << 20;
    QTest::newRow("environment") << 27;
}

void tst_Rights::withheldCapability()
{
    QFETCH(int, capability);
    QCOMPARE(svc_test::SetUiCapability(capability, false), 0);
    QCOMPARE(m_svc->GetUiCapability(capability), 0);
    // Others stay offered.
    QVERIFY(m_svc->GetUiCapability(capability == 0 ? 1 : 0) != 0);
    // Withholding twice is harmless; offering brings it back.
    QCOMPARE(svc_test::SetUiCapability(capability, false), 0);
    QCOMPARE(svc_test::SetUiCapability(capability, true), 0);
    QVERIFY(m_svc->GetUiCapability(capability) != 0);
    QCOMPARE(svc_test::SetUiCapability(28, false), int(SVC_ERR_INVALID_PARAM));
}

void tst_Rights::rolePermissionsReplaced()
{
    QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(36), 0);
    QCOMPARE(svc_test::SetRolePermissions(2, {36, 3}), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(36), 1);
    QCOMPARE(m_svc->SessionQueryUserPermission(3), 1);
    QCOMPARE(m_svc->SessionQueryUserPermission(0), 0);
    std::list<int> held;
    QCOMPARE(svc_test::RolePermissions(2, held), 0);
    QCOMPARE(held, (std::list<int>{3, 36}));
    // The administrator's role is untouched.
    QCOMPARE(svc_test::RolePermissions(1, held), 0);
    QCOMPARE(int(held.size()), 39);
}

void tst_Rights::invalidPermissionRefused()
{
    QCOMPARE(svc_test::SetRolePermissions(2, {0, 39}), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc_test::SetRolePermissions(2, {-1}), int(SVC_ERR_INVALID_PARAM));
    std::list<int> held;
    QCOMPARE(svc_test::RolePermissions(2, held), 0);
    // Nothing was changed by the refused calls.
    QVERIFY(std::find(held.begin(), held.end(), 0) != held.end());
    QCOMPARE(int(held.size()), 16);   // the demo operator role
}

void tst_Rights::diskMode()
{
    int value = 7;
    QCOMPARE(m_svc->GetDiskMode(0, value), 0);
    QCOMPARE(value, 0);
    QCOMPARE(svc_test::SetDiskMode(1), 0);
    QCOMPARE(m_svc->GetDiskMode(0, value), 0);
    QCOMPARE(value, 1);
    value = 7;
    QCOMPARE(m_svc->GetDiskMode(1, value), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(value, 0);
}

void tst_Rights::injectedFailuresAnswerNothing()
{
    QCOMPARE(demo_service::Login("admin", "123456"), 0);
    svc_test::FailOperation("GetUiCapability", SVC_ERR_FAILED, 1);
    QCOMPARE(m_svc->GetUiCapability(1), 0);
    QVERIFY(m_svc->GetUiCapability(1) != 0);
    svc_test::FailOperation("SessionQueryUserPermission", SVC_ERR_FAILED, 1);
    QCOMPARE(m_svc->SessionQueryUserPermission(0), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(0), 1);
    QCOMPARE(svc_test::SetDiskMode(1), 0);
    svc_test::FailOperation("GetDiskMode", SVC_ERR_FAILED, 1);
    int value = 5;
    QCOMPARE(m_svc->GetDiskMode(0, value), int(SVC_ERR_FAILED));
    QCOMPARE(value, 0);
}

void tst_Rights::lockRecord_data()
{
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("minutes");
    QTest::newRow("on, 5") << 1 << 5;
    QTest::newRow("off, 30") << 0 << 30;
    QTest::newRow("on, 0") << 1 << 0;
    QTest::newRow("on, 61 (stored; the watcher treats it as off)") << 1 << 61;
}

void tst_Rights::lockRecord()
{
    QFETCH(int, lock);
    QFETCH(int, minutes);
    CLockAppParam def;
    def.bLockApp = 9;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOCK, def), 0);
    QCOMPARE(def.bLockApp, 0);
    QCOMPARE(def.nLockMinutes, 5u);

    CLockAppParam p;
    p.bLockApp = lock;
    p.nLockMinutes = static_cast<unsigned>(minutes);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LOCK, p), 0);
    CLockAppParam back;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOCK, back), 0);
    QCOMPARE(back.bLockApp, lock);
    QCOMPARE(back.nLockMinutes, static_cast<unsigned>(minutes));

    QCOMPARE(m_svc->ResetSysConfig(SYSCFG_LOCK), 0);
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOCK, back), 0);
    QCOMPARE(back.bLockApp, 0);
    QCOMPARE(back.nLockMinutes, 5u);
}

void tst_Rights::lockRecordOutOfRange()
{
    CLockAppParam p;
    p.bLockApp = 1;
    p.nLockMinutes = 1441;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LOCK, p), int(SVC_ERR_INVALID_PARAM));
    // A record of the wrong class is refused and left empty.
    CStartupParam wrong;
    wrong.nPort = 77;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOCK, wrong), int(SVC_ERR_INVALID_PARAM));
    CLockAppParam back;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOCK, back), 0);
    QCOMPARE(back.nLockMinutes, 5u);
}

// A camera added in the session can be configured at once, and a role that
// holds every camera holds the new ones; a role of some cameras does not.
void tst_Rights::newCamerasConfigurableAndHeld()
{
    QCOMPARE(demo_service::LoginAdmin(), 0);
    std::map<qint64, std::list<CCameraInfo>> before;
    QCOMPARE(m_svc->DevGetAllDevAndCameraMap(before), 0);
    CRoleBean all, some;
    all.strRoleName = QStringLiteral("Every camera");
    some.strRoleName = QStringLiteral("Some cameras");
    for (const auto& dev : before) {
        std::list<CChannelBean> chns;
        QCOMPARE(m_svc->DevGetChannelList(dev.first, CHANNEL_TYPE_VIDEO, 0, chns), 0);
        for (const CChannelBean& c : chns) {
            all.mapChnPermission[c.lChnId] = 2;
            if (some.mapChnPermission.empty())
                some.mapChnPermission[c.lChnId] = 3;
        }
    }
    QVERIFY(all.mapChnPermission.size() > 1);
    QCOMPARE(m_svc->addRoleElement(all), 0);
    QCOMPARE(m_svc->addRoleElement(some), 0);

    CDeviceBean dev;
    dev.lDevId = -1;
    dev.strName = "Gate Camera";
    dev.strIp = "192.0.2.77";
    dev.nPort = 80;
    dev.strUser = "admin";
    dev.strPassword = "Secret#1";
    dev.nDevType = 2;
    std::list<CDeviceBean> lst{dev};
    QCOMPARE(m_svc->DevAddElement(lst), 0);
    const qint64 newChn = MakeChnId(1, lst.front().lDevId);
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(newChn, chn), 0);
    QVERIFY((chn.nFeature & 0x8000) != 0);

    CRoleBean allBack, someBack;
    QCOMPARE(m_svc->getRoleBeanByID(all.nRoleId, allBack), 0);
    QCOMPARE(m_svc->getRoleBeanByID(some.nRoleId, someBack), 0);
    QCOMPARE(allBack.mapChnPermission.count(newChn), size_t(1));
    QCOMPARE(allBack.mapChnPermission.at(newChn), 2);
    QCOMPARE(someBack.mapChnPermission.count(newChn), size_t(0));
}

QTEST_GUILESS_MAIN(tst_Rights)
#include "tst_rights.moc"
