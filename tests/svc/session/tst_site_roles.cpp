// Roles given by the site file: a role above the default ones is stored
// whole (its row, groups, levels, rights and users), its users see what it
// holds, and a role made later never takes an id in use or used before.
#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/view/beans_view.h"
#include "svc/wall/beans_wall.h"

#include <QtTest>

namespace {

constexpr int kSiteRole = 4;   // "Lobby Watch" of the demo site
const std::list<int> kDailyWork{0, 1, 4, 5, 8, 9, 10, 11, 13, 14, 16, 20, 25, 30, 35, 38};
const std::map<qint64, int> kSiteCameras{{MakeChnId(1, 101), 1}, {MakeChnId(2, 101), 1}, {MakeChnId(3, 101), 1},
                                         {MakeChnId(1, 201), 1}};

} // namespace

class tst_SiteRoles : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void siteRoleStoredWhole();
    void siteRoleUserSeesItsScope();
    void newRoleNeverTakesAUsedId_data();
    void newRoleNeverTakesAUsedId();

private:
    std::list<int> rightsOf(qint64 roleId)
    {
        std::list<int> rights;
        svc_test::RolePermissions(roleId, rights);
        return rights;
    }
    qint64 addRole(const QString& name)
    {
        CRoleBean r;
        r.strRoleName = name;
        r.nRightsSet = 1;
        r.lstRights = {0};
        return m_svc->addRoleElement(r) == 0 ? r.nRoleId : -1;
    }
};

void tst_SiteRoles::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
}

void tst_SiteRoles::cleanup()
{
    m_svc->SessionLogout();
    demo_service::Drop();
}

void tst_SiteRoles::siteRoleStoredWhole()
{
    std::list<CRoleBean> roles;
    QCOMPARE(m_svc->getRoleList(roles), 0);
    QStringList names;
    for (const CRoleBean& r : roles)
        names << QStringLiteral("%1 %2").arg(r.nRoleId).arg(r.strRoleName);
    QCOMPARE(names, (QStringList{"1 Administrator", "2 Operator", "3 Guest", "4 Lobby Watch"}));

    CRoleBean role;
    QCOMPARE(m_svc->getRoleBeanByID(kSiteRole, role), 0);
    QCOMPARE(role.nUserManage, 0);
    QCOMPARE(role.nDevManage + role.nWallManage + role.nOperatorManage, 3);
    QCOMPARE(role.mapChnPermission, kSiteCameras);
    QCOMPARE(role.mapWallPermission, (std::map<qint64, int>{{1, 1}}));
    QVERIFY(role.mapOperatorPermission.empty());
    QCOMPARE(role.lstRights, kDailyWork);

    // Its user: level 1, in the role, under its name.
    CUserBean user;
    std::list<CUserBean> users;
    QCOMPARE(m_svc->UserGetList(users), 0);
    for (const CUserBean& u : users) {
        if (u.strUserName == "supervisor")
            user = u;
    }
    QCOMPARE(user.nUserLevel, 1);
    QCOMPARE(user.nRoleId, qint64(kSiteRole));
    QCOMPARE(user.strRoleName, std::string("Lobby Watch"));
}

void tst_SiteRoles::siteRoleUserSeesItsScope()
{
    QCOMPARE(demo_service::Login("supervisor", "Supervisor@123"), 0);
    CUserBean self;
    QCOMPARE(m_svc->SessionQueryUserInfo(self), 0);
    QCOMPARE(self.nUserLevel, 1);
    for (int right = 0; right <= 38; ++right) {
        const bool held = std::find(kDailyWork.begin(), kDailyWork.end(), right) != kDailyWork.end();
        QVERIFY2(m_svc->SessionQueryUserPermission(right) == (held ? 1 : 0), qPrintable(QString::number(right)));
    }
    std::list<CChannelBean> seen;
    QCOMPARE(m_svc->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0, seen), 0);
    QCOMPARE(ChnIdsOf(seen), (QList<qint64>{MakeChnId(1, 101), MakeChnId(2, 101), MakeChnId(3, 101)}));
    std::map<qint64, std::list<CCameraInfo>> cameras;
    QCOMPARE(m_svc->DevGetAllDevAndCameraMap(cameras), 0);
    std::map<qint64, int> held;
    for (const auto& dev : cameras) {
        for (const CCameraInfo& c : dev.second)
            held[QString::fromStdString(c.strId).toLongLong()] = 1;
    }
    QCOMPARE(held, kSiteCameras);
    std::list<CVideoWallInfo> walls;
    QCOMPARE(m_svc->VideoWallGetList(walls), 0);
    QCOMPARE(walls.size(), size_t(1));
    QCOMPARE(walls.front().lWallId, qint64(1));
}

void tst_SiteRoles::newRoleNeverTakesAUsedId_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("expected");
    QTest::newRow("after the site's role") << "" << 5;
    QTest::newRow("after rights stored for a role without a row") << "rights 9" << 10;
    QTest::newRow("after the highest role was deleted") << "add and delete" << 6;
    QTest::newRow("after the site's role was deleted") << "delete site role" << 5;
}

void tst_SiteRoles::newRoleNeverTakesAUsedId()
{
    QFETCH(QString, before);
    QFETCH(int, expected);
    if (before == QLatin1String("rights 9")) {
        QCOMPARE(svc_test::SetRolePermissions(9, {3}), 0);
    } else if (before == QLatin1String("add and delete")) {
        std::list<qint64> ids{addRole(QStringLiteral("Temporary"))};
        QCOMPARE(ids.front(), qint64(5));
        QCOMPARE(m_svc->delRoleElement(ids), 0);
    } else if (before == QLatin1String("delete site role")) {
        std::list<qint64> ids{kSiteRole};
        QCOMPARE(m_svc->delRoleElement(ids), 0);
    }
    QCOMPARE(addRole(QStringLiteral("Night shift")), qint64(expected));
    CRoleBean made;
    QCOMPARE(m_svc->getRoleBeanByID(expected, made), 0);
    QCOMPARE(made.strRoleName, QStringLiteral("Night shift"));
    QCOMPARE(rightsOf(expected), std::list<int>{0});
    if (before == QLatin1String("rights 9"))
        QCOMPARE(rightsOf(9), std::list<int>{3});
    if (before == QLatin1String("delete site role"))
        return;
    // The site's role keeps its rights, levels and user.
    CRoleBean site;
    QCOMPARE(m_svc->getRoleBeanByID(kSiteRole, site), 0);
    QCOMPARE(site.strRoleName, QStringLiteral("Lobby Watch"));
    QCOMPARE(site.mapChnPermission, kSiteCameras);
    QCOMPARE(rightsOf(kSiteRole), kDailyWork);
    QCOMPARE(demo_service::Login("supervisor", "Supervisor@123"), 0);
    CUserBean self;
    QCOMPARE(m_svc->SessionQueryUserInfo(self), 0);
    QCOMPARE(self.nRoleId, qint64(kSiteRole));
    QCOMPARE(m_svc->SessionQueryUserPermission(0), 1);
}

QTEST_MAIN(tst_SiteRoles)
#include "tst_site_roles.moc"
