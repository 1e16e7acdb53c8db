// The vehicle monitoring task and realtime monitoring tabs of the running
// program on the demo installation, in a real X server (xvfb-run): the
// administrator reaches "LPR" from the home page, finds the four demo
// tasks, adds a library task and a task of three single vehicles through
// the dialogs and follows each to 100, renames one keeping its period and
// cause, disables and deletes; then plays both parking gates in four
// panes, watches plates arrive, opens both detail dialogs and steps,
// filters by the playing camera, goes full screen and back with Escape,
// finds the alarm in "Alarm Records", and closes page 18 while the face
// page keeps its results. The operator gets neither tab and the service
// refuses both. With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/vehtask xvfb-run -a build/tests/bin/tests_vehicle tst_vehicle_task_e2e_xvfb

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "face/face_form.h"
#include "face/live/face_liveform.h"
#include "framework/progressbardialog.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/lib/vehicle_libmembermodel.h"
#include "vehicle/live/vehicle_livealarmdetail.h"
#include "vehicle/live/vehicle_livechnpanel.h"
#include "vehicle/live/vehicle_liveform.h"
#include "vehicle/live/vehicle_liverecordmodel.h"
#include "widgets/buttons/customcheck.h"
#include "vehicle/live/vehicle_livesnapdetail.h"
#include "vehicle/record/vehicle_recordpage.h"
#include "vehicle/task/vehicle_configdialog.h"
#include "vehicle/task/vehicle_configform.h"
#include "vehicle/task/vehicle_configinfo.h"
#include "vehicle/task/vehicle_configsellib.h"
#include "vehicle/task/vehicle_configselvehicle.h"
#include "vehicle/task/vehicle_monitorlist.h"
#include "vehicle/task/vehicle_selmemberdlg.h"
#include "vehicle/vehicle_form.h"
#include "video/live_video_manager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/pictures/picture_enlarge.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/message_box_watcher.h"
#include "tests/wall/page/modal_answer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// Both gate channels carry 103, the number initTestCase passes to SetDeviceStatus, so neither can
// play before that call. The entrance channel carries 101 and serves only the face subscription
// near the end.
const CHN_ID kGateIn = MakeChnId(1, 103);
const CHN_ID kGateOut = MakeChnId(2, 103);
const CHN_ID kAEntrance = MakeChnId(1, 101);

// Scans the name column from the top and returns the first row whose text is equal, or -1 when
// there is none. Each row must hold an item in that column, because the text is read without a
// null check. Rows are looked up again after each change, since an earlier row number may no
// longer fit the table.
int rowOf(QTableWidget* pTable, const QString& name)
{
    for (int row = 0; row < pTable->rowCount(); ++row)
        if (pTable->item(row, VehicleConfigForm::kColName)->text() == name)
            return row;
    return -1;
}

// Picks the n-th push button inside the operation cell. The tests use 0 to edit, 1 to delete and 2
// to disable, so this order must stay in step with the cell. The result is null when the cell has
// no widget or n is past its last button.
QPushButton* opButton(QTableWidget* pTable, int row, int n)
{
    QWidget* pCell = pTable->cellWidget(row, VehicleConfigForm::kColOperation);
    return pCell ? pCell->findChildren<QPushButton*>().value(n) : nullptr;
}

// Selects a library the way a user would, through the radio button of its row. The row's second
// label reads "name(count)", so passing "Visitors(" with the bracket matches that library whatever
// its count, but not a longer name that merely starts with "Visitors". When nothing matches, no
// radio button is touched.
void checkLib(VehicleConfigSelLib* pPicker, const QString& strPrefix)
{
    QListWidget* pList = pPicker->List();
    for (int i = 0; i < pList->count(); ++i) {
        QWidget* pRow = pList->itemWidget(pList->item(i));
        const QList<QLabel*> labels = pRow->findChildren<QLabel*>();
        if (labels.size() > 1 && labels.at(1)->text().startsWith(strPrefix))
            pRow->findChild<QRadioButton*>()->setChecked(true);
    }
}

} // namespace

