// The wall tabs: tab texts, lookups by 64-bit wall id, two tabs of one wall,
// window notices offered to every wall, bursts of them applied once, the
// selection when a wall goes, relayed canvas signals, the one alarm window
// across walls and the progress bar's relays.

#include "wall/page/wall_area.h"
#include "wall/page/wall_patrolprogress.h"

#include "wall/page/wall_videowall.h"

#include "wall/canvas/alarm_ghwall_ini.h"

#include "../wall_test_util.h"
#include "../../notices_capture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace wall_test;

namespace {

const qint64 kWallA = kRoamingWall;     // windows 1, 2, 3
const qint64 kWallB = 3;                // window 1

// The result of the read is not looked at, so pass only ids the demo service has. It goes through
// VideoWallGetWall, the same operation wallsReadByIdStopOnFailure makes fail, so call it before
// arming such a failure.
CVideoWallInfo WallOf(qint64 lWallId)
{
    CVideoWallInfo oWall;
    CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall);
    return oWall;
}

// One window change of a burst: what the service does, then its notice.
struct BurstStep
{
    int nAction = 0;    // WALL_EVENT_ADDED, _DELETED or _CHANGED
    // The data rows also use a negative id for "the window added last"; burstRebuildsOnce puts the
    // real id in before the step is done.
    int nWndId = 0;     // 0 for an added window: the id the service gives
};
typedef QList<BurstStep> BurstSteps;

// Does a step in the service (a change moves the window one unit to the
// right, an addition opens a window on screen 3) and gives the notice entry.
CEventRes DoBurstStep(qint64 lWallId, BurstStep& oStep)
{
    // The step is taken by reference because an addition writes the new window's id back into it,
    // for later steps that change or delete that window.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (oStep.nAction == WALL_EVENT_ADDED) {
        CVideoWallSceneWndInfo oWnd;
        // With id 0, as the added steps have, the left edge is 20160 and the right edge 20160 +
        // 9980 = 30140.
        oWnd.m_rcWnd = QRectF(2 * 10080 + 10 * oStep.nWndId, 0, 10080 - 100, 10080);
        const int nRet = pSvc->VideoWallAddSceneWnd(lWallId, oWnd);
        if (nRet != 0)
            qWarning("VideoWallAddSceneWnd: %d", nRet);
        oStep.nWndId = oWnd.m_nWndId;
    } else if (oStep.nAction == WALL_EVENT_DELETED) {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = oStep.nWndId;
        pSvc->VideoWallDelSceneWnd(lWallId, items);
    } else {
        CVideoWallSceneWndBean oWnd;
        // A change of a window that is already gone edits nothing in the service, yet its notice
        // entry is still returned below. The stale change row depends on that.
        if (pSvc->VideoWallGetSceneWnd(lWallId, oStep.nWndId, oWnd) == 0) {
            CVideoWallSceneWndInfo oInfo = oWnd;
            // Every change shifts the window by one more unit, so a canvas that missed the last
            // change of a burst differs from the service when the areas are compared.
            oInfo.m_rcWnd.translate(1, 0);
            pSvc->VideoWallEditSceneWnd(lWallId, oInfo);
        }
    }
    // Filled in after the service has acted, since the id of an added window is not known before.
    CEventRes oRes;
    oRes.lId = oStep.nWndId;
    oRes.lWallId = lWallId;
    return oRes;
}

// Window id -> area, as the service has the wall's windows and as the
// canvas shows them.
QMap<int, QRectF> ServiceWndAreas(qint64 lWallId)
{
    std::list<CVideoWallSceneWndBean> lstWnd;
    CServiceManager::GetInstance()->VideoWallGetSceneWndList(lWallId, lstWnd);
    // Keyed by window id, so comparing with CanvasWndAreas() does not depend on the order in which
    // the service or the canvas lists its windows.
    QMap<int, QRectF> mapWnd;
    for (const CVideoWallSceneWndBean& oWnd : lstWnd)
        mapWnd.insert(oWnd.m_nWndId, oWnd.m_rcWnd);
    return mapWnd;
}

QMap<int, QRectF> CanvasWndAreas(WallScene* pScene)
{
    QMap<int, QRectF> mapWnd;
    for (WallScreen* pScreen : pScene->GetScreenList())
        mapWnd.insert(pScreen->GetWndId(), pScreen->GetWndBean().m_rcWnd);
    return mapWnd;
}

// Takes the first argument of each recorded signal, in the order of emission and with repeats
// kept: a wall that was rebuilt twice appears twice, which is how the burst tests notice a rebuild
// too many.
QList<qint64> WallIds(const QSignalSpy& spy)
{
    QList<qint64> ids;
    for (const QList<QVariant>& args : spy)
        ids << args.at(0).toLongLong();
    return ids;
}

} // namespace

