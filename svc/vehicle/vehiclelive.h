#pragma once
// Live plates of the simulated installation: for every channel subscribed
// for vehicles (the live recognition registry) that reads plates and is
// online, one passage every 2 to 5 s. Each passage is stored as a
// pass-through record; when a monitoring task in use fires, also as an
// alarm record. Group 24 hears 99 with lParam2 -> the record.

#include "svc/vehicle/beans_vehicle.h"
#include "svc/recognition/livegenerator.h"

#include <QtGlobal>
#include <string>

class CServiceManagerPrivate;

class CVehicleLive : public CLiveGenerator
{
public:
    static CVehicleLive& Instance();

    // The generator runs from the first change of the vehicle subscriptions.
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
    // At most cap records per kind (0 or less: 2,000,000), the oldest go.
    static void SetRecordCap(qint64 cap);

private:
    CVehicleLive();
    ~CVehicleLive() override;
    int IntervalOf(qint64 chn, quint64 n) const override;
    int RaiseDue(CServiceManagerPrivate& d, qint64 chn, quint64 n) override;
    void FollowingLocked() override;

    // The wait between two plates of a channel.
    int m_minMs;
    int m_maxMs;
    bool m_intervalRead = false;
    bool m_intervalSet = false; // by the seam
};

// Whether the session may see the channel live (a role limited to some
// channels); a refusal writes one log line.
bool VehicleLiveAllowed(CServiceManagerPrivate& d, qint64 chnId);
