// A recorder added by address in Device Management reaches every page that
// works with cameras, in the whole program in a real X server: its camera
// plays in Live View, its encoder configuration opens without a permission
// message, it is in the Recording Schedule tree and takes a schedule, and
// alarm linkage set on it alone does not show on its sibling cameras; in
// Playback it has recorded since its schedule was saved. No
// "Object not found." follows any of it. The administrator's routine goes on:
// a channel group of the new cameras and the auto-lock settings, a role
// without rights whose user is refused a schedule change, and the operation
// log page names each change. With WC_SHOT_DIR set the steps are saved as
// camera_add_*.png.

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "alarm/config/alarmcfg_camerapanel.h"
#include "alarm/config/alarmconfig_linkcfg.h"
#include "alarm/config/voalarmconfig_form.h"
#include "devmgr/dev_fields.h"
#include "devmgr/devinfo.h"
#include "devmgr/devmanage_form.h"
#include "devmgr/devmanage_tk_form.h"
#include "devmgr/devmanage_tk_model.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "live/live_form.h"
#include "playback/page/playback_form.h"
#include "playback/page/playback_videomanager.h"
#include "playback/playback_videochnpanel.h"
#include "live/live_videochn_panel.h"
#include "oplog/log_form.h"
#include "oplog/log_model.h"
#include "recplan/recplan_chnpanel.h"
#include "recplan/recplan_form.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"
#include "widgets/buttons/module_btn.h"

#include "tests/alarm/config/alarmcfg_test_util.h"
#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/app/home_tile.h"
#include "tests/app/playback_e2e_util.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char kAddress[] = "192.0.2.90";
const int kMotion = 501;

} // namespace

class tst_CameraAddE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void addedCameraReachesEveryPage();

private:
    void AddRecorder();
    void PlaysInLiveView();
    void EncoderConfigurationOpens();
    void TakesARecordingSchedule();
    void PlaysBackOnItsSchedule();
    void LinkageStaysWithItsCamera();
    void GroupAndSecurityChanged();
    void RoleWithoutRightsRefused();
    void EveryChangeHasItsLine();

    Frame* MainWindow() const { return m_pDlg->GetFrame(); }
    CHN_ID Camera(int nNo) const { return MakeChnId(nNo, m_lDevId); }

    qint64 m_lDevId = 0;
    QStringList m_lstNotices;
};

void tst_CameraAddE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [this](PopMsg& oMsg) { m_lstNotices << oMsg.strMsg; });
}

void tst_CameraAddE2e::cleanupTestCase()
{
    PopInfo::ReleaseInstance();
    EndProgram();
    svc_test::SetAlarmRate(-1);
}

void tst_CameraAddE2e::addedCameraReachesEveryPage()
{
    AddRecorder();
    PlaysInLiveView();
    EncoderConfigurationOpens();
    TakesARecordingSchedule();
    PlaysBackOnItsSchedule();
    LinkageStaysWithItsCamera();
    GroupAndSecurityChanged();
    RoleWithoutRightsRefused();
    EveryChangeHasItsLine();
    // Whatever was shown on the way, no page complained about an object.
    test_wait::StaysStill(500);
    QVERIFY2(!m_lstNotices.contains(TxtErrCode::GetInstance()->GetErrText(8)), qPrintable(m_lstNotices.join('|')));
    QVERIFY2(!m_lstNotices.contains(TxtErrCode::GetInstance()->GetErrText(2026)), qPrintable(m_lstNotices.join('|')));
}

void tst_CameraAddE2e::AddRecorder()
{
    auto* pPage = app_test::OpenFromHome<DevManageForm>(MainWindow(), PAGE_BTN_DEV_MANAGE, TAB_PAGE_DEV_MANAGE);
    QVERIFY(pPage);
    DevManageTKForm* pList = pPage->TKPage();
    const int nBefore = pList->Devices().size();
    ModalAnswer oAnswer("DevInFo", [this](QDialog* pDlg) {
        auto* pInfo = static_cast<DevInFo*>(pDlg);
        pInfo->TypeCombo()->setCurrentIndex(pInfo->TypeCombo()->findData(1));   // NVR: four cameras
        pInfo->Fields().pName->setText(QStringLiteral("Yard NVR"));
        pInfo->Fields().pIp->setText(QLatin1String(kAddress));
        pInfo->Fields().pPort->setText(QStringLiteral("8000"));
        pInfo->Fields().pUser->setText(QStringLiteral("admin"));
        pInfo->Fields().pPassword->setText(QStringLiteral("Secret#1"));
        Shot(pInfo, QStringLiteral("camera_add_1_dialog.png"));
        pInfo->OkButton()->click();
    });
    pList->findChild<QAbstractButton*>(QStringLiteral("btnAdd"))->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(pList->Devices().size(), nBefore + 1, 10000);
    for (const CDeviceBean& dev : pList->Devices()) {
        if (dev.strIp == kAddress)
            m_lDevId = dev.lDevId;
    }
    QVERIFY(m_lDevId > 0);
    QTRY_VERIFY_WITH_TIMEOUT([this] {
        CDeviceBean dev;
        return CServiceManager::GetInstance()->DevGetElement(m_lDevId, dev) == 0 && dev.nStatus == 1;
    }(), 10000);
}

