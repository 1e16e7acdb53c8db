// Device discovery on the simulated network: searches, the existence check
// of found devices, the names proposed for them, address changes, and the
// channel groups that found devices are put into.

#include "discoverynet.h"

#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/view/beans_view.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QThread>

namespace {

// Plays a probe of the simulated network in real time and edits the channel groups that found
// devices go into. DevDiscovery gets the matching devices from CDiscoveryNet::Search, waits until
// each one's answer time, marks those already managed through DevCheckExist, and returns when the
// listening window is over. The group methods do their checks and inserts inside one RunInWriteTx
// call and send the channels event only after it succeeded. The wait can be replaced through
// SetDiscoveryWait, which shares the function under a mutex.
constexpr int kDiscoveryMaxName = 64;
const char* const kDiscoverySource = "servicemanager_discovery";

QMutex g_discoveryWaitMutex;
std::function<void(int)> g_discoveryWait;

// Waits ms of the probe's listening time.
void discoveryProbeWait(int ms)
{
    // Two devices with the same answer time give a difference of 0, and an answer later than the
    // window gives a negative rest. Neither may reach msleep, where a negative number would turn
    // into a huge unsigned one.
    if (ms <= 0)
        return;
    // Copied under the lock and called outside it, so SetDiscoveryWait is not held up for the
    // length of a wait.
    std::function<void(int)> wait;
    {
        QMutexLocker lock(&g_discoveryWaitMutex);
        wait = g_discoveryWait;
    }
    if (wait)
        wait(ms);
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

int discoveryLogged(int rc, int line, const char* operation, const QString& subject = QString())
{
    return LogOperationResult(rc, kDiscoverySource, line, operation, subject);
}

// Whether a managed device has the address and port, or the device ID.
int discoveryDeviceExists(CStore& store, const std::string& ip, int port, const std::string& devId, bool& exists)
{
    // Stays false if the query fails, so the return code has to be read before this flag.
    exists = false;
    QSqlQuery q;
    // Either match is enough. The test for an empty ID keeps a device without one from matching
    // stored devices whose serial is empty too, and it is why the ID is bound twice.
    const int rc = RunStoreQuery(store, q,
                                 QStringLiteral("SELECT 1 FROM devices WHERE (ip = ? AND port = ?)"
                                                " OR (? <> '' AND serial = ?) LIMIT 1"),
                                 {QString::fromStdString(ip), port, QString::fromStdString(devId),
                                  QString::fromStdString(devId)});
    if (rc != SVC_OK)
        return rc;
    exists = q.next();
    return SVC_OK;
}

} // namespace

int CServiceManager::DevDiscovery(DevSearchCond cond, std::list<CDiscoveryBean>& lst)
{
    // The caller's list is emptied here and filled only by the swap at the end, so a failed search
    // leaves it empty.
    lst.clear();
    std::list<CDiscoveryNet::Device> found;
    {
        // The call is limited to the search. It ends before the waits, so it isn't held open for
        // the whole window, and DevCheckExist opens its own for each device.
        SVC_CALL("DevDiscovery");
        if (const int rc = CDiscoveryNet::Search(*d->store, cond, found))
            return discoveryLogged(rc, __LINE__, "DevDiscovery",
                          QStringLiteral("%1 - %2").arg(QString::fromStdString(cond.strStartIp),
                                                        QString::fromStdString(cond.strEndIp)));
    }
    // The answers come in over the probe's window, the quickest first.
    std::list<CDiscoveryBean> answers;
    // Answer times count from the start of the probe, so each wait is only the difference to the
    // last one. Answers at 100, 250 and 250 ms wait 100, 150 and 0 ms, and the final wait of 1750
    // ms fills the window of 2000. This relies on the devices coming in answer order.
    int waited = 0;
    for (const CDiscoveryNet::Device& dev : found) {
        discoveryProbeWait(dev.nAnswerMs - waited);
        waited = dev.nAnswerMs;
        CDiscoveryBean bean = dev.bean;
        CDeviceBean probe;
        probe.strIp = bean.strIp;
        probe.nPort = bean.nPort;
        // The mark is compared as a device ID for protocol 2 only. For others the empty ID
        // switches that half of the query off, leaving address and port to decide.
        probe.strDevId = bean.nProtocol == 2 ? bean.strDevMark : std::string();
        // Only SVC_ERR_EXISTS counts as added, so a device whose check failed is listed as not
        // added.
        bean.bAdded = DevCheckExist(probe) == SVC_ERR_EXISTS;
        answers.push_back(bean);
    }
    discoveryProbeWait(CDiscoveryNet::kProbeWindowMs - waited);
    lst.swap(answers);
    return SVC_OK;
}

int CServiceManager::DevCheckExist(CDeviceBean& dev)
{
    SVC_CALL("DevCheckExist");
    bool exists = false;
    if (const int rc = discoveryDeviceExists(*d->store, dev.strIp, dev.nPort, dev.strDevId, exists))
        return rc;
    // SVC_ERR_EXISTS is the answer yes here, not a failure. SVC_OK means that no managed device
    // matches, and another code that the check itself didn't work.
    return exists ? SVC_ERR_EXISTS : SVC_OK;
}

std::string CServiceManager::MakeupDevCamName(int /*nKind*/, tagDevSubType subType, const char* szDevId,
                                               const char* szModel, const char* szIp)
{
    // A null pointer is replaced by an empty string, so it is treated like a missing value in the
    // choices below.
    const QString id = QString::fromUtf8(szDevId ? szDevId : "");
    const QString ip = QString::fromUtf8(szIp ? szIp : "");
    QString model = QString::fromUtf8(szModel ? szModel : "").trimmed();
    // The subtype supplies a word only when the model is missing or blank.
    if (model.isEmpty()) {
        switch (int(subType)) {
        case DEV_SUBTYPE_NVR:
            model = QStringLiteral("NVR");
            break;
        case DEV_SUBTYPE_IPC:
            model = QStringLiteral("IPC");
            break;
        case DEV_SUBTYPE_INPUT_NODE:
            model = QStringLiteral("Encoder");
            break;
        default:
            model = QStringLiteral("Device");
            break;
        }
    }
    // A GB28181 device may have no address yet: its ID names it then.
    const QString where = ip.isEmpty() || ip == QLatin1String("0.0.0.0") ? id : ip;
    QString name = where.isEmpty() ? model : QStringLiteral("%1_%2").arg(model, where);
    // The cut is made at the end, so a long model keeps its beginning and the address or ID is
    // shortened. The limit is the one GroupAddElement sets for group names.
    return name.left(kDiscoveryMaxName).toStdString();
}

int CServiceManager::DevOnvifModifyIpAddr(const CDeviceMarker& marker, const char* szUser, const char* szPassword,
                                          const CDeviceAddrBean& addr)
{
    const int result = [&]() -> int {
        SVC_CALL("DevOnvifModifyIpAddr");
        // Built from the marker, so a failure is logged under the address the device was looked
        // for at, not the new one. The password goes to ModifyAddress and into neither log text.
        const QString subject = QStringLiteral("%1:%2").arg(QString::fromStdString(marker.strIp)).arg(marker.nPort);
        const int rc = CDiscoveryNet::ModifyAddress(*d->store, marker, szUser ? szUser : "", szPassword ? szPassword : "",
                                                    addr);
        return rc == SVC_OK ? int(SVC_OK) : discoveryLogged(rc, __LINE__, "DevOnvifModifyIpAddr", subject);
    }();
    return SvcOps::Logged(*d, "DevOnvifModifyIpAddr", result, QString::fromStdString(marker.strIp),
                          QString::fromStdString(addr.strIp));

}

int CServiceManager::GroupAddElement(CGroupBean& group)
{
    const int result = [&]() -> int {
        SVC_CALL("GroupAddElement");
        if (const int rc = SvcNames::Check(group.strName, "strName"))
            return discoveryLogged(rc, __LINE__, "GroupAddElement");
        // Trimmed before both tests and stored that way, so "Hall " and "Hall" are the same name
        // to the duplicate check, and outer spaces don't count towards the 64.
        const QString name = QString::fromStdString(group.strName).trimmed();
        if (name.isEmpty() || name.size() > kDiscoveryMaxName)
            return discoveryLogged(SVC_ERR_INVALID_PARAM, __LINE__, "GroupAddElement");
        qint64 newId = 0;
        // The name check, the choice of the number and the insert run in one transaction, so that
        // no other write can take the name or the number in between.
        const int rc = RunInWriteTx(*d->store, [&](QSqlDatabase& db) {
            QSqlQuery same(db);
            // NoRow turns the usual sense round: a row found means the name is taken and gives
            // SVC_ERR_NAME_EXISTS.
            int found = NoRow(RunLoggedSql(db, same, QStringLiteral("SELECT id FROM channel_groups WHERE name = ?"),
                                           {name}, kDiscoverySource, __LINE__, "group name"),
                              same, SVC_ERR_NAME_EXISTS);
            if (found != SVC_OK)
                return found;
            QSqlQuery next(db);
            // MAX over an empty table is NULL, which COALESCE makes 0, so the first group gets id
            // 1 and order 1. With ids 1, 2 and 5 the next is 6, as gaps aren't filled.
            found = FirstRow(RunLoggedSql(db, next,
                                          QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1, COALESCE(MAX(sort_order), 0) + 1"
                                                         " FROM channel_groups"),
                                          {}, kDiscoverySource, __LINE__, "group id"),
                             next);
            if (found != SVC_OK)
                return found;
            newId = next.value(0).toLongLong();
            QSqlQuery ins(db);
            return RunLoggedSql(db, ins, QStringLiteral("INSERT INTO channel_groups (id, name, sort_order) VALUES (?, ?, ?)"),
                                {newId, name, next.value(1)}, kDiscoverySource, __LINE__, "group add")
                       ? int(SVC_OK)
                       : int(SVC_ERR_DB_OPERATE);
        });
        if (rc != SVC_OK)
            return discoveryLogged(rc, __LINE__, "GroupAddElement", name);
        // Set only after the transaction succeeded, so a failed add leaves the id in the caller's
        // bean untouched.
        group.lGroupId = newId;
        d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "GroupAddElement", result, QString::fromStdString(group.strName).trimmed());

}

