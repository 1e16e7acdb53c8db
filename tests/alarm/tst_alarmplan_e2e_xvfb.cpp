// Alarm plans in the whole program, in a real X server (xvfb-run): page 10's
// "Alarm Plan" tab lists the demo plans; a plan is added through the three
// steps of the wizard (expressions from the menu, VCA intrusion sources, an
// alarm control panel sub-type added through "Add Alarm Type", live view,
// preset and output copied to the second source), edited, disabled,
// enabled and deleted; an intrusion alarm on the lobby camera then runs the
// demo plan. An operator has no alarm configuration tile and the service
// refuses the operator's plan changes.
//
//   WC_SHOT_DIR=/work/shots/alarmplan xvfb-run -a tst_alarmplan_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "framework/popinfo.h"

#include "alarm/alarm_viewwidget.h"
#include "alarm/config/voalarmconfig_form.h"
#include "alarm/plan/alarmcfg_copyto.h"
#include "alarm/plan/alarmconfig_dialog.h"
#include "alarm/plan/alarmconfig_form.h"
#include "alarm/plan/alarmconfig_linkaction.h"
#include "alarm/plan/alarmconfig_linkinfo.h"
#include "alarm/plan/alarmconfig_linklive.h"
#include "alarm/plan/alarmconfig_linkpreset.h"
#include "alarm/plan/alarmconfig_linkswitch.h"
#include "alarm/plan/alarmconfig_plan.h"
#include "alarm/plan/alarmconfig_planmodel.h"
#include "alarm/plan/alarmconfig_source.h"
#include "alarm/plan/alarmconfig_srclist.h"
#include "alarm/plan/alarmconfig_subtype.h"
#include "alarm/plan/alarmsrc_panel.h"
#include "alarm/plan/soundtextedit.h"
#include "platform/alarm_sound.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/alarm/config/alarmcfg_test_util.h"
#include "tests/alarm/quiet_sound_player.h"
#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/message_box_watcher.h"
#include "tests/wall/page/modal_answer.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// kLobby is channel 1 of device 201 and so belongs to neither recorder. It is both the camera that
// raises the intrusion alarm and a target of the linked actions; kA1 is a target only, kA2 a
// second source.
const DEV_ID kNvrA = 101;
const DEV_ID kNvrB = 102;
const CHN_ID kLobby = MakeChnId(1, 201);
const CHN_ID kA1 = MakeChnId(1, kNvrA);
const CHN_ID kA2 = MakeChnId(2, kNvrA);
const CHN_ID kSiren = MakeChnId(11, kNvrB);
const CHN_ID kZone1 = MakeChnId(3, 480);

// Column 1 holds the name and column 3 the status. An unknown name gives an empty string, so a
// QTRY_COMPARE on the result simply keeps polling until the list has been refreshed.
QString statusOf(AlarmConfigPlan* pList, const QString& strName)
{
    for (int row = 0; row < pList->Model()->rowCount(); ++row) {
        if (pList->Model()->index(row, 1).data().toString() == strName)
            return pList->Model()->index(row, 3).data().toString();
    }
    return QString();
}

// Searches the plans behind the list, not the model's rows. The -1 for an unknown name lets
// checkOnly() refuse it and disableEnableDelete() prove that a plan is gone.
qint64 idOf(AlarmConfigPlan* pList, const QString& strName)
{
    for (const CAlarmPlanInfo& p : pList->Plans()) {
        if (QString::fromStdString(p.m_strName) == strName)
            return p.m_lPlanId;
    }
    return -1;
}

// Checks the one plan of that name in the list.
bool checkOnly(AlarmConfigPlan* pList, const QString& strName)
{
    // Writes the model's list of checked ids directly, without a click. It is cleared before the
    // lookup, so an unknown name leaves nothing checked and no earlier plan can be hit by the next
    // button.
    pList->Model()->Checked().clear();
    const qint64 lId = idOf(pList, strName);
    if (lId < 0)
        return false;
    pList->Model()->Checked().append(lId);
    return true;
}