// Has to stand at global scope, outside the unnamed namespace. With the element type declared, Qt
// also knows QList<BurstStep>, which burstRebuildsOnce_data uses as a column type.
Q_DECLARE_METATYPE(BurstStep)

// Stands in for the sequence progress bar.
class FakeProgress : public QWidget
{
    Q_OBJECT
signals:
    // The area gets this object merely as a widget, so the names and arguments of both signals
    // have to stay those it relays as stop_patrol and pause_patrol.
    void stop_progress();
    void pause_progress(bool bPause);
};

// Qt Test runs init() and cleanup() around each data row, not just around each function, so every
// row starts with a newly started service and an area without walls.
class tst_WallArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void tabText_data();
    void tabText();
    void tabsAndLookups();
    void twoTabsOfOneWall();
    void wallsReadByIdStopOnFailure_data();
    void wallsReadByIdStopOnFailure();
    void modeOnlyForWallsAddedLater();
    void windowNoticesReachEveryWall_data();
    void windowNoticesReachEveryWall();
    void selectionGoesWithItsWall();
    void selPaneTip_data();
    void selPaneTip();
    void signalsOfEveryWallAreRelayed();
    void reloadCurScene();
    void oneAlarmWindowAcrossWalls();
    void progressBarRelays();
    void burstRebuildsOnce_data();
    void burstRebuildsOnce();
    void burstOfTwoWalls();
    void wallRemovedWhileChangesQueued();
    void immediateChangeKeepsOrder();
    void reloadTakesQueuedChanges();
    void heldChangesWaitForTheRelease_data();
    void heldChangesWaitForTheRelease();

private:
    void AddBoth();
    WallScreen* Select(qint64 lWallId, int nWndId);

    // Declared before the area, so that the area is destroyed first even if cleanup() did not run.
    DemoService m_svc;
    std::unique_ptr<WallArea> m_pArea;
};

void tst_WallArea::initTestCase()
{
    RegisterCanvasMetaTypes();
}

void tst_WallArea::cleanupTestCase()
{
    svc_test::SetDataPath(QString());
}

void tst_WallArea::init()
{
    QCOMPARE(m_svc.Start(), 0);
    // The settings object is a single instance for the whole process, so the alarm window chosen
    // in one test would otherwise still be there in the next.
    CAlarmGHWallIni::GetInstance()->Reset();
    m_pArea.reset(new WallArea);
    // Set before any wall is added, because a canvas takes the mode in force when its tab is
    // created.
    m_pArea->SetWallMode(1);
    m_pArea->resize(800, 600);
    // The area must be on screen for the checks that the tab bar and the overlay are not visible
    // to mean anything: a child of a hidden widget is never visible.
    m_pArea->show();
}

void tst_WallArea::cleanup()
{
    // The area and its canvases go while the service is still running.
    m_pArea.reset();
    m_svc.Stop();
}

// Wall A goes in first and is therefore the current wall until a test switches or removes it;
// several tests rely on B being the one in the background.
void tst_WallArea::AddBoth()
{
    CVideoWallInfo a = WallOf(kWallA);
    CVideoWallInfo b = WallOf(kWallB);
    m_pArea->AddWall(a, true, false);
    m_pArea->AddWall(b, true, false);
}

WallScreen* tst_WallArea::Select(qint64 lWallId, int nWndId)
{
    // Works on the canvas of the given wall, current or not. The area reports the selection of its
    // current wall, so make the wall current first if GetSelScreen() is to find the window. Null
    // comes back when the wall has no tab or the canvas has no such window.
    WallVideoWall* pWall = m_pArea->FindVideoWall(lWallId);
    if (!pWall)
        return nullptr;
    WallScreen* pScreen = pWall->GetWallScene()->FindScreen(nWndId);
    if (pScreen) {
        pWall->GetWallScene()->OnScreenSelected(pScreen, false);
        pScreen->SetSelected(true);     // its first sub-window too
    }
    return pScreen;
}

void tst_WallArea::tabText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("numbered") << 12 << "NO.12 Hall";
    QTest::newRow("no number") << 0 << "Hall";
}

void tst_WallArea::tabText()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    CVideoWallInfo oWall = WallOf(kWallA);
    oWall.strName = "Hall";
    oWall.nResId = number;
    // The rule is checked on the static function first, then on the tab that AddWall creates:
    // number 12 gives "NO.12 Hall", number 0 leaves the prefix out.
    QCOMPARE(WallArea::TabText(oWall), text);
    m_pArea->AddWall(oWall, true, false);
    auto* pTabs = m_pArea->findChild<QTabWidget*>(QStringLiteral("WalltabWidget"));
    QVERIFY(pTabs);
    QCOMPARE(pTabs->tabText(0), text);
    // The same rule after an update.
    oWall.strName = "Lobby";
    m_pArea->UpdateWall(oWall);
    // The expected text is written out for the numbers 12 and 0 only, so a row with another number
    // needs this line changed too.
    QCOMPARE(pTabs->tabText(0), number ? QStringLiteral("NO.12 Lobby") : QStringLiteral("Lobby"));
}

