#include "alarmlinkage.h"

#include "alarmcfgstore.h"
#include "alarmtypes.h"

#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

bool AlarmLinkage::PerCamera(int alarmType)
{
    return alarmType > 35 && alarmType != ALARM_TYPE_ALARM_INPUT_START && alarmType != ALARM_TYPE_ALARM_INPUT_END;
}

qint64 AlarmLinkage::LinkIdOf(int alarmType, qint64 elementId)
{
    return PerCamera(alarmType) && ChnNoOfChn(elementId) != 0 ? elementId : DevIdOfChn(elementId);
}

void AlarmLinkage::KeyOf(CServiceManagerPrivate& d, int alarmType, qint64 sourceId, DEV_ID& linkId, std::string& input)
{
    input.clear();
    if (AlarmTypes::IsDeviceAlarm(alarmType, sourceId)) {
        linkId = sourceId;
        return;
    }
    linkId = DevIdOfChn(sourceId);
    CChannelBean chn;
    if (d.store->Channel(sourceId, chn) != SVC_OK)
        return;
    if (chn.nChnType == CHANNEL_TYPE_ALARM_IN)
        input = chn.strName;
    else if (chn.nChnType == CHANNEL_TYPE_VIDEO && PerCamera(alarmType))
        linkId = sourceId;
}

bool AlarmLinkage::Apply(CServiceManagerPrivate& d, int alarmType, qint64 sourceId, std::list<CLinkLiveBean>& lstLive)
{
    lstLive.clear();
    DEV_ID linkId = 0;
    std::string input;
    KeyOf(d, alarmType, sourceId, linkId, input);
    CStore& store = *d.store;
    bool has = false;
    if (CAlarmCfgStore::HasLink(store, linkId, alarmType, input, has) != SVC_OK || !has)
        return false;
    CAlarmLinkActCfg cfg;
    if (CAlarmCfgStore::Link(store, linkId, alarmType, input, cfg) != SVC_OK)
        return false;
    for (const auto& entry : cfg.mapLinkAct) {
        const CAlarmLinkActBean& act = entry.second;
        const qint64 element = entry.first;
        if (act.nLiveTime > 0 && ChnNoOfChn(element) != 0) {
            CLinkLiveBean live;
            live.m_lChnId = element;
            live.m_nPlayTime = act.nLiveTime;
            lstLive.push_back(live);
        }
        if (act.nAlarmOut >= 0) {
            CHN_ID outChn = 0;
            bool changed = false;
            if (CAlarmCfgStore::SetOutputState(store, DevIdOfChn(element), act.nAlarmOut, 0, outChn, changed) == SVC_OK
                && changed)
                d.Emit(EVENT_ALARM_OUTPUT_STATE, EVENT_GROUP_DEVICE, outChn, 0);
        }
    }
    return true;
}
