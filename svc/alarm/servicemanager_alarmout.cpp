// Alarm outputs related to a channel and their trigger and clear commands.

#include "alarmcfgstore.h"

#include "svc/core/servicemanager_p.h"
#include "svc/session/optable.h"
#include "svc/core/store.h"
#include "svc/oplog/oplog.h"
#include "svc/resultcode.h"

// Lists the channels of one type on the same device as a given channel, and triggers or clears a
// batch of alarm outputs. Both look channels up in d->store and leave the alarm data to
// CAlarmCfgStore. In the batch, lookup, type, status and state change follow each other for each
// item; the first failure stays in nResult and skips the remaining checks, but logging still
// happens. With a valid action the batch returns SVC_OK, so callers must read the items.
int CServiceManager::GetRelatedChnList(qint64 chnId, tagChannelType type, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    SVC_CALL("GetRelatedChnList");
    if (type < CHANNEL_TYPE_VIDEO || type > CHANNEL_TYPE_SIGNAL_SOURCE)
        return SVC_ERR_INVALID_PARAM;
    CChannelBean chn;
    if (ChnNoOfChn(chnId) == 0 || d->store->Channel(chnId, chn) != SVC_OK)
        return SVC_ERR_NOT_FOUND;
    std::list<CChannelBean> lstAll;
    if (int rc = d->store->Channels(DevIdOfChn(chnId), type, 0, lstAll))
        return rc;
    for (CChannelBean& related : lstAll) {
        if (related.lChnId != chnId && related.nChnType == type)
            lstChn.push_back(related);
    }
    CAlarmCfgStore::Fill(*d->store, lstChn);
    return SVC_OK;
}

int CServiceManager::AlarmOutTrigger(tagAlarmOutAction action, std::list<CBatchTaskResult>& lstOut)
{
    SVC_CALL_ITEMS("AlarmOutTrigger", lstOut);
    if (action != ALARM_OUT_TRIGGER && action != ALARM_OUT_CLEAR)
        return SVC_ERR_INVALID_PARAM;
    for (CBatchTaskResult& out : lstOut) {
        CChannelBean chn;
        out.nResult = d->store->Channel(out.lId, chn);
        if (out.nResult == SVC_OK && chn.nChnType != CHANNEL_TYPE_ALARM_OUT)
            out.nResult = SVC_ERR_NOT_FOUND;
        if (out.nResult == SVC_OK && chn.nStatus != 1)
            out.nResult = SVC_ERR_NETWORK;
        CHN_ID outChn = 0;
        bool changed = false;
        // Outputs are passed by an index one below their channel number: channel number 3 becomes
        // output 2.
        if (out.nResult == SVC_OK)
            out.nResult = CAlarmCfgStore::SetOutputState(*d->store, DevIdOfChn(out.lId), ChnNoOfChn(out.lId) - 1,
                                                         action, outChn, changed);
        // No event goes out unless the store reports a change; the event carries outChn as set by
        // SetOutputState, not the requested id.
        if (out.nResult == SVC_OK && changed)
            d->Emit(EVENT_ALARM_OUTPUT_STATE, EVENT_GROUP_DEVICE, outChn, action);
        if (out.nResult != SVC_OK)
            LogOperationResult(out.nResult, "servicemanager_alarmout", __LINE__, "AlarmOutTrigger",
                               QStringLiteral("[%1]").arg(out.lId));
        QString devName;
        const QString name = SvcOps::ChannelName(*d, out.lId, &devName);
        SvcOps::Log(*d, "AlarmOutTrigger", out.nResult, name, QString(), devName,
                    action == ALARM_OUT_TRIGGER ? 142 : 143);
    }
    return SVC_OK;
}
