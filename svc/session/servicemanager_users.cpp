// CServiceManager: users and roles. Every right comes from the session.
#include "svc/oplog/oplog.h"
#include "svc/servicemanager.h"

#include "optable.h"
#include "rightcheck.h"
#include "rightsstore.h"
#include "userstore.h"
#include "svc/commonutil.h"
#include "svc/core/passwordhash.h"
#include "svc/core/nametext.h"
#include "svc/core/secretbox.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// Names this source in SysLog and LogOperationResult, next to __LINE__.
const char kUsersOpSource[] = "servicemanager_users";
// Looked up once per call by loadCaller; the result stays in Caller::manages, which needManager
// tests.
constexpr int kUserManagementRight = 33;
// Counted in QString units, not in bytes of the UTF-8 std::string.
constexpr int kNameMax = 32;
// Stored levels are accepted from 0 to 2, so a caller at 3 is refused by mayManageLevel for each
// of them.
constexpr int kNoLevel = 3;   // below every user level
// Emitted with EVENT_GROUP_USER after the store has been changed; a refused or failed call returns
// before it gets there.
enum { EVENT_ROLES_CHANGED = 117, EVENT_USERS_CHANGED = 118 };

// Logs the reason and returns the permission error, so a check can refuse in one return statement.
// __LINE__ is that of this function whichever check refused, so the operation and the reason must
// tell the cases apart.
int refuseUserOp(const char* operation, const QString& why)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kUsersOpSource, __LINE__,
                            QStringLiteral("%1 refused: %2").arg(QLatin1String(operation), why));
    return SVC_ERR_NO_PERMISSION;
}

// The logged-in user as the rules see it.
struct Caller
{
    bool checked = false;       // false without a session: nothing is checked
    qint64 userId = 0;
    // A smaller number is more powerful: 0 is the super administrator, 2 the lowest level a user
    // record may have.
    int level = 0;
    qint64 roleId = 0;
    bool manages = false;       // holds the user management right
    bool allPerms = false;      // holds every user permission
    std::set<int> perms;        // else: the normal ids it holds
    CRoleBean role;             // its role's groups and levels
    std::set<int> rights;       // the rights its role holds
    bool roleLimited = false;   // its role holds only the listed resources

    // True without a session as well, so code that skips a check for Super() also skips it when
    // nobody is logged in.
    bool Super() const { return !checked || level == 0; }
};

// Fills c from the session and the store. Without a session it returns SVC_OK with c at its
// defaults, and the checks then pass because checked is false. An error comes back only when the
// user's record cannot be read for a reason other than its absence.
int loadCaller(CServiceManagerPrivate& d, Caller& c)
{
    CUserBean session;
    if (!d.session.LoggedIn() || d.session.QueryUserInfo(session) != SVC_OK)
        return SVC_OK;
    c.checked = true;
    c.userId = session.lUserId;
    // LoginDevSession starts such sessions with level 1 and no role. The level is raised to 0
    // here, and the return comes before the store is asked about a user it does not keep.
    if (session.nLoginMode == 1 && session.nRoleId == 0) {
        // A device's own user: every right the client knows.
        c.level = 0;
        c.manages = c.allPerms = true;
        return SVC_OK;
    }
    CUserBean stored;
    const int rc = CUserStore::User(*d.store, session.lUserId, stored);
    // A missing record is no error here: the session's own copy of the user stands in for it
    // below.
    if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND)
        return rc;
    // The stored record wins over the session's copy, so a level, role or permission changed since
    // the login counts from the next call on. The reference binds to one of the two locals, which
    // both live to the end of the function.
    const CUserBean& u = rc == SVC_OK ? stored : session;
    // A session user the installation does not keep manages no level.
    c.level = rc == SVC_OK ? u.nUserLevel : kNoLevel;
    c.roleId = u.nRoleId;
    c.manages = SvcRights::Holds(*d.store, u, kUserManagementRight);
    bool permsSet = false;
    if (rc == SVC_OK)
        CUserStore::PermsSet(*d.store, u.lUserId, permsSet);
    // Level 0 holds all permissions whatever its lists say. Level 1 holds all of them until a set
    // of its own has been stored; from then on its lists decide. For level 2 the lists decide in
    // either case.
    c.allPerms = c.level == 0 || (!permsSet && c.level <= 1);
    // Menu and resource permissions go into one set, because checkPermsGranted merges the two
    // kinds of the request in the same way.
    for (int p : u.lstMenuPerm)
        c.perms.insert(p);
    for (const auto& e : u.mapResPerm)
        c.perms.insert(e.first);
    // The limited flag is asked for only when the role was found; otherwise role stays empty and
    // roleLimited false.
    if (CUserStore::Role(*d.store, c.roleId, c.role) == SVC_OK)
        CUserStore::RoleLimited(*d.store, c.roleId, c.roleLimited);
    std::list<int> rights;
    CRightsStore::RolePermissions(*d.store, c.roleId, rights);
    c.rights.insert(rights.begin(), rights.end());
    return SVC_OK;
}

