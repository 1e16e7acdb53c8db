/*
 * Reads and writes users, roles, their permissions and their resource levels as beans over the
 * store's SQL tables. Readers fill local objects and hand them over once every query has
 * succeeded, so a failure leaves the caller's output empty. Adding, modifying and deleting users
 * or roles goes through RunInWriteTx, since one bean spreads over several tables. Saving a bean
 * replaces its child rows: writePerms and writeRoleParts delete the old ones first and insert the
 * new ones. Role names are also copied into the users table, so role changes have to reach that
 * copy as well.
 */
#include "userstore.h"

#include "rightsstore.h"

#include "svc/commonutil.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/servicemanager.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const char kUserStoreSource[] = "userstore";

// The caller passes its own __LINE__, so a logged failure points at the query and not at this
// wrapper.
bool userSql(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, kUserStoreSource, line, "User query failed");
}

// Reads by position, so the column order must match kUserSelect. Permissions are left empty;
// readPerms fills them.
CUserBean readUserRow(const QSqlQuery& q)
{
    CUserBean u;
    u.lUserId = q.value(0).toLongLong();
    u.strUserName = q.value(1).toString().toStdString();
    u.nUserLevel = q.value(2).toInt();
    u.nRoleId = q.value(3).toLongLong();
    u.strRoleName = q.value(4).toString().toStdString();
    u.strPassword = USER_PASSWORD_PLACEHOLDER;
    return u;
}

// The LEFT JOIN keeps users whose role has no row in roles, for instance role id 0 after
// DeleteRoles. The current name in roles wins over the copy in users.role_name, which serves when
// the join finds nothing.
const QString kUserSelect = QStringLiteral(
    "SELECT u.id, u.name, u.user_level, u.role_id, COALESCE(r.name, u.role_name) FROM users u"
    " LEFT JOIN roles r ON r.id = u.role_id");

