// Device-side alarm configuration of the facade: alarm inputs and outputs,
// linkage, copying it, and the commands of alarm control panels.

#include "alarmcfgstore.h"
#include "alarmlinkage.h"

#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/oplog/oplog.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"

#include <algorithm>
#include <vector>

namespace {

const int kCapabilitySet[] = {1,   5,   7,   9,   12,  14,  16,  18,  19,  22,  23,  24,  501, 502,
                              503, 504, 601, 602, 901, 902, 903, 904, 905, 906, 908, 915, 916, 1200};

bool cfgSupportedType(int type)
{
    return std::find(std::begin(kCapabilitySet), std::end(kCapabilitySet), type) != std::end(kCapabilitySet);
}

int cfgLogged(int rc, int line, const char* operation, qint64 subject)
{
    return LogOperationResult(rc, "servicemanager_alarmcfg", line, operation, QStringLiteral("[%1]").arg(subject));
}

// 0 when the id names a device or a channel.
int cfgElementExists(CStore& store, qint64 id)
{
    if (ChnNoOfChn(id) == 0) {
        CDeviceBean dev;
        return store.Device(id, dev);
    }
    CChannelBean chn;
    return store.Channel(id, chn);
}

// 0 when the id may keep a linkage of the type: a device, or a camera for
// the types a camera keeps itself.
int cfgLinkSource(CStore& store, qint64 linkId, int alarmType)
{
    if (ChnNoOfChn(linkId) == 0) {
        CDeviceBean dev;
        return store.Device(linkId, dev) == SVC_OK ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
    }
    CChannelBean chn;
    if (store.Channel(linkId, chn) != SVC_OK || chn.nChnType != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NOT_FOUND;
    return AlarmLinkage::PerCamera(alarmType) ? int(SVC_OK) : int(SVC_ERR_INVALID_PARAM);
}

int cfgCheckLink(CStore& store, qint64 linkId, int alarmType, const CAlarmLinkActCfg& cfg)
{
    if (!cfgSupportedType(alarmType))
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = cfgLinkSource(store, linkId, alarmType))
        return rc;
    for (const auto& entry : cfg.mapLinkAct) {
        const CAlarmLinkActBean& b = entry.second;
        if (cfgElementExists(store, entry.first) != SVC_OK || b.nLiveTime < -1 || b.nPresetNo < -1 || b.nAlarmOut < -1)
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

// One line of the operation log for a linkage change.
struct LinkChange
{
    int code;
    QString linked;
};

QString cfgElementName(CStore& store, qint64 id)
{
    std::string name;
    if (ChnNoOfChn(id) == 0) {
        CDeviceBean dev;
        if (store.Device(id, dev) == SVC_OK)
            name = dev.strName;
    } else {
        CChannelBean chn;
        if (store.Channel(id, chn) == SVC_OK)
            name = chn.strName;
    }
    return name.empty() ? QString::number(id) : QString::fromStdString(name);
}

// The actions added, removed or changed between the stored linkage and cfg,
// as log codes (add, delete, modify) with the linked element's name.
std::vector<LinkChange> cfgLinkChanges(CStore& store, qint64 linkId, int alarmType, const std::string& input,
                                       const CAlarmLinkActCfg& cfg)
{
    CAlarmLinkActCfg old;
    if (CAlarmCfgStore::Link(store, linkId, alarmType, input, old) != SVC_OK)
        old.Clear();
    std::vector<LinkChange> out;
    struct Kind
    {
        int addCode;
        int (*value)(const CAlarmLinkActBean&);
        int none;
    };
    static const Kind kinds[] = {
        {21, [](const CAlarmLinkActBean& b) { return b.nLiveTime; }, -1},
        {24, [](const CAlarmLinkActBean& b) { return b.nPresetNo; }, -1},
        {30, [](const CAlarmLinkActBean& b) { return b.nAlarmOut; }, -1},
        {114, [](const CAlarmLinkActBean& b) { return b.nToWall; }, 0},
    };
    std::map<qint64, std::pair<const CAlarmLinkActBean*, const CAlarmLinkActBean*>> both;
    for (const auto& e : old.mapLinkAct)
        both[e.first].first = &e.second;
    for (const auto& e : cfg.mapLinkAct)
        both[e.first].second = &e.second;
    for (const auto& e : both) {
        for (const Kind& k : kinds) {
            const int before = e.second.first ? k.value(*e.second.first) : k.none;
            const int after = e.second.second ? k.value(*e.second.second) : k.none;
            if (before == after)
                continue;
            const int code = before == k.none ? k.addCode : after == k.none ? k.addCode + 1 : k.addCode + 2;
            out.push_back({code, cfgElementName(store, e.first)});
        }
    }
    if ((old.nSendMail != 0) != (cfg.nSendMail != 0))
        out.push_back({cfg.nSendMail ? 33 : 34, QString()});
    return out;
}

} // namespace

const int* const ALARM_CAPABILITY_SET = kCapabilitySet;
const int ALARM_CAPABILITY_COUNT = sizeof(kCapabilitySet) / sizeof(kCapabilitySet[0]);

int CServiceManager::DevGetSwitchInList(qint64 devId, std::list<CResourceBean>& lstInput)
{
    lstInput.clear();
    SVC_CALL("DevGetSwitchInList");
    return CAlarmCfgStore::Inputs(*d->store, DevIdOfChn(devId), lstInput);
}

int CServiceManager::DevGetSwitchOutList(qint64 elementId, std::list<CResourceBean>& lstOutput)
{
    lstOutput.clear();
    SVC_CALL("DevGetSwitchOutList");
    return CAlarmCfgStore::Outputs(*d->store, DevIdOfChn(elementId), lstOutput);
}

int CServiceManager::DevGetAlarmInputConfig(qint64 devId, std::list<tagAlarmInputParam>& lstParam)
{
    lstParam.clear();
    SVC_CALL("DevGetAlarmInputConfig");
    return CAlarmCfgStore::InputParams(*d->store, devId, lstParam);
}

int CServiceManager::DevSetAlarmInputConfig(qint64 devId, tagAlarmInputParam& param)
{
    QString name = QString::number(devId);
    const int result = [&]() -> int {
        SVC_CALL("DevSetAlarmInputConfig");
        CDeviceBean dev;
        if (d->store->Device(devId, dev) == SVC_OK)
            name = QString::fromStdString(dev.strName);
        const int rc = CAlarmCfgStore::SetInputParam(*d->store, devId, param);
        return rc == SVC_OK ? rc : cfgLogged(rc, __LINE__, "DevSetAlarmInputConfig", devId);
    }();
    return SvcOps::Logged(*d, "DevSetAlarmInputConfig", result, name);

}

int CServiceManager::AlarmGetLink(qint64 linkId, int alarmType, const std::string& input, CAlarmLinkActCfg& cfg)
{
    cfg.Clear();
    SVC_CALL("AlarmGetLink");
    if (const int rc = cfgLinkSource(*d->store, linkId, alarmType))
        return rc;
    return CAlarmCfgStore::Link(*d->store, linkId, alarmType, input, cfg);
}

int CServiceManager::AlarmSetLink(qint64 linkId, int alarmType, const std::string& input, CAlarmLinkActCfg& cfg)
{
    std::vector<LinkChange> changes;
    QString source;
    const int result = [&]() -> int {
        SVC_CALL("AlarmSetLink");
        changes = cfgLinkChanges(*d->store, linkId, alarmType, input, cfg);
        source = cfgElementName(*d->store, linkId);
        // Asked after the changes are known: a refusal is logged per change.
        if (const int rightRc = SvcOps::RequireRight(*d, "AlarmSetLink", SvcOps::kAlarmConfig))
            return rightRc;
        int rc = cfgCheckLink(*d->store, linkId, alarmType, cfg);
        if (rc == SVC_OK)
            rc = CAlarmCfgStore::SetLink(*d->store, linkId, alarmType, input, cfg);
        if (rc != SVC_OK)
            return cfgLogged(rc, __LINE__, "AlarmSetLink", linkId);
        d->Emit(EVENT_DEVICE_LINKAGE_CHANGED, EVENT_GROUP_DEVICE, linkId, alarmType);
        return SVC_OK;
    }();
    for (const LinkChange& c : changes)
        OpLog::Logged(*d, result, c.code, source, c.linked, source);
    return result;
}

int CServiceManager::CopyAlarmCfg(std::list<CBatchTaskResult>& lstTarget, int alarmType, const std::string& input,
                                  CAlarmLinkActCfg& cfg)
{
    SVC_CALL_ITEMS("CopyAlarmCfg", lstTarget);
    if (lstTarget.empty())
        return SVC_ERR_INVALID_PARAM;
    for (CBatchTaskResult& target : lstTarget) {
        // A camera keeps its own camera alarms; the rest are its device's.
        const qint64 linkId = AlarmLinkage::LinkIdOf(alarmType, target.lId);
        target.nResult = ChnNoOfChn(target.lId) != 0 ? cfgElementExists(*d->store, target.lId) : SVC_OK;
        if (target.nResult == SVC_OK)
            target.nResult = cfgCheckLink(*d->store, linkId, alarmType, cfg);
        if (target.nResult == SVC_OK)
            target.nResult = CAlarmCfgStore::SetLink(*d->store, linkId, alarmType, input, cfg);
        if (target.nResult == SVC_OK)
            d->Emit(EVENT_DEVICE_LINKAGE_CHANGED, EVENT_GROUP_DEVICE, linkId, alarmType);
        else
            cfgLogged(target.nResult, __LINE__, "CopyAlarmCfg", target.lId);
        QString devName;
        const QString name = SvcOps::ChannelName(*d, target.lId, &devName);
        SvcOps::Log(*d, "CopyAlarmCfg", target.nResult, name, QString(), devName);
    }
    return SVC_OK;
}

int CServiceManager::AlarmPointSetCommand(tagAlarmPointAction action, std::list<CBatchTaskResult>& lstPoint)
{
    SVC_CALL("AlarmPointSetCommand");
    if (lstPoint.empty() || action < ALARM_POINT_ARM || action > ALARM_POINT_UNBYPASS)
        return SVC_ERR_INVALID_PARAM;
    const bool partitions = action == ALARM_POINT_ARM || action == ALARM_POINT_DISARM;
    // One line per point: arm, disarm, bypass, cancel bypass (138..141).
    const int code = 138 + (action - ALARM_POINT_ARM);
    const auto logPoint = [&](const CBatchTaskResult& point) {
        QString devName;
        const QString name = SvcOps::ChannelName(*d, point.lId, &devName);
        SvcOps::Log(*d, "AlarmPointSetCommand", point.nResult, name, QString(), devName, code);
    };
    if (const int rightRc = SvcOps::RequireRight(*d, "AlarmPointSetCommand",
                                                 partitions ? SvcOps::kPartition : SvcOps::kZone)) {
        SvcRights::RefuseItems(rightRc, lstPoint);
        for (const CBatchTaskResult& point : lstPoint)
            logPoint(point);
        return rightRc;
    }
    for (CBatchTaskResult& point : lstPoint) {
        int isGroup = 0, state = 0;
        CChannelBean chn;
        point.nResult = CAlarmCfgStore::Point(*d->store, point.lId, isGroup, state);
        if (point.nResult == SVC_OK)
            point.nResult = d->store->Channel(point.lId, chn);
        if (point.nResult == SVC_OK && chn.nStatus != 1)
            point.nResult = SVC_ERR_NETWORK;
        if (point.nResult == SVC_OK && (isGroup != 0) != partitions)
            point.nResult = SVC_ERR_NOT_SUPPORTED;
        if (point.nResult == SVC_OK)
            point.nResult = CAlarmCfgStore::SetPointState(*d->store, point.lId, action);
        if (point.nResult != SVC_OK)
            cfgLogged(point.nResult, __LINE__, "AlarmPointSetCommand", point.lId);
        logPoint(point);
    }
    return SVC_OK;
}