// The caller and every user of the store (the lists then keep what the
// caller may read).
int callerAndUsers(CServiceManagerPrivate& d, Caller& c, std::list<CUserBean>& all)
{
    if (const int rc = loadCaller(d, c))
        return rc;
    return CUserStore::Users(*d.store, all, false);
}

bool knownNormalId(int normal)
{
    // Converts each known capability with both kinds, 0 and 1, and looks for the id among the
    // results, so the table stays the one source of valid ids.
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        for (int kind = 0; kind < 2; ++kind) {
            if (CCommonUtil::ConvertPermToNormal(PERMISSION_CAPABILITY_SET[i], kind) == normal)
                return true;
        }
    }
    return false;
}

// 0, 2 for unknown permissions, 5070 for permissions the caller lacks.
int checkPermsGranted(const Caller& c, const CUserBean& user, const char* operation)
{
    // A set, so an id sent twice, or in both the menu list and the map, is checked once.
    std::set<int> asked(user.lstMenuPerm.begin(), user.lstMenuPerm.end());
    for (const auto& e : user.mapResPerm) {
        // The map key repeats the type held in the entry. Only the key is checked further down, so
        // an entry that disagrees with it must not pass.
        if (e.second.nPermType != e.first)
            return SVC_ERR_INVALID_PARAM;
        asked.insert(e.first);
    }
    for (int p : asked) {
        // An id must be in the list of its kind: a menu permission has to appear in lstMenuPerm,
        // and any other must not. A menu id sent only in mapResPerm is therefore invalid, as is a
        // resource id sent in lstMenuPerm.
        if (!knownNormalId(p) || CCommonUtil::IsMenuPermissionType(p) != (std::count(user.lstMenuPerm.begin(),
                                                                                     user.lstMenuPerm.end(), p) > 0))
            return SVC_ERR_INVALID_PARAM;
        // Asked after the validity test, so an unknown id is reported as an invalid parameter and
        // not as a missing permission.
        if (c.checked && !c.allPerms && c.perms.count(p) == 0)
            return refuseUserOp(operation, QStringLiteral("permission %1 not held").arg(p));
    }
    return SVC_OK;
}

// Whether the caller's role holds a level of at least level for the resource.
bool holdsLevel(const Caller& c, const std::map<qint64, int>& mine, qint64 id, int level)
{
    // A role that is not limited has no list to compare with: it reaches every resource at any
    // level.
    if (c.Super() || !c.roleLimited)
        return true;
    // A resource missing from the map is not held at all. With mine = {7: 2}, resource 7 passes
    // for level 1 or 2 and fails for 3, and resource 8 fails for each of them.
    const auto it = mine.find(id);
    return it != mine.end() && it->second >= level;
}

// 0, 2 for malformed levels, 5070 for groups or levels the caller lacks.
int checkRoleGranted(const Caller& c, const CRoleBean& role, const char* operation)
{
    // Pairs each map of the role with the caller's map of the same kind; ids are compared within
    // one kind only.
    const std::pair<const std::map<qint64, int>*, const std::map<qint64, int>*> maps[] = {
        {&role.mapChnPermission, &c.role.mapChnPermission},
        {&role.mapWallPermission, &c.role.mapWallPermission},
        {&role.mapOperatorPermission, &c.role.mapOperatorPermission}};
    for (const auto& m : maps) {
        for (const auto& e : *m.first) {
            // The range is checked for super administrators too, since holdsLevel lets them pass
            // without looking at the number.
            if (e.second < 0 || e.second > 3)
                return SVC_ERR_INVALID_PARAM;
            // Level 0 grants nothing, so it may be sent for a resource the caller does not hold.
            if (e.second > 0 && !holdsLevel(c, *m.second, e.first, e.second))
                return refuseUserOp(operation, QStringLiteral("resource %1 level %2 not held").arg(e.first).arg(e.second));
        }
    }
    // The list counts only when nRightsSet is set. Its range is checked before the Super() return
    // below, so that no caller can store a right outside 0 to kMaxPermission.
    if (role.nRightsSet) {
        for (int r : role.lstRights) {
            if (r < 0 || r > CRightsStore::kMaxPermission)
                return SVC_ERR_INVALID_PARAM;
        }
    }
    if (c.Super())
        return SVC_OK;
    if (role.nRightsSet) {
        for (int r : role.lstRights) {
            if (c.rights.count(r) == 0)
                return refuseUserOp(operation, QStringLiteral("right %1 not held").arg(r));
        }
    }
    // The first number is what the role would grant, the second what the caller's own role has.
    const std::pair<int, int> groups[] = {{role.nUserManage, c.role.nUserManage},
                                          {role.nDevManage, c.role.nDevManage},
                                          {role.nWallManage, c.role.nWallManage},
                                          {role.nOperatorManage, c.role.nOperatorManage}};
    for (const auto& g : groups) {
        // Groups are compared as held or not held, not by size: asking for 2 passes when the
        // caller has 1, and fails when it has 0.
        if (g.first > 0 && g.second <= 0)
            return refuseUserOp(operation, QStringLiteral("a system permission group not held"));
    }
    return SVC_OK;
}

