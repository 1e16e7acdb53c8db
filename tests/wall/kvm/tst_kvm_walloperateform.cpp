// The KVM wall page: operator walls only, the KVM group tree and its clicks,
// KVM control notices for the current and for other walls, wall notices,
// the delayed channel refresh, scene switching (also when the wall goes
// while the switch runs) and the double-click play without a window.

#include "wall/kvm/kvm_walloperateform.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/wall/wall_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treemodel.h"
#include "wall/canvas/wall_scene.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_chnpanel.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_scenepanel.h"
#include "wall/page/wall_videowall.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "tests/shot_util.h"
#include "../wall_test_util.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace wall_test;

namespace {

// The demo service's data must hold a wall with this id, and the page must open on it: most tests
// compare GetCurWallId() with it straight after InitPage().
const qint64 kOperatorWall = 3;
const qint64 kDefaultGroup = 5;
// A group below the default group in the demo's tree. AddSecondWall() links its wall here, which
// is why that wall later shows two levels deep.
const qint64 kOperatorGroup = 12;

// Waits for the service's events and then runs the Qt event loop once, so that the page has
// handled a notice before the caller checks it. A QVERIFY that fails here returns from this helper
// only; the caller goes on.
void Deliver()
{
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::processEvents();
}

// Node texts of the tree, depth first, indented by level.
void NodeTexts(TreeItem* pItem, int nLevel, QStringList& lstOut)
{
    // The item passed in is not listed itself, only what lies below it, and lstOut is appended to,
    // so callers pass an empty list.
    for (int i = 0; i < pItem->ChildCount(); ++i) {
        TreeItem* pChild = pItem->Child(i);
        // One dash per level, then the text, a slash and the node type: a node "Desk 2" of type 28
        // at level 2 gives "--Desk 2/28", and at level 0 there is no dash.
        lstOut << QString(nLevel, QLatin1Char('-')) + pChild->GetBean().strText
                      + QStringLiteral("/%1").arg(pChild->GetBean().lNodeType);
        NodeTexts(pChild, nLevel + 1, lstOut);
    }
}

// True only when exactly one captured line equals the whole text. No match and a repeated line
// both give false, so a check with it also proves that the page did not log twice. Log capture has
// to be started before the action under test.
bool Logged(const QString& strText)
{
    int n = 0;
    for (const svc_test::LogLine& oLine : svc_test::CapturedLog())
        n += oLine.text == strText ? 1 : 0;
    return n == 1;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every case
// gets a newly started service, an administrator's session and a new page. The page is shown but
// not yet initialised: tests call InitPage() themselves, after they have added walls or scenes or
// armed a failure that the first load must meet.
class tst_KvmWallOperateForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsOperatorWallsOnly();
    void scenePanelMadeWhenChosen();
    void wallFillsItsArea();
    void groupTree();
    void treeClicks();
    void failedReadDoesNotSwitch();
    void kvmNoticeActsForItsWallOnly();
    void wallNotices();
    void channelNoticeBurstRefreshesOnce();
    void sceneSwitch();
    void wallGoneWhileSwitching();
    void doubleClickWithoutWindow();
    void noWallState_data();
    void noWallState();
    void controlsFollowRights_data();
    void controlsFollowRights();

private:
    qint64 AddSecondWall();
    void ClickNode(qint64 lId, int nType);
    // Reads whether the button is enabled, which follows the KVM control state of the current
    // wall. Whether it is offered at all is a matter of rights and is checked through isHidden()
    // in controlsFollowRights().
    bool SaveEnabled() { return m_pPage->GetCtrlPanel()->GetSaveBtn()->isEnabled(); }

    // Declared before the page, so that it is destroyed after it, members being destroyed in
    // reverse order.
    DemoService m_svc;
    std::unique_ptr<KVM_WallOperateForm> m_pPage;
};

void tst_KvmWallOperateForm::init()
{
    QCOMPARE(m_svc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    m_pPage.reset(new KVM_WallOperateForm(nullptr));
    m_pPage->resize(1400, 800);
    m_pPage->show();
}

void tst_KvmWallOperateForm::cleanup()
{
    // The page goes first, while the service it works with is still running. Log capture is
    // stopped for every test, including those that never started it.
    m_pPage.reset();
    svc_test::StopLogCapture();
    m_svc.Stop();
}

// Adds a 1 x 1 KVM wall and links it to the operator group. Returns its id, or -1 when either step
// fails, so callers check for a value above 0. Called before InitPage() the wall is part of the
// first load; called afterwards it can reach the page only through notices.
qint64 tst_KvmWallOperateForm::AddSecondWall()
{
    CVideoWallInfo oWall;
    oWall.nType = VIDEOWALL_TYPE_KVM;
    oWall.strName = "Desk 2";
    oWall.lDevId = 301;
    oWall.nRows = 1;
    oWall.nColumns = 1;
    oWall.nVideoFmt = 20;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The order counts: the second call takes the wall's id out of oWall, so the wall must have
    // been added by then.
    if (pSvc->VideoWallAddWall(oWall) != 0 || pSvc->AvAddChnsByOrg(kOperatorGroup, {oWall.lWallId}) != 0)
        return -1;
    return oWall.lWallId;
}

// Finds the node by id and type together, as groups and walls share one tree and an id alone need
// not be unique in it. It then calls the page's slot directly instead of sending a mouse event.
void tst_KvmWallOperateForm::ClickNode(qint64 lId, int nType)
{
    TreeModel* pModel = m_pPage->GetKvmModel();
    // A std::function, because the lambda has to call itself by name. It searches depth first, and
    // an invalid index means that nothing below the parent matched.
    std::function<QModelIndex(const QModelIndex&)> find = [&](const QModelIndex& parent) -> QModelIndex {
        for (int i = 0; i < pModel->rowCount(parent); ++i) {
            const QModelIndex index = pModel->index(i, 0, parent);
            const CTreeItemBean& oBean = TreeModel::ItemOf(index)->GetBean();
            if (oBean.varId.toLongLong() == lId && oBean.lNodeType == nType)
                return index;
            const QModelIndex inner = find(index);
            if (inner.isValid())
                return inner;
        }
        return QModelIndex();
    };
    QModelIndex index = find(QModelIndex());
    QVERIFY(index.isValid());
    m_pPage->onKVMTreeCheck_changed(0, index);
}

void tst_KvmWallOperateForm::showsOperatorWallsOnly()
{
    m_pPage->InitPage();
    QVERIFY(m_pPage->IsEditable());
    QCOMPARE(m_pPage->GetWallArea()->GetWallCount(), 1);
    QCOMPARE(m_pPage->GetCurWallId(), kOperatorWall);
    QVERIFY(m_pPage->GetWallArea()->FindVideoWall(kOperatorWall)->GetWallScene()->IsKvmMode());
    // With a wall loaded the area is shown and the add panel is not; noWallState() checks the
    // opposite case.
    QVERIFY(!m_pPage->GetAddPanel()->isVisible());
    QVERIFY(m_pPage->GetWallArea()->isVisible());
    // Ready: saving on, preview shown.
    QVERIFY(SaveEnabled());
    QVERIFY(m_pPage->GetAddWallGroudBtn()->isVisible());
}

void tst_KvmWallOperateForm::scenePanelMadeWhenChosen()
{
    CVideoWallSceneInfo oScene;
    oScene.m_strName = "Evening";
    QCOMPARE(CServiceManager::GetInstance()->VideoWallAddScene(kOperatorWall, oScene), 0);
    // A page initialised before it shows leaves the scene panel for later.
    m_pPage.reset(new KVM_WallOperateForm(nullptr));
    m_pPage->resize(1400, 800);
    m_pPage->InitPage();
    QVERIFY(!m_pPage->findChild<WallScenePanel*>(QStringLiteral("oScene")));
    m_pPage->slotSidebarClick(SIDEBAR_BTN_SCENE);
    auto* pScenes = m_pPage->findChild<WallScenePanel*>(QStringLiteral("oScene"));
    QVERIFY(pScenes);
    QCOMPARE(m_pPage->GetStack()->currentWidget(), pScenes);
    QCOMPARE(m_pPage->GetScenePanel(), pScenes);
    // It lists the current wall's scenes and offers editing, as one made
    // with the page.
    WallScenePanel oMadeAtOnce;
    oMadeAtOnce.SetPlanMode(true);
    oMadeAtOnce.SetWallId(kOperatorWall);
    // Guards the comparison below, since two empty lists would also have equal row counts.
    QVERIFY(oMadeAtOnce.Model()->rowCount() > 0);
    QCOMPARE(pScenes->Model()->rowCount(), oMadeAtOnce.Model()->rowCount());
    // This page was never shown, so isVisible() would be false for everything on it. isHidden()
    // tells only whether the widget itself is hidden.
    QVERIFY(!pScenes->findChild<QWidget*>(QStringLiteral("oButtons"))->isHidden());
    m_pPage->slotSidebarClick(SIDEBAR_BTN_CHANNEL);
    QCOMPARE(m_pPage->GetStack()->currentWidget(), static_cast<QWidget*>(m_pPage->GetChnPanel()));
}

void tst_KvmWallOperateForm::wallFillsItsArea()
{
    // The demo's operator wall: 1 row by 2 screens of 1920 x 1080.
    m_pPage->InitPage();
    WallArea* pArea = m_pPage->GetWallArea();
    WallScene* pScene = pArea->FindVideoWall(kOperatorWall)->GetWallScene();
    QTRY_VERIFY(pScene->isVisible());
    QCoreApplication::processEvents();
    // Rendering the page also settles its pending layout, so the sizes read below belong to the
    // final geometry.
    const QImage oShot = m_pPage->grab().toImage();
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("operator_control.png")));
    const int nDrawW = pScene->GetDrawWidth();
    const int nDrawH = pScene->GetDrawHeight();
    QVERIFY2(nDrawW > 0 && nDrawH > 0, qPrintable(QStringLiteral("%1 x %2").arg(nDrawW).arg(nDrawH)));
    // Two screens of 1920 x 1080 side by side.
    QCOMPARE(QSize(pScene->GetRealWidth(), pScene->GetRealHeight()), QSize(3840, 1080));
    // Drawn in the wall's own proportions ...
    QVERIFY2(qAbs(double(nDrawW) / nDrawH - 3840.0 / 1080.0) < 0.05,
             qPrintable(QStringLiteral("%1 x %2").arg(nDrawW).arg(nDrawH)));
    // ... as large as the area lets it: its whole width or its whole height.
    const QSize szArea = pArea->size();
    // One side is enough, because a wall that keeps its proportions generally fills only one
    // dimension of the area. The multiplication comes first, so integer division loses less than a
    // pixel.
    QVERIFY2(nDrawW >= szArea.width() * 9 / 10 || nDrawH >= szArea.height() * 9 / 10,
             qPrintable(QStringLiteral("wall %1 x %2 in %3 x %4")
                            .arg(nDrawW).arg(nDrawH).arg(szArea.width()).arg(szArea.height())));
}

