// The sequence page, the side panel, the sequence dialog and the numbers
// tab over the demo installation: notices, check-all under a keyword,
// number order, the edit icon of each row, failures shown.

#include "sequence/patrol_dlg.h"
#include "sequence/patrol_form.h"
#include "sequence/patrol_list.h"
#include "sequence/patrol_model.h"
#include "sequence/patrol_panel.h"
#include "sequence/patrol_resinfo.h"
#include "sequence/patrol_runner.h"

#include "framework/tableviewex.h"
#include "svc/resultcode.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Holds the pointers just as the runner got them, null for a new sequence. The list owns nothing
// and a page may reload, so compare them but don't dereference them later.
QList<const CPatrolBean*> s_lstOpened;
int s_nOpened = 0;

// Takes the place of the sequence dialog once init installs it. It notes the call and answers as a
// cancelled dialog would, so no modal loop holds up the test.
int recordOpen(const CPatrolBean* pBean, QWidget*)
{
    ++s_nOpened;
    s_lstOpened << pBean;
    return QDialog::Rejected;
}

// A copy of the name, because the bean reaches recordEdit by reference and need not outlive the
// call.
QString s_strEdited;

int recordEdit(const CPatrolBean& oPatrol, const QList<CPatrolBean>&, QWidget*)
{
    s_strEdited = QString::fromStdString(oPatrol.strName);
    return QDialog::Rejected;
}