// Passes without a session, like the other checks that test checked.
int needManager(const Caller& c, const char* operation)
{
    if (c.checked && !c.manages)
        return refuseUserOp(operation, QStringLiteral("no user management right"));
    return SVC_OK;
}

// The caller may change or delete a user of that level (not its own record).
int mayManageLevel(const Caller& c, int level, const char* operation)
{
    // Equal levels are refused as well. A level 1 caller may manage level 2 but not 0 or 1, and a
    // level 0 caller may not manage another level 0 user.
    if (c.checked && level <= c.level)
        return refuseUserOp(operation, QStringLiteral("level %1 is not below the caller's").arg(level));
    return SVC_OK;
}

// The role a user is given: known, not the built-in role 1 unless the super
// administrator gives it, and nothing the caller's role lacks.
int checkRoleGiven(CStore& store, const Caller& c, qint64 roleId, const char* operation)
{
    if (roleId <= 0)
        return SVC_ERR_INVALID_PARAM;
    CRoleBean role;
    // An unknown role id ends here with the store's own code.
    if (const int rc = CUserStore::Role(store, roleId, role))
        return rc;
    if (roleId == 1 && !c.Super())
        return refuseUserOp(operation, QStringLiteral("the built-in role"));
    // Starts as false, so a flag that was not filled in counts as "sees every resource", the
    // stricter reading for a limited caller.
    bool limited = false;
    CUserStore::RoleLimited(store, roleId, limited);
    // checkRoleGranted sees only the levels listed in the role, and an unlimited role need not
    // list any. Without this test a limited caller could hand out more than it has.
    if (!limited && !c.Super() && c.roleLimited)
        return refuseUserOp(operation, QStringLiteral("role %1 sees every resource").arg(roleId));
    return checkRoleGranted(c, role, operation);
}

bool validName(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    // Blanks alone do not make a name, but they count towards the length: 32 characters pass, 33
    // do not, even if the last one is a space.
    return !text.trimmed().isEmpty() && text.size() <= kNameMax;
}

// True when the record carries no new password: the field is empty or still holds the placeholder
// that the add and modify calls write back.
bool isKept(const std::string& password)
{
    return password.empty() || password == USER_PASSWORD_PLACEHOLDER;
}

// The salted hash of a new password (plain or sealed); false when a sealed
// one does not open.
bool hashOf(const std::string& password, QString& hash)
{
    // A password that is not sealed is hashed as it stands; Open replaces this copy only for a
    // sealed one.
    std::string plain = password;
    if (CSecretBox::IsSealed(password) && CSecretBox::Open(password, plain) != SVC_OK)
        return false;
    hash = CPasswordHash::Make(QString::fromStdString(plain));
    // An empty hash counts as failure, so callers can use an empty string for "no new password".
    return !hash.isEmpty();
}

// The user level the log line names, as a decimal number: the stored
// user's after a change (the record sent may carry a stale one: the user
// dialog changes name and role only), else the record's.
QString storedLevelOf(CServiceManagerPrivate& d, const CUserBean& user)
{
    // Opens a Call of its own, because the log line is written after the operation itself has
    // returned.
    CServiceManagerPrivate::Call call(d, "OpLog");
    CUserBean stored;
    // Without an id or a stored record, as after a refused add, the level of the record that was
    // sent is named.
    if (!call.rc && user.lUserId > 0 && CUserStore::User(*d.store, user.lUserId, stored) == SVC_OK)
        return QString::number(stored.nUserLevel);
    return QString::number(user.nUserLevel);
}

} // namespace

int CServiceManager::UserGetList(std::list<CUserBean>& lstUser)
{
    lstUser.clear();
    SVC_CALL("UserGetList");
    // The lock fields are filled in for whatever rows were read; the code returned is that of the
    // read alone.
    const int rc = CUserStore::Users(*d->store, lstUser, false);
    // Each user with its lock: a locked user is listed as locked.
    for (CUserBean& u : lstUser)
        CSession::LockState(*d->store, u.lUserId, u.nRemainTimes, u.nLockMinutes);
    return rc;
}