void tst_WallArea::tabsAndLookups()
{
    QVERIFY(!m_pArea->GetCurVideoWall());
    QVERIFY(!m_pArea->GetSelScreen());
    AddBoth();
    auto* pTabs = m_pArea->findChild<QTabWidget*>(QStringLiteral("WalltabWidget"));
    // The tab bar stays hidden even with two tabs; walls are switched through SetCurWall().
    QVERIFY(pTabs && !pTabs->tabBar()->isVisible());
    QCOMPARE(m_pArea->GetWallCount(), 2);
    QCOMPARE(m_pArea->GetCurVideoWall()->GetWallId(), kWallA);
    QCOMPARE(m_pArea->FindVideoWall(kWallB)->GetWallId(), kWallB);
    // Lookups compare all 64 bits.
    QVERIFY(!m_pArea->FindVideoWall(kWallB + (qint64(1) << 32)));
    CVideoWallInfo b = WallOf(kWallB);
    QCOMPARE(m_pArea->SetCurWall(b), 1);
    QCOMPARE(m_pArea->GetCurVideoWall()->GetWallId(), kWallB);
    CVideoWallInfo ghost = b;
    // The low 32 bits equal those of wall A. A comparison cut to 32 bits would make A current,
    // whereas the right one returns 2 for "not found" and leaves B current.
    ghost.lWallId = kWallA + (qint64(1) << 32);
    QCOMPARE(m_pArea->SetCurWall(ghost), 2);
    QCOMPARE(m_pArea->GetCurVideoWall()->GetWallId(), kWallB);
    // Removing an id that has no tab does nothing; with a shortened comparison wall A would go and
    // the count drop to 1.
    m_pArea->RemoveWall(ghost.lWallId);
    QCOMPARE(m_pArea->GetWallCount(), 2);
    m_pArea->ClearWalls();
    QCOMPARE(m_pArea->GetWallCount(), 0);
    QVERIFY(!m_pArea->GetCurVideoWall());
}

void tst_WallArea::twoTabsOfOneWall()
{
    CVideoWallInfo a = WallOf(kWallA);
    m_pArea->AddWall(a, true, false);
    m_pArea->AddWall(a, true, false);
    auto* pTabs = m_pArea->findChild<QTabWidget*>(QStringLiteral("WalltabWidget"));
    // Guarded pointers turn null when their widget is destroyed, so the check after RemoveWall()
    // also shows that the page is deleted within the call and not later from the event loop.
    QPointer<QWidget> pFirst = pTabs->widget(0);
    QPointer<QWidget> pSecond = pTabs->widget(1);
    QCOMPARE(static_cast<QWidget*>(m_pArea->FindVideoWall(kWallA)), pFirst.data());
    // One call removes one tab, and it is the later one, although FindVideoWall() gives the
    // earlier one.
    m_pArea->RemoveWall(kWallA);
    QVERIFY(pFirst && !pSecond);
    QCOMPARE(m_pArea->GetWallCount(), 1);
}

void tst_WallArea::wallsReadByIdStopOnFailure_data()
{
    QTest::addColumn<qint64>("wall");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<bool>("added");
    QTest::newRow("known") << kWallB << false << true;
    // 3 + 2^32 = 4294967299, an id the service does not have but whose low 32 bits are those of
    // wall B.
    QTest::newRow("unknown") << (kWallB + (qint64(1) << 32)) << false << false;
    QTest::newRow("read fails") << kWallB << true << false;
}

