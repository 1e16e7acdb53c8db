// The alarm window of a wall: marking, taking a window over for an
// alarm-linked channel (its state saved in "AlarmLinkGh.ini") and giving it
// back, also after a restart, with its sub-windows or its sequence binding.

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <list>
#include <memory>

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "wall/canvas/alarm_ghwall_ini.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

// QSignalSpy keeps signal arguments as QVariant, which can hold a window pointer only if the type
// is known to the metatype system.
Q_DECLARE_METATYPE(WallScreen*)

namespace {

const qint64 kWall = wall_test::kRoamingWall;

// Demo windows of the roaming wall: 1 split in four (layout 3) with
// "A Entrance" live in sub-window 0; 2 one empty sub-window; 3 one
// sub-window with a decoder input.
const int kSplitWnd = 1;
const int kSingleWnd = 2;
const int kInputWnd = 3;
// A layout value is not a count of sub-windows: 3 gives four of them, 0 gives one.
const int kSplitLayout = 3;

const CHN_ID kEntrance = wall_test::DemoCamera(1);
const CHN_ID kLobby = wall_test::DemoCamera(2);
// The alarm cameras differ from the two shown before the alarm, so a check can tell a restored
// sub-window from one still showing the alarm.
const CHN_ID kAlarmChn = wall_test::DemoCamera(3);
const CHN_ID kSecondAlarmChn = wall_test::DemoCamera(4);

// Demo sequences.
const qint64 kSeqEntrance = 1;
const qint64 kSeqParking = 2;

// The store is one object for the whole process, used by the windows and by the tests alike, so
// its state outlives a canvas and has to be reset for each test.
CAlarmGHWallIni* Store()
{
    return CAlarmGHWallIni::GetInstance();
}

// A key of the store's file as the file holds it now.
QString FileValue(const char* pszKey)
{
    // A separate QSettings is opened on the file, so the checks see what was written and not what
    // the store's members hold. A key that is absent gives an empty string, which fails the
    // comparisons here.
    QSettings oFile(Store()->GetCfgFile(), QSettings::IniFormat);
    return oFile.value(QLatin1String(pszKey)).toString();
}

// Returns a copy of the service's record. The window keeps its own bean, and the two can differ
// until the window reloads it.
CVideoWallSceneWndBean ServiceWnd(int nWndId)
{
    return wall_test::ServiceWnd(kWall, nWndId);
}

// "chn:playType" of a sub-window as the service has it.
QString ServiceSub(int nWndId, int nSub)
{
    const CVideoWallSceneSubWndInfo oSub = wall_test::ServiceSubWnd(kWall, nWndId, nSub);
    return QStringLiteral("%1:%2").arg(oSub.lChnId).arg(oSub.nPlayType);
}

// Builds the same form as ServiceSub, so one comparison covers channel and play type and a failure
// prints both.
QString Playing(CHN_ID lChn, int nPlayType)
{
    return QStringLiteral("%1:%2").arg(lChn).arg(nPlayType);
}

// The wall's bindings as the service keeps them.
std::list<CPatrolSceneWndsBindInfo> ServiceBindings()
{
    return wall_test::ServiceBindings(kWall);
}

// The result points into the list passed in, so that list must live as long as the pointer is
// used. Callers that keep the pointer therefore hold the list in a local variable first.
const CPatrolSceneWndsBindInfo* FindBinding(const std::list<CPatrolSceneWndsBindInfo>& lst, qint64 lBindId)
{
    for (const CPatrolSceneWndsBindInfo& oBind : lst)
    {
        if (oBind.lBindId == lBindId)
            return &oBind;
    }
    return nullptr;
}

// No binding gives an empty list, so a missing one shows up as a failed comparison and not as a
// null access.
QList<int> WndsOf(const CPatrolSceneWndsBindInfo* pBind)
{
    QList<int> lst;
    if (pBind)
    {
        for (int n : pBind->lstWndId)
            lst << n;
        // Sorted, because a window that leaves a binding and joins it again may stand at another
        // place in the list.
        std::sort(lst.begin(), lst.end());
    }
    return lst;
}

// Binds windows to a sequence on the service; the new binding id, -1 on failure.
qint64 Bind(qint64 lSeqId, const std::list<int>& lstWnd)
{
    CPatrolSceneWndsBindInfo oBind;
    oBind.lSeqId = lSeqId;
    // The count travels beside the list and has to agree with it.
    oBind.nWndCount = static_cast<int>(lstWnd.size());
    oBind.lstWndId = lstWnd;
    if (CServiceManager::GetInstance()->VideoWallStartPatrolToScene(kWall, oBind) != 0)
        return -1;
    // The start call writes the new id into the bean it was given; it is read only after the call
    // has returned 0.
    return oBind.lBindId;
}

} // namespace

// Each test runs against a freshly started demo service and compares three records of the same
// window: the service's, the store's file and the WallScreen's own. The usual path is to prepare
// the service, show the canvas, let TakeOver mark the window and start the alarm, then recover or
// stop and compare again. Windows and bindings are prepared before ShowCanvas where the windows
// have to pick them up from the scene. Play and binding changes may arrive later through the event
// loop, hence the timed checks and the processEvents calls.
class tst_WallAlarm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void markNamesWindow();
    void takeoverAndRecovery();
    void recoveryAfterRestart();
    void twoAlarmsSaveOnce();
    void layoutPinnedWhileTakenOver();
    void failedLayoutKeepsTakeover();
    void recoverIgnored_data();
    void recoverIgnored();
    void clearAlarmScreens();
    void cancelAlarmScreen_data();
    void cancelAlarmScreen();
    void markingAnotherWindowDropsSavedState();
    void stopOnUnmarkedWindowKeepsMarkedAlarm();
    void paneStopEndsTakeover();
    void refusedPaneStopKeepsTakeover();
    void reloadWndBean_data();
    void reloadWndBean();
    void restoreFull();
    void sequenceSaved_data();
    void sequenceSaved();
    void aloneWindowGetsNewBinding();
    void sharedBindingRejoined();
    void sequenceIdNotTakenForBinding();
    void olderFileWithoutKind_data();
    void olderFileWithoutKind();