// Splits the stored rows into the two places of the bean: menu permissions go to a plain list, all
// others to a map with their resources. Ordering by rowid returns the entries in the order
// writePerms inserted them.
int readPerms(QSqlDatabase& db, CUserBean& user)
{
    user.lstMenuPerm.clear();
    user.mapResPerm.clear();
    QSqlQuery q(db);
    if (!userSql(db, q, QStringLiteral("SELECT perm, res_id FROM user_perms WHERE user_id = ? ORDER BY rowid"),
                {user.lUserId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        const int perm = q.value(0).toInt();
        if (CCommonUtil::IsMenuPermissionType(perm)) {
            user.lstMenuPerm.push_back(perm);
            continue;
        }
        // Several rows of one permission meet in one map entry. A row with a null res_id creates
        // the entry without adding a resource, so a permission granted with no resources survives
        // a save and a load.
        CUserPermissionParam& param = user.mapResPerm[perm];
        param.nPermType = perm;
        if (!q.value(1).isNull())
            param.lstResId.push_back(q.value(1).toLongLong());
    }
    return SVC_OK;
}

// Replaces the user's whole permission set, so the bean must carry every permission that is to
// stay. It runs several statements and opens no transaction; AddUser and ModifyUser call it inside
// theirs.
bool writePerms(QSqlDatabase& db, const CUserBean& user)
{
    QSqlQuery q(db);
    if (!userSql(db, q, QStringLiteral("DELETE FROM user_perms WHERE user_id = ?"), {user.lUserId}, __LINE__))
        return false;
    const QString ins = QStringLiteral("INSERT INTO user_perms (user_id, perm, res_id) VALUES (?, ?, ?)");
    for (int perm : user.lstMenuPerm) {
        if (!userSql(db, q, ins, {user.lUserId, perm, QVariant(QVariant::LongLong)}, __LINE__))
            return false;
    }
    // The map key is what gets stored; nPermType is not looked at. A permission with resources 5
    // and 9 becomes three rows: one with a null res_id for the entry itself, then 5 and 9.
    for (const auto& entry : user.mapResPerm) {
        if (!userSql(db, q, ins, {user.lUserId, entry.first, QVariant(QVariant::LongLong)}, __LINE__))
            return false;
        for (qint64 res : entry.second.lstResId) {
            if (!userSql(db, q, ins, {user.lUserId, entry.first, res}, __LINE__))
                return false;
        }
    }
    // Set even if no permission was written. It separates a user who was deliberately given
    // nothing from one whose permissions were never stored and who falls back to the default of
    // the user level.
    return userSql(db, q, QStringLiteral("UPDATE users SET perms_set = 1 WHERE id = ?"), {user.lUserId}, __LINE__);
}

// Rights (0..38) of a role written by an operator, from its groups and
// resources: channels give live view, playback, views and sequences; walls
// the wall operation; the groups their modules.
std::list<int> roleRights(const CRoleBean& role)
{
    std::set<int> rights;
    // Explicitly sent rights replace the derived ones altogether: groups and levels add nothing in
    // this branch. The set drops duplicates and sorts, which matters because (role_id, permission)
    // is the primary key and a repeated right would make the insert fail.
    if (role.nRightsSet) {
        for (int r : role.lstRights) {
            if (r >= 0 && r <= CRightsStore::kMaxPermission)
                rights.insert(r);
        }
        return std::list<int>(rights.begin(), rights.end());
    }
    auto anyLevel = [](const std::map<qint64, int>& levels) {
        for (const auto& e : levels) {
            if (e.second > 0)
                return true;
        }
        return false;
    };
    // From here on rights are derived. A role with one channel level above 0 and nWallManage 1
    // ends up with 0, 1, 7, 8, 9 and 11.
    if (anyLevel(role.mapChnPermission))
        rights.insert({0, 1, 9, 11});
    if (anyLevel(role.mapWallPermission) || anyLevel(role.mapOperatorPermission) || role.nWallManage > 0)
        rights.insert(8);
    if (role.nWallManage > 0)
        rights.insert(7);
    if (role.nDevManage > 0)
        rights.insert(32);
    if (role.nUserManage > 0)
        rights.insert(33);
    return std::list<int>(rights.begin(), rights.end());
}

// Rewrites everything that hangs on a role except its row in roles. The old rows must go first,
// since the inserts below would collide with them on the primary keys and dropped levels would
// remain. It runs inside the transaction of AddRole or ModifyRole.
bool writeRoleParts(QSqlDatabase& db, const CRoleBean& role)
{
    QSqlQuery q(db);
    const qint64 id = role.nRoleId;
    if (!userSql(db, q, QStringLiteral("DELETE FROM role_resources WHERE role_id = ?"), {id}, __LINE__)
        || !userSql(db, q, QStringLiteral("DELETE FROM role_permissions WHERE role_id = ?"), {id}, __LINE__)
        || !userSql(db, q, QStringLiteral("DELETE FROM role_wall_edit WHERE role_id = ?"), {id}, __LINE__))
        return false;
    const QString ins = QStringLiteral("INSERT INTO role_resources (role_id, kind, res_id, level) VALUES (?, ?, ?, ?)");
    // The position in this array is the kind stored in role_resources: 0 channels, 1 video walls,
    // 2 operator walls. readResources uses the same order, and reordering one without the other
    // would mix up the resources.
    const std::map<qint64, int>* maps[] = {&role.mapChnPermission, &role.mapWallPermission,
                                           &role.mapOperatorPermission};
    for (int kind = 0; kind < 3; ++kind) {
        // A level above 3 is not filtered here; the table's CHECK refuses it and the save fails.
        for (const auto& e : *maps[kind]) {
            // Level 0 is the absence of a level.
            if (e.second > 0 && !userSql(db, q, ins, {id, kind, e.first, e.second}, __LINE__))
                return false;
        }
    }
    for (int right : roleRights(role)) {
        if (!userSql(db, q, QStringLiteral("INSERT INTO role_permissions (role_id, permission) VALUES (?, ?)"),
                    {id, right}, __LINE__))
            return false;
    }
    if (role.nWallManage > 0
        && !userSql(db, q, QStringLiteral("INSERT INTO role_wall_edit (role_id) VALUES (?)"), {id}, __LINE__))
        return false;
    // Refreshes the copied name of each user holding the role. For a role just added this matches
    // nobody, because its id is above every role_id found in users.
    return userSql(db, q, QStringLiteral("UPDATE users SET role_name = ? WHERE role_id = ?"),
                  {role.strRoleName, id}, __LINE__);
}

// Settings key: the highest role id ever given or deleted.
const char kLastRoleIdKey[] = "role_last_id";

// Moves the stored mark up and never down: with 12 stored, an id of 7 leaves 12. The casts make
// the comparison numeric, since as text '9' would rank above '10'.
bool raiseLastRoleId(QSqlDatabase& db, qint64 id)
{
    QSqlQuery q(db);
    return userSql(db, q,
                   QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE"
                                  " SET value = MAX(CAST(value AS INTEGER), CAST(excluded.value AS INTEGER))"),
                   {QLatin1String(kLastRoleIdKey), QString::number(id)}, __LINE__);
}

// Brings a group value down to the 0 or 1 kept in roles; negative values become 0.
int roleFlag(int value)
{
    return value > 0 ? 1 : 0;
}

// The count is 0 on failure too, so the return code has to be checked before 0 is taken as an
// empty table.
int userStoreCount(CStore& store, const QString& sql, int& count)
{
    count = 0;
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    const int rc = FirstRow(userSql(db, q, sql, {}, __LINE__), q);
    if (rc == SVC_OK)
        count = q.value(0).toInt();
    return rc;
}

} // namespace

