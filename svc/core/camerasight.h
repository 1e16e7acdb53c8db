#pragma once
// What the simulated cameras saw: the one rule of every record the service
// generates (live results and the history the demo fills). Before the
// service's start every camera recorded; from the start on only a camera
// that is online (the channel and its device) does, an offline camera
// produces nothing.

#include "svc/core/beans_core.h"
#include "svc/device/beans_device.h"

#include <algorithm>

namespace CameraSight {

// The condition of a query over channels c joined with their devices d
// that holds for the cameras online.
constexpr const char kOnlineSql[] = "(c.status = 1 AND d.status = 1)";

// Whether a camera is online now (its state holds its device's): an
// offline one produces no live result.
inline bool Online(const CChannelBean& chn)
{
    return chn.nStatus == 1;
}

// Whether a camera, online or not, recorded at t.
inline bool Sees(bool online, N_TIME_T t, N_TIME_T startedAt)
{
    return online || t < startedAt;
}

// The end of what a camera recorded of a span that ends at until.
inline N_TIME_T SeenUntil(bool online, N_TIME_T until, N_TIME_T startedAt)
{
    return online ? until : std::min(until, startedAt);
}

// The cameras that recorded at t: all of them or the online ones.
template <typename List>
const List& SeeingAt(N_TIME_T t, N_TIME_T startedAt, const List& all, const List& online)
{
    return Sees(false, t, startedAt) ? all : online;
}

} // namespace CameraSight