// Without the user management right a user reads its own record only.
int CServiceManager::UserQueryElement(std::list<CUserBean>& lstUser)
{
    lstUser.clear();
    SVC_CALL("UserQueryElement");
    Caller c;
    std::list<CUserBean> all;
    if (const int rc = callerAndUsers(*d, c, all))
        return rc;
    // The caller's own record is picked by id, so a session user the store does not keep gets an
    // empty list and SVC_OK.
    if (c.checked && !c.manages)
        all.remove_if([&c](const CUserBean& u) { return u.lUserId != c.userId; });
    // Handed over only after the filter, so an error leaves the caller's list empty rather than
    // unfiltered.
    lstUser.swap(all);
    return SVC_OK;
}

// Names and levels only, of the caller and of the users below its level
// (a greater level number); no other field of any record.
int CServiceManager::UserQueryNames(std::list<CUserBean>& lstUser)
{
    lstUser.clear();
    SVC_CALL("UserQueryNames");
    Caller c;
    std::list<CUserBean> all;
    if (const int rc = callerAndUsers(*d, c, all))
        return rc;
    for (const CUserBean& u : all) {
        // The id is tested first because the caller's own level would fail the level test. A level
        // 1 caller gets itself and the level 2 users, but not its peers or level 0.
        if (c.checked && u.lUserId != c.userId && u.nUserLevel <= c.level)
            continue;
        // Starts from an empty bean and copies two fields, so a field added to CUserBean later is
        // not given out by accident.
        CUserBean named;
        named.strUserName = u.strUserName;
        named.nUserLevel = u.nUserLevel;
        lstUser.push_back(std::move(named));
    }
    return SVC_OK;
}

int CServiceManager::UserGetElement(qint64 userId, CUserBean& user)
{
    user = CUserBean();
    SVC_CALL("UserGetElement");
    Caller c;
    if (const int rc = loadCaller(*d, c))
        return rc;
    // Refused before the store is read, so the answer is the same whether or not the other user
    // exists.
    if (c.checked && !c.manages && userId != c.userId)
        return refuseUserOp("UserGetElement", QStringLiteral("another user's record"));
    return CUserStore::User(*d->store, userId, user);
}

int CServiceManager::UserAddElement(CUserBean& user)
{
    // The operation runs first and its result is logged, refusals included.
    const int rc = UserAddElementRun(user);
    return SvcOps::Logged(*d, "UserAddElement", rc, QString::fromStdString(user.strUserName), storedLevelOf(*d, user));
}

// Runs in order: right, form of the record, level, role, permissions, then name clash and limit.
// The password is hashed last, once nothing else can refuse the record.
int CServiceManager::UserAddElementRun(CUserBean& user)
{
    SVC_CALL("UserAddElement");
    Caller c;
    if (const int rc = loadCaller(*d, c))
        return rc;
    if (const int rc = needManager(c, "UserAddElement"))
        return rc;
    if (const int rc = SvcNames::Check(user.strUserName, "strUserName"))
        return rc;
    if (!validName(user.strUserName) || user.nUserLevel < 0 || user.nUserLevel > 2)
        return SVC_ERR_INVALID_PARAM;
    // Levels 0 and 1 must come with a real password. A level 2 user may be added without one, and
    // then gets the hash of the empty string.
    if (user.nUserLevel <= 1 && isKept(user.strPassword))
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = mayManageLevel(c, user.nUserLevel, "UserAddElement"))
        return rc;
    if (const int rc = checkRoleGiven(*d->store, c, user.nRoleId, "UserAddElement"))
        return rc;
    if (const int rc = checkPermsGranted(c, user, "UserAddElement"))
        return rc;
    // The 0 stands for no user to leave out of the comparison, as the record is new.
    if (const int rc = CUserStore::CheckUserName(*d->store, user.strUserName, 0))
        return rc;
    int count = 0;
    if (const int rc = CUserStore::UserCount(*d->store, count))
        return rc;
    if (count >= CUserStore::kMaxUsers)
        return SVC_ERR_RANGE;
    QString hash;
    // The placeholder is turned into an empty password here; otherwise its own text would be
    // hashed and would work as a password.
    if (!hashOf(user.strPassword == USER_PASSWORD_PLACEHOLDER ? std::string() : user.strPassword, hash))
        return SVC_ERR_INVALID_PARAM;
    const int rc = CUserStore::AddUser(*d->store, user, hash);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kUsersOpSource, __LINE__, "UserAddElement");
    // The bean goes back to the client, so it must not carry the password that was typed.
    user.strPassword = USER_PASSWORD_PLACEHOLDER;
    d->Emit(EVENT_USERS_CHANGED, EVENT_GROUP_USER);
    return SVC_OK;
}