// Qt Test runs the slots in the order they are declared, and here they form one story on one
// running program. The admin login and the open vehicle page come from adminFindsDemoTasks; "Three
// Vans" is made by addVehicleTask and removed by disableAndDelete; the playing gates and the
// raised alarm of liveGatesPlay feed the four tests after it. Moving a slot, or running a later
// one alone, takes away the state it starts from.
class tst_VehicleTaskE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void adminFindsDemoTasks();
    void addLibraryTask();
    void addVehicleTask();
    void editKeepsPeriodAndCause();
    void disableAndDelete();
    void liveGatesPlay();
    void alarmAndSnapshotDialogs();
    void currentAfterStoppingOne();
    void fullScreenAndBack();
    void alarmRecordsFindTheAlarm();
    void closingThePageLeavesFaceResults();
    void operatorHasNeitherTab();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    VehicleForm* Page() const;
    VehicleConfigForm* Tasks() const { return Page()->TaskPage(); }
    VehicleLiveForm* Live() const { return Page()->LivePage(); }
    // Runs the action, which opens the progress dialog, and waits for the
    // follow-up to end.
    void Follow(const std::function<void()>& fnAction);

    // The record filled in when liveGatesPlay raises a match. alarmRecordsFindTheAlarm later
    // searches the stored alarms for its lRecordId, so it must not be overwritten in between.
    CVehicleRecordLogInfo m_oRaised;
};

void tst_VehicleTaskE2e::initTestCase()
{
    // A skip raised in initTestCase makes Qt Test skip all the test functions. The full screen and
    // window checks below depend on a real window system.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    // Signals that carry a COMMON_ID across a queued connection need the type registered by name,
    // so this comes before the program starts.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    // The demo's parking recorder is offline: its gate cameras come online.
    QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
}

void tst_VehicleTaskE2e::cleanupTestCase()
{
    EndProgram();
}

// Switches the user of the running program. A visible frame means somebody is logged in, so that
// session is logged out first. Returns null when the logout or the login fails, and otherwise the
// frame as the dialog holds it after the login.
Frame* tst_VehicleTaskE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

// Gives null when there is no frame, when the vehicle tab is not open, or when the page there is
// of another type. Tasks() and Live() use the result without a check, so they may be called only
// while the vehicle page is open.
VehicleForm* tst_VehicleTaskE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<VehicleForm*>(pFrame->GetPage(TAB_PAGE_VEHICLE)) : nullptr;
}

// The answer for the progress dialog is registered before the action runs, because the action does
// not return until the dialog has come and gone. That is why bSeen can be checked straight
// afterwards without waiting. A caller may hold its own ModalAnswer at the same time, since each
// one names the dialog class it is for.
void tst_VehicleTaskE2e::Follow(const std::function<void()>& fnAction)
{
    bool bSeen = false;
    int nLast = -1;
    ModalAnswer progress("ProgressBarDialog", [&](QDialog* pDlg) {
        bSeen = true;
        Shot(pDlg, QStringLiteral("task_progress.png"));
        Q_UNUSED(nLast);
    });
    fnAction();
    QVERIFY(bSeen);
    // The end value is kept by the task page, not by the dialog, so it can still be read once the
    // dialog has closed. 1 is the ending required of adding, editing, disabling and deleting
    // alike.
    QCOMPARE(Tasks()->LastFollowEnd(), 1);
}

// Logs in, opens the vehicle page from the home page and leaves the task tab in front for the
// tests that follow.
void tst_VehicleTaskE2e::adminFindsDemoTasks()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    QVERIFY(app_test::OpenFromHome<VehicleForm>(pFrame, PAGE_BTN_VEHICLE, TAB_PAGE_VEHICLE));
    QTabWidget* pTabs = Page()->TabWidget();
    QCOMPARE(pTabs->tabText(1), QStringLiteral("Monitoring Task"));
    QCOMPARE(pTabs->tabText(2), QStringLiteral("Realtime Monitoring"));
    pTabs->setCurrentWidget(Tasks());
    QTRY_VERIFY(Tasks()->isVisible());
    QTableWidget* pTable = Tasks()->Table();
    // The count is exact, so this must run before any test adds a task.
    QCOMPARE(pTable->rowCount(), 4);
    // The two lists run in parallel: names.at(3), "Visitors", goes with states.at(3), "Not In
    // Use". Rows are found by name, so the order of the table does not matter.
    const QStringList names{"Stolen Vehicles", "Suspects at the Gates", "Staff Cars Only", "Visitors"};
    const QStringList states{"In Use", "In Use", "In Use", "Not In Use"};
    for (int i = 0; i < 4; ++i) {
        const int row = rowOf(pTable, names.at(i));
        QVERIFY2(row >= 0, qPrintable(names.at(i)));
        QCOMPARE(pTable->item(row, VehicleConfigForm::kColStatus)->text(), states.at(i));
    }
    Shot(QStringLiteral("task_1_list.png"));
}

