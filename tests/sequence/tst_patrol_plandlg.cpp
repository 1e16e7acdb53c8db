// The plan item table and the sequence plan dialog: even start times, when
// times are spread, rows of unknown items, moves, the checks on OK and
// failed saves.

#include "sequence/patrol_plancheckpanel.h"
#include "sequence/patrol_plandlg.h"
#include "sequence/patrol_planlist.h"

#include "svc/resultcode.h"
#include "svc/wall/beans_wall.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

QStringList timesOf(PatrolPlanList& list)
{
    QStringList out;
    for (int i = 0; i < list.RowCount(); ++i)
        out << list.RowTime(i);
    return out;
}

// Asks the list for the name column instead of using a fixed index, so the helper serves both
// interval and plan mode.
QStringList namesOf(PatrolPlanList& list)
{
    QStringList out;
    for (int i = 0; i < list.RowCount(); ++i)
        out << list.Table()->item(i, list.NameColumn())->text();
    return out;
}

// Checks the first count rows of the picker, or all of them if it has fewer. The tests rely on the
// picker showing the scenes in the order in which init() adds them.
void checkAllIn(PatrolPlanCheckPanel& picker, int count)
{
    TreeModel* m = picker.Model();
    for (int i = 0; i < count && i < m->rowCount(); ++i)
        m->setData(m->index(i, 0), Qt::Checked, Qt::CheckStateRole);
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each one
// gets a fresh service and folder, and saved plans never reach the next.
class tst_PatrolPlanDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void evenStartTimes_data();
    void evenStartTimes();
    void addInPlanModeSpreadsNewRowsOnly();
    void recheckingPlanModeKeepsTypedTimes();
    void switchingModesKeepsItems();
    void unknownItemsStayRows();
    void topKeepsTimesInTheirRows();
    void okChecks_data();
    void okChecks();
    void failedSaveStaysOpen();
    void savedPlanReadsBack();
    void viewPlanTitles();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Wall the scenes belong to, set anew by init().
    qint64 m_lWall = -1;
    // Ids of the four scenes in the order of their names, so m_lstScene[3] is "4 Night".
    QList<qint64> m_lstScene;
};