void tst_WallArea::wallsReadByIdStopOnFailure()
{
    QFETCH(qint64, wall);
    QFETCH(bool, readFails);
    QFETCH(bool, added);
    // Read before the failure is armed, otherwise this read would meet it instead of the one
    // inside AddWallById().
    CVideoWallInfo a = WallOf(kWallA);
    m_pArea->AddWall(a, true, false);
    if (readFails)
        svc_test::FailOperation("VideoWallGetWall", 13, 1);
    QCOMPARE(m_pArea->AddWallById(wall, true, false), added);
    QCOMPARE(m_pArea->GetWallCount(), added ? 2 : 1);
    QCOMPARE(m_pArea->FindVideoWall(wall) != nullptr, added);

    // An update that cannot read the wall keeps the tab as it is.
    auto* pTabs = m_pArea->findChild<QTabWidget*>(QStringLiteral("WalltabWidget"));
    CVideoWallInfo renamed = a;
    renamed.strName = "Renamed";
    // Only the service learns the new name here. The tab still has the old text, so
    // UpdateWallById() can show "Renamed" only by reading the wall again.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallEditWall(renamed), 0);
    if (readFails)
        svc_test::FailOperation("VideoWallGetWall", 13, 1);
    // Wall A is the one updated in all rows, so the unknown id row succeeds here; only the failing
    // read returns false and leaves the old text.
    QCOMPARE(m_pArea->UpdateWallById(kWallA), !readFails);
    QCOMPARE(pTabs->tabText(0), WallArea::TabText(readFails ? a : renamed));
}

void tst_WallArea::modeOnlyForWallsAddedLater()
{
    CVideoWallInfo a = WallOf(kWallA);
    CVideoWallInfo b = WallOf(kWallB);
    m_pArea->AddWall(a, true, false);
    // Wall A was added under mode 1 from init(), and its canvas must keep that mode after this
    // call.
    m_pArea->SetWallMode(0);
    m_pArea->AddWall(b, true, false);
    QCOMPARE(m_pArea->FindVideoWall(kWallA)->GetWallScene()->GetSceneMode(), 1);
    QCOMPARE(m_pArea->FindVideoWall(kWallB)->GetWallScene()->GetSceneMode(), 0);
}

void tst_WallArea::windowNoticesReachEveryWall_data()
{
    QTest::addColumn<QList<qint64>>("walls");     // walls whose window 1 went
    QTest::newRow("both walls, same window id") << QList<qint64>{kWallA, kWallB};
    QTest::newRow("second wall only") << QList<qint64>{kWallB};
    QTest::newRow("first wall only") << QList<qint64>{kWallA};
}

void tst_WallArea::windowNoticesReachEveryWall()
{
    QFETCH(QList<qint64>, walls);
    AddBoth();
    QVERIFY(m_pArea->FindVideoWall(kWallA)->GetWallScene()->FindScreen(1));
    QVERIFY(m_pArea->FindVideoWall(kWallB)->GetWallScene()->FindScreen(1));
    std::list<CEventRes> changes;
    for (qint64 lWallId : walls) {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 1;
        // The window goes in the service first, as with a real notice, so the canvas and the
        // service agree again after the update.
        QCOMPARE(CServiceManager::GetInstance()->VideoWallDelSceneWnd(lWallId, items), 0);
        CEventRes res;
        res.lId = 1;
        res.lWallId = lWallId;
        changes.push_back(res);
    }
    // An entry of a wall without a tab changes nothing.
    CEventRes other;
    other.lId = 1;
    other.lWallId = 1;
    changes.push_back(other);
    QSignalSpy spy(m_pArea.get(), &WallArea::refreshctrlpanel);
    m_pArea->UpdateSceneWnds(&changes, WALL_EVENT_DELETED);
    // The comparison includes the order: the row with both walls lists A before B, which is the
    // order of the tabs and of the entries alike.
    QCOMPARE(WallIds(spy), walls);
    // Both walls have a window 1, so only the wall id of an entry tells them apart. In the row for
    // the second wall, B loses its window 1 and A keeps its own.
    for (qint64 lWallId : {kWallA, kWallB})
        QCOMPARE(m_pArea->FindVideoWall(lWallId)->GetWallScene()->FindScreen(1) == nullptr,
                 walls.contains(lWallId));
}

void tst_WallArea::selectionGoesWithItsWall()
{
    AddBoth();
    // Guarded, because the screen and its pane are destroyed with the wall and the test must see
    // that without touching freed memory.
    QPointer<WallScreen> pSel = Select(kWallA, 2);
    QVERIFY(pSel);
    QCOMPARE(m_pArea->GetSelScreen(), pSel.data());
    QPointer<WallPane> pPane = m_pArea->GetSelPane(false);
    QVERIFY(pPane);
    QSignalSpy spy(m_pArea.get(), &WallArea::select_changed);
    m_pArea->RemoveWall(kWallA);
    QVERIFY(!pSel && !pPane);
    QVERIFY(spy.count() >= 1);
    // Acting on the selection now finds the other wall's (none), not the
    // deleted window.
    test_notices::Notices notices;
    QVERIFY(!m_pArea->GetSelScreen());
    QVERIFY(!m_pArea->GetSelPane(true));
    // One text only: asking for the selected screen is silent, and GetSelPane(true) is what asks
    // the operator to select a window.
    QCOMPARE(notices.Texts(), QStringList{"Please select a window."});
    QCOMPARE(m_pArea->GetCurVideoWall()->GetWallId(), kWallB);

    // A window deleted by a notice leaves no selection behind either.
    QPointer<WallScreen> pOther = Select(kWallB, 1);
    QVERIFY(pOther);
    std::list<CEventRes> changes(1);
    changes.front().lId = 1;
    changes.front().lWallId = kWallB;
    // The service was not told to delete window 1 here, so the screen goes on the strength of the
    // notice entry alone.
    m_pArea->UpdateSceneWnds(&changes, WALL_EVENT_DELETED);
    QVERIFY(!pOther);
    QVERIFY(!m_pArea->GetSelScreen());
    QVERIFY(!m_pArea->GetSelPane(false));
}

