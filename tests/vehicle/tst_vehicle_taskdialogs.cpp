// The monitoring task editors: the add dialog's checks, the modify dialog
// keeping what it does not edit, a task that cannot be read, the library
// picker's rows, the vehicle picker's record, the selected list and the
// member picker's limit of 32.
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/lib/vehicle_libmembermodel.h"
#include "vehicle/task/vehicle_configdialog.h"
#include "vehicle/task/vehicle_configinfo.h"
#include "vehicle/task/vehicle_configsellib.h"
#include "vehicle/task/vehicle_configselvehicle.h"
#include "vehicle/task/vehicle_monitorlist.h"
#include "vehicle/task/vehicle_selmemberdlg.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/vehicle/vehicle_test_site.h"
#include "svc/face/face_testseam.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace vehicle_test;

namespace {

// Builds a vehicle with just an id and a plate. Without a plate it gets "P" and the id modulo
// 1000, so id 7 becomes "P7", and ids 1000 apart share a plate. An empty plate passed on purpose
// is replaced too; a test that needs one must clear it afterwards.
CVehicleInfo vehicle(qint64 id, const std::string& plate = std::string())
{
    CVehicleInfo v;
    v.lMemberId = id;
    v.strPlateNo = plate.empty() ? "P" + std::to_string(id % 1000) : plate;
    return v;
}

// Gives count vehicles with consecutive ids from first on, and an empty list for 0. Two calls with
// the same first therefore overlap, which the merge test uses.
QList<CVehicleInfo> vehicles(qint64 first, int count)
{
    QList<CVehicleInfo> lst;
    for (int i = 0; i < count; ++i)
        lst << vehicle(first + i);
    return lst;
}

// Keeps order and duplicates, so one comparison checks which entries are left and where they
// stand.
QList<qint64> idsOf(const QList<CVehicleInfo>& lst)
{
    QList<qint64> out;
    for (const CVehicleInfo& v : lst)
        out << v.lMemberId;
    return out;
}

// Returns the first library of that name, or a default one when there is none. Callers that need a
// real library check for an id above 1, since 1 is the root.
CVehicleLibInfo libNamed(const std::string& name)
{
    std::list<CVehicleLibInfo> lst;
    Svc()->VehicleGetAllLib(lst);
    for (const CVehicleLibInfo& lib : lst)
        if (lib.strLibName == name)
            return lib;
    return CVehicleLibInfo();
}

// Returns a copy of the first task with that name as the service holds it now, or a default task.
// Tests that edit a demo task keep this copy to write it back afterwards.
CVehicleTaskInfo taskNamed(const std::string& name)
{
    std::list<CVehicleTaskInfo> lst;
    Svc()->VehicleGetTaskList(lst);
    for (const CVehicleTaskInfo& task : lst)
        if (task.strTaskName == name)
            return task;
    return CVehicleTaskInfo();
}

// Gives one text per row, and an empty one for a row with fewer than two labels, so that an index
// in the result is also the row number in the list.
QStringList rowTexts(QListWidget* pList)
{
    QStringList out;
    for (int i = 0; i < pList->count(); ++i) {
        QWidget* pRow = pList->itemWidget(pList->item(i));
        const QList<QLabel*> labels = pRow->findChildren<QLabel*>();
        out << (labels.size() > 1 ? labels.at(1)->text() : QString());
    }
    return out;
}

// The row must exist, as nothing is checked on the way to its radio button.
void checkRow(QListWidget* pList, int row)
{
    pList->itemWidget(pList->item(row))->findChild<QRadioButton*>()->setChecked(true);
}

} // namespace

// All tests share one site and its demo data, and find tasks and libraries in it by name. A test
// that changes or adds a task therefore restores or deletes it before it ends. init runs between
// them to finish outstanding deployment work.
class tst_VehicleTaskDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void editorChecks_data();
    void editorChecks();
    void notMatchHidesCause();
    void addDialogAddsAndStarts();
    void addDialogRefusedKeepsInput();
    void modifyKeepsWhatItDoesNotEdit();
    void modifyVehicleTaskKeepsPlates();
    void modifyUnknownTaskClosesAtOnce();
    void libPickerRows();
    void libPickerKeepsOwnEmptyLibrary();
    void monitorListDeletes();
    void mergeLimit_data();
    void mergeLimit();
    void memberPickerAddsChecked();
    void memberPickerNoticeReloadKeepsPageAndChecks();