int CServiceManager::UserModifyElement(CUserBean& user)
{
    const int rc = UserModifyElementRun(user);
    return SvcOps::Logged(*d, "UserModifyElement", rc, QString::fromStdString(user.strUserName),
                          storedLevelOf(*d, user));
}

int CServiceManager::UserModifyElementRun(CUserBean& user)
{
    SVC_CALL("UserModifyElement");
    Caller c;
    if (const int rc = loadCaller(*d, c))
        return rc;
    if (const int rc = needManager(c, "UserModifyElement"))
        return rc;
    CUserBean stored;
    // What the user is now comes from the store; the level and role in the bean are only what is
    // asked for.
    if (const int rc = CUserStore::User(*d->store, user.lUserId, stored))
        return rc;
    if (const int rc = SvcNames::Check(user.strUserName, "strUserName"))
        return rc;
    if (!validName(user.strUserName) || user.nUserLevel < 0 || user.nUserLevel > 2)
        return SVC_ERR_INVALID_PARAM;
    // False without a session, where the level checks below pass anyway.
    const bool self = c.checked && user.lUserId == c.userId;
    if (self) {
        // The own record cannot go through mayManageLevel, which refuses equal levels. Instead its
        // level and role must be unchanged, so nobody promotes himself.
        if (user.nUserLevel != stored.nUserLevel || user.nRoleId != stored.nRoleId)
            return refuseUserOp("UserModifyElement", QStringLiteral("own level or role"));
        // The own password changes with the old one (UserModifyPassword).
        if (!isKept(user.strPassword))
            return refuseUserOp("UserModifyElement", QStringLiteral("own password without the old one"));
    } else {
        // Both levels are needed. For a level 1 caller the first test stops a change to another
        // level 1 user, and the second stops raising a level 2 user to 1.
        if (const int rc = mayManageLevel(c, stored.nUserLevel, "UserModifyElement"))
            return rc;
        if (const int rc = mayManageLevel(c, user.nUserLevel, "UserModifyElement"))
            return rc;
    }
    // An unchanged role is not checked again, so a user can be renamed even when his role is one
    // this caller could not give.
    if (user.nRoleId != stored.nRoleId) {
        if (const int rc = checkRoleGiven(*d->store, c, user.nRoleId, "UserModifyElement"))
            return rc;
    }
    // Unlike the role, the permissions are checked in full each time, changed or not.
    if (const int rc = checkPermsGranted(c, user, "UserModifyElement"))
        return rc;
    // The user's own id is left out, so keeping the name is no clash with itself.
    if (const int rc = CUserStore::CheckUserName(*d->store, user.strUserName, user.lUserId))
        return rc;
    // Stays empty when the password is kept. A password that cannot be hashed returns on the next
    // lines, so ModifyUser never gets an empty hash for that reason.
    QString hash;
    if (!isKept(user.strPassword) && !hashOf(user.strPassword, hash))
        return SVC_ERR_INVALID_PARAM;
    const int rc = CUserStore::ModifyUser(*d->store, user, hash);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kUsersOpSource, __LINE__, "UserModifyElement");
    user.strPassword = USER_PASSWORD_PLACEHOLDER;
    d->Emit(EVENT_USERS_CHANGED, EVENT_GROUP_USER);
    return SVC_OK;
}

int CServiceManager::UserModifyPassword(CUserBean& user)
{
    // An own change carries the old password; a reset by a manager none.
    const int code = user.strOldPassword.empty() ? 126 : 125;
    // Taken from the store, because a password request identifies the user by id. It stays empty
    // for an unknown id.
    QString name;
    {
        // The inner block ends this Call before UserModifyPasswordRun starts.
        CServiceManagerPrivate::Call call(*d, "OpLog");
        CUserBean stored;
        if (!call.rc && CUserStore::User(*d->store, user.lUserId, stored) == SVC_OK)
            name = QString::fromStdString(stored.strUserName);
    }
    const int rc = UserModifyPasswordRun(user);
    return SvcOps::Logged(*d, "UserModifyPassword", rc, name, QString(), QString(), code);
}

