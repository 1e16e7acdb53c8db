/*
 * Fills face libraries with made-up members and sets face-related state for tests. SeedFaceMembers
 * checks the library and then has InsertMembers write rows in one write transaction, with pictures
 * taken from a small pool of portraits drawn once and shared. SiteSection describes similar
 * members as JSON, giving portrait seeds in place of pictures. Both derive a member from the seed
 * and its index alone, so the same arguments give the same people. The task and device setters
 * write first and emit their event only on success.
 */
#include "face_seed.h"

#include "face_feature.h"
#include "face_portrait.h"
#include "face_rng.h"
#include "facestore.h"
#include "svc/core/queryrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/face/face_testseam.h"
#include "svc/resultcode.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QJsonArray>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <map>
#include <vector>

namespace {

// The pickers below use fixed moduli, 10 for both given-name lists and 8 for kFamily; a shorter
// list would be read past its end, and added names would not be picked.
const char* const kGivenMale[] = {"Adam", "Ben", "Carl", "David", "Erik", "Felix", "Gavin", "Hugo", "Ivan", "Jonas"};
const char* const kGivenFemale[] = {"Alice", "Bella", "Clara", "Dora", "Emma", "Fiona", "Grace", "Hanna", "Iris", "Julia"};
const char* const kFamily[] = {"Testman", "Sample", "Demo", "Mock", "Example", "Placeholder", "Fiction", "Dummy"};

struct PoolEntry
{
    QByteArray data;
    QByteArray feature;
    quint64 identity = 0;
    quint64 rendering = 0;
    int gender = 1;
};

// Portrait i of the pool, drawn once per process.
const PoolEntry& poolEntry(int i)
{
    // The lock is held while drawing, so two threads cannot draw the same entry. Returned
    // references outlive it because std::map does not move its nodes and entries are not erased.
    static QMutex mutex;
    static std::map<int, PoolEntry> pool;
    QMutexLocker lock(&mutex);
    auto it = pool.find(i);
    if (it != pool.end())
        return it->second;
    PoolEntry e;
    // Entry 3 gets the base plus 23757 and rendering 4. Such small renderings leave kLiveRendering
    // clear, so these are library photos.
    e.identity = 0x706f6f6c00000000ull + quint64(i) * 7919u;
    e.rendering = quint64(i) + 1;
    // Even slots are male, odd ones female; SiteSection repeats this rule and must change with it.
    e.gender = i % 2 ? 2 : 1;
    e.data = FacePortrait::Render(e.identity, e.rendering, e.gender);
    // Computed from the seeds, not from the JPEG.
    e.feature = FaceFeature::Pack(FaceFeature::OfGenerated(e.identity, e.rendering));
    return pool.emplace(i, e).first->second;
}

// Scatters neighbouring inputs, so that separate bit ranges of the result can each choose one
// attribute.
quint64 mix(quint64 x)
{
    return CFaceRng::Mix(x);
}

} // namespace

