// Permission groups in the whole program, in a real X server, after a real
// login to the demo installation: "Visitor Config", "Permission Group",
// "Add": a name, the template "Work Day", two doors moved to the right tree,
// OK; the group is listed after the service's notice. A row's edit: "Copy
// From" another group replaces the doors and the template is changed. The
// operator sees no "Visitor Config" and is refused group changes. With
// WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/permgroup xvfb-run -a tst_accessctrl_permgroup_e2e_xvfb

#include "access/accessctrl_form.h"
#include "access/accessctrl_permissiongroup.h"
#include "access/accessctrl_permissiongroup_detail.h"
#include "access/accessctrl_permissiongroup_panel.h"
#include "access/accessctrl_visitorcfg.h"
#include "app/frame/frame.h"
#include "framework/dialogtitle.h"
#include "app/login/login_dlg.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/tables/customtablewdt.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// Runs fnAct on the editor once it is the shown modal window; the editor is
// closed afterwards whatever fnAct did.
void onEditor(QTimer& timer, const std::function<void(AccessctrlPermissionGroupDetail*)>& fnAct)
{
    // The poll has to be running before the click that opens the editor. That click returns only
    // when the modal editor closes, so this timer, ticking inside the editor's own event loop, is
    // what lets the test drive it.
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&timer, fnAct] {
        auto* pDlg = qobject_cast<AccessctrlPermissionGroupDetail*>(QApplication::activeModalWidget());
        if (!pDlg || !pDlg->isVisible())
            return;
        // Stopped before fnAct runs: the QTRY macros in it spin the event loop, and a timer still
        // ticking would enter fnAct a second time.
        timer.stop();
        // A failing QVERIFY in fnAct returns from the lambda at once. The destructor closes the
        // editor on that way out too; otherwise its modal loop would go on and the click that
        // opened it would not return.
        struct Closer
        {
            AccessctrlPermissionGroupDetail* p;
            ~Closer()
            {
                // After a successful OK the editor is already hidden. Rejecting it then would
                // overwrite its Accepted result.
                if (p->isVisible())
                    p->reject();
            }
        } closer{pDlg};
        fnAct(pDlg);
    });
    timer.start();
}

// Column 1 holds the group's name. Gives the first matching row, or -1, which the callers use both
// for "not listed yet" and as the value to wait on.
int rowOf(CustomTableWdt* t, const QString& name)
{
    for (int row = 0; row < t->rowCount(); ++row) {
        if (t->item(row, 1) && t->item(row, 1)->text() == name)
            return row;
    }
    return -1;
}

// Makes comparisons independent of the order in which the trees list their doors. Duplicates
// collapse, so 5, 5, 7 equals 5, 7; where that matters the list's size is checked as well.
QSet<qint64> setOf(const QList<qint64>& lst)
{
    return QSet<qint64>(lst.begin(), lst.end());
}

} // namespace

