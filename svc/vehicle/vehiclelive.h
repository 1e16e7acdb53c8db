#pragma once
// Live plates of the simulated installation: for every channel subscribed
// for vehicles (the live recognition registry) that reads plates and is
// online, one passage every 2 to 5 s. Each passage is stored as a
// pass-through record; when a monitoring task in use fires, also as an
// alarm record. Group 24 hears 99 with lParam2 -> the record.

#include "svc/beans.h"

#include <QtGlobal>
#include <string>

class CServiceManagerPrivate;

class CVehicleLive
{
public:
    static CVehicleLive& Instance();

    // The subscriptions of vehicles changed: the generator runs and follows.
    void SubscriptionsChanged();
    // With the service: ends the generator's thread.
    void Stop();

    // One passage on a subscribed plate channel, on the calling thread (its
    // lifecycle lock held): n the passage of the channel (the generator's
    // choice), or with forced a chosen vehicle (memberId > 0) or plate.
    int Raise(CServiceManagerPrivate& d, qint64 chnId, quint64 n, bool forced, qint64 memberId,
              const std::string& plate, CVehicleRecordLogInfo* out);

    // The wait between two plates of a channel (the site file's, or 2 to 5
    // s); minMs below 50 or above maxMs restores it.
    void SetInterval(int minMs, int maxMs);
    void SetManual(bool manual);
    // At most cap records per kind (0 or less: 2,000,000), the oldest go.
    static void SetRecordCap(qint64 cap);
    int Advance(int ms);

private:
    CVehicleLive();
    ~CVehicleLive();
    struct Impl;
    Impl* m;
};

// Whether the session may see the channel live (a role limited to some
// channels); a refusal writes one log line.
bool VehicleLiveAllowed(CServiceManagerPrivate& d, qint64 chnId);