private:
    // A shown canvas of the roaming wall with its current scene.
    void ShowCanvas();
    // The canvas owns the window: the pointer is dead once m_pCanvas is reset or replaced, and has
    // to be fetched again.
    WallScreen* Window(int nWndId) const { return wall_test::PaneOf(m_pCanvas.get(), nWndId); }
    // Marks the window and lets an alarm take it over.
    void TakeOver(WallScreen* pScreen, CHN_ID lChn);

    wall_test::DemoService m_oSvc;
    // Declared after the service, so it is also destroyed before it.
    std::unique_ptr<WallScene> m_pCanvas;
    CRXCCapability m_oCap;
};

void tst_WallAlarm::initTestCase()
{
    // Done once before the first test, as registered types stay known for the whole run.
    wall_test::RegisterCanvasMetaTypes();
}

void tst_WallAlarm::cleanupTestCase()
{
    // Takes back the data path for the process once the last test is done.
    svc_test::SetDataPath(QString());
}

void tst_WallAlarm::init()
{
    // The service starts before the store is reset and before a canvas exists, so each test begins
    // with the demo scene and no saved alarm.
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(wall_test::SetSelWndOnTop(0), 0);
    Store()->Reset();
}

void tst_WallAlarm::cleanup()
{
    // The windows go first, so that none of them is left calling a service that has stopped.
    m_pCanvas.reset();
    m_oSvc.Stop();
}

void tst_WallAlarm::ShowCanvas()
{
    m_pCanvas = wall_test::MakeCanvas(kWall);
    // The windows take their layout, channels and binding from the service at this point. A later
    // change made directly on the service does not have to show in them.
    QCOMPARE(wall_test::ShowWall(m_pCanvas.get(), kWall, m_oCap), 0);
    QVERIFY(Window(kSplitWnd));
}

// A failed check in here returns from this helper only; the calling test goes on.
void tst_WallAlarm::TakeOver(WallScreen* pScreen, CHN_ID lChn)
{
    QVERIFY(pScreen);
    // Marking comes first: it makes the store name this window, and that is where the takeover
    // saves its state.
    pScreen->SetAlarmScreen(true);
    pScreen->TakeOverForAlarm(lChn);
    QVERIFY(pScreen->IsAlarmTakeover());
}

// ---- marking ------------------------------------------------------------------------------

void tst_WallAlarm::markNamesWindow()
{
    ShowCanvas();
    WallScreen* pScreen = Window(kSingleWnd);
    QVERIFY(!pScreen->IsAlarmScreen());
    QSignalSpy oSpy(pScreen, &WallScreen::alarm_screen_changed);
    // The signal is sent on request even though the mark has not changed; the window is still
    // unmarked here.
    pScreen->NotifyAlarmScreen();
    QCOMPARE(oSpy.count(), 1);

    pScreen->SetAlarmScreen(true);
    QVERIFY(pScreen->IsAlarmScreen());
    QCOMPARE(FileValue("WallInfo/TVWallId"), QString::number(kWall));
    QCOMPARE(FileValue("WallInfo/WndId"), QString::number(kSingleWnd));
    // Marking only names the window. The alarm flag turns true with the takeover.
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("false"));
    // The alarm icon shows only on the marked window.
    QPushButton* pIcon = pScreen->findChild<QPushButton*>(QStringLiteral("AlarmChannel"));
    QVERIFY(pIcon);
    // isVisible() is true only if all parent widgets are shown too, so this check depends on the
    // canvas being on screen.
    QVERIFY(pIcon->isVisible());

    pScreen->SetAlarmScreen(false);
    QVERIFY(!pScreen->IsAlarmScreen());
    QVERIFY(!pIcon->isVisible());
    // Unmarking keeps the store's window.
    QCOMPARE(FileValue("WallInfo/WndId"), QString::number(kSingleWnd));
}

// ---- takeover and recovery ------------------------------------------------------------------