void checkRow(QAbstractItemModel* m, int row)
{
    m->setData(m->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

// Counts over the model, so rows hidden in a view count too. A cell without a check state reads as
// 0, which is Qt::Unchecked.
int checkedCount(QAbstractItemModel* m)
{
    int n = 0;
    for (int i = 0; i < m->rowCount(); ++i)
        n += m->index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
    return n;
}

// Works in two steps: the add fills in lId, and only then can the number be set on that sequence.
// A refused add gives -1, so callers test for > 0. It talks to the service directly, so an open
// page learns of the change only through a notice.
qint64 addPatrol(const char* name, int resId)
{
    CPatrolBean p;
    p.strName = name;
    p.nInterval = 10;
    CPatrolRes r;
    r.lChnId = MakeChnId(1, 101);
    p.vecRes = {r};
    if (svc()->PatrolAddElement(p) != 0)
        return -1;
    p.nResId = resId;
    svc()->PatrolResModifylement(p);
    return p.lId;
}

} // namespace

class tst_PatrolForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageFollowsNotices();
    void pageCheckAllUnderKeyword();
    void pageEditAndAddLimits();
    void pageQueryFailureShown();
    void pageRefusedChangeWarns_data();
    void pageRefusedChangeWarns();
    void dialogTrimsNameAndDefaultsInterval();
    void dialogFailedSaveStaysOpen();
    void dialogChannelLimit();
    void panelListsEnabledAndBinds();
    void numbersSortAsNumbers();
    void numbersEditIconPerRow();
    void numbersCheckAllUnderKeyword();
    void numbersFollowNotice83();

private:
    // The service runs on this directory, so it has to exist from before the start until after the
    // service is dropped.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_PatrolForm::init()
{
    m_dir.reset(new QTemporaryDir);
    QCOMPARE(demo_service::StartOnDemoSite(m_dir->path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // These statics outlive a single test, so whatever the previous one recorded must go before
    // the next one counts.
    s_nOpened = 0;
    s_lstOpened.clear();
    s_strEdited.clear();
    patrol_runner::SetRunner(recordOpen);
    PatrolResInfo::SetEditRunner(recordEdit);
}

// Undoes init in reverse dependency order. Failures a test armed but did not use up are cleared so
// they can't hit the next one, and the directory goes last, after the service that was started on
// it.
void tst_PatrolForm::cleanup()
{
    patrol_runner::SetRunner(nullptr);
    PatrolResInfo::SetEditRunner(nullptr);
    svc_test::ClearFailures();
    demo_service::Drop();
    m_dir.reset();
}

void tst_PatrolForm::pageFollowsNotices()
{
    PatrolForm page;
    const int before = page.Patrols().size();
    QCOMPARE(before, 3);
    QVERIFY(addPatrol("Added elsewhere", 0) > 0);
    QTRY_COMPARE(page.Patrols().size(), before + 1);
    // A check mark goes with a reload.
    checkRow(page.Model(), 0);
    // The mark is set before this add, so the reload it brings is the one that must drop the mark.
    QVERIFY(addPatrol("Second", 0) > 0);
    QTRY_COMPARE(page.Patrols().size(), before + 2);
    QCOMPARE(checkedCount(page.Model()), 0);
}

void tst_PatrolForm::pageCheckAllUnderKeyword()
{
    PatrolForm page;
    // The keyword hides rows in the table and leaves Patrols() whole, so the loop below still
    // walks all three and asks each whether it is hidden.
    page.onFilter(QStringLiteral("Tour"));
    int shown = 0;
    for (int i = 0; i < page.Patrols().size(); ++i)
        shown += page.Table()->isRowHidden(i) ? 0 : 1;
    QCOMPARE(shown, 1);
    page.onTableViewHeaderClicked(0);
    QCOMPARE(page.Model()->m_setCheck.size(), 1);
    // A second press unchecks what the keyword shows.
    page.onTableViewHeaderClicked(0);
    QCOMPARE(page.Model()->m_setCheck.size(), 0);
    page.onFilter(QString());
    page.onTableViewHeaderClicked(0);
    // With the keyword gone, the same header press reaches all 3 rows, where it reached 1 before.
    QCOMPARE(page.Model()->m_setCheck.size(), 3);
    page.onTableViewHeaderClicked(0);
    QCOMPARE(page.Model()->m_setCheck.size(), 0);
}

void tst_PatrolForm::pageEditAndAddLimits()
{
    test_notices::Notices seen;
    PatrolForm page;
    checkRow(page.Model(), 0);
    checkRow(page.Model(), 1);
    page.on_btnEdit_clicked();
    // Edit takes exactly one sequence. With two checked the runner is not reached and a notice
    // appears instead.
    QCOMPARE(s_nOpened, 0);
    QCOMPARE(seen.Texts(), QStringList{"Please select one item."});
    page.on_btnAdd_clicked();   // 3 of 16
    QCOMPARE(s_nOpened, 1);
    QVERIFY(s_lstOpened.first() == nullptr);
}

void tst_PatrolForm::pageQueryFailureShown()
{
    test_notices::Notices seen;
    // Armed before the page is built, because the page queries while it is being constructed. The
    // capture above must exist by then too, or the notice would be missed.
    svc_test::FailOperation("PatrolQueryElement", SVC_ERR_SERVER_BUSY, 1);
    PatrolForm page;
    QCOMPARE(page.Patrols().size(), 0);
    QCOMPARE(seen.Count(), 1);
}

// One refused sequence shows the text of the refusal itself, while two are summed up in a single
// tally.
void tst_PatrolForm::pageRefusedChangeWarns_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("warning");
    const QString refused = QStringLiteral("You do not have permission.");
    const QString twoRefused = QStringLiteral("Result: 0 succeeded, 2 failed.");
    QTest::newRow("one sequence") << 1 << refused;
    QTest::newRow("two sequences") << 2 << twoRefused;
}

void tst_PatrolForm::pageRefusedChangeWarns()
{
    QFETCH(int, rows);
    QFETCH(QString, warning);
    // The user's role loses the right to edit sequences.
    std::list<int> held;
    QCOMPARE(svc_test::RolePermissions(1, held), 0);
    // The rights change before the page is created. The list is read, reduced and written back
    // whole, so the role keeps its other rights.
    held.remove(11);
    QCOMPARE(svc_test::SetRolePermissions(1, held), 0);

    std::list<CPatrolBean> before;
    QCOMPARE(svc()->PatrolQueryElement(before, 1), 0);
    PatrolForm page;
    QCOMPARE(page.Patrols().size(), 3);
    for (int row = 0; row < rows; ++row)
        checkRow(page.Model(), row);
    // Capture starts only after the page is up, so the single notice expected below belongs to the
    // disable press.
    test_notices::Notices seen;
    page.on_btnDisable_clicked();

    const QList<PopMsg> shown = seen.All();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front().lType, 0);
    QCOMPARE(shown.front().strMsg, warning);
    // Nothing was disabled.
    std::list<CPatrolBean> after;
    QCOMPARE(svc()->PatrolQueryElement(after, 1), 0);
    // The sizes must match first, or the iterator into before could run past its end in the loop.
    // The pairing goes by position, so both queries have to give the same order.
    QCOMPARE(int(after.size()), int(before.size()));
    auto it = before.begin();
    for (const CPatrolBean& p : after) {
        QCOMPARE(p.lId, it->lId);
        QCOMPARE(p.bEnable, it->bEnable);
        ++it;
    }
}

// A name of blanks counts as empty and keeps the dialog open. The second press trims the outer
// spaces and puts 5 in place of the cleared interval, both in the field and in the stored
// sequence.
void tst_PatrolForm::dialogTrimsNameAndDefaultsInterval()
{
    test_notices::Notices seen;
    PatrolDlg dlg(nullptr);
    dlg.NameEdit()->setText(QStringLiteral("   "));
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(seen.Texts(), QStringList{"Please enter sequence resource name."});
    dlg.NameEdit()->setText(QStringLiteral("  Lobby round "));
    dlg.IntervalEdit()->clear();
    dlg.on_DbClickTreeItemButton(MakeChnId(1, 101));
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.IntervalEdit()->text(), QStringLiteral("5"));
    CPatrolBean stored;
    QCOMPARE(svc()->PatrolGetElement(dlg.PatrolInfo().lId, stored), 0);
    QCOMPARE(stored.strName, std::string("Lobby round"));
    QCOMPARE(stored.nInterval, 5);
    QCOMPARE(stored.bEnable, 1);
    QCOMPARE(int(stored.vecRes.size()), 1);
}

