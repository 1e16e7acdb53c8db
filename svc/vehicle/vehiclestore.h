#pragma once
// Vehicle libraries, members and plate records in the store. A record keeps
// its fields and the seeds of its pictures; the pictures are drawn again.

#include "svc/session/rightcheck.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QtGlobal>
#include <list>
#include <set>
#include <string>

class CStore;

class CFaceRng;

class CVehicleStore
{
public:
    static constexpr qint64 kFirstId = (qint64(1) << 32) + 1;
    static constexpr qint64 kRecordCap = 2000000;   // per kind
    static constexpr int kMaxTextLength = 64;
    static constexpr quint32 kMaxPageSize = 1000;
    static constexpr size_t kMaxItems = 64;
    static constexpr int kMatchAlarm = 918;
    static constexpr int kNoMatchAlarm = 923;

    // One page of the records of a kind that meet cond, newest first, and the
    // count of every match. visible: the channels the session sees (null:
    // all). 2 for a key or operator the kind does not know or a bad value.
    static int Query(CStore& store, const CAlarmQueryCond& cond, int kind, const std::set<qint64>* visible,
                     unsigned int& total, std::list<CVehicleRecordLogInfo>& records);
    // Fills the scene of the record rec.lRecordId: 2123 unknown, 2 for a
    // record that has no scene.
    // A record of a channel scope does not see is not found.
    static int ScenePicture(CStore& store, CVehicleRecordLogInfo& rec,
                            const SvcRights::Scope& scope = SvcRights::Scope());
    // 8 for an unknown member.
    static int Member(CStore& store, qint64 id, CVehicleInfo& member);
    static const std::list<std::string>& Provinces();
    // A passage speed the demo's plate cameras, all at car park gates and
    // barriers, would measure: 3 to 18 km/h (unit 0).
    static double DemoSpeed(CFaceRng& rng);

    // Marks the demo's plate cameras once and seeds the demo libraries,
    // members and monitoring tasks once.
    static int KeepDemoSeeded(CStore& store);
    // Fills the records up to now (30 days back at most); from startedAt on
    // only cameras of online devices have records.
    static int KeepDemoFilled(CStore& store, N_TIME_T now, N_TIME_T startedAt);
    // count records of both kinds between from and to, in one transaction.
    static int StoreRecords(CStore& store, qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed);
};
