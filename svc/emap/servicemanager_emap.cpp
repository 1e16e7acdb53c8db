// Electronic maps: elements, views, alarms, pictures and icons.

#include "svc/servicemanager.h"
#include "svc/device/device_testseam.h"
#include "svc/emap/emap_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "emapalarms.h"
#include "emapstore.h"
#include "svc/commonutil.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/view/viewstore.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <set>

#define EMAP_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "servicemanager_emap", __LINE__, text)

namespace {

// Operation-log codes by element kind.
const int kLogAddMap = 92;
const int kLogDelMap = 93;
const int kLogModMap = 94;
const int kLogAddSpot = 95;
const int kLogDelSpot = 96;
const int kLogModSpot = 97;
const int kLogClearSpot = 98;
const int kLogAddZone = 99;
const int kLogDelZone = 100;
const int kLogModZone = 101;
const int kLogAddPicture = 151;
const int kLogAddIcon = 152;
const int kLogDelPicture = 153;
const int kLogDelIcon = 154;
const int kLogClearZone = 155;
const int kLogDefaultIcon = 156;

int addCode(const CEmapPointBean& p)
{
    return !p.bMap ? kLogAddSpot : p.lParentId == 0 ? kLogAddMap : kLogAddZone;
}

int modifyCode(const CEmapPointBean& p)
{
    return !p.bMap ? kLogModSpot : p.lParentId == 0 ? kLogModMap : kLogModZone;
}

QString name(const CEmapPointBean& p)
{
    return p.strName.empty() ? QString::number(p.lId) : QString::fromStdString(p.strName);
}

// Whether the session's role sees the element: maps and hot zones are the
// installation's (a role holds none), a hot spot is its channel's.
bool seesElement(const SvcRights::Scope& scope, const CEmapPointBean& p)
{
    return p.bMap || scope.SeesSource(p.lLinkId);
}

// Drops the hot spots of channels the session's role does not see.
void keepSeenElements(CServiceManagerPrivate& d, std::list<CEmapPointBean>& points)
{
    const SvcRights::Scope scope = SvcRights::SessionScope(d);
    if (scope.Limited())
        points.remove_if([&scope](const CEmapPointBean& p) { return !seesElement(scope, p); });
}

} // namespace

int CServiceManager::EmapGetConfigure(CEmapConfigBean& config)
{
    config = CEmapConfigBean();
    SVC_CALL("EmapGetConfigure");
    return CEmapStore::Instance().Config(*d->store, config);
}

int CServiceManager::EmapGetHotZone(qint64 lParentId, std::list<CEmapPointBean>& lstPoint)
{
    lstPoint.clear();
    SVC_CALL("EmapGetHotZone");
    const int rc = CEmapStore::Instance().Children(*d->store, lParentId, lstPoint);
    keepSeenElements(*d, lstPoint);
    return rc;
}

int CServiceManager::EmapGetElement(qint64 lId, CEmapPointBean& point)
{
    point = CEmapPointBean();
    SVC_CALL("EmapGetElement");
    const int rc = CEmapStore::Instance().Element(*d->store, lId, point);
    if (rc == SVC_OK && !seesElement(SvcRights::SessionScope(*d), point)) {
        point = CEmapPointBean();
        return SVC_ERR_NOT_FOUND;
    }
    return rc;
}

int CServiceManager::EmapGetElement(qint64 lId, CEmapBean& map)
{
    map = CEmapBean();
    SVC_CALL("EmapGetElement");
    const int rc = CEmapStore::Instance().Map(*d->store, lId, map);
    keepSeenElements(*d, map.lstPoints);
    return rc;
}

int CServiceManager::EmapGetRelatedPoint(qint64 lChnId, CEmapPointBean& point)
{
    point = CEmapPointBean();
    SVC_CALL("EmapGetRelatedPoint");
    if (!SvcRights::SessionScope(*d).SeesSource(lChnId))
        return SVC_ERR_NOT_FOUND;
    return CEmapStore::Instance().SpotOfChannel(*d->store, lChnId, point);
}

int CServiceManager::EmapAddElement(CEmapPointBean& point)
{
    const int result = [&]() -> int {
        SVC_CALL("EmapAddElement");
        CEmapStore& emap = CEmapStore::Instance();
        int rc = emap.Validate(*d->store, point, true);
        if (rc == SVC_OK)
            rc = emap.Add(*d->store, point);
        if (rc != SVC_OK) {
            EMAP_LOG(3, QStringLiteral("Map element [%1] not added: %2").arg(name(point)).arg(rc));
            return rc;
        }
        d->Emit(EVENT_EMAP_CHANGED, EVENT_GROUP_EMAP, point.lParentId, 0);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "EmapAddElement", result, name(point), QString(), QString(), addCode(point));
}

