#pragma once
// For tests of visitors and their document numbers: the demo site at a fixed
// instant, the administrator logged in, and the site's first permission
// group to grant visitors.

#include "tests/svc/demosite_fixture.h"

#include "svc/access/beans_access.h"
#include "svc/commonutil.h"

#include <QString>
#include <QtTest>

#include <string>

class AcsVisitorFixture : protected DemoSiteFixture
{
protected:
    static constexpr N_TIME_T kNow = 1800000000;

    // For init(): the started demo site as above.
    void StartVisitorSite()
    {
        svc_test::SetClock([] { return kNow; });
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QList<CAcsPermissionGroupInfo> groups;
        m_svc->AcsGetPermissionGroupList(groups);
        QVERIFY(!groups.isEmpty());
        m_group = groups.first().lGroupId;
    }
    // For cleanup().
    void StopVisitorSite()
    {
        LeaveDemoSite();
        svc_test::SetClock({});
    }

    static CAcsPersonInfo Visitor(const char* name, const std::string& number)
    {
        CAcsPersonInfo p;
        p.strName = name;
        p.nIdType = ACS_ID_PASSPORT;
        p.strIdNumber = number;
        return p;
    }
    static CAcsPersonInfo Visitor(const char* name, const QString& number)
    {
        return Visitor(name, number.toStdString());
    }
    static CAcsPersonInfo Visitor(const char* name, const char* number) { return Visitor(name, std::string(number)); }
    static CAcsBlackListInfo Entry(const std::string& number)
    {
        CAcsBlackListInfo b;
        b.nIdType = ACS_ID_PASSPORT;
        b.strIdNo = number;
        return b;
    }
    static CAcsBlackListInfo Entry(const QString& number) { return Entry(number.toStdString()); }
    static CAcsBlackListInfo Entry(const char* number) { return Entry(std::string(number)); }

    // The visitor's permission for the hour around now in the first group.
    int Grant(qint64 personId)
    {
        CAcsPersonPermissionInfo perm;
        perm.lPersonId = personId;
        perm.uStartTime = kNow - 60;
        perm.uEndTime = kNow + 3600;
        perm.listGroups << CAcsPermissionGroup{m_group, QString()};
        return m_svc->AcsSetPersonPermission(perm);
    }

    qint64 m_group = 0;
};
