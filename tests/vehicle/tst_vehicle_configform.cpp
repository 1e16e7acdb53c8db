// The monitoring task tab: the rows and their 64-bit ids, the "√" header,
// deleting and switching tasks, and the progress follow-up (done at the
// first poll, a failing poll, no progress in time).
#include "vehicle/task/vehicle_configform.h"
#include "framework/progressbardialog.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/vehicle/vehicle_test_site.h"
#include "svc/face/face_testseam.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace vehicle_test;

namespace {

// The service's clock always reads this one value during the tests, so its work makes no progress
// with time. It ends when a test calls CompleteFaceDeployment().
const N_TIME_T kNow = 1790000000;

// Hears the vehicle notices of a group.
class NoticeEar : public IObserver<CEventBean>
{
public:
    explicit NoticeEar(tagEventGroup group) : m_group(group)
    {
        // The service gets a pointer to this object, so the destructor has to detach it, with the
        // same group, before the object goes.
        Svc()->AttachServiceEvent(this, m_group);
    }
    ~NoticeEar() override { Svc()->DetachServiceEvent(this, m_group); }
    void Update(CEventBean* pEvent) override
    {
        // Locked because a notice may arrive on another thread than the one that reads the codes.
        // Only the type is copied; the event pointer is not kept.
        QMutexLocker lock(&m_mutex);
        m_codes << pEvent->nType;
    }
    QList<int> Codes()
    {
        QMutexLocker lock(&m_mutex);
        return m_codes;
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_codes.clear();
    }

private:
    tagEventGroup m_group;
    QMutex m_mutex;
    QList<int> m_codes;
};

// Exact match on the name column, -1 if no row has it. Tests look a row up again after a reload,
// since its position may change.
int rowOf(QTableWidget* pTable, const QString& name)
{
    for (int row = 0; row < pTable->rowCount(); ++row)
        if (pTable->item(row, VehicleConfigForm::kColName)->text() == name)
            return row;
    return -1;
}

// Buttons count from 0 in the order they are found in the cell: 0 edits, 1 deletes and 2 switches
// the task on or off. Gives null if the cell has no widget or n is out of range.
QPushButton* opButton(QTableWidget* pTable, int row, int n)
{
    QWidget* pCell = pTable->cellWidget(row, VehicleConfigForm::kColOperation);
    return pCell ? pCell->findChildren<QPushButton*>().value(n) : nullptr;
}

QCheckBox* box(QTableWidget* pTable, int row)
{
    // The cell widget is itself the check box; any other widget gives null.
    return qobject_cast<QCheckBox*>(pTable->cellWidget(row, VehicleConfigForm::kColCheck));
}

} // namespace

// Presses the buttons of VehicleConfigForm and compares its table with what the service then
// holds. The site starts once for the whole class, so tasks changed in one test are seen by the
// next: the tests that switch or add tasks put the old state back. Deleting and switching start
// work in the service, which the page follows in a progress dialog; LastFollowEnd() tells how that
// ended, with 0 for no follow-up.
class tst_VehicleConfigForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowsOfTheDemoTasks();
    void checkAllHeader();
    void deleteNothingChecked();
    void deleteCancelledCallsNothing();
    void enableSwitchesAndFollows();
    void enableRefusedIsTold();
    void followUp_data();
    void followUp();
    void deleteCheckedRows();

private:
    Site m_site;
};

void tst_VehicleConfigForm::initTestCase()
{
    // Qt must know the type by name before a queued signal can carry it.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    VehicleConfigForm::SetPollInterval(5);
    // Set before the service starts, so that it runs on the fixed clock from the beginning.
    svc_test::SetClock([] { return kNow; });
    QCOMPARE(m_site.Start(), 0);
}

void tst_VehicleConfigForm::cleanupTestCase()
{
    m_site.Stop();
    // The test clock is taken away only after the service has stopped.
    svc_test::SetClock(nullptr);
}

