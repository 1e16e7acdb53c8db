// Sequences on the wall from the wall operation page: on the selected window,
// on picked windows and on the whole wall with its bar and the busy overlay
// after a stop, on the demo site's RXC wall.

#include "operateform_site.h"

#include "framework/waitwidget.h"
#include "sequence/patrol_panel.h"
#include "svc/resultcode.h"
#include "wall/page/sceneplanpanel.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_patrolprogress.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QPushButton>
#include <QTimer>

using namespace operateform_site;

// Every test starts on a newly opened site and calls the page's slots directly. It then compares
// the service's bindings or group count with what the page and canvas show. The helpers read the
// service and the page anew at each call, so a value taken before a step must not be reused after
// it.
class tst_WallOperateFormPatrol : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sequenceOnSelectedWindow_data();
    void sequenceOnSelectedWindow();
    void pickingWindows_data();
    void pickingWindows();
    void emptyWallAsksForWindows_data();
    void emptyWallAsksForWindows();
    void wholeWallStartAndStop_data();
    void wholeWallStartAndStop();
    void failedWholeWallStartSwitchesOff();
    void barFollowsReportedSequence_data();
    void barFollowsReportedSequence();

private:
    // Sorted ids of the windows the service has bound to a sequence, empty when there are none.
    QList<int> BoundWnds(qint64 lSeqId);
    QPushButton* PauseBtn() const
    {
        return m_site.Page()->GetPatrolProgress()->findChild<QPushButton*>(QStringLiteral("btnPatrolPauseOrResume"));
    }
    // Null until the page has built the panel. The init step waits for it, so the tests use the
    // result unchecked.
    PatrolPanel* Panel() const { return m_site.Page()->findChild<PatrolPanel*>(QStringLiteral("oPatrol")); }
    // Number of group sequences the service reports for the wall. The call's result code is not
    // looked at: if the call leaves the count alone, -1 comes back, which matches neither the 0
    // nor the 1 the tests expect.
    int GroupCount()
    {
        int nCount = -1;
        tagPatrolStatus eStatus = 255;
        Site::Svc()->GetPatrolStatus(kRxcWall, nCount, eStatus);
        return nCount;
    }

    Site m_site;
};

Q_DECLARE_METATYPE(QList<int>)

void tst_WallOperateFormPatrol::init()
{
    // A failure here keeps the test function from running, so the tests may rely on an open page.
    QVERIFY(m_site.Open());
    // The patrol panel comes in a step after the show.
    QTRY_VERIFY(Panel());
}

void tst_WallOperateFormPatrol::cleanup()
{
    m_site.Close();
}

QList<int> tst_WallOperateFormPatrol::BoundWnds(qint64 lSeqId)
{
    QList<int> lstWnd;
    // A sequence may run in several bindings, so the windows of all matching ones are joined.
    for (const CPatrolSceneWndsBindInfo& oBind : wall_test::ServiceBindings(kRxcWall)) {
        if (oBind.lSeqId == lSeqId)
            lstWnd << QList<int>(oBind.lstWndId.begin(), oBind.lstWndId.end());
    }
    // List comparison depends on order; the expected lists in the data rows are ascending.
    std::sort(lstWnd.begin(), lstWnd.end());
    return lstWnd;
}

void tst_WallOperateFormPatrol::sequenceOnSelectedWindow_data()
{
    QTest::addColumn<QList<int>>("boundBefore");     // windows running "Parking Round" first
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("tourWnds");        // windows running "Entrance Tour" after
    QTest::addColumn<QList<int>>("parkingWnds");
    // Windows 1 and 3 run the parking sequence and 2 is selected: the tour takes 2 alone, and the
    // parking binding keeps 1 and 3.
    QTest::newRow("window in no sequence: only it") << QList<int>{1, 3} << 2 << QList<int>{2} << QList<int>{1, 3};
    // Selecting 3 stands for its whole binding, so 1 moves along with it and the parking sequence
    // is left with no window.
    QTest::newRow("window in a sequence: all of its windows")
        << QList<int>{1, 3} << 3 << QList<int>{1, 3} << QList<int>{};
    QTest::newRow("nothing bound before") << QList<int>{} << 1 << QList<int>{1} << QList<int>{};
}

