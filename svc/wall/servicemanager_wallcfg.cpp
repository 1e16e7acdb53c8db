// Wall configuration: adding, editing and deleting walls, decoder
// capabilities, output capabilities and timings, output locating and the
// KVM groups of operator walls.

#include "svc/encode/encode_osd_route.h"
#include "svc/oplog/oplog.h"
#include "svc/servicemanager.h"

#include "svc/core/eventroutes.h"
#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/core/store.h"
#include "kvmgrouprights.h"
#include "svc/favourite/grouplog.h"
#include "wallcfgstore.h"
#include "wallinputstore.h"
#include "wallseqstore.h"
#include "wallstore.h"

#include <QStringList>
#include <memory>

namespace {

// Returns what LogOperationResult returns, so callers log a failure and hand it on in one
// statement.
int logged(int rc, const char* operation, qint64 id)
{
    return LogOperationResult(rc, "servicemanager_wallcfg", __LINE__, operation, QStringLiteral("[%1]").arg(id));
}

// Code 45 (wall, kind) in group 7 and code 40 (decoder) in group 2 for
// every decoder whose outputs' binding changed.
void emitWall(CServiceManagerPrivate& d, WALL_ID wallId, int kind, const QSet<DEV_ID>& devices)
{
    d.Emit(EVENT_WALL_CHANGED, EVENT_GROUP_WALL, wallId, kind);
    // QSet has no fixed order, so the ids are sorted: with 9 and 4 in the set, decoder 4 is
    // announced before decoder 9, both after the wall.
    QList<DEV_ID> sorted = devices.values();
    std::sort(sorted.begin(), sorted.end());
    for (DEV_ID dev : qAsConst(sorted))
        d.Emit(EVENT_DECODER_CHANNELS_CHANGED, EVENT_GROUP_DECODER, dev);
}

// A wall (not a decoder) whose decoder shows window codes: 0; 4 when its
// decoder does not, 8 when id names a decoder or no wall.
int wndCodeWall(CStore& store, qint64 id)
{
    // An id with a decoder capability is turned away before the wall lookup, so that a decoder id
    // gets SVC_ERR_NOT_FOUND here and callers can leave it to the decoder path.
    tagOsdCapabilities cap;
    if (CWallStore::OsdCapability(store, id, cap) == SVC_OK)
        return SVC_ERR_NOT_FOUND;
    CVideoWallInfo wall;
    int rc = CWallStore::Wall(store, id, wall);
    if (rc != SVC_OK)
        return rc;
    // From here on the wall exists. A missing capability is not passed on as SVC_ERR_NOT_FOUND but
    // ends as SVC_ERR_NOT_SUPPORTED below, because DevSetOsdContentInfo reads SVC_ERR_NOT_FOUND as
    // "not a wall". Other store errors go out unchanged.
    rc = CWallStore::OsdCapability(store, wall.lDevId, cap);
    if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND)
        return rc;
    return rc == SVC_OK && cap.nWndCode ? int(SVC_OK) : int(SVC_ERR_NOT_SUPPORTED);
}

// The window-code display of a wall, only the entries of the asked kind
// (out.nQueryType, 0 every entry).
int wallOsdContent(CServiceManagerPrivate& d, WALL_ID wallId, tagOsdContent& out)
{
    const int rc = wndCodeWall(*d.store, wallId);
    if (rc != SVC_OK)
        return rc;
    // The query kind arrives in out itself, so it has to be saved before out is reset.
    const int query = out.nQueryType;
    tagOsdContent held;
    {
        // The entry is copied under the lock and filtered after its release. A wall without an
        // entry gives an empty display and still SVC_OK.
        QMutexLocker lock(&d.wndCodeMutex);
        const auto it = d.wndCodes.find(wallId);
        if (it != d.wndCodes.end())
            held = it->second;
    }
    out = tagOsdContent();
    out.nQueryType = query;
    // Matches are packed to the front, with nOsdCount as the next free slot. Held kinds 1, 2, 1
    // asked for kind 1 give two entries, at 0 and 1; asked for 0 they give all three.
    for (int i = 0; i < held.nOsdCount; ++i) {
        if (query == 0 || held.arrItem[i].nOsdKind == query)
            out.arrItem[out.nOsdCount++] = held.arrItem[i];
    }
    return SVC_OK;
}