// The click on Add opens the add dialog, whose answer fills the editor and presses OK; the
// progress dialog then follows within the same click. Both answers must therefore be in place
// before the click.
void tst_VehicleTaskE2e::addLibraryTask()
{
    ModalAnswer add("VehicleConfigDialog", [&](QDialog* pDlg) {
        auto* pAdd = static_cast<VehicleConfigDialog*>(pDlg);
        VehicleConfigInfo* pEditor = pAdd->Editor();
        pEditor->NameEdit()->setText(QStringLiteral("Visitors at the Gate"));
        pEditor->MatchRadio()->click();
        // The cause is chosen by its text, so the test does not depend on its position. An unknown
        // text would give index -1 and clear the selection.
        pEditor->ReasonBox()->setCurrentIndex(pEditor->ReasonBox()->findText(QStringLiteral("Traffic Violation")));
        checkLib(pEditor->SelLib(), QStringLiteral("Visitors("));
        Shot(pDlg, QStringLiteral("task_2_add_dialog.png"), 200);
        pAdd->OkButton()->click();
    });
    Follow([&] { QTest::mouseClick(Tasks()->AddButton(), Qt::LeftButton); });
    QCOMPARE(add.Shown(), 1);
    QTableWidget* pTable = Tasks()->Table();
    // The row may appear a little after the follow-up ends, so it is waited for before its number
    // is used.
    QTRY_VERIFY(rowOf(pTable, QStringLiteral("Visitors at the Gate")) >= 0);
    const int row = rowOf(pTable, QStringLiteral("Visitors at the Gate"));
    QCOMPARE(pTable->item(row, VehicleConfigForm::kColStatus)->text(), QStringLiteral("In Use"));
    // The library is under monitoring now.
    std::list<CVehicleLibInfo> libs;
    QCOMPARE(CServiceManager::GetInstance()->VehicleGetAllLib(libs), 0);
    // Reads the library back from the service, because a task row in the table alone would not
    // show that the library itself was marked as monitored.
    bool bMonitored = false;
    for (const CVehicleLibInfo& lib : libs)
        if (lib.strLibName == "Visitors")
            bMonitored = lib.nMonitor != 0;
    QVERIFY(bMonitored);
    Shot(QStringLiteral("task_3_list_added.png"));
}

