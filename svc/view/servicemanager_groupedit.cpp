// Renaming channel groups and the cameras in them.

#include "svc/core/servicemanager_p.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr int kMaxGroupNameChars = 64;
const char* const kSource = "servicemanager_groupedit";

int groupLogged(int rc, int line, const char* operation, qint64 id)
{
    return LogOperationResult(rc, kSource, line, operation, QStringLiteral("[%1]").arg(id));
}

} // namespace

int CServiceManager::GroupModifyElement(CGroupBean& group)
{
    SVC_CALL("GroupModifyElement");
    const QString name = QString::fromStdString(group.strName).trimmed();
    if (name.isEmpty() || name.size() > kMaxGroupNameChars)
        return groupLogged(SVC_ERR_INVALID_PARAM, __LINE__, "GroupModifyElement", group.lGroupId);
    QSqlDatabase db = d->store->Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    CWriteTx tx(db);
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    QSqlQuery q(db);
    int rc = FirstRow(RunLoggedSql(db, q, QStringLiteral("SELECT id FROM channel_groups WHERE id = ?"),
                                   {group.lGroupId}, kSource, __LINE__, "group"),
                      q);
    if (rc != SVC_OK)
        return groupLogged(rc, __LINE__, "GroupModifyElement", group.lGroupId);
    QSqlQuery other(db);
    rc = NoRow(RunLoggedSql(db, other,
                            QStringLiteral("SELECT id FROM channel_groups WHERE name = ? AND id <> ?"),
                            {name, group.lGroupId}, kSource, __LINE__, "group name"),
               other, SVC_ERR_NAME_EXISTS);
    if (rc != SVC_OK)
        return groupLogged(rc, __LINE__, "GroupModifyElement", group.lGroupId);
    QSqlQuery upd(db);
    if (!RunLoggedSql(db, upd, QStringLiteral("UPDATE channel_groups SET name = ? WHERE id = ?"),
                      {name, group.lGroupId}, kSource, __LINE__, "group rename")
        || !tx.Commit())
        return groupLogged(SVC_ERR_DB_OPERATE, __LINE__, "GroupModifyElement", group.lGroupId);
    return SVC_OK;
}

int CServiceManager::GroupSetCamera(qint64 cameraId, const CDeviceBean& camera)
{
    // The camera is a video channel: its record with the new name.
    CChannelBean chn;
    int rc = GetChnInfo(cameraId, chn);
    if (rc != SVC_OK)
        return rc;
    chn.strName = camera.strName;
    return ModifyChnInfo(chn);
}