private:
    Site m_site;
};

void tst_VehicleTaskDialogs::initTestCase()
{
    // The service's clock stands still: the demo's records and the task
    // work do not follow the wall clock.
    svc_test::SetClock([] { return N_TIME_T(1790000000); });
    // Registered before the site starts, so that queued signals can carry a COMMON_ID from the
    // beginning.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    QCOMPARE(m_site.Start(), 0);
}

// The real clock comes back only after the site has stopped, so the running service never sees the
// time jump.
void tst_VehicleTaskDialogs::cleanupTestCase()
{
    m_site.Stop();
    svc_test::SetClock(nullptr);
}

// Qt Test calls this before each test function and each data row. Deployment work left by the one
// before is completed and injected failures are cleared, so that neither reaches the next.
void tst_VehicleTaskDialogs::init()
{
    svc_test::CompleteFaceDeployment();
    svc_test::ClearFailures();
}

// An empty notice stands for input that is accepted. A name of three blanks counts as a name and
// must be stored unchanged, while both ways of choosing no object give the same notice.
void tst_VehicleTaskDialogs::editorChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("object");   // 0 library checked, 1 library none, 2 vehicles, 3 vehicles none
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty name") << "" << 0 << "Please enter a task name.";
    QTest::newRow("library mode, none checked") << "T1" << 1 << "Please select at least one vehicle library or one vehicle.";
    QTest::newRow("vehicle mode, empty list") << "T2" << 3 << "Please select at least one vehicle library or one vehicle.";
    QTest::newRow("blanks are a name") << "   " << 0 << "";
    QTest::newRow("64 characters") << QString(64, QLatin1Char('n')) << 2 << "";
}