void tst_PatrolForm::dialogFailedSaveStaysOpen()
{
    std::list<CPatrolBean> all;
    QCOMPARE(svc()->PatrolQueryElement(all, 1), 0);
    const CPatrolBean original = all.front();
    test_notices::Notices seen;
    PatrolDlg dlg(&original);
    dlg.NameEdit()->setText(QStringLiteral("Renamed"));
    // Only one save is made to fail: the second press on OK below goes through with the same
    // dialog and the same text.
    svc_test::FailOperation("PatrolModifyElement", SVC_ERR_SERVER_BUSY, 1);
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(seen.Count(), 1);
    QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("Renamed"));
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    CPatrolBean stored;
    QCOMPARE(svc()->PatrolGetElement(original.lId, stored), 0);
    QCOMPARE(stored.strName, std::string("Renamed"));
    // A rename must carry the number and the channels along unchanged.
    QCOMPARE(stored.nResId, original.nResId);
    QCOMPARE(stored.vecRes.size(), original.vecRes.size());
}

void tst_PatrolForm::dialogChannelLimit()
{
    CVideoWallInfo wall;
    CRXCCapability cap;
    svc()->VideoWallGetCap(wall, cap);
    test_notices::Notices seen;
    PatrolDlg dlg(nullptr);
    // The same channel is added each time, so repeats count towards the limit. The fill has to
    // stay silent, and the first add beyond it leaves the list as it was and raises the notice.
    for (int i = 0; i < cap.nMaxPatrolChn; ++i)
        dlg.on_DbClickTreeItemButton(MakeChnId(1, 101));
    QList<qint64> ids;
    dlg.List()->GetChnIds(ids);
    QCOMPARE(ids.size(), cap.nMaxPatrolChn);
    QCOMPARE(seen.Count(), 0);
    dlg.on_DbClickTreeItemButton(MakeChnId(1, 101));
    dlg.List()->GetChnIds(ids);
    QCOMPARE(ids.size(), cap.nMaxPatrolChn);
    QCOMPARE(seen.Texts(), QStringList{QStringLiteral("Up to %1 video channels are allowed.").arg(cap.nMaxPatrolChn)});
}

