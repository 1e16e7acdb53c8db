// The wall page on a big wall: a generated wall of 8 x 8 screens, one window
// of four playing sub-windows on each, against a wall of one such screen in
// the same run. Measured, 10 times each (median and worst):
//   - switching to the wall;
//   - switching the wall's scene: until control returns, and until the new
//     scene is shown;
//   - a burst of 1,000 window notices: until control returns, and how many
//     times the canvas rebuilt its windows; also the same burst applied
//     notice by notice, as each notice was handled before.
// "Longest stretch" is the longest the GUI thread spent in one event
// without coming back to its event loop: what the operator waits for.
//
// Usage: bench_wall_page [rows] [columns] [repetitions]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "tests/wall/page/bigwall_site.h"
#include "wall/canvas/wall_scene.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_noticerelay.h"
#include "wall/page/wall_switchscene_thread.h"
#include "wall/page/wall_videowall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace {

// Times every event the GUI thread handles from its event loop.
class BenchApp : public QApplication
{
public:
    BenchApp(int& argc, char** argv)
        : QApplication(argc, argv)
    {
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_nDepth++ > 0) {
            const bool bRet = QApplication::notify(receiver, event);
            --m_nDepth;
            return bRet;
        }
        QElapsedTimer timer;
        timer.start();
        const bool bRet = QApplication::notify(receiver, event);
        const double dMs = timer.nsecsElapsed() / 1e6;
        --m_nDepth;
        m_dLongest = std::max(m_dLongest, dMs);
        return bRet;
    }

    void ResetLongest() { m_dLongest = 0; }
    double Longest() const { return m_dLongest; }

private:
    int m_nDepth = 0;
    double m_dLongest = 0;
};

BenchApp* App()
{
    return static_cast<BenchApp*>(QCoreApplication::instance());
}

