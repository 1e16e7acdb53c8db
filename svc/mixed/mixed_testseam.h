#pragma once
// Seams into the mixed-traffic reports and records for tests and benchmarks
// only.

#include "svc/mixed/beans_mixed.h"

#include <QtGlobal>

namespace svc_test {

// Raises payload at once, on the caller's thread, as the report of chnId
// (group 26, code 104, lParam2 -> the payload during the callback), when a
// window holds a kind-2 subscription of that channel. store: its snapshots
// are also stored (their ids are then the stored ones). 0; 1 before
// start-up; 8 the channel is not subscribed.
int RaiseMixedReport(CHN_ID chnId, const CStructDataInfo& payload, bool store = false);
// The report the generator makes as its n-th of chnId, with its pictures,
// neither sent nor stored; 8 for a channel that reports no snapshots.
int MakeMixedReport(CHN_ID chnId, quint64 n, CStructDataInfo& out);

// The generator's clock: while manual, nothing comes from its own thread and
// AdvanceMixedGenerator(ms) runs what ms would bring on the caller's thread;
// the number of reports sent.
void SetMixedGeneratorManual(bool manual);
int AdvanceMixedGenerator(int ms);

// Writes count records of a kind (tagMixedRecordKind) with times spread
// evenly at random between from and to, drawn from seed, in one
// transaction; the cap of 2,000,000 per kind holds. 0; 2 for a bad kind,
// count or range.
int StoreMixedRecords(int kind, qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed);
// Stored records of a kind.
qint64 MixedRecordCount(int kind);
// The cap of records per kind that writes keep (0: the usual 2,000,000).
void SetMixedRecordCap(qint64 cap);

// Report payloads still held by notices not yet delivered.
int HeldMixedReports();

} // namespace svc_test
