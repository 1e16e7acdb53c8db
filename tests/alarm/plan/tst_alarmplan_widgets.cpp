// The alarm plan forms on the demo installation: the notice bridge, batch
// results, the wizard's navigation and storing, the source step's limit and
// filters, the source list, the sub-type families, the action tabs' limits
// and collection, and the copy to other sources.

#include "alarm/plan/alarmcfg_copyto.h"
#include "alarm/plan/alarmconfig_dialog.h"
#include "alarm/plan/alarmconfig_form.h"
#include "alarm/plan/alarmconfig_linkaction.h"
#include "alarm/plan/alarmconfig_linkinfo.h"
#include "alarm/plan/alarmconfig_linklive.h"
#include "alarm/plan/alarmconfig_linkswitch.h"
#include "alarm/plan/alarmconfig_plan.h"
#include "alarm/plan/alarmconfig_planmodel.h"
#include "alarm/plan/alarmconfig_source.h"
#include "alarm/plan/alarmconfig_srclist.h"
#include "alarm/plan/alarmconfig_subtype.h"
#include "alarm/plan/alarmsrc_panel.h"
#include "alarm/plan/soundtextedit.h"
#include "framework/tableviewex.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/alarm/alarm_test_util.h"
#include "tests/alarm/config/alarmcfg_test_util.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>

namespace {

const DEV_ID kNvrA = 101;
const DEV_ID kNvrB = 102;
const CHN_ID kA1 = MakeChnId(1, kNvrA);
const CHN_ID kA2 = MakeChnId(2, kNvrA);
// Serves as the alarm source that is no video channel, for which linking the source's own live
// view is impossible.
const CHN_ID kDoorInput = MakeChnId(9, kNvrB);
// Two bells on one recorder that differ in kind: bellKindFilter expects the first for kind 0 and
// the second for kind 1.
const CHN_ID kBell1 = MakeChnId(13, kNvrB);
const CHN_ID kBell2 = MakeChnId(14, kNvrB);

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The source id comes before the sub-type, which most alarm types here leave at 0. Type, id and
// sub-type together make a source distinct in the source list.
CAlarmSrcBean src(int type, qint64 id, int sub = 0)
{
    CAlarmSrcBean s;
    s.nAlarmType = type;
    s.nSubType = sub;
    s.lSrcId = id;
    return s;
}

// n sources of type 900 + k on NVR Building A's cameras.
QList<CAlarmSrcBean> sources(int n)
{
    // Eight cameras for each type, so no two sources are alike and the list skips none: index 7 is
    // type 900 on channel 8, index 8 is type 901 on channel 1. 128 sources use types 900 to 915.
    QList<CAlarmSrcBean> out;
    for (int i = 0; i < n; ++i)
        out << src(900 + i / 8, MakeChnId(i % 8 + 1, kNvrA));
    return out;
}

// Gives the rule nLive actions on different channels: the first on channel 1 of device 300, the
// second on channel 2 of device 301. With 0 the rule has a source and no live action.
CAlarmLinkRule ruleWith(const CAlarmSrcBean& s, int nLive)
{
    CAlarmLinkRule r;
    r.m_oAlarmSrc = s;
    for (int i = 0; i < nLive; ++i) {
        CLinkLiveBean b;
        b.m_lChnId = MakeChnId(i + 1, 300 + i);
        r.m_lstLinkLive.push_back(b);
    }
    return r;
}

// Returns the first plan of exactly this name. -1 stands for none, but the plan dialog takes -1 as
// "add a new plan", so a name passed on to the dialog must exist.
qint64 planId(const char* name)
{
    std::list<CAlarmPlanInfo> all;
    svc()->AlarmGetAllPlans(all);
    for (const CAlarmPlanInfo& p : all) {
        if (p.m_strName == name)
            return p.m_lPlanId;
    }
    return -1;
}

// The notices as shown: a long one is elided at its end.
bool sameNotices(const QStringList& lstShown, const QStringList& lstExpected)
{
    // Compares in order and by count. A text ending in the ellipsis character matches when the
    // part before it begins the expected text; other texts must be equal.
    if (lstShown.size() != lstExpected.size())
        return false;
    for (int i = 0; i < lstShown.size(); ++i) {
        const QString& a = lstShown.at(i);
        const bool bElided = a.endsWith(QChar(0x2026)) && lstExpected.at(i).startsWith(a.chopped(1));
        if (a != lstExpected.at(i) && !bElided)
            return false;
    }
    return true;
}

} // namespace