int CServiceManager::EmapModifyElement(CEmapPointBean& point)
{
    const int result = [&]() -> int {
        SVC_CALL("EmapModifyElement");
        CEmapStore& emap = CEmapStore::Instance();
        int rc = emap.Validate(*d->store, point, false);
        qint64 oldParent = 0;
        if (rc == SVC_OK)
            rc = emap.Modify(*d->store, point, oldParent);
        if (rc != SVC_OK) {
            EMAP_LOG(3, QStringLiteral("Map element [%1] not modified: %2").arg(point.lId).arg(rc));
            return rc;
        }
        // A top-level map is shown by itself; other elements on their map.
        const qint64 shown = point.lParentId == 0 ? point.lId : point.lParentId;
        d->Emit(EVENT_EMAP_CHANGED, EVENT_GROUP_EMAP, shown, 0);
        if (oldParent != point.lParentId)
            d->Emit(EVENT_EMAP_CHANGED, EVENT_GROUP_EMAP, oldParent, 0);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "EmapModifyElement", result, name(point), QString(), QString(), modifyCode(point));
}

int CServiceManager::EmapModifyMapPos(qint64 lMapId, int nPosX, int nPosY, int nZoom)
{
    SVC_CALL("EmapModifyMapPos");
    // No notice: the view that stored it shows it already.
    return CEmapStore::Instance().SetView(*d->store, lMapId, nPosX, nPosY, nZoom);
}

namespace {

// Deletes the items one by one (maps with everything below them), logs a
// line per item and reports each map that changed once.
int deleteElements(CServiceManagerPrivate& d, const char* op, std::list<CBatchTaskResult>& items, bool maps)
{
    if (items.empty())
        return SVC_ERR_INVALID_PARAM;
    CEmapStore& emap = CEmapStore::Instance();
    int overall = SVC_OK;
    std::set<qint64> changed;
    for (CBatchTaskResult& item : items) {
        CEmapPointBean point;
        emap.Element(*d.store, item.lId, point);
        qint64 parent = 0;
        item.nResult = emap.Delete(*d.store, item.lId, maps, parent);
        const int code = !maps ? kLogDelSpot : point.lParentId == 0 ? kLogDelMap : kLogDelZone;
        SvcOps::Log(d, op, item.nResult, point.lId > 0 ? name(point) : QString::number(item.lId), QString(),
                    QString(), code);
        if (item.nResult == SVC_OK)
            changed.insert(parent);
        else if (overall == SVC_OK)
            overall = item.nResult;
    }
    for (qint64 map : changed)
        d.Emit(EVENT_EMAP_CHANGED, EVENT_GROUP_EMAP, map, 0);
    return overall;
}

} // namespace

int CServiceManager::EmapDelHotZones(std::list<CBatchTaskResult>& lstItem)
{
    SVC_CALL_ITEMS("EmapDelHotZones", lstItem);
    return deleteElements(*d, "EmapDelHotZones", lstItem, true);
}

int CServiceManager::EmapDelHotPoints(std::list<CBatchTaskResult>& lstItem)
{
    SVC_CALL_ITEMS("EmapDelHotPoints", lstItem);
    return deleteElements(*d, "EmapDelHotPoints", lstItem, false);
}

int CServiceManager::EmapCheckLinkChannel(CEmapPointBean& point)
{
    CServiceManagerPrivate::Call call(*d, "EmapCheckLinkChannel");
    if (call.rc || SvcOps::RequireEither(*d, "EmapCheckLinkChannel", SvcOps::kEmapEdit, SvcOps::kEmapView))
        return 0;
    return CEmapStore::Instance().LinkValid(*d->store, point);
}

void CServiceManager::EmapGetRelatedAlarm(qint64 lId, std::list<qint64>& lstAlarmId)
{
    lstAlarmId.clear();
    CServiceManagerPrivate::Call call(*d, "EmapGetRelatedAlarm");
    if (call.rc || SvcOps::RequireEither(*d, "EmapGetRelatedAlarm", SvcOps::kEmapEdit, SvcOps::kEmapView))
        return;
    const SvcRights::Scope scope = SvcRights::SessionScope(*d);
    if (!scope.Limited()) {
        CEmapStore::Instance().RelatedAlarms(*d->store, lId, lstAlarmId);
        return;
    }
    CEmapStore::Instance().RelatedAlarms(*d->store, lId, lstAlarmId,
                                         [&scope](qint64 source) { return scope.SeesSource(source); });
}

