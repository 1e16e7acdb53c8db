// The wall page on a big wall: a generated wall of 8 x 8 (and 16 x 16) screens, one window
// of four playing sub-windows on each, against a wall of one such screen in
// the same run. Measured, 10 times each (median and worst):
//   - switching to the wall;
//   - switching the wall's scene: until control returns, until the canvas
//     has built the last pane (a big scene's panes are built over several
//     turns of the event loop) and until the new scene is shown; between
//     scenes of the same windows with other cameras, and between scenes of
//     other windows (split nine ways, not four), the latter once with every
//     pane built anew (WallScene::SetReusePanes(false), as before) and once
//     reusing the old scene's windows and panes, with the ratio of the two;
//   - each of these with the page as it was ("before": the waiting overlay
//     shown at once and dimming the live page, the scene set again on the
//     scene notice after the switch) and as it is ("now": the overlay only
//     after WaitTaskWidget::kDefaultWaitDelay, a snapshot backdrop, the
//     notice of the scene the canvas shows applying nothing);
//   - a burst of 1,000 window notices: until control returns, and how many
//     times the canvas rebuilt its windows; also the same burst applied
//     notice by notice, as each notice was handled before.
// The page (WallOperateForm) is driven through its slots and its notice
// path. Where its scene switch slot does not run the switch task yet, the
// switch is measured through what it runs: SwitchSceneThread, then the
// canvas reloading the scene (WallScene::LoadCurScene).
// "Longest stretch" is the longest the GUI thread spent in one event
// without coming back to its event loop: what the operator waits for.
//
// Usage: bench_wall_page [rows columns [repetitions]] (without a size: an
// 8 x 8 wall, then a 16 x 16 one, each against its own 1 x 1 wall)
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "bench_timing.h"
#include "tests/wall/page/bigwall_site.h"
#include "framework/waitingdlg.h"
#include "framework/waitwidget.h"
#include "wall/canvas/wall_scene.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/wall_noticerelay.h"
#include "wall/page/wall_switchscene_thread.h"
#include "wall/page/wall_videowall.h"
#include "svc/ptz/ptz_testseam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace {

using bench::App;
using bench::BenchApp;
using bench::Drain;
using bench::Figures;
using bench::MsSince;

void PrintRow(const char* pName, const Figures& big, const Figures& small, const char* pUnit = "ms")
{
    const double dRatio = small.Median() > 0 ? big.Median() / small.Median() : 0;
    std::printf("  %-44s %9.2f %9.2f   %9.2f %9.2f   %7.1fx  %s\n", pName, big.Median(), big.Worst(),
                small.Median(), small.Worst(), dRatio, pUnit);
}

// ------------------------------------------------------------ the page's part

// What is measured: the page, or (for the notice-by-notice figures) the
// wall area with the page's former notice handling.
class Driver : public QObject
{
public:
    virtual WallArea& Area() = 0;
    virtual void SwitchWall(WALL_ID lWallId) = 0;
    // Starts the scene switch on the current wall; the task's end and the
    // reload come through the event loop.
    virtual void SwitchScene(COMMON_ID lSceneId) = 0;
    // The switch task has ended and the canvas was told to reload.
    virtual bool SceneSwitchDone() const = 0;
    // The current canvas still builds panes of its scene over the coming
    // turns of the event loop.
    bool Building()
    {
        WallVideoWall* pWall = Area().GetCurVideoWall();
        return pWall && pWall->GetWallScene()->IsBuilding();
    }
    virtual const char* SceneSwitchPath() const = 0;

    int Rebuilds() const { return m_nRebuilds; }
    void ResetRebuilds() { m_nRebuilds = 0; }

protected:
    void CountRebuilds()
    {
        connect(&Area(), &WallArea::refreshctrlpanel, this, [this](WALL_ID) { ++m_nRebuilds; });
    }
    // The task's end as the page handles it (RefreshCurWall).
    static void ReloadAfterTask(WallArea& oArea, WallCtrlPanel* pCtrl)
    {
        WallVideoWall* pWall = oArea.GetCurVideoWall();
        if (!pWall)
            return;
        WallScene* pScene = pWall->GetWallScene();
        pScene->LoadCurScene();
        pScene->ReclaimAudioChannel();
        if (pCtrl)
            pCtrl->SetWallScene(pScene);
    }

    int m_nRebuilds = 0;
};

class PageDriver : public Driver
{
public:
    PageDriver()
    {
        m_page.resize(1600, 900);
        m_page.show();
        m_page.InitPage();
        m_pArea = m_page.findChild<WallArea*>(QStringLiteral("oWallArea"));
        m_pCtrl = m_page.findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"));
        CountRebuilds();
    }

