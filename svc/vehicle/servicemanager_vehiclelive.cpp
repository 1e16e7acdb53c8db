// Seams into the live plates for tests and benchmarks.

#include "vehiclelive.h"
#include "svc/core/servicemanager_p.h"
#include "svc/recognition/facelive.h"
#include "svc/resultcode.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <atomic>

namespace svc_test {

int RaiseVehicleResult(CHN_ID chnId, qint64 memberId, const std::string& plate, CVehicleRecordLogInfo* out)
{
    // Reset before the call, so a run that is refused leaves a default record and not an earlier
    // passage.
    if (out)
        *out = CVehicleRecordLogInfo();
    return WithRunning([&](CServiceManagerPrivate& d) {
        // Forced passages draw their plans from a range of their own.
        static std::atomic<quint64> s_forced{quint64(1) << 40};
        // The counter starts at 2^40, 1099511627776, and goes up by one with each call. It is
        // atomic, so two threads raising results at once still get different numbers.
        return CVehicleLive::Instance().Raise(d, chnId, s_forced++, true, memberId, plate, out);
    });
}

void SetVehicleGeneratorManual(bool manual)
{
    CVehicleLive::Instance().SetManual(manual);
}

int AdvanceVehicleGenerator(int ms)
{
    return CVehicleLive::Instance().Advance(ms);
}

void SetVehiclePlateInterval(int minMs, int maxMs)
{
    CVehicleLive::Instance().SetInterval(minMs, maxMs);
}

void SetVehicleRecordCap(qint64 cap)
{
    CVehicleLive::SetRecordCap(cap);
}

int HeldVehicleResults()
{
    // The count comes from CFaceLive and not from CVehicleLive.
    return CFaceLive::HeldRecords();
}

} // namespace svc_test
