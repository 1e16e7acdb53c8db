#pragma once
// The demo site for the user page tests: a service of its own on a fresh
// data folder, logins by name, a role with user management over some
// channels and a few more users.

#include "tests/demo_service.h"

#include "svc/servicemanager.h"

#include <QTemporaryDir>

#include <memory>

namespace user_test {

const char kAdminPwd[] = "123456";
const char kPwd[] = "Some_Pass1";

class Site
{
public:
    bool Start()
    {
        m_dir.reset(new QTemporaryDir);
        return m_dir->isValid() && demo_service::StartOnDemoSite(m_dir->path()) == 0;
    }
    void Stop()
    {
        CServiceManager::GetInstance()->SessionLogout();
        demo_service::Drop();
        m_dir.reset();
    }
    static int Login(const char* user, const char* pwd)
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        pSvc->SessionLogout();
        return pSvc->SessionLogin("127.0.0.1", 9000, user, pwd, LOGIN_FORM_SERVER, std::string());
    }
    // Added without a session (nothing checked): the user's id, -1 on failure.
    static qint64 AddUser(const char* name, int level, qint64 role)
    {
        CUserBean u;
        u.strUserName = name;
        u.nUserLevel = level;
        u.nRoleId = role;
        u.strPassword = kPwd;
        return CServiceManager::GetInstance()->UserAddElement(u) == 0 ? u.lUserId : -1;
    }
    static qint64 AddRole(const QString& name, int userManage, const std::map<qint64, int>& channels)
    {
        CRoleBean r;
        r.strRoleName = name;
        r.nUserManage = userManage;
        r.mapChnPermission = channels;
        return CServiceManager::GetInstance()->addRoleElement(r) == 0 ? r.nRoleId : -1;
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace user_test