// Fills the editor as the row says and asks it for a task. The return value, the notice shown and
// the task handed back must all agree.
void tst_VehicleTaskDialogs::editorChecks()
{
    QFETCH(QString, name);
    QFETCH(int, object);
    QFETCH(QString, notice);
    test_notices::Notices notices;
    VehicleConfigInfo editor;
    editor.NameEdit()->setText(name);
    // Values 2 and 3 switch to vehicle mode, and only 2 fills the list. Value 1 stays in library
    // mode with no row checked.
    if (object >= 2) {
        editor.VehicleRadio()->click();
        if (object == 2)
            editor.SelVehicle()->SetSelectList({{kBigId, "B1"}, {kBigId + 1, "B2"}});
    } else if (object == 0) {
        checkRow(editor.SelLib()->List(), 0);
    }
    CVehicleTaskInfo task;
    const bool bOk = editor.GetTaskInfo(task);
    QCOMPARE(bOk, notice.isEmpty());
    QCOMPARE(notices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    if (!bOk) {
        // A refused call must leave the id as a default task has it, not the -1 of an accepted new
        // task.
        QCOMPARE(task.lTaskId, CVehicleTaskInfo().lTaskId);
        return;
    }
    // -1 marks a task the service has not stored yet.
    QCOMPARE(task.lTaskId, qint64(-1));
    QCOMPARE(task.nEnable, 1);
    QCOMPARE(task.nStartTime, VehicleConfigInfo::PeriodStart());
    QCOMPARE(task.nEndTime, VehicleConfigInfo::PeriodEnd());
    QCOMPARE(QString::fromStdString(task.strTaskName), name);
    // The cause was never touched, so this is the value of the first entry in the box.
    QCOMPARE(task.nMonitorReason, 1);
    if (object == 2) {
        // The two modes exclude each other. Vehicles come with library 0 and a map keyed by member
        // id, and a library comes with an empty map. The library id is above 1 because the picker
        // does not offer the root here.
        QCOMPARE(task.lLibId, qint64(0));
        QCOMPARE(task.nVehicleCount, 2);
        QCOMPARE(int(task.mapVehicles.count(kBigId + 1)), 1);
    } else {
        QVERIFY(task.lLibId > 1);
        QVERIFY(task.mapVehicles.empty());
    }
    // The edit takes no 65th character.
    editor.NameEdit()->setText(QString(65, QLatin1Char('x')));
    QCOMPARE(editor.NameEdit()->text().size(), 64);
}

// A task that alarms on no match has no cause. The box is hidden and its value is left out of the
// task, but the user's choice must be back when the mode returns to match.
void tst_VehicleTaskDialogs::notMatchHidesCause()
{
    VehicleConfigInfo editor;
    editor.show();
    editor.ReasonBox()->setCurrentIndex(3);
    editor.NoMatchRadio()->click();
    QVERIFY(editor.ReasonBox()->isHidden());
    QVERIFY(editor.ReasonLabel()->isHidden());
    editor.NameEdit()->setText(QStringLiteral("Gate"));
    checkRow(editor.SelLib()->List(), 0);
    CVehicleTaskInfo task;
    QVERIFY(editor.GetTaskInfo(task));
    QCOMPARE(task.nAlarmType, 1);
    // Index 3 was chosen before the switch, yet the task keeps the default cause, so the hidden
    // box was not read.
    QCOMPARE(task.nMonitorReason, CVehicleTaskInfo().nMonitorReason);
    editor.MatchRadio()->click();
    QVERIFY(!editor.ReasonBox()->isHidden());
    // The entry at index 3 carries the value 4, which shows that the earlier choice survived being
    // hidden.
    QCOMPARE(editor.ReasonBox()->currentData().toInt(), 4);
    // A cause outside the known range becomes 65535. 5 is the last one kept: 0 and 6 are both
    // replaced.
    QCOMPARE(VehicleConfigInfo::ToMonitorReason(0), 65535);
    QCOMPARE(VehicleConfigInfo::ToMonitorReason(5), 5);
    QCOMPARE(VehicleConfigInfo::ToMonitorReason(6), 65535);
}

// Adds a library task through the dialog, then reads it back from the service by the id carried in
// the signal.
void tst_VehicleTaskDialogs::addDialogAddsAndStarts()
{
    test_notices::Notices notices;
    VehicleConfigDialog dlg;
    // The spy must exist before OK is clicked, because the signal is sent during the click.
    QSignalSpy spy(&dlg, &VehicleConfigDialog::task_start);
    VehicleConfigInfo* pEditor = dlg.Editor();
    pEditor->NameEdit()->setText(QStringLiteral("Visitors at the Gate"));
    pEditor->ReasonBox()->setCurrentIndex(3);
    QListWidget* pLibs = pEditor->SelLib()->List();
    const QStringList rows = rowTexts(pLibs);
    const CVehicleLibInfo visitors = libNamed("Visitors");
    // The label includes the vehicle count, so the expected text is built from the library as the
    // service reports it. The index found is also the row to check.
    const int row = rows.indexOf(QStringLiteral("Visitors(%1)").arg(visitors.nVehicleCount));
    QVERIFY(row >= 0);
    checkRow(pLibs, row);
    dlg.OkButton()->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Visitors at the Gate"));
    const qint64 id = spy.at(0).at(1).toLongLong();
    // The id does not fit into a signed 32-bit number, so a step that cut it down on its way
    // through the signal would fail here.
    QVERIFY(id > (qint64(1) << 31));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    CVehicleTaskInfo stored;
    QCOMPARE(Svc()->VehicleGetTaskInfo(id, stored), 0);
    QCOMPARE(stored.lLibId, visitors.lLibId);
    QCOMPARE(stored.nMonitorReason, 4);
    QCOMPARE(stored.nEnable, 1);
    // The deployment of the new task is completed before the deletion, and that of the deletion
    // after it, so nothing of this task is left for other tests.
    svc_test::CompleteFaceDeployment();
    std::list<CBatchTaskResult> del{CBatchTaskResult()};
    del.front().lId = id;
    QCOMPARE(Svc()->VehicleDeleteTaskInfoList(del), 0);
    svc_test::CompleteFaceDeployment();
}

// The service refuses a name that is already taken. The dialog must then show one notice, send no
// start signal and stay open with the typed name still in place.
void tst_VehicleTaskDialogs::addDialogRefusedKeepsInput()
{
    test_notices::Notices notices;
    VehicleConfigDialog dlg;
    QSignalSpy spy(&dlg, &VehicleConfigDialog::task_start);
    // A name another task has.
    dlg.Editor()->NameEdit()->setText(QStringLiteral("Stolen Vehicles"));
    checkRow(dlg.Editor()->SelLib()->List(), 0);
    dlg.OkButton()->click();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(notices.Count(), 1);
    QCOMPARE(dlg.Editor()->NameEdit()->text(), QStringLiteral("Stolen Vehicles"));
    QVERIFY(dlg.result() != QDialog::Accepted);
}

// Stores unusual values in a demo task, changes just its name in the dialog and checks that the
// rest comes back untouched.
void tst_VehicleTaskDialogs::modifyKeepsWhatItDoesNotEdit()
{
    const CVehicleTaskInfo before = taskNamed("Suspects at the Gates");
    QVERIFY(before.lTaskId > 0);
    // A period other than the editors' fixed one must survive an edit.
    CVehicleTaskInfo moved = before;
    moved.nStartTime = 1600000000;
    moved.nEndTime = 1900000000;
    QCOMPARE(Svc()->VehicleModifyTaskInfo(moved), 0);
    svc_test::CompleteFaceDeployment();
    VehicleConfigModifyDlg dlg(before.lTaskId);
    QVERIFY(dlg.IsRead());
    QCOMPARE(dlg.Editor()->LibRadio()->isChecked(), true);
    // Opened for an existing task, the library list is narrowed to that task's own library.
    QCOMPARE(dlg.Editor()->SelLib()->List()->count(), 1);
    QCOMPARE(dlg.Editor()->MatchRadio()->text(), QStringLiteral("Match Alarm"));
    QSignalSpy spy(&dlg, &VehicleConfigModifyDlg::task_start);
    dlg.Editor()->NameEdit()->setText(QStringLiteral("Suspects at All Gates"));
    dlg.OkButton()->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toLongLong(), before.lTaskId);
    // The deployment started by OK is completed before the stored task is read back.
    svc_test::CompleteFaceDeployment();
    CVehicleTaskInfo after;
    QCOMPARE(Svc()->VehicleGetTaskInfo(before.lTaskId, after), 0);
    QCOMPARE(after.strTaskName, std::string("Suspects at All Gates"));
    QCOMPARE(after.nStartTime, N_TIME_T(1600000000));
    QCOMPARE(after.nEndTime, N_TIME_T(1900000000));
    QCOMPARE(after.nMonitorReason, before.nMonitorReason);
    QCOMPARE(after.lLibId, before.lLibId);
    QCOMPARE(after.nEnable, before.nEnable);
    QCOMPARE(after.strRemarks, before.strRemarks);
    // Writes the original task back, name included, since other tests look demo tasks up by name.
    // The cast is needed because the call takes a reference that is not const.
    QCOMPARE(Svc()->VehicleModifyTaskInfo(const_cast<CVehicleTaskInfo&>(before)), 0);
    svc_test::CompleteFaceDeployment();
}