// Three dialogs are nested here: the vehicle picker opens from inside the add dialog, and the
// progress dialog comes after OK. The picker's answer is created inside the add dialog's answer,
// just before the click that needs it.
void tst_VehicleTaskE2e::addVehicleTask()
{
    int nRefusedNotices = 0;
    ModalAnswer add("VehicleConfigDialog", [&](QDialog* pDlg) {
        auto* pAdd = static_cast<VehicleConfigDialog*>(pDlg);
        VehicleConfigInfo* pEditor = pAdd->Editor();
        pEditor->NameEdit()->setText(QStringLiteral("Three Vans"));
        pEditor->VehicleRadio()->click();
        ModalAnswer pick("VehicleSelMemberDlg", [&](QDialog* pPickDlg) {
            auto* pPick = static_cast<VehicleSelMemberDlg*>(pPickDlg);
            VehicleLibForm* pLib = pPick->LibForm();
            // Library 1 is the root. Its members may arrive after the query returns, so the test
            // waits until at least three are there to be checked.
            pLib->OnQueryLib(1);
            QTRY_VERIFY(pLib->Members().size() >= 3);
            QList<CVehicleInfo> members = pLib->Members();
            // The ids are written straight into the model instead of ticking boxes in the view, so
            // Refresh is needed for the view to show them before the picture is taken.
            pLib->MemberModel()->m_lCheckedIds = {members.at(0).lMemberId, members.at(1).lMemberId,
                                                  members.at(2).lMemberId};
            pLib->MemberModel()->Refresh();
            pPick->AddButton()->click();
            QList<CVehicleInfo> listed;
            pPick->GetList(listed);
            QCOMPARE(listed.size(), 3);
            Shot(pPickDlg, QStringLiteral("task_4_select_vehicle.png"), 200);
            // 30 more would pass 32: refused.
            QList<CVehicleInfo> more;
            // The ids start at 2 to the power of 40, so they do not coincide with the three chosen
            // demo members and all 30 count as new: 3 + 30 = 33, one over the limit.
            for (int i = 0; i < 30; ++i) {
                CVehicleInfo v;
                v.lMemberId = (qint64(1) << 40) + i;
                more << v;
            }
            // MergeChecked is static and works only on the lists handed to it, so this refusal
            // leaves the picker's own list at three vehicles. The add dialog confirms that below.
            if (!VehicleSelMemberDlg::MergeChecked(listed, more, 32, more))
                ++nRefusedNotices;
            pPick->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        QTest::mouseClick(pEditor->SelVehicle()->SelectButton(), Qt::LeftButton);
        QCOMPARE(pick.Shown(), 1);
        QList<CVehicleInfo> chosen;
        pEditor->SelVehicle()->MonitorList()->GetList(chosen);
        QCOMPARE(chosen.size(), 3);
        Shot(pDlg, QStringLiteral("task_5_add_vehicles.png"), 200);
        pAdd->OkButton()->click();
    });
    Follow([&] { QTest::mouseClick(Tasks()->AddButton(), Qt::LeftButton); });
    QCOMPARE(add.Shown(), 1);
    // Checked out here, after both dialogs are gone, so it also shows that the picker's answer ran
    // as far as the limit check.
    QCOMPARE(nRefusedNotices, 1);
    QTRY_VERIFY(rowOf(Tasks()->Table(), QStringLiteral("Three Vans")) >= 0);
}

// Renames a task through the dialog and compares what the service stores before and after.
void tst_VehicleTaskE2e::editKeepsPeriodAndCause()
{
    QTableWidget* pTable = Tasks()->Table();
    const int row = rowOf(pTable, QStringLiteral("Suspects at the Gates"));
    // The id is taken before the rename because it stays the same, while the name changes and the
    // row may move.
    const qint64 id = Tasks()->RowTaskId(row);
    CVehicleTaskInfo before;
    QCOMPARE(CServiceManager::GetInstance()->VehicleGetTaskInfo(id, before), 0);
    ModalAnswer edit("VehicleConfigModifyDlg", [&](QDialog* pDlg) {
        auto* pEdit = static_cast<VehicleConfigModifyDlg*>(pDlg);
        QCOMPARE(pEdit->Editor()->NameEdit()->text(), QStringLiteral("Suspects at the Gates"));
        pEdit->Editor()->NameEdit()->setText(QStringLiteral("Suspects at Every Gate"));
        Shot(pDlg, QStringLiteral("task_6_edit_dialog.png"), 200);
        pEdit->OkButton()->click();
    });
    Follow([&] { opButton(pTable, row, 0)->click(); });
    QCOMPARE(edit.Shown(), 1);
    CVehicleTaskInfo after;
    QCOMPARE(CServiceManager::GetInstance()->VehicleGetTaskInfo(id, after), 0);
    QCOMPARE(after.strTaskName, std::string("Suspects at Every Gate"));
    // The dialog was given only a new name, so start, end and cause must come back from the
    // service exactly as they were.
    QCOMPARE(after.nStartTime, before.nStartTime);
    QCOMPARE(after.nEndTime, before.nEndTime);
    QCOMPARE(after.nMonitorReason, before.nMonitorReason);
    QTRY_VERIFY(rowOf(pTable, QStringLiteral("Suspects at Every Gate")) >= 0);
}

// Disabling and deleting each run through the progress dialog, so both go through Follow. The row
// is looked up anew for each step.
void tst_VehicleTaskE2e::disableAndDelete()
{
    QTableWidget* pTable = Tasks()->Table();
    Follow([&] { opButton(pTable, rowOf(pTable, QStringLiteral("Three Vans")), 2)->click(); });
    // The whole expression is evaluated again on each try, including the row lookup, so it keeps
    // working if the table is rebuilt while waiting.
    QTRY_COMPARE(pTable->item(rowOf(pTable, QStringLiteral("Three Vans")), VehicleConfigForm::kColStatus)->text(),
                 QStringLiteral("Not In Use"));
    // Created only after the disabling is done, so its texts hold nothing but what the deletion
    // asks. The comparison below then proves that exactly one question came up.
    MessageBoxWatcher yes(true);
    Follow([&] { opButton(pTable, rowOf(pTable, QStringLiteral("Three Vans")), 1)->click(); });
    QTRY_COMPARE(rowOf(pTable, QStringLiteral("Three Vans")), -1);
    QCOMPARE(yes.texts, QStringList{QStringLiteral("Are you sure you want to delete it?")});
}

// Starts both gates and leaves them playing for the next tests. Playing subscribes a channel for
// plate results, the snapshots then arrive by themselves, and one match is raised on purpose so
// that the alarm list has a known record.
void tst_VehicleTaskE2e::liveGatesPlay()
{
    Page()->TabWidget()->setCurrentWidget(Live());
    QTRY_VERIFY(Live()->isVisible());
    // The channel tree fills after the tab is shown, so playing waits until it has rows.
    QTRY_VERIFY(Live()->ChnPanel()->findChild<QAbstractItemView*>()->model()->rowCount() > 0);
    Live()->findChild<QPushButton*>(QStringLiteral("Screen4_1"))->click();
    QTRY_COMPARE(Live()->Video()->GetPaneCount(), 4);
    // The stream goes to the selected pane, so the selection must come before each signal. Gate in
    // gets pane 0 and gate out pane 1, which currentAfterStoppingOne relies on when it closes pane
    // 1.
    Live()->Video()->SetSelPane(0);
    emit Live()->ChnPanel()->play_stream(kGateIn, 0);
    Live()->Video()->SetSelPane(1);
    emit Live()->ChnPanel()->play_stream(kGateOut, 0);
    QTRY_VERIFY_WITH_TIMEOUT(Live()->SubscribedChannels().contains(kGateIn)
                                 && Live()->SubscribedChannels().contains(kGateOut), 10000);
    QTRY_VERIFY(VehicleLiveForm::PlayingMap().contains(kGateIn));
    // Plates pass at the demo's own pace, hence the long limit. The snapshot dialog test needs at
    // least two items in this list.
    QTRY_VERIFY_WITH_TIMEOUT(Live()->SnapList()->count() >= 3, 40000);
    // A match of a "Stolen Vehicles" member, raised at once.
    std::list<CVehicleTaskInfo> tasks;
    CServiceManager::GetInstance()->VehicleGetTaskList(tasks);
    // A task stores only the id of its library, so the library is reached through the task list.
    // One member of it is then enough to raise a result that the task matches.
    qint64 lib = 0;
    for (const CVehicleTaskInfo& t : tasks)
        if (t.strTaskName == "Stolen Vehicles")
            lib = t.lLibId;
    std::list<CVehicleInfo> members;
    QCOMPARE(CServiceManager::GetInstance()->VehicleGetElement(0, 1, lib, members), 0);
    QCOMPARE(svc_test::RaiseVehicleResult(kGateIn, members.front().lMemberId, std::string(), &m_oRaised), 0);
    QCOMPARE(m_oRaised.nRecordType, 0);
    // The new record must stand at the front of the list. The emptiness test comes first because
    // first() may not be called on an empty list.
    QTRY_VERIFY(!Live()->AllMatch().isEmpty() && Live()->AllMatch().first().lRecordId == m_oRaised.lRecordId);
    QTRY_VERIFY(Live()->DetailFrame()->isVisible());
    QVERIFY(!Live()->PictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    Shot(QStringLiteral("live_1_page.png"), 500);
}

// Opens the alarm details from the button and the snapshot details from a click in the strip, and
// steps through records in both. The ids are collected inside the answers and compared once the
// dialogs are closed.
void tst_VehicleTaskE2e::alarmAndSnapshotDialogs()
{
    VehicleLiveForm* pLive = Live();
    // The gates are still playing, and a new plate would shift the rows from which the expected
    // ids are read. Refreshing stays off until the last line of this test.
    pLive->RefreshCheck()->setChecked(false);
    pLive->MatchTable()->selectRow(0);
    const QList<CVehicleRecordLogInfo> shown = pLive->ShownMatch();
    QVector<qint64> seen;
    ModalAnswer alarm("VehicleLiveAlarmDetail", [&](QDialog* pDlg) {
        auto* pDetail = static_cast<VehicleLiveAlarmDetail*>(pDlg);
        Shot(pDlg, QStringLiteral("live_2_alarm_details.png"), 300);
        seen << pDetail->AlarmId();
        QVERIFY(pDetail->MemberHeading()->text() == QStringLiteral("Vehicle Photo")
                || pDetail->MemberHeading()->text() == QStringLiteral("Monitored Plate No."));
        // Next on the first record must land on the last one shown, and Previous must come back.
        // With records A, B and C shown, the ids seen would be A, C, A.
        pDetail->NextButton()->click();
        seen << pDetail->AlarmId();
        pDetail->PreButton()->click();
        seen << pDetail->AlarmId();
        pDlg->reject();
    });
    pLive->ViewDetailsButton()->click();
    QCOMPARE(alarm.Shown(), 1);
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0), shown.first().lRecordId);
    QCOMPARE(seen.at(1), shown.last().lRecordId);
    QCOMPARE(seen.at(2), shown.first().lRecordId);

    QListWidget* pList = pLive->SnapList();
    // Both ids are read before the dialog opens. Previous must lead from item 0 to item 1 of the
    // strip.
    const qint64 first = VehicleLiveForm::ItemRecord(pList->item(0))->lRecordId;
    const qint64 second = VehicleLiveForm::ItemRecord(pList->item(1))->lRecordId;
    QVector<qint64> stepped;
    ModalAnswer snap("VehicleLiveSnapDetail", [&](QDialog* pDlg) {
        auto* pDetail = static_cast<VehicleLiveSnapDetail*>(pDlg);
        QVERIFY(pDetail->IsPassSnap());
        // The stored scene was fetched for the strip's record.
        QVERIFY(pDetail->ScenePicture()->IsEnlargeEnabled());
        stepped << pDetail->AlarmId();
        Shot(pDlg, QStringLiteral("live_3_snapshot_details.png"), 300);
        pDetail->PreButton()->click();
        stepped << pDetail->AlarmId();
        pDlg->reject();
    });
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list widget.
    const QRect rc = pList->visualItemRect(pList->item(0));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
    QTRY_COMPARE(snap.Shown(), 1);
    // value() gives 0 for a missing entry where at() would assert, so a dialog that never reached
    // its steps shows up as a failed comparison.
    QCOMPARE(stepped.value(0), first);
    QCOMPARE(stepped.value(1), second);
    pLive->RefreshCheck()->setChecked(true);
}

// Closing the pane of gate out must drop that subscription and keep the one of gate in. Filtering
// by the playing camera then leaves records of gate in alone.
void tst_VehicleTaskE2e::currentAfterStoppingOne()
{
    VehicleLiveForm* pLive = Live();
    pLive->Video()->ClosePane(1);
    QTRY_COMPARE(pLive->SubscribedChannels(), QList<qint64>{kGateIn});
    pLive->FilterCombo()->setCurrentIndex(1);
    for (const CVehicleRecordLogInfo& r : pLive->ShownMatch())
        QCOMPARE(r.lChannelId, kGateIn);
    for (const CVehicleRecordLogInfo& r : pLive->ShownNoMatch())
        QCOMPARE(r.lChannelId, kGateIn);
    // The loops above pass on empty lists, so this makes sure the filter kept something. The match
    // raised at gate in is there to be found.
    QVERIFY(!pLive->ShownMatch().isEmpty());
    Shot(QStringLiteral("live_4_current.png"));
    pLive->FilterCombo()->setCurrentIndex(0);
}

// Going full screen turns the form into a window of its own, and Escape puts it back under the
// parent remembered here. Each change must be relayed once by the page.
void tst_VehicleTaskE2e::fullScreenAndBack()
{
    VehicleLiveForm* pLive = Live();
    QWidget* pParent = pLive->parentWidget();
    QList<bool> relayed;
    // An entry is true only for the vehicle page going full screen, so a signal from another page
    // would be recorded as false and break the comparison.
    auto conn = connect(Page(), &PageForm::sig_full_screen, this,
                        [&](TAB_PAGE_E ePage, bool bFull) { relayed << (ePage == TAB_PAGE_VEHICLE && bFull); });
    pLive->OnFullScreen();
    QTRY_VERIFY(pLive->isFullScreen());
    QVERIFY(pLive->isWindow());
    QVERIFY(pLive->LeftFrame()->isHidden());
    QTRY_COMPARE(relayed, QList<bool>{true});
    Shot(pLive, QStringLiteral("live_5_full_screen.png"));
    QTest::keyRelease(pLive, Qt::Key_Escape);
    // The form's own flag must be down as soon as the key is handled, while the window itself may
    // take a moment and is waited for.
    QVERIFY(!pLive->IsFullScreen());
    QTRY_VERIFY(!pLive->isWindow());
    QCOMPARE(pLive->parentWidget(), pParent);
    QTRY_VERIFY(pLive->isVisible());
    QVERIFY(!pLive->LeftFrame()->isHidden());
    QCOMPARE(relayed, (QList<bool>{true, false}));
    // A second Escape in the normal view must change nothing.
    QTest::keyRelease(pLive, Qt::Key_Escape);
    QVERIFY(!pLive->isWindow());
    // The lambda refers to a local list, so the connection must not outlive this function.
    disconnect(conn);
    Shot(QStringLiteral("live_6_back.png"));
}

// Asks the service for stored alarms and looks for the one raised in liveGatesPlay. It compares by
// record id, since other matches may be stored as well.
void tst_VehicleTaskE2e::alarmRecordsFindTheAlarm()
{
    CAlarmQueryCond cond;
    cond.nCount = 200;
    CAlarmQueryCondItem closing;
    closing.nKey = 5;
    closing.nOperator = 7;
    cond.lstItem.push_back(closing);
    unsigned int total = 0;
    std::list<CVehicleRecordLogInfo> lst;
    QCOMPARE(CServiceManager::GetInstance()->VehicleRecordGetElement(cond, VEHICLE_RECORD_ALARM, total, lst), 0);
    bool bFound = false;
    for (const CVehicleRecordLogInfo& r : lst)
        bFound = bFound || r.lRecordId == m_oRaised.lRecordId;
    QVERIFY(bFound);
}

// Closing the vehicle page must end all vehicle subscriptions without touching those of another
// kind.
void tst_VehicleTaskE2e::closingThePageLeavesFaceResults()
{
    // The face page plays too (its own subscription of kind 0).
    QCOMPARE(CServiceManager::GetInstance()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance,
                                                            reinterpret_cast<void*>(quintptr(0x7001))), 1);
    m_pDlg->GetFrame()->GetTabWidget()->on_tabbar_closeClicked(TAB_PAGE_VEHICLE);
    std::list<qint64> lst;
    CServiceManager::GetInstance()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, lst);
    QVERIFY(lst.empty());
    CServiceManager::GetInstance()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, lst);
    QCOMPARE(QList<qint64>(lst.begin(), lst.end()), QList<qint64>{kAEntrance});
    // The made-up handle must be the same one used to subscribe. Removing it leaves no face
    // subscription behind for the operator's test.
    CServiceManager::GetInstance()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, reinterpret_cast<void*>(quintptr(0x7001)));
}