void tst_WallOperateFormPatrol::sequenceOnSelectedWindow()
{
    QFETCH(QList<int>, boundBefore);
    QFETCH(int, selected);
    QFETCH(QList<int>, tourWnds);
    QFETCH(QList<int>, parkingWnds);
    // The earlier binding is made at the service, not through the page. The notices are then
    // handled and the scene reloaded, so that the canvas knows the binding before a window is
    // selected.
    if (!boundBefore.isEmpty()) {
        CPatrolSceneWndsBindInfo oBind;
        oBind.lSeqId = kParking;
        oBind.lstWndId.assign(boundBefore.begin(), boundBefore.end());
        oBind.nWndCount = boundBefore.size();
        QCOMPARE(Site::Svc()->VideoWallStartPatrolToScene(kRxcWall, oBind), 0);
        m_site.Settle();
        m_site.Area()->ReloadCurScene(kRxcWall);
    }
    // The play call is given only the sequence, so the window has to be selected beforehand.
    QVERIFY(m_site.Select(selected));
    test_notices::Notices oNotices;
    m_site.Page()->OnPlayPatrol(kTour);

    QCOMPARE(oNotices.Texts(), QStringList());
    QCOMPARE(BoundWnds(kTour), tourWnds);
    QCOMPARE(BoundWnds(kParking), parkingWnds);
    // Every window of the new binding carries its id on the canvas, also a
    // window alone in it.
    qint64 lBindId = -1;
    // The binding's id is given by the service at the start, so it has to be looked up by
    // sequence.
    for (const CPatrolSceneWndsBindInfo& oBind : wall_test::ServiceBindings(kRxcWall)) {
        if (oBind.lSeqId == kTour)
            lBindId = oBind.lBindId;
    }
    QVERIFY(lBindId > 0);
    for (int nWnd : tourWnds) {
        // Despite its name, this field is compared with the binding's id, not with the sequence's
        // id.
        QCOMPARE(m_site.Screen(nWnd)->GetWndBean().m_lSeqId, lBindId);
        QCOMPARE(m_site.Scene()->FindPatrolOfWnd(nWnd), lBindId);
    }
    // Starting the sequence must leave the selection where it was.
    QCOMPARE(m_site.Scene()->GetSelScreen(), m_site.Screen(selected));
}

void tst_WallOperateFormPatrol::pickingWindows_data()
{
    QTest::addColumn<bool>("tickAll");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("tourWnds");
    QTest::newRow("no ticked window") << false << QStringList{"Please select at least one window."} << QList<int>{};
    QTest::newRow("all ticked") << true << QStringList() << QList<int>{1, 2, 3};
}

void tst_WallOperateFormPatrol::pickingWindows()
{
    QFETCH(bool, tickAll);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, tourWnds);
    WallOperateForm* pPage = m_site.Page();
    WallAddWallBtn* pOther = pPage->GetWallBtn(1);
    QVERIFY(pOther);
    QVERIFY(Panel()->SelectPatrol(int(kTour)));

    pPage->OnPatrolToSelScreen();
    // While windows are being picked, the other wall's button is hidden; it has to come back
    // afterwards, whether or not a sequence was started.
    QVERIFY(pOther->isHidden());
    auto* pOk = m_site.CtrlPanel()->findChild<QPushButton*>(QStringLiteral("btnOKPane"));
    QVERIFY(pOk);
    QVERIFY(pOk->isVisibleTo(m_site.CtrlPanel()));
    if (tickAll)
        pPage->OnCheckAll(true);

    // The confirm bar's OK: play, then end picking and clear the ticks.
    test_notices::Notices oNotices;
    pOk->click();

    // The click runs its handlers before it returns, so the results can be checked without
    // waiting.
    QCOMPARE(oNotices.Texts(), texts);
    QVERIFY(!pOk->isVisibleTo(m_site.CtrlPanel()));
    QCOMPARE(BoundWnds(kTour), tourWnds);
    // Picking ends in both rows: with nothing ticked the user gets the message, and has to begin
    // picking again.
    QVERIFY(!pOther->isHidden());
    QVERIFY(m_site.Scene()->GetCheckedWnds().isEmpty());
}

void tst_WallOperateFormPatrol::emptyWallAsksForWindows_data()
{
    QTest::addColumn<bool>("wholeWall");
    QTest::newRow("picking windows") << false;
    QTest::newRow("whole wall") << true;
}