void tst_WallArea::selPaneTip_data()
{
    QTest::addColumn<bool>("tip");
    QTest::newRow("tip") << true;
    QTest::newRow("quiet") << false;
}

void tst_WallArea::selPaneTip()
{
    QFETCH(bool, tip);
    AddBoth();
    test_notices::Notices notices;
    // Without a selection the result is null either way; the flag decides only whether the
    // operator is told.
    QVERIFY(!m_pArea->GetSelPane(tip));
    QCOMPARE(notices.Count(), tip ? 1 : 0);
}

void tst_WallArea::signalsOfEveryWallAreRelayed()
{
    AddBoth();
    QSignalSpy chn(m_pArea.get(), &WallArea::sel_chn);
    QSignalSpy patrol(m_pArea.get(), &WallArea::sel_patrol);
    WallScene* pOther = m_pArea->FindVideoWall(kWallB)->GetWallScene();
    QVERIFY(m_pArea->GetCurVideoWall()->GetWallScene() != pOther);
    const CHN_ID lChn = DemoCamera(2);
    emit pOther->sel_chn(lChn);
    // 2^40 does not fit in 32 bits and would arrive as 0 if the relay narrowed the id.
    emit pOther->sel_patrol(qint64(1) << 40);
    QCOMPARE(chn.count(), 1);
    QCOMPARE(chn.at(0).at(0).value<CHN_ID>(), lChn);
    QCOMPARE(patrol.at(0).at(0).toLongLong(), qint64(1) << 40);
}

void tst_WallArea::reloadCurScene()
{
    AddBoth();
    QSignalSpy spy(m_pArea.get(), &WallArea::refreshctrlpanel);
    std::list<CBatchTaskResult> items(1);
    items.front().lId = 3;
    // Deleted without handing the area a notice, so the canvas keeps showing window 3 until it is
    // reloaded.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallDelSceneWnd(kWallA, items), 0);
    m_pArea->ReloadCurScene(kWallA + (qint64(1) << 32));
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_pArea->FindVideoWall(kWallA)->GetWallScene()->FindScreen(3));
    m_pArea->ReloadCurScene(kWallA);
    QCOMPARE(WallIds(spy), QList<qint64>{kWallA});
    QVERIFY(!m_pArea->FindVideoWall(kWallA)->GetWallScene()->FindScreen(3));
}

void tst_WallArea::oneAlarmWindowAcrossWalls()
{
    AddBoth();
    WallScreen* pFirst = Select(kWallA, 2);
    QVERIFY(pFirst);
    // The signal names no window: the area takes the one selected, which is why Select() comes
    // before it.
    emit m_pArea->FindVideoWall(kWallA)->GetWallScene()->alarm_screen_changed();
    QVERIFY(pFirst->IsAlarmScreen());

    CVideoWallInfo b = WallOf(kWallB);
    // Wall B has to be current before its window is selected and marked, since the area looks for
    // the selection on the current wall.
    m_pArea->SetCurWall(b);
    WallScreen* pSecond = Select(kWallB, 1);
    QVERIFY(pSecond);
    emit m_pArea->FindVideoWall(kWallB)->GetWallScene()->alarm_screen_changed();
    QVERIFY(pSecond->IsAlarmScreen());
    QVERIFY(!pFirst->IsAlarmScreen());
    CAlarmGHWallIni* pIni = CAlarmGHWallIni::GetInstance();
    // Read from the stored section again, so the comparison covers what was saved for the new
    // alarm window.
    pIni->ReadCfg(CAlarmGHWallIni::SECTION_WALL_INFO);
    QCOMPARE(pIni->m_oWndInfo.lTVWallId, kWallB);
    QCOMPARE(pIni->m_oWndInfo.lWndId, qint64(1));

    // An alarm channel plays on that window.
    m_pArea->PlayAlarmChn(DemoCamera(3));
    // Looked up in the service, not on the canvas, to show that the channel was really put on the
    // wall.
    QCOMPARE(ServiceSubWnd(kWallB, 1, 0).lChnId, DemoCamera(3));
}

