/*
 * Reads and writes the role permissions, the wall-edit roles, the withheld capabilities and the
 * disk mode, each call on the store's own connection. Membership is stored as the presence of a
 * row: a role has a right when its row exists, while a capability's row means that it is withheld.
 * Getters reset their output before they query, so a failed read leaves a defined value behind.
 * Only replacing a role's permissions takes several statements, and it runs them in one
 * transaction.
 */
#include "rightsstore.h"

#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

const char kDiskModeKey[] = "rights.disk_mode";

bool run(QSqlQuery& q, int line)
{
    return RunLoggedQuery(q, "rightsstore", line, "Rights query failed");
}

} // namespace

int CRightsStore::Capability(CStore& store, int capability, int& offered)
{
    offered = 0;
    // An id out of range is answered as withheld with SVC_OK, not as an error; SetCapability
    // rejects the same id.
    if (capability < 0 || capability > kMaxCapability)
        return SVC_OK;
    QSqlQuery q(store.Connection());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM ui_capabilities_off WHERE capability = ?"));
    q.addBindValue(capability);
    if (!run(q, __LINE__) || !q.next())
        return SVC_ERR_DB_OPERATE;
    // The table lists what is off, so the count is inverted: no row gives 1, a row gives 0. An
    // empty table therefore offers every capability.
    offered = q.value(0).toInt() == 0 ? 1 : 0;
    return SVC_OK;
}

int CRightsStore::SetCapability(CStore& store, int capability, bool offered)
{
    if (capability < 0 || capability > kMaxCapability)
        return SVC_ERR_INVALID_PARAM;
    // Offering deletes the row and withholding inserts it. Repeating either call succeeds: the
    // delete then matches nothing, and OR IGNORE skips a row that is already there under a
    // uniqueness rule.
    QSqlQuery q(store.Connection());
    q.prepare(offered ? QStringLiteral("DELETE FROM ui_capabilities_off WHERE capability = ?")
                      : QStringLiteral("INSERT OR IGNORE INTO ui_capabilities_off (capability) VALUES (?)"));
    q.addBindValue(capability);
    return run(q, __LINE__) ? SVC_OK : SVC_ERR_DB_OPERATE;
}

int CRightsStore::RoleHolds(CStore& store, qint64 roleId, int permission, bool& holds)
{
    holds = false;
    // Asked at every changing call: its statement is kept.
    CStoreQuery q(store.Connection(),
                  QStringLiteral("SELECT COUNT(*) FROM role_permissions WHERE role_id = ? AND permission = ?"));
    if (!q.Run({roleId, permission}, "rightsstore", __LINE__, "Rights query failed") || !q->next())
        return SVC_ERR_DB_OPERATE;
    holds = q->value(0).toInt() > 0;
    return SVC_OK;
}

int CRightsStore::RolePermissions(CStore& store, qint64 roleId, std::list<int>& out)
{
    out.clear();
    QSqlQuery q(store.Connection());
    // The rows are read once from first to last, so the driver need not cache them for going back.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT permission FROM role_permissions WHERE role_id = ? ORDER BY permission"));
    q.addBindValue(roleId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q, out, [](const QSqlQuery& row) { return row.value(0).toInt(); });
    return SVC_OK;
}

int CRightsStore::SetRolePermissions(CStore& store, qint64 roleId, const std::list<int>& permissions)
{
    // The whole list is checked before the transaction opens: {5, 39} is rejected without the 5
    // being written or the old rows deleted.
    for (int p : permissions) {
        if (p < 0 || p > kMaxPermission)
            return SVC_ERR_INVALID_PARAM;
    }
    QSqlDatabase db = store.Connection();
    if (!db.transaction())
        return SVC_ERR_DB_OPERATE;
    bool ok = true;
    {
        // Both queries live only in this block, so they are gone before the commit or rollback
        // below and no statement is still open on the connection then.
        QSqlQuery del(db);
        del.prepare(QStringLiteral("DELETE FROM role_permissions WHERE role_id = ?"));
        del.addBindValue(roleId);
        ok = run(del, __LINE__);
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("INSERT OR IGNORE INTO role_permissions (role_id, permission) VALUES (?, ?)"));
        // The first failed statement ends the loop through ok, and the rollback then brings the
        // deleted rows back. An empty list runs no insert, which leaves the role without
        // permissions.
        for (auto it = permissions.begin(); ok && it != permissions.end(); ++it) {
            ins.bindValue(0, roleId);
            ins.bindValue(1, *it);
            ok = run(ins, __LINE__);
        }
    }
    if (!ok) {
        db.rollback();
        return SVC_ERR_DB_OPERATE;
    }
    return db.commit() ? SVC_OK : SVC_ERR_DB_OPERATE;
}

int CRightsStore::RoleEditsWalls(CStore& store, qint64 roleId, bool& edits)
{
    edits = false;
    QSqlQuery q(store.Connection());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM role_wall_edit WHERE role_id = ?"));
    q.addBindValue(roleId);
    if (!run(q, __LINE__) || !q.next())
        return SVC_ERR_DB_OPERATE;
    edits = q.value(0).toInt() > 0;
    return SVC_OK;
}

// As with capabilities, only the row's presence counts; here, though, the row grants, so true
// inserts and false deletes.
int CRightsStore::SetRoleEditsWalls(CStore& store, qint64 roleId, bool edits)
{
    QSqlQuery q(store.Connection());
    q.prepare(edits ? QStringLiteral("INSERT OR IGNORE INTO role_wall_edit (role_id) VALUES (?)")
                    : QStringLiteral("DELETE FROM role_wall_edit WHERE role_id = ?"));
    q.addBindValue(roleId);
    return run(q, __LINE__) ? SVC_OK : SVC_ERR_DB_OPERATE;
}

int CRightsStore::DiskMode(CStore& store, int& value)
{
    value = 0;
    QString text;
    // A setting that can't be read leaves the 0 set above, and text that is no number also
    // converts to 0; the caller gets SVC_OK either way.
    if (store.ReadSetting(QLatin1String(kDiskModeKey), text))
        value = text.toInt();
    return SVC_OK;
}

int CRightsStore::SetDiskMode(CStore& store, int value)
{
    return store.WriteSetting(QLatin1String(kDiskModeKey), QString::number(value)) ? SVC_OK : SVC_ERR_DB_OPERATE;
}