struct Figures
{
    std::vector<double> values;
    void Add(double d) { values.push_back(d); }
    double Median() const
    {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        if (n == 0)
            return 0;
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double Worst() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

// Lets everything queued run: posted events, zero-time timers, paints.
void Drain()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double MsSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void PrintRow(const char* pName, const Figures& big, const Figures& small, const char* pUnit = "ms")
{
    const double dRatio = small.Median() > 0 ? big.Median() / small.Median() : 0;
    std::printf("  %-44s %9.2f %9.2f   %9.2f %9.2f   %7.1fx  %s\n", pName, big.Median(), big.Worst(),
                small.Median(), small.Worst(), dRatio, pUnit);
}

// ------------------------------------------------------------ the page's part

// What the wall page does with the wall area on a wall switch, a scene
// switch and a window notice.
class AreaDriver : public QObject
{
public:
    AreaDriver()
    {
        m_area.SetWallMode(1);
        m_area.resize(1600, 900);
        const std::list<tagEventGroup> lstGroups{EVENT_GROUP_WALL};
        m_pRelay.reset(new WallNoticeRelay(lstGroups));
        connect(m_pRelay.get(), &WallNoticeRelay::report_event, this, &AreaDriver::OnNotice, Qt::QueuedConnection);
        connect(&m_area, &WallArea::refreshctrlpanel, this, [this](WALL_ID) { ++m_nRebuilds; });
    }

    WallArea& Area() { return m_area; }

    void AddWall(WALL_ID lWallId)
    {
        CVideoWallInfo oWall;
        CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall);
        m_area.AddWall(oWall, true, false);
    }

    void SwitchWall(WALL_ID lWallId)
    {
        CVideoWallInfo oWall;
        oWall.lWallId = lWallId;
        m_area.SetCurWall(oWall);
        if (WallVideoWall* pWall = m_area.GetCurVideoWall()) {
            pWall->GetWallScene()->ClearSelScreen();
            pWall->GetWallScene()->UpdateAudioOut();
        }
    }

    // Starts the scene switch task; fnShown runs once the canvas shows the
    // wall's now current scene.
    void SwitchScene(COMMON_ID lSceneId, const std::function<void()>& fnShown)
    {
        auto* pTask = new SwitchSceneThread(m_area.GetCurVideoWall(), lSceneId);
        connect(pTask, &QThread::finished, this, [this, pTask, fnShown]() {
            if (pTask->GetResult() == 0) {
                if (WallVideoWall* pWall = m_area.GetCurVideoWall())
                    pWall->GetWallScene()->LoadCurScene();
            }
            pTask->deleteLater();
            fnShown();
        });
        pTask->start();
    }

    // Notices applied one by one (true) or queued as a burst (false).
    void SetNoticeByNotice(bool bEach) { m_bEach = bEach; }
    void SetListening(bool bOn) { m_bListening = bOn; }
    int Rebuilds() const { return m_nRebuilds; }
    void ResetRebuilds() { m_nRebuilds = 0; }
    int Notices() const { return m_nNotices; }
    void ResetNotices() { m_nNotices = 0; }

private:
    void OnNotice(WallNotice oNotice)
    {
        ++m_nNotices;
        if (!m_bListening)
            return;
        if (oNotice.Code() == EVENT_WALL_WNDS_CHANGED) {
            if (m_bEach)
                m_area.UpdateSceneWnds(&oNotice.lstEntries, oNotice.Kind());
            else
                m_area.QueueSceneWnds(oNotice.lstEntries, oNotice.Kind());
        } else if (oNotice.Code() == EVENT_WALL_SCENES_CHANGED && oNotice.Kind() == 2) {
            for (const CEventRes& oRes : oNotice.lstEntries)
                m_area.ReloadCurScene(oRes.lId);
        }
    }

    WallArea m_area;
    std::unique_ptr<WallNoticeRelay> m_pRelay;
    bool m_bEach = false;
    bool m_bListening = true;
    int m_nRebuilds = 0;
    int m_nNotices = 0;
};

// ------------------------------------------------------------ measurements

// Switching from the other wall to lWallId.
double TimeWallSwitch(AreaDriver& driver, WALL_ID lWallId, WALL_ID lOtherId, double& dLongest)
{
    driver.SwitchWall(lOtherId);
    Drain();
    App()->ResetLongest();
    QElapsedTimer timer;
    timer.start();
    driver.SwitchWall(lWallId);
    Drain();
    const double dMs = MsSince(timer);
    dLongest = App()->Longest();
    return dMs;
}

// Switching the wall's scene; dReturn: until the switch call returns,
// dShown: until the new scene is on the canvas and every notice handled.
bool TimeSceneSwitch(AreaDriver& driver, COMMON_ID lSceneId, double& dReturn, double& dShown, double& dLongest)
{
    Drain();
    App()->ResetLongest();
    bool bShown = false;
    double dShownAt = 0;
    QElapsedTimer timer;
    timer.start();
    driver.SwitchScene(lSceneId, [&]() {
        bShown = true;
        dShownAt = MsSince(timer);
    });
    dReturn = MsSince(timer);
    QElapsedTimer guard;
    guard.start();
    while (!bShown && guard.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    svc_test::WaitForEvents();
    Drain();
    dShown = std::max(dShownAt, MsSince(timer));
    dLongest = App()->Longest();
    return bShown;
}

// Makes every window's service record differ from the canvas's (the window
// numbers move by nShift), without the canvas hearing of it.
void ChangeWindowsQuietly(AreaDriver& driver, WALL_ID lWallId, int nShift)
{
    driver.SetListening(false);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallSceneWndBean> lstWnd;
    pSvc->VideoWallGetSceneWndList(lWallId, lstWnd);
    for (const CVideoWallSceneWndBean& oWnd : lstWnd) {
        CVideoWallSceneWndInfo oInfo = oWnd;
        oInfo.m_nWndNo = oInfo.m_nWndId + nShift;
        pSvc->VideoWallEditSceneWnd(lWallId, oInfo);
    }
    svc_test::WaitForEvents();
    Drain();
    driver.SetListening(true);
}

// A burst of nCount window notices (changed) over the wall's windows, as the
// library sends them; dReturn: until the GUI thread has handled them all.
void TimeBurst(AreaDriver& driver, WALL_ID lWallId, int nCount, int nShift, double& dReturn, double& dLongest,
               int& nRebuilds)
{
    std::list<CVideoWallSceneWndBean> lstWnd;
    CServiceManager::GetInstance()->VideoWallGetSceneWndList(lWallId, lstWnd);
    std::vector<int> vecWnd;
    for (const CVideoWallSceneWndBean& oWnd : lstWnd)
        vecWnd.push_back(oWnd.m_nWndId);
    ChangeWindowsQuietly(driver, lWallId, nShift);

    std::vector<std::unique_ptr<std::list<CEventRes>>> vecLists;
    vecLists.reserve(nCount);
    driver.ResetRebuilds();
    driver.ResetNotices();
    Drain();
    App()->ResetLongest();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < nCount; ++i) {
        CEventRes oRes;
        oRes.lId = vecWnd.empty() ? 1 : vecWnd[size_t(i) % vecWnd.size()];
        oRes.lWallId = lWallId;
        vecLists.emplace_back(new std::list<CEventRes>{oRes});
        CEventBean oEvent(EVENT_WALL_WNDS_CHANGED, reinterpret_cast<qint64>(vecLists.back().get()),
                          WALL_EVENT_CHANGED, 0);
        svc_test::InjectEvent(oEvent, EVENT_GROUP_WALL);
    }
    svc_test::WaitForEvents();
    QElapsedTimer guard;
    guard.start();
    while ((driver.Notices() < nCount || driver.Area().HasQueuedSceneWnds()) && guard.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    Drain();
    dReturn = MsSince(timer);
    dLongest = App()->Longest();
    nRebuilds = driver.Rebuilds();
}

// The offscreen platform notes every raise of a native window; the canvas
// raises its windows' native sub-windows on purpose.
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& strMsg)
{
    if (strMsg.contains(QLatin1String("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, strMsg)));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(QuietRaise);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApp app(argc, argv);
    const QStringList args = app.arguments();
    const int nRows = args.size() > 1 ? qBound(1, args.at(1).toInt(), 8) : 8;
    const int nColumns = args.size() > 2 ? qBound(1, args.at(2).toInt(), 8) : 8;
    const int nReps = args.size() > 3 ? qMax(1, args.at(3).toInt()) : 10;
    const int kBurst = 1000;

    QTemporaryDir oDir;
    if (!oDir.isValid() || bigwall_site::Start(oDir.path(), nRows, nColumns) != 0) {
        std::fprintf(stderr, "bench_wall_page: the service does not start on the generated site\n");
        return 1;
    }
    const WALL_ID lBig = bigwall_site::kBigWall;
    const WALL_ID lSmall = bigwall_site::kSmallWall;
    COMMON_ID lBigScenes[2] = {0, 0};
    COMMON_ID lSmallScenes[2] = {0, 0};
    if (bigwall_site::AddTwoScenes(lBig, lBigScenes[0], lBigScenes[1]) != 0
        || bigwall_site::AddTwoScenes(lSmall, lSmallScenes[0], lSmallScenes[1]) != 0) {
        std::fprintf(stderr, "bench_wall_page: the scenes cannot be saved\n");
        return 1;
    }

    int nRet = 0;
    {
        AreaDriver driver;
        driver.AddWall(lSmall);
        driver.AddWall(lBig);
        driver.Area().show();
        Drain();
        const int nBigWnds = driver.Area().FindVideoWall(lBig)->GetWallScene()->GetScreenList().size();
        std::printf("bench_wall_page: %d x %d wall with %d windows of four sub-windows, against a 1 x 1 wall;"
                    " %d repetitions\n",
                    nRows, nColumns, nBigWnds, nReps);
        std::printf("  %-44s %9s %9s   %9s %9s   %8s\n", "", "big med", "big worst", "1x1 med", "1x1 worst",
                    "ratio");

        Figures wallBig, wallSmall, wallBigLong, wallSmallLong;
        for (int i = 0; i < nReps; ++i) {
            double dLong = 0;
            wallBig.Add(TimeWallSwitch(driver, lBig, lSmall, dLong));
            wallBigLong.Add(dLong);
            wallSmall.Add(TimeWallSwitch(driver, lSmall, lBig, dLong));
            wallSmallLong.Add(dLong);
        }
        PrintRow("switch to the wall", wallBig, wallSmall);
        PrintRow("  longest stretch", wallBigLong, wallSmallLong);

        Figures retBig, retSmall, shownBig, shownSmall, longBig, longSmall;
        for (WALL_ID lWall : {lBig, lSmall}) {
            driver.SwitchWall(lWall);
            Drain();
            const COMMON_ID* pScenes = lWall == lBig ? lBigScenes : lSmallScenes;
            for (int i = 0; i < nReps; ++i) {
                double dReturn = 0, dShown = 0, dLong = 0;
                if (!TimeSceneSwitch(driver, pScenes[(i + 1) % 2], dReturn, dShown, dLong)) {
                    std::fprintf(stderr, "bench_wall_page: the scene switch did not end\n");
                    nRet = 1;
                }
                (lWall == lBig ? retBig : retSmall).Add(dReturn);
                (lWall == lBig ? shownBig : shownSmall).Add(dShown);
                (lWall == lBig ? longBig : longSmall).Add(dLong);
            }
        }
        PrintRow("switch the scene: control returns", retBig, retSmall);
        PrintRow("  until the new scene is shown", shownBig, shownSmall);
        PrintRow("  longest stretch", longBig, longSmall);

        for (bool bEach : {false, true}) {
            driver.SetNoticeByNotice(bEach);
            Figures burstBig, burstSmall, burstLongBig, burstLongSmall, rebuildBig, rebuildSmall;
            for (WALL_ID lWall : {lBig, lSmall}) {
                driver.SwitchWall(lWall);
                Drain();
                for (int i = 0; i < (bEach ? std::min(nReps, 3) : nReps); ++i) {
                    double dReturn = 0, dLong = 0;
                    int nRebuilds = 0;
                    TimeBurst(driver, lWall, kBurst, (i % 2) ? 0 : 1000, dReturn, dLong, nRebuilds);
                    (lWall == lBig ? burstBig : burstSmall).Add(dReturn);
                    (lWall == lBig ? burstLongBig : burstLongSmall).Add(dLong);
                    (lWall == lBig ? rebuildBig : rebuildSmall).Add(nRebuilds);
                }
            }
            if (bEach) {
                std::printf("  before (each notice applied at once, %d repetitions):\n", std::min(nReps, 3));
            }
            PrintRow("burst of 1,000 notices: control returns", burstBig, burstSmall);
            PrintRow("  longest stretch", burstLongBig, burstLongSmall);
            PrintRow("  rebuilds of the canvas", rebuildBig, rebuildSmall, "rebuilds");
        }
    }
    bigwall_site::Stop();
    return nRet;
}
