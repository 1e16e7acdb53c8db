// Permission groups of door access control in the store.

#include "accessstore.h"

#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/device/beans_device.h"
#include "svc/resultcode.h"

#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace {

// Counted in the UTF-16 units of QString after trimming, so a character outside the basic plane
// takes two of the 64.
constexpr int kMaxName = 64;

// Folds the result codes of RunStoreQuery into success or failure; the caller picks the code it
// returns.
bool exec(CStore& store, QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    return RunStoreQuery(store, q, sql, values) == SVC_OK;
}

// Reads the doors by pos, which writeDoors numbers from the saved list, so a group comes back in
// the order it was saved.
int doorsOf(CStore& store, qint64 groupId, QList<qint64>& out)
{
    out.clear();
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("SELECT chn_id FROM acs_group_doors WHERE group_id = ? ORDER BY pos"), {groupId}))
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        out << q.value(0).toLongLong();
    return SVC_OK;
}

// The checks of a group to save; the name trimmed, the doors without
// repeats.
int checkGroup(CStore& store, CAcsPermissionGroupInfo& info)
{
    // This form of test, used throughout, relies on SVC_OK being zero: a nonzero rc leaves with
    // that code.
    if (const int rc = SvcNames::Check(info.strGroupName, "strGroupName"))
        return rc;
    info.strGroupName = info.strGroupName.trimmed();
    if (info.strGroupName.isEmpty() || info.strGroupName.size() > kMaxName || info.lstChnId.isEmpty())
        return SVC_ERR_INVALID_PARAM;
    QSqlQuery q;
    // The same filter as in Templates, so a template which that list leaves out cannot be chosen
    // here either.
    if (info.uTemplateId <= 0
        || !exec(store, q, QStringLiteral("SELECT 1 FROM rec_templates WHERE id = ? AND name <> ''"), {info.uTemplateId}))
        return SVC_ERR_INVALID_PARAM;
    if (!q.next())
        return SVC_ERR_INVALID_PARAM;
    QList<qint64> doors;
    QSet<qint64> seen;
    for (qint64 chn : info.lstChnId) {
        // The first place of a repeated door counts: 7, 9, 7 becomes 7, 9, which writeDoors stores
        // at positions 0 and 1.
        if (seen.contains(chn))
            continue;
        seen.insert(chn);
        // An id that exists as another kind of channel is refused like an unknown one.
        if (!exec(store, q, QStringLiteral("SELECT 1 FROM channels WHERE id = ? AND chn_type = ?"),
                  {chn, int(CHANNEL_TYPE_DOOR)}))
            return SVC_ERR_DB_OPERATE;
        if (!q.next())
            return SVC_ERR_INVALID_PARAM;
        doors << chn;
    }
    // Replaced only after the whole list has passed; a refused list stays as the caller gave it,
    // though the name is already trimmed.
    info.lstChnId = doors;
    // The group itself is left out of the search, so ModifyGroup can save a group under its
    // present name. AddGroup comes here with id 0, which ModifyGroup refuses as a group id.
    if (!exec(store, q, QStringLiteral("SELECT 1 FROM acs_groups WHERE name = ? AND id <> ?"),
              {info.strGroupName, info.lGroupId}))
        return SVC_ERR_DB_OPERATE;
    return q.next() ? int(SVC_ERR_NAME_EXISTS) : int(SVC_OK);
}

int writeDoors(QSqlDatabase& db, const CAcsPermissionGroupInfo& info)
{
    QString error;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM acs_group_doors WHERE group_id = ?"));
    if (!RunWithValues(q, {info.lGroupId}, error))
        return SVC_ERR_DB_OPERATE;
    q.prepare(QStringLiteral("INSERT INTO acs_group_doors (group_id, chn_id, pos) VALUES (?, ?, ?)"));
    for (int i = 0; i < info.lstChnId.size(); ++i) {
        if (!RunWithValues(q, {info.lGroupId, info.lstChnId.at(i), i}, error))
            return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

} // namespace

int CAccessStore::Groups(CStore& store, QList<CAcsPermissionGroupInfo>& out)
{
    out.clear();
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("SELECT id FROM acs_groups ORDER BY name, id"), {}))
        return SVC_ERR_DB_OPERATE;
    // The ids are read out first and each group is then loaded by its own queries; the order by
    // name, then id, carries over to out.
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    for (qint64 id : ids) {
        CAcsPermissionGroupInfo info;
        if (Group(store, id, info) == SVC_OK)
            out << info;
    }
    return SVC_OK;
}