// The old password decides the path: with one, the user proves himself; without one, a manager
// resets the password of somebody below his level.
int CServiceManager::UserModifyPasswordRun(CUserBean& user)
{
    SVC_CALL("UserModifyPassword");
    Caller c;
    if (const int rc = loadCaller(*d, c))
        return rc;
    CUserBean stored;
    if (const int rc = CUserStore::User(*d->store, user.lUserId, stored))
        return rc;
    // Unlike in UserModifyElement, an empty password or the placeholder is an error: there is
    // nothing else to change.
    if (isKept(user.strPassword))
        return SVC_ERR_INVALID_PARAM;
    const bool self = c.checked && user.lUserId == c.userId;
    if (!user.strOldPassword.empty()) {
        // Knowing another user's old password does not replace the management right, so a
        // logged-in caller may use this path for himself only.
        if (c.checked && !self)
            return refuseUserOp("UserModifyPassword", QStringLiteral("another user's old password"));
        if (const int rc = CSession::CheckUserPassword(*d->store, user.lUserId, user.strOldPassword))
            return rc;
    } else {
        if (self)
            return refuseUserOp("UserModifyPassword", QStringLiteral("own password without the old one"));
        // The right and the level are both asked: a manager cannot reset the password of an equal
        // or higher user.
        if (const int rc = needManager(c, "UserModifyPassword"))
            return rc;
        if (const int rc = mayManageLevel(c, stored.nUserLevel, "UserModifyPassword"))
            return rc;
    }
    QString hash;
    if (!hashOf(user.strPassword, hash))
        return SVC_ERR_INVALID_PARAM;
    const int rc = CUserStore::SetPasswordHash(*d->store, user.lUserId, hash);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kUsersOpSource, __LINE__, "UserModifyPassword");
    // A reset also clears the failed tries, so a locked-out user can log in with the new password.
    // An own change leaves the counters to CheckUserPassword.
    if (user.strOldPassword.empty())
        CSession::ClearLoginCounters(*d->store, user.lUserId);
    return SVC_OK;
}

int CServiceManager::UserUnlock(qint64 userId)
{
    SVC_CALL("UserUnlock");
    Caller c;
    if (const int rc = loadCaller(*d, c))
        return rc;
    CUserBean stored;
    if (const int rc = CUserStore::User(*d->store, userId, stored))
        return rc;
    // Refusals from here on are logged with the user's name, which is why the record is read
    // before the rules are applied.
    const QString name = QString::fromStdString(stored.strUserName);
    if (c.checked && userId == c.userId)
        return SvcOps::Log(*d, "UserUnlock", refuseUserOp("UserUnlock", QStringLiteral("own account")), name);
    if (const int rc = mayManageLevel(c, stored.nUserLevel, "UserUnlock"))
        return SvcOps::Log(*d, "UserUnlock", rc, name);
    CSession::ClearLoginCounters(*d->store, userId);
    d->Emit(EVENT_USERS_CHANGED, EVENT_GROUP_USER);
    return SvcOps::Log(*d, "UserUnlock", SVC_OK, name);
}

int CServiceManager::UserDelElements(std::list<qint64>& lstUserId)
{
    // The names of the users, read before they go, and their level when
    // they share one.
    QStringList names;
    QSet<int> levels;
    for (qint64 id : lstUserId) {
        CUserBean u;
        bool known = false;
        {
            CServiceManagerPrivate::Call call(*d, "OpLog");
            known = !call.rc && CUserStore::User(*d->store, id, u) == SVC_OK;
        }
        // An id that cannot be read is logged as its number, so the list keeps one entry per id.
        names << (known ? QString::fromStdString(u.strUserName) : QString::number(id));
        if (known)
            levels.insert(u.nUserLevel);
    }
    // Deleting users of levels 2 and 2 logs "2"; levels 1 and 2 leave the field empty. Unknown ids
    // do not count.
    const QString level = levels.size() == 1 ? QString::number(*levels.begin()) : QString();
    return SvcOps::Logged(*d, "UserDelElements", UserDelElementsRun(lstUserId), names.join(QLatin1Char(',')),
                          level);
}

int CServiceManager::UserDelElementsRun(std::list<qint64>& lstUserId)
{
    SVC_CALL("UserDelElements");
    Caller c;
    if (const int rc = loadCaller(*d, c))
        return rc;
    if (const int rc = needManager(c, "UserDelElements"))
        return rc;
    // Deletion happens in two steps: each id is checked first, and the accepted ones are deleted
    // together. One refused id therefore leaves all the users in place.
    std::list<qint64> ids;
    for (qint64 id : lstUserId) {
        // Holds without a session too, unlike the two checks that follow.
        if (id <= CUserStore::kDefaultIds)
            return refuseUserOp("UserDelElements", QStringLiteral("default user %1").arg(id));
        if (c.checked && id == c.userId)
            return refuseUserOp("UserDelElements", QStringLiteral("own account"));
        CUserBean stored;
        const int rc = CUserStore::User(*d->store, id, stored);
        // A user already gone is skipped, so repeating a deletion succeeds.
        if (rc == SVC_ERR_NOT_FOUND)
            continue;
        if (rc != SVC_OK)
            return rc;
        if (const int levelRc = mayManageLevel(c, stored.nUserLevel, "UserDelElements"))
            return levelRc;
        ids.push_back(id);
    }
    // Nothing was left to delete, so no change event is sent either.
    if (ids.empty())
        return SVC_OK;
    const int rc = CUserStore::DeleteUsers(*d->store, ids);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kUsersOpSource, __LINE__, "UserDelElements");
    d->Emit(EVENT_USERS_CHANGED, EVENT_GROUP_USER);
    return SVC_OK;
}

