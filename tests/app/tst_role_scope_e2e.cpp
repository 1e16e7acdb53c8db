// The whole program in a real X server: a user whose role holds four
// cameras and no wall reads the device alarm history of those cameras alone,
// and Screen Control shows it no wall; the administrator sees every alarm
// and the large wall. A user whose role holds the four cameras, the Main
// Wall and one input node finds only those in the network keyboard, the map
// resources and the channel trees, with counts of what they list; the
// alarm pop-up of a role without the Live View right says so in its panes
// (WC_SHOT_DIR: role_scope_*.png).

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "alarm/alarm_viewwidget.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/history/alarmrecord_history.h"
#include "alarm/history/alarmrecord_historyrecordinfo.h"
#include "emap/mapform.h"
#include "emap/maprelation.h"
#include "framework/txt_errcode.h"
#include "live/live_videochn_panel.h"
#include "mixed/live/mixdetection_liveform.h"
#include "mixed/live/mixdetection_livpanel.h"
#include "mixed/mixdetection_form.h"
#include "playback/playback_videochnpanel.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/core/core_testseam.h"
#include "svc/emap/beans_emap.h"
#include "svc/emap/emap_testseam.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "wall/screen/wall_configform.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "video/live_video_manager.h"
#include "video/video_label.h"
#include "video/video_play.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_operateform.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/app/netkb_e2e_util.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

const N_TIME_T kNoon = 1797076800;
const char kUser[] = "fourcams";
const char kPwd[] = "Four_Cams1";

// Parking Barrier, 朝阳前门, Lobby PTZ, Roof Overview.
const QList<CHN_ID> kHeld{MakeChnId(1, 202), MakeChnId(1, 203), MakeChnId(1, 201), MakeChnId(1, 204)};

// The same cameras with the Main Wall (Decoder 1, outputs 1 to 4) and the
// input node "Decoder 1 Input HDMI".
const char kWalledUser[] = "walled";
// The same cameras without the Live View right.
const char kNoLiveUser[] = "nolive";
const CHN_ID kInputHdmi = MakeChnId(201, 301);

// A held camera, or its own single-camera device.
bool RoleSees(qint64 source)
{
    return kHeld.contains(source) || source == 201 || source == 202 || source == 203 || source == 204;
}

// Adds a role of the four cameras (and the extras) with the rights and a
// user of it; 0 or the service's answer.
int AddRoleUser(const char* pUser, const QString& strRole, int nFirstRight, bool bWallAndInput)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CRoleBean role;
    role.strRoleName = strRole;
    for (CHN_ID chn : kHeld)
        role.mapChnPermission[chn] = 3;
    if (bWallAndInput) {
        role.mapChnPermission[kInputHdmi] = 2;
        role.mapWallPermission[1] = 1;
    }
    for (int right = nFirstRight; right <= 38; ++right)
        role.lstRights.push_back(right);
    role.nRightsSet = 1;
    if (const int rc = pSvc->addRoleElement(role))
        return rc;
    CUserBean user;
    user.strUserName = pUser;
    user.nUserLevel = 2;
    user.nRoleId = role.nRoleId;
    user.strPassword = kPwd;
    return pSvc->UserAddElement(user);
}

// The texts of the nodes below parent (null: the top level), in tree order.
QStringList ChildTexts(const TreeModel* pModel, const TreeItem* pParent = nullptr)
{
    QStringList out;
    for (const TreeItem* pItem : (pParent ? pParent : pModel->GetRootItem())->Children())
        out << pItem->GetText();
    return out;
}

// The texts of the channels below the top-level node whose text starts
// with strFolder and "(", the node's own text first; empty without one.
QStringList Folder(const DevicePanel* pPanel, const QString& strFolder)
{
    const TreeModel* pModel = pPanel->GetModel();
    for (const TreeItem* pTop : pModel->GetRootItem()->Children()) {
        if (pTop->GetText().startsWith(strFolder + QLatin1Char('(')))
            return QStringList{pTop->GetText()} + ChildTexts(pModel, pTop);
    }
    return QStringList();
}

// The texts of every node of a type below pParent.
void TextsOfType(const TreeItem* pParent, int nType, QStringList& out)
{
    for (const TreeItem* pItem : pParent->Children()) {
        if (pItem->GetBean().lNodeType == nType)
            out << pItem->GetText();
        TextsOfType(pItem, nType, out);
    }
}

} // namespace