int CAccessStore::Group(CStore& store, qint64 groupId, CAcsPermissionGroupInfo& out)
{
    out = CAcsPermissionGroupInfo();
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("SELECT name, template_id FROM acs_groups WHERE id = ?"), {groupId}))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    // Filled in only once the row is found: after SVC_ERR_NOT_FOUND out is a default object.
    out.lGroupId = groupId;
    out.strGroupName = q.value(0).toString();
    out.uTemplateId = q.value(1).toLongLong();
    return doorsOf(store, groupId, out.lstChnId);
}

int CAccessStore::AddGroup(CStore& store, CAcsPermissionGroupInfo& info)
{
    // An id given by the caller is dropped, and the early returns below leave it at 0.
    info.lGroupId = 0;
    if (const int rc = checkGroup(store, info))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QString error;
    QSqlQuery q(tx.Db());
    q.prepare(QStringLiteral("INSERT INTO acs_groups (name, template_id) VALUES (?, ?)"));
    if (!RunWithValues(q, {info.strGroupName, info.uTemplateId}, error))
        return SVC_ERR_DB_OPERATE;
    // writeDoors keys its rows by this id, so it has to be taken before the doors are written.
    info.lGroupId = q.lastInsertId().toLongLong();
    if (writeDoors(tx.Db(), info) != SVC_OK || !tx.Commit()) {
        // The id belongs to a row that was not committed and must not reach the caller.
        info.lGroupId = 0;
        return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

int CAccessStore::ModifyGroup(CStore& store, CAcsPermissionGroupInfo& info)
{
    CAcsPermissionGroupInfo old;
    // Loaded only to prove that the group exists, since an UPDATE that matches no row would still
    // succeed.
    if (info.lGroupId <= 0 || Group(store, info.lGroupId, old) != SVC_OK)
        return SVC_ERR_NOT_FOUND;
    if (const int rc = checkGroup(store, info))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QString error;
    QSqlQuery q(tx.Db());
    q.prepare(QStringLiteral("UPDATE acs_groups SET name = ?, template_id = ? WHERE id = ?"));
    if (!RunWithValues(q, {info.strGroupName, info.uTemplateId, info.lGroupId}, error))
        return SVC_ERR_DB_OPERATE;
    if (writeDoors(tx.Db(), info) != SVC_OK || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

int CAccessStore::DeleteGroup(CStore& store, qint64 groupId, QString& name)
{
    CAcsPermissionGroupInfo old;
    if (const int rc = Group(store, groupId, old))
        return rc;
    // Read before the row goes; the caller has the name even if the delete then fails.
    name = old.strGroupName;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QString error;
    QSqlQuery q(tx.Db());
    // Both deletes share one transaction, so the group and its door rows go together or stay
    // together.
    q.prepare(QStringLiteral("DELETE FROM acs_group_doors WHERE group_id = ?"));
    if (!RunWithValues(q, {groupId}, error))
        return SVC_ERR_DB_OPERATE;
    q.prepare(QStringLiteral("DELETE FROM acs_groups WHERE id = ?"));
    if (!RunWithValues(q, {groupId}, error) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

int CAccessStore::Templates(CStore& store, std::list<CPlanTemplateInfo>& out)
{
    out.clear();
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("SELECT id, name FROM rec_templates WHERE name <> '' ORDER BY id"), {}))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        CPlanTemplateInfo t;
        t.m_lId = q.value(0).toLongLong();
        t.m_strName = q.value(1).toString().toStdString();
        out.push_back(std::move(t));
    }
    return SVC_OK;
}