void tst_CameraAddE2e::PlaysInLiveView()
{
    auto* pLive = app_test::OpenFromHome<LiveForm>(MainWindow(), PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
    QVERIFY(pLive);
    TreeModel* pModel = pLive->GetChannelPanel()->GetModel();
    QTRY_VERIFY_WITH_TIMEOUT(pModel->FindItem(QVariant(Camera(1)), TREE_NODE_CAMERA), 10000);
    LiveVideoManager* pGrid = pLive->GetVideoManager();
    pGrid->SetSelPane(0);
    pGrid->OnPlayStream(Camera(1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(0)->GetPlayStatus().lChnId, Camera(1), 10000);
    Shot(MainWindow(), QStringLiteral("camera_add_2_live.png"));
}

void tst_CameraAddE2e::EncoderConfigurationOpens()
{
    auto* pPage = app_test::OpenFromHome<DevManageForm>(MainWindow(), PAGE_BTN_DEV_MANAGE, TAB_PAGE_DEV_MANAGE);
    QVERIFY(pPage);
    DevManageTKForm* pList = pPage->TKPage();
    int nRow = -1;
    for (int i = 0; i < pList->Devices().size(); ++i) {
        if (pList->Devices().at(i).lDevId == m_lDevId)
            nRow = i;
    }
    QVERIFY(nRow >= 0);
    pList->Model()->ClearChecked();
    QVERIFY(pList->Model()->setData(pList->Model()->index(nRow, 0), Qt::Checked, Qt::CheckStateRole));
    const int nNotices = m_lstNotices.size();
    ModalAnswer oAnswer("CDevEncodeCfg", [this](QDialog* pDlg) {
        Shot(pDlg, QStringLiteral("camera_add_3_encoder_config.png"));
        pDlg->reject();
    });
    auto* pBtn = pList->findChild<QAbstractButton*>(QStringLiteral("oEncConfigBtn"));
    QVERIFY(pBtn);
    pBtn->click();
    QCOMPARE(oAnswer.Shown(), 1);
    test_wait::StaysStill(300);
    QCOMPARE(m_lstNotices.mid(nNotices), QStringList());
}

void tst_CameraAddE2e::TakesARecordingSchedule()
{
    auto* pPage = app_test::OpenFromHome<RecPlanForm>(MainWindow(), PAGE_BTN_REC_PLAN, TAB_PAGE_REC_PLAN);
    QVERIFY(pPage);
    TreeModel* pModel = pPage->Tree()->GetModel();
    QTRY_VERIFY_WITH_TIMEOUT(pModel->FindItem(QVariant(Camera(1)), TREE_NODE_CAMERA), 10000);
    QVERIFY(pModel->FindItem(QVariant(Camera(4)), TREE_NODE_CAMERA));
    QTest::qWait(500); // the tree's delayed rebuild passes before the click
    QVERIFY(alarmcfg_test::ClickNode(pPage->Tree(), TREE_NODE_CAMERA, Camera(1)));
    QTRY_COMPARE(pPage->CurrentCamera(), Camera(1));
    // Switched on, the default plan (all day), saved.
    auto* pEnable = pPage->findChild<CustomCheck*>(QStringLiteral("openCheckBox"));
    QVERIFY(pEnable && pEnable->isEnabled());
    if (!pEnable->isChecked())
        pEnable->findChild<QCheckBox*>()->click();
    QTRY_VERIFY(pEnable->isChecked());
    pPage->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    CLocalRecordPlanBean stored;
    QTRY_VERIFY(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(Camera(1), stored) == 0
                && stored.nEnable == 1);
    Shot(MainWindow(), QStringLiteral("camera_add_4_schedule.png"));
}

// Searched on the playback page, the camera with its new schedule (all day)
// has recorded since the schedule was saved and plays it; no notice.
void tst_CameraAddE2e::PlaysBackOnItsSchedule()
{
    auto* pPage = app_test::OpenFromHome<PlayBackForm>(MainWindow(), PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK);
    QVERIFY(pPage);
    const int nNotices = m_lstNotices.size();
    pPage->VideoGrid()->SetSelPane(0);
    QVERIFY(playback_e2e::SelectAndSearch(pPage, {Camera(1)}));
    VideoPlay* pPane = pPage->Pane(0);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlaybackMgr()->GetChannel(), Camera(1), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD), 10000);
    QTest::qWait(800); // the picture reaches the screen; no signal says so
    Shot(MainWindow(), QStringLiteral("camera_add_4b_playback.png"));
    QVERIFY2(pPane->GetMessageText() != TxtErrCode::GetInstance()->GetErrText(8), qPrintable(pPane->GetMessageText()));
    QCOMPARE(m_lstNotices.mid(nNotices), QStringList());
}

