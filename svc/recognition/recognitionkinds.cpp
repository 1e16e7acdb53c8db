#include "recognitionkinds.h"

#include "svc/alarm/alarmcenter.h"
#include "svc/alarm/alarmcfgstore.h"
#include "svc/alarm/alarmlinkage.h"
#include "svc/alarm/alarmplanstore.h"
#include "svc/resultcode.h"
#include "svc/vehicle/vehicle_testseam.h"

namespace RecognitionKinds {

const Kind* Of(int kind)
{
    static const Kind kinds[] = {
        {SMART_SUBSCRIBE_FACE, EVENT_GROUP_FACE_LIVE, 96, 22},
        {SMART_SUBSCRIBE_VEHICLE, EVENT_GROUP_VEHICLE_LIVE, 99, 26},
        {SMART_SUBSCRIBE_STRUCT, EVENT_GROUP_MIXED_LIVE, 104, 30},
    };
    for (const Kind& k : kinds) {
        if (k.kind == kind)
            return &k;
    }
    return nullptr;
}

void RaiseLinkedAlarm(CServiceManagerPrivate& d, int alarmType, qint64 chnId)
{
    bool has = false;
    if (CAlarmCfgStore::HasLink(*d.store, AlarmLinkage::LinkIdOf(alarmType, chnId), alarmType, std::string(), has)
        != SVC_OK)
        return;
    std::list<CAlarmPlanStore::Match> rules;
    if (!has && (CAlarmPlanStore::EnabledRules(*d.store, alarmType, 0, chnId, rules) != SVC_OK || rules.empty()))
        return;
    svc_test::AlarmSpec spec;
    spec.nAlarmType = alarmType;
    spec.lSourceId = chnId;
    CAlarmCenter::Instance().Raise(d, spec, nullptr);
}

std::atomic<int>& HeldResults()
{
    static std::atomic<int> s_held{0};
    return s_held;
}

} // namespace RecognitionKinds