void tst_PatrolPlanDlg::init()
{
    m_dir.reset(new QTemporaryDir);
    QCOMPARE(demo_service::StartOnDemoSite(m_dir->path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    std::list<CVideoWallInfo> walls;
    QCOMPARE(svc()->VideoWallGetList(walls), 0);
    m_lWall = walls.front().lWallId;
    // The same test object serves all tests. Without this, ids from an earlier service would stay
    // in front and the indexes used by the tests would point at them.
    m_lstScene.clear();
    for (const char* name : {"1 Morning", "2 Noon", "3 Evening", "4 Night"}) {
        CVideoWallSceneInfo s;
        s.m_strName = name;
        QCOMPARE(svc()->VideoWallAddScene(m_lWall, s), 0);
        // The id is read back from s, which VideoWallAddScene() fills in.
        m_lstScene << s.m_lSceneId;
    }
}

void tst_PatrolPlanDlg::cleanup()
{
    // Clears failures a test has set up but not used up, so they cannot hit a service call of the
    // next test. The service is dropped before its folder is deleted.
    svc_test::ClearFailures();
    demo_service::Drop();
    m_dir.reset();
}

// The day is divided evenly from 08:00:00 and wraps at midnight: with three items the step is 8
// hours, and the third falls on 00:00:00. For seven, the offset is i * 86400 / 7 seconds, cut to
// whole seconds after the multiplication. Item 2 gets 24685 s, or 14:51:25; adding a step already
// cut to 12342 s twice would give 14:51:24.
void tst_PatrolPlanDlg::evenStartTimes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("times");
    QTest::newRow("0") << 0 << QStringList();
    QTest::newRow("1") << 1 << QStringList{"08:00:00"};
    QTest::newRow("2") << 2 << QStringList{"08:00:00", "20:00:00"};
    QTest::newRow("3") << 3 << QStringList{"08:00:00", "16:00:00", "00:00:00"};
    QTest::newRow("4") << 4 << QStringList{"08:00:00", "14:00:00", "20:00:00", "02:00:00"};
    QTest::newRow("7") << 7
                       << QStringList{"08:00:00", "11:25:42", "14:51:25", "18:17:08", "21:42:51", "01:08:34", "04:34:17"};
}

void tst_PatrolPlanDlg::evenStartTimes()
{
    QFETCH(int, count);
    QFETCH(QStringList, times);
    // Starts with an old entry, so the call has to replace the content and not append to it. With
    // count 0 the result must be empty.
    std::vector<QString> out{QStringLiteral("stale")};
    PatrolPlanList::MakeEvenStartTimes(unsigned(count), out);
    QCOMPARE(QStringList(out.begin(), out.end()), times);
}

// Adds three scenes in plan mode, then a fourth by double click. An even spread over four would be
// 08:00, 14:00, 20:00, 02:00, but the new row alone takes its value from it, 02:00:00. The earlier
// rows keep 08:00:00, the typed 13:30:00 and 00:00:00.
void tst_PatrolPlanDlg::addInPlanModeSpreadsNewRowsOnly()
{
    test_notices::Notices seen;
    PatrolPlanDlg dlg(nullptr, m_lWall, nullptr);
    dlg.PlanRadio()->click();
    checkAllIn(*dlg.Picker(), 3);
    dlg.on_btnAdd_clicked();
    QCOMPARE(timesOf(*dlg.List()), (QStringList{"08:00:00", "16:00:00", "00:00:00"}));
    // The picker is cleared after an add.
    std::list<CPlanCheckItem> checked;
    dlg.Picker()->GetCheckedItems(checked);
    QVERIFY(checked.empty());
    // A typed time survives the next add; the new row gets its spread time.
    dlg.List()->SetRowTime(1, QStringLiteral("13:30:00"));
    QString name = QStringLiteral("4 Night");
    dlg.on_DbClick_Item(int(m_lstScene[3]), name);
    QCOMPARE(timesOf(*dlg.List()), (QStringList{"08:00:00", "13:30:00", "00:00:00", "02:00:00"}));
    QCOMPARE(seen.Count(), 0);
}

void tst_PatrolPlanDlg::recheckingPlanModeKeepsTypedTimes()
{
    PatrolPlanDlg dlg(nullptr, m_lWall, nullptr);
    dlg.PlanRadio()->click();
    checkAllIn(*dlg.Picker(), 2);
    dlg.on_btnAdd_clicked();
    dlg.List()->SetRowTime(0, QStringLiteral("06:15:00"));
    // Clicking a radio button that is already checked still emits clicked(), though not toggled().
    // Spreading the times on every click would overwrite the typed 06:15:00.
    dlg.PlanRadio()->click();   // already checked
    QCOMPARE(timesOf(*dlg.List()), (QStringList{"06:15:00", "20:00:00"}));
}

// The dialog opens in interval mode, where the table has two columns and the interval field is
// enabled. Changing to plan mode gives the existing rows spread times and disables the field;
// changing back restores both, with the same names in the same order.
void tst_PatrolPlanDlg::switchingModesKeepsItems()
{
    PatrolPlanDlg dlg(nullptr, m_lWall, nullptr);
    checkAllIn(*dlg.Picker(), 3);
    dlg.on_btnAdd_clicked();
    const QStringList names = namesOf(*dlg.List());
    QCOMPARE(names, (QStringList{"1 Morning", "2 Noon", "3 Evening"}));
    QCOMPARE(dlg.List()->Table()->columnCount(), 2);
    dlg.PlanRadio()->click();
    QCOMPARE(namesOf(*dlg.List()), names);
    QCOMPARE(timesOf(*dlg.List()), (QStringList{"08:00:00", "16:00:00", "00:00:00"}));
    QVERIFY(!dlg.IntervalEdit()->isEnabled());
    dlg.IntervalRadio()->click();
    QCOMPARE(namesOf(*dlg.List()), names);
    QCOMPARE(dlg.List()->Table()->columnCount(), 2);
    QVERIFY(dlg.IntervalEdit()->isEnabled());
}

// Builds a stored plan whose middle entry, 777, is not among the wall's scenes. The entry has to
// survive loading into a bare list, loading into the dialog and saving, because dropping it would
// alter a plan the operator merely opened and confirmed.
void tst_PatrolPlanDlg::unknownItemsStayRows()
{
    CPatrolPlanInfo plan;
    plan.strPlanName = "Old";
    plan.nPlanMode = 1;
    for (qint64 id : {m_lstScene[0], qint64(777), m_lstScene[1]}) {
        CPatrolTimeTableInfo e;
        e.lResId = id;
        e.strStartTime = id == 777 ? "12:00:00" : (id == m_lstScene[0] ? "08:00:00" : "18:00:00");
        plan.timeTableInfo.lstTimeTable.push_back(e);
    }
    QCOMPARE(svc()->ScenePlanAddElement(m_lWall, plan), 0);
    // Even a failed lookup of the scenes keeps every row.
    svc_test::FailOperation("VideoWallGetSceneList", SVC_ERR_SERVER_BUSY, 1);
    PatrolPlanList list;
    list.SetWallId(m_lWall);
    list.SetSequenceMode(1);
    list.SetTimeTable(plan.timeTableInfo);
    QCOMPARE(list.RowCount(), 3);
    QCOMPARE(timesOf(list), (QStringList{"08:00:00", "12:00:00", "18:00:00"}));

    // The map holds the edited plan under its own id. OK still has to succeed, so a plan's own
    // name must not count as taken.
    std::map<int, CPatrolPlanInfo> plans{{int(plan.lPlanId), plan}};
    PatrolPlanDlg dlg(&plan, m_lWall, &plans);
    QCOMPARE(dlg.List()->RowCount(), 3);
    // A row whose scene has no name to show carries its id in the text, so the operator can tell
    // which entry it is.
    QVERIFY(namesOf(*dlg.List())[1].contains(QStringLiteral("777")));
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    std::list<CPatrolPlanInfo> stored;
    QCOMPARE(svc()->ScenePlanGetList(m_lWall, stored), 0);
    QCOMPARE(int(stored.front().timeTableInfo.lstTimeTable.size()), 3);
}

// In plan mode a move carries the name and check mark to another row, while the start times stay
// where they are. Moving row 3 to the top puts "4 Night" at 08:00:00 and shifts the other three
// down by one time each.
void tst_PatrolPlanDlg::topKeepsTimesInTheirRows()
{
    test_notices::Notices seen;
    PatrolPlanDlg dlg(nullptr, m_lWall, nullptr);
    dlg.PlanRadio()->click();
    checkAllIn(*dlg.Picker(), 4);
    dlg.on_btnAdd_clicked();
    const QStringList times = timesOf(*dlg.List());
    dlg.List()->SetRowChecked(3, true);
    QMetaObject::invokeMethod(dlg.List(), "on_btnTop_clicked");
    QCOMPARE(namesOf(*dlg.List()), (QStringList{"4 Night", "1 Morning", "2 Noon", "3 Evening"}));
    QCOMPARE(timesOf(*dlg.List()), times);
    QVERIFY(dlg.List()->IsRowChecked(0));
    // Row 0 is still checked from the move, so this makes two checked rows, and a move accepts
    // exactly one.
    dlg.List()->SetRowChecked(1, true);
    QMetaObject::invokeMethod(dlg.List(), "on_btnUp_clicked");
    QCOMPARE(seen.Texts(), QStringList{"Please select one row."});
}

// An empty notice marks the row that has to be accepted. The first item starts at 08:00:00 in
// every row, so secondTime decides whether the times are valid: an equal time is refused, while
// 07:00:00 counts as the next morning.
void tst_PatrolPlanDlg::okChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("secondTime");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty name") << "" << "20:00:00" << "Please enter the plan name.";
    QTest::newRow("blank name") << "   " << "20:00:00" << "Please enter the plan name.";
    QTest::newRow("equal times") << "P" << "08:00:00" << "Please enter a valid start time.";
    QTest::newRow("before the first") << "P" << "07:00:00" << "";
    QTest::newRow("other plan's name") << "Taken" << "20:00:00" << "The name already exists.";
}