    WallArea& Area() override { return *m_pArea; }

    void SwitchWall(WALL_ID lWallId) override
    {
        CVideoWallInfo oWall;
        CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall);
        m_page.OnSwitchWall(oWall);
    }

    void SwitchScene(COMMON_ID lSceneId) override
    {
        m_bDone = false;
        if (m_bPageSlot) {
            m_page.OnSwitchscene(lSceneId);
            return;
        }
        auto* pTask = new SwitchSceneThread(m_pArea->GetCurVideoWall(), lSceneId);
        connect(pTask, &TaskThread::sig_Ended, this, [this, pTask]() {
            if (pTask->GetResult() == 0)
                ReloadAfterTask(*m_pArea, m_pCtrl);
            pTask->deleteLater();
            m_bDone = true;
        });
        pTask->start();
    }

    bool SceneSwitchDone() const override
    {
        return m_bPageSlot ? !m_page.IsTaskRunning() : m_bDone;
    }

    const char* SceneSwitchPath() const override
    {
        return m_bPageSlot ? "the page's OnSwitchscene" : "SwitchSceneThread and LoadCurScene (no page slot yet)";
    }

    // Whether the page's own scene switch slot starts the switch task.
    void ProbeSceneSlot(COMMON_ID lSceneId)
    {
        m_page.OnSwitchscene(lSceneId);
        m_bPageSlot = m_page.IsTaskRunning();
    }

private:
    WallOperateForm m_page;
    WallArea* m_pArea = nullptr;
    WallCtrlPanel* m_pCtrl = nullptr;
    bool m_bPageSlot = false;
    bool m_bDone = false;
};

// The wall area alone, each window notice applied at once.
class AreaDriver : public Driver
{
public:
    AreaDriver()
    {
        m_area.SetWallMode(1);
        m_area.resize(1600, 900);
        const std::list<tagEventGroup> lstGroups{EVENT_GROUP_WALL};
        m_pRelay.reset(new WallNoticeRelay(lstGroups));
        connect(m_pRelay.get(), &WallNoticeRelay::report_event, this, &AreaDriver::OnNotice, Qt::QueuedConnection);
        CountRebuilds();
        for (WALL_ID lWallId : {bigwall_site::kBigWall, bigwall_site::kSmallWall}) {
            CVideoWallInfo oWall;
            CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall);
            m_area.AddWall(oWall, true, false);
        }
        m_area.show();
    }

    WallArea& Area() override { return m_area; }

    void SwitchWall(WALL_ID lWallId) override
    {
        CVideoWallInfo oWall;
        oWall.lWallId = lWallId;
        m_area.SetCurWall(oWall);
    }

    void SwitchScene(COMMON_ID) override {}
    bool SceneSwitchDone() const override { return true; }
    const char* SceneSwitchPath() const override { return ""; }

private:
    void OnNotice(WallNotice oNotice)
    {
        if (oNotice.Code() == EVENT_WALL_WNDS_CHANGED)
            m_area.UpdateSceneWnds(&oNotice.lstEntries, oNotice.Kind());
        else if (oNotice.Code() == EVENT_WALL_SCENES_CHANGED && oNotice.Kind() == 2) {
            for (const CEventRes& oRes : oNotice.lstEntries)
                m_area.ReloadCurScene(oRes.lId);
        }
    }

    WallArea m_area;
    std::unique_ptr<WallNoticeRelay> m_pRelay;
};

// ------------------------------------------------------------ measurements