void tst_WallAlarm::takeoverAndRecovery()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Puts a second camera into sub-window 2 with stream 1 and leaves sub-window 1 empty. A
    // restore that packed the channels together or lost the stream would be noticed.
    CVideoWallLiveParam oLobby = wall_test::LiveRequest(kSplitWnd, 2, kLobby, 1);
    QCOMPARE(pSvc->VideoWallRealPlay(oLobby), 0);
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    QCOMPARE(pScreen->GetPaneList().size(), 4);

    TakeOver(pScreen, kAlarmChn);

    // The decoder shows one sub-window with the alarm channel.
    const CVideoWallSceneWndBean oTaken = ServiceWnd(kSplitWnd);
    // Layout 0 replaces the split in four, so sub-window 0 is the only one left.
    QCOMPARE(oTaken.m_nLayout, 0);
    QCOMPARE(ServiceSub(kSplitWnd, 0), Playing(kAlarmChn, WALL_PLAY_ALARM_LIVE));
    QCOMPARE(pScreen->GetPaneList().size(), 1);
    // The window's own bean has to follow the service, not just the picture.
    QCOMPARE(pScreen->GetWndBean().m_mapSubWnd[0].nPlayType, int(WALL_PLAY_ALARM_LIVE));

    // What it showed before is in the file.
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("true"));
    // The task number in the file is the session id the service gave the alarm video.
    QCOMPARE(FileValue("Alarm/TaskNo"), QString::number(oTaken.m_mapSubWnd.at(0).nSessionId));
    QCOMPARE(FileValue("WallInfo/PaneLayout"), QString::number(kSplitLayout));
    // -1 says that the window was in no sequence, so the recovery has single channels to restore.
    QCOMPARE(FileValue("PatrolInfo/GroupId"), QStringLiteral("-1"));
    // Empty sub-windows are counted as well: two cameras play, but four entries are saved, and the
    // index in a key is the sub-window's number.
    QCOMPARE(FileValue("PaneParm/PaneNum"), QStringLiteral("4"));
    QCOMPARE(FileValue("PaneParm/Pane0ChnId"), QString::number(kEntrance));
    QCOMPARE(FileValue("PaneParm/Pane0PlayType"), QString::number(WALL_PLAY_LIVE));
    QCOMPARE(FileValue("PaneParm/Pane2ChnId"), QString::number(kLobby));
    QCOMPARE(FileValue("PaneParm/Pane2Stream"), QStringLiteral("1"));
    QCOMPARE(FileValue("PaneParm/Pane1ChnId"), QStringLiteral("0"));

    // "Resume Previous Video" of the pane gives the window back.
    test_notices::Notices oNotices;
    // Sends the pane's signal instead of calling OnRecoverPlay, so the connection from pane to
    // window is covered too.
    emit pScreen->GetPaneList().first()->recover_play();

    // The layout is back as soon as the call returns, while the channels are started later; that
    // is why they are waited for below.
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, kSplitLayout);
    QCOMPARE(pScreen->GetLayout(), VIDEO_LAYOUT_E(kSplitLayout));
    QCOMPARE(pScreen->GetPaneList().size(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSub(kSplitWnd, 0), Playing(kEntrance, WALL_PLAY_LIVE), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSub(kSplitWnd, 2), Playing(kLobby, WALL_PLAY_LIVE), 5000);
    QCOMPARE(wall_test::ServiceSubWnd(kWall, kSplitWnd, 2).nStream, 1);
    // A sub-window saved with channel 0 stays empty; the restore must not start anything there.
    QCOMPARE(ServiceSub(kSplitWnd, 1), Playing(0, WALL_PLAY_NONE));
    QVERIFY(!pScreen->IsAlarmTakeover());
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("false"));
    // A finished recovery leaves the scene mode at -1. The tests where nothing is given back
    // expect 1.
    QCOMPARE(pScreen->GetSceneMode(), -1);
    QCOMPARE(oNotices.Count(), 0);
    // The window takes layouts again.
    pScreen->SetLayout(VIDEO_LAYOUT_E(0));
    // The layout is pinned only for the time of the takeover.
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, 0);
}

void tst_WallAlarm::recoveryAfterRestart()
{
    ShowCanvas();
    TakeOver(Window(kSplitWnd), kAlarmChn);

    // A new store over the same file (a restart) reads the saved state.
    {
        // The constructor loads the file. The block ends this second store before the members of
        // the shared one are emptied.
        CAlarmGHWallIni oRestarted(Store()->GetCfgFile());
        QVERIFY(oRestarted.m_oAlarmInfo.bIsAlarming);
        QCOMPARE(oRestarted.m_oWndInfo.lTVWallId, kWall);
        QCOMPARE(oRestarted.m_oWndInfo.lWndId, qint64(kSplitWnd));
        QCOMPARE(oRestarted.m_oWndInfo.nPaneLayout, kSplitLayout);
        QCOMPARE(oRestarted.m_mapPaneParm.size(), size_t(4));
        QCOMPARE(oRestarted.m_mapPaneParm.at(0).lChnId, kEntrance);
    }

    // The client restarts: new windows, and nothing of the store in memory.
    m_pCanvas.reset();
    // Only the members are emptied. The file must keep its contents, since the recovery below
    // depends on them.
    Store()->m_oAlarmInfo.bIsAlarming = false;
    Store()->m_oWndInfo = CTKWndIniInfo();
    Store()->m_mapPaneParm.clear();
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    // The new window does not know of the takeover, although the service still shows the alarm in
    // layout 0.
    QVERIFY(!pScreen->IsAlarmTakeover());
    QCOMPARE(pScreen->GetLayout(), VIDEO_LAYOUT_E(0));
    // Marked again as the alarm window: what was saved stays.
    pScreen->SetAlarmScreen(true);
    // Marking the window the file already names must read the saved state and not overwrite it.
    // Marking a different window drops it, see markingAnotherWindowDropsSavedState.
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("true"));
    QCOMPARE(FileValue("PaneParm/PaneNum"), QStringLiteral("4"));

    test_notices::Notices oNotices;
    // This WallScreen never took over for an alarm itself, so what it restores can come only from
    // the saved state.
    pScreen->OnRecoverPlay();

    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, kSplitLayout);
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSub(kSplitWnd, 0), Playing(kEntrance, WALL_PLAY_LIVE), 5000);
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("false"));
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallAlarm::twoAlarmsSaveOnce()
{
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    TakeOver(pScreen, kAlarmChn);
    // Called directly, as the window is already marked and held.
    pScreen->TakeOverForAlarm(kSecondAlarmChn);

    QCOMPARE(ServiceSub(kSplitWnd, 0), Playing(kSecondAlarmChn, WALL_PLAY_ALARM_LIVE));
    // The second alarm saved nothing: the state from before the first stays.
    QCOMPARE(FileValue("WallInfo/PaneLayout"), QString::number(kSplitLayout));
    // Had the second alarm saved again, the file would hold one pane with the first alarm's
    // channel, and the recovery would bring back that instead of the split in four.
    QCOMPARE(FileValue("PaneParm/PaneNum"), QStringLiteral("4"));
    QCOMPARE(FileValue("PaneParm/Pane0ChnId"), QString::number(kEntrance));

    pScreen->OnRecoverPlay();
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, kSplitLayout);
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSub(kSplitWnd, 0), Playing(kEntrance, WALL_PLAY_LIVE), 5000);
}