void tst_WallArea::progressBarRelays()
{
    // The area comes with its own sequence overlay, hidden, over itself.
    QPointer<QWidget> pOwn = m_pArea->GetPatrolProgress();
    QVERIFY(qobject_cast<WallPatrolProgress*>(pOwn.data()));
    QCOMPARE(pOwn->parentWidget(), m_pArea.get());
    QVERIFY(!pOwn->isVisible());
    {
        QSignalSpy stop(m_pArea.get(), &WallArea::stop_patrol);
        // The overlay is held as a plain widget here, so its signal is raised by name.
        QMetaObject::invokeMethod(pOwn, "stop_progress");
        QCOMPARE(stop.count(), 1);
    }

    // Another overlay replaces it.
    auto* pBar = new FakeProgress;
    m_pArea->SetPatrolProgress(pBar);
    QCOMPARE(pBar->parentWidget(), m_pArea.get());
    QVERIFY(!pBar->isVisible());
    // The former overlay is already destroyed when SetPatrolProgress() returns, so pointers to it
    // must not be kept across the call.
    QVERIFY(pOwn.isNull());
    QSignalSpy stop(m_pArea.get(), &WallArea::stop_patrol);
    QSignalSpy pause(m_pArea.get(), &WallArea::pause_patrol);
    emit pBar->stop_progress();
    emit pBar->pause_progress(true);
    QCOMPARE(stop.count(), 1);
    QCOMPARE(pause.count(), 1);
    QCOMPARE(pause.at(0).at(0).toBool(), true);
}


void tst_WallArea::burstRebuildsOnce_data()
{
    QTest::addColumn<BurstSteps>("steps");
    const int A = WALL_EVENT_ADDED;
    const int D = WALL_EVENT_DELETED;
    const int C = WALL_EVENT_CHANGED;
    BurstSteps many;
    // The ids run 1, 2, 3, 1, ... so each of the three windows is moved 20 times and ends 20 units
    // to the right.
    for (int i = 0; i < 60; ++i)
        many << BurstStep{C, 1 + i % 3};
    QTest::newRow("many changes of every window") << many;
    QTest::newRow("changed, then deleted") << BurstSteps{{C, 2}, {C, 2}, {D, 2}};
    // The service has no window 2 by the time of the change, and the late notice must not bring it
    // back to the canvas.
    QTest::newRow("deleted, then a stale change") << BurstSteps{{D, 2}, {C, 2}};
    QTest::newRow("added, then changed") << BurstSteps{{A, 0}, {C, -1}, {C, -1}};
    // The service gives a window deleted last its id again.
    QTest::newRow("deleted, then added again") << BurstSteps{{C, 3}, {D, 3}, {A, 0}};
    // The closing change of window 1 is needed: an added window that is deleted again leaves the
    // service as it was, while burstRebuildsOnce requires it to differ from the canvas before the
    // rebuild.
    QTest::newRow("added, changed, deleted") << BurstSteps{{A, 0}, {C, -1}, {D, -1}, {C, 1}};
}

void tst_WallArea::burstRebuildsOnce()
{
    QFETCH(BurstSteps, steps);
    AddBoth();
    WallScene* pScene = m_pArea->FindVideoWall(kWallA)->GetWallScene();
    QSignalSpy spy(m_pArea.get(), &WallArea::refreshctrlpanel);
    const QMap<int, QRectF> mapBefore = CanvasWndAreas(pScene);
    int nLastAdded = 0;
    // A copy of the step, since its placeholder id is replaced and DoBurstStep() writes into it.
    for (BurstStep oStep : steps) {
        if (oStep.nWndId < 0)
            oStep.nWndId = nLastAdded;
        const std::list<CEventRes> lstOne{DoBurstStep(kWallA, oStep)};
        if (oStep.nAction == WALL_EVENT_ADDED)
            nLastAdded = oStep.nWndId;
        m_pArea->QueueSceneWnds(lstOne, oStep.nAction);
    }
    // Nothing happens while the notices come in.
    QCOMPARE(CanvasWndAreas(pScene), mapBefore);
    QVERIFY(m_pArea->HasQueuedSceneWnds());
    QVERIFY(ServiceWndAreas(kWallA) != mapBefore);

    QTRY_VERIFY(!m_pArea->HasQueuedSceneWnds());
    // Another turn of the event loop after the queue is empty, so that a second rebuild would be
    // recorded before the count is checked.
    QCoreApplication::processEvents();
    // Exactly one rebuild, of wall A; wall B has a tab as well but no entry in the burst.
    QCOMPARE(WallIds(spy), QList<qint64>{kWallA});
    QCOMPARE(CanvasWndAreas(pScene), ServiceWndAreas(kWallA));
    // The scene record the canvas hands on is rebuilt too.
    QCOMPARE(int(pScene->GetCurScene().m_lstWnd.size()), ServiceWndAreas(kWallA).size());
}