void tst_VehicleConfigForm::init()
{
    // Ends any work the test before left running, so that each test starts with the service idle
    // and with no failure armed.
    svc_test::CompleteFaceDeployment();
    svc_test::ClearFailures();
}

void tst_VehicleConfigForm::cleanup()
{
    svc_test::ClearFailures();
}

void tst_VehicleConfigForm::rowsOfTheDemoTasks()
{
    VehicleConfigForm page;
    page.ResetPage();
    QTableWidget* pTable = page.Table();
    QCOMPARE(pTable->columnCount(), 8);
    QVERIFY(pTable->isColumnHidden(VehicleConfigForm::kColStart));
    QVERIFY(pTable->isColumnHidden(VehicleConfigForm::kColEnd));
    std::list<CVehicleTaskInfo> lst;
    QCOMPARE(Svc()->VehicleGetTaskList(lst), 0);
    // One row per task in the service's list.
    QCOMPARE(pTable->rowCount(), int(lst.size()));
    const int stolen = rowOf(pTable, QStringLiteral("Stolen Vehicles"));
    const int visitors = rowOf(pTable, QStringLiteral("Visitors"));
    const int staff = rowOf(pTable, QStringLiteral("Staff Cars Only"));
    QVERIFY(stolen >= 0 && visitors >= 0 && staff >= 0);
    QCOMPARE(pTable->item(stolen, VehicleConfigForm::kColStatus)->text(), QStringLiteral("In Use"));
    QCOMPARE(pTable->item(visitors, VehicleConfigForm::kColStatus)->text(), QStringLiteral("Not In Use"));
    QCOMPARE(pTable->item(staff, VehicleConfigForm::kColAlarmType)->text(), QStringLiteral("Not Match Alarm"));
    QCOMPARE(pTable->item(stolen, VehicleConfigForm::kColAlarmType)->text(), QStringLiteral("Match Alarm"));
    // The button names the action, not the state: a task in use offers "Disable", one not in use
    // offers "Enable".
    QCOMPARE(opButton(pTable, stolen, 2)->toolTip(), QStringLiteral("Disable"));
    QCOMPARE(opButton(pTable, visitors, 2)->toolTip(), QStringLiteral("Enable"));
    QCOMPARE(opButton(pTable, stolen, 0)->objectName(), QStringLiteral("ScenebtnEdit"));
    // Ids travel whole (above 2^31).
    for (int row = 0; row < pTable->rowCount(); ++row)
        QVERIFY(page.RowTaskId(row) > (qint64(1) << 31));
}

void tst_VehicleConfigForm::checkAllHeader()
{
    VehicleConfigForm page;
    page.ResetPage();
    QTableWidget* pTable = page.Table();
    QVERIFY(pTable->rowCount() >= 2);
    // Starts from a mixed state. The header must then check all rows; merely flipping each box
    // would uncheck row 0.
    box(pTable, 0)->setChecked(true);
    page.checkAll(1);   // another column: nothing
    QVERIFY(!box(pTable, 1)->isChecked());
    page.checkAll(0);
    for (int row = 0; row < pTable->rowCount(); ++row)
        QVERIFY(box(pTable, row)->isChecked());
    // With all rows checked, the same click unchecks them all.
    page.checkAll(0);
    for (int row = 0; row < pTable->rowCount(); ++row)
        QVERIFY(!box(pTable, row)->isChecked());
}

void tst_VehicleConfigForm::deleteNothingChecked()
{
    test_notices::Notices notices;
    VehicleConfigForm page;
    page.ResetPage();
    const int nRows = page.Table()->rowCount();
    page.DeleteButton()->click();
    QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Please select at least one monitoring task.")});
    QCOMPARE(page.Table()->rowCount(), nRows);
    // 0 means that no follow-up was started, as nothing was sent to the service.
    QCOMPARE(page.LastFollowEnd(), 0);
}