int CServiceManager::EmapClearAlarm(qint64 lId)
{
    CEmapPointBean point;
    const int result = [&]() -> int {
        SVC_CALL("EmapClearAlarm");
        CEmapStore& emap = CEmapStore::Instance();
        emap.Element(*d->store, lId, point);
        std::list<qint64> before;
        emap.RelatedAlarms(*d->store, lId, before);
        qint64 holder = 0;
        const int rc = emap.ClearAlarms(*d->store, lId, holder);
        if (rc != SVC_OK)
            return rc;
        if (!before.empty())
            d->Emit(EVENT_EMAP_ALARM_CHANGED, EVENT_GROUP_EMAP, holder, lId);
        return SVC_OK;
    }();
    if (point.lId <= 0)
        point.lId = lId;
    return SvcOps::Logged(*d, "EmapClearAlarm", result, name(point), QString(), QString(),
                          point.bMap ? kLogClearZone : kLogClearSpot);
}

int CServiceManager::PicQueryElement(std::list<CEmapPic>& lstPic)
{
    lstPic.clear();
    SVC_CALL("PicQueryElement");
    return CEmapStore::Instance().Pictures(*d->store, lstPic);
}

int CServiceManager::PicGetElement(qint64 lId, CEmapPic& pic)
{
    pic = CEmapPic();
    SVC_CALL("PicGetElement");
    return CEmapStore::Instance().Picture(*d->store, lId, pic);
}

int CServiceManager::PicAddElement(CEmapPic& pic)
{
    const QString picName = pic.strName;
    const int kind = pic.nType;
    const int result = [&]() -> int {
        SVC_CALL("PicAddElement");
        const int rc = CEmapStore::Instance().AddPicture(*d->store, pic);
        if (rc != SVC_OK) {
            EMAP_LOG(3, QStringLiteral("Map picture [%1] not added: %2").arg(picName).arg(rc));
            pic.lId = -1;
        }
        return rc;
    }();
    return SvcOps::Logged(*d, "PicAddElement", result, picName, QString(), QString(),
                          kind == PIC_TYPE_MAP ? kLogAddPicture : kLogAddIcon);
}

int CServiceManager::PicDelElements(std::list<CBatchTaskResult>& lstItem)
{
    SVC_CALL_ITEMS("PicDelElements", lstItem);
    if (lstItem.empty())
        return SVC_ERR_INVALID_PARAM;
    CEmapStore& emap = CEmapStore::Instance();
    int overall = SVC_OK;
    std::set<qint64> changed;
    for (CBatchTaskResult& item : lstItem) {
        CEmapPic pic;
        std::list<CEmapPic> all;
        emap.Pictures(*d->store, all);
        for (const CEmapPic& p : all) {
            if (p.lId == item.lId)
                pic = p;
        }
        std::vector<qint64> parents;
        item.nResult = emap.DeletePicture(*d->store, item.lId, parents);
        SvcOps::Log(*d, "PicDelElements", item.nResult, pic.lId > 0 ? pic.strName : QString::number(item.lId),
                    QString(), QString(), pic.nType == PIC_TYPE_MAP ? kLogDelPicture : kLogDelIcon);
        if (item.nResult == SVC_OK)
            changed.insert(parents.begin(), parents.end());
        else if (overall == SVC_OK)
            overall = item.nResult;
    }
    // The tree reloads from the top when maps went.
    if (!changed.empty())
        changed.insert(0);
    for (qint64 map : changed)
        d->Emit(EVENT_EMAP_CHANGED, EVENT_GROUP_EMAP, map, 0);
    return overall;
}

int CServiceManager::GroupGetCameraList(qint64 lId, std::list<CCameraBean>& lstCamera, int flag)
{
    lstCamera.clear();
    SVC_CALL("GroupGetCameraList");
    if (flag != 1)
        return SVC_ERR_INVALID_PARAM;
    std::list<CCameraBean> cameras;
    CGroupBean group;
    if (CViewStore::Group(*d->store, lId, group) == SVC_OK) {
        for (CHN_ID chn : group.lstChnId) {
            CChannelBean bean;
            if (d->store->Channel(chn, bean) != SVC_OK || bean.nChnType != 0)
                continue;
            CCameraBean camera;
            camera.lId = chn;
            camera.lChnId = chn;
            camera.strName = bean.strName;
            cameras.push_back(camera);
        }
    } else {
        bool logical = false;
        if (d->store->OrgIsLogical(lId, logical) != SVC_OK || !logical)
            return SVC_ERR_NOT_FOUND;
        std::list<CChannelBean> channels;
        if (int rc = d->store->OrgChannels(lId, 0, 0, channels))
            return rc;
        for (const CChannelBean& bean : channels) {
            CCameraBean camera;
            camera.lId = bean.lChnId;
            camera.lChnId = bean.lChnId;
            camera.strName = bean.strName;
            cameras.push_back(camera);
        }
    }
    lstCamera.swap(cameras);
    return SVC_OK;
}

