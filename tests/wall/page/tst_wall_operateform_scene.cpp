// Scenes, scene sequence plans and window codes from the wall operation page
// on the demo site's RXC wall, whose decoder shows window codes.

#include "operateform_site.h"

#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "wall/page/sceneplanpanel.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_patrolprogress.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QPushButton>

using namespace operateform_site;

// The tests work in one pattern: m_site opens the page, a button or page slot is driven, and the
// result is read from two sides, the service through CodesShown(), CurSceneId() or a direct query,
// and the page through its buttons, canvas and notices. The two are compared separately because a
// failed or refused request must leave the page showing what the decoder really has.
class tst_WallOperateFormScene : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also when a check has ended
    // the test early, so the next row starts from a closed site.
    void cleanup();

    void windowCodeClicks_data();
    void windowCodeClicks();
    void failedSwitchShowsTheDecoderState();
    void sortByPosSwitchesCodesOffFirst();
    void windowCodesNeedTheCapability_data();
    void windowCodesNeedTheCapability();
    void sceneSwitch();
    void secondSceneSwitchRefused();
    void failedSceneSwitchShowsItsText();
    void stoppingAScenePlan_data();
    void stoppingAScenePlan();

private:
    QPushButton* Border() const { return m_site.CtrlPanel()->GetBorderBtn(); }
    // Whether the decoder shows the RXC wall's window codes; -1 when the
    // service does not answer.
    static int CodesShown()
    {
        tagOsdContent oQuery;
        oQuery.nQueryType = OSD_KIND_WND_CODE;
        // -1 matches neither expected value, so an unanswered query fails the comparison instead
        // of passing for "off".
        if (Site::Svc()->DevGetOsdContentInfo(kRxcWall, oQuery) != 0)
            return -1;
        // Only the first item is looked at, and an empty answer counts as off: count 0 gives 0,
        // count 1 with nOsdEnable 1 gives 1.
        return oQuery.nOsdCount > 0 && oQuery.arrItem[0].nOsdEnable != 0 ? 1 : 0;
    }
    static qint64 AddScene(const char* pName)
    {
        // The service writes the new scene's id into oScene, which is why the id is read from it
        // after the call. On failure -1 is returned.
        CVideoWallSceneInfo oScene;
        oScene.m_strName = pName;
        return Site::Svc()->VideoWallAddScene(kRxcWall, oScene) == 0 ? oScene.m_lSceneId : -1;
    }
    static qint64 CurSceneId()
    {
        CVideoWallSceneInfo oCur;
        return Site::Svc()->VideoWallGetCurSceneInfo(kRxcWall, oCur) == 0 ? oCur.m_lSceneId : -1;
    }

    Site m_site;
};

void tst_WallOperateFormScene::cleanup()
{
    m_site.Close();
}

void tst_WallOperateFormScene::windowCodeClicks_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("tip");
    // The tip names what the next click will do, not the present state: with the codes shown it
    // offers to hide them.
    QTest::newRow("one click shows them") << 1 << 1 << "Hide Win Code";
    QTest::newRow("two quick clicks") << 2 << 0 << "Show Win Code";
    QTest::newRow("three clicks") << 3 << 1 << "Hide Win Code";
}

void tst_WallOperateFormScene::windowCodeClicks()
{
    QFETCH(int, clicks);
    QFETCH(int, shown);
    QFETCH(QString, tip);
    QVERIFY(m_site.Open());
    // isVisibleTo() asks whether the button would show if the panel did, so the answer does not
    // depend on the panel itself being on screen.
    QVERIFY(Border()->isVisibleTo(m_site.CtrlPanel()));
    QCOMPARE(Border()->isChecked(), false);
    // Nothing here returns to the event loop between the clicks, and the service is read straight
    // after the last one. Each switch therefore has to be complete when click() returns; two
    // clicks must end at off, not at a switch still pending.
    for (int i = 0; i < clicks; ++i)
        Border()->click();
    QCOMPARE(CodesShown(), shown);
    QCOMPARE(Border()->isChecked(), shown == 1);
    QCOMPARE(Border()->toolTip(), tip);
}

void tst_WallOperateFormScene::failedSwitchShowsTheDecoderState()
{
    QVERIFY(m_site.Open());
    Border()->click();
    QCOMPARE(CodesShown(), 1);

    // The failure covers one call: the next click uses it up, and the click after that reaches the
    // service again.
    svc_test::FailOperation("DevSetOsdContentInfo", SVC_ERR_DB_OPERATE, 1);
    Border()->click();
    // The decoder still shows them, and so does the button.
    QCOMPARE(CodesShown(), 1);
    QVERIFY(Border()->isChecked());
    QCOMPARE(Border()->toolTip(), QStringLiteral("Hide Win Code"));

    // The read restored the stored flag: the next click switches them off.
    Border()->click();
    QCOMPARE(CodesShown(), 0);
    QVERIFY(!Border()->isChecked());
}