// The cursor goes to the end before each trigger, so tokens line up in the order of the calls:
// "${Device}" and then "${Alarm Time}" give "${Device}${Alarm Time}". QFAIL leaves only this
// helper; the caller's comparison of the whole text then fails as well.
void triggerExpression(AlarmConfigLinkInfo* pInfo, const QString& strToken)
{
    for (QAction* pAction : pInfo->ExpressionMenu()->actions()) {
        if (pAction->text() == strToken) {
            pInfo->ContentEdit()->end(false);
            pAction->trigger();
            return;
        }
    }
    QFAIL(qPrintable(strToken));
}

} // namespace

// The slots run in this order on one program and build on each other. The wizard's plan is added,
// reopened and finally deleted, which leaves the two demo plans for alarmRunsThePlan().
// operatorHasNoPlans() comes last because it logs the administrator out.
class tst_AlarmPlanE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void listShowsTheDemoPlans();
    void planAddedThroughTheWizard();
    void editShowsWhatWasSaved();
    void disableEnableDelete();
    void alarmRunsThePlan();
    void operatorHasNoPlans();

private:
    AlarmConfigPlan* OpenPlanTab();
    void FillWizard(AlarmConfigDialog* pDlg);
    // Set by the last statement of FillWizard(). A failed check returns early and leaves it false,
    // which is how planAddedThroughTheWizard() learns of it.
    bool m_bWizardDone = false;
};

void tst_AlarmPlanE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    // Has to precede StartProgram(), so that the factory is in place before the program can ask
    // for a player.
    AlarmSound::SetSoundPlayerFactory([](QObject* parent) { return new QuietSoundPlayer(parent); });
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

void tst_AlarmPlanE2e::cleanupTestCase()
{
    PopInfo::ReleaseInstance();
    // The program ends before the sound factory and the alarm rate are reset, so it never runs
    // without them.
    EndProgram();
    AlarmSound::SetSoundPlayerFactory(nullptr);
    svc_test::SetAlarmRate(-1);
}

// Returns null when the page is missing, since QVERIFY contains a bare return and cannot be used
// in a function with a result. Each test calls it afresh, whatever page the one before left open.
AlarmConfigPlan* tst_AlarmPlanE2e::OpenPlanTab()
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_ALARM_CONFIG))
        pTile->click();
    else
        pFrame->showTab_slot(PAGE_BTN_ALARM_CONFIG);
    auto* pPage = qobject_cast<VoAlarmConfigForm*>(pFrame->GetPage(TAB_PAGE_ALARM_CONFIG));
    if (!pPage)
        return nullptr;
    pPage->TabWidget()->setCurrentIndex(2);
    return pPage->PlanForm()->PlanList();
}

void tst_AlarmPlanE2e::listShowsTheDemoPlans()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(app_test::HomeTile(pFrame, PAGE_BTN_ALARM_CONFIG));
    // Opened without OpenPlanTab(), which would switch to tab 2 at once and hide which tab the
    // page starts on.
    pFrame->showTab_slot(PAGE_BTN_ALARM_CONFIG);
    auto* pPage = qobject_cast<VoAlarmConfigForm*>(pFrame->GetPage(TAB_PAGE_ALARM_CONFIG));
    QVERIFY(pPage);
    QTRY_VERIFY(pPage->isVisible());
    QCOMPARE(pPage->TabWidget()->count(), 3);
    QCOMPARE(pPage->TabWidget()->currentIndex(), 0);  // still opens on "Camera Alarm"
    QCOMPARE(pPage->TabWidget()->tabText(2), QStringLiteral("Alarm Plan"));
    AlarmConfigPlan* pList = OpenPlanTab();
    QVERIFY(pList);
    QTRY_VERIFY(pList->isVisible());
    // Later counts rest on these two: 3 once the wizard has added its plan, 2 again after the
    // deletion.
    QCOMPARE(pList->Plans().size(), 2);
    // alarmRunsThePlan() depends on this plan being enabled.
    QCOMPARE(statusOf(pList, QStringLiteral("Lobby intrusion")), QStringLiteral("Enabled"));
    QCOMPARE(statusOf(pList, QStringLiteral("Door forced open")), QStringLiteral("Disabled"));
    QCOMPARE(pList->Model()->index(0, 2).data().toString(), QStringLiteral("All Day"));
    Shot(QStringLiteral("alarmplan_list.png"));
}