void tst_CameraAddE2e::LinkageStaysWithItsCamera()
{
    Frame* pFrame = MainWindow();
    pFrame->showTab_slot(PAGE_BTN_ALARM_CONFIG);
    auto* pPage = qobject_cast<VoAlarmConfigForm*>(pFrame->GetPage(TAB_PAGE_ALARM_CONFIG));
    QVERIFY(pPage);
    QTRY_VERIFY(pPage->isVisible());
    pPage->TabWidget()->setCurrentIndex(0);
    QTRY_VERIFY(pPage->CameraPanel()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(alarmcfg_test::NodeOf(pPage->CameraPanel(), TREE_NODE_CAMERA, Camera(1)).isValid(), 10000);

    AlarmConfigLinkCfg* pEditor = pPage->CameraLinkCfg();
    QVERIFY(alarmcfg_test::ClickNode(pPage->CameraPanel(), TREE_NODE_CAMERA, Camera(1)));
    QTRY_COMPARE(pEditor->DevId(), m_lDevId);
    QAction* pMotion = pEditor->FindAction(kMotion);
    QVERIFY(pMotion);
    pMotion->trigger();
    QCOMPARE(pEditor->AlarmType(), kMotion);
    QVERIFY(pEditor->SaveButton()->isEnabled());
    QCOMPARE(pEditor->Table()->rowCount(), 0);
    pEditor->AddLinkRows({Camera(3)});
    QCOMPARE(pEditor->Table()->rowCount(), 1);
    QComboBox* pLive = pEditor->LiveCombo(0);
    pLive->setCurrentIndex(pLive->findData(30));
    QTest::mouseClick(pEditor->SaveButton(), Qt::LeftButton);
    CAlarmLinkActCfg cfg;
    QCOMPARE(CServiceManager::GetInstance()->AlarmGetLink(Camera(1), kMotion, "", cfg), 0);
    QCOMPARE(int(cfg.mapLinkAct.size()), 1);
    QCOMPARE(cfg.mapLinkAct.at(Camera(3)).nLiveTime, 30);
    Shot(pFrame, QStringLiteral("camera_add_5_linkage.png"));

    // Its siblings on the same recorder show none.
    for (int nNo : {2, 3, 4}) {
        QVERIFY(alarmcfg_test::ClickNode(pPage->CameraPanel(), TREE_NODE_CAMERA, Camera(nNo)));
        QTRY_COMPARE(pEditor->AlarmType(), 19);   // a recorder's camera starts on "offline"
        pEditor->FindAction(kMotion)->trigger();
        QCOMPARE(pEditor->AlarmType(), kMotion);
        QCOMPARE(pEditor->Table()->rowCount(), 0);
    }
    // Back on the camera itself, the linkage shows again.
    QVERIFY(alarmcfg_test::ClickNode(pPage->CameraPanel(), TREE_NODE_CAMERA, Camera(1)));
    QTRY_COMPARE(pEditor->AlarmType(), 19);
    pEditor->FindAction(kMotion)->trigger();
    QCOMPARE(pEditor->Table()->rowCount(), 1);
}

// The changes the pages make, through the service as they call it: a
// channel group with two of the new cameras, and the auto-lock minutes.
void tst_CameraAddE2e::GroupAndSecurityChanged()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    COrgBean oGroup;
    oGroup.nOrgType = ORG_TYPE_CHANNEL_GROUP;
    oGroup.strName = "Yard Cameras";
    QCOMPARE(pSvc->AddOrgInfo(oGroup), 0);
    QVERIFY(oGroup.lOrgId > 0);
    QCOMPARE(pSvc->AvAddChnsByOrg(oGroup.lOrgId, {Camera(1), Camera(2)}), 0);
    CLockAppParam oLock;
    QCOMPARE(pSvc->GetSysConfig(SYSCFG_LOCK, &oLock), 0);
    oLock.bLockApp = 1;
    oLock.nLockMinutes = 12;
    QCOMPARE(pSvc->SetSysConfig(SYSCFG_LOCK, &oLock), 0);
}