// The same rule for a task of single vehicles with a no match alarm: editing the remarks must not
// lose the ids or the plates.
void tst_VehicleTaskDialogs::modifyVehicleTaskKeepsPlates()
{
    const CVehicleTaskInfo before = taskNamed("Staff Cars Only");
    QVERIFY(before.lTaskId > 0);
    QCOMPARE(int(before.mapVehicles.size()), 3);
    VehicleConfigModifyDlg dlg(before.lTaskId);
    QVERIFY(dlg.Editor()->VehicleRadio()->isChecked());
    QVERIFY(dlg.Editor()->ReasonBox()->isHidden());
    QList<CVehicleInfo> shown;
    dlg.Editor()->SelVehicle()->MonitorList()->GetList(shown);
    QCOMPARE(shown.size(), 3);
    // The list is filled in the order of the map, so its first entry has the plate of the lowest
    // id.
    QCOMPARE(shown.first().strPlateNo, before.mapVehicles.begin()->second);
    dlg.Editor()->RemarksEdit()->setPlainText(QStringLiteral("checked at the gate"));
    dlg.OkButton()->click();
    svc_test::CompleteFaceDeployment();
    CVehicleTaskInfo after;
    QCOMPARE(Svc()->VehicleGetTaskInfo(before.lTaskId, after), 0);
    // Comparing the maps covers ids and plates together.
    QCOMPARE(after.mapVehicles, before.mapVehicles);
    QCOMPARE(after.nAlarmType, 1);
    // A no match task has no cause to show, and it is stored as 65535.
    QCOMPARE(after.nMonitorReason, 65535);
    QCOMPARE(after.strRemarks, std::string("checked at the gate"));
    QCOMPARE(Svc()->VehicleModifyTaskInfo(const_cast<CVehicleTaskInfo&>(before)), 0);
    svc_test::CompleteFaceDeployment();
}