// Replaces the whole window-code display of a wall; nothing is merged with what was held. The
// display lives in d.wndCodes, where wallOsdContent reads it, and not in the store.
int setWallOsdContent(CServiceManagerPrivate& d, WALL_ID wallId, const tagOsdContent& content)
{
    int rc = wndCodeWall(*d.store, wallId);
    if (rc == SVC_OK)
        rc = CWallCfgStore::CheckOsdContent(content);
    if (rc != SVC_OK)
        return rc;
    QMutexLocker lock(&d.wndCodeMutex);
    d.wndCodes[wallId] = content;
    return SVC_OK;
}

} // namespace

// The Run method does the work. Its result is an argument of Logged, so the log entry is made
// after the work has ended, with the code of a success or a failure.
int CServiceManager::VideoWallAddWall(CVideoWallInfo& wall)
{
    return SvcOps::Logged(*d, "VideoWallAddWall", VideoWallAddWallRun(wall), QString::fromStdString(wall.strName));
}

// The store works on the copy next, so the caller's wall stays as it was when AddWall fails.
int CServiceManager::VideoWallAddWallRun(CVideoWallInfo& wall)
{
    SVC_CALL("VideoWallAddWall");
    SVC_NEED_WALL_EDIT("VideoWallAddWall");
    QSet<DEV_ID> devices;
    CVideoWallInfo next = wall;
    const int rc = CWallCfgStore::AddWall(*d->store, next, devices);
    if (rc != SVC_OK)
        return logged(rc, "VideoWallAddWall", wall.lWallId);
    // wall takes over the stored values first, because the rights and the events below read
    // lWallId and nType from it.
    wall = next;
    SvcRights::GiveNewWall(*d, wall.lWallId, wall.nType);
    emitWall(*d, wall.lWallId, WALL_EVENT_ADDED, devices);
    return SVC_OK;
}

int CServiceManager::VideoWallCheckWallExist(CVideoWallInfo& wall)
{
    SVC_CALL("VideoWallCheckWallExist");
    return CWallCfgStore::CheckWallExists(*d->store, wall);
}

int CServiceManager::VideoWallEditWall(CVideoWallInfo& wall)
{
    return SvcOps::Logged(*d, "VideoWallEditWall", VideoWallEditWallRun(wall), QString::fromStdString(wall.strName));
}

int CServiceManager::VideoWallEditWallRun(CVideoWallInfo& wall)
{
    SVC_CALL("VideoWallEditWall");
    SVC_NEED_WALL(wall.lWallId);
    SVC_NEED_WALL_EDIT("VideoWallEditWall");
    QSet<DEV_ID> devices;
    std::list<int> dropped;
    CVideoWallInfo next = wall;
    // Windows bound with a dropped one show differently once it has gone.
    std::list<CPatrolSceneWndsBindInfo> bindings;
    // The bindings are read before the edit, because dropping a window may take its bindings
    // along, and Partners could then no longer find the windows tied to it.
    CWallSeqStore::Bindings(*d->store, wall.lWallId, bindings);
    const int rc = CWallCfgStore::EditWall(*d->store, next, dropped, devices);
    if (rc != SVC_OK)
        return logged(rc, "VideoWallEditWall", wall.lWallId);
    wall = next;
    // With windows 2 and 3 bound and 2 dropped, 2 is reported as deleted and then 3 as changed;
    // the wall and its decoders follow last.
    d->EmitWnds(wall.lWallId, dropped, WALL_EVENT_DELETED);
    d->EmitWnds(wall.lWallId, CWallSeqStore::Partners(bindings, dropped), WALL_EVENT_CHANGED);
    emitWall(*d, wall.lWallId, WALL_EVENT_CHANGED, devices);
    return SVC_OK;
}