void tst_WallArea::burstOfTwoWalls()
{
    // Entries of both walls, and one naming no wall, in one burst: each
    // canvas rebuilds once.
    AddBoth();
    QSignalSpy spy(m_pArea.get(), &WallArea::refreshctrlpanel);
    for (int i = 0; i < 20; ++i) {
        BurstStep oA{WALL_EVENT_CHANGED, 1 + i % 2};
        BurstStep oB{WALL_EVENT_CHANGED, 1};
        m_pArea->QueueSceneWnds({DoBurstStep(kWallA, oA), DoBurstStep(kWallB, oB)}, WALL_EVENT_CHANGED);
    }
    BurstStep oGone{WALL_EVENT_DELETED, 2};
    CEventRes oAnyWall = DoBurstStep(kWallA, oGone);
    // Wall id 0 offers the entry to every wall. Wall B has only window 1, so deleting window 2
    // changes nothing there.
    oAnyWall.lWallId = 0;
    m_pArea->QueueSceneWnds({oAnyWall}, WALL_EVENT_DELETED);
    QTRY_VERIFY(!m_pArea->HasQueuedSceneWnds());
    QCoreApplication::processEvents();
    QList<qint64> ids = WallIds(spy);
    // The order in which the two walls rebuild is left open, so both lists are sorted; a wall
    // rebuilt twice would still show as an extra entry.
    std::sort(ids.begin(), ids.end());
    QList<qint64> expected{kWallA, kWallB};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(ids, expected);
    for (qint64 lWallId : {kWallA, kWallB})
        QCOMPARE(CanvasWndAreas(m_pArea->FindVideoWall(lWallId)->GetWallScene()), ServiceWndAreas(lWallId));
    QVERIFY(!m_pArea->FindVideoWall(kWallA)->GetWallScene()->FindScreen(2));
}

void tst_WallArea::wallRemovedWhileChangesQueued()
{
    AddBoth();
    QSignalSpy spy(m_pArea.get(), &WallArea::refreshctrlpanel);
    BurstStep oA{WALL_EVENT_DELETED, 1};
    BurstStep oB{WALL_EVENT_DELETED, 1};
    m_pArea->QueueSceneWnds({DoBurstStep(kWallA, oA)}, WALL_EVENT_DELETED);
    m_pArea->QueueSceneWnds({DoBurstStep(kWallB, oB)}, WALL_EVENT_DELETED);
    // Drops what was queued for wall A and leaves the entry of wall B waiting.
    m_pArea->RemoveWall(kWallA);
    QVERIFY(!m_pArea->FindVideoWall(kWallA));
    // The other wall's changes still come; nothing reaches the removed one.
    QTRY_VERIFY(!m_pArea->HasQueuedSceneWnds());
    QCoreApplication::processEvents();
    QCOMPARE(WallIds(spy), QList<qint64>{kWallB});
    QVERIFY(!m_pArea->FindVideoWall(kWallB)->GetWallScene()->FindScreen(1));

    // Added again, the wall shows what the service has, and a later burst
    // applies to the new tab.
    CVideoWallInfo a = WallOf(kWallA);
    m_pArea->AddWall(a, true, false);
    WallScene* pScene = m_pArea->FindVideoWall(kWallA)->GetWallScene();
    QCOMPARE(CanvasWndAreas(pScene), ServiceWndAreas(kWallA));
    BurstStep oChange{WALL_EVENT_CHANGED, 2};
    m_pArea->QueueSceneWnds({DoBurstStep(kWallA, oChange)}, WALL_EVENT_CHANGED);
    // Clearing the walls empties the queue at once. The spy must still have its single entry from
    // B, so neither adding A again nor the dropped change reports a rebuild.
    m_pArea->ClearWalls();
    QVERIFY(!m_pArea->HasQueuedSceneWnds());
    QCoreApplication::processEvents();
    QCOMPARE(WallIds(spy), QList<qint64>{kWallB});
}