void tst_KvmWallOperateForm::groupTree()
{
    m_pPage->InitPage();
    QStringList lstNodes;
    NodeTexts(m_pPage->GetKvmModel()->GetRootItem(), 0, lstNodes);
    // The wall has one dash like the operator group, so it is that group's sibling under the
    // default group and not its child.
    QCOMPARE(lstNodes, QStringList({"Default Group/0", "-Operator Group 1/0", "-Operator Wall/28"}));
    m_pPage->onFilterKVMModel(QStringLiteral("Operator Wall"));
    QVERIFY(m_pPage->GetKvmModel()->rowCount() >= 1);
}

void tst_KvmWallOperateForm::treeClicks()
{
    const qint64 lSecond = AddSecondWall();
    QVERIFY(lSecond > 0);
    m_pPage->InitPage();
    QCOMPARE(m_pPage->GetWallArea()->GetWallCount(), 2);
    QCOMPARE(m_pPage->GetCurWallId(), kOperatorWall);
    // A group node is no wall, so clicking it must leave the current wall as it is.
    ClickNode(kOperatorGroup, TREE_NODE_ORG);
    QCOMPARE(m_pPage->GetCurWallId(), kOperatorWall);
    ClickNode(lSecond, TREE_NODE_OPERATOR_WALL);
    QCOMPARE(m_pPage->GetCurWallId(), lSecond);
}