// A user of a role without rights logs in and is refused a schedule change.
void tst_CameraAddE2e::RoleWithoutRightsRefused()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CRoleBean oRole;
    oRole.strRoleName = QStringLiteral("Yard Watch");
    oRole.nRightsSet = 1;
    QCOMPARE(pSvc->addRoleElement(oRole), 0);
    qint64 lRoleId = 0;
    std::list<CRoleBean> lstRole;
    QCOMPARE(pSvc->getRoleList(lstRole), 0);
    for (const CRoleBean& r : lstRole) {
        if (r.strRoleName == oRole.strRoleName)
            lRoleId = r.nRoleId;
    }
    QVERIFY(lRoleId > 0);
    CUserBean oUser;
    oUser.strUserName = "yardwatch";
    oUser.strPassword = "Yard#Watch1";
    oUser.nUserLevel = 2;
    oUser.nRoleId = static_cast<int>(lRoleId);
    QCOMPARE(pSvc->UserAddElement(oUser), 0);
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("yardwatch"), QStringLiteral("Yard#Watch1")));
    // The home page offers no Recording Schedule tile, as it offers no other
    // page whose right the role lacks.
    QAbstractButton* pTile = app_test::HomeTile(MainWindow(), PAGE_BTN_REC_PLAN);
    QVERIFY(!pTile || !pTile->isVisibleTo(pTile->window()));
    QAbstractButton* pDevTile = app_test::HomeTile(MainWindow(), PAGE_BTN_DEV_MANAGE);
    QVERIFY(!pDevTile || !pDevTile->isVisibleTo(pDevTile->window()));
    // The service refuses the change.
    CLocalRecordPlanBean oPlan;
    QCOMPARE(pSvc->CameraSetLocalRecordPlan(Camera(1), oPlan), 5070);
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

// The operation log page: a named line for each change of the routine.
void tst_CameraAddE2e::EveryChangeHasItsLine()
{
    auto* pLog = app_test::OpenFromHome<LogForm>(MainWindow(), PAGE_BTN_LOG, TAB_PAGE_LOG);
    QVERIFY(pLog);
    // The largest page: the routine's lines on one.
    auto* pPageBox = pLog->findChild<QComboBox*>(QStringLiteral("cbxPage"));
    QVERIFY(pPageBox && pPageBox->count() > 0);
    int nLargest = 0;
    for (int i = 0; i < pPageBox->count(); ++i) {
        if (pPageBox->itemData(i).toInt() > pPageBox->itemData(nLargest).toInt())
            nLargest = i;
    }
    pPageBox->setCurrentIndex(nLargest);
    pLog->on_queryBtn_clicked();
    QStringList lstShown;
    for (const CLogBean& rec : pLog->Records())
        lstShown << LogModel::Description(rec);
    Shot(MainWindow(), QStringLiteral("camera_add_6_log.png"));
    const QString strAll = lstShown.join(QLatin1Char('\n'));
    const QString ok = QStringLiteral(", operation result: succeeded");
    for (const QString& strLine :
         {QStringLiteral("User admin add device(Yard NVR)"), QStringLiteral("User admin add group(Yard Cameras)") + ok,
          QStringLiteral("to group(Yard Cameras)") + ok,
          QStringLiteral("User admin modify the system configuration (Security)") + ok,
          QStringLiteral("User admin add role(Yard Watch)") + ok, QStringLiteral("User admin add user(yardwatch)"),
          QStringLiteral("User yardwatch configure recording plan(")}) {
        QVERIFY2(strAll.contains(strLine), qPrintable(strLine + QStringLiteral("\n") + strAll));
    }
    // The refused change is a failed line of that user.
    bool bRefused = false;
    for (const CLogBean& rec : pLog->Records())
        bRefused = bRefused || (rec.strUserName == "yardwatch" && rec.nResult == 5070 && rec.nLogCode == 79);
    QVERIFY(bRefused);
}

QTEST_MAIN(tst_CameraAddE2e)
#include "tst_camera_add_e2e.moc"