int CServiceManager::VideoWallDelWall(std::list<CBatchTaskResult>& lstWall)
{
    // The names of the walls, read before they go.
    QStringList names;
    {
        // The block ends this Call before VideoWallDelWallRun starts its own. If the call or the
        // lookup fails, or the name is empty, the id is logged instead, so the text has one entry
        // per requested wall.
        CServiceManagerPrivate::Call call(*d, "OpLog");
        for (const CBatchTaskResult& item : lstWall) {
            CVideoWallInfo wall;
            const bool known = !call.rc && CWallStore::Wall(*d->store, item.lId, wall) == SVC_OK && !wall.strName.empty();
            names << (known ? QString::fromStdString(wall.strName) : QString::number(item.lId));
        }
    }
    return SvcOps::Logged(*d, "VideoWallDelWall", VideoWallDelWallRun(lstWall), names.join(QLatin1Char(',')));
}

int CServiceManager::VideoWallDelWallRun(std::list<CBatchTaskResult>& lstWall)
{
    SVC_CALL_ITEMS("VideoWallDelWall", lstWall);
    // All the walls are checked, then the edit right, before DeleteWalls runs, so a refusal at
    // this stage leaves the store unchanged.
    for (const CBatchTaskResult& item : lstWall) {
        SVC_NEED_WALL_ITEMS(item.lId, lstWall);
    }
    if (const int rightRc = SvcRights::RequireWallEdit(*d, "VideoWallDelWall"))
        return SvcRights::RefuseItems(rightRc, lstWall);
    std::list<WALL_ID> deleted;
    QSet<DEV_ID> devices;
    const int rc = CWallCfgStore::DeleteWalls(*d->store, lstWall, deleted, devices);
    if (rc != SVC_OK)
        return logged(rc, "VideoWallDelWall", -1);
    for (WALL_ID id : deleted)
        d->Emit(EVENT_WALL_CHANGED, EVENT_GROUP_WALL, id, WALL_EVENT_DELETED);
    // The set holds a decoder once, however many deleted walls used it: deleting walls 3 and 5 of
    // decoder 7 sends two wall events and one decoder event.
    QList<DEV_ID> sorted = devices.values();
    std::sort(sorted.begin(), sorted.end());
    for (DEV_ID dev : qAsConst(sorted))
        d->Emit(EVENT_DECODER_CHANNELS_CHANGED, EVENT_GROUP_DECODER, dev);
    return SVC_OK;
}

// The return value is a count and not a result code, so the call is opened by hand and a failure
// reads as 0.
int CServiceManager::VideoWallGetDevWallNum(qint64 devId)
{
    CServiceManagerPrivate::Call call(*d, "VideoWallGetDevWallNum");
    if (call.rc)
        return 0;
    int count = 0;
    return CWallCfgStore::DeviceWallCount(*d->store, devId, -1, count) == SVC_OK ? count : 0;
}

int CServiceManager::GetCardVideoWallCount()
{
    CServiceManagerPrivate::Call call(*d, "GetCardVideoWallCount");
    if (call.rc)
        return 0;
    std::list<CVideoWallInfo> walls;
    if (CWallStore::Walls(*d->store, walls) != SVC_OK)
        return 0;
    return int(std::count_if(walls.begin(), walls.end(),
                             [](const CVideoWallInfo& w) { return w.nType == VIDEOWALL_TYPE_CARD; }));
}

int CServiceManager::CheckDecDevWallExist(qint64 devId, tagVideoWallType type)
{
    SVC_CALL("CheckDecDevWallExist");
    int count = 0;
    const int rc = CWallCfgStore::DeviceWallCount(*d->store, devId, int(type), count);
    if (rc != SVC_OK)
        return rc;
    return count > 0 ? int(SVC_ERR_EXISTS) : int(SVC_OK);
}

// The result is cleared before SVC_CALL, so a call refused there hands back an empty capability
// and not the caller's old values.
int CServiceManager::GhDevGetCap(qint64 devId, CRXCCapability& cap)
{
    cap = CRXCCapability();
    SVC_CALL("GhDevGetCap");
    return CWallCfgStore::DecoderCapability(*d->store, devId, cap);
}