void tst_WallOperateFormPatrol::emptyWallAsksForWindows()
{
    QFETCH(bool, wholeWall);
    // A scene added without windows and then enabled is what empties the wall.
    CVideoWallSceneInfo oEmpty;
    oEmpty.m_strName = "Empty";
    QCOMPARE(Site::Svc()->VideoWallAddScene(kRxcWall, oEmpty), 0);
    QCOMPARE(Site::Svc()->VideoWallEnableScene(kRxcWall, oEmpty.m_lSceneId), 0);
    m_site.Settle();
    QTRY_VERIFY(m_site.Scene()->IsSceneEmpty());
    // With a sequence selected, the lack of windows is the only thing left to complain about.
    QVERIFY(Panel()->SelectPatrol(int(kTour)));

    test_notices::Notices oNotices;
    if (wholeWall)
        m_site.Page()->OnPatrolToWall();
    else
        m_site.Page()->OnPatrolToSelScreen();
    QCOMPARE(oNotices.Texts(), QStringList{"Please open window(s) first."});
    QVERIFY(!m_site.Page()->IsPatrolBarShown());
    // A visible button for the other wall shows that picking was never entered.
    QVERIFY(!m_site.Page()->GetWallBtn(1)->isHidden());
    QCOMPARE(GroupCount(), 0);
}

void tst_WallOperateFormPatrol::wholeWallStartAndStop_data()
{
    QTest::addColumn<bool>("noticeEnds");
    QTest::newRow("five seconds without a notice") << false;
    QTest::newRow("scene notice first") << true;
}

void tst_WallOperateFormPatrol::wholeWallStartAndStop()
{
    QFETCH(bool, noticeEnds);
    WallOperateForm* pPage = m_site.Page();
    QVERIFY(Panel()->SelectPatrol(int(kTour)));

    pPage->OnPatrolToWall();
    QVERIFY(pPage->IsPatrolBarShown());
    QVERIFY(pPage->GetPatrolProgress()->isVisible());
    QVERIFY(PauseBtn()->isEnabled());
    QCOMPARE(PauseBtn()->toolTip(), QStringLiteral("Pause"));
    QCOMPARE(GroupCount(), 1);
    // The start's own notices must not take the bar down again.
    m_site.Settle();
    QVERIFY(pPage->IsPatrolBarShown());

    pPage->OnStopPatrol();
    QCOMPARE(GroupCount(), 0);
    QVERIFY(!pPage->IsPatrolBarShown());
    QVERIFY(pPage->IsWaitingStop());
    QVERIFY(pPage->GetWaitWidget()->isVisible());
    auto* pTimer = pPage->findChild<QTimer*>(QStringLiteral("stopWaitTimer"));
    QVERIFY(pTimer);
    QVERIFY(pTimer->isActive());
    QCOMPARE(pTimer->interval(), 5000);

    if (noticeEnds) {
        // Far beyond the test's patience: only the notice can end it.
        pTimer->start(3600 * 1000);
        // This wait gives up after five seconds by default, as long as the timer's usual interval,
        // so without the longer interval the timer could end the overlay and hide a missing
        // notice.
        QTRY_VERIFY(!pPage->IsWaitingStop());
        QVERIFY(!pTimer->isActive());
    } else {
        // The five seconds are up before any notice was handled.
        QVERIFY(QMetaObject::invokeMethod(pTimer, "timeout"));
        // Invoked by name on the same thread, the signal runs its slots at once, so no waiting is
        // needed.
        QVERIFY(!pPage->IsWaitingStop());
    }
    QVERIFY(!pPage->GetWaitWidget()->isVisible());
    // Notices that arrive late, after the overlay has gone, must bring back neither the bar nor
    // the wait.
    m_site.Settle();
    QVERIFY(!pPage->IsPatrolBarShown());
    QVERIFY(!pPage->IsWaitingStop());
}

void tst_WallOperateFormPatrol::failedWholeWallStartSwitchesOff()
{
    WallOperateForm* pPage = m_site.Page();
    QVERIFY(Panel()->SelectPatrol(int(kTour)));
    test_notices::Notices oNotices;
    // The failure has to hit the page's start only: the direct start further down expects a
    // different code, the service's own refusal.
    svc_test::FailOperation("VideoWallStartSeqDisplay", SVC_ERR_DB_OPERATE, 1);
    pPage->OnPatrolToWall();

    QCOMPARE(oNotices.Count(), 1);
    QVERIFY(!pPage->IsPatrolBarShown());
    QVERIFY(!pPage->GetPatrolProgress()->isVisible());
    QCOMPARE(GroupCount(), 0);
    // The group status is off again: a start without switching it on is refused.
    CVideoWallScene oScene;
    QCOMPARE(Site::Svc()->VideoWallGetCurScene(kRxcWall, VIDEOWALL_TYPE_RXC, oScene), 0);
    QCOMPARE(Site::Svc()->VideoWallStartSeqDisplay(kRxcWall, oScene.m_lGroupId, kTour, RESOURCE_TYPE_WALL_GROUP),
             int(SVC_ERR_NOT_SUPPORTED));
    m_site.Settle();
    QVERIFY(!pPage->IsPatrolBarShown());
}

