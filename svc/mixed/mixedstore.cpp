// The store's entry points that write and count the records; the search
// and page queries, the digest and the prepared inserts are its parts
// (mixedstore_search.cpp, mixedstore_digest.cpp, mixedstore_write.cpp).

#include "mixedstore.h"
#include "mixedstore_p.h"

#include "svc/core/camerasight.h"
#include "svc/core/store.h"
#include "svc/device/beans_device.h"
#include "svc/face/face_rng.h"
#include "svc/resultcode.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <vector>

using namespace mixedstore_p;

namespace mixedstore_p {

std::atomic<qint64> g_recordCap{CMixedStore::kRecordCap};

} // namespace mixedstore_p

namespace {

constexpr N_TIME_T kDemoSlot = 180;

bool reportingCameras(QSqlDatabase& db, std::vector<std::pair<CHN_ID, QString>>& out, bool onlineOnly = false)
{
    out.clear();
    QSqlQuery q(db);
    if (!run(db, q,
             QStringLiteral("SELECT c.id, c.name FROM channels c JOIN channel_mixed m ON m.chn_id = c.id"
                            " JOIN devices d ON d.id = c.device_id"
                            " WHERE m.flag = 1 AND c.chn_type = ? AND (? = 0 OR %1) ORDER BY c.id")
                 .arg(QLatin1String(CameraSight::kOnlineSql)),
             {int(CHANNEL_TYPE_VIDEO), onlineOnly ? 1 : 0}, __LINE__, "mixed cameras"))
        return false;
    while (q.next())
        out.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
    return true;
}

} // namespace

int CMixedStore::StoreBatch(CStore& store, CHN_ID chnId, const QString& camera, N_TIME_T t, MixedGen::Batch& batch)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        Inserts ins(db);
        if (!ins.Prepare() || !insertBatch(ins, chnId, camera, t, batch, 0) || !ins.Finish(false))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
}

