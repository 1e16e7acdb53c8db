#pragma once
// PTZ data in the store: preset positions, patrol routes (1..15 and the
// recorded patrol 16 with its moves) and the auto guard of each channel.
// Bound parameters only; outputs empty on failure.

#include "svc/core/beans_core.h"
#include "svc/ptz/beans_ptz.h"
#include "ptz_sim.h"

#include <QString>
#include <list>

class CStore;

class CPtzStore
{
public:
    // Inserts or replaces the preset with the position.
    static int SetPreset(CStore& store, CHN_ID chnId, int presetNo, const QString& name, const CPtzPosition& pos);
    // 8 when the channel has no such preset.
    static int DelPreset(CStore& store, CHN_ID chnId, int presetNo);
    static int PresetPosition(CStore& store, CHN_ID chnId, int presetNo, CPtzPosition& pos);

    // Routes by number, with their points.
    static int Cruises(CStore& store, CHN_ID chnId, std::list<CCruiseBean>& out);
    // 5040 for an unknown route.
    static int Cruise(CStore& store, CHN_ID chnId, int routeNo, CCruiseBean& out, QString* track = nullptr);
    // Writes the route (replacing an existing one when bReplace, else 7 when
    // the number is taken; 5040 when bReplace finds none).
    static int WriteCruise(CStore& store, CHN_ID chnId, const CCruiseBean& cruise, bool bReplace,
                           const QString& track = QString());
    static int DelCruise(CStore& store, CHN_ID chnId, int routeNo);

    // A channel without a stored guard answers the default (off, 0s).
    static int Guard(CStore& store, CHN_ID chnId, CWatchBean& out);
    static int SetGuard(CStore& store, CHN_ID chnId, const CWatchBean& guard);
};