void tst_VehicleConfigForm::deleteCancelledCallsNothing()
{
    VehicleConfigForm page;
    page.ResetPage();
    const int nRows = page.Table()->rowCount();
    // Has to exist before the click, because the question is modal and the click waits for its
    // answer.
    MessageBoxWatcher no(false);
    // The delete button of row 0; no row needs to be checked for it.
    opButton(page.Table(), 0, 1)->click();
    QCOMPARE(no.texts, QStringList{QStringLiteral("Are you sure you want to delete it?")});
    std::list<CVehicleTaskInfo> lst;
    Svc()->VehicleGetTaskList(lst);
    QCOMPARE(int(lst.size()), nRows);
    QCOMPARE(page.LastFollowEnd(), 0);
}

void tst_VehicleConfigForm::enableSwitchesAndFollows()
{
    VehicleConfigForm page;
    page.ResetPage();
    QTableWidget* pTable = page.Table();
    const int row = rowOf(pTable, QStringLiteral("Visitors"));
    // The id is kept because the row number may no longer fit once the table has reloaded.
    const qint64 id = page.RowTaskId(row);
    NoticeEar lib(EVENT_GROUP_VEHICLE_LIB);
    // The work ends at once; the first poll reads 100.
    QTimer::singleShot(0, [] { svc_test::CompleteFaceDeployment(); });
    opButton(pTable, row, 2)->click();
    QCOMPARE(page.LastFollowEnd(), 1);
    // The progress dialog must be gone once the follow-up is over.
    QVERIFY(!page.ProgressDialog());
    CVehicleTaskInfo task;
    QCOMPARE(Svc()->VehicleGetTaskInfo(id, task), 0);
    QCOMPARE(task.nEnable, 1);
    Settle();
    // The table follows the notice 100.
    QTRY_COMPARE(pTable->item(rowOf(pTable, QStringLiteral("Visitors")), VehicleConfigForm::kColStatus)->text(),
                 QStringLiteral("In Use"));
    // The ear listened during the whole run, so other codes may be among these; only the presence
    // of 92 and 100 is asked for.
    QVERIFY(lib.Codes().contains(92));
    QVERIFY(lib.Codes().contains(100));
    // And back.
    QTimer::singleShot(0, [] { svc_test::CompleteFaceDeployment(); });
    // Switching back starts new work, which is why the completion is queued again. It also leaves
    // "Visitors" unused, as the other tests expect it.
    opButton(pTable, rowOf(pTable, QStringLiteral("Visitors")), 2)->click();
    QCOMPARE(Svc()->VehicleGetTaskInfo(id, task), 0);
    QCOMPARE(task.nEnable, 0);
}

void tst_VehicleConfigForm::enableRefusedIsTold()
{
    test_notices::Notices notices;
    VehicleConfigForm page;
    page.ResetPage();
    // The change itself is refused, so there is no work to follow: one notice and no follow-up.
    svc_test::FailOperation("VehicleModifyTaskInfo", 2113);
    opButton(page.Table(), 0, 2)->click();
    QCOMPARE(notices.Count(), 1);
    QCOMPARE(page.LastFollowEnd(), 0);
}

void tst_VehicleConfigForm::followUp_data()
{
    // The column "end" is the expected LastFollowEnd(): 1 for done, 2 for a failed poll and 3 for
    // no progress in time. The two bad endings show one notice each, the good one none.
    QTest::addColumn<int>("how");   // 0 done at once, 1 failing poll, 2 no progress
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("notices");
    QTest::newRow("100 at the first poll") << 0 << 1 << 0;
    QTest::newRow("a failing poll") << 1 << 2 << 1;
    QTest::newRow("no progress in time") << 2 << 3 << 1;
}