class tst_RoleScopeE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminReadsEveryAlarm();
    void adminSeesTheLargeWall();
    void roleReadsItsCamerasAlarms();
    void roleSeesNoWall();
    void keyboardListsOnlyTheRoles();
    void mapResourcesOnlyTheRoles();
    void treesListTheRolesOutputsAndInputs();
    void mixedTreeListsEachCameraOnce();
    void refusedPopupPaneSaysWhy();

private:
    // Logs out and in again as that user; false when either fails.
    bool LoginAs(const char* pUser);
    AlarmRecordHistoryRecordInfo* SearchToday();
    QSet<qint64> ShownWalls();

    N_TIME_T m_now = kNoon;
    unsigned m_adminTotal = 0;
};

void tst_RoleScopeE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    svc_test::SetClock([this] { return m_now; });
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    // The picture maps alone: the e-map page opens without a web engine.
    QCOMPARE(svc_test::SetEmapConfig(CEmapConfigBean()), 0);
    // The installation's own set-up, before any login.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CRoleBean role;
    role.strRoleName = QStringLiteral("Four Cameras");
    for (CHN_ID chn : kHeld)
        role.mapChnPermission[chn] = 3;
    for (int right = 0; right <= 38; ++right)
        role.lstRights.push_back(right);
    role.nRightsSet = 1;
    QCOMPARE(pSvc->addRoleElement(role), 0);
    CUserBean user;
    user.strUserName = kUser;
    user.nUserLevel = 2;
    user.nRoleId = role.nRoleId;
    user.strPassword = kPwd;
    QCOMPARE(pSvc->UserAddElement(user), 0);
    QCOMPARE(AddRoleUser(kWalledUser, QStringLiteral("Four Cameras, a Wall"), 0, true), 0);
    QCOMPARE(AddRoleUser(kNoLiveUser, QStringLiteral("Four Cameras, no Live View"), 1, false), 0);
    // The morning's alarms over every camera, and some of the role's.
    QCOMPARE(svc_test::StoreAlarms(400, kNoon - 4 * 3600, kNoon - 3600, 5), 0);
    for (CHN_ID chn : kHeld) {
        svc_test::AlarmSpec spec;
        spec.lSourceId = chn;
        spec.bLinkLive = false;
        spec.bLinkSound = false;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
    }
}

void tst_RoleScopeE2e::cleanupTestCase()
{
    EndProgram();
    svc_test::SetAlarmRate(-1);
    svc_test::SetClock(nullptr);
}

AlarmRecordHistoryRecordInfo* tst_RoleScopeE2e::SearchToday()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<AlarmRecordForm>(pFrame, PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD);
    if (!pPage)
        return nullptr;
    pPage->SetCurrentTab(1);
    AlarmRecordHistory* pForm = pPage->GetHistoryForm();
    if (!QTest::qWaitFor([pForm] { return pForm->isVisible(); }, 5000))
        return nullptr;
    pForm->TodayButton()->click();
    pForm->QueryButton()->click();
    AlarmRecordHistoryRecordInfo* pInfo = pForm->Results();
    if (!QTest::qWaitFor([pInfo] { return !pInfo->IsQuerying() && !pInfo->Alarms().isEmpty(); }, 20000))
        return nullptr;
    return pInfo;
}

QSet<qint64> tst_RoleScopeE2e::ShownWalls()
{
    QSet<qint64> walls;
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<WallConfigForm>(pFrame, PAGE_BTN_SCREEN_CTRL, TAB_PAGE_WALL_CONFIG);
    if (!pPage) {
        walls.insert(-1);
        return walls;
    }
    for (WallAddWallBtn* pBtn : pPage->findChildren<WallAddWallBtn*>())
        walls.insert(pBtn->GetWallId());
    return walls;
}

void tst_RoleScopeE2e::adminReadsEveryAlarm()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    AlarmRecordHistoryRecordInfo* pInfo = SearchToday();
    QVERIFY(pInfo);
    m_adminTotal = pInfo->Total();
    QVERIFY(m_adminTotal >= 404);
    QVERIFY(std::any_of(pInfo->Alarms().begin(), pInfo->Alarms().end(),
                        [](const CAlarmBean& a) { return !RoleSees(a.lSourceId); }));
}