// One demo service runs for the whole class, and some tests count on its two plans. A test that
// adds a plan or a device therefore removes it again at its end.
class tst_AlarmPlanWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_oService.Start()); }
    void cleanupTestCase() { m_oService.Stop(); }

    // Only 75 and 76 may reload the plan list. The other two codes must leave it alone although a
    // new plan is waiting in the service.
    void noticeBridge_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("refreshes");
        QTest::newRow("75 plans added or deleted") << 75 << true;
        QTest::newRow("76 plans changed") << 76 << true;
        QTest::newRow("77 wall tasks") << 77 << false;
        QTest::newRow("33 devices") << 33 << false;
    }

    // The form is detached from the service's events, because adding the plan would otherwise send
    // it a notice and refresh the list whatever code is tested.
    void noticeBridge()
    {
        QFETCH(int, code);
        QFETCH(bool, refreshes);
        AlarmConfigForm form;
        // Only the notice handed in here reaches the form.
        svc()->DetachServiceEvent(&form, EVENT_GROUP_ALARM_PLAN);
        const int nBefore = form.PlanList()->Plans().size();
        CAlarmPlanBean p;
        p.m_strName = QStringLiteral("Bridge %1").arg(code).toStdString();
        QCOMPARE(svc()->AlarmAddPlan(p), 0);
        CEventBean event(code, 0, 0, 0);
        form.Update(&event);
        // A refresh may come late, so it is waited for. For the other codes the count is right
        // from the start, so a short wait gives a wrong refresh time to show itself before the
        // final comparison.
        if (refreshes)
            QTRY_COMPARE_WITH_TIMEOUT(form.PlanList()->Plans().size(), nBefore + 1, 5000);
        else
            test_wait::StaysStill(50);
        QCOMPARE(form.PlanList()->Plans().size(), refreshes ? nBefore + 1 : nBefore);
        // The list must hold the plan's id, which the service assigned, so it is looked up by
        // name. Without this the later tests would find a third plan.
        std::list<CBatchTaskResult> items(1);
        items.front().lId = planId(p.m_strName.c_str());
        QCOMPARE(svc()->AlarmDelPlan(items), 0);
    }

    // Full success gives no notice at all. As soon as one item fails, the user gets the counts.
    void batchResults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("unknownToo");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("plansAfter");
        QTest::newRow("enable, all succeed") << "btnEnable" << false << true << QStringList() << 2;
        QTest::newRow("enable, one fails") << "btnEnable" << true << true
                                           << QStringList{QStringLiteral("Result: 2 succeeded, 1 failed.")} << 2;
        QTest::newRow("delete answered No") << "btnDel" << true << false << QStringList() << 2;
    }

    // Checks both demo plans directly in the model and, if asked, an id that no plan has. Three
    // checks with one unknown give "2 succeeded, 1 failed".
    void batchResults()
    {
        QFETCH(QString, button);
        QFETCH(bool, unknownToo);
        QFETCH(bool, yes);
        QFETCH(QStringList, notices);
        QFETCH(int, plansAfter);
        AlarmConfigPlan list;
        list.Refresh();
        for (const CAlarmPlanInfo& p : list.Plans())
            list.Model()->Checked() << p.m_lPlanId;
        if (unknownToo)
            list.Model()->Checked() << 0x100000000LL;
        test_notices::Notices oNotices;
        // Answers the message box with the row's Yes or No; without it the click would wait in the
        // modal box.
        MessageBoxWatcher oBox(yes);
        list.Button(button.toLatin1().constData())->click();
        QCOMPARE(oNotices.Texts(), notices);
        QCOMPARE(list.Plans().size(), plansAfter);
        if (!yes)
            QCOMPARE(list.Model()->Checked().size(), 3);  // No keeps the checks
    }

    // Editing takes exactly one plan and the batch commands at least one, hence the two texts.
    void emptySelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("notice");
        QTest::newRow("edit") << "btnEdit" << "Please select one item.";
        QTest::newRow("delete") << "btnDel" << "Please select at least one item.";
        QTest::newRow("enable") << "btnEnable" << "Please select at least one item.";
        QTest::newRow("disable") << "btnDisable" << "Please select at least one item.";
    }

    void emptySelection()
    {
        QFETCH(QString, button);
        QFETCH(QString, notice);
        AlarmConfigPlan list;
        list.Refresh();
        test_notices::Notices oNotices;
        list.Button(button.toLatin1().constData())->click();
        QCOMPARE(oNotices.Texts(), QStringList{notice});
    }

    // After a failed refresh the list is empty, so the checks must go with it. Otherwise "Delete"
    // would act on plans that are no longer on the screen.
    void failedRefreshClearsTheChecks()
    {
        AlarmConfigPlan list;
        list.Refresh();
        list.Model()->Checked() << list.Plans().first().m_lPlanId;
        test_notices::Notices oNotices;
        svc_test::FailOperation("AlarmGetAllPlans", 1001);
        list.Refresh();
        // Lifted before the checks, since a failed check leaves the function at once and would
        // hand the injected failure on to the next test.
        svc_test::ClearFailures();
        QVERIFY(list.Plans().isEmpty());
        QVERIFY(list.Model()->Checked().isEmpty());
        list.Button("btnDel")->click();
        // The failed refresh can raise a notice as well, so only the last one is compared.
        QCOMPARE(oNotices.Texts().last(), QStringLiteral("Please select at least one item."));
    }

    // The steps count from 0: plan information, sources, linked actions. Each row gives the state,
    // the button pressed, the one expected message and the step the wizard is on afterwards.
    void wizardNavigation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withTemplate");
        QTest::addColumn<bool>("source");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("step");
        const QString taken = TxtErrCode::GetInstance()->GetErrText(2033);
        // The name is empty as well here, so the row fixes the order of the checks: the template
        // is asked for before the name.
        QTest::newRow("no template comes first") << "" << false << false << "btnNext"
                                                 << "Please select one time template." << 0;
        QTest::newRow("empty name") << "" << true << false << "btnNext" << "Please enter alarm plan name." << 0;
        QTest::newRow("blank name") << "   " << true << false << "btnNext" << "Please enter alarm plan name." << 0;
        QTest::newRow("name taken") << "Lobby intrusion" << true << false << "btnNext" << taken << 0;
        // The first step passes its checks and the second does not, so the jump to the third step
        // ends on the second, where the source is missing.
        QTest::newRow("third step without source") << "New" << true << false << "btnLink"
                                                   << "Please add at least one alarm source." << 1;
        QTest::newRow("next") << "New" << true << false << "btnNext" << "" << 1;
        QTest::newRow("third step with a source") << "New" << true << true << "btnLink" << "" << 2;
        QTest::newRow("first step needs nothing") << "" << false << false << "btnGlobal" << "" << 0;
    }

    void wizardNavigation()
    {
        QFETCH(QString, name);
        QFETCH(bool, withTemplate);
        QFETCH(bool, source);
        QFETCH(QString, press);
        QFETCH(QString, message);
        QFETCH(int, step);
        AlarmConfigDialog dlg(-1);
        dlg.InfoStep()->NameEdit()->setText(name);
        // A new dialog starts with a template chosen, so the case without one has to be made.
        if (!withTemplate)
            dlg.InfoStep()->ClearTemplate();
        if (source)
            dlg.SourceStep()->SrcList()->AddAlarmSrcList({src(501, kA1)});
        test_notices::Notices oNotices;
        MessageBoxWatcher oBox(true);
        if (press == QLatin1String("btnNext"))
            dlg.on_btnNext_clicked();
        else if (press == QLatin1String("btnLink"))
            dlg.on_btnLink_clicked();
        else
            dlg.on_btnGlobal_clicked();
        // A message may come as a message box or as a notice. Joining both lists also shows that
        // no second message appeared.
        QStringList shown = oBox.texts + oNotices.Texts();
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(dlg.CurrentStep(), step);
        // The dialog is never shown, so isHidden is asked, which tells whether the button itself
        // was hidden.
        QCOMPARE(dlg.OkButton()->isHidden(), step == 0);
    }

    // Adds a plan through the dialog, opens it again and presses OK without a change. Both ways
    // must end as accepted, and the second must not disturb what is stored.
    void addAgainstModify()
    {
        {
            AlarmConfigDialog dlg(-1);
            QVERIFY(dlg.IsAdd());
            dlg.InfoStep()->NameEdit()->setText(QStringLiteral("  Added  "));
            dlg.SourceStep()->SrcList()->AddAlarmSrcList({src(501, kA1), src(503, kA2)});
            dlg.on_btnOK_clicked();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        // The name was typed with blanks around it and is found without them, so the dialog trims
        // it before storing.
        const qint64 id = planId("Added");
        QVERIFY(id > 0);
        CAlarmPlanBean stored;
        QCOMPARE(svc()->AlarmGetPlan(id, stored), 0);
        QCOMPARE(int(stored.m_lstLinkRule.size()), 2);
        {
            AlarmConfigDialog dlg(id);
            QVERIFY(!dlg.IsAdd());
            QCOMPARE(dlg.LoadResult(), 0);
            dlg.on_btnOK_clicked();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        CAlarmPlanBean again;
        QCOMPARE(svc()->AlarmGetPlan(id, again), 0);
        // The rule ids must survive an unchanged save, which shows that the rules are kept and not
        // created anew.
        QCOMPARE(again.m_lstLinkRule.front().m_lRuleId, stored.m_lstLinkRule.front().m_lRuleId);
        QCOMPARE(again.m_lstLinkRule.back().m_lRuleId, stored.m_lstLinkRule.back().m_lRuleId);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = id;
        QCOMPARE(svc()->AlarmDelPlan(items), 0);

        // A plan that cannot be read builds no steps and offers nothing.
        AlarmConfigDialog gone(0x100000000LL + id);
        // The load error stays readable in LoadResult. As the steps were never built, InfoStep is
        // null and every caller has to expect that; ShowStep refuses instead of using them.
        QCOMPARE(gone.LoadResult(), 8);
        QVERIFY(!gone.InfoStep());
        QVERIFY(!gone.ShowStep(1));
    }

    // The change is made only in the dialog's copy of the plan, then loaded again into the step.
    // Template 77 is not in the list.
    void missingTemplateLeavesNoEntry()
    {
        AlarmConfigDialog dlg(planId("Lobby intrusion"));
        dlg.Plan().m_lTemplateId = 77;
        dlg.InfoStep()->LoadPlan(dlg.Plan());
        // No entry is chosen. Falling back to the first template would change the plan without the
        // user noticing.
        QCOMPARE(dlg.InfoStep()->GetTemplateIndex(), -1);
        MessageBoxWatcher oBox(true);
        dlg.on_btnNext_clicked();
        QCOMPARE(oBox.texts, QStringList{QStringLiteral("Please select one time template.")});
        CAlarmPlanBean saved;
        dlg.InfoStep()->SavePlan(saved);
        // With no template chosen 0 is saved, not the id that could not be found.
        QCOMPARE(saved.m_lTemplateId, qint64(0));
    }

    // The stored text uses numbered tokens and the box shows their names: ${3} is shown as ${Alarm
    // Time} and ${1} as ${Device}. Saving has to turn them back, so the stored text must come out
    // unchanged.
    void tokenRoundTrip()
    {
        AlarmConfigLinkInfo info;
        CAlarmPlanBean p;
        p.m_strSoundText = "Alarm at ${3} from ${1}";
        info.LoadPlan(p);
        QCOMPARE(info.ContentEdit()->text(), QStringLiteral("Alarm at ${Alarm Time} from ${Device}"));
        CAlarmPlanBean back;
        info.SavePlan(back);
        QCOMPARE(back.m_strSoundText, p.m_strSoundText);
        // The two tokens already in the text are missing from the menu; the three others are
        // offered.
        QStringList menu;
        for (QAction* a : info.ExpressionMenu()->actions())
            menu << a->text();
        QCOMPARE(menu, (QStringList{QStringLiteral("${Organization}"), QStringLiteral("${Alarm Source}"),
                                    QStringLiteral("${Alarm Type}")}));
    }

    // The limit is 128. With 126 listed and 4 new, two are taken and two dropped with a notice.
    // Sources listed already take no place, so adding them again to a full list is silent.
    void sourceLimit_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("fresh");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("notice");
        QTest::newRow("128 + 1") << 128 << 1 << 128 << true;
        QTest::newRow("126 + 4") << 126 << 4 << 128 << true;
        QTest::newRow("127 + 1") << 127 << 1 << 128 << false;
        QTest::newRow("128, listed ones only") << 128 << 0 << 128 << false;
    }

    // Fills the list directly, then adds through the step, which is where the limit is applied.
    void sourceLimit()
    {
        QFETCH(int, listed);
        QFETCH(int, fresh);
        QFETCH(int, after);
        QFETCH(bool, notice);
        AlarmConfigSource step;
        step.SrcList()->SetAlarmSrcList(sources(listed));
        QList<qint64> ids;
        QList<CAlarmSrcBean> have;
        step.SrcList()->GetAlarmSrcList(have);
        // Listed ones again, then fresh channels of NVR Building B.
        step.PickType(ALARM_GROUP_VCA, 900);
        // The first listed source is type 900 on channel 1. With type 900 picked, its id makes a
        // source that is listed already and has to be skipped before the limit is counted.
        ids << have.first().lSrcId;
        for (int i = 0; i < fresh; ++i)
            ids << MakeChnId(i + 1, kNvrB);
        test_notices::Notices oNotices;
        step.AddSources(ids);
        QCOMPARE(step.SrcList()->Items().size(), after);
        QCOMPARE(oNotices.Texts(), notice ? QStringList{QStringLiteral("Up to 128 alarm sources are allowed.")}
                                          : QStringList());
    }

    // Follows one list through adding, numbering, checking and searching. The later checks build
    // on the rows and the check marks left by the earlier ones.
    void sourceList()
    {
        AlarmConfigSrcList list;
        list.SetListMode(true, false);
        list.SetAlarmSrcList({src(501, kA1), src(904, kA2)});
        QCOMPARE(list.Items().first().nNo, 0);
        list.AddAlarmSrcList({src(501, kA1), src(701, kA1, 3), src(701, kA1, 4)});
        // Two listed and three offered, one of them a repeat: 2 + 3 - 1 = 4.
        QCOMPARE(list.Items().size(), 4);  // the listed source is skipped, another sub-type is new
        QCOMPARE(list.Items().at(2).nNo, 2);
        // nNo counts from 0 and the number column from 1, so row 3 shows "4".
        QCOMPARE(list.Model()->index(3, 1).data().toString(), QStringLiteral("4"));
        QCOMPARE(list.Model()->index(0, 2).data().toString(), QStringLiteral("NVR Building A:A Entrance"));
        // Checked 3rd, then 1st: handed back in that order.
        list.Model()->setData(list.Model()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
        list.Model()->setData(list.Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        QList<CAlarmSrcItem> checked;
        list.GetCheckedItems(checked);
        QCOMPARE(checked.size(), 2);
        QCOMPARE(checked.first().nNo, 2);
        QCOMPARE(checked.last().nNo, 0);
        // The keyword "2" finds row 2 by its number, and the lobby camera.
        list.KeyEdit()->setText(QStringLiteral("2"));
        list.on_btnSearch_clicked();
        QVERIFY(!list.Table()->isRowHidden(1));
        QVERIFY(list.Table()->isRowHidden(2));
        // A search drops all check marks, so no row hidden by it can remain checked.
        QVERIFY(list.Model()->Checked().isEmpty());
        // An empty list added to changes nothing.
        list.AddAlarmSrcList({});
        QCOMPARE(list.Items().size(), 4);
    }

    // Both ends of the range count: 100400 and 100999 are door sub-types, their outer neighbours
    // are not. The negative code would pass a test that looked at the digits without the sign.
    void subTypeFamily_data()
    {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<bool>("door");
        QTest::newRow("100399") << qint64(100399) << false;
        QTest::newRow("100400") << qint64(100400) << true;
        QTest::newRow("100999") << qint64(100999) << true;
        QTest::newRow("101000") << qint64(101000) << false;
        QTest::newRow("negative") << qint64(-100500) << false;
    }

    void subTypeFamily()
    {
        QFETCH(qint64, code);
        QFETCH(bool, door);
        QCOMPARE(AlarmConfigSubType::IsDoorSubType(code), door);
    }

    // For each group and picked type, the table gives the channels and devices the source tree
    // must offer and the alarm type of the resulting source. In groups 5005, 5006 and 5007 that
    // type differs from the picked value: picking 3 in 5005 gives type 701.
    void groupFilters_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("chnType");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("devices");
        QTest::addColumn<int>("sourceType");
        QTest::newRow("device") << 5000 << 19 << 11 << 2 << true << 19;
        QTest::newRow("video channel") << 5002 << 501 << 0 << 2 << false << 501;
        QTest::newRow("alarm panel") << 5005 << 3 << 6 << 2 << false << 701;
        QTest::newRow("door access") << 5006 << 100401 << 7 << 2 << false << 801;
        QTest::newRow("bell kind 1") << 5007 << 1 << 9 << 1 << false << 601;
        QTest::newRow("event types: devices of set A") << 5008 << 701 << 11 << 2 << true << 701;
    }

    void groupFilters()
    {
        QFETCH(int, group);
        QFETCH(int, type);
        QFETCH(int, chnType);
        QFETCH(int, filter);
        QFETCH(bool, devices);
        QFETCH(int, sourceType);
        AlarmConfigSource::GroupFilter f;
        QVERIFY(AlarmConfigSource::FilterOfGroup(group, type, f));
        QCOMPARE(f.nChnType, chnType);
        QCOMPARE(f.nChnFilter, filter);
        QCOMPARE(f.bDevices, devices);
        QVERIFY(!f.setDevType.isEmpty());
        QCOMPARE(AlarmConfigSource::SourceOf(group, type, 5).nAlarmType, sourceType);
        // An unknown group has no filter, and the return value says so.
        QVERIFY(!AlarmConfigSource::FilterOfGroup(0, type, f));
    }

    // Each kind must show its own bell and hide the other, so a filter that lets everything
    // through fails as well.
    void bellKindFilter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("Seho") << 0 << true << false;
        QTest::newRow("Hitec") << 1 << false << true;
    }

    void bellKindFilter()
    {
        QFETCH(int, kind);
        QFETCH(bool, first);
        QFETCH(bool, second);
        AlarmConfigSource step;
        step.PickType(ALARM_GROUP_EXTERNAL, kind);
        // The tree is built in the background. Looking for a missing node before it is complete
        // would succeed for the wrong reason.
        QTRY_VERIFY(!step.SrcPanel()->IsBuilding() && step.SrcPanel()->GetModel()->rowCount() > 0);
        QTRY_COMPARE(alarmcfg_test::NodeOf(step.SrcPanel(), TREE_NODE_ALARM_IN, kBell1).isValid(), first);
        QCOMPARE(alarmcfg_test::NodeOf(step.SrcPanel(), TREE_NODE_ALARM_IN, kBell2).isValid(), second);
    }

    // Two limits apply together: 16 rows in the tab, and 256 actions of one type in the plan,
    // counting those of the other sources. With 250 elsewhere only 6 of 10 fit.
    void tabLimits_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("fresh");
        QTest::addColumn<int>("after");
        QTest::addColumn<QStringList>("notices");
        const QString per = QStringLiteral("Up to 16 triggered actions are allowed.");
        const QString plan = QStringLiteral("Up to 256 triggered actions of the same type (live view, goto preset, or "
                                            "alarm output) are allowed in one alarm plan.");
        QTest::newRow("10 + 10") << 10 << 0 << 10 << 16 << QStringList{per};
        QTest::newRow("others 250") << 0 << 250 << 10 << 6 << QStringList{plan};
        // One of the five fits, and it reaches both limits at once: 15 + 1 = 16 rows and 240 + 16
        // = 256 in the plan. Both notices must appear, the tab's first.
        QTest::newRow("15 rows, others 240, 5 new") << 15 << 240 << 5 << 16 << QStringList{per, plan};
        QTest::newRow("others 256") << 0 << 256 << 1 << 0 << QStringList{plan};
        // Channels that have a row already are offered again and must neither be doubled nor cause
        // a notice.
        QTest::newRow("only rows held") << 4 << 0 << 0 << 4 << QStringList();
    }

    void tabLimits()
    {
        QFETCH(int, rows);
        QFETCH(int, others);
        QFETCH(int, fresh);
        QFETCH(int, after);
        QFETCH(QStringList, notices);
        AlarmConfigLinkSwitch tab;
        // The tab asks for the number of actions held by the other sources through a reference
        // argument of its signal. The receiver has to write it before the emit returns, so this
        // must be a direct call.
        connect(&tab, &AlarmConfigLinkSwitch::link_switch_changed, this, [others](qint32& n) { n = others; });
        QList<qint64> held;
        for (int i = 0; i < rows; ++i)
            held << MakeChnId(i + 1, 700);
        tab.AddChannels(held);
        QCOMPARE(tab.Table()->rowCount(), rows);
        // The rows already present come first, followed by channels of another device, so none of
        // the fresh ones is taken for a repeat.
        QList<qint64> ids = held;
        for (int i = 0; i < fresh; ++i)
            ids << MakeChnId(i + 1, 800);
        test_notices::Notices oNotices;
        tab.AddChannels(ids);
        QCOMPARE(tab.Table()->rowCount(), after);
        // The text about the plan's limit is long and may be shown elided, so the comparison
        // allows for it.
        QVERIFY2(sameNotices(oNotices.Texts(), notices), qPrintable(oNotices.Texts().join(QLatin1Char('|'))));
    }

    // Collects the tab's actions in three states: the table, the linked source, and a source that
    // cannot be linked. The same output list and flag are used throughout, so each call has to
    // replace what the last one left.
    void liveTabCollects()
    {
        AlarmConfigLinkLive tab;
        // An unreadable channel keeps its action; an empty play time is 30.
        CLinkLiveBean gone;
        gone.m_lChnId = MakeChnId(40, kNvrA);
        gone.m_nPlayTime = 60;
        CLinkLiveBean a1;
        a1.m_lChnId = kA1;
        a1.m_nPlayTime = -1;
        tab.SetLinkActions({gone, a1}, false);
        QCOMPARE(tab.Table()->item(0, 1)->text(), QStringLiteral("Unknown channel"));
        QCOMPARE(qobject_cast<CustomEdit*>(tab.Table()->cellWidget(1, 2))->text(), QStringLiteral("30"));
        // The box showed 30 for a stored time of -1. Emptied by the user, it must again be
        // collected as 30.
        qobject_cast<CustomEdit*>(tab.Table()->cellWidget(1, 2))->clear();
        std::list<CLinkLiveBean> out;
        // Starts as true, so the check below proves that the call wrote false into it.
        bool link = true;
        tab.GetLinkActions(out, kA2, link);
        QVERIFY(!link);
        QCOMPARE(int(out.size()), 2);
        // The action of an unreadable channel is handed back with its own 60 seconds; saving a
        // plan must not lose it.
        QCOMPARE(out.front().m_lChnId, gone.m_lChnId);
        QCOMPARE(out.front().m_nPlayTime, 60);
        QCOMPARE(out.back().m_nPlayTime, 30);

        // "Link Alarm Source": one record on the source's own channel.
        tab.SetLinkSrcEnable(true);
        tab.LinkSrcCheck()->setChecked(true);
        // Called by hand so that the tab is in link mode before the time is typed in.
        tab.slotChangeState();
        tab.LinkTimeEdit()->setText(QStringLiteral("45"));
        tab.GetLinkActions(out, kA2, link);
        QVERIFY(link);
        // The two table rows are not collected in this mode. The single record takes the channel
        // passed in, which is the source's, and the time from the link box.
        QCOMPARE(int(out.size()), 1);
        QCOMPARE(out.front().m_lChnId, kA2);
        QCOMPARE(out.front().m_nPlayTime, 45);
        QCOMPARE(tab.m_lLinkPlayTime, 45);
        // A source that is no video channel: table mode, no flag.
        tab.SetLinkActions({a1}, true);
        tab.SetLinkSrcEnable(false);
        tab.GetLinkActions(out, kDoorInput, link);
        QVERIFY(!link);
        QVERIFY(out.empty());
    }

    // Return in the keyword box of the "Copy To" dialog searches and goes no
    // further: the dialog, ready to copy, stays open as it was (its default
    // button, the title bar's maximise button, is not pressed).
    void copyToKeywordReturnSearches()
    {
        AlarmCfgCopyTo dlg({src(501, kA1), src(904, kA2)});
        // With an action ticked and a target checked the dialog could really copy, so a Return
        // that went too far would have an effect to be seen.
        dlg.findChild<CustomCheck*>(QStringLiteral("checkLive"))->setChecked(true);
        AlarmConfigSrcList* pList = dlg.SrcList();
        pList->Model()->setData(pList->Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        // open returns at once, while exec would block the test.
        dlg.open();
        QApplication::setActiveWindow(&dlg);
        // Only an active window gives its edit the focus, and the key must go through the focused
        // edit to be a fair trial.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        pList->KeyEdit()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(pList->KeyEdit()->hasFocus());
        QTest::keyClicks(pList->KeyEdit(), QStringLiteral("Lobby"));
        // Taken right before Return, so a maximised or resized window shows up in the comparison.
        const QRect rcShown = dlg.geometry();
        QTest::keyClick(pList->KeyEdit(), Qt::Key_Return);
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!dlg.IsMaximized());
        QCOMPARE(dlg.geometry(), rcShown);
        // The search itself has to run as well: the entrance camera is filtered out and the lobby
        // camera stays.
        QVERIFY(pList->Table()->isRowHidden(0));
        QVERIFY(!pList->Table()->isRowHidden(1));
    }

    // The shown source has 16 live actions and the copy adds 16 more, the 32 in the row names. 224
    // + 32 = 256 just fits; 225 + 32 = 257 does not, and the target keeps what it had.
    void copy_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("targetAfter");
        QTest::addColumn<bool>("notice");
        QTest::newRow("224 + 32 fits") << 16 << 224 << 0 << 16 << false;
        QTest::newRow("225 + 32 stops") << 16 << 225 << 0 << 0 << true;
        // The target's five are replaced: 229 - 5 + 32 = 256.
        QTest::newRow("replaced, not appended") << 16 << 224 << 5 << 16 << false;
    }

    // Three rules in a fixed order: the one shown, one that only fills up the plan's total, and
    // the target. Their sources share a channel and differ in alarm type.
    void copy()
    {
        QFETCH(int, shown);
        QFETCH(int, other);
        QFETCH(int, target);
        QFETCH(int, targetAfter);
        QFETCH(bool, notice);
        AlarmConfigLinkAction step;
        const CAlarmSrcBean sShown = src(501, kA1), sOther = src(502, kA1), sTarget = src(503, kA1);
        std::list<CAlarmLinkRule> rules;
        rules.push_back(ruleWith(sShown, shown));
        CAlarmLinkRule big = ruleWith(sOther, 0);
        // Default actions will do, since this rule is only counted.
        for (int i = 0; i < other; ++i)
            big.m_lstLinkLive.push_back(CLinkLiveBean());
        rules.push_back(big);
        rules.push_back(ruleWith(sTarget, target));
        step.SetLinkRules(rules);
        // Loading the rules shows the first one, and that is the one copied from.
        QCOMPARE(step.CurrentSource(), sShown);
        QCOMPARE(step.LiveTab()->Table()->rowCount(), shown);
        test_notices::Notices oNotices;
        // The item's 2 is the target's position, counted from 0. Only the first flag is set, so
        // only live view actions are copied.
        step.CopyLinkActions({CAlarmSrcItem{2, sTarget}}, true, false, false, false);
        std::list<CAlarmLinkRule> out;
        step.GetLinkRules(out);
        QCOMPARE(int(out.back().m_lstLinkLive.size()), notice ? target : targetAfter);
        QCOMPARE(oNotices.Count() > 0, notice);
    }

    // The plan starts with 16 + 216 = 232 actions. The first target brings it to 248, and the
    // second would need 264, over the limit of 256. The copy stops there and does not take back
    // the first target.
    void copyStopKeepsEarlierTargets()
    {
        AlarmConfigLinkAction step;
        const CAlarmSrcBean sShown = src(501, kA1), sBig = src(502, kA1), sC = src(503, kA1), sD = src(505, kA1);
        CAlarmLinkRule big = ruleWith(sBig, 0);
        for (int i = 0; i < 216; ++i)
            big.m_lstLinkLive.push_back(CLinkLiveBean());
        std::list<CAlarmLinkRule> rules = {ruleWith(sShown, 16), big, ruleWith(sC, 0), ruleWith(sD, 0)};
        step.SetLinkRules(rules);
        step.CopyLinkActions({CAlarmSrcItem{2, sC}, CAlarmSrcItem{3, sD}}, true, false, false, false);
        std::list<CAlarmLinkRule> out;
        step.GetLinkRules(out);
        QCOMPARE(int(std::next(out.begin(), 2)->m_lstLinkLive.size()), 16);
        QCOMPARE(int(out.back().m_lstLinkLive.size()), 0);
    }

    // In link mode the copy carries over the link and its time, not the channel. A target that is
    // a video channel gets one action on itself, in place of its three.
    void copyInLinkMode()
    {
        AlarmConfigLinkAction step;
        CAlarmLinkRule shown = ruleWith(src(501, kA1), 0);
        CLinkLiveBean own;
        own.m_lChnId = kA1;
        own.m_nPlayTime = 40;
        shown.m_lstLinkLive.push_back(own);
        shown.m_bLinkAlarmSrc = true;
        CAlarmLinkRule video = ruleWith(src(501, kA2), 3);
        CAlarmLinkRule input = ruleWith(src(601, kDoorInput), 2);
        std::list<CAlarmLinkRule> rules = {shown, video, input};
        step.SetLinkRules(rules);
        // The stored flag must have put the tab into link mode, or the copy below would test the
        // table instead.
        QVERIFY(step.LiveTab()->IsLinkSrcMode());
        step.CopyLinkActions({CAlarmSrcItem{1, video.m_oAlarmSrc}, CAlarmSrcItem{2, input.m_oAlarmSrc}}, true, true,
                             false, false);
        std::list<CAlarmLinkRule> out;
        step.GetLinkRules(out);
        const CAlarmLinkRule& v = *std::next(out.begin());
        QVERIFY(v.m_bLinkAlarmSrc);
        QCOMPARE(int(v.m_lstLinkLive.size()), 1);
        QCOMPARE(v.m_lstLinkLive.front().m_lChnId, kA2);
        QCOMPARE(v.m_lstLinkLive.front().m_nPlayTime, 40);
        // A door input has no live view to link, so the flag stays off. Its two earlier actions
        // are replaced by nothing.
        QVERIFY(!out.back().m_bLinkAlarmSrc);
        QVERIFY(out.back().m_lstLinkLive.empty());
    }

    // An empty rule list is enough to build the type tree, which depends on the devices and alarm
    // types the service knows.
    void typeTreeGroups()
    {
        AlarmConfigSource step;
        step.SetAlarmRules({});
        TreeModel* pModel = step.TypeModel();
        // The demo has an alarm panel, a door device and emergency bells.
        for (int nGroup : {5000, 5002, 5003, 5004, 5005, 5006, 5007})
            QVERIFY2(pModel->FindItem(nGroup, TREE_NODE_NONE), qPrintable(QString::number(nGroup)));
        // Searched below group 5007 only, as a small number like 1 may be used as a type in other
        // groups too.
        TreeItem* pBell = pModel->FindItem(1, TREE_NODE_ALARM_TYPE, pModel->FindItem(5007, TREE_NODE_NONE));
        QVERIFY(pBell);
        QCOMPARE(pBell->GetBean().strText, QStringLiteral("Hitec Emergency Bell"));
        // Recovery types get no node.
        QVERIFY(!pModel->FindItem(502, TREE_NODE_ALARM_TYPE));
        // The partner of the check above: 501 is found by the same search, so the missing 502 is
        // not due to a wrong lookup.
        QVERIFY(pModel->FindItem(501, TREE_NODE_ALARM_TYPE));
    }

    void typeTreeListsEachTypeOnce()
    {
        AlarmConfigSource step;
        step.SetAlarmRules({});
        TreeModel* pModel = step.TypeModel();
        // Within a group no text twice (codes 3 and 9 share "Disk Abnormal").
        QStringList lstDoubled;
        int nTypes = 0;
        // A std::function, because the lambda calls itself for the children and needs a name it
        // can capture.
        const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            // A fresh set for each parent: the same text may appear in two groups, but not twice
            // in one.
            QSet<QString> setSeen;
            for (int i = 0; i < pModel->rowCount(parent); ++i) {
                const QModelIndex idx = pModel->index(i, 0, parent);
                const TreeItem* pItem = TreeModel::ItemOf(idx);
                if (pItem && pItem->GetBean().lNodeType == TREE_NODE_ALARM_TYPE) {
                    ++nTypes;
                    const QString strText = pItem->GetBean().strText;
                    if (setSeen.contains(strText))
                        lstDoubled << strText;
                    setSeen.insert(strText);
                }
                walk(idx);
            }
        };
        walk(QModelIndex());
        // Guards against a tree that is empty or almost empty, in which no text could be doubled.
        QVERIFY(nTypes > 20);
        QVERIFY2(lstDoubled.isEmpty(), qPrintable(lstDoubled.join(QStringLiteral("; "))));
        TreeItem* pDevice = pModel->FindItem(ALARM_GROUP_DEVICE, TREE_NODE_NONE);
        // Of the two codes with the same text, 3 stays and 9 is left out. The group is given
        // because 3 is also a type of the alarm panel group.
        QVERIFY(pModel->FindItem(3, TREE_NODE_ALARM_TYPE, pDevice));
        QVERIFY(!pModel->FindItem(9, TREE_NODE_ALARM_TYPE, pDevice));
    }

    // The question is asked only when a rule uses the sub-type. No keeps it, Yes deletes it.
    void subTypeInUseIsDeletedAfterAQuestion_data()
    {
        QTest::addColumn<bool>("used");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("removed");
        QTest::newRow("unused: no question") << false << true << 0 << true;
        QTest::newRow("used, No") << true << false << 1 << false;
        QTest::newRow("used, Yes") << true << true << 1 << true;
    }

    void subTypeInUseIsDeletedAfterAQuestion()
    {
        QFETCH(bool, used);
        QFETCH(bool, yes);
        QFETCH(int, questions);
        QFETCH(bool, removed);
        std::list<qint64> host = {1, 2, 3}, door = {100401};
        // The first and the last row delete sub-type 3, so each row starts by setting the offered
        // sub-types again.
        svc()->InitAlarmSubType(host, door);
        AlarmConfigSource step;
        std::list<CAlarmLinkRule> rules;
        if (used)
            rules.push_back(ruleWith(src(701, MakeChnId(3, 480), 3), 0));
        step.SetAlarmRules(rules);
        // The click below passes an invalid index, so the delete has to act on the current item
        // chosen here.
        QVERIFY(step.TypeModel()->SetCurrentItem(3, TREE_NODE_ALARM_TYPE));
        MessageBoxWatcher oBox(yes);
        QModelIndex idx;
        step.OnClickAlarmTypeTree(AlarmConfigSource::kBtnDel, idx);
        QCOMPARE(oBox.texts.size(), questions);
        std::list<qint64> offered;
        svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, offered);
        // The service's list changes at once and is compared without waiting; both sides are true
        // exactly when the deletion was expected and took place.
        QCOMPARE(std::find(offered.begin(), offered.end(), 3) == offered.end(), removed);
        // The tree follows 500 ms later.
        const auto panelType = [&step] {
            // Looks up the model and the item anew on each call, because the items may be replaced
            // when the tree is rebuilt.
            TreeModel* pModel = step.TypeModel();
            return pModel->FindItem(3, TREE_NODE_ALARM_TYPE, pModel->FindItem(5005, TREE_NODE_NONE));
        };
        QVERIFY(removed || panelType());
        if (removed)
            QTRY_VERIFY(!panelType());
        // Deleting the sub-type takes it out of the offer only. The source that uses it stays in
        // the plan's list.
        QCOMPARE(step.SrcList()->Items().size(), used ? 1 : 0);
    }

    // A device added in the service must appear in a tree that is already open, without a reload
    // by hand.
    void treesFollowDeviceNotices()
    {
        AlarmConfigLinkLive tab;
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        // The first build has to be finished before the device is added. Otherwise the camera
        // could get into the tree through that build and the notice would prove nothing.
        QTRY_VERIFY(alarmcfg_test::NodeOf(tab.Tree(), TREE_NODE_CAMERA, kA1).isValid());
        std::list<CDeviceBean> lst(1);
        lst.front().strName = "Gate camera";
        lst.front().strIp = "192.0.2.77";
        lst.front().nPort = 80;
        lst.front().nDevType = 2;
        QCOMPARE(svc()->DevAddElement(lst), 0);
        QVERIFY(svc_test::WaitForEvents());
        // The service writes the new device's id into the list passed to it, and the camera is
        // that device's channel 1.
        const CHN_ID lNew = MakeChnId(1, lst.front().lDevId);
        QTRY_VERIFY_WITH_TIMEOUT(alarmcfg_test::NodeOf(tab.Tree(), TREE_NODE_CAMERA, lNew).isValid(), 5000);
        // Takes the camera out again, so the shared demo installation is left as it was found.
        std::list<qint64> del = {lst.front().lDevId};
        QCOMPARE(svc()->DevDelElements(del), 0);
    }

private:
    alarm_test::DemoService m_oService;
};

QTEST_MAIN(tst_AlarmPlanWidgets)
#include "tst_alarmplan_widgets.moc"
