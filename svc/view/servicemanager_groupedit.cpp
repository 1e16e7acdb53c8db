// Renaming channel groups and the cameras in them.

#include "svc/core/servicemanager_p.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/oplog/oplog.h"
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
    const int result = [&]() -> int {
        SVC_CALL("GroupModifyElement");
        const QString name = QString::fromStdString(group.strName).trimmed();
        if (name.isEmpty() || name.size() > kMaxGroupNameChars)
            return groupLogged(SVC_ERR_INVALID_PARAM, __LINE__, "GroupModifyElement", group.lGroupId);
        const qint64 groupId = group.lGroupId;
        const int rc = RunInWriteTx(*d->store, [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            int found = FirstRow(RunLoggedSql(db, q, QStringLiteral("SELECT id FROM channel_groups WHERE id = ?"),
                                              {groupId}, kSource, __LINE__, "group"),
                                 q);
            if (found != SVC_OK)
                return found;
            QSqlQuery other(db);
            found = NoRow(RunLoggedSql(db, other,
                                       QStringLiteral("SELECT id FROM channel_groups WHERE name = ? AND id <> ?"),
                                       {name, groupId}, kSource, __LINE__, "group name"),
                          other, SVC_ERR_NAME_EXISTS);
            if (found != SVC_OK)
                return found;
            QSqlQuery upd(db);
            return RunLoggedSql(db, upd, QStringLiteral("UPDATE channel_groups SET name = ? WHERE id = ?"),
                                {name, groupId}, kSource, __LINE__, "group rename")
                       ? int(SVC_OK)
                       : int(SVC_ERR_DB_OPERATE);
        });
        if (rc != SVC_OK)
            return groupLogged(rc, __LINE__, "GroupModifyElement", groupId);
        return SVC_OK;
    }();
    return OpLog::Logged(*d, result, 7, QString::fromStdString(group.strName).trimmed());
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
