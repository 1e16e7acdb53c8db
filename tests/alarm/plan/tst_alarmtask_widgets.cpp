// The alarm-to-wall task forms on the demo installation: the task list as
// the plan list's twin, the task tree's picks and rebuilds, the wall tab's
// load and collect, and the task editor's text budget, wall choice and the
// record OK sends.

#include "alarm/plan/alarmconfig_form.h"
#include "alarm/plan/alarmconfig_linkwall.h"
#include "alarm/plan/alarmconfig_plan.h"
#include "alarm/plan/alarmconfig_planmodel.h"
#include "alarm/plan/alarmconfig_wall.h"
#include "alarm/plan/alarmconfig_walldlg.h"
#include "alarm/plan/alarmconfig_wallmodel.h"
#include "alarm/plan/alarmtask_panel.h"
#include "alarm/plan/soundtextedit.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "wall/canvas/wall_scene.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/alarm/alarm_test_util.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"
#include "wall/config/wall_splitdlg.h"
#include "wall/config/wall_wnd.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

const WALL_ID kMainWall = 1;
const WALL_ID kLargeWall = 2;
const qint64 kLobbyTask = 1;
const qint64 kLargeTask = 2;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

QTreeWidgetItem* taskNode(AlarmTaskPanel& panel, qint64 lTaskId)
{
    QTreeWidget* pTree = panel.Tree();
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pWall = pTree->topLevelItem(i);
        for (int j = 0; j < pWall->childCount(); ++j) {
            if (pWall->child(j)->data(0, Qt::UserRole).toLongLong() == lTaskId)
                return pWall->child(j);
        }
    }
    return nullptr;
}

CVideoWallSceneWndBean wnd(int id, int no, const QRectF& area)
{
    CVideoWallSceneWndBean w;
    w.m_nWndId = id;
    w.m_nWndNo = no;
    w.m_rcWnd = area;
    w.m_lSeqId = 0;
    return w;
}

// One interface over both lists where they behave alike.
struct ListUnderTest
{
    std::function<QWidget*()> make;
    std::function<void(QWidget*)> refresh;
    std::function<int(QWidget*)> rows;
    std::function<QList<qint64>&(QWidget*)> checked;
    std::function<CustomIconBtn*(QWidget*, const char*)> button;
    const char* readOp;
};

ListUnderTest planList()
{
    return {[] { return new AlarmConfigPlan; },
            [](QWidget* p) { static_cast<AlarmConfigPlan*>(p)->Refresh(); },
            [](QWidget* p) { return static_cast<AlarmConfigPlan*>(p)->Plans().size(); },
            [](QWidget* p) -> QList<qint64>& { return static_cast<AlarmConfigPlan*>(p)->Model()->Checked(); },
            [](QWidget* p, const char* n) { return static_cast<AlarmConfigPlan*>(p)->Button(n); },
            "AlarmGetAllPlans"};
}

ListUnderTest taskList()
{
    return {[] { return new AlarmConfigWall; },
            [](QWidget* p) { static_cast<AlarmConfigWall*>(p)->Refresh(); },
            [](QWidget* p) { return static_cast<AlarmConfigWall*>(p)->Tasks().size(); },
            [](QWidget* p) -> QList<qint64>& { return static_cast<AlarmConfigWall*>(p)->Model()->Checked(); },
            [](QWidget* p, const char* n) { return static_cast<AlarmConfigWall*>(p)->Button(n); },
            "AlarmGetAllTasks"};
}

} // namespace

Q_DECLARE_METATYPE(ListUnderTest)