void tst_PatrolPlanDlg::okChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, secondTime);
    QFETCH(QString, notice);
    CPatrolPlanInfo other;
    // The new plan has no id of its own yet, so any plan in the map with the same name is a
    // conflict.
    other.lPlanId = 99;
    other.strPlanName = "Taken";
    std::map<int, CPatrolPlanInfo> plans{{99, other}};
    test_notices::Notices seen;
    PatrolPlanDlg dlg(nullptr, m_lWall, &plans);
    dlg.PlanRadio()->click();
    checkAllIn(*dlg.Picker(), 2);
    dlg.on_btnAdd_clicked();
    dlg.List()->SetRowTime(1, secondTime);
    dlg.NameEdit()->setText(name);
    dlg.on_btnOK_clicked();
    if (notice.isEmpty()) {
        // 08:00 then 07:00 runs once round the clock: valid.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(seen.Count(), 0);
    } else {
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(seen.Texts(), QStringList{notice});
        // The refused dialog keeps its two rows, so the operator can correct the input and press
        // OK again.
        QCOMPARE(dlg.List()->RowCount(), 2);
    }
}

// The service refuses the first save and accepts the second. In between, the name and both rows
// must still be there, as the second OK is pressed without entering anything again.
void tst_PatrolPlanDlg::failedSaveStaysOpen()
{
    test_notices::Notices seen;
    PatrolPlanDlg dlg(nullptr, m_lWall, nullptr);
    checkAllIn(*dlg.Picker(), 2);
    dlg.on_btnAdd_clicked();
    dlg.NameEdit()->setText(QStringLiteral("Retry"));
    svc_test::FailOperation("ScenePlanAddElement", SVC_ERR_SERVER_BUSY, 1);
    dlg.on_btnOK_clicked();
    // Rejected is 0, which is also the result of a dialog that was never closed, so this shows
    // that OK did not accept it.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(seen.Count(), 1);
    QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("Retry"));
    QCOMPARE(dlg.List()->RowCount(), 2);
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The dialog was opened without a plan, so a positive id comes from the successful save.
    QVERIFY(dlg.GetPlanInfo().lPlanId > 0);
}

