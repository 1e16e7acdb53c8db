// Alarm configuration and the alarm control panel in the whole program, in
// a real X server (xvfb-run): after a login through the login dialog page 10
// opens from its home tile; on the Device Alarm tab the alarm input "B Door
// Contact" of NVR Building B is linked to a live view of B Meeting Room and
// to the recorder's siren; an alarm on that input then pops up the camera
// and triggers the siren. Page 15 arms and disarms a partition of the demo
// alarm host.
//
//   WC_SHOT_DIR=/work/shots/h43 xvfb-run -a tst_alarmcfg_e2e_xvfb

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "framework/popinfo.h"

#include "alarm/alarm_viewwidget.h"
#include "alarm/config/addalarmsource_dlg.h"
#include "alarm/config/alarm_switchcombobox.h"
#include "alarm/config/alarmcfg_camerapanel.h"
#include "alarm/config/alarmcfg_devicepanel.h"
#include "alarm/config/alarmconfig_linkcfg.h"
#include "alarm/config/voalarmconfig_form.h"
#include "alarm/host/alarmhost_chnform.h"
#include "alarm/host/alarmhost_ctrlpanel.h"
#include "alarm/host/alarmhost_form.h"
#include "alarm/host/alarmhost_groupform.h"
#include "platform/alarm_sound.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeviewex.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/buttons/module_btn.h"

#include "tests/alarm/config/alarmcfg_test_util.h"
#include "tests/alarm/quiet_sound_player.h"
#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// MakeChnId takes the channel number first and the device id second, so kB3 is channel 3 of device
// 102. Plain kNvrB also serves as a link target of its own: the saved linkage holds one entry
// under kB3 and one under kNvrB.
const DEV_ID kNvrB = 102;
const DEV_ID kHost = 480;
const CHN_ID kB3 = MakeChnId(3, kNvrB);
const CHN_ID kDoorInput = MakeChnId(9, kNvrB);
const CHN_ID kSiren = MakeChnId(11, kNvrB);

} // namespace

// The slots share one running program and Qt Test runs them in the order declared here.
// alarmFollowsTheLinkage() fires on the linkage that linkageConfiguredOnPage10() saved, so it
// cannot pass alone or ahead of it. QObject has to stay the first base class, as moc requires.
class tst_AlarmCfgE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void linkageConfiguredOnPage10();
    void alarmFollowsTheLinkage();
    void page15ArmsAndDisarms();

private:
    void Open(PAGE_BTN_E eBtn);
};

// A skip or a failed check here keeps the test functions from running, so they may use m_pDlg and
// its frame without asking whether the login worked.
void tst_AlarmCfgE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    // Installed before StartProgram() so that the factory is already in place for a player made
    // during start-up.
    AlarmSound::SetSoundPlayerFactory([](QObject* parent) { return new QuietSoundPlayer(parent); });
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

void tst_AlarmCfgE2e::cleanupTestCase()
{
    // The notice window goes before the windows it was shown over.
    PopInfo::ReleaseInstance();
    // The sound factory and the alarm rate are put back only after the program has ended, so both
    // settings hold for as long as it runs.
    EndProgram();
    AlarmSound::SetSoundPlayerFactory(nullptr);
    svc_test::SetAlarmRate(-1);
}

// A failed QCOMPARE returns from this helper only, and the calling test goes on. Callers therefore
// check for themselves that the page exists and becomes visible.
void tst_AlarmCfgE2e::Open(PAGE_BTN_E eBtn)
{
    Frame* pFrame = m_pDlg->GetFrame();
    QCOMPARE(Frame::CheckModuleAccess(eBtn), 1);
    if (QAbstractButton* pTile = app_test::HomeTile(pFrame, eBtn))
        pTile->click();
    else
        pFrame->showTab_slot(eBtn);   // the route of the module menu
}