void tst_KvmWallOperateForm::failedReadDoesNotSwitch()
{
    const qint64 lSecond = AddSecondWall();
    QVERIFY(lSecond > 0);
    m_pPage->InitPage();
    test_notices::Notices notices;
    // Armed after InitPage(), so that the single failure is met by the click and not used up by
    // the first load.
    svc_test::FailOperation("VideoWallGetWall", SVC_ERR_NOT_FOUND, 1);
    ClickNode(lSecond, TREE_NODE_OPERATOR_WALL);
    QCOMPARE(m_pPage->GetCurWallId(), kOperatorWall);
    QCOMPARE(notices.All().size(), 1);
    QCOMPARE(notices.All().front().lType, 0);
}

void tst_KvmWallOperateForm::kvmNoticeActsForItsWallOnly()
{
    const qint64 lSecond = AddSecondWall();
    QVERIFY(lSecond > 0);
    m_pPage->InitPage();
    QVERIFY(SaveEnabled());
    // The wall that is not current loses control first. A page that ignored the wall id in the
    // notice would turn saving off here.
    QCOMPARE(svc_test::SetWallKvmControl(lSecond, false), 0);
    Deliver();
    QVERIFY(SaveEnabled());
    QCOMPARE(svc_test::SetWallKvmControl(kOperatorWall, false), 0);
    Deliver();
    QVERIFY(!SaveEnabled());
    // Switching reads the other wall's own state.
    ClickNode(lSecond, TREE_NODE_OPERATOR_WALL);
    // The second wall lost control while another was current. Saving is off because of that stored
    // state, with no new notice for it.
    QVERIFY(!SaveEnabled());
    QCOMPARE(svc_test::SetWallKvmControl(lSecond, true), 0);
    Deliver();
    QVERIFY(SaveEnabled());
}