int CServiceManager::GroupAddDevices(qint64 groupId, const std::list<DEV_ID>& lstDevId)
{
    SVC_CALL("GroupAddDevices");
    const QString subject = QStringLiteral("group %1").arg(groupId);
    if (lstDevId.empty())
        return discoveryLogged(SVC_ERR_INVALID_PARAM, __LINE__, "GroupAddDevices", subject);
    // One transaction covers the whole list, and the loop ends at the first unknown device,
    // returning its code without sending the event.
    const int rc = RunInWriteTx(*d->store, [&](QSqlDatabase& db) {
        QSqlQuery g(db);
        int found = FirstRow(RunLoggedSql(db, g, QStringLiteral("SELECT id FROM channel_groups WHERE id = ?"),
                                          {groupId}, kDiscoverySource, __LINE__, "group"),
                             g);
        if (found != SVC_OK)
            return found;
        for (DEV_ID devId : lstDevId) {
            QSqlQuery dev(db);
            found = FirstRow(RunLoggedSql(db, dev, QStringLiteral("SELECT id FROM devices WHERE id = ?"), {devId},
                                          kDiscoverySource, __LINE__, "device"),
                             dev);
            if (found != SVC_OK)
                return found;
            // Its video channels join the end of the group, in their order.
            QSqlQuery ins(db);
            // The offset is the group's highest order before this device. If that is 4, channels 1
            // to 3 get 5, 6 and 7, and the next device starts after 7 because the maximum is read
            // again. OR IGNORE passes over rows that would break a uniqueness rule of the table
            // instead of failing the statement.
            if (!RunLoggedSql(db, ins,
                              QStringLiteral("INSERT OR IGNORE INTO channel_group_members (group_id, chn_id, sort_order)"
                                             " SELECT ?, c.id, (SELECT COALESCE(MAX(sort_order), 0) FROM"
                                             " channel_group_members WHERE group_id = ?) + c.chn_no"
                                             " FROM channels c WHERE c.device_id = ? AND c.chn_type = 0 ORDER BY c.chn_no"),
                              {groupId, groupId, devId}, kDiscoverySource, __LINE__, "group members"))
                return int(SVC_ERR_DB_OPERATE);
        }
        return int(SVC_OK);
    });
    if (rc != SVC_OK)
        return discoveryLogged(rc, __LINE__, "GroupAddDevices", subject);
    d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
    return SVC_OK;
}

namespace svc_test {

void SetDiscoveryWait(std::function<void(int)> wait)
{
    // An empty function restores the real sleep, since discoveryProbeWait falls back to it.
    QMutexLocker lock(&g_discoveryWaitMutex);
    g_discoveryWait = std::move(wait);
}

} // namespace svc_test
