#include "eventroutes.h"

#include <algorithm>

namespace {

struct Route
{
    int code;
    std::vector<long long> groups;
};

const std::vector<Route>& routes()
{
    static const std::vector<Route> table = {
        {64, {EVENT_GROUP_WALL, EVENT_GROUP_SEQUENCE}},
        {72, {EVENT_GROUP_LIVE, EVENT_GROUP_LIVE_2}},
        {73, {EVENT_GROUP_LIVE, EVENT_GROUP_LIVE_2}},
        {113, {EVENT_GROUP_LIVE, EVENT_GROUP_LIVE_2}},
        {55, {EVENT_GROUP_LOGIN, EVENT_GROUP_SESSION}},
        {105, {EVENT_GROUP_LOGIN, EVENT_GROUP_SESSION}},
        {88, {EVENT_GROUP_ACCESS, EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK}},
        {95, {EVENT_GROUP_ACCESS, EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK}},
        {92, {EVENT_GROUP_VEHICLE_LIB, EVENT_GROUP_VEHICLE_TASK}},
        {100, {EVENT_GROUP_VEHICLE_LIB, EVENT_GROUP_VEHICLE_TASK}},
    };
    return table;
}

} // namespace

std::vector<long long> CEventRoutes::GroupsFor(int code, tagEventGroup group)
{
    for (const Route& route : routes()) {
        if (route.code == code
            && std::find(route.groups.begin(), route.groups.end(), static_cast<long long>(group)) != route.groups.end())
            return route.groups;
    }
    return {static_cast<long long>(group)};
}