int CServiceManager::DevGetChannelStatus(qint64 chnId, qint64 wallId, int& status)
{
    status = 0;
    SVC_CALL("DevGetChannelStatus");
    SVC_NEED_WALL(wallId);
    return CWallCfgStore::ChannelStatus(*d->store, chnId, wallId, status);
}

int CServiceManager::GetChnOutputCap(std::list<CChnOutCapInfo>& lstCap)
{
    lstCap.clear();
    SVC_CALL("GetChnOutputCap");
    return CWallCfgStore::OutputCaps(*d->store, lstCap);
}

int CServiceManager::GetAdvancedResoPara(tagVideoModeInfo mode, CVideoWallCustomOutputInfo& info)
{
    info = CVideoWallCustomOutputInfo();
    SVC_CALL("GetAdvancedResoPara");
    return CWallCfgStore::DefaultTiming(mode, info) ? int(SVC_OK) : int(SVC_ERR_INVALID_PARAM);
}

// An encoder channel is answered by EncodeOsdRoute, 0 by the decoder that OsdDecoder picks, and
// another id is looked up as given. If OsdDecoder succeeds without naming a decoder, the answer is
// SVC_OK with an empty cap.
int CServiceManager::DecGetOsdCapability(qint64 id, tagOsdCapabilities& cap)
{
    cap = tagOsdCapabilities();
    SVC_CALL("DecGetOsdCapability");
    if (id != 0 && EncodeOsdRoute::IsChannel(*d, id))
        return EncodeOsdRoute::Capability(*d, id, cap);
    if (id == 0) {
        DEV_ID devId = 0;
        const int rc = CWallCfgStore::OsdDecoder(*d->store, devId);
        if (rc != SVC_OK || devId == 0)
            return rc;
        id = devId;
    }
    return CWallStore::OsdCapability(*d->store, id, cap);
}

int CServiceManager::DevGetOsdContentInfo(qint64 id, tagOsdContent& content)
{
    SVC_CALL("DevGetOsdContentInfo");
    if (id != 0 && EncodeOsdRoute::IsChannel(*d, id))
        return EncodeOsdRoute::Content(*d, id, content);
    tagOsdContent out;
    out.nQueryType = content.nQueryType;
    int rc = CWallCfgStore::OsdContent(*d->store, id, out);
    // The decoder display is tried first; only SVC_ERR_NOT_FOUND for a positive id leads on to the
    // window codes. The query kind is set again because OsdContent had out to write to.
    if (rc == SVC_ERR_NOT_FOUND && id > 0) {
        out.nQueryType = content.nQueryType;
        rc = wallOsdContent(*d, id, out);
    }
    if (rc != SVC_OK)
        return rc;
    content = out;
    return SVC_OK;
}

int CServiceManager::DevSetOsdContentInfo(qint64 id, tagOsdContent& content)
{
    SVC_CALL("DevSetOsdContentInfo");
    if (id != 0 && EncodeOsdRoute::IsChannel(*d, id))
        return EncodeOsdRoute::SetContent(*d, id, content);
    // Any answer but SVC_ERR_NOT_FOUND takes this branch. A wall whose decoder shows no window
    // codes is thus refused here with SVC_ERR_NOT_SUPPORTED, once the right is granted, and is not
    // tried as a decoder.
    if (id > 0 && wndCodeWall(*d->store, id) != SVC_ERR_NOT_FOUND) {
        // Window codes of a wall: an operation on the wall.
        SVC_NEED_RIGHT(SvcRights::kWallOperate, "DevSetOsdContentInfo");
        const int rc = setWallOsdContent(*d, id, content);
        return rc == SVC_OK ? rc : logged(rc, "DevSetOsdContentInfo", id);
    }
    const int rc = CWallCfgStore::SetOsdContent(*d->store, id, content);
    if (rc != SVC_OK)
        return logged(rc, "DevSetOsdContentInfo", id);
    d->Emit(EVENT_DECODER_CHANNELS_CHANGED_2, EVENT_GROUP_DECODER, id);
    return SVC_OK;
}

