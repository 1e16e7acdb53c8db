// The network keyboard: its cameras and walls, and the look-ups its pages use.

#include "netkbnotices.h"
#include "netkbstore.h"

#include "svc/core/queryrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/wall/wallstore.h"
#include "svc/view/beans_view.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace NetKBNotices {

// Translates events of other groups into the kind of keyboard change they cause. Code and group
// are tested together, and 0 is the answer for every other pair. A renamed device counts under the
// wall names kind, just as a changed wall does.
qint64 FollowCode(int code, tagEventGroup group)
{
    if (group == EVENT_GROUP_DEVICE && code == EVENT_CHANNELS_CHANGED)
        return NETKB_CHANGE_CAMERAS;
    if ((group == EVENT_GROUP_DEVICE && code == EVENT_DEVICES_CHANGED)
        || (group == EVENT_GROUP_WALL && code == EVENT_WALL_CHANGED))
        return NETKB_CHANGE_WALL_NAMES;
    return 0;
}

void Publish(CServiceManagerPrivate& d, qint64 what)
{
    // The kind of change travels as the last argument of the event. It goes to the group that
    // NetKBAttachDeviceUpdateEvent subscribes to; the two must stay the same or observers hear
    // nothing.
    d.bus.Publish(CEventBean(EVENT_NETKB_CHANGED, 0, 0, what), {static_cast<long long>(EVENT_GROUP_NETKB)});
}

} // namespace NetKBNotices

namespace {

// The names of the channels, joined for a log line (ids unknown by number).
QString channelNames(CServiceManagerPrivate& d, const std::list<CNetKBCameraInfo>& entries)
{
    QStringList names;
    for (const CNetKBCameraInfo& e : entries)
        names << SvcOps::ChannelName(d, e.lCameraId);
    return names.join(QLatin1Char(','));
}

// Gives a text for the log in any case. Without a store, with a failed look-up or with an empty
// name it falls back to the id, so a nameless wall 12 appears as "12".
QString wallName(CServiceManagerPrivate& d, qint64 wallId)
{
    CVideoWallInfo wall;
    if (d.store && CWallStore::Wall(*d.store, wallId, wall) == SVC_OK && !wall.strName.empty())
        return QString::fromStdString(wall.strName);
    return QString::number(wallId);
}

QString wallNames(CServiceManagerPrivate& d, const std::list<CNetKBTKWallInfo>& entries)
{
    QStringList names;
    for (const CNetKBTKWallInfo& e : entries)
        names << wallName(d, e.lWallId);
    return names.join(QLatin1Char(','));
}

} // namespace

int CServiceManager::NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* pObserver)
{
    std::list<tagEventGroup> groups{EVENT_GROUP_NETKB};
    return AttachServiceEvent(pObserver, groups);
}

// Must name the same group as the attach method above.
int CServiceManager::NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* pObserver)
{
    std::list<tagEventGroup> groups{EVENT_GROUP_NETKB};
    return DetachServiceEvent(pObserver, groups);
}

int CServiceManager::NetKBGetCamera(std::list<CNetKBCameraInfo>& lstCamera)
{
    // Emptied before anything can return, so a caller's old entries never survive a failed call.
    lstCamera.clear();
    SVC_CALL("NetKBGetCamera");
    const int rc = CNetKBStore::Cameras(*d->store, lstCamera);
    // Narrows the list to the session's channels after reading. A number absent from this list can
    // therefore still be taken in the store, and NetKBModifyCamera may answer that it exists.
    SvcRights::SessionScope(*d).KeepChannels(lstCamera, [](const CNetKBCameraInfo& e) { return e.lCameraId; });
    return rc;
}