void tst_KvmWallOperateForm::wallNotices()
{
    svc_test::StartLogCapture();
    m_pPage->InitPage();
    // Added after InitPage(), so the new tab and tree node can come only from the notice.
    const qint64 lSecond = AddSecondWall();
    QVERIFY(lSecond > 0);
    Deliver();
    QCOMPARE(m_pPage->GetWallArea()->GetWallCount(), 2);
    QStringList lstNodes;
    NodeTexts(m_pPage->GetKvmModel()->GetRootItem(), 0, lstNodes);
    QVERIFY(lstNodes.contains(QStringLiteral("--Desk 2/28")));
    // Told again: one tab, one log line.
    m_pPage->OnWallUpdate(lSecond, WALL_EVENT_ADDED);
    QCOMPARE(m_pPage->GetWallArea()->GetWallCount(), 2);
    QVERIFY(Logged(QStringLiteral("KVM Wall [%1] has exist").arg(lSecond)));
    // A change of a wall of another type touches no tab.
    svc_test::InjectEvent(CEventBean(EVENT_WALL_CHANGED, 2, WALL_EVENT_CHANGED, 0), EVENT_GROUP_WALL);
    Deliver();
    QCOMPARE(m_pPage->GetWallArea()->GetWallCount(), 2);
    // The service deletes walls as a batch; each entry names its wall in lId.
    std::list<CBatchTaskResult> lstDel(1);
    lstDel.front().lId = lSecond;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallDelWall(lstDel), 0);
    Deliver();
    QCOMPARE(m_pPage->GetWallArea()->GetWallCount(), 1);
}