// An id the service does not know leaves the dialog unread with task id -1 and one notice. It must
// then end by itself.
void tst_VehicleTaskDialogs::modifyUnknownTaskClosesAtOnce()
{
    test_notices::Notices notices;
    VehicleConfigModifyDlg dlg(kBigId + 12345);
    QVERIFY(!dlg.IsRead());
    QCOMPARE(dlg.TaskId(), qint64(-1));
    QCOMPARE(notices.Count(), 1);
    QSignalSpy spy(&dlg, &VehicleConfigModifyDlg::task_start);
    // Nobody answers this dialog, so exec can return only because the dialog closes on its own.
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    // OK never writes a task of no id.
    dlg.Editor()->NameEdit()->setText(QStringLiteral("x"));
    dlg.Editor()->VehicleRadio()->click();
    // Name and object are filled in properly, so the editor's own checks would pass and only the
    // missing id can hold back the write.
    dlg.Editor()->SelVehicle()->SetSelectList({{kBigId, ""}});
    dlg.OkButton()->click();
    QCOMPARE(spy.count(), 0);
    std::list<CVehicleTaskInfo> lst;
    Svc()->VehicleGetTaskList(lst);
    for (const CVehicleTaskInfo& t : lst)
        QVERIFY(t.strTaskName != "x");
}

// An unrestricted picker offers all libraries except the root and those without vehicles, in the
// order of the service. Restricted to one library, it shows that one alone.
void tst_VehicleTaskDialogs::libPickerRows()
{
    std::list<CVehicleLibInfo> libs;
    Svc()->VehicleGetAllLib(libs);
    QStringList expected;
    for (const CVehicleLibInfo& lib : libs)
        if (lib.lLibId != 1 && lib.nVehicleCount > 0)
            expected << QStringLiteral("%1(%2)").arg(QString::fromStdString(lib.strLibName)).arg(lib.nVehicleCount);
    QVERIFY(!expected.isEmpty());
    VehicleConfigSelLib picker;
    QCOMPARE(rowTexts(picker.List()), expected);
    QVERIFY(!expected.join(',').contains(QStringLiteral("Empty(")));
    // One library per task.
    checkRow(picker.List(), 0);
    // Checking the second row must release the first, since a task takes one library. Each item
    // holds its library id under UserRole.
    checkRow(picker.List(), 1);
    CVehicleTaskInfo task;
    picker.GetSelectList(task);
    QCOMPARE(task.lLibId, picker.List()->item(1)->data(Qt::UserRole).toLongLong());
    // Rebuilding an unrestricted list drops the choice.
    picker.RefreshLibList();
    CVehicleTaskInfo none;
    picker.GetSelectList(none);
    // -1 means that no library is chosen.
    QCOMPARE(none.lLibId, qint64(-1));
    // 0 or negative: still unrestricted; the root alone when remembered.
    picker.SetSelectLib(0);
    QCOMPARE(picker.List()->count(), expected.size());
    // The root is left out of the open list, but a task that already uses it must still be able to
    // show and keep it.
    picker.SetSelectLib(1);
    QCOMPARE(picker.List()->count(), 1);
    QVERIFY(rowTexts(picker.List()).first().startsWith(QStringLiteral("Root Library(")));
    picker.GetSelectList(none);
    QCOMPARE(none.lLibId, qint64(1));
}