int CServiceManager::NetKBSetCamera(std::list<qint64>& lstCameraId)
{
    CServiceManagerPrivate::Call call(*d, "NetKBSetCamera");
    if (call.rc)
        return call.rc;
    std::list<CNetKBCameraInfo> added;
    // An empty list is refused here without opening a transaction. The casts give both branches of
    // the conditional the type int.
    const int rc = lstCameraId.empty() ? int(SVC_ERR_INVALID_PARAM)
                                       : CNetKBStore::AddCameras(*d->store, lstCameraId, added);
    if (rc != SVC_OK) {
        LogOperationResult(rc, "servicemanager_netkb", __LINE__, "NetKBSetCamera");
        // Nothing was added on failure, so the log entry carries the count of requested ids in
        // place of names.
        return SvcOps::Log(*d, "NetKBSetCamera", rc, QString::number(lstCameraId.size()));
    }
    // All ids were on the keyboard already. Nothing changed, so there is neither a notice nor a
    // log entry.
    if (added.empty())
        return SVC_OK;
    NetKBNotices::Publish(*d, NETKB_CHANGE_CAMERAS);
    return SvcOps::Log(*d, "NetKBSetCamera", rc, channelNames(*d, added));
}

// Success and failure are both written to the operation log, but observers are told only after the
// store has committed.
int CServiceManager::NetKBModifyCamera(const CNetKBCameraInfo& camera)
{
    CServiceManagerPrivate::Call call(*d, "NetKBModifyCamera");
    if (call.rc)
        return call.rc;
    CNetKBCameraInfo old;
    const int rc = CNetKBStore::ModifyCamera(*d->store, camera, old);
    if (rc == SVC_OK)
        NetKBNotices::Publish(*d, NETKB_CHANGE_CAMERAS);
    else
        LogOperationResult(rc, "servicemanager_netkb", __LINE__, "NetKBModifyCamera");
    QString devName;
    // Also fills devName through the pointer, so it has to run before the Log call that uses it.
    const QString name = SvcOps::ChannelName(*d, camera.lCameraId, &devName);
    return SvcOps::Log(*d, "NetKBModifyCamera", rc, name, QString::number(camera.nKeyboardNo), devName);
}

int CServiceManager::NetKBRemoveCamera(int nKeyboardNo)
{
    CServiceManagerPrivate::Call call(*d, "NetKBRemoveCamera");
    if (call.rc)
        return call.rc;
    // The request carries only a number. The camera's name for the log comes from the removed
    // entry, and on failure the name stays empty and just the number is logged.
    CNetKBCameraInfo gone;
    const int rc = CNetKBStore::RemoveCamera(*d->store, nKeyboardNo, gone);
    QString name, devName;
    if (rc == SVC_OK) {
        NetKBNotices::Publish(*d, NETKB_CHANGE_CAMERAS);
        name = SvcOps::ChannelName(*d, gone.lCameraId, &devName);
    } else {
        LogOperationResult(rc, "servicemanager_netkb", __LINE__, "NetKBRemoveCamera");
    }
    return SvcOps::Log(*d, "NetKBRemoveCamera", rc, name, QString::number(nKeyboardNo), devName);
}

int CServiceManager::NetKBGetTKWall(std::list<CNetKBTKWallInfo>& lstWall)
{
    lstWall.clear();
    SVC_CALL("NetKBGetTKWall");
    const int rc = CNetKBStore::Walls(*d->store, lstWall);
    // Same narrowing as for cameras, here by wall id.
    SvcRights::SessionScope(*d).KeepWalls(lstWall, [](const CNetKBTKWallInfo& e) { return e.lWallId; });
    return rc;
}

// Runs as NetKBSetCamera does: an empty list is an error, a list with nothing new ends quietly,
// and only real additions are published and logged by name.
int CServiceManager::NetKBSetTKWall(std::list<qint64>& lstWallId)
{
    CServiceManagerPrivate::Call call(*d, "NetKBSetTKWall");
    if (call.rc)
        return call.rc;
    std::list<CNetKBTKWallInfo> added;
    const int rc = lstWallId.empty() ? int(SVC_ERR_INVALID_PARAM) : CNetKBStore::AddWalls(*d->store, lstWallId, added);
    if (rc != SVC_OK) {
        LogOperationResult(rc, "servicemanager_netkb", __LINE__, "NetKBSetTKWall");
        return SvcOps::Log(*d, "NetKBSetTKWall", rc, QString::number(lstWallId.size()));
    }
    if (added.empty())
        return SVC_OK;
    NetKBNotices::Publish(*d, NETKB_CHANGE_WALLS);
    return SvcOps::Log(*d, "NetKBSetTKWall", rc, wallNames(*d, added));
}

