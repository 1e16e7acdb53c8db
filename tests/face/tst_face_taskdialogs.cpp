// The monitoring task dialogs and tables: the detail table's hit test and
// buttons by row kind and state, the 32-face limit of the member selection,
// the library picker, the wizard's first step, the device step's tree and
// its 5-device limit, and the edit dialog's locks by task kind and status
// (a task that cannot be read is not shown).
#include "face/task/face_configchnpanel.h"
#include "face/task/face_configdevice.h"
#include "face/task/face_configinfo.h"
#include "face/task/face_configselface.h"
#include "face/task/face_monitorlist.h"
#include "face/common/face_configsellib.h"
#include "face/task/face_selmemberdlg.h"
#include "face/task/faceconfig_dialog.h"
#include "face/task/faceconfig_modify.h"
#include "face/task/taskconinfo_model.h"
#include "face/task/taskconinfo_view.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"

#include "tests/face/face_test_site.h"
#include "tests/notices_capture.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QLabel>
#include <QtTest>

using namespace face_test;

namespace {

// These ids lie above 2147483647, the largest signed 32-bit value, so an id narrowed to int on its
// way through a dialog would come back changed and fail a comparison.
constexpr qint64 kDlgStaffLib = 2147483701, kDlgVisitorsLib = 2147483702, kDlgContractorsLib = 2147483704;
// Face capable on the demo site: NVR Building A and B, IPC Lobby PTZ and
// 朝阳摄像机; the fixture adds 北京录像机 and 上海录像机.
constexpr qint64 kDevNvrA = 101, kDevNvrB = 102, kDevParking = 103, kDevBeijing = 104, kDevShanghai = 105;
// The lobby and 朝阳摄像机 cameras are expected in the device tree from the start, the barrier and roof
// ones not at all.
constexpr qint64 kDevLobby = 201, kDevBarrier = 202, kDevChaoyang = 203, kDevRoof = 204;
// editLocks treats the first two as library tasks and the third as a face task, which decides what
// the edit dialog locks.
constexpr qint64 kDlgTaskWatch = 2147484001, kDlgTaskStaff = 2147484002, kDlgTaskVip = 2147484003;

// The ids run on from first, and nothing but the id is set. Calls with overlapping ranges give
// equal faces, which faceLimit uses to make duplicates; n = 0 gives an empty list.
QList<CFaceInfo> someFaces(qint64 first, int n)
{
    QList<CFaceInfo> out;
    for (int i = 0; i < n; ++i) {
        CFaceInfo f;
        f.m_lFaceId = first + i;
        out << f;
    }
    return out;
}

// Reads the library ids from the list items in row order, so comparing two results checks the
// order as well as the content.
QList<qint64> listedLibs(const FaceConfigSelLib& picker)
{
    QList<qint64> ids;
    for (int i = 0; i < picker.ListWidget()->count(); ++i)
        ids << picker.ListWidget()->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

} // namespace

// Each slot with a _data partner runs once per row of that partner. init and cleanup run around
// every such row, so a row starts with a newly started site and can't rely on what an earlier one
// stored.
class tst_FaceTaskDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt has to know the type by name before a queued connection or a QSignalSpy can carry it, so
    // this runs once ahead of all tests.
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }

    // The chosen faces under "Selected": face icon, name, a delete button
    // only when editable; deleting removes every equal entry.
    void monitorListDeletes()
    {
        auto face = [](qint64 id, const char* name) {
            CFaceInfo f;
            f.m_lFaceId = id;
            f.m_strName = name;
            return f;
        };
        FaceMonitorList list;
        QVERIFY(list.findChild<QPushButton*>(QStringLiteral("PanelCtrl")));
        QCOMPARE(list.findChild<QPushButton*>(QStringLiteral("PanelCtrl"))->text(), QStringLiteral("Selected"));
        // Face 7 is listed twice, at rows 0 and 2, so that deleting one of them shows whether its
        // equal goes too.
        const QList<CFaceInfo> faces{face(7, "Ada"), face(8, "Bo"), face(7, "Ada")};
        list.SetFaces(faces, false);
        QCOMPARE(list.Model()->rowCount(), 3);
        QModelIndex first = list.Model()->index(0, 0);
        QVERIFY(TreeModel::ItemOf(first)->GetButtons().isEmpty());
        QCOMPARE(TreeModel::ItemOf(first)->GetBean().strText, QStringLiteral("Ada"));
        list.on_pushTreeItemButton(0, first);       // not editable: nothing
        QCOMPARE(list.GetFaces().size(), 3);
        list.SetFaces(faces, true);
        // The index is fetched again because one kept across a change of the model may no longer
        // be valid.
        first = list.Model()->index(0, 0);
        QCOMPARE(TreeModel::ItemOf(first)->GetButtons().size(), 1);
        list.on_pushTreeItemButton(-1, first);      // the row outside its button
        QCOMPARE(list.GetFaces().size(), 3);
        QModelIndex last = list.Model()->index(2, 0);
        // Row 2 holds the second face 7. Rows 2 and 0 both go, so three faces become one and face
        // 8 is left.
        list.on_pushTreeItemButton(0, last);
        QCOMPARE(list.GetFaces().size(), 1);
        QCOMPARE(list.GetFaces().front().m_lFaceId, qint64(8));
        // GetFaces is checked at once, while the row count is polled, which allows the model to
        // catch up through the event loop.
        QTRY_COMPARE(list.Model()->rowCount(), 1);
        QModelIndex only = list.Model()->index(0, 0);
        // Deleting the last face must leave an empty list and an empty model.
        list.on_pushTreeItemButton(0, only);
        QVERIFY(list.GetFaces().isEmpty());
        QTRY_COMPARE(list.Model()->rowCount(), 0);
    }
    // A failed start ends init, and Qt Test then skips the test body instead of running it without
    // a site.
    void init() { QCOMPARE(m_site.Start(), 0); }
    void cleanup() { m_site.Stop(); }

    // Cell 100 x 40 at (0, 0): details 24..48, activate 51..75, y 8..31.
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("hasDetail");
        QTest::addColumn<bool>("hasActivate");
        QTest::addColumn<int>("button");
        // N is the answer for a point that hits no button, or a button the row doesn't have.
        const int D = TaskConInfoTableView::kBtnDetail, A = TaskConInfoTableView::kBtnActivate, N = 0;
        QTest::newRow("details") << QPoint(30, 20) << true << true << D;
        // The four border rows show that the edges don't count: with details at x 24..48 and y
        // 8..31, a hit needs x 25..47 and y 9..30.
        QTest::newRow("details, first column") << QPoint(24, 20) << true << true << N;
        QTest::newRow("details, last column") << QPoint(48, 20) << true << true << N;
        QTest::newRow("details, first row") << QPoint(30, 8) << true << true << N;
        QTest::newRow("details, last row") << QPoint(30, 31) << true << true << N;
        // x = 50 lies after the last details column, 48, and before the first activate column, 51.
        QTest::newRow("gap between") << QPoint(50, 20) << true << true << N;
        QTest::newRow("activate") << QPoint(60, 20) << true << true << A;
        QTest::newRow("activate on an active row") << QPoint(60, 20) << true << false << N;
        // A missing details button leaves its place dead. The activate button doesn't move into
        // it, as the next row shows by finding it at x = 60 again.
        QTest::newRow("details on a device row") << QPoint(30, 20) << false << true << N;
        QTest::newRow("activate on a device row") << QPoint(60, 20) << false << true << A;
    }
    void hitTest()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, hasDetail);
        QFETCH(bool, hasActivate);
        QFETCH(int, button);
        // HitButton works from the cell, the point and the two flags alone, so it can be called
        // without a view or a model.
        QCOMPARE(TaskConInfoTableView::HitButton(QRect(0, 0, 100, 40), pos, hasDetail, hasActivate), button);
    }

    // The expected fold value is 0 for a device row, 1 for a folded member and 2 for an unfolded
    // one.
    void rowData_data()
    {
        QTest::addColumn<bool>("member");
        QTest::addColumn<int>("expand");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fold");
        QTest::addColumn<qlonglong>("id");
        // The member id is 4294967297, which would shrink to 1 if it passed through 32 bits.
        QTest::newRow("member folded, inactive") << true << 0 << 0 << 1 << qlonglong((qint64(1) << 32) + 1);
        QTest::newRow("member unfolded, active") << true << 1 << 1 << 2 << qlonglong((qint64(1) << 32) + 1);
        QTest::newRow("device inactive") << false << 0 << 0 << 0 << qlonglong(101);
    }
    void rowData()
    {
        QFETCH(bool, member);
        QFETCH(int, expand);
        QFETCH(int, status);
        QFETCH(int, fold);
        QFETCH(qlonglong, id);
        QList<CFaceTaskConfigShowInfo> rows{CFaceTaskConfigShowInfo()};
        rows[0].m_bMemberRow = member ? 1 : 0;
        rows[0].m_bExpand = expand;
        rows[0].m_nStatus = status;
        // Both ids are set in every case, so the value in column 1 shows that the model picks by
        // row kind and not by which id happens to be filled.
        rows[0].m_lMemberId = (qint64(1) << 32) + 1;
        rows[0].m_lDevId = 101;
        // The model gets pointers to the view and the rows. Both are declared before it and so
        // outlive it, as locals are destroyed in reverse order.
        TaskConInfoTableView view;
        TaskConInfoModelEx model(&view, &rows);
        // Column 0 gives the fold state and column 1 the id, both under Qt::UserRole; column 3
        // gives the status under Qt::DisplayRole.
        QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toInt(), fold);
        QCOMPARE(model.data(model.index(0, 1), Qt::UserRole).toLongLong(), id);
        QCOMPARE(model.data(model.index(0, 1), TaskConInfoModelEx::kDeviceRowRole).toBool(), !member);
        QCOMPARE(model.data(model.index(0, 3), Qt::DisplayRole).toInt(), status);
        // There is one row, so row 1 is past the end and must give an invalid QVariant instead of
        // reading beyond the list.
        QVERIFY(!model.data(model.index(1, 1), Qt::DisplayRole).isValid());
    }

    // 50 members unfolded into 5 devices each: 300 rows, each with its state.
    void rowStateFollowsTheModel()
    {
        // 50 member rows and 50 x 5 device rows make 300, so the valid row numbers are 0 to 299.
        QList<CFaceTaskConfigShowInfo> rows;
        for (int i = 0; i < 300; ++i)
            rows.append(CFaceTaskConfigShowInfo());
        TaskConInfoTableView view;
        TaskConInfoModelEx model(&view, &rows);
        // The model is set before any rect is stored, because the row numbers the view accepts are
        // those of its model.
        view.setModel(&model);
        view.SetOperRect(299, QRect(1, 2, 3, 4), true);
        QCOMPARE(view.OperRect(299), QRect(1, 2, 3, 4));
        // The neighbour of the row just set still has its empty rect, so the state is kept per
        // row.
        QCOMPARE(view.OperRect(298), QRect());
        view.SetOperRect(300, QRect(1, 2, 3, 4), true);     // past the end: ignored
        QCOMPARE(view.OperRect(300), QRect());
        QCOMPARE(view.OperRect(-1), QRect());
        // Asking for the button state of a row that doesn't exist gives 0.
        QCOMPARE(view.BtnState(1000), 0);
    }

    // The limit applies to the merged selection: chosen faces plus those ticked faces that aren't
    // chosen yet.
    void faceLimit_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("fresh");
        QTest::addColumn<int>("duplicates");
        QTest::addColumn<int>("result");      // -1: refused
        QTest::newRow("30 + 3 refused") << 30 << 3 << 0 << -1;
        // Seven faces are ticked here. Counting them all would give 37 and a refusal; the 5
        // already chosen add nothing, so 30 + 2 = 32 just fits.
        QTest::newRow("30 + 2 new + 5 listed = 32") << 30 << 2 << 5 << 32;
        QTest::newRow("only listed ones") << 10 << 0 << 4 << 10;
        QTest::newRow("0 + 32") << 0 << 32 << 0 << 32;
        QTest::newRow("0 + 33 refused") << 0 << 33 << 0 << -1;
    }
    void faceLimit()
    {
        QFETCH(int, chosen);
        QFETCH(int, fresh);
        QFETCH(int, duplicates);
        QFETCH(int, result);
        // The chosen faces start at base and the fresh ones at base + 1000, so with at most 30
        // chosen they can't meet. The duplicates start at base too and so repeat the first chosen
        // faces.
        const qint64 base = (qint64(1) << 32) + 1;
        QList<CFaceInfo> ticked = someFaces(base + 1000, fresh) + someFaces(base, duplicates);
        // The output starts with one unrelated face, so a refused merge that still wrote to it
        // would show in the size check below.
        QList<CFaceInfo> out = someFaces(7, 1);
        const bool ok = FaceSelMemberDlg::Merge(someFaces(base, chosen), ticked, out);
        QCOMPARE(ok, result >= 0);
        QCOMPARE(out.size(), ok ? result : 1);  // refused: nothing changes
    }

    // Follows one picker through its states: nothing chosen, id 0 set, then a real library set.
    // The second picker checks the table form, chosen by the constructor argument.
    void libraryPicker()
    {
        FaceConfigSelLib picker(false);
        const QList<qint64> ids = listedLibs(picker);
        QVERIFY(!ids.contains(1));
        QVERIFY(!ids.contains(kDlgContractorsLib));  // no members
        QVERIFY(ids.contains(kDlgVisitorsLib));
        CFaceTaskInfo task;
        picker.GetTaskInfo(task);
        // With no library picked the task gets id 0, which stands for none.
        QCOMPARE(task.m_lLibId, qint64(0));
        // Setting id 0 must leave the full list as it was, in the same order.
        picker.SetLibId(0);
        QCOMPARE(listedLibs(picker), ids);
        // A real id cuts the list down to that library and also picks it, since GetTaskInfo
        // returns it without a click.
        picker.SetLibId(kDlgStaffLib);
        QCOMPARE(listedLibs(picker), QList<qint64>{kDlgStaffLib});
        picker.GetTaskInfo(task);
        QCOMPARE(task.m_lLibId, kDlgStaffLib);
        int count = 0;
        picker.GetFaceCount(count);
        // The count belongs to the picked library, so it is asked for after SetLibId; the staff
        // library of the test site holds 36 faces.
        QCOMPARE(count, 36);
        FaceConfigSelLib table(true);
        QVERIFY(table.TableWidget()->rowCount() >= 4);     // the empty library too
    }

    // Walks the wizard from an empty first step to a stored task. Each refused click must leave
    // the page where it is and send no task_start.
    void wizardStepOne()
    {
        // The capture is created before the dialog so that it is in place for the first refused
        // click.
        test_notices::Notices notices;
        FaceConfigDialog dlg;
        QPushButton* next = dlg.Button("btnNext");
        next->click();
        QCOMPARE(dlg.Stack()->currentIndex(), 0);
        dlg.InfoStep()->NameEdit()->setText(QStringLiteral("Night shift"));
        next->click();
        QCOMPARE(dlg.Stack()->currentIndex(), 0);
        // Two refused clicks gave two notices, in this order: the name is checked first, the
        // library or face after it.
        QCOMPARE(notices.Texts(), (QStringList{"Please enter a task name.",
                                               "Please select at least one face library or one face."}));
        QListWidget* libs = dlg.InfoStep()->SelLib()->ListWidget();
        // The radio button sits inside the widget of the list row, so it has to be looked up there
        // and not on the list item.
        libs->itemWidget(libs->item(0))->findChild<QRadioButton*>()->setChecked(true);
        next->click();
        QCOMPARE(dlg.Stack()->currentIndex(), 1);
        QVERIFY(!dlg.Button("btnOK")->isHidden());
        // Goes back and forward again without entering anything anew; the OK below must still find
        // the name and the library.
        dlg.Button("btnPre")->click();
        QCOMPARE(dlg.Stack()->currentIndex(), 0);
        next->click();
        // The spy has to be connected before the first OK, as it records only what is emitted
        // after its creation.
        QSignalSpy started(&dlg, &FaceConfigDialog::task_start);
        dlg.Button("btnOK")->click();       // no device yet
        QCOMPARE(started.count(), 0);
        dlg.DeviceStep()->SetChecked(101, true);
        dlg.Button("btnOK")->click();
        QCOMPARE(started.count(), 1);
        // Argument 1 of the signal is the id of the new task. It must be above 2147483648, so it
        // would not survive a 32-bit int.
        QVERIFY(started.at(0).at(1).toLongLong() > (qint64(1) << 31));
        CFaceTaskInfo stored;
        // The task is read back from the service, which shows that it was stored and not merely
        // announced by the signal.
        QCOMPARE(Svc()->FaceGetTaskInfo(started.at(0).at(1).toLongLong(), stored), 0);
        QCOMPARE(stored.m_nStatus, 1);
        QCOMPARE(stored.m_nStartTime, FaceConfigInfo::PeriodStart());
        QCOMPARE(stored.m_listDevId, std::list<qint64>{101});
        QVERIFY(svc_test::CompleteFaceDeployment() == 0);
    }

    void monitorTypeRow_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("wizard") << false;
        QTest::newRow("edit dialog") << true;
    }
    // Wizard and edit dialog are searched for the same object names, so this part of the test
    // holds for both.
    void monitorTypeRow()
    {
        QFETCH(bool, edit);
        // Either dialog is owned through QWidget, whose virtual destructor makes deleting it
        // through the base class correct.
        std::unique_ptr<QWidget> owner;
        if (edit)
            owner.reset(new FaceConfigModify(kDlgTaskStaff));
        else
            owner.reset(new FaceConfigInfo);
        auto* match = owner->findChild<QRadioButton*>(QStringLiteral("RadioMatch"));
        auto* noMatch = owner->findChild<QRadioButton*>(QStringLiteral("RadioNoMatch"));
        auto* help = owner->findChild<QPushButton*>(QStringLiteral("Help"));
        QVERIFY(match && noMatch && help);
        QCOMPARE(match->text(), QStringLiteral("Match Alarm"));
        QCOMPARE(help->toolTip(), QStringLiteral("Match Alarm: Alarm when a match is found for the snapshot.\n"
                                                 "Not Match Alarm: Alarm when no matches are found for the snapshot."));
        if (edit)
            return;     // the edit dialog shows the task's type alone
        QVERIFY(match->isChecked());
        // The two buttons exclude each other, so clicking one must clear the other.
        noMatch->click();
        QVERIFY(!match->isChecked());
        CFaceTaskInfo task;
        // The casts below hold because the edit case has returned above, so the owner is a
        // FaceConfigInfo. Name and library are filled in since the first step refuses a task
        // without them.
        static_cast<FaceConfigInfo*>(owner.get())->NameEdit()->setText(QStringLiteral("Type"));
        QListWidget* libs = static_cast<FaceConfigInfo*>(owner.get())->SelLib()->ListWidget();
        libs->itemWidget(libs->item(0))->findChild<QRadioButton*>()->setChecked(true);
        QVERIFY(static_cast<FaceConfigInfo*>(owner.get())->GetTaskInfo(task));
        // The second button is stored as alarm type 1.
        QCOMPARE(task.m_nAlarmType, 1);
    }

    void deviceTree()
    {
        FaceConfigDevice step(false);
        FaceConfigChnPanel* panel = step.Panel();
        std::list<qint64> ids;
        panel->GetDevIds(ids);
        // Compared as sets, because the order of devices in the tree is not part of the test.
        QCOMPARE(QSet<qint64>(ids.begin(), ids.end()), (QSet<qint64>{kDevNvrA, kDevNvrB, kDevLobby, kDevChaoyang}));
        // DeviceItem gives a null pointer for a device that isn't in the tree.
        for (qint64 id : {kDevParking, kDevBeijing, kDevShanghai, kDevBarrier, kDevRoof})
            QVERIFY2(!step.DeviceItem(id), qPrintable(QString::number(id)));
        // Org 16 holds only devices without the capability.
        QVERIFY(!panel->GetModel()->FindItem(QVariant(qint64(16)), TREE_NODE_ORG));
        QCOMPARE(step.DeviceItem(kDevChaoyang)->GetBean().nState, 0);
        // The capacities come from the worker; the rebuild shows them.
        std::list<CDevMonitorCapacityInfo> caps;
        // The expected text is built from the service's own figures, so the test doesn't depend on
        // fixed demo numbers.
        QCOMPARE(Svc()->GetDevMonitorCapacity(0, {kDevNvrB}, caps), 0);
        QCOMPARE(caps.size(), size_t(1));
        const QString strB = QStringLiteral("NVR Building B(Remaining capacity for face monitoring: %1)")
                                 .arg(caps.front().m_nMaxNum - caps.front().m_nUsedNum);
        QTRY_COMPARE(step.DeviceItem(kDevNvrB)->GetText(), strB);
        // A record of its own: 10 - 4; a device without one keeps its name.
        CDevMonitorCapacityInfo own;
        own.m_lDevId = kDevNvrA;
        own.m_nMaxNum = 10;
        own.m_nUsedNum = 4;
        // The new list holds a record for one device only and replaces the earlier figures, so the
        // other device loses its suffix.
        step.SlotGetCapacityFinished({own});
        QTRY_COMPARE(step.DeviceItem(kDevNvrA)->GetText(),
                     QStringLiteral("NVR Building A(Remaining capacity for face monitoring: 6)"));
        // No waiting is needed here: the line above has already seen the rebuilt tree.
        QCOMPARE(step.DeviceItem(kDevNvrB)->GetText(), QStringLiteral("NVR Building B"));
    }

    // "Face(s) selected: 212": the count apart from its caption, the row
    // apart from the left edge.
    void faceCountRow()
    {
        FaceConfigDevice step(false);
        step.resize(445, 421);
        step.SetFaceCount(212);
        step.show();
        // The offscreen platform may not report the window as exposed, so there the wait is
        // allowed to fail.
        QVERIFY(QTest::qWaitForWindowExposed(&step) || QGuiApplication::platformName() == QLatin1String("offscreen"));
        QLabel* pCaption = step.findChild<QLabel*>(QStringLiteral("lblWarning"));
        QLabel* pCount = step.findChild<QLabel*>(QStringLiteral("LabelFaceNum"));
        QVERIFY(pCaption && pCount);
        QCOMPARE(pCount->text(), QStringLiteral("212"));
        QTRY_VERIFY(pCaption->geometry().left() >= 8);
        // QRect::right() is the last column inside the rect, so a difference of 4 leaves 3 free
        // columns. With the caption ending at 100, the count must start at 104 or later.
        QVERIFY2(pCount->geometry().left() - pCaption->geometry().right() > 3,
                 qPrintable(QStringLiteral("%1 %2").arg(pCaption->geometry().right()).arg(pCount->geometry().left())));
    }

    // The open step must add a device that gains the face capability and drop one that loses it,
    // without being created again.
    void deviceTreeFollowsNotices()
    {
        FaceConfigDevice step(false);
        step.show();
        QVERIFY(QTest::qWaitForWindowExposed(&step) || QGuiApplication::platformName() == QLatin1String("offscreen"));
        QVERIFY(!step.DeviceItem(kDevBeijing));
        QCOMPARE(svc_test::SetDeviceFaceAbility(kDevBeijing, 30), 0);
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(kDevBeijing, dev), 0);
        // The bit is checked at the service first, so a failure further down points to the tree
        // and not to the seam.
        QVERIFY(dev.ulAbility & FaceConfigChnPanel::kAbilityFaceMonitor);
        Settle();
        QTRY_VERIFY(step.DeviceItem(kDevBeijing));
        QCOMPARE(svc_test::SetDeviceFaceAbility(kDevNvrB, -1), 0);
        Settle();
        QTRY_VERIFY(!step.DeviceItem(kDevNvrB));
    }

    void deviceLimit_data()
    {
        QTest::addColumn<QList<qint64>>("checked");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("notice");
        // Only four devices are face capable at the start. Two of these five gain the capability
        // in deviceLimit, which makes five and six possible.
        const QList<qint64> five{kDevNvrA, kDevNvrB, kDevBeijing, kDevShanghai, kDevLobby};
        QTest::newRow("none") << QList<qint64>() << false << QStringLiteral("Please select at least one device.");
        QTest::newRow("one") << QList<qint64>{kDevChaoyang} << true << QString();
        QTest::newRow("five") << five << true << QString();
        QTest::newRow("six") << (QList<qint64>(five) << kDevChaoyang) << false
                             << QStringLiteral("Up to 5 devices allowed.");
    }
    void deviceLimit()
    {
        QFETCH(QList<qint64>, checked);
        QFETCH(bool, accepted);
        QFETCH(QString, notice);
        // The capability is given before the step is created, so that the tree already holds all
        // six devices when they are checked.
        QCOMPARE(svc_test::SetDeviceFaceAbility(kDevBeijing, 30), 0);
        QCOMPARE(svc_test::SetDeviceFaceAbility(kDevShanghai, 30), 0);
        Settle();
        FaceConfigDevice step(false);
        for (qint64 id : checked) {
            QVERIFY2(step.DeviceItem(id), qPrintable(QString::number(id)));
            step.SetChecked(id, true);
        }
        test_notices::Notices notices;
        CFaceTaskInfo task;
        QCOMPARE(step.GetTaskInfo(task), accepted);
        QCOMPARE(notices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
        // Also read after a refusal, where the task must have got no devices at all.
        const QList<qint64> got(task.m_listDevId.begin(), task.m_listDevId.end());
        if (!accepted) {
            QVERIFY(got.isEmpty());
            return;
        }
        QCOMPARE(QSet<qint64>(got.begin(), got.end()), QSet<qint64>(checked.begin(), checked.end()));
        // The sets above would hide a device listed twice; comparing the sizes rules that out.
        QCOMPARE(got.size(), checked.size());
        // The service takes the five as well.
        task.m_nStatus = 1;
        // The device step supplies the devices only, so the test fills in the name and the library
        // itself before the service gets the task.
        task.m_strTaskName = "Five devices";
        task.m_lLibId = kDlgStaffLib;
        QCOMPARE(Svc()->FaceAddTaskInfo(task), 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
    }

    // A library task has its devices fixed whatever its status. A face task has them open at
    // status 1 and fixed at 0, and selecting faces is possible only at 1. For library tasks the
    // selectEnabled value isn't checked.
    void editLocks_data()
    {
        QTest::addColumn<qlonglong>("task");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("library");
        QTest::addColumn<bool>("devicesFixed");
        QTest::addColumn<bool>("selectEnabled");
        QTest::newRow("library task in use") << qlonglong(kDlgTaskStaff) << 1 << true << true << true;
        QTest::newRow("library task not in use") << qlonglong(kDlgTaskWatch) << 0 << true << true << true;
        QTest::newRow("face task in use") << qlonglong(kDlgTaskVip) << 1 << false << false << true;
        QTest::newRow("face task not in use") << qlonglong(kDlgTaskVip) << 0 << false << true << false;
    }
    void editLocks()
    {
        QFETCH(qlonglong, task);
        QFETCH(int, status);
        QFETCH(bool, library);
        QFETCH(bool, devicesFixed);
        QFETCH(bool, selectEnabled);
        // The status is set before the dialog is built, because the locks follow the task as it is
        // read on construction.
        QCOMPARE(svc_test::SetFaceTaskStatus(task, status), 0);
        FaceConfigModify dlg(task);
        QVERIFY(dlg.Loaded());
        QCOMPARE(dlg.Radio("radioLib")->isHidden(), !library);
        QCOMPARE(dlg.Radio("radioFace")->isHidden(), library);
        QCOMPARE(dlg.Device()->Fixed(), devicesFixed);
        // The stored task gives the expected devices, so the test needs no device list of its own.
        CFaceTaskInfo before;
        QCOMPARE(Svc()->FaceGetTaskInfo(task, before), 0);
        const QSet<qint64> taskDevs(before.m_listDevId.begin(), before.m_listDevId.end());
        std::list<qint64> shown;
        dlg.Device()->Panel()->GetDevIds(shown);
        // Fixed: exactly the task's devices, without check boxes.
        QCOMPARE(dlg.Device()->Panel()->GetModel()->IsCheckable(), !devicesFixed);
        QCOMPARE(dlg.Device()->Header()->text(),
                 devicesFixed ? QStringLiteral("Selected Device") : QStringLiteral("Select Monitoring Device"));
        if (devicesFixed) {
            QCOMPARE(QSet<qint64>(shown.begin(), shown.end()), taskDevs);
        } else {
            // When the devices are open the tree may show more than the task uses, so the checked
            // ones are compared instead of those shown.
            QList<qint64> checkedIds;
            QVERIFY(dlg.Device()->Panel()->GetCheckedDevIds(checkedIds, false));
            QCOMPARE(QSet<qint64>(checkedIds.begin(), checkedIds.end()), taskDevs);
        }
        if (!library)
            QCOMPARE(dlg.SelFace()->SelectButton()->isEnabled(), selectEnabled);
        // OK unchanged: the same record goes back with the fixed period.
        QSignalSpy started(&dlg, &FaceConfigModify::task_start);
        dlg.on_btnok_clicked();
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(1).toLongLong(), task);
        // Pressing OK without a change must keep the status, and the end time becomes that of the
        // fixed period.
        CFaceTaskInfo stored;
        QCOMPARE(Svc()->FaceGetTaskInfo(task, stored), 0);
        QCOMPARE(stored.m_nStatus, status);
        QCOMPARE(stored.m_nEndTime, FaceConfigInfo::PeriodEnd());
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
    }

    void editUnknownTaskNotShown()
    {
        test_notices::Notices notices;
        // The id 4294967297 belongs to no task. Cut to 32 bits it would be 1, so narrowing could
        // make it look like another id.
        FaceConfigModify dlg((qint64(1) << 32) + 1);
        QVERIFY(!dlg.Loaded());
        // The constructor itself reports the failed read, exactly once.
        QCOMPARE(notices.Texts().size(), 1);
        QSignalSpy started(&dlg, &FaceConfigModify::task_start);
        // OK on a dialog that loaded nothing must not send a task.
        dlg.on_btnok_clicked();
        QCOMPARE(started.count(), 0);
    }

private:
    // One site object serves all tests; init starts it and cleanup stops it each time.
    Site m_site;
};

// The generated main creates the QApplication that the widgets in these tests need.
QTEST_MAIN(tst_FaceTaskDialogs)
#include "tst_face_taskdialogs.moc"
