// The service's per-element reads of the e-map on a generated site whose
// first map holds 5,000 spots and 50 zones, 500 of the spots in alarm:
// 5,000 GetChnInfo (the spots' channels), 5,000 PicGetElement (their icons,
// files present) and 5,000 EmapGetRelatedAlarm (the spots), each against
// 5,000 calls of a read that answers at once (EmapCheckLinkChannel of a
// zone), measured in the same run. Target: each 5,000 under 50 ms. Last a
// check that the answers are right.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_emap_reads [spots]

#include "bench_demo_site.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Median of five runs of fn, in milliseconds.
double medianMs(const std::function<void()>& fn)
{
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        runs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int nSpots = argc > 1 ? std::max(100, atoi(argv[1])) : 5000;
    const int nAlarmed = nSpots / 10;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    CEmapBean map;
    if (!bench::StartMapService(dir.path(), nSpots, map))
        return 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::vector<CEmapPointBean> spots;
    CEmapPointBean zone;
    for (const CEmapPointBean& p : map.lstPoints) {
        if (p.bMap)
            zone = p;
        else
            spots.push_back(p);
    }
    std::printf("map \"%s\": %zu spots, %zu elements\n", map.strName.c_str(), spots.size(), map.lstPoints.size());
    if (static_cast<int>(spots.size()) != nSpots || zone.lId < 0)
        return 1;
    for (int i = 0; i < nAlarmed; ++i) {
        svc_test::AlarmSpec spec;
        spec.lSourceId = spots[static_cast<size_t>(i) * 10 % spots.size()].lLinkId;
        spec.bLinkLive = false;
        spec.bLinkSound = false;
        if (svc_test::FireAlarm(spec) != 0)
            return 1;
    }
    // Icon files are written on first use.
    for (const CEmapPointBean& p : spots) {
        CEmapPic pic;
        pSvc->PicGetElement(p.nIconId, pic);
    }
    svc_test::WaitForEvents();

    const double base = medianMs([&] {
        for (int i = 0; i < nSpots; ++i)
            pSvc->EmapCheckLinkChannel(zone);
    });
    size_t chnNamed = 0;
    const double chn = medianMs([&] {
        chnNamed = 0;
        for (const CEmapPointBean& p : spots) {
            CChannelBean c;
            if (pSvc->GetChnInfo(p.lLinkId, c) == 0 && !c.strName.empty())
                ++chnNamed;
        }
    });
    size_t picFound = 0;
    const double pic = medianMs([&] {
        picFound = 0;
        for (const CEmapPointBean& p : spots) {
            CEmapPic c;
            if (pSvc->PicGetElement(p.nIconId, c) == 0 && !c.strPath.isEmpty())
                ++picFound;
        }
    });
    size_t alarmed = 0;
    const double alarm = medianMs([&] {
        alarmed = 0;
        for (const CEmapPointBean& p : spots) {
            std::list<qint64> ids;
            pSvc->EmapGetRelatedAlarm(p.lId, ids);
            alarmed += ids.empty() ? 0 : 1;
        }
    });
    std::list<qint64> zoneAlarms;
    pSvc->EmapGetRelatedAlarm(map.lId, zoneAlarms);

    std::printf("%d reads each (median of 5)      ms    x baseline   target\n", nSpots);
    std::printf("  baseline EmapCheckLinkChannel %7.2f   %6.2f\n", base, 1.0);
    std::printf("  GetChnInfo                    %7.2f   %6.2f       < 50 ms %s\n", chn, chn / base,
                chn < 50 ? "ok" : "MISSED");
    std::printf("  PicGetElement                 %7.2f   %6.2f       < 50 ms %s\n", pic, pic / base,
                pic < 50 ? "ok" : "MISSED");
    std::printf("  EmapGetRelatedAlarm           %7.2f   %6.2f       < 50 ms %s\n", alarm, alarm / base,
                alarm < 50 ? "ok" : "MISSED");
    const bool right = chnNamed == spots.size() && picFound == spots.size()
                       && alarmed == static_cast<size_t>(nAlarmed) && zoneAlarms.size() == static_cast<size_t>(nAlarmed);
    std::printf("check: %zu channels named, %zu icons found, %zu spots in alarm, %zu alarms on the map: %s\n",
                chnNamed, picFound, alarmed, zoneAlarms.size(), right ? "right" : "WRONG");
    pSvc->CleanupService();
    return right ? 0 : 1;
}