// Lets the notices sent so far arrive and everything they cause run.
void Settle(Driver& driver)
{
    svc_test::WaitForEvents();
    Drain();
    QElapsedTimer guard;
    guard.start();
    while ((driver.Area().HasQueuedSceneWnds() || driver.Building()) && guard.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    Drain();
}

// Runs the event loop until the current canvas has built all its panes.
void WaitBuilt(Driver& driver)
{
    QElapsedTimer guard;
    guard.start();
    while (driver.Building() && guard.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Switching from the other wall to lWallId: dCall until the switch call
// returns, the result until everything it caused has run.
double TimeWallSwitch(Driver& driver, WALL_ID lWallId, WALL_ID lOtherId, double& dCall, double& dLongest)
{
    driver.SwitchWall(lOtherId);
    Settle(driver);
    App()->ResetLongest();
    QElapsedTimer timer;
    timer.start();
    driver.SwitchWall(lWallId);
    dCall = MsSince(timer);
    Drain();
    if (driver.Building()) {
        WaitBuilt(driver);
        Drain();
    }
    const double dMs = MsSince(timer);
    dLongest = std::max(App()->Longest(), dCall);
    return dMs;
}

// Switching the current wall's scene; dReturn: until the switch call
// returns, dBuilt: until the canvas has built the last pane of the new
// scene, dShown: until then and every notice of the switch has been
// handled.
bool TimeSceneSwitch(Driver& driver, COMMON_ID lSceneId, double& dReturn, double& dBuilt, double& dShown,
                     double& dLongest, double& dPaints)
{
    Settle(driver);
    App()->ResetLongest();
    const long nPaints = App()->Paints();
    QElapsedTimer timer;
    timer.start();
    driver.SwitchScene(lSceneId);
    dReturn = MsSince(timer);
    QElapsedTimer guard;
    guard.start();
    while (!driver.SceneSwitchDone() && guard.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    const bool bDone = driver.SceneSwitchDone();
    WaitBuilt(driver);
    dBuilt = MsSince(timer);
    Settle(driver);
    dShown = MsSince(timer);
    dLongest = std::max(App()->Longest(), dReturn);
    dPaints = double(App()->Paints() - nPaints);

    return bDone;
}

// A burst of nCount window notices over the wall's windows, as the library
// sends them: every window changed in the service (its number moves by
// nShift), each change with its notice, the rest notices of changes already
// made. dReturn: until the GUI thread has handled them all.
void TimeBurst(Driver& driver, WALL_ID lWallId, int nCount, int nShift, double& dReturn, double& dLongest,
               int& nRebuilds)
{
    Settle(driver);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallSceneWndBean> lstWnd;
    pSvc->VideoWallGetSceneWndList(lWallId, lstWnd);
    std::vector<int> vecWnd;
    // The service's changes and their notices, not yet handled: the GUI
    // thread does not run its loop until the clock starts.
    for (const CVideoWallSceneWndBean& oWnd : lstWnd) {
        vecWnd.push_back(oWnd.m_nWndId);
        CVideoWallSceneWndInfo oInfo = oWnd;
        oInfo.m_nWndNo = oInfo.m_nWndId + nShift;
        pSvc->VideoWallEditSceneWnd(lWallId, oInfo);
    }
    svc_test::WaitForEvents();

    std::vector<std::unique_ptr<std::list<CEventRes>>> vecLists;
    vecLists.reserve(size_t(nCount));
    driver.ResetRebuilds();
    App()->ResetLongest();
    QElapsedTimer timer;
    timer.start();
    for (int i = int(vecWnd.size()); i < nCount; ++i) {
        CEventRes oRes;
        oRes.lId = vecWnd.empty() ? 1 : vecWnd[size_t(i) % vecWnd.size()];
        oRes.lWallId = lWallId;
        vecLists.emplace_back(new std::list<CEventRes>{oRes});
        CEventBean oEvent(EVENT_WALL_WNDS_CHANGED, reinterpret_cast<qint64>(vecLists.back().get()),
                          WALL_EVENT_CHANGED, 0);
        svc_test::InjectEvent(oEvent, EVENT_GROUP_WALL);
    }
    Settle(driver);
    dReturn = MsSince(timer);
    dLongest = App()->Longest();
    nRebuilds = driver.Rebuilds();
}

// The offscreen platform notes every raise of a native window; the canvas
// raises its windows' native sub-windows on purpose.
// Window notices in one burst.
const int kBurst = 1000;

// Bursts of window notices on both walls, nReps each, and their rows.
template <class Driver>
void RunBursts(Driver& driver, WALL_ID lBig, WALL_ID lSmall, int nReps)
{
    Figures burstBig, burstSmall, burstLongBig, burstLongSmall, rebuildBig, rebuildSmall;
    for (WALL_ID lWall : {lBig, lSmall}) {
        driver.SwitchWall(lWall);
        Settle(driver);
        for (int i = 0; i < nReps; ++i) {
            double dReturn = 0, dLong = 0;
            int nRebuilds = 0;
            TimeBurst(driver, lWall, kBurst, (i % 2) ? 0 : 1000, dReturn, dLong, nRebuilds);
            (lWall == lBig ? burstBig : burstSmall).Add(dReturn);
            (lWall == lBig ? burstLongBig : burstLongSmall).Add(dLong);
            (lWall == lBig ? rebuildBig : rebuildSmall).Add(nRebuilds);
        }
    }
    PrintRow("burst of 1,000 notices: control returns", burstBig, burstSmall);
    PrintRow("  longest stretch", burstLongBig, burstLongSmall);
    PrintRow("  rebuilds of the canvas", rebuildBig, rebuildSmall, "rebuilds");
}

void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& strMsg)
{
    if (strMsg.contains(QLatin1String("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, strMsg)));
}


// One run on a generated wall of nRows x nColumns screens; 0 when every
// switch ended.
int RunWall(int nRows, int nColumns, int nReps)
{
    QTemporaryDir oDir;
    if (!oDir.isValid() || bigwall_site::Start(oDir.path(), nRows, nColumns) != 0) {
        std::fprintf(stderr, "bench_wall_page: the service does not start on the generated site\n");
        return 1;
    }
    const WALL_ID lBig = bigwall_site::kBigWall;
    const WALL_ID lSmall = bigwall_site::kSmallWall;
    COMMON_ID lBigScenes[3] = {0, 0, 0};
    COMMON_ID lSmallScenes[3] = {0, 0, 0};
    int nSaved = bigwall_site::AddTwoScenes(lBig, lBigScenes[0], lBigScenes[1]);
    if (nSaved == 0)
        nSaved = bigwall_site::AddTwoScenes(lSmall, lSmallScenes[0], lSmallScenes[1]);
    if (nSaved == 0)
        nSaved = bigwall_site::AddOtherWindowsScene(lBig, lBigScenes[1], lBigScenes[2]);
    if (nSaved == 0)
        nSaved = bigwall_site::AddOtherWindowsScene(lSmall, lSmallScenes[1], lSmallScenes[2]);
    if (nSaved != 0) {
        std::fprintf(stderr, "bench_wall_page: the scenes cannot be saved (%d)\n", nSaved);
        return 1;
    }

    if (bigwall_site::LoginAdmin() != 0) {
        std::fprintf(stderr, "bench_wall_page: the login fails\n");
        return 1;
    }

    int nRet = 0;
    std::printf("bench_wall_page: %d x %d wall of one four-way window per screen, every sub-window playing,"
                " against a 1 x 1 wall; %d repetitions, times in ms\n",
                nRows, nColumns, nReps);
    std::printf("  %-44s %9s %9s   %9s %9s   %8s\n", "", "big med", "big worst", "1x1 med", "1x1 worst",
                "ratio");
    {
        PageDriver driver;
        Settle(driver);

        Figures callBig, callSmall, wallBig, wallSmall, wallBigLong, wallSmallLong;
        for (int i = 0; i < nReps; ++i) {
            double dCall = 0, dLong = 0;
            wallBig.Add(TimeWallSwitch(driver, lBig, lSmall, dCall, dLong));
            callBig.Add(dCall);
            wallBigLong.Add(dLong);
            wallSmall.Add(TimeWallSwitch(driver, lSmall, lBig, dCall, dLong));
            callSmall.Add(dCall);
            wallSmallLong.Add(dLong);
        }
        PrintRow("switch to the wall: OnSwitchWall returns", callBig, callSmall);
        PrintRow("  until everything it caused has run", wallBig, wallSmall);
        PrintRow("  longest stretch", wallBigLong, wallSmallLong);

        for (WALL_ID lWall : {lBig, lSmall}) {
            driver.SwitchWall(lWall);
            Settle(driver);
            if (lWall == lBig) {
                driver.ProbeSceneSlot(lBigScenes[0]);
                Settle(driver);
                QElapsedTimer guard;
                guard.start();
                while (!driver.SceneSwitchDone() && guard.elapsed() < 30000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                Settle(driver);
            }
        }
        std::printf("  scene switch through %s:\n", driver.SceneSwitchPath());
        // Scenes A and B: the same windows, other cameras; A and C: other
        // windows over the same areas, split nine ways instead of four,
        // first with every pane built anew (as before), then reusing the
        // old scene's windows and panes.
        struct Pass
        {
            int nOther;
            bool bReuse;
            bool bNow; // the overlay and the notice handling of now
            const char* pName;
        };
        const Pass aPasses[] = {
            {1, true, false, "the same windows with other cameras (A <-> B), before"},
            {1, true, true, "the same windows with other cameras (A <-> B), now"},
            {2, false, false, "other windows, split 9 ways (A <-> C), panes built anew, before"},
            {2, true, false, "other windows, split 9 ways (A <-> C), panes reused, before"},
            {2, true, true, "other windows, split 9 ways (A <-> C), panes reused, now"},
        };
        // [0] before with panes built anew, [1] before reused, [2] now.
        Figures otherShown[3], otherLong[3], sameShown[2], sameLong[2];
        for (const Pass& oPass : aPasses) {
            WallScene::SetReusePanes(oPass.bReuse);
            WallScene::SetKeepShownScene(oPass.bNow);
            WaitWidget::SetSnapshotBackdrop(oPass.bNow);
            WaitTaskWidget::SetWaitDelay(oPass.bNow ? WaitTaskWidget::kDefaultWaitDelay : 0);
            std::printf("  %s:\n", oPass.pName);
            const int nOther = oPass.nOther;
            Figures retBig, retSmall, builtBig, builtSmall, shownBig, shownSmall, longBig, longSmall, paintBig,
                paintSmall;
            for (WALL_ID lWall : {lBig, lSmall}) {
                driver.SwitchWall(lWall);
                Settle(driver);
                const COMMON_ID* pScenes = lWall == lBig ? lBigScenes : lSmallScenes;
                for (int i = 0; i < nReps; ++i) {
                    double dReturn = 0, dBuilt = 0, dShown = 0, dLong = 0, dPaints = 0;
                    if (!TimeSceneSwitch(driver, pScenes[i % 2 == 0 ? nOther : 0], dReturn, dBuilt, dShown,
                                         dLong, dPaints)) {
                        std::fprintf(stderr, "bench_wall_page: the scene switch did not end\n");
                        nRet = 1;
                    }
                    (lWall == lBig ? retBig : retSmall).Add(dReturn);
                    (lWall == lBig ? builtBig : builtSmall).Add(dBuilt);
                    (lWall == lBig ? shownBig : shownSmall).Add(dShown);
                    (lWall == lBig ? longBig : longSmall).Add(dLong);
                    (lWall == lBig ? paintBig : paintSmall).Add(dPaints);
                }
                // Back on scene A for the next pair.
                if (nReps % 2 == 1) {
                    double dReturn = 0, dBuilt = 0, dShown = 0, dLong = 0, dPaints = 0;
                    TimeSceneSwitch(driver, pScenes[0], dReturn, dBuilt, dShown, dLong, dPaints);
                }
            }
            PrintRow("switch the scene: control returns", retBig, retSmall);
            PrintRow("  until the last pane is built", builtBig, builtSmall);
            PrintRow("  until the new scene is shown", shownBig, shownSmall);
            PrintRow("  longest stretch", longBig, longSmall);
            PrintRow("  paint events", paintBig, paintSmall, "paints");
            if (nOther == 2) {
                const int nSlot = oPass.bNow ? 2 : (oPass.bReuse ? 1 : 0);
                otherShown[nSlot] = shownBig;
                otherLong[nSlot] = longBig;
            } else {
                sameShown[oPass.bNow ? 1 : 0] = shownBig;
                sameLong[oPass.bNow ? 1 : 0] = longBig;
            }
        }
        WallScene::SetReusePanes(true);
        WallScene::SetKeepShownScene(true);
        WaitWidget::SetSnapshotBackdrop(true);
        WaitTaskWidget::SetWaitDelay(WaitTaskWidget::kDefaultWaitDelay);
        std::printf("  on the big wall, now (columns 1, 2) against before (columns 3, 4):\n");
        PrintRow("A <-> B: until the new scene is shown", sameShown[1], sameShown[0], "ms (now, before)");
        PrintRow("  longest stretch", sameLong[1], sameLong[0], "ms (now, before)");
        PrintRow("A <-> C: until the new scene is shown", otherShown[2], otherShown[1], "ms (now, reused before)");
        PrintRow("  longest stretch", otherLong[2], otherLong[1], "ms (now, reused before)");
        PrintRow("A <-> C: until the new scene is shown", otherShown[2], otherShown[0], "ms (now, anew before)");
        PrintRow("  longest stretch", otherLong[2], otherLong[0], "ms (now, anew before)");

        RunBursts(driver, lBig, lSmall, nReps);
    }
    {
        // Before: the wall area applying each notice as it comes.
        AreaDriver driver;
        Settle(driver);
        const int nBefore = std::min(nReps, 3);
        std::printf("  before: the wall area applying each notice at once (%d repetitions):\n", nBefore);
        RunBursts(driver, lBig, lSmall, nBefore);
    }
    bigwall_site::Stop();
    return nRet;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(QuietRaise);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApp app(argc, argv);
    const QStringList args = app.arguments();
    const int nReps = args.size() > 3 ? qMax(1, args.at(3).toInt()) : 10;
    // Without a size: the 8 x 8 wall, then the 16 x 16 one.
    std::vector<std::pair<int, int>> vecSizes{{8, 8}, {16, 16}};
    if (args.size() > 2)
        vecSizes = {{qBound(1, args.at(1).toInt(), 16), qBound(1, args.at(2).toInt(), 16)}};
    int nRet = 0;
    for (const auto& oSize : vecSizes) {
        if (RunWall(oSize.first, oSize.second, nReps) != 0)
            nRet = 1;
    }
    return nRet;
}