void tst_WallAlarm::layoutPinnedWhileTakenOver()
{
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    TakeOver(pScreen, kAlarmChn);

    // The request is dropped: neither the service nor the window changes, so the alarm keeps its
    // single sub-window.
    pScreen->SetLayout(VIDEO_LAYOUT_E(kSplitLayout));
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, 0);
    QCOMPARE(pScreen->GetLayout(), VIDEO_LAYOUT_E(0));
    QCOMPARE(ServiceSub(kSplitWnd, 0), Playing(kAlarmChn, WALL_PLAY_ALARM_LIVE));

    // A window not taken over changes its layout.
    WallScreen* pOther = Window(kSingleWnd);
    pOther->SetLayout(VIDEO_LAYOUT_E(kSplitLayout));
    // The pin belongs to one window, not to the wall.
    QCOMPARE(ServiceWnd(kSingleWnd).m_nLayout, kSplitLayout);
}

void tst_WallAlarm::failedLayoutKeepsTakeover()
{
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    TakeOver(pScreen, kAlarmChn);

    const int nCode = 2;
    // The recovery needs this call to bring the split back, so its failure stops the recovery at
    // the layout.
    svc_test::FailOperation("VideoWallSetLayout", nCode);
    test_notices::Notices oNotices;
    pScreen->OnRecoverPlay();

    // Exactly one notice, with the text of the service's code.
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(nCode)});
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, 0);
    // Flag, scene mode and file have to stay together: if one were cleared on the failure, the
    // second attempt below would find nothing to give back.
    QVERIFY(pScreen->IsAlarmTakeover());
    QCOMPARE(pScreen->GetSceneMode(), 1);
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("true"));
    QCOMPARE(FileValue("WallInfo/PaneLayout"), QString::number(kSplitLayout));
    QCOMPARE(FileValue("PaneParm/Pane0ChnId"), QString::number(kEntrance));

    // Tried again once the decoder takes it.
    svc_test::ClearFailures();
    pScreen->OnRecoverPlay();
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, kSplitLayout);
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSub(kSplitWnd, 0), Playing(kEntrance, WALL_PLAY_LIVE), 5000);
    // The takeover ends only once the layout has been accepted.
    QVERIFY(!pScreen->IsAlarmTakeover());
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("false"));
}

void tst_WallAlarm::recoverIgnored_data()
{
    QTest::addColumn<int>("recoverWnd");
    QTest::addColumn<bool>("takeOver");
    QTest::addColumn<qint64>("storeWall");

    // Each row breaks one condition for a recovery: the window must be the one the store names,
    // the store must name this wall, and an alarm must be on.
    QTest::newRow("another window of the wall") << kSingleWnd << true << kWall;
    QTest::newRow("store names another wall") << kSplitWnd << true << qint64(1);
    QTest::newRow("marked, no alarm") << kSplitWnd << false << kWall;
}