// A library without vehicles is not offered for new tasks. A task that already has one must keep
// it, or merely opening and saving that task would lose its library.
void tst_VehicleTaskDialogs::libPickerKeepsOwnEmptyLibrary()
{
    const CVehicleLibInfo empty = libNamed("Empty");
    QVERIFY(empty.lLibId > 1);
    QCOMPARE(empty.nVehicleCount, 0);
    VehicleConfigSelLib picker;
    picker.SetSelectLib(empty.lLibId);
    QCOMPARE(picker.List()->count(), 1);
    CVehicleTaskInfo task;
    picker.GetSelectList(task);
    QCOMPARE(task.lLibId, empty.lLibId);
    // In the restricted list the choice survives a rebuild, unlike in the open list of
    // libPickerRows.
    picker.RefreshLibList();
    picker.GetSelectList(task);
    QCOMPARE(task.lLibId, empty.lLibId);
}

// Deletes rows through the button signal's slot. The list holds a duplicate id and an entry
// without a plate to show that deletion goes by row.
void tst_VehicleTaskDialogs::monitorListDeletes()
{
    VehicleMonitorList list;
    QList<CVehicleInfo> lst{vehicle(kBigId), vehicle(kBigId + 1), vehicle(kBigId), vehicle(kBigId + 2, "")};
    // Cleared here because vehicle() replaces an empty plate with a made-up one.
    lst[3].strPlateNo.clear();
    list.SetList(lst);
    QCOMPARE(list.Model()->rowCount(), 4);
    QModelIndex first = list.Model()->index(0, 0);
    list.on_pushTreeItemButton(1, first);   // another button: nothing
    QList<CVehicleInfo> out;
    list.GetList(out);
    QCOMPARE(out.size(), 4);
    list.on_pushTreeItemButton(0, first);
    list.GetList(out);
    // With ids A, B, A, C the first row goes and B, A, C remain. Deleting by id would have taken
    // the second A as well.
    QCOMPARE(idsOf(out), (QList<qint64>{kBigId + 1, kBigId, kBigId + 2}));
    // GetList gives the new list at once, but the model may follow later. Row 2 is fetched only
    // after the model has caught up.
    QTRY_COMPARE(list.Model()->rowCount(), 3);
    QModelIndex last = list.Model()->index(2, 0);
    list.on_pushTreeItemButton(0, last);
    list.GetList(out);
    QCOMPARE(idsOf(out), (QList<qint64>{kBigId + 1, kBigId}));
    list.SetList({});
    list.GetList(out);
    QVERIFY(out.isEmpty());
}

// "present" counts checked vehicles that are already listed. They take no room: 32 listed and 2
// present stay at 32, while 32 listed and 1 new would make 33 and are refused whole. A list
// already over the limit is kept, but takes nothing more.
void tst_VehicleTaskDialogs::mergeLimit_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("newOnes");
    QTest::addColumn<int>("present");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("after");
    QTest::newRow("30 + 3 new: refused") << 30 << 3 << 0 << false << 30;
    QTest::newRow("30 + 2 new: 32") << 30 << 2 << 0 << true << 32;
    QTest::newRow("32 + 1 new + 1 present: 33 refused") << 32 << 1 << 1 << false << 32;
    QTest::newRow("32 + present only: kept") << 32 << 0 << 2 << true << 32;
    QTest::newRow("nothing listed, 32 new") << 0 << 32 << 0 << true << 32;
    QTest::newRow("40 handed in, 1 new: refused") << 40 << 1 << 0 << false << 40;
}

void tst_VehicleTaskDialogs::mergeLimit()
{
    QFETCH(int, listed);
    QFETCH(int, newOnes);
    QFETCH(int, present);
    QFETCH(bool, accepted);
    QFETCH(int, after);
    const QList<CVehicleInfo> current = vehicles(kBigId, listed);
    // New ids start 1000 above the listed ones, so they cannot overlap with the at most 40 listed.
    // The present ones added next repeat the first listed ids.
    QList<CVehicleInfo> checked = vehicles(kBigId + 1000, newOnes);
    checked << vehicles(kBigId, present);
    // The result starts with one unrelated vehicle, so a refused merge that wrote to it would be
    // noticed.
    QList<CVehicleInfo> out = vehicles(7, 1);
    QCOMPARE(VehicleSelMemberDlg::MergeChecked(current, checked, 32, out), accepted);
    QCOMPARE(accepted ? out.size() : listed, after);
    if (!accepted)
        QCOMPARE(out.size(), 1);    // untouched
    else if (newOnes > 0)
        QCOMPARE(out.last().lMemberId, kBigId + 1000 + newOnes - 1);
}