class tst_AlarmTaskWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_oService.Start()); }
    void cleanupTestCase() { m_oService.Stop(); }
    void cleanup() { svc_test::ClearFailures(); }

    void listsAlike_data()
    {
        QTest::addColumn<ListUnderTest>("list");
        QTest::newRow("plan list") << planList();
        QTest::newRow("task list") << taskList();
    }

    void listsAlike()
    {
        QFETCH(ListUnderTest, list);
        std::unique_ptr<QWidget> pList(list.make());
        list.refresh(pList.get());
        QVERIFY(list.rows(pList.get()) >= 2);
        test_notices::Notices oNotices;
        list.button(pList.get(), "btnEdit")->click();
        list.button(pList.get(), "btnDel")->click();
        QCOMPARE(oNotices.Texts(),
                 (QStringList{QStringLiteral("Please select one item."), QStringLiteral("Please select at least one item.")}));
        // Two checked: edit still wants one.
        list.checked(pList.get()) << 1 << 2;
        list.button(pList.get(), "btnEdit")->click();
        QCOMPARE(oNotices.Texts().last(), QStringLiteral("Please select one item."));
        // A refresh clears the checks; a failed one clears them with the list.
        list.refresh(pList.get());
        QVERIFY(list.checked(pList.get()).isEmpty());
        list.checked(pList.get()) << 1;
        svc_test::FailOperation(list.readOp, 1001);
        list.refresh(pList.get());
        svc_test::ClearFailures();
        QCOMPARE(list.rows(pList.get()), 0);
        QVERIFY(list.checked(pList.get()).isEmpty());
    }

    void taskListShowsWallsReadOncePerRefresh()
    {
        AlarmConfigWall list;
        QCOMPARE(list.Model()->data(list.Model()->index(0, 1)).toString(), QStringLiteral("Lobby alarm"));
        svc_test::FailOperation("VideoWallGetWall", 1001);
        svc_test::FailOperation("VideoWallGetList", 1001);
        QCOMPARE(list.Model()->data(list.Model()->index(0, 2)).toString(), QStringLiteral("Main Wall"));
        QCOMPARE(list.Model()->data(list.Model()->index(1, 2)).toString(), QStringLiteral("Large Wall"));
    }

    void pageRefreshesTaskListOn77_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("refreshes");
        QTest::newRow("77 tasks") << 77 << true;
        QTest::newRow("75 plans") << 75 << false;
    }

    void pageRefreshesTaskListOn77()
    {
        QFETCH(int, code);
        QFETCH(bool, refreshes);
        AlarmConfigForm form;
        svc()->DetachServiceEvent(&form, EVENT_GROUP_ALARM_PLAN);
        form.TaskList()->Model()->Checked() << kLobbyTask;
        CEventBean event(code, 0, 0, 0);
        form.Update(&event);
        if (refreshes)
            QTRY_VERIFY_WITH_TIMEOUT(form.TaskList()->Model()->Checked().isEmpty(), 5000);
        else
            test_wait::StaysStill(50);
        QCOMPARE(form.TaskList()->Model()->Checked().isEmpty(), refreshes);
    }

    void treePicks_data()
    {
        QTest::addColumn<QList<qint64>>("given");
        QTest::addColumn<QList<qint64>>("picked");
        QTest::newRow("one per wall, ordered by wall") << QList<qint64>{kLargeTask, kLobbyTask}
                                                       << QList<qint64>{kLobbyTask, kLargeTask};
        QTest::newRow("unknown ids fall away") << QList<qint64>{0x100000001LL, kLargeTask}
                                               << QList<qint64>{kLargeTask};
        QTest::newRow("none") << QList<qint64>{} << QList<qint64>{};
    }

    void treePicks()
    {
        QFETCH(QList<qint64>, given);
        QFETCH(QList<qint64>, picked);
        AlarmTaskPanel panel;
        panel.SetSelTasks(given);
        QCOMPARE(panel.GetSelTasks(), picked);
    }

    void twoTasksOfOneWallGiveOnePick()
    {
        CVideoWallScene t;
        QCOMPARE(svc()->AlarmGetTask(kLobbyTask, t), 0);
        t.m_lSceneId = -1;
        t.m_strName = "Lobby second";
        QCOMPARE(svc()->AlarmAddTask(t), 0);
        std::list<CVideoWallSceneInfo> all;
        svc()->AlarmGetAllTasks(all);
        const qint64 lSecond = all.back().m_lSceneId;
        AlarmTaskPanel panel;
        panel.SetSelTasks({lSecond, kLobbyTask});
        QCOMPARE(panel.GetSelTasks(), QList<qint64>{lSecond});
        panel.RefreshTree();
        // A click on the other task moves the pick, a click on the picked one clears it.
        panel.PressNode(taskNode(panel, kLobbyTask), -1);
        QCOMPARE(panel.GetSelTasks(), QList<qint64>{kLobbyTask});
        panel.PressNode(taskNode(panel, kLobbyTask), -1);
        QVERIFY(panel.GetSelTasks().isEmpty());
        std::list<CBatchTaskResult> items(1);
        items.front().lId = lSecond;
        QCOMPARE(svc()->AlarmDelTask(items), 0);
    }

    void treeReadFailureKeepsThePicks()
    {
        AlarmTaskPanel panel;
        svc_test::FailOperation("AlarmGetAllTasks", 1001);
        panel.SetSelTasks({0x100000007LL, kLobbyTask});
        svc_test::ClearFailures();
        QCOMPARE(panel.GetSelTasks(), (QList<qint64>{0x100000007LL, kLobbyTask}));
    }

    void treeRebuildsOncePerNotice()
    {
        AlarmTaskPanel panel;
        svc()->DetachServiceEvent(&panel, EVENT_GROUP_ALARM_PLAN);
        const int nBefore = panel.RebuildCount();
        CEventBean tasks(EVENT_ALARM_TASKS_CHANGED, 0, 0, 0);
        CEventBean plans(EVENT_ALARM_PLAN_CHANGED, 0, 0, 0);
        panel.Update(&tasks);
        panel.Update(&plans);
        QTRY_COMPARE_WITH_TIMEOUT(panel.RebuildCount(), nBefore + 1, 5000);
        test_wait::StaysStill(50);
        QCOMPARE(panel.RebuildCount(), nBefore + 1);
        // Walls that decode, with their tasks; the operator wall is not listed.
        QCOMPARE(panel.Tree()->topLevelItemCount(), 2);
        QVERIFY(taskNode(panel, kLobbyTask));
    }

    void wallTabLoadsAndCollects()
    {
        AlarmConfigLinkWall tab;
        QCOMPARE(tab.TimeEdit()->text(), QStringLiteral("60"));
        CLinkWallBean a, b;
        a.m_nTaskId = kLobbyTask;
        a.m_nPlayTime = 30;
        b.m_nTaskId = kLargeTask;
        b.m_nPlayTime = 120;
        tab.SetLinkActions({a, b});
        QCOMPARE(tab.TimeEdit()->text(), QStringLiteral("120"));
        std::list<CLinkWallBean> out;
        tab.GetLinkActions(out);
        QCOMPARE(int(out.size()), 2);
        QCOMPARE(out.front().m_nTaskId, kLobbyTask);
        QCOMPARE(out.front().m_nPlayTime, 120);
        QCOMPARE(out.back().m_nPlayTime, 120);
        // An empty rule keeps the shown time and ticks nothing.
        tab.SetLinkActions({});
        tab.GetLinkActions(out);
        QVERIFY(out.empty());
        QCOMPARE(tab.TimeEdit()->text(), QStringLiteral("120"));
    }

    void textBudget_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("maximum");
        QTest::newRow("no expression") << QString() << 42;
        QTest::newRow("alarm source") << QStringLiteral("${Alarm Source}") << 25 + 15;
        QTest::newRow("alarm time") << QStringLiteral("x${Alarm Time}") << 35 + 13;
        QTest::newRow("all three") << QStringLiteral("${Alarm Source}${Alarm Time}${Alarm Type}") << 6 + 15 + 13 + 13;
    }

    void textBudget()
    {
        QFETCH(QString, shown);
        QFETCH(int, maximum);
        AlarmConfigWallDlg dlg(-1, -1);
        QCOMPARE(dlg.MaxLengthFor(shown), maximum);
        // The rule holds from construction on.
        QCOMPARE(dlg.TextEdit()->maxLength(), 42);
        dlg.TextEdit()->setText(shown);
        QCOMPARE(dlg.TextEdit()->maxLength(), maximum);
    }

    void refusedExpression()
    {
        AlarmConfigWallDlg dlg(-1, -1);
        dlg.TextEdit()->setText(QString(30, 'x'));
        QAction* pSource = dlg.ExprMenu()->actions().first();
        QCOMPARE(pSource->text(), QStringLiteral("${Alarm Source}"));
        dlg.slotTriggered(pSource);
        QCOMPARE(dlg.TextEdit()->text(), QString(30, 'x'));
        // Alarm Time costs 20: 12 characters left (36 units) take it.
        QAction* pTime = dlg.ExprMenu()->actions().at(1);
        dlg.slotTriggered(pTime);
        QCOMPARE(dlg.TextEdit()->text(), QString(30, 'x') + QStringLiteral("${Alarm Time}"));
        QCOMPARE(dlg.ToStored(dlg.TextEdit()->text()), QString(30, 'x') + QStringLiteral("${1}"));
    }

    void wallChoice_data()
    {
        QTest::addColumn<qint64>("wall");
        QTest::addColumn<bool>("empty");
        QTest::newRow("roaming wall starts empty") << qint64(kLargeWall) << true;
        QTest::newRow("screen wall starts from its windows") << qint64(kMainWall) << false;
    }

    void wallChoice()
    {
        QFETCH(qint64, wall);
        QFETCH(bool, empty);
        CVideoWallScene cur;
        CVideoWallInfo info;
        QCOMPARE(svc()->VideoWallGetWall(wall, info), 0);
        QCOMPARE(svc()->VideoWallGetCurScene(wall, info.GetType(), cur), 0);
        AlarmConfigWallDlg dlg(-1, wall);
        QCOMPARE(dlg.ShownWall(), wall);
        const CVideoWallScene task = dlg.ComposedTask();
        QCOMPARE(task.m_lWallId, wall);
        QCOMPARE(int(task.m_lstWnd.size()), empty ? 0 : int(cur.m_lstWnd.size()));
        for (const CVideoWallSceneWndBean& w : task.m_lstWnd) {
            QCOMPARE(w.m_nLayout, 0);
            QVERIFY(w.m_mapSubWnd.empty() || std::all_of(w.m_mapSubWnd.begin(), w.m_mapSubWnd.end(),
                                                         [](const auto& s) { return s.second.lChnId == 0; }));
            QCOMPARE(w.m_lSeqId, qint64(0));
        }
    }

    void wallChoiceFailureAndSameWall()
    {
        AlarmConfigWallDlg dlg(-1, kLargeWall);
        CVideoWallScene scene = dlg.Canvas()->GetCurScene();
        scene.m_lstWnd.push_back(wnd(-1, 1, QRectF(0, 0, 10080, 10080)));
        dlg.Canvas()->SetScene(scene);
        dlg.Canvas()->FinishBuild();
        // The wall shown already keeps the composition.
        const int nLarge = dlg.WallBox()->findData(QVariant(qint64(kLargeWall)));
        dlg.OnSelWall(nLarge);
        QCOMPARE(int(dlg.ComposedTask().m_lstWnd.size()), 1);
        // A failed read of another wall changes nothing.
        AlarmConfigWallDlg other(-1, kLargeWall);
        test_notices::Notices oNotices;
        svc_test::FailOperation("VideoWallGetCurScene", 1001);
        other.OnSelWall(other.WallBox()->findData(QVariant(qint64(kMainWall))));
        QCOMPARE(other.ShownWall(), qint64(kLargeWall));
        QCOMPARE(other.WallBox()->currentIndex(), nLarge);
        QCOMPARE(oNotices.Texts().size(), 1);
    }

    // The splice dialog's windows come into the composition with the
    // temporary ids -1, -2, ... in its order, layout 0 and no sequence.
    void spliceGivesNegativeIds()
    {
        AlarmConfigWallDlg dlg(-1, kMainWall);
        int nShown = 0;
        size_t nSpliced = 0;
        ModalAnswer oSplice("WallSplitDlg", [&](QDialog* p) {
            ++nShown;
            WallWnd* pGrid = p->findChild<WallWnd*>(QStringLiteral("oWallWnd"));
            QVERIFY(pGrid);
            QVERIFY(pGrid->SpliceCells(0, 0, 2, 1));
            p->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            nSpliced = static_cast<WallSplitDlg*>(p)->GetSpliceWnds().size();
        });
        dlg.OnSplitJoint();
        QCOMPARE(nShown, 1);
        const CVideoWallScene task = dlg.ComposedTask();
        // The top row joined and the two single cells below it (2 x 2 wall).
        QCOMPARE(nSpliced, size_t(3));
        QCOMPARE(task.m_lstWnd.size(), nSpliced);
        QList<int> lstIds;
        for (const CVideoWallSceneWndBean& w : task.m_lstWnd) {
            lstIds << w.m_nWndId;
            QCOMPARE(w.m_nLayout, 0);
            QCOMPARE(w.m_lSeqId, qint64(0));
        }
        QCOMPARE(lstIds, (QList<int>{-1, -2, -3}));
        const auto big = std::find_if(task.m_lstWnd.begin(), task.m_lstWnd.end(), [](const CVideoWallSceneWndBean& w) {
            return w.m_rcWnd == QRectF(0, 0, 2 * 10080, 10080);
        });
        QVERIFY(big != task.m_lstWnd.end());
    }

    void okSendsTheRecord()
    {
        AlarmConfigWallDlg dlg(-1, kLargeWall);
        dlg.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Composed"));
        dlg.TextEdit()->setText(QStringLiteral("${Alarm Source} gate"));
        dlg.findChild<QComboBox*>(QStringLiteral("cbxFoSizChoice"))->setCurrentIndex(1);
        dlg.findChild<CustomEdit*>(QStringLiteral("EditFontsize"))->setText(QStringLiteral("96"));
        dlg.findChild<QComboBox*>(QStringLiteral("cbxFontPosition"))->setCurrentIndex(0);
        CVideoWallScene scene = dlg.Canvas()->GetCurScene();
        scene.m_lstWnd.push_back(wnd(-1, 2, QRectF(10080, 0, 10080, 10080)));
        scene.m_lstWnd.push_back(wnd(-2, 1, QRectF(0, 0, 10080, 10080)));
        dlg.Canvas()->SetScene(scene);
        dlg.Canvas()->FinishBuild();
        const CVideoWallScene task = dlg.ComposedTask();
        QCOMPARE(task.m_lSceneId, qint64(-1));
        QCOMPARE(task.m_strAlarmText, QStringLiteral("${0} gate"));
        QCOMPARE(task.m_nFontSize, 96);
        QCOMPARE(task.m_nTextPos, 0);
        QCOMPARE(int(task.m_lstWnd.size()), 2);
        QCOMPARE(task.m_lstWnd.front().m_nWndNo, 1);
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        std::list<CVideoWallSceneInfo> all;
        svc()->AlarmGetAllTasks(all);
        QCOMPARE(QString::fromStdString(all.back().m_strName), QStringLiteral("Composed"));
        // Edit reopens it as composed, in the shown form.
        AlarmConfigWallDlg again(all.back().m_lSceneId, -1);
        QCOMPARE(again.LoadResult(), 0);
        QCOMPARE(again.TextEdit()->text(), QStringLiteral("${Alarm Source} gate"));
        QCOMPARE(int(again.ComposedTask().m_lstWnd.size()), 2);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = all.back().m_lSceneId;
        QCOMPARE(svc()->AlarmDelTask(items), 0);
    }

    void unreadableTaskOpensNothing()
    {
        svc_test::FailOperation("AlarmGetTask", 1001);
        AlarmConfigWallDlg dlg(kLobbyTask, -1);
        svc_test::ClearFailures();
        QCOMPARE(dlg.LoadResult(), 1001);
        AlarmConfigWallDlg missing(0x100000001LL, -1);
        QCOMPARE(missing.LoadResult(), 8);
    }

private:
    alarm_test::DemoService m_oService;
};

QTEST_MAIN(tst_AlarmTaskWidgets)
#include "tst_alarmtask_widgets.moc"