void tst_AlarmCfgE2e::linkageConfiguredOnPage10()
{
    Frame* pFrame = m_pDlg->GetFrame();
    // With the tile known to exist, Open() takes the click path and not its fallback.
    QVERIFY(app_test::HomeTile(pFrame, PAGE_BTN_ALARM_CONFIG));
    Open(PAGE_BTN_ALARM_CONFIG);
    auto* pPage = qobject_cast<VoAlarmConfigForm*>(pFrame->GetPage(TAB_PAGE_ALARM_CONFIG));
    QVERIFY(pPage);
    QTRY_VERIFY(pPage->isVisible());
    QCOMPARE(pPage->TabWidget()->currentIndex(), 0);
    pPage->TabWidget()->setCurrentIndex(1);
    QTRY_VERIFY(pPage->DevicePanel()->isVisible());
    // The node is waited for because the tree may still be filling when the panel appears, and
    // ClickNode() needs it.
    QTRY_VERIFY(alarmcfg_test::NodeOf(pPage->DevicePanel(), TREE_NODE_DEVICE, kNvrB).isValid());

    AlarmConfigLinkCfg* pEditor = pPage->DeviceLinkCfg();
    QVERIFY(alarmcfg_test::ClickNode(pPage->DevicePanel(), TREE_NODE_DEVICE, kNvrB));
    QTRY_COMPARE(pEditor->DevId(), qint64(kNvrB));
    // Picking the device leaves the editor on type 18, so reading 601 after the trigger proves
    // that the menu entry changed it.
    QCOMPARE(pEditor->AlarmType(), 18);
    // "Alarm Input" from the type menu.
    QAction* pInput = pEditor->FindAction(601);
    // Makes sure the action found by number is one a user can reach in the menu.
    QVERIFY(pEditor->TypeButton()->menu()->actions().contains(pInput));
    pInput->trigger();
    QCOMPARE(pEditor->AlarmType(), 601);
    // This text is also the input name under which the linkage is read back from the service
    // below.
    QCOMPARE(pEditor->SwitchInCombo()->currentText(), QStringLiteral("B Door Contact"));
    if (!m_strShots.isEmpty()) {
        pEditor->TabWidget()->setCurrentIndex(0);
        Shot(pFrame, QStringLiteral("alarmcfg_input.png"));
    }
    pEditor->TabWidget()->setCurrentIndex(1);

    // Add: the camera and the recorder itself picked in the picker.
    ModalAnswer oPick("AddAlarmSourceDlg", [](QDialog* pDlg) {
        auto* pPicker = static_cast<AddAlarmSourceDlg*>(pDlg);
        alarmcfg_test::Check(pPicker->CameraPanel(), TREE_NODE_CAMERA, kB3);
        alarmcfg_test::Check(pPicker->DevicePanel(), TREE_NODE_DEVICE, kNvrB);
        pPicker->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    // The click returns after the picker has been answered, which is why the answer is set up
    // before it and Shown() is read without waiting.
    pEditor->AddButton()->click();
    QCOMPARE(oPick.Shown(), 1);
    // Row 0 is the camera and row 1 the recorder. The combos below are addressed by these rows,
    // and the saved values confirm the order.
    QCOMPARE(pEditor->Table()->rowCount(), 2);
    QComboBox* pLive = pEditor->LiveCombo(0);
    // Chosen by the stored value 30, not by position or label; the same 30 comes back as
    // nLiveTime.
    pLive->setCurrentIndex(pLive->findData(30));
    SwitchComboBox* pOutput = pEditor->OutputCombo(1);
    QVERIFY(pOutput->isEnabled());
    // Number and name are shown together as "10[B Siren]", but only the number is stored:
    // nAlarmOut is 10.
    pOutput->ShowChoice(10, QStringLiteral("B Siren"));
    QCOMPARE(pOutput->currentText(), QStringLiteral("10[B Siren]"));
    QTest::mouseClick(pEditor->SaveButton(), Qt::LeftButton);
    CAlarmLinkActCfg cfg;
    // Reads the linkage from the service and not from the editor, so it proves that Save got
    // through. The key is device, alarm type and input name.
    QCOMPARE(CServiceManager::GetInstance()->AlarmGetLink(kNvrB, 601, "B Door Contact", cfg), 0);
    QCOMPARE(int(cfg.mapLinkAct.size()), 2);
    QCOMPARE(cfg.mapLinkAct.at(kB3).nLiveTime, 30);
    QCOMPARE(cfg.mapLinkAct.at(kNvrB).nAlarmOut, 10);
    Shot(pFrame, QStringLiteral("alarmcfg_linkage.png"));
}

void tst_AlarmCfgE2e::alarmFollowsTheLinkage()
{
    Frame* pFrame = m_pDlg->GetFrame();
    svc_test::AlarmSpec spec;
    spec.nAlarmType = 601;
    // The source is the input channel itself; the linkage was saved under its recorder and name.
    spec.lSourceId = kDoorInput;
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    QTRY_VERIFY(pView->isVisible());
    // value(0) yields a default value while the list is still empty, so polling can start before
    // the camera is linked.
    QTRY_COMPARE(pView->LinkedChannels().value(0), kB3);
    CChannelBean siren;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(kSiren, siren), 0);
    QCOMPARE(siren.nAlarmOutState, 0);
    Shot(pView, QStringLiteral("alarmcfg_popup.png"), 500);
    // The next test uses the same frame and should not start with the pop-up showing.
    pView->hide();
}

void tst_AlarmCfgE2e::page15ArmsAndDisarms()
{
    Frame* pFrame = m_pDlg->GetFrame();
    Open(PAGE_BTN_ALARM_HOST);
    auto* pPage = qobject_cast<AlarmHostForm*>(pFrame->GetPage(TAB_PAGE_ALARM_HOST));
    QVERIFY(pPage);
    QTRY_VERIFY(pPage->isVisible());
    // Tab 0 holds the group form, tab 1 the channel form.
    QCOMPARE(pPage->TabWidget()->count(), 2);
    AlarmHostGroupForm* pForm = pPage->GroupForm();
    QTRY_VERIFY(alarmcfg_test::NodeOf(pForm->DevicePanel(), TREE_NODE_DEVICE, kHost).isValid());
    QVERIFY(alarmcfg_test::ClickNode(pForm->DevicePanel(), TREE_NODE_DEVICE, kHost));
    QTRY_COMPARE(pForm->Table()->rowCount(), 2);
    QCOMPARE(pForm->StateButton(0)->text(), QStringLiteral("Disarmed"));
    // The flag selects the button of the row: true arms, false disarms. Row 0 goes from "Disarmed"
    // to "Armed" and back, each change awaited on the state button.
    QTest::mouseClick(pForm->RowButton(0, true), Qt::LeftButton);
    QTRY_COMPARE(pForm->StateButton(0)->text(), QStringLiteral("Armed"));
    Shot(pFrame, QStringLiteral("alarmhost_armed.png"));
    QTest::mouseClick(pForm->RowButton(0, false), Qt::LeftButton);
    QTRY_COMPARE(pForm->StateButton(0)->text(), QStringLiteral("Disarmed"));
    CChannelBean point;
    // Asks the service for channel 1 of the host, so the disarming is confirmed beyond the
    // button's text.
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(MakeChnId(1, kHost), point), 0);
    QCOMPARE(point.nPointState, int(ALARM_POINT_DISARM));
    pPage->TabWidget()->setCurrentIndex(1);
    // This form has a device panel of its own, so the host is picked again. It lists 3 rows where
    // the group form had 2.
    QVERIFY(alarmcfg_test::ClickNode(pPage->ChnForm()->DevicePanel(), TREE_NODE_DEVICE, kHost));
    QTRY_COMPARE(pPage->ChnForm()->Table()->rowCount(), 3);
    Shot(pFrame, QStringLiteral("alarmhost_zones.png"));
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below or the
// meta-object code would be missing at link time.
QTEST_MAIN(tst_AlarmCfgE2e)
#include "tst_alarmcfg_e2e_xvfb.moc"