void tst_WallAlarm::recoverIgnored()
{
    QFETCH(int, recoverWnd);
    QFETCH(bool, takeOver);
    QFETCH(qint64, storeWall);

    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    if (takeOver)
        TakeOver(pScreen, kAlarmChn);
    else
        pScreen->SetAlarmScreen(true);
    if (storeWall != kWall)
    {
        // Changes the file past the store, whose members still name kWall, so the recovery is
        // ignored only if it goes by the file. The QSettings object is gone at the end of the
        // block, which writes the value out before the recovery.
        QSettings oFile(Store()->GetCfgFile(), QSettings::IniFormat);
        oFile.setValue(QStringLiteral("WallInfo/TVWallId"), storeWall);
    }
    // In the last two rows both copies are of the same window; in the first they show that neither
    // window was touched.
    const CVideoWallSceneWndBean oBefore = ServiceWnd(kSplitWnd);
    const CVideoWallSceneWndBean oOtherBefore = ServiceWnd(recoverWnd);

    test_notices::Notices oNotices;
    WallScreen* pRecover = Window(recoverWnd);
    pRecover->OnRecoverPlay();

    QVERIFY(ServiceWnd(kSplitWnd) == oBefore);
    QVERIFY(ServiceWnd(recoverWnd) == oOtherBefore);
    QCOMPARE(pRecover->GetSceneMode(), 1);
    // An ignored recovery must not end an alarm that is on, nor start a takeover where there was
    // none.
    QCOMPARE(pScreen->IsAlarmTakeover(), takeOver);
    QCOMPARE(FileValue("Alarm/IsAlarming"), takeOver ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallAlarm::clearAlarmScreens()
{
    ShowCanvas();
    WallScreen* pSingle = Window(kSingleWnd);
    WallScreen* pSplit = Window(kSplitWnd);
    // Marked first and left without an alarm, so two windows carry a mark while the store names
    // the one marked last.
    pSingle->SetAlarmScreen(true);
    TakeOver(pSplit, kAlarmChn);
    // Taken after both windows are prepared, so the comparison covers the clearing alone.
    const CVideoWallSceneWndBean oSingle = ServiceWnd(kSingleWnd);
    const CVideoWallSceneWndBean oInput = ServiceWnd(kInputWnd);

    m_pCanvas->ClearAlarmScreens();

    // The message gives the id of the window that kept its mark.
    for (WallScreen* pScreen : m_pCanvas->GetScreenList())
        QVERIFY2(!pScreen->IsAlarmScreen(), qPrintable(QString::number(pScreen->GetWndId())));
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, kSplitLayout);
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSub(kSplitWnd, 0), Playing(kEntrance, WALL_PLAY_LIVE), 5000);
    QVERIFY(!pSplit->IsAlarmTakeover());
    // The others are only unmarked.
    QVERIFY(ServiceWnd(kSingleWnd) == oSingle);
    QVERIFY(ServiceWnd(kInputWnd) == oInput);
    // Still 1, so this window was unmarked without going through a recovery.
    QCOMPARE(pSingle->GetSceneMode(), 1);
    // The store still names the alarm window.
    QCOMPARE(FileValue("WallInfo/WndId"), QString::number(kSplitWnd));
    // The alarm is over but the window's name stays in the store, unlike after CancelAlarmScreen,
    // which puts the store back to its defaults.
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("false"));
}

void tst_WallAlarm::cancelAlarmScreen_data()
{
    // The two rows differ in whether the service accepts the old layout; the mark may be given up
    // only if it does.
    QTest::addColumn<bool>("layoutFails");
    QTest::newRow("recovered") << false;
    QTest::newRow("recovery refused") << true;
}

void tst_WallAlarm::cancelAlarmScreen()
{
    QFETCH(bool, layoutFails);
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    TakeOver(pScreen, kAlarmChn);
    if (layoutFails)
        svc_test::FailOperation("VideoWallSetLayout", 2);

    test_notices::Notices oNotices;
    // Gives the window back first and forgets it afterwards. In the other order a refused layout
    // would leave the alarm on screen with no saved state to return to.
    pScreen->CancelAlarmScreen();

    if (layoutFails)
    {
        // Nothing forgotten: the operator can give the window back later.
        QCOMPARE(oNotices.Count(), 1);
        // The mark stays too, because a recovery works only for the window the store names.
        QVERIFY(pScreen->IsAlarmScreen());
        QVERIFY(pScreen->IsAlarmTakeover());
        QCOMPARE(FileValue("WallInfo/WndId"), QString::number(kSplitWnd));
        QCOMPARE(FileValue("WallInfo/PaneLayout"), QString::number(kSplitLayout));
        QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("true"));
        QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, 0);
        return;
    }
    QCOMPARE(oNotices.Count(), 0);
    QVERIFY(!pScreen->IsAlarmScreen());
    QVERIFY(!pScreen->IsAlarmTakeover());
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, kSplitLayout);
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSub(kSplitWnd, 0), Playing(kEntrance, WALL_PLAY_LIVE), 5000);
    // The store is back to its defaults.
    QCOMPARE(FileValue("WallInfo/WndId"), QStringLiteral("-1"));
    QCOMPARE(FileValue("WallInfo/TVWallId"), QStringLiteral("-1"));
    QCOMPARE(FileValue("PaneParm/PaneNum"), QStringLiteral("0"));
}

void tst_WallAlarm::markingAnotherWindowDropsSavedState()
{
    ShowCanvas();
    WallScreen* pSplit = Window(kSplitWnd);
    WallScreen* pSingle = Window(kSingleWnd);
    // From here the store holds the split window's four panes, which must not leak into the next
    // window.
    TakeOver(pSplit, kAlarmChn);

    // Another window becomes the alarm window while the first is still held.
    pSingle->SetAlarmScreen(true);
    // The store has room for one window. Naming another clears the alarm flag and the panes,
    // although the split window still shows its alarm.
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("false"));
    QCOMPARE(FileValue("PaneParm/PaneNum"), QStringLiteral("0"));
    TakeOver(pSingle, kSecondAlarmChn);
    // These values belong to the single window: layout 0 and one pane, not the 3 and 4 of the
    // split window.
    QCOMPARE(FileValue("WallInfo/PaneLayout"), QStringLiteral("0"));
    QCOMPARE(FileValue("PaneParm/PaneNum"), QStringLiteral("1"));

    pSingle->OnRecoverPlay();
    // The window gets its own state back, not the split window's.
    const CVideoWallSceneWndBean oSingle = ServiceWnd(kSingleWnd);
    // With the split window's state left in the store, this would be layout 3 with four
    // sub-windows.
    QCOMPARE(oSingle.m_nLayout, 0);
    QCOMPARE(oSingle.m_mapSubWnd.size(), size_t(1));
    // Nothing played there before: the alarm channel stays bound, stopped.
    QCOMPARE(ServiceSub(kSingleWnd, 0), Playing(kSecondAlarmChn, WALL_PLAY_NONE));
}

