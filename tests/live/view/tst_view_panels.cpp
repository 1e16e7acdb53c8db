// The view sequence plan panel and the view management page's list: plan
// states as the service reports them on its notices (start, pause, resume,
// stop, one plan per page, a plan the service ended, deleting the running
// plan, a failed delete); reloads and checks of the page's list by whole
// view ids.

#include "live/view/viewconfig_dlg.h"
#include "live/view/viewconfig_form.h"
#include "live/view/viewconfig_model.h"
#include "live/view/viewplan_panel.h"

#include "framework/tableviewex.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/tree_rows.h"
#include "tests/wall/page/modal_answer.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "video/views/view_panel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

const int kPage = 2;

qint64 addPlan(const char* szName, const std::list<qint64>& lstViews)
{
    CPatrolPlanInfo p;
    p.strPlanName = szName;
    p.nPlanMode = PLAN_MODE_INTERVAL;
    p.intervalInfo.nInterval = 30;
    p.intervalInfo.lstResId = lstViews;
    return CServiceManager::GetInstance()->ViewPlanAddElement(p) == 0 ? p.lPlanId : -1;
}

int stateOf(qint64 lPlanId)
{
    return CServiceManager::GetInstance()->ViewPlanGetRunningPlan(kPage, lPlanId);
}

} // namespace