int CServiceManager::NetKBModifyTKWall(const CNetKBTKWallInfo& wall)
{
    CServiceManagerPrivate::Call call(*d, "NetKBModifyTKWall");
    if (call.rc)
        return call.rc;
    CNetKBTKWallInfo old;
    const int rc = CNetKBStore::ModifyWall(*d->store, wall, old);
    if (rc == SVC_OK)
        NetKBNotices::Publish(*d, NETKB_CHANGE_WALLS);
    else
        LogOperationResult(rc, "servicemanager_netkb", __LINE__, "NetKBModifyTKWall");
    // The name is looked up by the requested id, so a failed change is logged with it too.
    return SvcOps::Log(*d, "NetKBModifyTKWall", rc, wallName(*d, wall.lWallId), QString::number(wall.nKeyboardNo));
}

int CServiceManager::NetKBRemoveTKWall(int nKeyboardNo)
{
    CServiceManagerPrivate::Call call(*d, "NetKBRemoveTKWall");
    if (call.rc)
        return call.rc;
    CNetKBTKWallInfo gone;
    const int rc = CNetKBStore::RemoveWall(*d->store, nKeyboardNo, gone);
    QString name;
    if (rc == SVC_OK) {
        NetKBNotices::Publish(*d, NETKB_CHANGE_WALLS);
        // Removing the keyboard entry leaves the wall itself in place, so its name can still be
        // looked up afterwards.
        name = wallName(*d, gone.lWallId);
    } else {
        LogOperationResult(rc, "servicemanager_netkb", __LINE__, "NetKBRemoveTKWall");
    }
    return SvcOps::Log(*d, "NetKBRemoveTKWall", rc, name, QString::number(nKeyboardNo));
}

// Finds a camera only if it is a member of at least one channel group; a channel outside all
// groups gives SVC_ERR_NOT_FOUND. LIMIT 1 is enough because membership in several groups yields
// the same name each time. Only the id and the name are filled in.
int CServiceManager::GroupGetCamera(qint64 cameraId, CCameraBean& camera)
{
    camera = CCameraBean();
    SVC_CALL("GroupGetCamera");
    QSqlQuery q;
    if (const int rc = RunStoreQuery(*d->store, q,
                                     QStringLiteral("SELECT c.name FROM channel_group_members m"
                                                    " JOIN channels c ON c.id = m.chn_id WHERE m.chn_id = ? LIMIT 1"),
                                     {cameraId}))
        return rc;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    camera.lId = cameraId;
    camera.strName = q.value(0).toString().toStdString();
    return SVC_OK;
}

// Returns a count, not the highest index. With 2 the stream numbers accepted by NetKBModifyCamera
// are 0 and 1.
int CServiceManager::DevGetMaxStreamNum(CHN_ID chnId, int& nStreams)
{
    nStreams = 0;
    SVC_CALL("DevGetMaxStreamNum");
    CChannelBean chn;
    if (const int rc = d->store->Channel(chnId, chn))
        return rc;
    nStreams = static_cast<int>(chn.lstStream.size());
    return SVC_OK;
}

int CServiceManager::VideoWallGetListOfDev(DEV_ID devId, std::list<CVideoWallInfo>& lstWall)
{
    lstWall.clear();
    SVC_CALL("VideoWallGetListOfDev");
    CDeviceBean dev;
    if (const int rc = d->store->Device(devId, dev))
        return rc;
    // An offline device is a success with an empty list, whereas a device that cannot be read
    // returns its error code above.
    if (dev.nStatus != 1)
        return SVC_OK;     // an offline device drives no wall that can be reached
    std::list<CVideoWallInfo> walls;
    if (const int rc = CWallStore::Walls(*d->store, walls))
        return rc;
    // Rights are applied to the full list first, then the device's walls are picked. The entries
    // are moved out, which is fine as walls is a local list not used again.
    SvcRights::SessionScope(*d).KeepWalls(walls, [](const CVideoWallInfo& w) { return w.lWallId; });
    for (CVideoWallInfo& wall : walls) {
        if (wall.lDevId == devId)
            lstWall.push_back(std::move(wall));
    }
    return SVC_OK;
}