// Saves in interval mode with a padded name and an empty interval. The name is stored without the
// outer blanks, the interval becomes 30 both in the field and in the plan, and the scene ids
// follow the row order.
void tst_PatrolPlanDlg::savedPlanReadsBack()
{
    PatrolPlanDlg dlg(nullptr, m_lWall, nullptr);
    checkAllIn(*dlg.Picker(), 2);
    dlg.on_btnAdd_clicked();
    dlg.NameEdit()->setText(QStringLiteral("  Turns  "));
    dlg.IntervalEdit()->clear();
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.IntervalEdit()->text(), QStringLiteral("30"));
    const CPatrolPlanInfo plan = dlg.GetPlanInfo();
    QCOMPARE(plan.strPlanName, std::string("Turns"));
    QCOMPARE(plan.intervalInfo.nInterval, 30);
    QCOMPARE(plan.intervalInfo.lstResId, (std::list<qint64>{m_lstScene[0], m_lstScene[1]}));
}

// The last constructor argument selects what is sequenced: left out, the dialog offers the wall's
// scenes, and with 1 it offers views, for which no wall is needed and -1 is passed. The count of 4
// relies on the wall having no scenes besides those added by init().
void tst_PatrolPlanDlg::viewPlanTitles()
{
    PatrolPlanDlg scene(nullptr, m_lWall, nullptr);
    QCOMPARE(scene.windowTitle(), QStringLiteral("Scene Sequence Plan"));
    QCOMPARE(scene.CaptionButton()->text(), QStringLiteral("Scene"));
    QCOMPARE(scene.Picker()->Model()->rowCount(), 4);
    PatrolPlanDlg view(nullptr, -1, nullptr, nullptr, 1);
    QCOMPARE(view.windowTitle(), QStringLiteral("View Sequence Plan"));
    QCOMPARE(view.CaptionButton()->text(), QStringLiteral("View"));
    std::list<CViewBean> views;
    QCOMPARE(svc()->ViewQueryElement(views, 1), 0);
    QCOMPARE(view.Picker()->Model()->rowCount(), int(views.size()));
}

// This source defines a main() of its own, so it has to be built as a separate program from the
// other test class.
QTEST_MAIN(tst_PatrolPlanDlg)
#include "tst_patrol_plandlg.moc"