void tst_WallOperateFormPatrol::barFollowsReportedSequence_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("planRuns");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("tip");
    QTest::newRow("running") << false << false << true << "Pause";
    QTest::newRow("paused") << true << false << true << "Resume";
    // A running scene plan keeps the bar hidden although the sequence runs; the hidden button
    // still reads "Pause".
    QTest::newRow("scene plan current") << false << true << false << "Pause";
}

void tst_WallOperateFormPatrol::barFollowsReportedSequence()
{
    QFETCH(bool, paused);
    QFETCH(bool, planRuns);
    QFETCH(bool, shown);
    QFETCH(QString, tip);
    WallOperateForm* pPage = m_site.Page();
    CServiceManager* pSvc = Site::Svc();
    auto* pPlans = pPage->findChild<ScenePlanPanel*>(QStringLiteral("oScenePlan"));
    QVERIFY(pPlans);
    if (planRuns) {
        // The order is fixed by the ids: adding the scene yields the id the plan lists, and adding
        // the plan yields the id the start command needs.
        CVideoWallSceneInfo oScene;
        oScene.m_strName = "Plan scene";
        QCOMPARE(pSvc->VideoWallAddScene(kRxcWall, oScene), 0);
        CPatrolPlanInfo oPlan;
        oPlan.strPlanName = "Plan";
        oPlan.nPlanNo = 1;
        oPlan.intervalInfo.nInterval = 30;
        oPlan.intervalInfo.lstResId = {oScene.m_lSceneId};
        QCOMPARE(pSvc->ScenePlanAddElement(kRxcWall, oPlan), 0);
        CSeqPlanPlayCtrlInfo oCtrl;
        oCtrl.lPlanId = oPlan.lPlanId;
        oCtrl.nCtrl = SEQ_PLAN_CTRL_START;
        QCOMPARE(pSvc->ScenePlanCtrled(kRxcWall, oCtrl), 0);
        // The panel must have noticed the plan before the sequence starts, or the bar could be
        // shown first.
        QTRY_VERIFY(!pPlans->IsIdle());
    }
    // The sequence is run from elsewhere; the page follows the notices.
    CVideoWallScene oScene;
    QCOMPARE(pSvc->VideoWallGetCurScene(kRxcWall, VIDEOWALL_TYPE_RXC, oScene), 0);
    const qint64 lGroup = oScene.m_lGroupId;
    // The group status has to be on before the start, which is otherwise refused with
    // SVC_ERR_NOT_SUPPORTED.
    QCOMPARE(pSvc->VideoWallSetGroupPatrolStatus(kRxcWall, lGroup, 1), 0);
    QCOMPARE(pSvc->VideoWallStartSeqDisplay(kRxcWall, lGroup, kTour, RESOURCE_TYPE_WALL_GROUP), 0);
    if (paused)
        QCOMPARE(pSvc->VideoWallPauseSeqDisplay(kRxcWall, lGroup, RESOURCE_TYPE_WALL_GROUP), 0);
    m_site.Settle();
    QTRY_COMPARE(PauseBtn()->toolTip(), tip);
    QTRY_COMPARE(pPage->IsPatrolBarShown(), shown);
    // Checked again because the wait for the bar handles further events, which could have changed
    // the tip.
    QCOMPARE(PauseBtn()->toolTip(), tip);
    QCOMPARE(pPage->GetPatrolProgress()->isVisible(), shown);
    QVERIFY(PauseBtn()->isEnabled());
    QCOMPARE(PauseBtn()->isChecked(), paused);

    // The bar's own buttons act on the service; the bar follows.
    if (shown) {
        // The argument is the wanted state: from running, true pauses and the tip turns to
        // "Resume"; from paused, false resumes and it turns to "Pause". The tip names the next
        // action, not the present state.
        pPage->OnPausePatrol(!paused);
        m_site.Settle();
        QTRY_COMPARE(PauseBtn()->toolTip(), paused ? QStringLiteral("Pause") : QStringLiteral("Resume"));
    }
}

QTEST_MAIN(tst_WallOperateFormPatrol)
#include "tst_wall_operateform_patrol.moc"
