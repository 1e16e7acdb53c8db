#include "favouritestore.h"

#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace {

const char kFavouriteRootCode[] = "$$ORG_Favorite";

bool favExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "favouritestore", line, "favourites query");
}

// The root's id, 0 when there is none; false when the query failed.
bool favRoot(QSqlDatabase& db, ORG_ID& rootId)
{
    rootId = 0;
    QSqlQuery q;
    if (!favExec(db, q,
                 QStringLiteral("SELECT id FROM organisations WHERE parent_id = 0 AND logical = 1"
                                " AND (code = ? OR org_type = ?) ORDER BY sort_order, id LIMIT 1"),
                 {QLatin1String(kFavouriteRootCode), int(ORG_TYPE_FAVORITE)}, __LINE__))
        return false;
    if (q.next())
        rootId = q.value(0).toLongLong();
    return true;
}

// The level of a favourite folder (root 1), 0 when orgId is none; false
// when a query failed.
bool favLevel(QSqlDatabase& db, ORG_ID rootId, ORG_ID orgId, int& level)
{
    level = 0;
    QSqlQuery q;
    int depth = 1;
    for (ORG_ID id = orgId; id != 0 && depth <= CFavouriteStore::kMaxLevel + 1; ++depth) {
        if (id == rootId) {
            level = depth;
            return true;
        }
        if (!favExec(db, q, QStringLiteral("SELECT parent_id, org_type, logical FROM organisations WHERE id = ?"), {id},
                     __LINE__))
            return false;
        if (!q.next() || q.value(1).toInt() != ORG_TYPE_FAVORITE || q.value(2).toInt() == 0)
            return true;
        id = q.value(0).toLongLong();
    }
    // Deeper than any folder may be: counts as beyond the limit.
    level = rootId != 0 && depth > CFavouriteStore::kMaxLevel + 1 ? CFavouriteStore::kMaxLevel + 1 : 0;
    return true;
}