// With bFull false the permissions of the returned users are empty because they were not read, not
// because the users have none. PermsSet tells whether permissions were ever written.
int CUserStore::Users(CStore& store, std::list<CUserBean>& out, bool bFull)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    if (!userSql(db, q, kUserSelect + QStringLiteral(" ORDER BY u.id"), {}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CUserBean> users;
    // All rows are fetched before readPerms runs its own query for each user on the same
    // connection.
    ReadRows(q, users, readUserRow);
    if (bFull) {
        for (CUserBean& u : users) {
            if (const int rc = readPerms(db, u))
                return rc;
        }
    }
    out.swap(users);
    return SVC_OK;
}

// Reads the permissions in every case, unlike Users with bFull false. When the user is missing or
// a query fails, out stays a default record.
int CUserStore::User(CStore& store, qint64 userId, CUserBean& out)
{
    out = CUserBean();
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    const int rc = FirstRow(userSql(db, q, kUserSelect + QStringLiteral(" WHERE u.id = ?"), {userId}, __LINE__), q);
    if (rc != SVC_OK)
        return rc;
    CUserBean u = readUserRow(q);
    if (const int permRc = readPerms(db, u))
        return permRc;
    out = u;
    return SVC_OK;
}

// Tells whether the user's permissions were ever saved. On failure set is false, the same as for a
// user still on the level's default, so the return code has to be looked at first.
int CUserStore::PermsSet(CStore& store, qint64 userId, bool& set)
{
    set = false;
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    const int rc = FirstRow(userSql(db, q, QStringLiteral("SELECT perms_set FROM users WHERE id = ?"), {userId},
                                   __LINE__), q);
    if (rc == SVC_OK)
        set = q.value(0).toInt() != 0;
    return rc;
}

int CUserStore::UserCount(CStore& store, int& count)
{
    return userStoreCount(store, QStringLiteral("SELECT COUNT(*) FROM users"), count);
}

// The comparison ignores case: with 'Admin' stored, 'ADMIN' is refused as taken. exceptId leaves
// out the user being edited, who may thus keep the present name or change just its case.
int CUserStore::CheckUserName(CStore& store, const std::string& name, qint64 exceptId)
{
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    return NoRow(userSql(db, q, QStringLiteral("SELECT 1 FROM users WHERE lower(name) = lower(?) AND id != ?"),
                        {QString::fromStdString(name), exceptId}, __LINE__),
                 q, SVC_ERR_NAME_EXISTS);
}

// Picks the id and inserts the row in one write transaction, so that two callers cannot settle on
// the same id. With 3 reserved ids an empty table gives 4, and a highest id of 9 gives 10.
int CUserStore::AddUser(CStore& store, CUserBean& user, const QString& hash)
{
    qint64 newId = 0;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // Ids 1..3 are kept for the default users, which are never deleted:
        // a new user's id is above them.
        if (FirstRow(userSql(db, q, QStringLiteral("SELECT MAX(COALESCE(MAX(id), 0), ?) + 1 FROM users"),
                            {kDefaultIds}, __LINE__),
                     q)
            != SVC_OK)
            return int(SVC_ERR_DB_OPERATE);
        newId = q.value(0).toLongLong();
        // The role name is looked up from the id rather than taken from the bean; an id without a
        // role stores an empty name.
        if (!userSql(db, q,
                    QStringLiteral("INSERT INTO users (id, name, password_hash, user_level, role_id, role_name)"
                                   " VALUES (?, ?, ?, ?, ?, COALESCE((SELECT name FROM roles WHERE id = ?), ''))"),
                    {newId, QString::fromStdString(user.strUserName), hash, user.nUserLevel, user.nRoleId,
                     user.nRoleId},
                    __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        // The new id goes into a copy first. The caller's record receives it after the transaction
        // has reported success, so a failed add leaves the record as it was.
        CUserBean stored = user;
        stored.lUserId = newId;
        return writePerms(db, stored) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
    if (rc == SVC_OK)
        user.lUserId = newId;
    return rc;
}

// Writes name, level, role and the full permission set together. Permissions missing from the bean
// are removed, so a caller changing one field should start from a fully read record.
int CUserStore::ModifyUser(CStore& store, const CUserBean& user, const QString& hash)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!userSql(db, q,
                    QStringLiteral("UPDATE users SET name = ?, user_level = ?, role_id = ?,"
                                   " role_name = COALESCE((SELECT name FROM roles WHERE id = ?), '') WHERE id = ?"),
                    {QString::fromStdString(user.strUserName), user.nUserLevel, user.nRoleId, user.nRoleId,
                     user.lUserId},
                    __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        // An empty hash means the password is unchanged. It must not reach the UPDATE, where it
        // would overwrite the stored hash.
        if (!hash.isEmpty()
            && !userSql(db, q, QStringLiteral("UPDATE users SET password_hash = ? WHERE id = ?"), {hash, user.lUserId},
                       __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        return writePerms(db, user) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

// SVC_OK means that the statement ran; an id matching no user changes nothing and returns SVC_OK
// as well.
int CUserStore::SetPasswordHash(CStore& store, qint64 userId, const QString& hash)
{
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    return userSql(db, q, QStringLiteral("UPDATE users SET password_hash = ? WHERE id = ?"), {hash, userId}, __LINE__)
               ? SVC_OK
               : SVC_ERR_DB_OPERATE;
}

// The permission rows are deleted explicitly and before the user, so the result does not depend on
// SQLite's foreign key enforcement, which is a setting of each connection. An empty list succeeds
// without deleting anything.
int CUserStore::DeleteUsers(CStore& store, const std::list<qint64>& ids)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        for (qint64 id : ids) {
            if (!userSql(db, q, QStringLiteral("DELETE FROM user_perms WHERE user_id = ?"), {id}, __LINE__)
                || !userSql(db, q, QStringLiteral("DELETE FROM users WHERE id = ?"), {id}, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
        }
        return int(SVC_OK);
    });
}

namespace {

// Leaves out res_limited, which is not part of the role bean filled here; RoleLimited reads it.
const QString kRoleSelect = QStringLiteral(
    "SELECT id, name, user_manage, dev_manage, wall_manage, operator_manage FROM roles");

// Column positions follow kRoleSelect. Resources and rights are added by readResources.
CRoleBean readRoleRow(const QSqlQuery& q)
{
    CRoleBean r;
    r.nRoleId = q.value(0).toInt();
    r.strRoleName = q.value(1).toString();
    r.nUserManage = q.value(2).toInt();
    r.nDevManage = q.value(3).toInt();
    r.nWallManage = q.value(4).toInt();
    r.nOperatorManage = q.value(5).toInt();
    return r;
}

// Fills the levels and the list of rights but does not touch nRightsSet. roleRights looks at
// lstRights only when that flag is set, so a role read here and saved without it gets its rights
// derived again from groups and levels.
int readResources(QSqlDatabase& db, CRoleBean& role)
{
    QSqlQuery q(db);
    if (!userSql(db, q, QStringLiteral("SELECT kind, res_id, level FROM role_resources WHERE role_id = ?"),
                {role.nRoleId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        std::map<qint64, int>* maps[] = {&role.mapChnPermission, &role.mapWallPermission,
                                         &role.mapOperatorPermission};
        const int kind = q.value(0).toInt();
        // The range check guards the array index; a row of another kind is skipped.
        if (kind >= 0 && kind < 3)
            (*maps[kind])[q.value(1).toLongLong()] = q.value(2).toInt();
    }
    // The rights the role holds, as the role editor shows and sends them.
    QSqlQuery rights(db);
    if (!userSql(db, rights, QStringLiteral("SELECT permission FROM role_permissions WHERE role_id = ?"
                                            " ORDER BY permission"),
                 {role.nRoleId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    role.lstRights.clear();
    while (rights.next())
        role.lstRights.push_back(rights.value(0).toInt());
    return SVC_OK;
}

} // namespace

// As with Users, bFull false leaves resources and rights unread, and such a role must not be saved
// back: writeRoleParts would take the empty maps as no resources at all.
int CUserStore::Roles(CStore& store, std::list<CRoleBean>& out, bool bFull)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    if (!userSql(db, q, kRoleSelect + QStringLiteral(" ORDER BY id"), {}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CRoleBean> roles;
    ReadRows(q, roles, readRoleRow);
    if (bFull) {
        for (CRoleBean& r : roles) {
            if (const int rc = readResources(db, r))
                return rc;
        }
    }
    out.swap(roles);
    return SVC_OK;
}

// Always the full role with resources and rights. Everything is read into a local bean first, so
// out is either complete or empty.
int CUserStore::Role(CStore& store, qint64 roleId, CRoleBean& out)
{
    out = CRoleBean();
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    const int rc = FirstRow(userSql(db, q, kRoleSelect + QStringLiteral(" WHERE id = ?"), {roleId}, __LINE__), q);
    if (rc != SVC_OK)
        return rc;
    CRoleBean r = readRoleRow(q);
    if (const int resRc = readResources(db, r))
        return resRc;
    out = r;
    return SVC_OK;
}

// Limited roles see just the channels RoleChannels lists, the others see every channel. A role
// that is missing or cannot be read also leaves limited false, so the flag means something only
// with SVC_OK.
int CUserStore::RoleLimited(CStore& store, qint64 roleId, bool& limited)
{
    limited = false;
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    const int rc = FirstRow(userSql(db, q, QStringLiteral("SELECT res_limited FROM roles WHERE id = ?"), {roleId},
                                   __LINE__), q);
    if (rc == SVC_OK)
        limited = q.value(0).toInt() != 0;
    return rc;
}

int CUserStore::RoleCount(CStore& store, int& count)
{
    return userStoreCount(store, QStringLiteral("SELECT COUNT(*) FROM roles"), count);
}

// Unlike user names, role names are compared with their case, in line with the UNIQUE constraint
// on roles.name: 'Guest' and 'guest' may both exist.
int CUserStore::CheckRoleName(CStore& store, const QString& name, qint64 exceptId)
{
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    return NoRow(userSql(db, q, QStringLiteral("SELECT 1 FROM roles WHERE name = ? AND id != ?"), {name, exceptId},
                        __LINE__),
                 q, SVC_ERR_NAME_EXISTS);
}

// Creates the role as a limited one (res_limited 1), so without channel levels it sees no channel.
int CUserStore::AddRole(CStore& store, CRoleBean& role)
{
    int newId = 0;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // Above the default ids, every id that a role, its rights or its
        // resources or a user still name, and every id given or deleted
        // before: an id is never given twice.
        if (FirstRow(userSql(db, q,
                             QStringLiteral("SELECT MAX(?, COALESCE((SELECT MAX(id) FROM roles), 0),"
                                            " COALESCE((SELECT MAX(role_id) FROM role_permissions), 0),"
                                            " COALESCE((SELECT MAX(role_id) FROM role_wall_edit), 0),"
                                            " COALESCE((SELECT MAX(role_id) FROM role_resources), 0),"
                                            " COALESCE((SELECT MAX(role_id) FROM users), 0),"
                                            " COALESCE((SELECT CAST(value AS INTEGER) FROM settings WHERE key = ?), 0))"
                                            " + 1"),
                             {kDefaultIds, QLatin1String(kLastRoleIdKey)}, __LINE__),
                     q)
            != SVC_OK)
            return int(SVC_ERR_DB_OPERATE);
        // With 5 the highest id in the tables and 8 kept in the settings, the new role gets 9.
        newId = q.value(0).toInt();
        // The mark rises in the same transaction that inserts the role, so the id stays used up
        // even after the role and all rows naming it are gone.
        if (!raiseLastRoleId(db, newId))
            return int(SVC_ERR_DB_OPERATE);
        if (!userSql(db, q,
                    QStringLiteral("INSERT INTO roles (id, name, user_manage, dev_manage, wall_manage,"
                                   " operator_manage, res_limited) VALUES (?, ?, ?, ?, ?, ?, 1)"),
                    {newId, role.strRoleName, roleFlag(role.nUserManage), roleFlag(role.nDevManage), roleFlag(role.nWallManage),
                     roleFlag(role.nOperatorManage)},
                    __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        // writeRoleParts needs the new id, while the caller's bean is to receive it only on
        // success, hence the copy.
        CRoleBean stored = role;
        stored.nRoleId = newId;
        return writeRoleParts(db, stored) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
    if (rc == SVC_OK)
        role.nRoleId = newId;
    return rc;
}

// Saving turns a role into a limited one, the default roles 1 to 3 included: from then on it sees
// the channels it holds levels for. Because the UPDATE names res_limited, each save of an existing
// role also raises the scope version, even if nothing differs.
int CUserStore::ModifyRole(CStore& store, const CRoleBean& role)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!userSql(db, q,
                    QStringLiteral("UPDATE roles SET name = ?, user_manage = ?, dev_manage = ?, wall_manage = ?,"
                                   " operator_manage = ?, res_limited = 1 WHERE id = ?"),
                    {role.strRoleName, roleFlag(role.nUserManage), roleFlag(role.nDevManage), roleFlag(role.nWallManage),
                     roleFlag(role.nOperatorManage), role.nRoleId},
                    __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        return writeRoleParts(db, role) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

// Users of a deleted role are kept and set to role 0. Their copied role name has to be cleared
// too, because kUserSelect falls back to it once the role row is gone and would go on showing the
// old name. Raising the mark for each id keeps that number from being given to a later role, which
// matters for roles created before the mark was stored.
int CUserStore::DeleteRoles(CStore& store, const std::list<qint64>& ids)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        for (qint64 id : ids) {
            if (!userSql(db, q, QStringLiteral("UPDATE users SET role_id = 0, role_name = '' WHERE role_id = ?"), {id},
                        __LINE__)
                || !userSql(db, q, QStringLiteral("DELETE FROM role_resources WHERE role_id = ?"), {id}, __LINE__)
                || !userSql(db, q, QStringLiteral("DELETE FROM role_permissions WHERE role_id = ?"), {id}, __LINE__)
                || !userSql(db, q, QStringLiteral("DELETE FROM role_wall_edit WHERE role_id = ?"), {id}, __LINE__)
                || !userSql(db, q, QStringLiteral("DELETE FROM roles WHERE id = ?"), {id}, __LINE__)
                || !raiseLastRoleId(db, id))
                return int(SVC_ERR_DB_OPERATE);
        }
        return int(SVC_OK);
    });
}

// Lets a caller keep computed role scopes and rebuild them when the number differs from the one
// noted. The counter starts at 0 and goes up, so the -1 set on failure matches no stored version.
int CUserStore::ScopeVersion(CStore& store, qint64& version)
{
    version = -1;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_OPERATE;
    CStoreQuery q(db, QStringLiteral("SELECT version FROM scope_version WHERE id = 1"));
    if (!q.Run({}, kUserStoreSource, __LINE__, "User query failed") || !q->next())
        return SVC_ERR_DB_OPERATE;
    version = q->value(0).toLongLong();
    return SVC_OK;
}

// Does not look at res_limited. An unlimited role may have no rows here and still see every
// channel, so an empty set means no channels only for a limited role; RoleLimited answers that.
int CUserStore::RoleChannels(CStore& store, qint64 roleId, std::set<qint64>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    if (!userSql(db, q, QStringLiteral("SELECT res_id FROM role_resources WHERE role_id = ? AND kind = 0 AND level > 0"),
                {roleId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        out.insert(q.value(0).toLongLong());
    return SVC_OK;
}

// Joins video walls and operator walls in one set: a wall held under both kinds appears once, and
// the kind is lost.
int CUserStore::RoleWalls(CStore& store, qint64 roleId, std::set<qint64>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    if (!userSql(db, q,
                 QStringLiteral("SELECT res_id FROM role_resources WHERE role_id = ? AND kind IN (1, 2) AND level > 0"),
                 {roleId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        out.insert(q.value(0).toLongLong());
    return SVC_OK;
}

// Makes sure the role holds at least level 1 on the wall and leaves other resources alone. An
// existing level 3 stays 3, a stored 0 becomes 1, and a missing row is inserted with 1.
int CUserStore::GiveRoleWall(CStore& store, qint64 roleId, int kind, qint64 wallId)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        return userSql(db, q,
                       QStringLiteral("INSERT INTO role_resources (role_id, kind, res_id, level) VALUES (?, ?, ?, 1)"
                                      " ON CONFLICT (role_id, kind, res_id) DO UPDATE SET level = MAX(level, 1)"),
                       {roleId, kind, wallId}, __LINE__)
                   ? int(SVC_OK)
                   : int(SVC_ERR_DB_OPERATE);
    });
}

// Roles that hold every channel of type 0 on the other devices receive those of the new devices
// too. The channel rows of the new devices must already exist, as the insert selects from them. It
// opens no transaction itself, so the roles are extended as one unit only inside a caller's.
int CUserStore::ExtendFullRoles(CStore& store, const std::list<qint64>& newDevIds)
{
    if (newDevIds.empty())
        return SVC_OK;
    QStringList marks;
    QVariantList devs;
    for (qint64 id : newDevIds) {
        marks << QStringLiteral("?");
        devs << id;
    }
    // One question mark per device, giving for example (?,?,?) for three, so the ids are bound as
    // values. The same text serves the three queries below, each of which must append devs last.
    const QString inNew = QStringLiteral("(%1)").arg(marks.join(QLatin1Char(',')));
    QSqlDatabase db = store.Connection();
    QSqlQuery roles(db);
    if (!userSql(db, roles, QStringLiteral("SELECT id FROM roles WHERE res_limited <> 0"), {}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<qint64> ids;
    while (roles.next())
        ids.push_back(roles.value(0).toLongLong());
    QSqlQuery total(db);
    if (!userSql(db, total,
                 QStringLiteral("SELECT COUNT(*) FROM channels WHERE chn_type = 0 AND device_id NOT IN ") + inNew, devs,
                 __LINE__)
        || !total.next())
        return SVC_ERR_DB_OPERATE;
    const qint64 others = total.value(0).toLongLong();
    // With no other channel, a role holding none would pass the test below, since 0 < 0 is false,
    // and every limited role would be given the new devices.
    if (others == 0)
        return SVC_OK;
    for (qint64 roleId : ids) {
        QSqlQuery held(db);
        QVariantList args{roleId};
        args += devs;
        // The join counts just levels whose channel still exists, so leftovers of removed channels
        // cannot make up for a missing one.
        if (!userSql(db, held,
                     QStringLiteral("SELECT COUNT(*), MAX(rr.level) FROM role_resources rr JOIN channels c"
                                    " ON c.id = rr.res_id WHERE rr.role_id = ? AND rr.kind = 0 AND rr.level > 0"
                                    " AND c.chn_type = 0 AND c.device_id NOT IN ")
                         + inNew,
                     args, __LINE__)
            || !held.next())
            return SVC_ERR_DB_OPERATE;
        // With 40 other channels, a role holding 39 is skipped. One holding all 40 at levels 1 and
        // 3 gets the new channels at 3, its highest level.
        if (held.value(0).toLongLong() < others)
            continue;
        QSqlQuery ins(db);
        QVariantList insArgs{roleId, held.value(1).toInt()};
        insArgs += devs;
        // OR IGNORE keeps levels the role already has on the new channels. Each inserted row
        // raises the scope version through its trigger.
        if (!userSql(db, ins,
                     QStringLiteral("INSERT OR IGNORE INTO role_resources (role_id, kind, res_id, level)"
                                    " SELECT ?, 0, id, ? FROM channels WHERE chn_type = 0 AND device_id IN ")
                         + inNew,
                     insArgs, __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}
