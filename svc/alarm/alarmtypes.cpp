#include "alarmtypes.h"

#include "svc/alarm/beans_alarm.h"
#include "svc/resultcode.h"

#include <algorithm>
#include <map>

namespace {

std::list<qint64> range(qint64 first, qint64 last, std::initializer_list<qint64> skip = {})
{
    std::list<qint64> out;
    for (qint64 n = first; n <= last; ++n) {
        if (std::find(skip.begin(), skip.end(), n) == skip.end())
            out.push_back(n);
    }
    return out;
}

// Sub-types: alarm control panels 1..6, door access 100401..100404.
const std::map<qint64, std::string>& subTypeNames()
{
    static const std::map<qint64, std::string> names = {
        {1, "Zone Alarm"},       {2, "Panic Alarm"},     {3, "Fire Alarm"},
        {4, "Panel Tamper"},     {5, "Low Battery"},     {6, "AC Power Loss"},
        {100401, "Door Forced Open"}, {100402, "Door Held Open"}, {100403, "Invalid Card"},
        {100404, "Duress Alarm"},
    };
    return names;
}

} // namespace

namespace AlarmTypes {

std::list<qint64> GroupTypes(int group)
{
    switch (group) {
    case ALARM_GROUP_DEVICE:
        return range(1, 35, {20});
    case ALARM_GROUP_SYSTEM:
        return range(300, 314);
    case ALARM_GROUP_CHANNEL:
        return range(501, 508);
    case ALARM_GROUP_VCA:
        return range(901, 927);
    case ALARM_GROUP_ALARM_INPUT:
        return {ALARM_TYPE_ALARM_INPUT_START, ALARM_TYPE_ALARM_INPUT_END};
    case ALARM_GROUP_ALARM_PANEL:
        return range(1, 6);
    case ALARM_GROUP_DOOR:
        return range(100401, 100404);
    case ALARM_GROUP_EXTERNAL:
        // The bell kinds of external alarm channels.
        return {EXT_ALARM_SEHO, EXT_ALARM_HITEC};
    case ALARM_GROUP_EVENT:
        return {ALARM_TYPE_ALARM_PANEL, ALARM_TYPE_DOOR_ACCESS};
    default:
        return {};
    }
}

bool IsDoorSubType(qint64 code)
{
    return code >= 100400 && code <= 100999;
}

bool IsKnownType(int type)
{
    return (type >= 1 && type <= 35 && type != 20) || (type >= 300 && type <= 314) || (type >= 501 && type <= 508)
           || type == 601 || type == 602 || type == 701 || type == 801 || (type >= 901 && type <= 927)
           || type == ALARM_TYPE_MANUAL;
}

int IsDeviceAlarm(int type, qint64 sourceId)
{
    if (type >= 1 && type <= 35)
        return 1;
    return sourceId > 0 && ChnNoOfChn(sourceId) == 0 ? 1 : 0;
}

int IsRecoverAlarm(int type)
{
    static const int kRecover[] = {2,   6,   8,   10,  13,  15,  17,  24,  28,  29,  31,  33,  35,
                                   302, 314, 502, 504, 506, 602, 902, 907, 910, 912, 916, 919, 924};
    return std::find(std::begin(kRecover), std::end(kRecover), type) != std::end(kRecover) ? 1 : 0;
}

std::list<qint64> SubTypes()
{
    std::list<qint64> out;
    for (const auto& entry : subTypeNames())
        out.push_back(entry.first);
    return out;
}

int SubTypeName(qint64 code, std::string& name)
{
    name.clear();
    auto it = subTypeNames().find(code);
    if (it == subTypeNames().end())
        return SVC_ERR_NOT_FOUND;
    name = it->second;
    return SVC_OK;
}

} // namespace AlarmTypes