void tst_VehicleConfigForm::followUp()
{
    QFETCH(int, how);
    QFETCH(int, end);
    QFETCH(int, notices);
    test_notices::Notices shown;
    VehicleConfigForm page;
    page.ResetPage();
    // A piece of work runs: the service's clock stands still.
    CVehicleTaskInfo task;
    const qint64 id = page.RowTaskId(0);
    QCOMPARE(Svc()->VehicleGetTaskInfo(id, task), 0);
    // Saving the task unchanged is enough to start work in the service.
    QCOMPARE(Svc()->VehicleModifyTaskInfo(task), 0);
    int percent = -1;
    QCOMPARE(Svc()->FaceGetTaskProgress(percent), 0);
    // The work must still be unfinished here, or the cases of a failing poll and of no progress
    // would end as done.
    QVERIFY(percent < 100);
    // Case 2 does nothing here: the standing clock keeps the percentage where it is until the page
    // gives up.
    if (how == 0)
        svc_test::CompleteFaceDeployment();
    else if (how == 1)
        svc_test::FailOperation("FaceGetTaskProgress", 1);
    // The service's own notices of the work are out before the ear listens.
    Settle();
    NoticeEar ear(EVENT_GROUP_VEHICLE_TASK);
    // Runs inside the follow-up's event loop, the only time the dialog can be seen; the check
    // after OnStartProgress expects it gone.
    QTimer::singleShot(0, [&page] { QVERIFY(page.ProgressDialog() && page.ProgressDialog()->isVisible()); });
    // Returns only when the follow-up has ended, so its result can be read at once.
    page.OnStartProgress(QString::fromStdString(task.strTaskName), id);
    QCOMPARE(page.LastFollowEnd(), end);
    QVERIFY(!page.ProgressDialog());
    QCOMPARE(shown.Count(), notices);
    Settle();
    // The lists reload in every case.
    QCOMPARE(ear.Codes(), (QList<int>{92, 100}));
    svc_test::ClearFailures();
    svc_test::CompleteFaceDeployment();
}

void tst_VehicleConfigForm::deleteCheckedRows()
{
    // Two tasks of their own, deleted through the checked rows.
    qint64 ids[2];
    for (int i = 0; i < 2; ++i) {
        CVehicleTaskInfo task;
        task.strTaskName = "Doomed " + std::to_string(i);
        // The vehicle ids are 4294967396 and 4294967397, both too large for 32 bits; cut to that
        // size they would read 100 and 101.
        task.mapVehicles = {{(qint64(1) << 32) + 100 + i, ""}};
        task.nVehicleCount = 1;
        task.lLibId = 0;
        QCOMPARE(Svc()->VehicleAddTaskInfo(task), 0);
        // The service fills in the id of the new task, which is needed after the deletion.
        ids[i] = task.lTaskId;
        svc_test::CompleteFaceDeployment();
    }
    VehicleConfigForm page;
    page.ResetPage();
    QTableWidget* pTable = page.Table();
    // Counted with both new tasks in the table, so the final count must be two lower.
    const int nRows = pTable->rowCount();
    box(pTable, rowOf(pTable, QStringLiteral("Doomed 0")))->setChecked(true);
    box(pTable, rowOf(pTable, QStringLiteral("Doomed 1")))->setChecked(true);
    MessageBoxWatcher yes(true);
    // The work ends once the follow-up runs.
    QTimer finish;
    QObject::connect(&finish, &QTimer::timeout, [&page] {
        if (page.ProgressDialog() && page.ProgressDialog()->isVisible())
            svc_test::CompleteFaceDeployment();
    });
    finish.start(2);
    page.DeleteButton()->click();
    QCOMPARE(page.LastFollowEnd(), 1);
    CVehicleTaskInfo gone;
    // The code the service gives for a task id it no longer knows.
    QCOMPARE(Svc()->VehicleGetTaskInfo(ids[0], gone), 2122);
    QCOMPARE(Svc()->VehicleGetTaskInfo(ids[1], gone), 2122);
    Settle();
    // The table reloads on a notice, so the count is awaited instead of read once.
    QTRY_COMPARE(pTable->rowCount(), nRows - 2);
}

QTEST_MAIN(tst_VehicleConfigForm)
#include "tst_vehicle_configform.moc"