void tst_KvmWallOperateForm::channelNoticeBurstRefreshesOnce()
{
    m_pPage->InitPage();
    QVERIFY(!m_pPage->IsRefreshPending());
    // Three notices with two different codes, each sent in the group that belongs to its code.
    for (int code : {int(EVENT_CHANNELS_CHANGED), int(EVENT_DECODER_CHANNELS_CHANGED_2), int(EVENT_CHANNELS_CHANGED)})
        svc_test::InjectEvent(CEventBean(code, 0, 0, 0), code == EVENT_CHANNELS_CHANGED ? EVENT_GROUP_DEVICE
                                                                                         : EVENT_GROUP_DECODER);
    Deliver();
    // Handling the notices only schedules the refresh, so it must still be pending right after
    // delivery and finish later by itself.
    QVERIFY(m_pPage->IsRefreshPending());
    QTRY_VERIFY_WITH_TIMEOUT(!m_pPage->IsRefreshPending(), 10000);
}

void tst_KvmWallOperateForm::sceneSwitch()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallSceneInfo oScene;
    oScene.m_strName = "Morning";
    QCOMPARE(pSvc->VideoWallAddScene(kOperatorWall, oScene), 0);
    QCOMPARE(pSvc->VideoWallSaveScene(kOperatorWall, oScene.m_lSceneId), 0);
    m_pPage->InitPage();
    test_notices::Notices notices;
    // Fails one switch only: the first attempt below gives a notice, and the second, with the same
    // scene, goes through.
    svc_test::FailOperation("VideoWallEnableScene", SVC_ERR_NOT_SUPPORTED, 1);
    m_pPage->OnSwitchscene(oScene.m_lSceneId);
    QTRY_VERIFY_WITH_TIMEOUT(!m_pPage->IsTaskRunning(), 10000);
    // Waited for separately, as the notice need not be there yet when the task stops counting as
    // running.
    QTRY_COMPARE_WITH_TIMEOUT(notices.All().size(), 1, 5000);
    QCOMPARE(notices.All().front().lType, 0);
    m_pPage->OnSwitchscene(oScene.m_lSceneId);
    QTRY_VERIFY_WITH_TIMEOUT(!m_pPage->IsTaskRunning(), 10000);
    CVideoWallSceneInfo oCur;
    // The service is asked, not the page, which proves that the switch really took place.
    QCOMPARE(pSvc->VideoWallGetCurSceneInfo(kOperatorWall, oCur), 0);
    QCOMPARE(oCur.m_lSceneId, oScene.m_lSceneId);
    // Still the one notice from the failed attempt: a successful switch adds none.
    QCOMPARE(notices.All().size(), 1);
}

void tst_KvmWallOperateForm::wallGoneWhileSwitching()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallSceneInfo oScene;
    oScene.m_strName = "Evening";
    QCOMPARE(pSvc->VideoWallAddScene(kOperatorWall, oScene), 0);
    m_pPage->InitPage();
    // Started after InitPage(), so that lines logged by the first load do not count.
    svc_test::StartLogCapture();
    m_pPage->OnSwitchscene(oScene.m_lSceneId);
    // The container goes before the task's end reaches the page.
    m_pPage->GetWallArea()->ClearWalls();
    // The wait runs the event loop, which lets the task's end arrive with its wall gone. The
    // running state must still be cleared, or the page would stay busy.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pPage->IsTaskRunning(), 10000);
    QVERIFY(Logged(QStringLiteral("pWall is null")));
}

void tst_KvmWallOperateForm::doubleClickWithoutWindow()
{
    m_pPage->InitPage();
    test_notices::Notices notices;
    m_pPage->OnDoublePlayToSelScreenn(MakeChnId(1, 101));
    QCOMPARE(notices.Texts(), QStringList(QStringLiteral("Please select a window.")));
    QCOMPARE(notices.All().front().lType, 0);
}

