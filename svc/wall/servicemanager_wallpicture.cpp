// Background pictures of walls.

#include "svc/servicemanager.h"

#include "svc/core/eventroutes.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"
#include "wallpicturestore.h"
#include "wallstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace {

// Callers return this value as their own result, and VideoWallDelBaseMap compares it with SVC_OK,
// so rc has to come back unchanged.
int pictureLogged(int rc, const char* operation, qint64 wallId, qint64 picId)
{
    return LogOperationResult(rc, "servicemanager_wallpicture", __LINE__, operation,
                              QStringLiteral("wall %1 picture %2").arg(wallId).arg(picId));
}

} // namespace

int CServiceManager::VideoWallGetBaseMapList(qint64 wallId, QList<CVideoWallBaseMapStatus>& lstBaseMap)
{
    lstBaseMap.clear();
    SVC_CALL("VideoWallGetBaseMapList");
    SVC_NEED_WALL(wallId);
    return pictureLogged(CWallPictureStore::Pictures(*d->store, wallId, lstBaseMap), "VideoWallGetBaseMapList", wallId, 0);
}

int CServiceManager::VideoWallGetBaseMap(qint64 wallId, qint64 mapId, QString& path)
{
    SVC_CALL("VideoWallGetBaseMap");
    SVC_NEED_WALL(wallId);
    QByteArray data;
    // SVC_OK is 0, so this form enters the branch on errors only. The picture is read before the
    // path is touched, so an unknown picture creates no directory.
    if (int rc = CWallPictureStore::Image(*d->store, wallId, mapId, data))
        return pictureLogged(rc, "VideoWallGetBaseMap", wallId, mapId);
    const QFileInfo info(path);
    // mkpath creates missing parent directories and also succeeds when they already exist.
    if (path.isEmpty() || !QDir().mkpath(info.absolutePath()))
        return pictureLogged(SVC_ERR_IO, "VideoWallGetBaseMap", wallId, mapId);
    // QSaveFile writes to a temporary file and moves it onto the target in commit(). If opening,
    // writing in full or committing fails, a file already at the path keeps its old content.
    QSaveFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return pictureLogged(SVC_ERR_IO, "VideoWallGetBaseMap", wallId, mapId);
    return SVC_OK;
}

int CServiceManager::VideoWallAddBaseMap(qint64 wallId, CVideoWallBaseMapStatus& baseMap)
{
    SVC_CALL("VideoWallAddBaseMap");
    SVC_NEED_WALL(wallId);
    SVC_NEED_WALL_EDIT("VideoWallAddBaseMap");
    // A new picture has to come with id -1, as the store assigns the real one; another id is
    // refused before the store is asked.
    if (baseMap.lId != -1)
        return pictureLogged(SVC_ERR_INVALID_PARAM, "VideoWallAddBaseMap", wallId, baseMap.lId);
    CRXCCapability cap;
    if (int rc = CWallStore::Capability(*d->store, wallId, cap))
        return pictureLogged(rc, "VideoWallAddBaseMap", wallId, -1);
    CVideoWallBaseMapStatus stored = baseMap;
    if (int rc = CWallPictureStore::Add(*d->store, wallId, cap, stored))
        return pictureLogged(rc, "VideoWallAddBaseMap", wallId, -1);
    // Only the id is copied back; the caller's other fields stay as they were, even if Add changed
    // its copy.
    baseMap.lId = stored.lId;
    // The last argument tells the kind of change: 0 here, 1 after a deletion, 2 after an edit or a
    // switch of the enabled state.
    d->EmitItems(EVENT_WALL_PICTURES_CHANGED, wallId, {stored.lId}, 0);
    return SVC_OK;
}

int CServiceManager::VideoWallEditBaseMap(qint64 wallId, CVideoWallBaseMapStatus& baseMap)
{
    SVC_CALL("VideoWallEditBaseMap");
    SVC_NEED_WALL(wallId);
    SVC_NEED_WALL_EDIT("VideoWallEditBaseMap");
    if (int rc = CWallPictureStore::Edit(*d->store, wallId, baseMap))
        return pictureLogged(rc, "VideoWallEditBaseMap", wallId, baseMap.lId);
    d->EmitItems(EVENT_WALL_PICTURES_CHANGED, wallId, {baseMap.lId}, 2);
    return SVC_OK;
}

int CServiceManager::VideoWallDelBaseMap(qint64 wallId, std::list<CBatchTaskResult>& lstItem)
{
    SVC_CALL_ITEMS("VideoWallDelBaseMap", lstItem);
    SVC_NEED_WALL_ITEMS(wallId, lstItem);
    if (const int rightRc = SvcRights::RequireWallEdit(*d, "VideoWallDelBaseMap"))
        return SvcRights::RefuseItems(rightRc, lstItem);
    // Items are deleted one by one, and a failure does not stop the rest. overall keeps the first
    // failure: results 0, 8, 2 give 8, while each item holds its own code.
    int overall = SVC_OK;
    std::list<qint64> deleted;
    for (CBatchTaskResult& item : lstItem) {
        item.nResult = pictureLogged(CWallPictureStore::Delete(*d->store, wallId, item.lId), "VideoWallDelBaseMap", wallId,
                              item.lId);
        if (item.nResult == SVC_OK)
            deleted.push_back(item.lId);
        else if (overall == SVC_OK)
            overall = item.nResult;
    }
    // Sent even when overall is a failure, since other pictures of the list may be gone by then.
    d->EmitItems(EVENT_WALL_PICTURES_CHANGED, wallId, deleted, 1);
    return overall;
}

int CServiceManager::VideoWallBaseMapSetEnable(qint64 wallId, qint64 mapId, int enable)
{
    SVC_CALL("VideoWallBaseMapSetEnable");
    SVC_NEED_WALL(wallId);
    SVC_NEED_WALL_EDIT("VideoWallBaseMapSetEnable");
    if (int rc = CWallPictureStore::SetEnabled(*d->store, wallId, mapId, enable))
        return pictureLogged(rc, "VideoWallBaseMapSetEnable", wallId, mapId);
    d->EmitItems(EVENT_WALL_PICTURES_CHANGED, wallId, {mapId}, 2);
    return SVC_OK;
}