// Walks the picker up to its limit: 31 listed plus 2 checked is refused with a notice, and 31 plus
// 1 gives 32. It then tests what OK does while a member is still checked.
void tst_VehicleTaskDialogs::memberPickerAddsChecked()
{
    test_notices::Notices notices;
    VehicleSelMemberDlg dlg;
    VehicleLibForm* pLib = dlg.LibForm();
    pLib->OnQueryLib(libNamed("Staff Cars").lLibId);
    QVERIFY(pLib->Members().size() >= 3);
    const QList<CVehicleInfo> members = pLib->Members();
    dlg.SetList(vehicles(kBigId, 31));
    // Nothing checked: nothing added, no notice.
    dlg.AddButton()->click();
    QList<CVehicleInfo> out;
    dlg.GetList(out);
    QCOMPARE(out.size(), 31);
    QCOMPARE(notices.Count(), 0);
    // Two new ones would make 33.
    pLib->MemberModel()->m_lCheckedIds = {members.at(0).lMemberId, members.at(1).lMemberId};
    dlg.AddButton()->click();
    dlg.GetList(out);
    QCOMPARE(out.size(), 31);
    QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Up to 32 vehicles are allowed.")});
    pLib->MemberModel()->m_lCheckedIds = {members.at(2).lMemberId};
    dlg.AddButton()->click();
    dlg.GetList(out);
    QCOMPARE(out.size(), 32);
    QCOMPARE(out.last().strPlateNo, members.at(2).strPlateNo);
    QList<CVehicleInfo> checked;
    pLib->GetCheckedMembers(checked);
    // Members that were added lose their check, so they do not bring up the question on OK.
    QVERIFY(checked.isEmpty());
    // OK with a member still checked asks; Cancel keeps the dialog open.
    pLib->MemberModel()->m_lCheckedIds = {members.at(0).lMemberId};
    {
        MessageBoxWatcher no(false);
        // Answering no leaves the dialog open, and exec would never return without this later
        // reject. Had OK closed it after all, the result would be Accepted and the comparison
        // would fail.
        QTimer::singleShot(2000, &dlg, [&dlg] { dlg.reject(); });
        // A zero timer fires once exec runs its event loop, so OK is handled while the dialog is
        // really open.
        QTimer::singleShot(0, &dlg, [&dlg] { dlg.on_btnOk_clicked(); });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(no.texts.size(), 1);
    }
    {
        MessageBoxWatcher yes(true);
        QTimer::singleShot(0, &dlg, [&dlg] { dlg.on_btnOk_clicked(); });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    }
    dlg.GetList(out);
    // Confirming closes the dialog without adding the member that was still checked.
    QCOMPARE(out.size(), 32);
}

// A task notice makes the open library page reload. The library and the checked members must
// survive it, or a user would lose a selection through a change made elsewhere.
void tst_VehicleTaskDialogs::memberPickerNoticeReloadKeepsPageAndChecks()
{
    const CVehicleLibInfo lib = libNamed("Staff Cars");
    QVERIFY(lib.lLibId > 1);
    VehicleSelMemberDlg dlg;
    VehicleLibForm* pLib = dlg.LibForm();
    pLib->OnQueryLib(lib.lLibId);
    const QList<CVehicleInfo> members = pLib->Members();
    QVERIFY(!members.isEmpty());
    pLib->MemberModel()->m_lCheckedIds = {members.first().lMemberId};
    // Records any question the reload might ask. The empty list below proves that there was none.
    MessageBoxWatcher no(false);
    // A task change reaches the page: it reloads without a question.
    svc_test::InjectEvent(CEventBean(100, -1, 0, -1), EVENT_GROUP_VEHICLE_TASK);
    // The event is handled by way of the event loop, so it must be let through before the page is
    // examined.
    Settle();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QVERIFY(no.texts.isEmpty());
    QList<CVehicleInfo> checked;
    pLib->GetCheckedMembers(checked);
    QCOMPARE(idsOf(checked), QList<qint64>{members.first().lMemberId});
    QCOMPARE(pLib->LibId(), lib.lLibId);
}

QTEST_MAIN(tst_VehicleTaskDialogs)
#include "tst_vehicle_taskdialogs.moc"