int CServiceManager::AvAddChnsByOrg(qint64 orgId, const QSet<qint64>& ids)
{
    SVC_CALL("AvAddChnsByOrg");
    // The names are read before the right check, so a refused attempt is logged with them too. The
    // ways out below go through GroupLog::Write, whose return value becomes the result of the
    // method.
    const int type = GroupLog::TypeOf(*d, orgId);
    const QString members = GroupLog::MemberNames(*d, type, ids);
    const QString group = GroupLog::NameOf(*d, orgId);
    if (const int rightRc = SvcKvmRights::RequireGroupEdit(*d, {orgId}, -1, "AvAddChnsByOrg"))
        return GroupLog::Write(*d, "AvAddChnsByOrg", type, rightRc, members, group);
    std::list<WALL_ID> walls;
    bool channels = false;
    const int rc = CWallCfgStore::FileIntoOrg(*d->store, orgId, ids, walls, channels);
    if (rc != SVC_OK)
        return GroupLog::Write(*d, "AvAddChnsByOrg", type, logged(rc, "AvAddChnsByOrg", orgId), members, group);
    for (WALL_ID id : walls)
        d->Emit(EVENT_WALL_CHANGED, EVENT_GROUP_WALL, id, WALL_EVENT_CHANGED);
    if (channels) {
        // The logical trees hear only channel notices.
        d->Emit(EVENT_ORGS_CHANGED, EVENT_GROUP_DEVICE, orgId);
        d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE, orgId);
    }
    return GroupLog::Write(*d, "AvAddChnsByOrg", type, SVC_OK, members, group);
}

int CServiceManager::OrgGetKVMWallList(qint64 orgId, std::list<CVideoWallInfo>& lstWall)
{
    lstWall.clear();
    SVC_CALL("OrgGetKVMWallList");
    const int rc = CWallCfgStore::KvmWalls(*d->store, orgId, lstWall);
    // KvmWalls is given no session, so its list is narrowed here; the lambda tells KeepWalls which
    // field holds the wall id.
    SvcRights::SessionScope(*d).KeepWalls(lstWall, [](const CVideoWallInfo& w) { return w.lWallId; });
    return rc;
}

int CServiceManager::VideoWallGetKVMGroup(WALL_ID wallId, qint64& orgId)
{
    orgId = 0;
    SVC_CALL("VideoWallGetKVMGroup");
    SVC_NEED_WALL(wallId);
    return CWallCfgStore::KvmGroupOf(*d->store, wallId, orgId);
}

// ---- decoder local inputs ----

int CServiceManager::GetChnInputCap(std::list<CChnInCapInfo>& lstCap)
{
    lstCap.clear();
    SVC_CALL("GetChnInputCap");
    return CWallInputStore::InputCaps(*d->store, lstCap);
}

int CServiceManager::GetAllImgInModeList(std::list<CImgInModeInfo>& lstMode)
{
    lstMode.clear();
    SVC_CALL("GetAllImgInModeList");
    return CWallInputStore::InputModes(*d->store, lstMode);
}

// mode is both question and answer: DefaultTiming fills it in place, and false becomes
// SVC_ERR_INVALID_PARAM.
int CServiceManager::VideoWallGetResolutionAdvanceParam(CImgInModeInfo& mode)
{
    SVC_CALL("VideoWallGetResolutionAdvanceParam");
    return CWallInputStore::DefaultTiming(mode) ? int(SVC_OK) : int(SVC_ERR_INVALID_PARAM);
}

int CServiceManager::VideoWallEditConfig(CImgInModeInfo& mode)
{
    SVC_CALL("VideoWallEditConfig");
    const int rc = CWallInputStore::SetInputMode(*d->store, mode);
    if (rc != SVC_OK)
        return logged(rc, "VideoWallEditConfig", mode.nChnId);
    d->Emit(EVENT_DECODER_CHANNELS_CHANGED_2, EVENT_GROUP_DECODER, mode.nChnId);
    return SVC_OK;
}
