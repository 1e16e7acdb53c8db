#pragma once
// Seams into the vehicle monitoring tasks and the live plates for tests and
// benchmarks only.

#include "svc/vehicle/beans_vehicle.h"

#include <QtGlobal>
#include <set>
#include <string>
#include "svc/core/beans_core.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// The monitor flags the last finished vehicle work left (nMonitor of
// libraries and vehicles). 0, 1 before start-up.
int VehicleMonitorFlags(std::set<qint64>& libs, std::set<qint64>& members);

// Raises one chosen plate at once on a channel subscribed for vehicles, as
// the generator would, and stores it: memberId > 0 the plate of that
// vehicle, else plate (empty: a plate of no vehicle). The tasks in use
// decide the record type as for every plate. out, when given, receives the
// record as sent. 0; 1 before start-up; 8 the channel is not subscribed
// for vehicles or reads no plates, or the vehicle is unknown; 2020 the
// camera is offline.
int RaiseVehicleResult(CHN_ID chnId, qint64 memberId, const std::string& plate = std::string(),
                       CVehicleRecordLogInfo* out = nullptr);

// The plate generator's clock: while manual nothing comes from its thread
// and AdvanceVehicleGenerator(ms) runs what ms would bring on the caller's
// thread; the number of plates raised.
void SetVehicleGeneratorManual(bool manual);
int AdvanceVehicleGenerator(int ms);

// The wait between two plates of a channel, minMs to maxMs (instead of the
// site file's "vehiclePlates", 2 to 5 s by default); minMs below 50 or
// above maxMs restores it.
void SetVehiclePlateInterval(int minMs, int maxMs);

// The cap of plate records per kind the live plates keep (default
// 2,000,000; 0 or less restores it): beyond it the oldest go.
void SetVehicleRecordCap(qint64 cap);

// Plate records still held by notices not yet delivered.
int HeldVehicleResults();

// Vehicle records: count generated records of both kinds (about one in
// eleven an alarm) between from and to over the plate cameras, in one
// transaction. 0; 8 without plate cameras; 1 before start-up.
int StoreVehicleRecords(qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed);

// Vehicle libraries: count generated members (plates from the seed, photos
// from a pool of 500 pictures) added to the root and to lib in one
// transaction. 0; 8 for an unknown library; 1 before start-up.
int SeedVehicleMembers(qint64 lib, int count, quint64 seed);

// The per-library member limit of BatchAddVehicle (100,000); 0 or less
// restores it.
void SetVehicleLibLimit(int limit);

} // namespace svc_test