void tst_WallOperateFormScene::sortByPosSwitchesCodesOffFirst()
{
    QVERIFY(m_site.Open());
    Border()->click();
    QCOMPARE(CodesShown(), 1);
    // Window 3, the lowest on the wall, numbered first and window 1, the
    // highest, last.
    for (const auto& oNo : {qMakePair(1, 3), qMakePair(3, 1)}) {
        // Each pair is window id, then new number: window 1 gets 3, window 3 gets 1 and window 2
        // keeps 2. The window is read first so that the edit writes back its other fields
        // unchanged.
        CVideoWallSceneWndBean oWnd;
        QCOMPARE(Site::Svc()->VideoWallGetSceneWnd(kRxcWall, oNo.first, oWnd), 0);
        oWnd.m_nWndNo = oNo.second;
        QCOMPARE(Site::Svc()->VideoWallEditSceneWnd(kRxcWall, oWnd), 0);
    }
    // The canvas must show the swapped numbers before the sort starts, otherwise the sort could
    // work from the old ones and the final check would prove nothing.
    m_site.Settle();
    QTRY_COMPARE(m_site.Screen(1)->GetWndNo(), 3);
    QTRY_COMPARE(m_site.Screen(3)->GetWndNo(), 1);
    // The codes are checked without waiting, so they must be off when the click returns. The
    // renumbering runs as a task of the scene and is waited for below.
    m_site.CtrlPanel()->GetSortByPosBtn()->click();
    QCOMPARE(CodesShown(), 0);
    QVERIFY(!Border()->isChecked());
    QCOMPARE(Border()->toolTip(), QStringLiteral("Show Win Code"));
    // Then the windows are numbered by position (top to bottom here).
    QTRY_VERIFY(!m_site.Scene()->IsTaskRunning());
    QTRY_COMPARE(wall_test::ServiceWnd(kRxcWall, 1).m_nWndNo, 1);
    QCOMPARE(wall_test::ServiceWnd(kRxcWall, 2).m_nWndNo, 2);
    QCOMPARE(wall_test::ServiceWnd(kRxcWall, 3).m_nWndNo, 3);
}

void tst_WallOperateFormScene::windowCodesNeedTheCapability_data()
{
    QTest::addColumn<bool>("capable");
    QTest::newRow("decoder with window codes") << true;
    QTest::newRow("no window-code capability") << false;
}

void tst_WallOperateFormScene::windowCodesNeedTheCapability()
{
    QFETCH(bool, capable);
    // A read of the codes fails loudly, so that any read shows in the log.
    QVERIFY(m_site.Open([capable] {
        // Set from the callback given to Open(), so the failure is in place before Open() returns.
        // No count is given, unlike in the tests where a later call has to succeed.
        if (!capable)
            svc_test::FailOperation("DecGetOsdCapability", SVC_ERR_NOT_SUPPORTED);
        svc_test::FailOperation("DevGetOsdContentInfo", SVC_ERR_DB_OPERATE);
        svc_test::StartLogCapture();
    }));
    m_site.Page()->OnSortByPos();
    // The capture began inside Open(), so reads made while the page opened count as well as those
    // made by the sort.
    QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    int nReads = 0;
    for (const svc_test::LogLine& oLine : lstLog) {
        if (oLine.text == QLatin1String("DevGetOsdContentInfo Fail!"))
            ++nReads;
    }
    QCOMPARE(m_site.Page()->HasOsdCap(), capable);
    QCOMPARE(Border()->isVisibleTo(m_site.CtrlPanel()), capable);
    // Only whether a read happened is compared, not how many: a page without the capability must
    // make none.
    QCOMPARE(nReads > 0, capable);
}

void tst_WallOperateFormScene::sceneSwitch()
{
    QVERIFY(m_site.Open());
    const qint64 lEmpty = AddScene("Empty");
    // AddScene() gives -1 on failure, so this also stops the test from switching to a scene that
    // was not stored.
    QVERIFY(lEmpty > 0);
    m_site.Page()->OnSwitchscene(lEmpty);
    // The switch is still running when the call returns, so the current scene may only be checked
    // after the task has ended.
    QVERIFY(m_site.Page()->IsTaskRunning());
    QTRY_VERIFY(!m_site.Page()->IsTaskRunning());
    QCOMPARE(CurSceneId(), lEmpty);
    // The canvas shows the scene switched to.
    QVERIFY(m_site.Scene()->IsSceneEmpty());
    QVERIFY(!m_site.Screen(1));
}

