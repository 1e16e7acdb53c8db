// Renaming channel groups and the cameras in them.

#include "svc/core/servicemanager_p.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/oplog/oplog.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/wall/kvmgrouprights.h"
#include "svc/view/beans_view.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// Counted in QString units after trimming, that is UTF-16 code units: 64 letters pass, 65 are
// refused, and a character outside the basic plane counts as two.
constexpr int kMaxGroupNameChars = 64;
const char* const kSource = "servicemanager_groupedit";

// The line is a parameter because __LINE__ written here would name this helper and not the check
// that failed. Callers return the result directly, so it takes the place of rc. The id is logged
// in brackets, for example [42].
int groupLogged(int rc, int line, const char* operation, qint64 id)
{
    return LogOperationResult(rc, kSource, line, operation, QStringLiteral("[%1]").arg(id));
}

} // namespace

int CServiceManager::GroupModifyElement(CGroupBean& group)
{
    // The work sits in a lambda so that an early return leaves just the lambda and control still
    // reaches the SvcOps::Logged call below, with failures as well as successes. A return added
    // outside it would skip that entry.
    const int result = [&]() -> int {
        SVC_CALL("GroupModifyElement");
        if (const int rc = SvcNames::Check(group.strName, "strName"))
            return groupLogged(rc, __LINE__, "GroupModifyElement", group.lGroupId);
        // The trimmed copy is what gets measured, compared and stored, so "  Lobby " becomes
        // "Lobby" in the table. The caller's record keeps its text as passed.
        const QString name = QString::fromStdString(group.strName).trimmed();
        if (name.isEmpty() || name.size() > kMaxGroupNameChars)
            return groupLogged(SVC_ERR_INVALID_PARAM, __LINE__, "GroupModifyElement", group.lGroupId);
        const qint64 groupId = group.lGroupId;
        // Lookup, name check and update share one write transaction, so no other writer can take
        // the name between the check and the update.
        const int rc = RunInWriteTx(*d->store, [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            int found = FirstRow(RunLoggedSql(db, q, QStringLiteral("SELECT id FROM channel_groups WHERE id = ?"),
                                              {groupId}, kSource, __LINE__, "group"),
                                 q);
            if (found != SVC_OK)
                return found;
            QSqlQuery other(db);
            // The condition id <> ? leaves the group itself out, so saving a group under the name
            // it already has passes. The column sets no collation, so SQLite compares exactly:
            // "Lobby" and "lobby" are different names.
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
    return SvcOps::Logged(*d, "GroupModifyElement", result, QString::fromStdString(group.strName).trimmed());
}

namespace {

// The name of a channel group (its id when unknown), inside a call.
QString channelGroupName(CServiceManagerPrivate& d, qint64 groupId)
{
    QSqlDatabase db = d.store->Connection();
    QSqlQuery q(db);
    if (RunLoggedSql(db, q, QStringLiteral("SELECT name FROM channel_groups WHERE id = ?"), {groupId}, kSource,
                     __LINE__, "group name")
        && q.next())
        return q.value(0).toString();
    return QString::number(groupId);
}

} // namespace

int CServiceManager::GroupSetCamera(qint64 cameraId, const CDeviceBean& camera)
{
    SVC_CALL("GroupSetCamera");
    // The camera is a video channel: its record with the new name.
    CChannelBean chn;
    // Reads the full record first because ModifyChnInfo is handed a whole channel: from a blank
    // record the other fields would go in as defaults. Of camera just strName is used.
    int rc = GetChnInfo(cameraId, chn);
    if (rc != SVC_OK)
        return rc;
    chn.strName = camera.strName;
    return ModifyChnInfo(chn);
}

namespace {

// The video channels an import entry names: a channel id as decimal text,
// or the device ID text of a camera (all its video channels, in order).
int camerasOfEntry(QSqlDatabase& db, const CCameraInfo& entry, QList<qint64>& out)
{
    const QString id = QString::fromStdString(entry.strId).trimmed();
    if (id.isEmpty())
        return SVC_ERR_INVALID_PARAM;
    bool isNumber = false;
    // isNumber tells whether the whole text is a number. "1024" is tried as a channel id first; if
    // no video channel has it, the code goes on to the serial lookup, since a serial may consist
    // of digits too. "cam-7" goes there directly.
    const qint64 chnId = id.toLongLong(&isNumber);
    QSqlQuery q(db);
    if (isNumber) {
        if (!RunLoggedSql(db, q, QStringLiteral("SELECT id FROM channels WHERE id = ? AND chn_type = 0"), {chnId},
                          kSource, __LINE__, "camera"))
            return SVC_ERR_DB_OPERATE;
        if (q.next()) {
            out.append(chnId);
            return SVC_OK;
        }
    }
    if (!RunLoggedSql(db, q,
                      QStringLiteral("SELECT c.id FROM channels c JOIN devices d ON d.id = c.device_id"
                                     " WHERE d.serial = ? AND c.chn_type = 0 ORDER BY c.chn_no"),
                      {id}, kSource, __LINE__, "device cameras"))
        return SVC_ERR_DB_OPERATE;
    // out collects the channels of several entries, so its growth and not its emptiness shows
    // whether this device gave a channel. With 3 ids already there and none found, the size stays
    // 3 and the entry is reported as not found.
    const int before = out.size();
    while (q.next())
        out.append(q.value(0).toLongLong());
    return out.size() > before ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

} // namespace

int CServiceManager::GroupImportCamera(qint64 groupId, std::list<CCameraInfo>& cameras)
{
    QString name;
    const int result = [&]() -> int {
        SVC_CALL("GroupImportCamera");
        name = channelGroupName(*d, groupId);
        if (cameras.empty())
            return groupLogged(SVC_ERR_INVALID_PARAM, __LINE__, "GroupImportCamera", groupId);
        const int rc = RunInWriteTx(*d->store, [&](QSqlDatabase& db) {
            QSqlQuery g(db);
            int found = FirstRow(RunLoggedSql(db, g, QStringLiteral("SELECT id FROM channel_groups WHERE id = ?"),
                                              {groupId}, kSource, __LINE__, "group"),
                                 g);
            if (found != SVC_OK)
                return found;
            // The entries are resolved before the first insert, so one bad entry ends the import
            // with nothing added to the group.
            QList<qint64> chnIds;
            for (const CCameraInfo& entry : cameras) {
                if (const int entryRc = camerasOfEntry(db, entry, chnIds))
                    return entryRc;
            }
            for (qint64 chnId : chnIds) {
                QSqlQuery ins(db);
                // Each insert takes the group's highest sort_order plus one and sees the inserts
                // before it: a group ending at 4 gives new members 5 and 6, an empty one starts at
                // 1. OR IGNORE skips a channel that is already a member, which keeps its old
                // place.
                if (!RunLoggedSql(db, ins,
                                  QStringLiteral("INSERT OR IGNORE INTO channel_group_members (group_id, chn_id, sort_order)"
                                                 " VALUES (?, ?, (SELECT COALESCE(MAX(sort_order), 0) + 1 FROM"
                                                 " channel_group_members WHERE group_id = ?))"),
                                  {groupId, chnId, groupId}, kSource, __LINE__, "group members"))
                    return int(SVC_ERR_DB_OPERATE);
            }
            return int(SVC_OK);
        });
        if (rc != SVC_OK)
            return groupLogged(rc, __LINE__, "GroupImportCamera", groupId);
        d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "GroupImportCamera", result, name);

}

int CServiceManager::GroupDeleteCamera(std::list<qint64>& cameraIds)
{
    QStringList names;
    const int result = [&]() -> int {
        SVC_CALL("GroupDeleteCamera");
        for (qint64 chnId : cameraIds)
            names << SvcOps::ChannelName(*d, chnId);
        if (cameraIds.empty())
            return groupLogged(SVC_ERR_INVALID_PARAM, __LINE__, "GroupDeleteCamera", 0);
        bool removed = false;
        const int rc = RunInWriteTx(*d->store, [&](QSqlDatabase& db) {
            for (qint64 chnId : cameraIds) {
                QSqlQuery del(db);
                // There is no group in the condition: a camera leaves every group it belongs to.
                // The channel row itself stays.
                if (!RunLoggedSql(db, del, QStringLiteral("DELETE FROM channel_group_members WHERE chn_id = ?"), {chnId},
                                  kSource, __LINE__, "group member"))
                    return int(SVC_ERR_DB_OPERATE);
                // One deleted row is enough for success. Of three ids with one a group member the
                // result is SVC_OK; SVC_ERR_NOT_FOUND comes back when none of them was in a group.
                removed = removed || del.numRowsAffected() > 0;
            }
            return removed ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
        });
        if (rc != SVC_OK)
            return groupLogged(rc, __LINE__, "GroupDeleteCamera", cameraIds.front());
        d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "GroupDeleteCamera", result, names.join(QLatin1Char(',')));

}
