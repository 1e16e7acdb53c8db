#pragma once
// Vehicle libraries and their members in the store. Library 1, the root,
// holds every vehicle: a vehicle exists while it is in the root.

#include "svc/vehicle/beans_vehicle.h"

#include <QSqlDatabase>
#include <QtGlobal>
#include <functional>
#include <list>
#include <set>
#include <vector>

class CStore;

// What the monitoring tasks tell the libraries. Each runs on the caller's
// connection, inside its transaction when there is one; unset: no task
// uses anything.
struct CVehicleTaskLinks
{
    // Whether a task uses the library.
    std::function<bool(QSqlDatabase& db, qint64 libId)> libraryInUse;
    // Adds to watched the ids among ids that a task uses; false on a failure.
    std::function<bool(QSqlDatabase& db, const std::vector<qint64>& ids, std::set<qint64>& watched)> vehiclesWatched;
    // Takes the vehicles out of the tasks that name them; tasksChanged set
    // when a task changed; false on a failure (the change is undone).
    std::function<bool(QSqlDatabase& db, const std::vector<qint64>& ids, bool& tasksChanged)> dropVehicles;
};

// What a write changed, for its notices.
struct CVehicleLibChange
{
    std::list<qint64> vehicles;     // edited or deleted
    std::set<qint64> libs;          // whose contents changed
    bool tasks = false;             // a monitoring task changed
};

class CVehicleLibStore
{
public:
    static constexpr qint64 kRootLib = 1;
    static constexpr qint64 kFirstLibId = (qint64(1) << 32) + 1;
    static constexpr qint64 kFirstMemberId = (qint64(1) << 32) + 1;
    static constexpr int kMaxNameLength = 20;
    static constexpr int kMaxPlateLength = 14;
    static constexpr int kMaxPhotoBytes = 2097152;
    static constexpr int kDefaultLibLimit = 100000;
    static constexpr quint32 kMaxPageSize = 1000;
    static constexpr size_t kMaxItems = 64;
    static constexpr int kPhotoPool = 500;

    static void SetTaskLinks(const CVehicleTaskLinks& links);
    // The per-library member limit; 0 or less restores 100,000.
    static void SetLibLimit(int limit);
    static int LibLimit();

    static int Libraries(CStore& store, std::list<CVehicleLibInfo>& libs);
    // 8 for an unknown library.
    static int Library(CStore& store, qint64 libId, CVehicleLibInfo& lib);
    // The name alone, without counting the members; 8 for an unknown library.
    static int LibraryName(CStore& store, qint64 libId, QString& name);
    static int AddLibrary(CStore& store, CVehicleLibInfo& lib);
    static int RenameLibrary(CStore& store, const CVehicleLibInfo& lib);
    // 2125 while a task uses the library; the root is emptied.
    static int DeleteLibrary(CStore& store, qint64 libId, bool withVehicles, CVehicleLibChange& change);
    static int LibraryInUse(CStore& store, qint64 libId, bool& inUse);

    // A page of members by id and the count of every match; withRows false
    // counts only.
    static int Query(CStore& store, qint64 libId, const CAlarmQueryCond& cond, bool withRows, int& total,
                     std::list<CVehicleInfo>& vehicles);
    // 8 for an unknown member.
    static int Member(CStore& store, qint64 id, CVehicleInfo& vehicle);
    static int EditMember(CStore& store, const CVehicleInfo& vehicle);
    // One result per input, in input order.
    static int AddMembers(CStore& store, qint64 libId, const std::list<CVehicleInfo>& vehicles,
                          std::list<CBatchTaskResult>& results, std::list<qint64>& added);
    static int DeleteMembers(CStore& store, const std::list<qint64>& ids, std::list<CBatchTaskResult>& results,
                             CVehicleLibChange& change);
    // Assign (join true) or take out; never the root.
    static int Wipe(CStore& store, const std::list<qint64>& ids, qint64 libId, bool join,
                    std::list<CBatchTaskResult>& results, std::list<qint64>& changed);

    // 0, 2099, 2127 or 2100 for a photo (empty: none).
    static int CheckPhoto(const QByteArray& jpeg);
    // 0 or 2 for a plate.
    static int CheckPlate(const std::string& plate);

    // count generated members into the root and libId, one transaction.
    static int Seed(CStore& store, qint64 libId, int count, quint64 seed);
    // The members a site file asked for, seeded into the root once.
    static int SeedPendingSite(CStore& store);
};