int CServiceManager::GetSubDevList(qint64 lDevId, std::list<CDeviceBean>& lstDev)
{
    lstDev.clear();
    SVC_CALL("GetSubDevList");
    CDeviceBean device;
    if (int rc = d->store->Device(lDevId, device))
        return rc;
    std::list<CDeviceBean> subs;
    for (int type : {0, 2, 6, 7}) {
        std::list<CChannelBean> channels;
        if (int rc = d->store->Channels(lDevId, type, 0, channels))
            return rc;
        for (const CChannelBean& bean : channels) {
            CDeviceBean sub;
            sub.lDevId = bean.lChnId;
            sub.strName = bean.strName;
            sub.nDevClass = device.nDevClass;
            sub.nDevSubType = device.nDevSubType;
            subs.push_back(sub);
        }
    }
    lstDev.swap(subs);
    return SVC_OK;
}

// ---- alarms of placed channels ---------------------------------------------------

void EmapAlarms::Raised(CServiceManagerPrivate& d, qint64 alarmId, qint64 sourceId, qint64 time)
{
    std::vector<std::pair<qint64, qint64>> changed;
    CEmapStore::Instance().AlarmRaised(*d.store, alarmId, sourceId, time, changed);
    // The maps of a session whose role does not see the source hear nothing.
    if (!SvcRights::SessionScope(d).SeesSource(sourceId))
        return;
    for (const auto& c : changed)
        d.Emit(EVENT_EMAP_ALARM_CHANGED, EVENT_GROUP_EMAP, c.first, c.second);
}

void EmapAlarms::Checked(CServiceManagerPrivate& d, const std::list<qint64>& alarmIds)
{
    std::vector<std::pair<qint64, qint64>> changed;
    CEmapStore::Instance().AlarmsChecked(*d.store, alarmIds, changed);
    for (const auto& c : changed)
        d.Emit(EVENT_EMAP_ALARM_CHANGED, EVENT_GROUP_EMAP, c.first, c.second);
}

void EmapAlarms::Reset()
{
    CEmapStore::Instance().Clear();
}

// ---- icons of the user -------------------------------------------------------------

void CCommonUtil::GetDefaultIconList(tagPicType type, CUserBean& user, QString& strId)
{
    strId.clear();
    CServiceManagerPrivate* d = CServiceManagerPrivate::Current();
    if (!d)
        return;
    CServiceManagerPrivate::Call call(*d, "GetDefaultIconList");
    if (call.rc)
        return;
    qint64 picId = 0;
    if (CEmapStore::Instance().DefaultIcon(*d->store, user.strServerIp, user.strUserName, type, picId) == SVC_OK
        && picId > 0)
        strId = QString::number(picId);
}

int CServiceManager::EmapSetDefaultIcon(int nType, CUserBean& user, QString& strId)
{
    const QString text = strId.trimmed();
    const int result = [&]() -> int {
        SVC_CALL("EmapSetDefaultIcon");
        qint64 picId = 0;
        if (!text.isEmpty()) {
            bool ok = false;
            picId = text.toLongLong(&ok);
            if (!ok || picId <= 0)
                return SVC_ERR_INVALID_PARAM;
        }
        return CEmapStore::Instance().SetDefaultIcon(*d->store, user.strServerIp, user.strUserName, nType, picId);
    }();
    if (result != SVC_OK)
        EMAP_LOG(3, QStringLiteral("Default icon of kind %1 not stored: %2").arg(nType).arg(result));
    return SvcOps::Logged(*d, "EmapSetDefaultIcon", result, text.isEmpty() ? QStringLiteral("-") : text, QString(),
                          QString(), kLogDefaultIcon);
}

void CCommonUtil::SetDefaultIconList(tagPicType type, CUserBean& user, QString& strId)
{
    if (CServiceManagerPrivate::Current())
        CServiceManager::GetInstance()->EmapSetDefaultIcon(type, user, strId);
}

namespace svc_test {

int SetEmapConfig(const CEmapConfigBean& config)
{
    return WithRunning([&config](CServiceManagerPrivate& d) {
        const int rc = CEmapStore::Instance().SetConfig(*d.store, config);
        if (rc == SVC_OK)
            d.Emit(EVENT_EMAP_CONFIG_CHANGED, EVENT_GROUP_EMAP, 0, 0);
        return rc;
    });
}

} // namespace svc_test
