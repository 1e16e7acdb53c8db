#pragma once
// Seams into live recognition for tests and benchmarks only.

#include "svc/recognition/beans_recognition.h"

#include <QtGlobal>

namespace svc_test {

// Raises one chosen face result at once on a subscribed face channel, as
// the generator would: kind 0 a match of member (0: any member deployed
// to the channel's device, else any member), 1 a no-match (a stranger), 2
// a plain snapshot. The record is stored and group 20 hears 96. out, when
// given, receives the record as sent. 0; 1 before start-up; 2 a bad kind;
// 8 the channel is not subscribed for faces or has no face capability, or
// the member is unknown; 2020 the camera is offline (the generator sends
// nothing for it either).
int RaiseFaceResult(CHN_ID chnId, int kind, qint64 memberId = 0, CFaceRecordLogInfo* out = nullptr);

// The generator's clock: while manual, nothing comes from the generator's
// own thread and AdvanceFaceGenerator(ms) runs what ms of time would bring,
// at once, on the caller's thread; the number of results raised.
void SetFaceGeneratorManual(bool manual);
int AdvanceFaceGenerator(int ms);

// The face record cap (default 2,000,000); 0 or less restores it.
void SetFaceRecordCap(qint64 cap);
// Stored face records; the oldest id and the newest (0 when none).
qint64 FaceRecordCount(qint64* oldestId = nullptr, qint64* newestId = nullptr);

// Writes count face records drawn from seed, spread over the 30 days before
// the service's clock, in transactions of 20,000; 0, 2 for a negative count.
int SeedFaceRecords(qint64 count, quint64 seed);

// Result records still held by notices not yet delivered.
int HeldFaceResults();

} // namespace svc_test
