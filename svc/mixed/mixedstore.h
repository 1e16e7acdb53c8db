#pragma once
// The mixed-traffic records in the store: faces (with the clothing of the
// person who carries them), non-motor vehicles with their riders, vehicles.
// A record keeps its codes and the seeds of its pictures; the pictures are
// drawn again when a page is read.

#include "mixedgen.h"
#include "svc/mixed/beans_mixed.h"

#include <QtGlobal>
#include <set>

class CStore;
class QSqlDatabase;

class CMixedStore
{
public:
    // Ids start below 2^31 so that the demo's run past it.
    static constexpr qint64 kFirstId = (qint64(1) << 31) - 4000;
    static constexpr qint64 kRecordCap = 2000000;   // per kind
    static constexpr int kMaxTextLength = 64;
    static constexpr quint32 kMaxPageSize = 1000;
    static constexpr size_t kMaxItems = 64;
    static constexpr N_TIME_T kMaxSpan = 7 * 86400;
    static constexpr N_TIME_T kDemoDays = 10;

    // Stores every snapshot of the batch seen by chnId (camera its name) at
    // t and writes the stored ids into the batch's records: a person with
    // its face is one face record (both carry its id).
    static int StoreBatch(CStore& store, CHN_ID chnId, const QString& camera, N_TIME_T t, MixedGen::Batch& batch);

    // Pages of each kind: newest first (time, then id), total of every
    // match; visible: the channels the session sees (null: all). 2 for an
    // unknown key or operator, a bad value (a time outside 1970..9999), or a
    // span over one week. Whole half hours are counted from the digest the
    // writes keep, the ends of the span from the records; the page reads
    // only the stretch that holds it.
    static int QueryFaces(CStore& store, const CAlarmQueryCond& cond, const std::set<qint64>* visible, int& total,
                          QList<CStructFaceRecordLogInfo>& out);
    static int QueryNonMotor(CStore& store, const CAlarmQueryCond& cond, const std::set<qint64>* visible, int& total,
                             QList<CStructNoMotorVheicleRecordLogInfo>& out);
    static int QueryVehicles(CStore& store, const CAlarmQueryCond& cond, const std::set<qint64>* visible, int& total,
                             QList<CStructVehicleRecordLogInfo>& out);

    // Fills the history of the reporting cameras up to now (10 days back
    // at most), one batch every three minutes at one of them; from
    // startedAt on at one of those online (CameraSight).
    static int KeepDemoFilled(CStore& store, N_TIME_T now, N_TIME_T startedAt);
    // count records of a kind between from and to, in one transaction.
    static int StoreRecords(CStore& store, int kind, qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed);
    // The same in the caller's transaction (the site file's seeding).
    static bool InsertRecords(QSqlDatabase& db, int kind, qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed,
                              QString& error);
    static qint64 Count(CStore& store, int kind);
    // The cap the writes keep (tests; 0: kRecordCap).
    static void SetRecordCap(qint64 cap);
    // The cameras that report (flag 1), with their names; onlineOnly: those
    // online.
    static int ReportingCameras(CStore& store, std::vector<std::pair<CHN_ID, QString>>& out,
                                bool onlineOnly = false);
};