// Qt Test runs the slots in the order declared, and these build on each other: addGroup logs in as
// admin, leaves the page open and stores the doors, the edit needs that group and session, and the
// operator's case logs out first.
class tst_PermGroupE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("needs a real X server (xvfb-run)");
        QVERIFY(m_oDir.isValid());
        QVERIFY(StartProgram());
    }
    void cleanupTestCase() { EndProgram(); }

    void addGroup()
    {
        QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
        Frame* pFrame = m_pDlg->GetFrame();
        QVERIFY(pFrame);
        AccessCtrlForm* pPage = app_test::OpenFromHome<AccessCtrlForm>(pFrame, PAGE_BTN_ACCESS_CTRL, TAB_PAGE_ACCESS_CTRL);
        QVERIFY(pPage);
        // The tab is found through its widget, not a fixed number. indexOf gives -1 for a page
        // that is not among the tabs, which is what the operator's case expects later.
        const int cfgTab = pPage->Tabs()->indexOf(pPage->VisitorCfg());
        QVERIFY(cfgTab >= 0);
        QCOMPARE(pPage->Tabs()->tabText(cfgTab), QStringLiteral("Visitor Config"));
        pPage->Tabs()->setCurrentIndex(cfgTab);
        QCOMPARE(pPage->VisitorCfg()->Tabs()->tabText(0), QStringLiteral("Permission Group"));
        AccessctrlPermissionGroupInfo* pTab = pPage->VisitorCfg()->Groups();
        QTRY_VERIFY(pTab->isVisible());
        CustomTableWdt* t = pTab->Table();
        QCOMPARE(rowOf(t, QStringLiteral("E2E Front")), -1);

        QTimer watch;
        QSet<qint64> moved;
        QList<qint64> rightShown;
        int leftBefore = -1;
        int leftAfter = -1;
        bool accepted = false;
        // Assertions in this lambda leave only the lambda, not the test. The results are therefore
        // copied to locals whose start values fail the checks after the click, such as accepted
        // being false.
        onEditor(watch, [&](AccessctrlPermissionGroupDetail* pDlg) {
            QTRY_VERIFY(!pDlg->LeftPanel()->ShownDoorIds().isEmpty());
            const QList<qint64> doors = pDlg->LeftPanel()->ShownDoorIds();
            leftBefore = doors.size();
            pDlg->NameEdit()->setText(QStringLiteral("E2E Front"));
            pDlg->TemplateBox()->setCurrentIndex(pDlg->TemplateBox()->findText(QStringLiteral("Work Day")));
            moved = {doors.at(0), doors.at(1)};
            pDlg->LeftPanel()->SetCheckedIds(moved.values(), 9);
            pDlg->AddButton()->click();
            // Both trees rebuild shortly after the move.
            QTRY_COMPARE(setOf(pDlg->RightPanel()->ShownDoorIds()), moved);
            rightShown = pDlg->RightPanel()->ShownDoorIds();
            // The left tree rebuilds on its own turn, after the right one.
            QTRY_COMPARE(pDlg->LeftPanel()->ShownDoorIds().size(), leftBefore - 2);
            leftAfter = pDlg->LeftPanel()->ShownDoorIds().size();
            Shot(pDlg, QStringLiteral("permgroup_editor_add.png"), 200);
            pDlg->OkButton()->click();
            accepted = pDlg->result() == QDialog::Accepted;
        });
        // Blocks until the editor is closed, so everything onEditor was given has run by the next
        // line.
        pTab->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        QVERIFY(accepted);
        // The set comparison would accept a door shown twice; the count of two rules that out. On
        // the left, 8 doors before must be 6 after.
        QCOMPARE(rightShown.size(), 2);
        QCOMPARE(leftAfter, leftBefore - 2);
        // Listed once the service's notice reloads the tab.
        QTRY_VERIFY(rowOf(t, QStringLiteral("E2E Front")) >= 0);
        const int row = rowOf(t, QStringLiteral("E2E Front"));
        QCOMPARE(t->item(row, 2)->text(), QStringLiteral("Work Day"));
        CAcsPermissionGroupInfo stored;
        // Read back from the service by the row's id, to show that the doors were stored and not
        // just displayed.
        QCOMPARE(CServiceManager::GetInstance()->AcsGetPermissionGroupInfo(pTab->RowGroupId(row), stored), 0);
        QCOMPARE(setOf(stored.lstChnId), moved);
        m_frontDoors = moved;
        Shot(QStringLiteral("permgroup_tab.png"), 200);
    }

    void editCopiesAndChangesTemplate()
    {
        AccessCtrlForm* pPage = qobject_cast<AccessCtrlForm*>(m_pDlg->GetFrame()->GetPage(TAB_PAGE_ACCESS_CTRL));
        QVERIFY(pPage);
        AccessctrlPermissionGroupInfo* pTab = pPage->VisitorCfg()->Groups();
        CustomTableWdt* t = pTab->Table();
        // A second group of the test's own, with one other door.
        CAcsPermissionGroupInfo other;
        other.strGroupName = QStringLiteral("E2E Other");
        std::list<CPlanTemplateInfo> templates;
        CServiceManager::GetInstance()->GetAllAcsTemplate(templates);
        QVERIFY(!templates.empty());
        other.uTemplateId = templates.front().m_lId;
        // This panel only supplies the door ids. The first one outside "E2E Front" is taken, so a
        // copy that merged instead of replacing would show three doors on the right, not one.
        AccessCtrlPermissionGroupPanel all;
        all.SetShowMode(false);
        for (qint64 id : all.ShownDoorIds()) {
            if (!m_frontDoors.contains(id)) {
                other.lstChnId << id;
                break;
            }
        }
        QCOMPARE(other.lstChnId.size(), 1);
        QCOMPARE(CServiceManager::GetInstance()->AcsAddPermissionGroup(other), 0);
        QTRY_VERIFY(rowOf(t, QStringLiteral("E2E Other")) >= 0);
        // Looked up only after "E2E Other" is listed, because the reload that adds it may move the
        // rows. The id taken next stays valid through later reloads, the row number may not.
        const int row = rowOf(t, QStringLiteral("E2E Front"));
        QVERIFY(row >= 0);
        const qint64 frontId = pTab->RowGroupId(row);

        QTimer watch;
        QSet<qint64> before;
        QSet<qint64> copied;
        QString title;
        bool accepted = false;
        onEditor(watch, [&](AccessctrlPermissionGroupDetail* pDlg) {
            title = pDlg->Title()->GetTitle();
            // Waits for the group's own two doors first. Copying earlier could not show that the
            // copy replaced them.
            QTRY_COMPARE(pDlg->RightPanel()->ShownDoorIds().size(), 2);
            before = setOf(pDlg->RightPanel()->ShownDoorIds());
            pDlg->CopyCheck()->setChecked(true);
            pDlg->OnReuseTemplateCheck(true);
            pDlg->GroupBox()->setCurrentIndex(pDlg->GroupBox()->findText(QStringLiteral("E2E Other")));
            QTRY_COMPARE(setOf(pDlg->RightPanel()->ShownDoorIds()), setOf(other.lstChnId));
            copied = setOf(pDlg->RightPanel()->ShownDoorIds());
            pDlg->TemplateBox()->setCurrentIndex(pDlg->TemplateBox()->findText(QStringLiteral("All Day")));
            Shot(pDlg, QStringLiteral("permgroup_editor_copy.png"), 200);
            pDlg->OkButton()->click();
            accepted = pDlg->result() == QDialog::Accepted;
        });
        t->cellWidget(row, 3)->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Edit"))->click();
        QVERIFY(accepted);
        QCOMPARE(title, QStringLiteral("Add Permission Group"));
        QCOMPARE(before, m_frontDoors);
        QCOMPARE(copied, setOf(other.lstChnId));
        CAcsPermissionGroupInfo stored;
        // Asked by the id taken before the edit, so the check proves that this very group was
        // changed and no second one made under the same name.
        QCOMPARE(CServiceManager::GetInstance()->AcsGetPermissionGroupInfo(frontId, stored), 0);
        QCOMPARE(stored.strGroupName, QStringLiteral("E2E Front"));
        QCOMPARE(setOf(stored.lstChnId), setOf(other.lstChnId));
        QTRY_COMPARE(t->item(rowOf(t, QStringLiteral("E2E Front")), 2)->text(), QStringLiteral("All Day"));
        Shot(QStringLiteral("permgroup_tab_edited.png"));
    }

    void operatorIsRefused()
    {
        QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
        QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
        Frame* pFrame = m_pDlg->GetFrame();
        AccessCtrlForm* pPage = app_test::OpenFromHome<AccessCtrlForm>(pFrame, PAGE_BTN_ACCESS_CTRL, TAB_PAGE_ACCESS_CTRL);
        QVERIFY(pPage);
        // The config page object still exists for the operator, but it is not among the tabs.
        QCOMPARE(pPage->Tabs()->indexOf(pPage->VisitorCfg()), -1);
        QVERIFY(!pPage->VisitorCfg()->isVisible());
        CServiceManager* pSvc = CServiceManager::GetInstance();
        QList<CAcsPermissionGroupInfo> lst;
        pSvc->AcsGetPermissionGroupList(lst);
        CAcsPermissionGroupInfo group;
        group.strGroupName = QStringLiteral("Operator's");
        group.uTemplateId = 1;
        // Doors already accepted for the admin's group are used, so that the refusal comes from
        // the missing right and not from bad input.
        group.lstChnId << m_frontDoors.values();
        QCOMPARE(pSvc->AcsAddPermissionGroup(group), int(SVC_ERR_NO_PERMISSION));
        std::list<CBatchTaskResult> del;
        for (const CAcsPermissionGroupInfo& g : lst) {
            CBatchTaskResult r;
            r.lId = g.lGroupId;
            del.push_back(r);
        }
        // The list may come back empty for the operator. One blank entry keeps the request from
        // being empty, so the answer is still about the right to delete.
        if (del.empty())
            del.emplace_back();
        QCOMPARE(pSvc->AcsDeleteAcsPermissionGroup(del), int(SVC_ERR_NO_PERMISSION));
    }

private:
    // Filled at the end of addGroup, once its checks have passed, and read by both later cases.
    QSet<qint64> m_frontDoors;
};

QTEST_MAIN(tst_PermGroupE2e)
#include "tst_accessctrl_permgroup_e2e_xvfb.moc"