void tst_WallAlarm::stopOnUnmarkedWindowKeepsMarkedAlarm()
{
    ShowCanvas();
    WallScreen* pSplit = Window(kSplitWnd);
    WallScreen* pSingle = Window(kSingleWnd);
    TakeOver(pSplit, kAlarmChn);
    pSingle->SetAlarmScreen(true);
    // Both windows are now taken over, but flag and panes in the file describe only this one.
    TakeOver(pSingle, kSecondAlarmChn);
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("true"));

    // The window the mark has left stops the alarm video it still shows.
    QCOMPARE(pSplit->GetPaneList().first()->OnStop(), 0);
    // Each window has its own takeover flag, so this one ends even though the store names the
    // other.
    QVERIFY(!pSplit->IsAlarmTakeover());
    // Stopping ends the play but keeps the channel in the sub-window.
    QCOMPARE(ServiceSub(kSplitWnd, 0), Playing(kAlarmChn, WALL_PLAY_NONE));

    // The marked window's alarm goes on, and it is still given back.
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("true"));
    // Had the unmarked window cleared the shared alarm flag, the recovery below would be ignored.
    QVERIFY(pSingle->IsAlarmTakeover());
    pSingle->OnRecoverPlay();
    QVERIFY(!pSingle->IsAlarmTakeover());
    QCOMPARE(ServiceSub(kSingleWnd, 0), Playing(kSecondAlarmChn, WALL_PLAY_NONE));
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("false"));
}

void tst_WallAlarm::paneStopEndsTakeover()
{
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    TakeOver(pScreen, kAlarmChn);
    WallPane* pPane = pScreen->GetPaneList().first();

    // Stopping the alarm video ends the takeover without a recovery: the window keeps layout 0 and
    // the alarm's channel.
    QCOMPARE(pPane->OnStop(), 0);
    QVERIFY(!pScreen->IsAlarmTakeover());
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("false"));
    QCOMPARE(ServiceSub(kSplitWnd, 0), Playing(kAlarmChn, WALL_PLAY_NONE));
    // No alarm shows any more: nothing is given back, the layout is free.
    pScreen->OnRecoverPlay();
    // With the alarm flag off, a recovery has no effect, so the split is not brought back.
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, 0);
    pScreen->SetLayout(VIDEO_LAYOUT_E(kSplitLayout));
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, kSplitLayout);
}

void tst_WallAlarm::refusedPaneStopKeepsTakeover()
{
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    TakeOver(pScreen, kAlarmChn);
    WallPane* pPane = pScreen->GetPaneList().first();

    // The alarm still plays: the window stays taken over and its saved
    // state stays for the recovery.
    svc_test::FailOperation("VideoWallStopLinkLive", 2, 1);
    // The service's code is passed on to the caller, and a value other than 0 means that the
    // takeover must not end.
    QCOMPARE(pPane->OnStop(), 2);
    QVERIFY(pScreen->IsAlarmTakeover());
    // Pane and window have to agree that the alarm still plays.
    QVERIFY(pPane->IsAlarmLive());
    QCOMPARE(FileValue("Alarm/IsAlarming"), QStringLiteral("true"));
    QCOMPARE(ServiceSub(kSplitWnd, 0), Playing(kAlarmChn, WALL_PLAY_ALARM_LIVE));

    // A further alarm does not save the taken-over state over it.
    pScreen->TakeOverForAlarm(kSecondAlarmChn);
    // Still 3. If the refused stop had ended the takeover, this alarm would have saved layout 0 as
    // the state to return to.
    QCOMPARE(FileValue("WallInfo/PaneLayout"), QString::number(kSplitLayout));
    pScreen->OnRecoverPlay();
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, kSplitLayout);
    QVERIFY(!pScreen->IsAlarmTakeover());
}

void tst_WallAlarm::reloadWndBean_data()
{
    QTest::addColumn<bool>("readFails");
    QTest::newRow("read") << false;
    QTest::newRow("read fails") << true;
}

void tst_WallAlarm::reloadWndBean()
{
    QFETCH(bool, readFails);
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    // The service's record changes behind the window's back.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallSetLayout(kWall, kSplitWnd, tagVideoLayout(0)), 0);
    // Set only in the window's copy, so the service's record does not have these values and a
    // plain overwrite would lose them.
    pScreen->GetWndBean().m_nLocked = 1;
    pScreen->GetWndBean().m_nFull = 1;
    // A copy, not a reference: GetWndBean gives access to the bean itself, which the reload
    // changes.
    const CVideoWallSceneWndBean oBefore = pScreen->GetWndBean();
    if (readFails)
        svc_test::FailOperation("VideoWallGetSceneWnd", 8);

    pScreen->ReloadWndBean();

    const CVideoWallSceneWndBean& oNow = pScreen->GetWndBean();
    if (readFails)
    {
        // A failed read leaves the whole bean as it was, with no fields half replaced.
        QVERIFY(oNow == oBefore);
        return;
    }
    QCOMPARE(oNow.m_nWndId, kSplitWnd);
    // The window showed the split until now, so 0 can only come from the new read.
    QCOMPARE(oNow.m_nLayout, 0);
    // The old entries for sub-windows 1 to 3 have to go as well, not just the layout value.
    QCOMPARE(oNow.m_mapSubWnd.size(), size_t(1));
    // The window's own flags stay.
    QCOMPARE(oNow.m_nLocked, 1);
    QCOMPARE(oNow.m_nFull, 1);
}