void tst_PatrolForm::panelListsEnabledAndBinds()
{
    PatrolPanel panel;
    // Two of the three demo sequences are enabled.
    QCOMPARE(panel.Model()->rowCount(), 2);
    std::list<CPatrolBean> all;
    QCOMPARE(svc()->PatrolQueryElement(all, 1), 0);
    // The disabled demo sequence comes last in the query. The panel doesn't list it, so selecting
    // it must fail.
    const int disabledId = int(all.back().lId);
    QVERIFY(!panel.SelectPatrol(disabledId));
    QVERIFY(panel.SelectPatrol(int(all.front().lId)));
    qint64 id = -1;
    QVERIFY(panel.GetSelPatrolId(&id, false));
    QCOMPARE(id, all.front().lId);
    QSignalSpy deleted(&panel, &PatrolPanel::delete_Patrol);
    const qint64 added = addPatrol("Extra", 0);
    // addPatrol leaves bEnable at its default, and the step from 2 to 3 shows that such a sequence
    // is listed. The reload must not report a deletion.
    QTRY_COMPARE(panel.Model()->rowCount(), 3);
    QCOMPARE(deleted.count(), 0);
    QVERIFY(added > 0);
}

void tst_PatrolForm::numbersSortAsNumbers()
{
    std::list<CPatrolBean> all;
    QCOMPARE(svc()->PatrolQueryElement(all, 1), 0);
    int n = 0;
    for (CPatrolBean& p : all) {
        // One number for each of the three demo sequences; a fourth would run past the list.
        // Together with the added 2, sorting as text would give 1, 10, 2, 9.
        p.nResId = QList<int>{10, 9, 1}.at(n++);
        QCOMPARE(svc()->PatrolResModifylement(p), 0);
    }
    QVERIFY(addPatrol("Two", 2) > 0);
    PatrolResInfo tab;
    QList<int> numbers;
    for (const CPatrolBean& p : tab.Patrols())
        numbers << p.nResId;
    QCOMPARE(numbers, (QList<int>{1, 2, 9, 10}));
}

void tst_PatrolForm::numbersEditIconPerRow()
{
    PatrolResInfo tab;
    // The click positions below are pixel offsets within column 3, so the tab needs a fixed size
    // and must be on screen before they are worked out.
    tab.resize(1008, 560);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    PatrolResViewEx* view = tab.View();
    QSignalSpy edit(view, &PatrolResViewEx::editPatrolInfo);
    for (int row = 0; row < tab.Patrols().size(); ++row) {
        const QRect rc = view->visualRect(view->model()->index(row, 3));
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the view. The icon is hit 108 pixels from the cell's left edge.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rc.left() + 108, rc.center().y()));
        QCOMPARE(edit.count(), row + 1);
        QCOMPARE(edit.last().at(0).toInt(), row);
        // Left of the icon nothing happens.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rc.left() + 50, rc.center().y()));
        QCOMPARE(edit.count(), row + 1);
    }
    // Each click overwrites the name, so the one left is that of the last row. It shows that the
    // signal led on to the edit runner.
    QCOMPARE(s_strEdited, QString::fromStdString(tab.Patrols().last().strName));
}

void tst_PatrolForm::numbersCheckAllUnderKeyword()
{
    PatrolResInfo tab;
    tab.on_Filter(QStringLiteral("Round"));
    tab.onViewHeaderClicked(0);
    // Check-all marks just the one sequence the keyword leaves, and the second press takes that
    // mark away again.
    QCOMPARE(tab.Model()->m_listCheckedId.size(), 1);
    tab.onViewHeaderClicked(0);
    QCOMPARE(tab.Model()->m_listCheckedId.size(), 0);
}

void tst_PatrolForm::numbersFollowNotice83()
{
    PatrolResInfo tab;
    tab.on_Filter(QStringLiteral("a"));
    // The mark has to be there before the number changes, otherwise the empty set at the end would
    // prove nothing.
    checkRow(tab.Model(), 0);
    CPatrolBean p = tab.Patrols().first();
    p.nResId = 4321;
    QCOMPARE(svc()->PatrolResModifylement(p), 0);
    // The change went straight to the service, so the tab shows 4321 only after a notice has made
    // it reload. The reload drops the marks and keeps the keyword.
    QTRY_VERIFY(std::any_of(tab.Patrols().begin(), tab.Patrols().end(),
                            [](const CPatrolBean& b) { return b.nResId == 4321; }));
    QCOMPARE(tab.Model()->m_listCheckedId.size(), 0);
    QCOMPARE(tab.Model()->GetFilter(), QStringLiteral("a"));
}

QTEST_MAIN(tst_PatrolForm)
#include "tst_patrol_form.moc"