// Runs while the modal wizard is open, called from the ModalAnswer callback. The three steps build
// on each other: the sources picked in the second are those the third attaches actions to.
void tst_AlarmPlanE2e::FillWizard(AlarmConfigDialog* pDlg)
{
    QVERIFY(QTest::qWaitForWindowExposed(pDlg, 5000));
    AlarmConfigLinkInfo* pInfo = pDlg->InfoStep();
    QVERIFY(pInfo);
    pInfo->NameEdit()->setText(QStringLiteral("Night intrusion"));
    pInfo->TemplateBox()->setCurrentIndex(pInfo->TemplateBox()->findText(QStringLiteral("Work Day")));
    // Setting the index from code does not raise QComboBox's activated signal, so the handler is
    // called directly.
    pInfo->OnActiveTemplate();
    pInfo->SoundOn()->setChecked(true);
    triggerExpression(pInfo, QStringLiteral("${Device}"));
    triggerExpression(pInfo, QStringLiteral("${Alarm Time}"));
    QCOMPARE(pInfo->ContentEdit()->text(), QStringLiteral("${Device}${Alarm Time}"));
    Shot(pDlg, QStringLiteral("alarmplan_step1_basic.png"));

    // Steps count from 0. CurrentStep() is read right after the click, so an entry refused in the
    // first step shows up here.
    pDlg->NextButton()->click();
    QCOMPARE(pDlg->CurrentStep(), 1);
    AlarmConfigSource* pSource = pDlg->SourceStep();
    // "VCA", "Intrusion Detection": two cameras.
    pSource->PickType(ALARM_GROUP_VCA, ALARM_TYPE_INTRUSION);
    // The source tree depends on the type just picked, so each node is awaited before it is
    // checked; the two cameras sit under different devices.
    QTRY_VERIFY(alarmcfg_test::NodeOf(pSource->SrcPanel(), TREE_NODE_CAMERA, kLobby).isValid());
    QVERIFY(alarmcfg_test::Check(pSource->SrcPanel(), TREE_NODE_CAMERA, kLobby));
    QTRY_VERIFY(alarmcfg_test::NodeOf(pSource->SrcPanel(), TREE_NODE_CAMERA, kA2).isValid());
    QVERIFY(alarmcfg_test::Check(pSource->SrcPanel(), TREE_NODE_CAMERA, kA2));
    // This button takes the checked nodes over into the source list, which grows to 2 here and to
    // 3 after the second use.
    pSource->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click();
    QCOMPARE(pSource->SrcList()->Items().size(), 2);

    // An alarm control panel sub-type through "Add Alarm Type".
    QVERIFY(pSource->TypeModel()->SetCurrentItem(int(ALARM_GROUP_ALARM_PANEL), TREE_NODE_NONE));
    ModalAnswer oSubType("AlarmConfigSubType", [](QDialog* p) {
        auto* pSub = static_cast<AlarmConfigSubType*>(p);
        // Six sub-types are ticked, but only number 6 is used further on.
        pSub->Model()->SetCheckedIds({1, 2, 3, 4, 5, 6}, TREE_NODE_ALARM_TYPE);
        pSub->on_btnOK_clicked();
    });
    QModelIndex idx;
    // The handler gets an invalid index, so the group cannot come from there; it was made the
    // current item before the call.
    pSource->OnClickAlarmTypeTree(AlarmConfigSource::kBtnAdd, idx);
    QCOMPARE(oSubType.Shown(), 1);
    QTRY_VERIFY(pSource->TypeModel()->FindItem(6, TREE_NODE_ALARM_TYPE) != nullptr);
    pSource->PickType(ALARM_GROUP_ALARM_PANEL, 6);
    QTRY_VERIFY(alarmcfg_test::NodeOf(pSource->SrcPanel(), TREE_NODE_ACCESS_POINT, kZone1).isValid());
    QVERIFY(alarmcfg_test::Check(pSource->SrcPanel(), TREE_NODE_ACCESS_POINT, kZone1));
    pSource->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click();
    QCOMPARE(pSource->SrcList()->Items().size(), 3);
    // A panel source keeps two values: the general panel type in nAlarmType and the picked 6 in
    // nSubType. For the cameras, the picked type was the intrusion type itself.
    QCOMPARE(pSource->SrcList()->Items().last().oSrc.nAlarmType, int(ALARM_TYPE_ALARM_PANEL));
    QCOMPARE(pSource->SrcList()->Items().last().oSrc.nSubType, 6);
    Shot(pDlg, QStringLiteral("alarmplan_step2_sources.png"));

    pDlg->NextButton()->click();
    QCOMPARE(pDlg->CurrentStep(), 2);
    AlarmConfigLinkAction* pAction = pDlg->ActionStep();
    // The third step opens on the source added first. All actions set below therefore belong to
    // the lobby camera until they are copied.
    QCOMPARE(pAction->CurrentSource().lSrcId, kLobby);
    AlarmConfigLinkLive* pLive = pAction->LiveTab();
    QTRY_VERIFY(alarmcfg_test::NodeOf(pLive->Tree(), TREE_NODE_CAMERA, kLobby).isValid());
    QVERIFY(alarmcfg_test::Check(pLive->Tree(), TREE_NODE_CAMERA, kLobby));
    QTRY_VERIFY(alarmcfg_test::NodeOf(pLive->Tree(), TREE_NODE_CAMERA, kA1).isValid());
    QVERIFY(alarmcfg_test::Check(pLive->Tree(), TREE_NODE_CAMERA, kA1));
    pLive->AddButton()->click();
    QCOMPARE(pLive->RowIds(), (QList<qint64>{kLobby, kA1}));
    pAction->PresetTab()->AddChannels({kLobby});
    auto* pPresetBox = qobject_cast<QComboBox*>(pAction->PresetTab()->Table()->cellWidget(0, 2));
    QVERIFY(pPresetBox);
    // The box's own entries are replaced by a single one with value 1, so the test does not depend
    // on which presets the camera offers. That 1 is what editShowsWhatWasSaved() expects as
    // m_nPresetNo.
    pPresetBox->clear();
    pPresetBox->addItem(QStringLiteral("1[Reception]"), 1);
    pAction->SwitchTab()->AddChannels({kSiren});
    pAction->Tabs()->setCurrentIndex(0);
    Shot(pDlg, QStringLiteral("alarmplan_step3_actions.png"));

    ModalAnswer oCopy("AlarmCfgCopyTo", [this](QDialog* p) {
        auto* pCopy = static_cast<AlarmCfgCopyTo*>(p);
        AlarmSrcModel* pModel = pCopy->SrcList()->Model();
        // Ticks the first target offered. editShowsWhatWasSaved() finds the copied actions on the
        // second rule and none on the third, so this row stands for the second source and not for
        // the lobby camera itself.
        QVERIFY(pModel->setData(pModel->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        // The three boxes select which kinds of action are copied; live view, preset and output
        // are each looked for in the second rule later.
        pCopy->LiveCheck()->setChecked(true);
        pCopy->PresetCheck()->setChecked(true);
        pCopy->SwitchCheck()->setChecked(true);
        Shot(pCopy, QStringLiteral("alarmplan_copy.png"));
        pCopy->slotBtnOk();
    });
    pAction->CopyButton()->click();
    QCOMPARE(oCopy.Shown(), 1);
    pDlg->OkButton()->click();
    m_bWizardDone = true;
}

void tst_AlarmPlanE2e::planAddedThroughTheWizard()
{
    AlarmConfigPlan* pList = OpenPlanTab();
    QVERIFY(pList);
    m_bWizardDone = false;
    ModalAnswer oWizard("AlarmConfigDialog", [this](QDialog* p) {
        FillWizard(static_cast<AlarmConfigDialog*>(p));
        // If filling stopped early, nobody has pressed OK. Rejecting the wizard lets the click on
        // btnAdd return, so the checks after it can report the failure.
        if (!m_bWizardDone)
            p->reject();
    });
    pList->Button("btnAdd")->click();
    QCOMPARE(oWizard.Shown(), 1);
    QVERIFY(m_bWizardDone);
    // The wizard was never told to enable the plan, so "Enabled" is the state a new plan gets. The
    // wait covers the list's refresh.
    QTRY_COMPARE(statusOf(pList, QStringLiteral("Night intrusion")), QStringLiteral("Enabled"));
    Shot(QStringLiteral("alarmplan_list_added.png"));
}

void tst_AlarmPlanE2e::editShowsWhatWasSaved()
{
    AlarmConfigPlan* pList = OpenPlanTab();
    QVERIFY(checkOnly(pList, QStringLiteral("Night intrusion")));
    // A failed check inside the lambda leaves only the lambda. The flag is set after the last one,
    // so the test can tell that every check was reached.
    bool bChecked = false;
    ModalAnswer oWizard("AlarmConfigDialog", [&](QDialog* p) {
        auto* pDlg = static_cast<AlarmConfigDialog*>(p);
        AlarmConfigLinkInfo* pInfo = pDlg->InfoStep();
        QCOMPARE(pInfo->NameEdit()->text(), QStringLiteral("Night intrusion"));
        QCOMPARE(pInfo->TemplateBox()->currentText(), QStringLiteral("Work Day"));
        QVERIFY(pInfo->SoundOn()->isChecked());
        QCOMPARE(pInfo->ContentEdit()->text(), QStringLiteral("${Device}${Alarm Time}"));
        // The text is stored with numbers in place of names: "${Device}" became "${1}" and
        // "${Alarm Time}" became "${3}", while the edit field shows the names again.
        QCOMPARE(pDlg->Plan().m_strSoundText, std::string("${1}${3}"));
        QCOMPARE(pDlg->SourceStep()->SrcList()->Items().size(), 3);
        const std::list<CAlarmLinkRule>& rules = pDlg->ActionStep()->Rules();
        // One rule for each source, in the order the sources were added: two cameras and the panel
        // zone.
        QCOMPARE(int(rules.size()), 3);
        // The first source's actions, and the copy on the second.
        for (auto it = rules.begin(); it != std::next(rules.begin(), 2); ++it) {
            QCOMPARE(int(it->m_lstLinkLive.size()), 2);
            QCOMPARE(it->m_lstLinkPreset.front().m_nPresetNo, 1);
            QCOMPARE(it->m_lstLinkSwitch.front().m_lChnId, kSiren);
        }
        // The zone was not ticked in the copy dialog, so its rule has no live view.
        QVERIFY(rules.back().m_lstLinkLive.empty());
        QCOMPARE(pDlg->ActionStep()->LiveTab()->RowIds(), (QList<qint64>{kLobby, kA1}));
        bChecked = true;
        // Leaves without saving, so the plan stays as it was for the next test.
        p->reject();
    });
    pList->Button("btnEdit")->click();
    QCOMPARE(oWizard.Shown(), 1);
    QVERIFY(bChecked);
}

void tst_AlarmPlanE2e::disableEnableDelete()
{
    AlarmConfigPlan* pList = OpenPlanTab();
    QVERIFY(checkOnly(pList, QStringLiteral("Night intrusion")));
    pList->Button("btnDisable")->click();
    QTRY_COMPARE(statusOf(pList, QStringLiteral("Night intrusion")), QStringLiteral("Disabled"));
    // Disabling also clears the checks, which is why the plan is checked again before each further
    // button.
    QVERIFY(pList->Model()->Checked().isEmpty());
    QVERIFY(checkOnly(pList, QStringLiteral("Night intrusion")));
    pList->Button("btnEnable")->click();
    QTRY_COMPARE(statusOf(pList, QStringLiteral("Night intrusion")), QStringLiteral("Enabled"));
    // The service's plan notice refreshes the list once more (and clears the checks).
    QTest::qWait(300); // no signal tells of the list's refresh on the notice

    QVERIFY(checkOnly(pList, QStringLiteral("Night intrusion")));
    {
        // Answers the question with No. The braces end this watcher before the one that answers
        // Yes is created, so the two never compete for the same message box.
        MessageBoxWatcher oNo(false);
        pList->Button("btnDel")->click();
        QCOMPARE(oNo.texts, QStringList{QStringLiteral("Deleting the plan(s) may affect existing services. Continue?")});
    }
    // Two demo plans and the wizard's own: refusing the question deleted nothing.
    QCOMPARE(pList->Plans().size(), 3);
    MessageBoxWatcher oYes(true);
    pList->Button("btnDel")->click();
    // One question for the one click; the plan then disappears from the list, which is awaited.
    QCOMPARE(oYes.texts.size(), 1);
    QTRY_COMPARE(pList->Plans().size(), 2);
    QCOMPARE(idOf(pList, QStringLiteral("Night intrusion")), qint64(-1));
}

void tst_AlarmPlanE2e::alarmRunsThePlan()
{
    Frame* pFrame = m_pDlg->GetFrame();
    double pan0 = 0, tilt = 0, zoom = 0, pan1 = 0;
    QVERIFY(svc_test::PtzPosition(kLobby, pan0, tilt, zoom));
    svc_test::AlarmSpec spec;
    // An intrusion on the lobby camera is also what the wizard's plan reacted to, with the same
    // cameras and siren. It has to be deleted by now, or it could produce this result in place of
    // the demo plan.
    spec.nAlarmType = ALARM_TYPE_INTRUSION;
    spec.lSourceId = kLobby;
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    QVERIFY(pView);
    // kA1 did not raise the alarm, so its presence shows that a linkage ran and not merely that
    // the source was displayed. Once it is there, the lobby camera is expected without further
    // waiting.
    QTRY_VERIFY(pView->LinkedChannels().contains(kA1));
    QVERIFY(pView->LinkedChannels().contains(kLobby));
    CChannelBean siren;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(kSiren, siren), 0);
    QCOMPARE(siren.nAlarmOutState, 0);
    QVERIFY(svc_test::PtzPosition(kLobby, pan1, tilt, zoom));
    Shot(pView, QStringLiteral("alarmplan_popup.png"));
}

void tst_AlarmPlanE2e::operatorHasNoPlans()
{
    m_pDlg->Logout(true);
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    // Fetched again after the second login; no pointer from the administrator's session is reused.
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_ALARM_CONFIG);
    // Either form is accepted: no tile at all, or one that is hidden.
    QVERIFY(!pTile || pTile->isHidden());
    // CheckModuleAccess() gives 1 for a page the user may open, so every other value counts as
    // refused.
    QVERIFY(Frame::CheckModuleAccess(PAGE_BTN_ALARM_CONFIG) != 1);
    CAlarmPlanBean plan;
    plan.m_strName = "Operator's";
    // Calls the service directly, past the hidden page, to show that it refuses the operator on
    // its own. Adding and deleting both return 5070.
    QCOMPARE(CServiceManager::GetInstance()->AlarmAddPlan(plan), 5070);
    std::list<CBatchTaskResult> items(1);
    // The request names one plan, so the refusal is not the answer to an empty list.
    items.front().lId = 1;
    QCOMPARE(CServiceManager::GetInstance()->AlarmDelPlan(items), 5070);
}

// The test class is defined in this .cpp, so its moc output must be included here for the program
// to link.
QTEST_MAIN(tst_AlarmPlanE2e)
#include "tst_alarmplan_e2e_xvfb.moc"