class tst_ViewPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }
    void init()
    {
        QCOMPARE(m_oService.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup() { m_oService.Stop(); }

    // ---- views panel ----

    // Installed as the views panel's editor, the view editor opens from the
    // panel's Add button.
    void viewEditorOpensFromTheViewsPanel()
    {
        ViewConfigDlg::InstallAsViewEditor();
        ViewPanel oPanel;
        oPanel.show();
        bool bAdding = false;
        ModalAnswer oAnswer("ViewConfigDlg", [&](QDialog* pDialog) {
            bAdding = static_cast<ViewConfigDlg*>(pDialog)->IsAdding();
            pDialog->reject();
        });
        oPanel.AddButton()->click();
        ViewPanel::SetEditor(nullptr);
        QCOMPARE(oAnswer.Shown(), 1);
        QVERIFY(bAdding);
    }

    // ---- view plan panel ----

    // A page's panel lists its plans as soon as it knows the page.
    void planPanelLoadsOnLiveId()
    {
        const qint64 lA = addPlan("Morning", {11, 12});
        QVERIFY(lA > 0);
        ViewPlanPanel oPanel;
        QCOMPARE(oPanel.Model()->rowCount(), 0);
        QSignalSpy spyStop(&oPanel, &ViewPlanPanel::signal_StopViewPlan);
        oPanel.SetLiveId(kPage);
        QCOMPARE(tree_rows::Texts(oPanel.Model()), QStringList{QStringLiteral("Morning")});
        QCOMPARE(spyStop.count(), 1);
        QCOMPARE(spyStop.first().at(1).toLongLong(), qint64(-1));
    }

    void startPauseResumeStop()
    {
        const qint64 lA = addPlan("Morning", {11, 12});
        const qint64 lB = addPlan("Evening", {12, 13});
        test_notices::Notices oNotices;
        ViewPlanPanel oPanel;
        oPanel.SetLiveId(kPage);
        QSignalSpy spyPlay(&oPanel, &ViewPlanPanel::signal_PlayViewPlan);
        QSignalSpy spyStop(&oPanel, &ViewPlanPanel::signal_StopViewPlan);
        QModelIndex idx = tree_rows::Find(oPanel.Model(), QStringLiteral("Morning"));
        oPanel.on_pushTreeItemButton(0, idx);
        QCOMPARE(stateOf(lA), 0);
        QCOMPARE(oPanel.CurPlanId(), lA);
        QCOMPARE(spyPlay.count(), 1);
        QCOMPARE(spyPlay.first().at(0).toInt(), kPage);
        QTRY_COMPARE(TreeModel::ItemOf(tree_rows::Find(oPanel.Model(), QStringLiteral("Morning")))->GetIcon(),
                     QStringLiteral(":pic/tree_node/viewplan_playing_sign.png"));
        idx = tree_rows::Find(oPanel.Model(), QStringLiteral("Morning"));
        oPanel.on_pushTreeItemButton(0, idx);
        QCOMPARE(stateOf(lA), 2);
        QTRY_COMPARE(TreeModel::ItemOf(tree_rows::Find(oPanel.Model(), QStringLiteral("Morning")))->GetIcon(),
                     QStringLiteral(":pic/tree_node/viewplan_pause_sign.png"));
        idx = tree_rows::Find(oPanel.Model(), QStringLiteral("Morning"));
        oPanel.on_pushTreeItemButton(0, idx);
        QCOMPARE(stateOf(lA), 0);
        // Another plan while one is current: refused.
        idx = tree_rows::Find(oPanel.Model(), QStringLiteral("Evening"));
        oPanel.on_pushTreeItemButton(0, idx);
        QCOMPARE(stateOf(lB), 1);
        QTRY_VERIFY(oNotices.Texts().contains(QStringLiteral("View sequence is already started.")));
        // Stop on another row only rebuilds; on the current row it stops.
        idx = tree_rows::Find(oPanel.Model(), QStringLiteral("Evening"));
        oPanel.on_pushTreeItemButton(1, idx);
        QCOMPARE(stateOf(lA), 0);
        idx = tree_rows::Find(oPanel.Model(), QStringLiteral("Morning"));
        oPanel.on_pushTreeItemButton(1, idx);
        QCOMPARE(stateOf(lA), 1);
        QCOMPARE(oPanel.CurPlanId(), qint64(-1));
        QVERIFY(!spyStop.isEmpty());
        QCOMPARE(spyStop.last().at(1).toLongLong(), lA);
        idx = tree_rows::Find(oPanel.Model(), QStringLiteral("Evening"));
        oPanel.on_pushTreeItemButton(0, idx);
        QCOMPARE(stateOf(lB), 0);
    }

    // When the service ends the plan, the next notice tells the page and
    // leaves the panel without a current plan, so another plan may start.
    void planEndedByTheServiceIsForgotten()
    {
        const qint64 lA = addPlan("Morning", {11});
        const qint64 lB = addPlan("Evening", {12});
        ViewPlanPanel oPanel;
        oPanel.SetLiveId(kPage);
        QVERIFY(oPanel.StartPlan(lA));
        QSignalSpy spyStop(&oPanel, &ViewPlanPanel::signal_StopViewPlan);
        CSeqPlanPlayCtrlInfo oStop;
        oStop.lPlanId = lA;
        oStop.nCtrl = SEQ_PLAN_CTRL_STOP;
        QCOMPARE(CServiceManager::GetInstance()->ViewPlanCtrled(kPage, oStop), 0);
        QTRY_VERIFY(!spyStop.isEmpty());
        QCOMPARE(spyStop.last().at(1).toLongLong(), qint64(-1));
        QCOMPARE(oPanel.CurPlanId(), qint64(-1));
        QModelIndex idx = tree_rows::Find(oPanel.Model(), QStringLiteral("Evening"));
        oPanel.on_pushTreeItemButton(0, idx);
        QCOMPARE(stateOf(lB), 0);
    }

    // A plan started on the page elsewhere (another client, a restart) is
    // found by the next reload and announced to the page.
    void reloadFindsTheRunningPlan()
    {
        const qint64 lA = addPlan("Morning", {11});
        CSeqPlanPlayCtrlInfo oStart;
        oStart.lPlanId = lA;
        oStart.nCtrl = SEQ_PLAN_CTRL_START;
        QCOMPARE(CServiceManager::GetInstance()->ViewPlanCtrled(kPage, oStart), 0);
        ViewPlanPanel oPanel;
        QSignalSpy spyPlay(&oPanel, &ViewPlanPanel::signal_PlayViewPlan);
        oPanel.SetLiveId(kPage);
        QCOMPARE(oPanel.CurPlanId(), lA);
        QCOMPARE(spyPlay.count(), 1);
        ViewPlanPanel oOther;
        oOther.SetLiveId(kPage + 1);
        QCOMPARE(oOther.CurPlanId(), qint64(-1));
    }

    // Deleting the running plan stops it on the page first.
    void deletingTheRunningPlanStopsIt()
    {
        const qint64 lA = addPlan("Morning", {11, 12});
        ViewPlanPanel oPanel;
        oPanel.SetLiveId(kPage);
        QVERIFY(oPanel.StartPlan(lA));
        QSignalSpy spyStop(&oPanel, &ViewPlanPanel::signal_StopViewPlan);
        oPanel.Tree()->setCurrentIndex(tree_rows::Find(oPanel.Model(), QStringLiteral("Morning")));
        MessageBoxWatcher yes(true);
        oPanel.OnDelete();
        QCOMPARE(spyStop.count(), 1);
        QCOMPARE(spyStop.first().at(1).toLongLong(), lA);
        QCOMPARE(oPanel.CurPlanId(), qint64(-1));
        QCOMPARE(stateOf(lA), 1);
        QVERIFY(oPanel.Plans().empty());
    }

    // A failed delete of another plan keeps the current plan running.
    void failedDeleteKeepsTheCurrentPlan()
    {
        test_notices::Notices oNotices;
        const qint64 lA = addPlan("Morning", {11});
        addPlan("Evening", {12});
        ViewPlanPanel oPanel;
        oPanel.SetLiveId(kPage);
        QVERIFY(oPanel.StartPlan(lA));
        oPanel.Tree()->setCurrentIndex(tree_rows::Find(oPanel.Model(), QStringLiteral("Evening")));
        svc_test::FailOperation("ViewPlanDeleteElement", 1001, 1);
        MessageBoxWatcher yes(true);
        oPanel.OnDelete();
        QCOMPARE(oPanel.CurPlanId(), lA);
        QCOMPARE(stateOf(lA), 0);
        QCOMPARE(int(oPanel.Plans().size()), 2);
        QTRY_COMPARE(oNotices.Count(), 1);
    }

    // ---- view management page ----

    void pageListsAndRefreshes()
    {
        ViewConfigForm oPage;
        QCOMPARE(oPage.Views().size(), 3);
        oPage.Model()->m_setCheck.insert(11);
        // A failed reload empties the table at once and says why.
        test_notices::Notices oNotices;
        svc_test::FailOperation("ViewQueryElement", 1001, 1);
        oPage.RefreshList();
        QCOMPARE(oPage.Model()->rowCount(), 0);
        QCOMPARE(oPage.Table()->model()->rowCount(), 0);
        QTRY_COMPARE(oNotices.Count(), 1);
        // The next notice reloads the list and clears the checks.
        CViewBean oView;
        oView.strName = "Garage";
        oView.nKind = VIEW_KIND_CUSTOM;
        QCOMPARE(CServiceManager::GetInstance()->ViewAddElement(oView), 0);
        QTRY_COMPARE(oPage.Model()->rowCount(), 4);
        QVERIFY(oPage.Model()->m_setCheck.isEmpty());
    }

    // Checks are a set of whole ids: checking a row twice keeps one entry;
    // two ids with equal low halves stay apart.
    void checksAreASetOfWholeIds()
    {
        QList<CViewBean> lstViews;
        for (qint64 lId : {qint64(7), (qint64(1) << 32) + 7}) {
            CViewBean v;
            v.lViewId = lId;
            v.strName = "V";
            lstViews << v;
        }
        TableViewEx oTable;
        ViewConfigModel oModel(&oTable, &lstViews);
        oTable.setModel(&oModel);
        QVERIFY(oModel.setData(oModel.index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(oModel.setData(oModel.index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(oModel.m_setCheck.size(), 1);
        QCOMPARE(oModel.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(oModel.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(oModel.setData(oModel.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(oModel.m_setCheck.isEmpty());
        QVERIFY(!oModel.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
    }

    // With a keyword, the header checks exactly the shown rows, twice;
    // only when every view is checked does it uncheck all.
    void checkAllFollowsTheKeyword()
    {
        ViewConfigForm oPage;
        oPage.onFilter(QStringLiteral("Lobby"));
        oPage.onTableViewHeaderClicked(0);
        QCOMPARE(oPage.Model()->m_setCheck, QSet<qint64>{11});
        oPage.onTableViewHeaderClicked(0);
        QCOMPARE(oPage.Model()->m_setCheck, QSet<qint64>{11});
        oPage.onFilter(QString());
        oPage.onTableViewHeaderClicked(0);
        QCOMPARE(oPage.Model()->m_setCheck.size(), 3);
        oPage.onTableViewHeaderClicked(0);
        QVERIFY(oPage.Model()->m_setCheck.isEmpty());
        oPage.onTableViewHeaderClicked(1);
        QVERIFY(oPage.Model()->m_setCheck.isEmpty());
    }

    void editAndDeleteNeedChecks()
    {
        test_notices::Notices oNotices;
        ViewConfigForm oPage;
        oPage.on_btnEdit_clicked();
        oPage.on_btnDel_clicked();
        QTRY_COMPARE(oNotices.Texts(), (QStringList{QStringLiteral("Please select one item."),
                                                    QStringLiteral("Please select at least one item.")}));
        oPage.Model()->m_setCheck = {11, 12};
        {
            MessageBoxWatcher no(false);
            oPage.on_btnDel_clicked();
        }
        QCOMPARE(oPage.Model()->m_setCheck.size(), 2);
        MessageBoxWatcher yes(true);
        oPage.on_btnDel_clicked();
        QVERIFY(oPage.Model()->m_setCheck.isEmpty());
        QTRY_COMPARE(oPage.Views().size(), 1);
    }

private:
    demo_service::Fixture m_oService;
};

QTEST_MAIN(tst_ViewPanels)
#include "tst_view_panels.moc"