// Checks the operator's limits twice, in the page and in the service, because hiding a tab does
// not stop a direct call.
void tst_VehicleTaskE2e::operatorHasNeitherTab()
{
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    // The access check concerns the user now logged in, so it must follow the login. Without
    // access to the module there is no page to look at, and only the service checks below apply.
    if (Frame::CheckModuleAccess(PAGE_BTN_VEHICLE) == 1) {
        QVERIFY(app_test::OpenFromHome<VehicleForm>(pFrame, PAGE_BTN_VEHICLE, TAB_PAGE_VEHICLE));
        for (int i = 0; i < Page()->TabWidget()->count(); ++i) {
            QVERIFY(Page()->TabWidget()->tabText(i) != QStringLiteral("Monitoring Task"));
            QVERIFY(Page()->TabWidget()->tabText(i) != QStringLiteral("Realtime Monitoring"));
        }
        // The two pages still exist as objects, though they have no tab, so they can be asked
        // whether they are hidden.
        QVERIFY(Live()->isHidden());
        QVERIFY(Tasks()->isHidden());
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The same call returned 1 when it succeeded for the administrator; 0 is the refusal.
    QCOMPARE(pSvc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, reinterpret_cast<void*>(quintptr(0x7002))), 0);
    std::list<CVehicleTaskInfo> tasks;
    pSvc->VehicleGetTaskList(tasks);
    CVehicleTaskInfo task;
    task.strTaskName = "Operator's";
    task.lLibId = 2;
    QCOMPARE(pSvc->VehicleAddTaskInfo(task), 5070);
}

QTEST_MAIN(tst_VehicleTaskE2e)
#include "tst_vehicle_task_e2e_xvfb.moc"
