// The first page of 16 members of VehicleQueryLib over a library of 100,000
// seeded members (no criteria, a plate part, a vehicle colour, both), and
// the same over the root, against the same searches over a library of
// 1,000 members seeded in the same run. Prints the medians of five runs in
// ms, the totals, and the ratios large / small; first the demo root's page,
// whose photos are drawn from their seeds.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_vehicle_libquery [members]

#include "bench_median.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/vehicle/beans_vehicle.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct Search
{
    const char* name;
    std::list<CAlarmQueryCondItem> items;
};

qint64 NewLib(CServiceManager* svc, const char* name)
{
    CVehicleLibInfo lib;
    lib.strLibName = name;
    return svc->VehicleAddLib(lib) == 0 ? lib.lLibId : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int large = argc > 1 ? std::max(2000, std::atoi(argv[1])) : 100000;
    const int small = 1000;
    QTemporaryDir dir;
    svc_test::SetDataPath(dir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(QCoreApplication::applicationDirPath() + QStringLiteral("/site/demo_site.json"));
    svc_test::SetAlarmRate(0);
    svc_test::SetClock([] { return N_TIME_T(1797076800); });
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0
        || svc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "service start or login failed\n");
        return 1;
    }
    std::printf("vehicle library search benchmark\n");
    // The demo's members draw their photos from seeds until edited.
    {
        CAlarmQueryCond cond;
        cond.nCount = 16;
        int total = 0;
        std::list<CVehicleInfo> page;
        QElapsedTimer first;
        first.start();
        svc->VehicleQueryLib(cond, 1, total, page);
        const double firstMs = first.nsecsElapsed() / 1e6;
        const double again = bench::MedianMs([&] { svc->VehicleQueryLib(cond, 1, total, page); });
        std::printf("demo root, first page of 16 with drawn photos: %.2f ms first, %.2f ms again\n", firstMs, again);
    }
    const qint64 smallLib = NewLib(svc, "Bench Small");
    const qint64 largeLib = NewLib(svc, "Bench Large");
    QElapsedTimer seedTime;
    seedTime.start();
    if (smallLib == 0 || largeLib == 0 || svc_test::SeedVehicleMembers(smallLib, small, 11) != 0
        || svc_test::SeedVehicleMembers(largeLib, large, 12) != 0) {
        std::fprintf(stderr, "seeding failed\n");
        return 1;
    }
    std::printf("seeded %d + %d members in %.0f ms\n", small, large, double(seedTime.elapsed()));
    const std::vector<Search> searches = {
        {"no criteria", {}},
        {"plate part \"A1\"", {{18, 5, "A1"}}},
        {"vehicle colour 3", {{22, 0, "3"}}},
        {"plate colour 5 and part \"7\"", {{20, 0, "5"}, {18, 5, "7"}}},
    };
    std::printf("%-30s %10s %10s %10s %8s %10s %10s\n", "first page of 16", "1,000 ms", "large ms", "root ms",
                "ratio", "large hits", "root hits");
    bool ok = true;
    for (const Search& s : searches) {
        CAlarmQueryCond cond;
        cond.nStart = 0;
        cond.nCount = 16;
        cond.lstItem = s.items;
        int totals[3] = {0, 0, 0};
        double ms[3] = {0, 0, 0};
        const qint64 libs[3] = {smallLib, largeLib, 1};
        for (int i = 0; i < 3; ++i) {
            ms[i] = bench::MedianMs([&] {
                std::list<CVehicleInfo> page;
                if (svc->VehicleQueryLib(cond, libs[i], totals[i], page) != 0 || page.size() != size_t(std::min(16, totals[i])))
                    ok = false;
            });
        }
        std::printf("%-30s %10.2f %10.2f %10.2f %8.1f %10d %10d\n", s.name, ms[0], ms[1], ms[2],
                    ms[0] > 0 ? ms[1] / ms[0] : 0.0, totals[1], totals[2]);
        if (ms[1] > 100 || ms[2] > 100)
            std::printf("  over the 100 ms target\n");
    }
    svc->CleanupService();
    if (!ok) {
        std::fprintf(stderr, "a search failed\n");
        return 1;
    }
    return 0;
}