void tst_RoleScopeE2e::adminSeesTheLargeWall()
{
    QTRY_VERIFY(ShownWalls().contains(2));
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pNoWall = pFrame->GetPage(TAB_PAGE_WALL_CONFIG)->findChild<QLabel*>(QStringLiteral("labelNoWall"));
    QVERIFY(pNoWall && !pNoWall->isVisible());
    Shot(QStringLiteral("role_scope_admin_screen_control.png"), 300);
}

void tst_RoleScopeE2e::roleReadsItsCamerasAlarms()
{
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QLatin1String(kUser), QLatin1String(kPwd)));
    AlarmRecordHistoryRecordInfo* pInfo = SearchToday();
    QVERIFY(pInfo);
    QVERIFY(pInfo->Total() >= 4u);
    QVERIFY(pInfo->Total() < m_adminTotal);
    QCOMPARE(pInfo->TotalLabel()->text().isEmpty(), false);
    for (const CAlarmBean& a : pInfo->Alarms())
        QVERIFY2(RoleSees(a.lSourceId), a.strSource.c_str());
    Shot(QStringLiteral("role_scope_alarm_history.png"), 300);
}

void tst_RoleScopeE2e::roleSeesNoWall()
{
    // The page is built: its wall buttons are made when it loads.
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<WallConfigForm>(pFrame, PAGE_BTN_SCREEN_CTRL, TAB_PAGE_WALL_CONFIG);
    QVERIFY(pPage);
    QVERIFY(ShownWalls().isEmpty());
    // It says why the page is empty.
    auto* pNoWall = pPage->findChild<QLabel*>(QStringLiteral("labelNoWall"));
    QVERIFY(pNoWall);
    QTRY_VERIFY(pNoWall->isVisible());
    QCOMPARE(pNoWall->text(), QStringLiteral("No video wall to control."));
    Shot(QStringLiteral("role_scope_screen_control.png"), 300);
}

bool tst_RoleScopeE2e::LoginAs(const char* pUser)
{
    return app_test::LogoutWhenIdle(m_pDlg) && app_test::LoginThroughDialog(m_pDlg, QLatin1String(pUser), QLatin1String(kPwd));
}

// Resource ID, Network Keyboard: its one keyboard camera and wall.
void tst_RoleScopeE2e::keyboardListsOnlyTheRoles()
{
    QVERIFY(LoginAs(kWalledUser));
    Frame* pFrame = m_pDlg->GetFrame();
    KeyboardWidget* pKeyboard = netkb_e2e::OpenKeyboardTab(pFrame);
    QVERIFY(pKeyboard);
    QTRY_COMPARE(netkb_e2e::Rows(pKeyboard->CameraTable()), QStringList{QStringLiteral("6|Lobby PTZ|Main Stream")});
    const QStringList lstWalls = netkb_e2e::Rows(pKeyboard->WallTable());
    QCOMPARE(lstWalls.size(), 1);
    QVERIFY2(lstWalls.first().contains(QStringLiteral("Main Wall")), qPrintable(lstWalls.first()));
}

// E-map, "Map Resources": the spots of its cameras; the maps and their hot
// zones stay.
void tst_RoleScopeE2e::mapResourcesOnlyTheRoles()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pMap = app_test::OpenFromHome<MapForm>(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP);
    QVERIFY(pMap);
    const TreeModel* pMapTree = pMap->Relation()->Model();
    QStringList lstSpots, lstZones;
    QTRY_VERIFY((lstZones.clear(), TextsOfType(pMapTree->GetRootItem(), TREE_NODE_EMAP_HOTZONE, lstZones),
                 lstZones.contains(QStringLiteral("Building B"))));
    TextsOfType(pMapTree->GetRootItem(), TREE_NODE_EMAP_ELEMENT, lstSpots);
    lstSpots.sort();
    QCOMPARE(lstSpots, (QStringList{"Lobby PTZ", "Parking Barrier", "Roof Overview", QStringLiteral("朝阳前门")}));
}