void tst_WallAlarm::restoreFull()
{
    ShowCanvas();
    WallScreen* pScreen = Window(kSingleWnd);
    tagZoomMode enZoom = ZOOM_MODE_NONE;
    // Maximises the window directly on the service, past the WallScreen.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallMaxWnd(kWall, kSingleWnd, 1, enZoom), 0);
    QVERIFY(ServiceWnd(kSingleWnd).m_nMaxState != WALL_MAX_NONE);
    // For that reason the window's own flag is set by hand, so that both records say full.
    pScreen->GetWndBean().m_nFull = 1;

    TakeOver(pScreen, kAlarmChn);

    // The takeover ends the full state on the service as well as in the window before the alarm
    // plays in it.
    QCOMPARE(ServiceWnd(kSingleWnd).m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(pScreen->GetWndBean().m_nFull, 0);
    QCOMPARE(ServiceSub(kSingleWnd, 0), Playing(kAlarmChn, WALL_PLAY_ALARM_LIVE));
}

// ---- sequences --------------------------------------------------------------------------------

void tst_WallAlarm::sequenceSaved_data()
{
    QTest::addColumn<QList<int>>("boundWnds");
    QTest::addColumn<int>("kind");

    // What is saved depends on what outlasts the takeover. A binding with this window alone ends
    // when the window leaves it, so the sequence is saved; a shared one lives on, so its own id is
    // saved.
    QTest::newRow("alone: the sequence") << QList<int>{kSplitWnd} << int(CAlarmGHWallIni::GROUP_KIND_SEQUENCE);
    QTest::newRow("shared: the binding") << QList<int>{kSplitWnd, kSingleWnd, kInputWnd}
                                         << int(CAlarmGHWallIni::GROUP_KIND_BINDING);
}

void tst_WallAlarm::sequenceSaved()
{
    QFETCH(QList<int>, boundWnds);
    QFETCH(int, kind);
    const qint64 lBindId = Bind(kSeqParking, std::list<int>(boundWnds.begin(), boundWnds.end()));
    QVERIFY(lBindId > 0);
    // In the window's record m_lSeqId holds the id of the binding, not of the sequence.
    QCOMPARE(ServiceWnd(kSplitWnd).m_lSeqId, lBindId);
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    QCOMPARE(pScreen->GetPatrolId(), lBindId);

    TakeOver(pScreen, kAlarmChn);

    QCOMPARE(FileValue("PatrolInfo/GroupKind"), QString::number(kind));
    // The sequence is kept for both kinds; only the meaning of GroupId changes with the kind.
    QCOMPARE(FileValue("PatrolInfo/SeqId"), QString::number(kSeqParking));
    // For the window alone GroupId is 2, the id in kSeqParking; for the shared binding it is the
    // id that Bind returned.
    QCOMPARE(FileValue("PatrolInfo/GroupId"),
             QString::number(kind == CAlarmGHWallIni::GROUP_KIND_SEQUENCE ? kSeqParking : lBindId));
    QCOMPARE(ServiceSub(kSplitWnd, 0), Playing(kAlarmChn, WALL_PLAY_ALARM_LIVE));
}

void tst_WallAlarm::aloneWindowGetsNewBinding()
{
    const qint64 lBindId = Bind(kSeqParking, {kSplitWnd});
    QVERIFY(lBindId > 0);
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    TakeOver(pScreen, kAlarmChn);
    // Lets pending events run, so that the window's leaving has reached the service's list before
    // it is read.
    QCoreApplication::processEvents();
    // The window left its binding for the alarm; alone, the binding is gone.
    QVERIFY(!FindBinding(ServiceBindings(), lBindId));

    pScreen->OnRecoverPlay();
    QCoreApplication::processEvents();

    const qint64 lNewId = ServiceWnd(kSplitWnd).m_lSeqId;
    QVERIFY(lNewId > 0);
    // The old binding is gone, so the sequence has to be started anew under another id.
    QVERIFY(lNewId != lBindId);
    // Kept in a local because pNew points into it.
    const std::list<CPatrolSceneWndsBindInfo> lstBind = ServiceBindings();
    const CPatrolSceneWndsBindInfo* pNew = FindBinding(lstBind, lNewId);
    QVERIFY(pNew);
    QCOMPARE(pNew->lSeqId, kSeqParking);
    QCOMPARE(WndsOf(pNew), QList<int>{kSplitWnd});
    // The new binding is expected in play state 1, as a restored window that only lists its
    // sequence would show nothing new.
    QCOMPARE(pNew->nPlayState, 1);
    // The window must take on the new id, or its next takeover would look for a binding that no
    // longer exists.
    QCOMPARE(pScreen->GetPatrolId(), lNewId);
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, kSplitLayout);
    QVERIFY(!pScreen->IsAlarmTakeover());
}

void tst_WallAlarm::sharedBindingRejoined()
{
    const qint64 lBindId = Bind(kSeqParking, {kSplitWnd, kSingleWnd, kInputWnd});
    QVERIFY(lBindId > 0);
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    TakeOver(pScreen, kAlarmChn);
    QCoreApplication::processEvents();
    // The binding goes on with the other two windows. The extra parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    QCOMPARE(WndsOf(FindBinding(ServiceBindings(), lBindId)), (QList<int>{kSingleWnd, kInputWnd}));

    pScreen->OnRecoverPlay();
    QCoreApplication::processEvents();

    // The same binding lists the window again.
    const std::list<CPatrolSceneWndsBindInfo> lstBind = ServiceBindings();
    // One binding in all: the window went back into the old one and no second was made.
    QCOMPARE(lstBind.size(), size_t(1));
    // The list is sorted, so 1, 2, 3 is expected wherever the window was added again.
    QCOMPARE(WndsOf(FindBinding(lstBind, lBindId)), (QList<int>{kSplitWnd, kSingleWnd, kInputWnd}));
    QCOMPARE(ServiceWnd(kSplitWnd).m_lSeqId, lBindId);
    QCOMPARE(pScreen->GetPatrolId(), lBindId);
}