// Call this inside a write transaction: on failure it returns at once, and the members and
// pictures written before it are not undone here.
bool FaceSeed::InsertMembers(QSqlDatabase& db, qint64 lib, int count, quint64 seed, QString& error)
{
    QSqlQuery check(db);
    if (!check.prepare(QStringLiteral("SELECT 1 FROM face_libs WHERE id = ?")))
        return false;
    check.addBindValue(lib);
    if (!check.exec() || !check.next()) {
        error = QStringLiteral("no face library %1").arg(lib);
        return false;
    }
    // Asked for once and counted up locally, so no other writer may add members meanwhile.
    qint64 nextId = 0;
    if (!CFaceStore::NextMemberId(db, nextId, error))
        return false;
    // 0 marks a slot whose picture is not stored yet; each slot is stored at its first use and
    // shared afterwards.
    std::vector<qint64> pictureIds(kPoolSize, 0);
    CFaceStore::MemberWriter writer(db);
    for (int n = 0; n < count; ++n) {
        // Seed 2 with n 5 mixes 2000011. Neighbouring seeds overlap only past 1000003 members:
        // seed 1 with n 1000003 equals seed 2 with n 0.
        const quint64 h = mix(seed * 1000003u + quint64(n));
        const int slot = static_cast<int>(h % kPoolSize);
        const PoolEntry& e = poolEntry(slot);
        if (!pictureIds[slot]
            && !CFaceStore::InsertPicture(db, e.data, e.identity, e.rendering, e.feature, pictureIds[slot], error))
            return false;
        CFaceStore::SeedMember m;
        CFaceInfo& f = m.face;
        f.m_lFaceId = nextId++;
        f.m_nGender = e.gender;
        const char* given = e.gender == 1 ? kGivenMale[(h >> 8) % 10] : kGivenFemale[(h >> 8) % 10];
        f.m_strName = std::string(given) + " " + kFamily[(h >> 16) % 8] + " " + std::to_string(n + 1);
        // Years run from 1950 to 2004, and days stop at 28 to be valid in every month. Remainders
        // 7, 2 and 4 give 19570305.
        f.m_strBirthday = QStringLiteral("%1%2%3")
                              .arg(1950 + int((h >> 24) % 55))
                              .arg(1 + int((h >> 32) % 12), 2, 10, QLatin1Char('0'))
                              .arg(1 + int((h >> 40) % 28), 2, 10, QLatin1Char('0'))
                              .toStdString();
        f.m_nIdType = 99;
        // Seed 7 gives SEED7N1, SEED7N2 and so on. Repeating a seed repeats the numbers, which
        // face_members cannot hold twice under one id_type.
        f.m_strIdNo = QStringLiteral("SEED%1N%2").arg(seed).arg(n + 1).toStdString();
        f.m_strPicName = QStringLiteral("seed_%1.jpg").arg(n + 1);
        // Root membership is the absence of library rows, so none is listed for the root.
        if (lib != CFaceStore::kRootLib)
            f.m_listLibId.push_back(lib);
        m.lPictureId = pictureIds[slot];
        if (!writer.Write(m, error))
            return false;
    }
    return true;
}

QJsonObject FaceSeed::SiteSection(int count, quint32 seed)
{
    constexpr int kPerLibrary = 100000;
    // Libraries start at 2147483649 and members at 4294967297; both stay far below 2^53, so a JSON
    // double holds them exactly.
    constexpr qint64 kFirstLib = (qint64(1) << 31) + 1;
    constexpr qint64 kFirstMember = (qint64(1) << 32) + 1;
    QJsonArray libraries, members;
    // Rounds up: 250000 members need 3 libraries, and a count of 0 gives none.
    const int libraryCount = (count + kPerLibrary - 1) / kPerLibrary;
    for (int l = 0; l < libraryCount; ++l) {
        libraries.append(QJsonObject{{QStringLiteral("id"), double(kFirstLib + l)},
                                     {QStringLiteral("name"), QStringLiteral("Generated %1").arg(l + 1)}});
    }
    for (int n = 0; n < count; ++n) {
        // Same formula as InsertMembers, so equal seeds give equal names, genders and birthdays.
        const quint64 h = mix(quint64(seed) * 1000003u + quint64(n));
        const int slot = static_cast<int>(h % kPoolSize);
        const int gender = slot % 2 ? 2 : 1;
        const char* given = gender == 1 ? kGivenMale[(h >> 8) % 10] : kGivenFemale[(h >> 8) % 10];
        // The identity is kept below 2^53 to survive as a double, which poolEntry's identities
        // would not, so the same slot shows another face here. Member index 100000 is the first in
        // the second library.
        QJsonObject m{
            {QStringLiteral("id"), double(kFirstMember + n)},
            {QStringLiteral("name"), QStringLiteral("%1 %2 %3").arg(QLatin1String(given), QLatin1String(kFamily[(h >> 16) % 8])).arg(n + 1)},
            {QStringLiteral("gender"), gender},
            {QStringLiteral("birthday"), QStringLiteral("%1%2%3")
                                             .arg(1950 + int((h >> 24) % 55))
                                             .arg(1 + int((h >> 32) % 12), 2, 10, QLatin1Char('0'))
                                             .arg(1 + int((h >> 40) % 28), 2, 10, QLatin1Char('0'))},
            {QStringLiteral("idType"), 99},
            {QStringLiteral("idNo"), QStringLiteral("GEN%1N%2").arg(seed).arg(n + 1)},
            {QStringLiteral("identity"), double(0x706f6f6cLL * 100000 + slot * 7919LL)},
            {QStringLiteral("rendering"), slot + 1},
            {QStringLiteral("pictureName"), QStringLiteral("gen_%1.jpg").arg(n + 1)},
            {QStringLiteral("libraries"), QJsonArray{double(kFirstLib + n / kPerLibrary)}},
        };
        members.append(m);
    }
    return QJsonObject{{QStringLiteral("renderPictures"), true},
                       {QStringLiteral("libraries"), libraries},
                       {QStringLiteral("members"), members}};
}