// Live View, Playback and Video Wall: the outputs of its wall and its input.
void tst_RoleScopeE2e::treesListTheRolesOutputsAndInputs()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QStringList lstOutputs{QStringLiteral("TVWall(4/4)")};
    for (int no = 1; no <= 4; ++no)
        lstOutputs << QStringLiteral("Decoder 1 Output %1").arg(no);
    const QStringList lstInputs{QStringLiteral("Input Node(1/1)"), QStringLiteral("Decoder 1 Input HDMI")};
    QList<const DevicePanel*> lstTrees;
    auto* pLive = app_test::OpenFromHome<QWidget>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
    QVERIFY(pLive && pLive->findChild<LiveVideoChnPanel*>());
    lstTrees << pLive->findChild<LiveVideoChnPanel*>();
    auto* pPlayback = app_test::OpenFromHome<QWidget>(pFrame, PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK);
    QVERIFY(pPlayback && pPlayback->findChild<PlaybackVideoChnPanel*>());
    lstTrees << pPlayback->findChild<PlaybackVideoChnPanel*>();
    auto* pWall = app_test::OpenFromHome<WallOperateForm>(pFrame, PAGE_BTN_WALL, TAB_PAGE_WALL_OPERATE);
    QVERIFY(pWall && pWall->findChild<WallChannelPanel*>());
    lstTrees << pWall->findChild<WallChannelPanel*>();
    for (const DevicePanel* pTree : lstTrees) {
        QTRY_COMPARE(Folder(pTree, QStringLiteral("TVWall")), lstOutputs);
        QCOMPARE(Folder(pTree, QStringLiteral("Input Node")), lstInputs);
    }
}

// Mixed-Traffic Detection, "Video Channel": its two mixed-traffic cameras,
// each once (the installation files them under "Signal Source" and in
// "IPC"). The folder counts the role's channels it files, shown or not (its
// four cameras, 朝阳前门 offline), never a camera outside the role.
void tst_RoleScopeE2e::mixedTreeListsEachCameraOnce()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pMixed = app_test::OpenFromHome<MixDetectionForm>(pFrame, PAGE_BTN_MIX_DETECTION, TAB_PAGE_MIX_DETECTION);
    QVERIFY(pMixed);
    const DevicePanel* pMixTree = pMixed->LiveForm()->ChnPanel();
    QTRY_COMPARE(ChildTexts(pMixTree->GetModel()), QStringList{QStringLiteral("Signal Source(3/4)")});
    QStringList lstMixCams;
    TextsOfType(pMixTree->GetModel()->GetRootItem(), TREE_NODE_CAMERA, lstMixCams);
    lstMixCams.sort();
    QCOMPARE(lstMixCams, (QStringList{"Roof Overview", QStringLiteral("朝阳前门")}));
    Shot(QStringLiteral("role_scope_mixed_tree.png"), 300);
}

void tst_RoleScopeE2e::refusedPopupPaneSaysWhy()
{
    QVERIFY(LoginAs(kNoLiveUser));
    AlarmViewWidget* pView = m_pDlg->GetFrame()->GetAlarmView();
    QVERIFY(pView);
    // An alarm of a held camera links its live video.
    const CHN_ID kLobbyPtz = MakeChnId(1, 201);
    svc_test::AlarmSpec spec;
    spec.lSourceId = kLobbyPtz;
    spec.bLinkSound = false;
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!pView->LinkedChannels().isEmpty(), 10000);
    QCOMPARE(pView->LinkedChannels().first(), kLobbyPtz);
    VideoPlay* pPane = pView->VideoGrid()->GetPane(0);
    QVERIFY(pPane);
    // The pane may not play: it says why, as a refused playback pane does.
    const QString strWhy = QStringLiteral("Lobby PTZ:")
                           + TxtErrCode::GetInstance()->GetErrTextInSentence(SVC_ERR_NO_PERMISSION);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetMessageText(), strWhy, 10000);
    QVERIFY(pPane->GetMessageLabel()->isVisibleTo(pPane));
    QVERIFY(!pPane->GetNoVideoArea()->isVisibleTo(pPane));
    Shot(pView, QStringLiteral("role_scope_refused_popup.png"), 300);
}

QTEST_MAIN(tst_RoleScopeE2e)
#include "tst_role_scope_e2e.moc"