int CServiceManager::getRoleList(std::list<CRoleBean>& lstRole)
{
    lstRole.clear();
    SVC_CALL("getRoleList");
    return CUserStore::Roles(*d->store, lstRole, false);
}

int CServiceManager::getRoleBeanByID(qint64 roleId, CRoleBean& role)
{
    role = CRoleBean();
    SVC_CALL("getRoleBeanByID");
    return CUserStore::Role(*d->store, roleId, role);
}

namespace {

// Checks shared by adding and changing a role.
int checkRoleWrite(CStore& store, const Caller& c, const CRoleBean& role, qint64 exceptId, const char* operation)
{
    // The right comes first, so a caller without it learns nothing about names already taken.
    if (const int rc = needManager(c, operation))
        return rc;
    if (const int rc = SvcNames::Check(role.strRoleName, "strRoleName"))
        return rc;
    if (role.strRoleName.isEmpty() || role.strRoleName.size() > CUserStore::kMaxRoleName)
        return SVC_ERR_INVALID_PARAM;
    // Looks at the role as it was sent. Levels that keepUnseenLevels adds back later are not the
    // caller's request and must not be refused here.
    if (const int rc = checkRoleGranted(c, role, operation))
        return rc;
    return CUserStore::CheckRoleName(store, role.strRoleName, exceptId);
}

// The levels of the stored role that a limited caller does not see stay as
// stored: the caller changes only the cameras and walls it sees.
CRoleBean keepUnseenLevels(const Caller& c, const CRoleBean& stored, const CRoleBean& role)
{
    CRoleBean merged = role;
    if (c.Super() || !c.roleLimited)
        return merged;
    // Target, stored levels and the caller's own levels, for each of the three kinds.
    const std::tuple<std::map<qint64, int>*, const std::map<qint64, int>*, const std::map<qint64, int>*> maps[] = {
        {&merged.mapChnPermission, &stored.mapChnPermission, &c.role.mapChnPermission},
        {&merged.mapWallPermission, &stored.mapWallPermission, &c.role.mapWallPermission},
        {&merged.mapOperatorPermission, &stored.mapOperatorPermission, &c.role.mapOperatorPermission}};
    for (const auto& m : maps) {
        std::map<qint64, int>& levels = *std::get<0>(m);
        const std::map<qint64, int>& mine = *std::get<2>(m);
        // First drops what was sent for resources the caller does not hold; erase returns the next
        // valid iterator, so the loop has no step of its own.
        for (auto it = levels.begin(); it != levels.end();)
            it = holdsLevel(c, mine, it->first, 1) ? std::next(it) : levels.erase(it);
        // Then puts back the stored levels of those resources. The caller holds camera 7 at 2, the
        // role has {7: 2, 9: 3} and {7: 1, 9: 0} is sent: the first pass leaves {7: 1}, this one
        // makes it {7: 1, 9: 3}. Without it the role would lose camera 9.
        for (const auto& e : *std::get<1>(m)) {
            if (!holdsLevel(c, mine, e.first, 1))
                levels[e.first] = e.second;
        }
    }
    return merged;
}

} // namespace

int CServiceManager::addRoleElement(CRoleBean& role)
{
    const int rc = addRoleElementRun(role);
    return SvcOps::Logged(*d, "addRoleElement", rc, role.strRoleName);
}

int CServiceManager::addRoleElementRun(CRoleBean& role)
{
    SVC_CALL("addRoleElement");
    Caller c;
    if (const int rc = loadCaller(*d, c))
        return rc;
    // Includes the check for the management right; the 0 means no role is left out of the name
    // comparison.
    if (const int rc = checkRoleWrite(*d->store, c, role, 0, "addRoleElement"))
        return rc;
    int count = 0;
    if (const int rc = CUserStore::RoleCount(*d->store, count))
        return rc;
    // The limit is tested before the insert, so kMaxRoles roles can exist and the next one is
    // refused.
    if (count >= CUserStore::kMaxRoles)
        return SVC_ERR_RANGE;
    const int rc = CUserStore::AddRole(*d->store, role);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kUsersOpSource, __LINE__, "addRoleElement");
    d->Emit(EVENT_ROLES_CHANGED, EVENT_GROUP_USER);
    return SVC_OK;
}