int CMixedStore::KeepDemoFilled(CStore& store, N_TIME_T now, N_TIME_T startedAt)
{
    std::vector<std::pair<CHN_ID, QString>> cameras, online;
    if (const int rc = ReportingCameras(store, cameras))
        return rc;
    if (const int rc = ReportingCameras(store, online, true))
        return rc;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        Inserts ins(db);
        if (!checkDigestCounts(db) || !ins.Prepare())
            return int(SVC_ERR_DB_OPERATE);
        if (cameras.empty())
            return ins.Finish(false) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
        QSqlQuery top(db);
        if (!run(db, top,
                 QStringLiteral("SELECT MAX(COALESCE((SELECT MAX(snap_time) FROM mixed_face_records), 0),"
                                " COALESCE((SELECT MAX(snap_time) FROM mixed_nonmotor_records), 0),"
                                " COALESCE((SELECT MAX(snap_time) FROM mixed_vehicle_records), 0))"),
                 {}, __LINE__, "mixed newest")
            || !top.next())
            return int(SVC_ERR_DB_OPERATE);
        const N_TIME_T from = std::max<N_TIME_T>(top.value(0).toLongLong() + 1, now - kDemoDays * 86400);
        for (N_TIME_T slot = (from + kDemoSlot - 1) / kDemoSlot * kDemoSlot; slot <= now; slot += kDemoSlot) {
            CFaceRng rng(CFaceRng::Mix(quint64(slot) ^ 0x6d1c));
            const N_TIME_T t = std::min<N_TIME_T>(now, slot + rng.Pick(int(kDemoSlot)));
            if (t < from)
                continue;
            const auto& seeing = CameraSight::SeeingAt(t, startedAt, cameras, online);
            if (seeing.empty())
                continue;
            const auto& cam = seeing[size_t(rng.Pick(int(seeing.size())))];
            MixedGen::Batch b = MixedGen::Make(MixedGen::SeedOf(cam.first, quint64(slot) | (quint64(1) << 40)), false);
            if (!insertBatch(ins, cam.first, cam.second, t, b, 0))
                return int(SVC_ERR_DB_OPERATE);
        }
        return ins.Finish(true) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

bool CMixedStore::InsertRecords(QSqlDatabase& db, int kind, qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed,
                                QString& error)
{
    std::vector<std::pair<CHN_ID, QString>> cameras;
    if (!tableOf(kind) || count < 0 || to < from || !reportingCameras(db, cameras)) {
        error = QStringLiteral("bad mixed-traffic record range or kind");
        return false;
    }
    if (count == 0)
        return true;
    if (cameras.empty()) {
        error = QStringLiteral("no camera reports mixed traffic");
        return false;
    }
    // Times in order, so that ids follow the time as they do live.
    CFaceRng rng(seed);
    std::vector<N_TIME_T> times(static_cast<size_t>(count));
    const double span = double(to - from);
    for (N_TIME_T& t : times)
        t = from + N_TIME_T(span * rng.Unit());
    std::sort(times.begin(), times.end());
    Inserts ins(db);
    if (!ins.Prepare())
        return false;
    qint64 written = 0;
    size_t next = 0;
    while (written < count) {
        MixedGen::Batch b = MixedGen::Make((rng.Next() & ((quint64(1) << 62) - 1)) | 1, false);
        // Only the records wanted, at most the rest.
        const qint64 left = count - written;
        if (kind == MIXED_RECORD_FACE) {
            while (b.data.persons.size() > left) {
                b.data.persons.removeLast();
                b.faceOfPerson.pop_back();
            }
            std::vector<bool> linked(size_t(b.data.faces.size()), false);
            for (int f : b.faceOfPerson)
                if (f >= 0)
                    linked[size_t(f)] = true;
            // Linked faces come first in their persons' order, so dropping
            // unlinked ones keeps the links.
            int room = int(left - b.data.persons.size());
            QList<CStructFaceInfo> faces;
            std::vector<quint64> seeds;
            for (int i = 0; i < b.data.faces.size(); ++i) {
                if (!linked[size_t(i)] && room-- <= 0)
                    continue;
                faces.append(b.data.faces.at(i));
                seeds.push_back(b.faceSeeds[size_t(i)]);
            }
            b.data.faces = faces;
            b.faceSeeds = seeds;
        } else if (kind == MIXED_RECORD_NONMOTOR) {
            while (b.data.nonMotorVehicles.size() > left)
                b.data.nonMotorVehicles.removeLast();
        } else {
            while (b.data.vehicles.size() > left)
                b.data.vehicles.removeLast();
        }
        const qint64 before = ins.ids[kind - 1];
        const auto& cam = cameras[size_t(rng.Pick(int(cameras.size())))];
        if (!insertBatch(ins, cam.first, cam.second, times[std::min(next, times.size() - 1)], b, kind)) {
            error = QStringLiteral("a mixed-traffic record was not written");
            return false;
        }
        const qint64 added = ins.ids[kind - 1] - before;
        written += added;
        next += size_t(added);
    }
    return ins.Finish(true);
}

int CMixedStore::StoreRecords(CStore& store, int kind, qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed)
{
    if (!tableOf(kind) || count < 0 || count > kRecordCap || to < from)
        return SVC_ERR_INVALID_PARAM;
    std::vector<std::pair<CHN_ID, QString>> cameras;
    if (const int rc = ReportingCameras(store, cameras))
        return rc;
    if (cameras.empty())
        return SVC_ERR_NOT_FOUND;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QString error;
        return InsertRecords(db, kind, count, from, to, seed, error) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

int CMixedStore::ReportingCameras(CStore& store, std::vector<std::pair<CHN_ID, QString>>& out, bool onlineOnly)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    return reportingCameras(db, out, onlineOnly) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

qint64 CMixedStore::Count(CStore& store, int kind)
{
    const char* table = tableOf(kind);
    if (!table)
        return 0;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return 0;
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)), {}, __LINE__, "mixed count")
        || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

void CMixedStore::SetRecordCap(qint64 cap)
{
    g_recordCap.store(cap > 0 ? cap : kRecordCap);
}