// The level of a channel group (top level 1; 0 for parent 0), counted up
// its parents: 8 unknown or not a channel group, 14 for a chain longer than
// any group may be (a parent cycle ends there too).
int groupLevel(QSqlDatabase& db, ORG_ID orgId, int& level)
{
    level = 0;
    QSqlQuery q;
    QSet<ORG_ID> visited;
    for (ORG_ID id = orgId; id != 0;) {
        if (visited.contains(id) || level > CFavouriteStore::kMaxGroupLevel)
            return SVC_ERR_RANGE;
        visited.insert(id);
        if (!favExec(db, q, QStringLiteral("SELECT parent_id, org_type, logical FROM organisations WHERE id = ?"), {id},
                     __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (!q.next())
            return SVC_ERR_NOT_FOUND;
        if (q.value(1).toInt() != ORG_TYPE_CHANNEL_GROUP || q.value(2).toInt() == 0)
            return level == 0 ? int(SVC_ERR_INVALID_PARAM) : int(SVC_ERR_NOT_FOUND);
        ++level;
        id = q.value(0).toLongLong();
    }
    return SVC_OK;
}

int favCheckName(const std::string& name, QString& out)
{
    out.clear();
    if (const int rc = SvcNames::Check(name, "strName"))
        return rc;
    out = QString::fromStdString(name).trimmed();
    return out.isEmpty() || out.size() > CFavouriteStore::kMaxNameLength ? int(SVC_ERR_INVALID_PARAM) : int(SVC_OK);
}

// 2033 when another organisation of the type under the parent has the name.
int favSiblingName(QSqlDatabase& db, ORG_ID parentId, int type, const QString& name, ORG_ID selfId)
{
    QSqlQuery q;
    const bool ran = favExec(db, q,
                             QStringLiteral("SELECT 1 FROM organisations WHERE parent_id = ? AND org_type = ? AND name = ?"
                                            " AND id != ?"),
                             {parentId, type, name, selfId}, __LINE__);
    return NoRow(ran, q, SVC_ERR_NAME_EXISTS);
}

} // namespace

unsigned CFavouriteStore::ModuleAbility(unsigned mask)
{
    switch (mask) {
    case kModuleWall: return 0x1;
    case kModuleDownload:
    case kModulePlaybackPage: return 0x2;
    default: return mask;
    }
}

int CFavouriteStore::Root(CStore& store, ORG_ID& rootId)
{
    rootId = -1;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    ORG_ID id = 0;
    if (!favRoot(db, id))
        return SVC_ERR_DB_OPERATE;
    if (id == 0)
        return SVC_ERR_NOT_FOUND;
    rootId = id;
    return SVC_OK;
}

int CFavouriteStore::Add(CStore& store, COrgBean& org)
{
    QString name;
    if (const int rc = favCheckName(org.strName, name))
        return rc;
    if (org.nOrgType < 0)
        return SVC_ERR_INVALID_PARAM;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    bool logical = false;
    if (org.nOrgType == ORG_TYPE_FAVORITE) {
        ORG_ID rootId = 0;
        int level = 0;
        if (!favRoot(tx.Db(), rootId) || !favLevel(tx.Db(), rootId, org.lParentId, level))
            return SVC_ERR_DB_OPERATE;
        if (level == 0)
            return SVC_ERR_INVALID_PARAM;
        if (level >= kMaxLevel)
            return SVC_ERR_RANGE;
        logical = true;
    } else if (org.nOrgType == ORG_TYPE_CHANNEL_GROUP) {
        // Under any channel group, the default ones (Signal Source, IPC,
        // Input Node) too; another kind of parent is refused below.
        int level = 0;
        if (const int rc = groupLevel(tx.Db(), org.lParentId, level))
            return rc;
        if (level >= kMaxGroupLevel)
            return SVC_ERR_RANGE;
        logical = true;
    } else if (org.lParentId != 0) {
        const bool ran = favExec(tx.Db(), q, QStringLiteral("SELECT 1 FROM organisations WHERE id = ?"), {org.lParentId},
                                 __LINE__);
        if (const int rc = FirstRow(ran, q))
            return rc;
    }
    if (const int rc = favSiblingName(tx.Db(), org.lParentId, org.nOrgType, name, 0))
        return rc;
    if (!favExec(tx.Db(), q,
                 QStringLiteral("INSERT INTO organisations (parent_id, org_type, name, code, logical, sort_order)"
                                " VALUES (?, ?, ?, '', ?, (SELECT COALESCE(MAX(sort_order), 0) + 1 FROM organisations"
                                " WHERE parent_id = ?))"),
                 {org.lParentId, org.nOrgType, name, logical ? 1 : 0, org.lParentId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    const ORG_ID newId = q.lastInsertId().toLongLong();
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    org.lOrgId = newId;
    org.strName = name.toStdString();
    org.strCode.clear();
    return SVC_OK;
}

int CFavouriteStore::Rename(CStore& store, const COrgBean& org)
{
    QString name;
    if (const int rc = favCheckName(org.strName, name))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran = favExec(tx.Db(), q, QStringLiteral("SELECT parent_id, org_type FROM organisations WHERE id = ?"),
                             {org.lOrgId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    const ORG_ID parentId = q.value(0).toLongLong();
    const int type = q.value(1).toInt();
    if (const int rc = favSiblingName(tx.Db(), parentId, type, name, org.lOrgId))
        return rc;
    if (!favExec(tx.Db(), q, QStringLiteral("UPDATE organisations SET name = ? WHERE id = ?"), {name, org.lOrgId},
                 __LINE__))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CFavouriteStore::LogicBean(CStore& store, ORG_ID orgId, COrgBean& out)
{
    out = COrgBean();
    bool logical = false;
    if (const int rc = store.OrgIsLogical(orgId, logical))
        return rc;
    if (!logical)
        return SVC_ERR_NOT_FOUND;
    return store.OrgBean(orgId, out);
}

int CFavouriteStore::Delete(CStore& store, const std::list<qint64>& ids, bool& unfiled)
{
    unfiled = false;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    QSet<qint64> seen;
    for (qint64 id : ids) {
        if (seen.contains(id))
            return SVC_ERR_NOT_FOUND;
        seen.insert(id);
    }
    // Whole subtrees only: an organisation goes with every one below it, or
    // nothing is deleted. The default organisations stay.
    for (qint64 id : ids) {
        if (id >= 1 && id <= kLastDefaultOrgId)
            return SVC_ERR_INVALID_PARAM;
        const bool ran = favExec(
            tx.Db(), q,
            QStringLiteral("SELECT code, (SELECT COUNT(*) FROM devices d WHERE d.org_id = o.id) FROM organisations o"
                           " WHERE o.id = ?"),
            {id}, __LINE__);
        if (const int rc = FirstRow(ran, q))
            return rc;
        if (!q.value(0).toString().isEmpty() || q.value(1).toInt() > 0)
            return SVC_ERR_INVALID_PARAM;
        if (!favExec(tx.Db(), q, QStringLiteral("SELECT id FROM organisations WHERE parent_id = ?"), {id}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        while (q.next()) {
            if (!seen.contains(q.value(0).toLongLong()))
                return SVC_ERR_INVALID_PARAM;
        }
    }
    bool any = false;
    for (qint64 id : ids) {
        if (!favExec(tx.Db(), q, QStringLiteral("DELETE FROM org_channels WHERE org_id = ?"), {id}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        any = any || q.numRowsAffected() > 0;
        if (!favExec(tx.Db(), q, QStringLiteral("DELETE FROM organisations WHERE id = ?"), {id}, __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    unfiled = any;
    return SVC_OK;
}

int CFavouriteStore::Unfile(CStore& store, ORG_ID orgId, const QSet<qint64>& chnIds, bool& removed)
{
    removed = false;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran = favExec(tx.Db(), q, QStringLiteral("SELECT 1 FROM organisations WHERE id = ?"), {orgId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    bool any = false;
    for (qint64 chnId : chnIds) {
        if (!favExec(tx.Db(), q, QStringLiteral("DELETE FROM org_channels WHERE org_id = ? AND chn_id = ?"),
                     {orgId, chnId}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        any = any || q.numRowsAffected() > 0;
    }
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    removed = any;
    return SVC_OK;
}

int CFavouriteStore::UnfileFavourite(CStore& store, CHN_ID chnId)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    ORG_ID rootId = 0;
    if (!favRoot(tx.Db(), rootId))
        return SVC_ERR_DB_OPERATE;
    if (rootId == 0)
        return SVC_ERR_NOT_FOUND;
    QSqlQuery q;
    // The root and every favourite folder below it.
    if (!favExec(tx.Db(), q,
                 QStringLiteral("WITH RECURSIVE fav(id) AS (SELECT ? UNION SELECT o.id FROM organisations o JOIN fav"
                                " ON o.parent_id = fav.id WHERE o.org_type = ? AND o.logical = 1)"
                                " DELETE FROM org_channels WHERE chn_id = ? AND org_id IN (SELECT id FROM fav)"),
                 {rootId, int(ORG_TYPE_FAVORITE), chnId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (q.numRowsAffected() <= 0)
        return SVC_ERR_NOT_FOUND;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}