int CServiceManager::modifyRoleElement(CRoleBean& role)
{
    const int rc = modifyRoleElementRun(role);
    return SvcOps::Logged(*d, "modifyRoleElement", rc, role.strRoleName);
}

int CServiceManager::modifyRoleElementRun(CRoleBean& role)
{
    SVC_CALL("modifyRoleElement");
    Caller c;
    if (const int rc = loadCaller(*d, c))
        return rc;
    CRoleBean stored;
    // Read before the checks, both to report an unknown id and to supply the levels merged in
    // below.
    if (const int rc = CUserStore::Role(*d->store, role.nRoleId, stored))
        return rc;
    // Default roles are closed to logged-in callers here, whatever their level, while
    // delRoleElementRun refuses them without a session too.
    if (c.checked && role.nRoleId <= CUserStore::kDefaultIds)
        return refuseUserOp("modifyRoleElement", QStringLiteral("default role %1").arg(role.nRoleId));
    // A caller who could edit his own role would change the very rights that the other checks
    // measure him by.
    if (c.checked && role.nRoleId == c.roleId)
        return refuseUserOp("modifyRoleElement", QStringLiteral("own role"));
    if (const int rc = checkRoleWrite(*d->store, c, role, role.nRoleId, "modifyRoleElement"))
        return rc;
    // The merged copy is what gets written; the caller's bean stays as it was sent.
    const int rc = CUserStore::ModifyRole(*d->store, keepUnseenLevels(c, stored, role));
    if (rc != SVC_OK)
        return LogOperationResult(rc, kUsersOpSource, __LINE__, "modifyRoleElement");
    d->Emit(EVENT_ROLES_CHANGED, EVENT_GROUP_USER);
    return SVC_OK;
}

int CServiceManager::delRoleElement(std::list<qint64>& lstRoleId)
{
    // The names of the roles, read before they go.
    QStringList names;
    {
        // One Call covers the whole loop and ends with the block, before delRoleElementRun starts.
        // If it fails, the log line names no roles.
        CServiceManagerPrivate::Call call(*d, "OpLog");
        if (!call.rc) {
            for (qint64 id : lstRoleId) {
                CRoleBean r;
                names << (CUserStore::Role(*d->store, id, r) == SVC_OK ? r.strRoleName : QString::number(id));
            }
        }
    }
    return SvcOps::Logged(*d, "delRoleElement", delRoleElementRun(lstRoleId), names.join(QLatin1Char(',')));
}

int CServiceManager::delRoleElementRun(std::list<qint64>& lstRoleId)
{
    SVC_CALL("delRoleElement");
    Caller c;
    if (const int rc = loadCaller(*d, c))
        return rc;
    if (const int rc = needManager(c, "delRoleElement"))
        return rc;
    // As with users, all ids are checked before the first role goes, and one refusal keeps them
    // all.
    std::list<qint64> ids;
    for (qint64 id : lstRoleId) {
        if (id <= CUserStore::kDefaultIds)
            return refuseUserOp("delRoleElement", QStringLiteral("default role %1").arg(id));
        if (c.checked && id == c.roleId)
            return refuseUserOp("delRoleElement", QStringLiteral("own role"));
        CRoleBean stored;
        const int rc = CUserStore::Role(*d->store, id, stored);
        if (rc == SVC_ERR_NOT_FOUND)
            continue;
        if (rc != SVC_OK)
            return rc;
        // Measured on the stored role: who deletes a role must hold everything it grants, so a
        // limited caller cannot remove one that reaches beyond his own.
        if (const int grantRc = checkRoleGranted(c, stored, "delRoleElement"))
            return grantRc;
        ids.push_back(id);
    }
    if (ids.empty())
        return SVC_OK;
    const int rc = CUserStore::DeleteRoles(*d->store, ids);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kUsersOpSource, __LINE__, "delRoleElement");
    d->Emit(EVENT_ROLES_CHANGED, EVENT_GROUP_USER);
    return SVC_OK;
}

int CServiceManager::DevGetUserManagerCap(CUserManagerCapability& cap) const
{
    cap = CUserManagerCapability();
    SVC_CALL("DevGetUserManagerCap");
    // The same constants that UserAddElementRun and addRoleElementRun test, so the limits shown to
    // a client match those enforced.
    cap.nMaxUserNum = CUserStore::kMaxUsers;
    cap.nMaxRoleNum = CUserStore::kMaxRoles;
    return SVC_OK;
}