int svc_test::SeedFaceMembers(qint64 lib, int count, quint64 seed)
{
    if (count < 0)
        return SVC_ERR_INVALID_PARAM;
    return svc_test::WithRunning([&](CServiceManagerPrivate& d) {
        bool exists = false;
        CFaceLibInfo info;
        const int found = CFaceStore::Library(*d.store, lib, info);
        exists = found == SVC_OK;
        if (!exists)
            return found == SVC_ERR_NOT_FOUND ? int(SVC_ERR_NOT_FOUND) : found;
        return RunInWriteTx(*d.store, [&](QSqlDatabase& db) {
            QString error;
            return FaceSeed::InsertMembers(db, lib, count, seed, error) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
        });
    });
}

void svc_test::SetFaceLimits(qint64 perLibrary, qint64 total)
{
    CFaceStore::SetLimits(perLibrary, total);
}

int svc_test::SetFaceTaskStatus(qint64 taskId, int status)
{
    return svc_test::WithRunning([&](CServiceManagerPrivate& d) {
        const int rc = RunInWriteTx(*d.store, [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!q.prepare(QStringLiteral("UPDATE face_tasks SET status = ? WHERE id = ?")))
                return int(SVC_ERR_DB_OPERATE);
            // Any nonzero status is stored as 1.
            q.addBindValue(status ? 1 : 0);
            q.addBindValue(taskId);
            if (!q.exec())
                return int(SVC_ERR_DB_OPERATE);
            // SQLite counts matched rows, so setting the status a task already has still succeeds.
            return q.numRowsAffected() > 0 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
        });
        if (rc == SVC_OK)
            d.Emit(95, EVENT_GROUP_FACE_TASK, -1, 0, -1);
        return rc;
    });
}

int svc_test::SetDeviceFaceAbility(qint64 devId, int capacity)
{
    return svc_test::WithRunning([&](CServiceManagerPrivate& d) {
        const int rc = RunInWriteTx(*d.store, [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!q.prepare(QStringLiteral("SELECT 1 FROM devices WHERE id = ?")))
                return int(SVC_ERR_DB_OPERATE);
            // device_abilities has no foreign key to devices, so an unknown device must be caught
            // here.
            q.addBindValue(devId);
            if (!q.exec())
                return int(SVC_ERR_DB_OPERATE);
            if (!q.next())
                return int(SVC_ERR_NOT_FOUND);
            QSqlQuery w(db);
            // 262144 is 0x40000, the face monitoring bit; other bits are kept. A negative capacity
            // clears it, and a device without a row stays without one. Capacity 0 still sets the
            // bit.
            const bool ok = capacity < 0
                ? w.prepare(QStringLiteral("UPDATE device_abilities SET ability = ability & ~262144, face_capacity = 0"
                                           " WHERE dev_id = ?"))
                : w.prepare(QStringLiteral("INSERT INTO device_abilities (dev_id, ability, face_capacity) VALUES (?, 262144, ?)"
                                           " ON CONFLICT(dev_id) DO UPDATE SET ability = ability | 262144,"
                                           " face_capacity = excluded.face_capacity"));
            if (!ok)
                return int(SVC_ERR_DB_OPERATE);
            // The device id is the first placeholder in both statements; only the insert has a
            // second.
            w.addBindValue(devId);
            if (capacity >= 0)
                w.addBindValue(capacity);
            return w.exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
        });
        if (rc == SVC_OK)
            d.Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE);
        return rc;
    });
}