void tst_WallAlarm::sequenceIdNotTakenForBinding()
{
    // A binding of other windows whose id is also a sequence's id.
    const qint64 lOtherId = Bind(kSeqParking, {kSingleWnd, kInputWnd});
    QVERIFY(lOtherId > 0);
    // The test makes sense only if the id names both a binding and a sequence, so that is checked
    // first and reported with its own message.
    CPatrolBean oSeq;
    QVERIFY2(CServiceManager::GetInstance()->PatrolGetElement(lOtherId, oSeq) == 0,
             "the first binding's id names a demo sequence");
    const qint64 lWndSeq = lOtherId;
    // Bound alone to the sequence with that number, so the takeover saves a sequence id that
    // equals the other binding's id.
    const qint64 lOwnId = Bind(lWndSeq, {kSplitWnd});
    QVERIFY(lOwnId > 0);
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    TakeOver(pScreen, kAlarmChn);
    // The number alone fits both; only GroupKind tells the recovery to start a sequence and not to
    // join the binding of windows 2 and 3.
    QCOMPARE(FileValue("PatrolInfo/GroupId"), QString::number(lWndSeq));
    QCoreApplication::processEvents();

    pScreen->OnRecoverPlay();
    QCoreApplication::processEvents();

    // The other binding keeps its windows; the window has a binding of its
    // own sequence.
    const std::list<CPatrolSceneWndsBindInfo> lstBind = ServiceBindings();
    QCOMPARE(WndsOf(FindBinding(lstBind, lOtherId)), (QList<int>{kSingleWnd, kInputWnd}));
    const qint64 lNewId = ServiceWnd(kSplitWnd).m_lSeqId;
    // The other binding's id here would mean that the window had joined the wrong group.
    QVERIFY(lNewId > 0 && lNewId != lOtherId);
    const CPatrolSceneWndsBindInfo* pNew = FindBinding(lstBind, lNewId);
    QVERIFY(pNew);
    QCOMPARE(pNew->lSeqId, lWndSeq);
    QCOMPARE(WndsOf(pNew), QList<int>{kSplitWnd});
}

void tst_WallAlarm::olderFileWithoutKind_data()
{
    QTest::addColumn<bool>("groupIsBinding");
    // Without a kind the id has to be looked up, so one row uses an id that a binding has and the
    // other an id that only a sequence has.
    QTest::newRow("GroupId names a binding") << true;
    QTest::newRow("GroupId names a sequence") << false;
}

void tst_WallAlarm::olderFileWithoutKind()
{
    QFETCH(bool, groupIsBinding);
    // The split window is left out, so it was in no sequence at the takeover, and the group it
    // returns to comes only from the file written below.
    const qint64 lBindId = Bind(kSeqParking, {kSingleWnd, kInputWnd});
    QVERIFY(lBindId > 0);
    ShowCanvas();
    WallScreen* pScreen = Window(kSplitWnd);
    TakeOver(pScreen, kAlarmChn);
    // A sequence whose id no binding has.
    const qint64 lSeqId = lBindId == kSeqEntrance ? kSeqParking : kSeqEntrance;
    // The file as written before the kind was kept.
    {
        QSettings oFile(Store()->GetCfgFile(), QSettings::IniFormat);
        oFile.beginGroup(QStringLiteral("PatrolInfo"));
        // Removing an empty key inside a group deletes all keys of that group, so GroupKind and
        // SeqId are gone and only GroupId is written back.
        oFile.remove(QString());
        oFile.setValue(QStringLiteral("GroupId"), groupIsBinding ? lBindId : lSeqId);
        oFile.endGroup();
    }

    // With no kind in the file, GroupId is first matched against the wall's bindings and is taken
    // for a sequence if none has it.
    pScreen->OnRecoverPlay();
    QCoreApplication::processEvents();

    const std::list<CPatrolSceneWndsBindInfo> lstBind = ServiceBindings();
    const qint64 lWndBind = ServiceWnd(kSplitWnd).m_lSeqId;
    if (groupIsBinding)
    {
        // An existing binding is joined, not copied: the id is the same and the window is added to
        // the two already there.
        QCOMPARE(lWndBind, lBindId);
        QCOMPARE(WndsOf(FindBinding(lstBind, lBindId)), (QList<int>{kSplitWnd, kSingleWnd, kInputWnd}));
        return;
    }
    QVERIFY(lWndBind > 0 && lWndBind != lBindId);
    const CPatrolSceneWndsBindInfo* pNew = FindBinding(lstBind, lWndBind);
    QVERIFY(pNew);
    // lSeqId was chosen to differ from lBindId, so no binding could be found under it and a new
    // one had to be made for the sequence.
    QCOMPARE(pNew->lSeqId, lSeqId);
    // The binding already there must not gain or lose a window through this.
    QCOMPARE(WndsOf(FindBinding(lstBind, lBindId)), (QList<int>{kSingleWnd, kInputWnd}));
}

// Unlike the appless variant, this creates the application object that the canvas widgets and the
// event loop need.
QTEST_MAIN(tst_WallAlarm)
#include "tst_wall_alarm.moc"