void tst_WallArea::immediateChangeKeepsOrder()
{
    // A change applied at once first applies what was queued before it: a
    // window queued as deleted and then re-added at once ends up shown.
    AddBoth();
    WallScene* pScene = m_pArea->FindVideoWall(kWallA)->GetWallScene();
    BurstStep oDel{WALL_EVENT_DELETED, 3};
    m_pArea->QueueSceneWnds({DoBurstStep(kWallA, oDel)}, WALL_EVENT_DELETED);
    BurstStep oAdd{WALL_EVENT_ADDED, 0};
    std::list<CEventRes> lstAdd{DoBurstStep(kWallA, oAdd)};
    // The service gives id 3 again, which is what makes the order matter: the queued deletion,
    // applied after the addition, would remove the new window.
    QCOMPARE(oAdd.nWndId, 3);
    m_pArea->UpdateSceneWnds(&lstAdd, WALL_EVENT_ADDED);
    QVERIFY(!m_pArea->HasQueuedSceneWnds());
    QVERIFY(pScene->FindScreen(3));
    QCOMPARE(CanvasWndAreas(pScene), ServiceWndAreas(kWallA));
    // Other action codes are not queued.
    std::list<CEventRes> lstOther(1);
    lstOther.front().lId = 1;
    lstOther.front().lWallId = kWallA;
    m_pArea->QueueSceneWnds(lstOther, 5);
    QVERIFY(!m_pArea->HasQueuedSceneWnds());
}

void tst_WallArea::reloadTakesQueuedChanges()
{
    AddBoth();
    QSignalSpy spy(m_pArea.get(), &WallArea::refreshctrlpanel);
    BurstStep oDel{WALL_EVENT_DELETED, 3};
    m_pArea->QueueSceneWnds({DoBurstStep(kWallA, oDel)}, WALL_EVENT_DELETED);
    BurstStep oB{WALL_EVENT_DELETED, 1};
    m_pArea->QueueSceneWnds({DoBurstStep(kWallB, oB)}, WALL_EVENT_DELETED);
    // The reload reads the wall as the service has it now, so it also takes A's entries off the
    // queue, while those of B stay.
    m_pArea->ReloadCurScene(kWallA);
    QCOMPARE(WallIds(spy), QList<qint64>{kWallA});
    QCOMPARE(CanvasWndAreas(m_pArea->FindVideoWall(kWallA)->GetWallScene()), ServiceWndAreas(kWallA));
    // The reloaded wall does not rebuild again; the other wall still does.
    QTRY_VERIFY(!m_pArea->HasQueuedSceneWnds());
    QCoreApplication::processEvents();
    QCOMPARE(WallIds(spy), (QList<qint64>{kWallA, kWallB}));
}

void tst_WallArea::heldChangesWaitForTheRelease_data()
{
    QTest::addColumn<bool>("reloaded"); // the held wall is reloaded meanwhile
    QTest::newRow("released") << false;
    QTest::newRow("reloaded, then released") << true;
}

void tst_WallArea::heldChangesWaitForTheRelease()
{
    QFETCH(bool, reloaded);
    AddBoth();
    WallScene* pScene = m_pArea->FindVideoWall(kWallA)->GetWallScene();
    // Kept only to compare addresses at the end: a change must update the existing screen, not
    // replace it by a new one.
    WallScreen* pKept = pScene->FindScreen(1);
    QVERIFY(pKept);
    QSignalSpy spy(m_pArea.get(), &WallArea::refreshctrlpanel);
    m_pArea->HoldSceneWnds(true);
    BurstStep oDel{WALL_EVENT_DELETED, 3};
    m_pArea->QueueSceneWnds({DoBurstStep(kWallA, oDel)}, WALL_EVENT_DELETED);
    BurstStep oMove{WALL_EVENT_CHANGED, 1};
    m_pArea->QueueSceneWnds({DoBurstStep(kWallA, oMove)}, WALL_EVENT_CHANGED);
    // Neither the loop nor a flush applies them while held.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    m_pArea->FlushSceneWnds();
    QVERIFY(m_pArea->HasQueuedSceneWnds());
    QVERIFY(pScene->FindScreen(3));
    QCOMPARE(spy.count(), 0);
    if (reloaded) {
        // The reload reads what the changes made: nothing is left to apply.
        m_pArea->ReloadCurScene(kWallA);
        QVERIFY(!m_pArea->HasQueuedSceneWnds());
        QCOMPARE(CanvasWndAreas(pScene), ServiceWndAreas(kWallA));
    }
    // Releasing lets the queue be applied from the event loop. In the reloaded row the one
    // expected rebuild has already happened, so the release must not add a second.
    m_pArea->HoldSceneWnds(false);
    QTRY_VERIFY(!m_pArea->HasQueuedSceneWnds());
    QCoreApplication::processEvents();
    QCOMPARE(WallIds(spy), QList<qint64>{kWallA});
    QCOMPARE(CanvasWndAreas(pScene), ServiceWndAreas(kWallA));
    QVERIFY(!pScene->FindScreen(3));
    // The window that stayed keeps its screen.
    QCOMPARE(pScene->FindScreen(1), pKept);
}

QTEST_MAIN(tst_WallArea)
#include "tst_wall_area.moc"