void tst_KvmWallOperateForm::noWallState_data()
{
    QTest::addColumn<bool>("admin");
    QTest::newRow("may create walls") << true;
    QTest::newRow("may not") << false;
}

void tst_KvmWallOperateForm::noWallState()
{
    QFETCH(bool, admin);
    // init() has already logged in the administrator, so only the other row needs a new session.
    if (!admin) {
        CServiceManager::GetInstance()->SessionLogout();
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123",
                                                              LOGIN_FORM_SERVER, std::string()),
                 0);
    }
    test_notices::Notices notices;
    // Armed before InitPage(), since it is the first load's reading of the wall list that has to
    // fail.
    svc_test::FailOperation("VideoWallGetList", SVC_ERR_NOT_SUPPORTED, 1);
    m_pPage->InitPage();
    QCOMPARE(notices.All().size(), 1);
    QCOMPARE(m_pPage->GetWallArea()->GetWallCount(), 0);
    QCOMPARE(m_pPage->GetAddPanel()->isVisible(), admin);
    QVERIFY(!m_pPage->GetWallArea()->isVisible());
    // isHidden() looks at the button alone, so the result does not depend on whether its parents
    // are shown.
    QCOMPARE(!m_pPage->GetAddWallGroudBtn()->isHidden(), admin);
}

void tst_KvmWallOperateForm::controlsFollowRights_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::newRow("administrator") << QByteArray("admin") << QByteArray("123456");
    QTest::newRow("operator") << QByteArray("operator") << QByteArray("Operator@123");
}

// Save-scene and the group management buttons are offered exactly when the
// service would carry them out.
void tst_KvmWallOperateForm::controlsFollowRights()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallSceneInfo oScene;
    oScene.m_strName = "Morning";
    // Added while the administrator from init() is still logged in, so that the operator's row
    // also has a scene to try to save.
    QCOMPARE(pSvc->VideoWallAddScene(kOperatorWall, oScene), 0);
    QCOMPARE(demo_service::Relogin(user.constData(), password.constData()), 0);
    // The expected values come from trying the operations on the service, so the test holds no
    // table of rights of its own.
    const bool bSaves = pSvc->VideoWallSaveScene(kOperatorWall, oScene.m_lSceneId) == 0;
    QSet<qint64> ids;
    // The id set is empty, so the call adds no wall. Only a refusal for lack of permission counts
    // as no; another error still means that the user may do it.
    const bool bKvmGroups = pSvc->AvAddChnsByOrg(kOperatorGroup, ids) != SVC_ERR_NO_PERMISSION;
    const bool bChnGroups = pSvc->SessionQueryUserPermission(32) != 0;
    // Makes sure that the rows differ: the administrator must have all three rights and the
    // operator must lack at least one. Otherwise the checks below could pass without ever seeing a
    // hidden button.
    QCOMPARE(user == "admin", bSaves && bKvmGroups && bChnGroups);

    m_pPage->InitPage();
    QCoreApplication::processEvents();
    QCOMPARE(!m_pPage->GetCtrlPanel()->GetSaveBtn()->isHidden(), bSaves);
    QPushButton* pKvmGroups = nullptr;
    // Two buttons share this object name. The one outside the channel panel manages the KVM
    // groups; the one inside it is looked up separately below.
    for (QPushButton* pBtn : m_pPage->findChildren<QPushButton*>(QStringLiteral("btnGroupManage"))) {
        if (!m_pPage->GetChnPanel()->isAncestorOf(pBtn))
            pKvmGroups = pBtn;
    }
    QVERIFY(pKvmGroups);
    QCOMPARE(!pKvmGroups->isHidden(), bKvmGroups);
    auto* pChnGroups = m_pPage->GetChnPanel()->findChild<QPushButton*>(QStringLiteral("btnGroupManage"));
    QVERIFY(pChnGroups);
    QCOMPARE(!pChnGroups->isHidden(), bChnGroups);
}

QTEST_MAIN(tst_KvmWallOperateForm)
#include "tst_kvm_walloperateform.moc"