void tst_WallOperateFormScene::secondSceneSwitchRefused()
{
    QVERIFY(m_site.Open());
    const qint64 lFull = AddScene("Full");
    // Saving puts the wall's present windows into "Full", while "Empty" gets none. The two scenes
    // then look different on the canvas, and the end state tells which switch was carried out.
    QCOMPARE(Site::Svc()->VideoWallSaveScene(kRxcWall, lFull), 0);
    const qint64 lEmpty = AddScene("Empty");
    m_site.Settle();

    m_site.Page()->OnSwitchscene(lEmpty);
    // This arrives while the first switch is still running and must be dropped. Were it carried
    // out or queued, the wall would end on "Full".
    m_site.Page()->OnSwitchscene(lFull);
    QTRY_VERIFY(!m_site.Page()->IsTaskRunning());
    // Gives a switch that had been queued time to run, so that it would show in the checks below.
    m_site.Settle();
    QCOMPARE(CurSceneId(), lEmpty);
    QVERIFY(m_site.Scene()->IsSceneEmpty());
}

void tst_WallOperateFormScene::failedSceneSwitchShowsItsText()
{
    QVERIFY(m_site.Open());
    const qint64 lEmpty = AddScene("Empty");
    const qint64 lBefore = CurSceneId();
    // Created before the switch, since it has to be there when the notice appears.
    test_notices::Notices oNotices;
    svc_test::FailOperation("VideoWallEnableScene", SVC_ERR_DB_OPERATE, 1);
    m_site.Page()->OnSwitchscene(lEmpty);
    QTRY_VERIFY(!m_site.Page()->IsTaskRunning());
    // The whole list is compared: exactly one notice, with the service's text for this error.
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(CurSceneId(), lBefore);
    QVERIFY(m_site.Screen(1));
}

void tst_WallOperateFormScene::stoppingAScenePlan_data()
{
    QTest::addColumn<bool>("planRuns");
    QTest::newRow("the panel stops the plan") << true;
    // In this row no plan is added to the service, so the panel is idle and has nothing to stop.
    QTest::newRow("the panel cannot stop it") << false;
}

void tst_WallOperateFormScene::stoppingAScenePlan()
{
    QFETCH(bool, planRuns);
    QVERIFY(m_site.Open());
    WallOperateForm* pPage = m_site.Page();
    auto* pPlans = pPage->findChild<ScenePlanPanel*>(QStringLiteral("oScenePlan"));
    QVERIFY(pPlans);
    CPatrolPlanInfo oPlan;
    if (planRuns) {
        const qint64 lScene = AddScene("Plan scene");
        oPlan.strPlanName = "Plan";
        oPlan.nPlanNo = 1;
        oPlan.intervalInfo.nInterval = 30;
        oPlan.intervalInfo.lstResId = {lScene};
        QCOMPARE(Site::Svc()->ScenePlanAddElement(kRxcWall, oPlan), 0);
        // The id comes from oPlan, which the add call has filled in; the control call finds the
        // plan by it.
        CSeqPlanPlayCtrlInfo oCtrl;
        oCtrl.lPlanId = oPlan.lPlanId;
        oCtrl.nCtrl = SEQ_PLAN_CTRL_START;
        QCOMPARE(Site::Svc()->ScenePlanCtrled(kRxcWall, oCtrl), 0);
        // The start has to reach the panel first. An idle panel would have nothing to stop, and
        // this row would turn into the other one.
        QTRY_VERIFY(!pPlans->IsIdle());
    }
    // The plan panel reports a running plan: bar up, wall not editable.
    pPage->OnPlayScenesPlan(kRxcWall, oPlan);
    // In the second row the report was made with a default plan, so the bar is up with no running
    // plan behind it.
    WallPatrolProgress* pBar = pPage->GetScenePlanProgress();
    QVERIFY(pBar->isVisible());

    test_notices::Notices oNotices;
    pPage->OnProcessScenePlanStop();
    // The bar comes down only when the panel really stopped a plan; in the second row it stays up
    // although the panel is idle.
    QCOMPARE(pBar->isVisible(), !planRuns);
    QVERIFY(pPlans->IsIdle());
    if (planRuns) {
        std::list<CPatrolPlanInfo> lstPlan;
        QCOMPARE(Site::Svc()->ScenePlanGetList(kRxcWall, lstPlan), 0);
        QCOMPARE(lstPlan.front().nPlayState, 1);    // stopped
        QCOMPARE(oNotices.Texts(), QStringList());
    }
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output is included below; without it
// the meta-object would be missing at link time.
QTEST_MAIN(tst_WallOperateFormScene)
#include "tst_wall_operateform_scene.moc"
