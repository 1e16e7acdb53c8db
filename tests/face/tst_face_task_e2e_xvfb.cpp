// The monitoring task tab of the running program on the demo installation,
// in a real X server (xvfb-run): the administrator sees the seeded tasks,
// unfolds a task's members, adds a task over "Visitors" on NVR Building A
// and B through the wizard, follows its deployment to the result dialog
// (B over its capacity), retries, gives a face task three faces through
// "Select Face" (more than 32 refused), refuses six devices and takes five
// (two recorders given the face capability meanwhile appear in the open
// wizard), disables and deletes tasks; the
// operator has no tab and the service refuses a forged task. With
// WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/facetask xvfb-run -a build/tests/bin/tests_face tst_face_task_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "face/face_form.h"
#include "face/task/face_configdevice.h"
#include "trees/treeitem.h"
#include "face/task/face_configform.h"
#include "face/task/face_configinfo.h"
#include "face/task/face_configresult.h"
#include "face/task/face_configselface.h"
#include "face/task/face_monitorlist.h"
#include "face/task/face_selmemberdlg.h"
#include "face/lib/face_libform.h"
#include "face/lib/face_libmembermodel.h"
#include "face/common/face_configsellib.h"
#include "face/task/faceconfig_dialog.h"
#include "face/task/faceconfig_modify.h"
#include "face/task/taskconinfo_view.h"
#include "face/task/taskresultinfo_view.h"
#include "framework/user_rights.h"
#include "svc/face/face_testseam.h"
#include "svc/servicemanager.h"
#include "svc/ptz/ptz_testseam.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/message_box_watcher.h"
#include "tests/shot_util.h"
#include "tests/wall/page/modal_answer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

constexpr qint64 kNvrA = 101, kNvrB = 102;
// Above 2147483647, the largest signed 32-bit value, so the id survives only where it is carried
// in 64 bits.
constexpr qint64 kStaffLib = 2147483701;
constexpr qint64 kTaskDevBeijing = 104, kTaskDevShanghai = 105, kTaskDevLobbyPtz = 201, kTaskDevChaoyang = 203;

// Finds a task's row by the name in column 1 and returns -1 when there is none, which the delete
// test relies on. Look the row up again after any change to the tasks, since a row number kept
// from before may then belong to another task.
int rowNamed(QTableWidget* t, const QString& name)
{
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->item(r, 1) && t->item(r, 1)->text() == name)
            return r;
    }
    return -1;
}

// Closes a dialog still shown when a check in its answer failed, so that
// its exec() returns.
struct RejectOnExit
{
    // Not owned; the dialog has to outlive this guard, which holds when the guard is a local of
    // the function answering that dialog.
    QDialog* pDlg;
    // A failed QVERIFY or QCOMPARE merely returns from the function it stands in. Inside an answer
    // that would leave the modal dialog open and the test stuck in exec(), so the closing is tied
    // to leaving the scope.
    ~RejectOnExit()
    {
        // A dialog that was already accepted or closed is left alone.
        if (pDlg->isVisible())
            pDlg->reject();
    }
};

} // namespace

// The slots run in the order they are declared, against one running program, and build on each
// other: the first logs in and opens the task tab, the later ones use that page and the tasks left
// by those before. The operator comes last because his login ends the administrator's session.
// Moving or removing a slot can change what the following ones find.
class tst_FaceTaskE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private:
    // The failure table of the result dialog in the dialog's own dark shades,
    // light text on it, and the whole device name and error text at hand.
    static void ReadableResultRows(FaceConfigResult* dlg, const QString& errorText)
    {
        // Expects row 0 to be unfolded by the caller: row 0 is then the device and row 1 its
        // error, so at least two rows are there.
        QAbstractItemModel* model = dlg->Table()->model();
        QVERIFY(model->rowCount() >= 2);
        const QString device = QString::fromStdString(dlg->Rows().at(0).m_strDevName);
        QVERIFY(!device.isEmpty());
        QCOMPARE(model->index(0, 1).data(Qt::ToolTipRole).toString(), device);
        QCOMPARE(model->index(1, 2).data(Qt::ToolTipRole).toString(), errorText);
        QVERIFY(!errorText.isEmpty());
        // The colours are read from a picture of the screen, so they are what is really drawn,
        // style sheet included, and the view has to be visible first.
        QWidget* view = dlg->Table()->viewport();
        QTRY_VERIFY(view->isVisible());
        const QImage shot = shot_test::ScreenOf(view);
        for (int row = 0; row < 2; ++row) {
            // The margins keep the borders of the cell out of the sample.
            const QRect cell = dlg->Table()->visualRect(model->index(row, 2)).adjusted(2, 2, -2, -3);
            QVERIFY(shot.rect().contains(cell));
            // One pixel in from the corner is background rather than text. Lightness runs from 0
            // to 255, so below 90 counts as dark.
            const QColor back = shot.pixelColor(cell.left() + 1, cell.top() + 1);
            QVERIFY2(back.lightness() < 90, qPrintable(QStringLiteral("row %1 %2").arg(row).arg(back.name())));
        }
        // The arrow points down while the row is unfolded, right once folded.
        QCOMPARE(ArrowShape(dlg), QStringLiteral("down"));
        // OnExpandRow() toggles: this call folds the row and the second one unfolds it, so the
        // caller gets the table back as it was.
        dlg->OnExpandRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(ArrowShape(dlg), QStringLiteral("right"), 5000);
        QCOMPARE(ArrowShape(dlg), QStringLiteral("right"));
        dlg->OnExpandRow(0);
        QTest::qWait(100); // the row unfolds again; no signal says it is drawn
    }

    // Which way the arrow in the first cell points, by the box of its pixels.
    static QString ArrowShape(FaceConfigResult* dlg) { return ArrowShape(dlg->Table(), 0); }
    // Works out the direction from pixels alone: it takes a background colour, collects the box
    // around all pixels that clearly differ from it, and compares the sides. A box 9 wide and 5
    // high reads as "down", 5 wide and 9 high as "right"; a square one also reads as "right".
    static QString ArrowShape(QAbstractItemView* view, int row)
    {
        // The lowest two pixel rows are left out, as a line drawn along the bottom of the cell
        // would stretch the box to the full width and always read as "down".
        const QRect cell = view->visualRect(view->model()->index(row, 0)).adjusted(0, 0, 0, -2);
        const QImage shot = shot_test::ScreenOf(view->viewport()).copy(cell);
        // The background is taken near the top right corner, away from the arrow.
        const QColor back = shot.pixelColor(shot.width() - 2, 1);
        QRect box;
        // A difference above 40 in lightness counts as arrow; fainter pixels, such as soft edges,
        // are ignored. Uniting the single-pixel rectangles grows the box.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qAbs(shot.pixelColor(x, y).lightness() - back.lightness()) > 40)
                    box |= QRect(x, y, 1, 1);
        // An empty box means no arrow was drawn, which matches neither expected answer and so
        // fails the comparison.
        if (box.isEmpty())
            return QStringLiteral("none");
        return box.width() > box.height() ? QStringLiteral("down") : QStringLiteral("right");
    }

private slots:
    void initTestCase()
    {
        // The pixel checks need pictures of a real screen. Skipping here, before the program is
        // started, skips all the test slots.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("needs a real X server (xvfb-run)");
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
        QVERIFY(m_oDir.isValid());
        QVERIFY(StartProgram());
    }
    void cleanupTestCase() { EndProgram(); }

    void adminSeesSeededTasks()
    {
        Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
        QVERIFY(pFrame);
        // The column widths and pixels checked later depend on the room the page has, so the frame
        // takes the whole available screen.
        pFrame->resize(pFrame->screen()->availableGeometry().size());
        QVERIFY(app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE));
        QTabWidget* pTabs = Page()->TabWidget();
        QCOMPARE(pTabs->tabText(1), QStringLiteral("Monitoring Task"));
        pTabs->setCurrentIndex(1);
        QTRY_VERIFY(Tasks()->isVisible());
        QTableWidget* t = Tasks()->TaskTable();
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->item(rowNamed(t, QStringLiteral("Staff - Lobby")), 5)->text(), QStringLiteral("In Use"));
        QCOMPARE(t->item(rowNamed(t, QStringLiteral("VIP Faces")), 5)->text(), QStringLiteral("Not In Use"));
        Shot(QStringLiteral("task_1_list.png"));
    }

    void detailUnfolds()
    {
        QTableWidget* t = Tasks()->TaskTable();
        // The row is found by name, so the order of the seeded tasks does not matter.
        Tasks()->OnSetTableDetails(rowNamed(t, QStringLiteral("Staff - Lobby")), 1);
        QTRY_VERIFY(Tasks()->DetailPanel()->isVisible());
        QCOMPARE(Tasks()->TotalLabel()->text(), QStringLiteral("1 - 30 Total 36"));
        Tasks()->OnExpandRow(0);
        // The page holds 30 of the 36 members, and unfolding the first puts one device row under
        // it: 30 + 1 = 31. Index 1 is therefore the device and index 2 the second member, as the
        // arrow checks below assume.
        QCOMPARE(Tasks()->Rows().size(), 31);
        QCOMPARE(QString::fromStdString(Tasks()->Rows().at(1).m_strDevName), QStringLiteral("IPC Lobby PTZ"));
        QTest::qWait(200); // the picture reaches the screen; no signal says so
        // The names get the room, "Operation" keeps what its icons need; the
        // unfolded member's arrow points down, a folded one's right; the
        // device row below it in the page's dark shades.
        QTableView* details = Tasks()->DetailTable();
        QVERIFY(details->columnWidth(1) > details->columnWidth(3));
        QVERIFY2(details->columnWidth(3) <= 150, qPrintable(QString::number(details->columnWidth(3))));
        for (int row = 0; row < details->model()->rowCount(); ++row) {
            const QString name = details->model()->index(row, 1).data().toString();
            // Each name, device row included, has to fit its column with 4 pixels to spare, so
            // none is cut short.
            QVERIFY2(details->fontMetrics().horizontalAdvance(name) <= details->columnWidth(1) - 4, qPrintable(name));
        }
        QCOMPARE(ArrowShape(details, 0), QStringLiteral("down"));
        QCOMPARE(ArrowShape(details, 2), QStringLiteral("right"));
        const QImage shot = shot_test::ScreenOf(details->viewport());
        const QRect device = details->visualRect(details->model()->index(1, 2));
        QVERIFY2(shot.pixelColor(device.left() + 4, device.top() + 4).lightness() < 90,
                 qPrintable(shot.pixelColor(device.left() + 4, device.top() + 4).name()));
        // Remarks take the room of the task table, cut ones show whole as a tool tip.
        for (int c : {1, 5, 6})
            QVERIFY2(t->columnWidth(4) > t->columnWidth(c), qPrintable(QString::number(c)));
        QVERIFY(t->columnWidth(6) <= 150);
        for (int row = 0; row < t->rowCount(); ++row)
            QCOMPARE(t->item(row, 4)->toolTip(), t->item(row, 4)->text());
        Shot(QStringLiteral("task_2_detail.png"));
    }

    void addThroughWizardAndRetry()
    {
        // These are filled in by the answers while on_btnAdd_clicked() is still running its
        // dialogs, and checked once it has returned. A failed check inside an answer only leaves
        // that answer, so the results are compared outside as well.
        int results = 0;
        QString resultText, errorText;
        // Created inside the first result's answer but needed after that answer has returned, so
        // it lives on the heap and is deleted below. It stays null, which delete accepts, if no
        // result dialog appeared.
        ModalAnswer* pSecond = nullptr;
        ModalAnswer result("FaceConfigResult", [&](QDialog* d) {
            auto* dlg = static_cast<FaceConfigResult*>(d);
            ++results;
            resultText = dlg->ResultLabel()->text();
            // Unfolding the device adds the error row that is read next.
            dlg->OnExpandRow(0);
            // Guards the access to row 1. Without an error row the text stays empty, and the
            // comparison at the end reports it.
            if (dlg->Rows().size() > 1)
                errorText = QString::fromStdString(dlg->Rows().at(1).m_strErrInfo);
            QTest::qWait(200); // the picture reaches the screen; no signal says so
            ReadableResultRows(dlg, errorText);
            Shot(dlg, QStringLiteral("task_5_result.png"));
            // Retry: another follow-up, whose result is closed.
            pSecond = new ModalAnswer("FaceConfigResult", [&](QDialog* d2) {
                ++results;
                static_cast<FaceConfigResult*>(d2)->on_btnOk_clicked();
            });
            // Starts the deployment again. The answer for the second result has to be in place
            // before this call, or nobody would close that dialog.
            dlg->on_btnReMonitor_clicked();
        });
        // Both answers are set up before the wizard is opened, because the call that opens it
        // blocks until the dialogs are done.
        ModalAnswer wizard("FaceConfigDialog", [&](QDialog* d) {
            auto* dlg = static_cast<FaceConfigDialog*>(d);
            dlg->InfoStep()->NameEdit()->setText(QStringLiteral("Visitors at the gates"));
            QListWidget* libs = dlg->InfoStep()->SelLib()->ListWidget();
            // The library is picked by the id stored under Qt::UserRole, not by its position; the
            // radio button sits in the widget set on the list item.
            for (int i = 0; i < libs->count(); ++i) {
                if (libs->item(i)->data(Qt::UserRole).toLongLong() == 2147483702LL)
                    libs->itemWidget(libs->item(i))->findChild<QRadioButton*>()->setChecked(true);
            }
            Shot(dlg, QStringLiteral("task_3_wizard_info.png"), 100);
            dlg->Button("btnNext")->click();
            // The capacities arrive from the worker, the tree is rebuilt.
            QTRY_VERIFY(dlg->DeviceStep()->DeviceItem(kNvrB)
                        && dlg->DeviceStep()->DeviceItem(kNvrB)->GetText().contains(QStringLiteral("16")));
            QVERIFY(!dlg->DeviceStep()->DeviceItem(202));     // no face capability
            dlg->DeviceStep()->SetChecked(kNvrA, true);
            dlg->DeviceStep()->SetChecked(kNvrB, true);
            Shot(dlg, QStringLiteral("task_4_wizard_devices.png"), 100);
            dlg->Button("btnOK")->click();
        });
        Tasks()->on_btnAdd_clicked();
        QCOMPARE(wizard.Shown(), 1);
        // One result from the first deployment and one from the retry.
        QCOMPARE(results, 2);
        QCOMPARE(resultText, QStringLiteral("Operations to the following devices failed."));
        QCOMPARE(errorText,
                 QStringLiteral("The number of faces has reached the upper limit on the selected monitoring device."));
        // Removed before the next test, so that it cannot answer a result dialog meant for another
        // answer.
        delete pSecond;
        QTableWidget* t = Tasks()->TaskTable();
        QTRY_VERIFY(rowNamed(t, QStringLiteral("Visitors at the gates")) >= 0);
        // The task counts as in use although one of its two devices reported a failure.
        QCOMPARE(t->item(rowNamed(t, QStringLiteral("Visitors at the gates")), 5)->text(), QStringLiteral("In Use"));
        CFaceLibInfo lib;
        // Asks the service directly, past the table: 0 is success, and deploying the task must
        // have marked its library as monitored.
        QCOMPARE(CServiceManager::GetInstance()->FaceGetLibInfo(2147483702LL, lib), 0);
        QVERIFY(lib.m_bMonitor);
        Shot(QStringLiteral("task_6_added.png"));
    }

    void faceTaskThroughSelectFace()
    {
        QList<qint64> picked;
        // Starts at a value no list can have, so an answer that never ran is not mistaken for a
        // result.
        int listedAfterRefusal = -1;
        ModalAnswer close("FaceConfigResult", [](QDialog* d) { static_cast<FaceConfigResult*>(d)->on_btnOk_clicked(); });
        ModalAnswer wizard("FaceConfigDialog", [&](QDialog* d) {
            auto* dlg = static_cast<FaceConfigDialog*>(d);
            // Each of the two nested dialogs has its own guard, since a failed check in the inner
            // answer returns only from that one and the outer dialog would still wait for it.
            const RejectOnExit closer{dlg};
            dlg->InfoStep()->NameEdit()->setText(QStringLiteral("Three faces at the door"));
            dlg->InfoStep()->Radio("radioFace")->click();
            ModalAnswer select("FaceSelMemberDlg", [&](QDialog* d2) {
                auto* sel = static_cast<FaceSelMemberDlg*>(d2);
                const RejectOnExit closer{sel};
                FaceLibForm* page = sel->MemberPage();
                page->OnQueryLib(kStaffLib);
                QTRY_VERIFY(page->Members().size() >= 3);
                FaceLibMemeberModel* model = page->MemberModel();
                for (int r = 0; r < 3; ++r) {
                    // Ticks the rows through the model's check state role, which needs no mouse
                    // position; the ids are noted for the comparison with the stored task.
                    model->setData(model->index(r, FaceLibMemeberModel::COL_CHECK), Qt::Checked, Qt::CheckStateRole);
                    picked << page->Members().at(r).m_lFaceId;
                }
                // 30 chosen and 3 more: refused, the list unchanged.
                QList<CFaceInfo> thirty;
                for (int i = 0; i < 30; ++i) {
                    CFaceInfo f;
                    // Ids from 2^40 upwards keep the thirty invented faces apart from the three
                    // ticked ones. If one were the same, the total might stay below 30 + 3 = 33
                    // and the limit of 32 would not be tested.
                    f.m_lFaceId = (qint64(1) << 40) + i;
                    thirty << f;
                }
                sel->SetFaces(thirty);
                sel->on_btnAdd_clicked();
                listedAfterRefusal = sel->GetFaces().size();
                // With the list emptied, the same three ticks are within the limit and the same
                // button now adds them.
                sel->SetFaces({});
                sel->on_btnAdd_clicked();
                Shot(sel, QStringLiteral("task_9_select_face.png"), 100);
                sel->on_btnOk_clicked();
            });
            // The click returns after the selection dialog has closed, so the three faces can be
            // counted straight away.
            dlg->InfoStep()->SelFace()->SelectButton()->click();
            QCOMPARE(select.Shown(), 1);
            QCOMPARE(dlg->InfoStep()->SelFace()->List()->GetFaces().size(), 3);
            dlg->Button("btnNext")->click();
            QCOMPARE(dlg->DeviceStep()->FaceNumLabel()->text(), QStringLiteral("3"));
            QTRY_VERIFY(dlg->DeviceStep()->DeviceItem(kNvrA));
            dlg->DeviceStep()->SetChecked(kNvrA, true);
            dlg->Button("btnOK")->click();
        });
        Tasks()->on_btnAdd_clicked();
        QCOMPARE(wizard.Shown(), 1);
        QCOMPARE(close.Shown(), 1);
        QCOMPARE(listedAfterRefusal, 30);
        QCOMPARE(picked.size(), 3);
        std::list<CFaceTaskInfo> tasks;
        QCOMPARE(CServiceManager::GetInstance()->FaceGetTaskListAll(tasks), 0);
        // Points into the local list, so it is valid only while that list stays alive and keeps
        // the element.
        const CFaceTaskInfo* pTask = nullptr;
        for (const CFaceTaskInfo& task : tasks) {
            if (task.m_strTaskName == "Three faces at the door")
                pTask = &task;
        }
        QVERIFY(pTask);
        // A task over single faces carries library id 0; its faces are in the map, keyed by face
        // id.
        QCOMPARE(pTask->m_lLibId, qint64(0));
        // Compared as sets, because the map gives its keys sorted while the picked ids are in the
        // order of the page.
        QSet<qint64> stored;
        for (const auto& f : pTask->m_mapFace)
            stored << f.first;
        QCOMPARE(stored, QSet<qint64>(picked.begin(), picked.end()));
        QCOMPARE(pTask->m_listDevId, std::list<qint64>{kNvrA});
        QTableWidget* t = Tasks()->TaskTable();
        QTRY_VERIFY(rowNamed(t, QStringLiteral("Three faces at the door")) >= 0);
    }

    void sixDevicesRefused()
    {
        // This device gets the capability before the wizard opens and is expected in the tree at
        // once; the second one gets it later, while the wizard is open, and is waited for.
        QCOMPARE(svc_test::SetDeviceFaceAbility(kTaskDevBeijing, 30), 0);
        std::list<CFaceTaskInfo> before;
        // The number of tasks beforehand shows later that exactly one was added.
        QCOMPARE(CServiceManager::GetInstance()->FaceGetTaskListAll(before), 0);
        bool refusedStaysOpen = false;
        QList<qint64> stored;
        ModalAnswer close("FaceConfigResult", [](QDialog* d) { static_cast<FaceConfigResult*>(d)->on_btnOk_clicked(); });
        ModalAnswer wizard("FaceConfigDialog", [&](QDialog* d) {
            auto* dlg = static_cast<FaceConfigDialog*>(d);
            const RejectOnExit closer{dlg};
            dlg->InfoStep()->NameEdit()->setText(QStringLiteral("Six devices"));
            QListWidget* libs = dlg->InfoStep()->SelLib()->ListWidget();
            libs->itemWidget(libs->item(0))->findChild<QRadioButton*>()->setChecked(true);
            dlg->Button("btnNext")->click();
            QVERIFY(dlg->DeviceStep()->DeviceItem(kTaskDevBeijing));
            // Given the capability while the step is shown: the tree follows.
            QCOMPARE(svc_test::SetDeviceFaceAbility(kTaskDevShanghai, 30), 0);
            QTRY_VERIFY(dlg->DeviceStep()->DeviceItem(kTaskDevShanghai));
            for (qint64 id : {kNvrA, kNvrB, kTaskDevBeijing, kTaskDevShanghai, kTaskDevLobbyPtz, kTaskDevChaoyang})
                dlg->DeviceStep()->SetChecked(id, true);
            Shot(dlg, QStringLiteral("task_10_six_devices.png"), 100);
            dlg->Button("btnOK")->click();
            // Still visible after OK means the wizard refused the six devices and did not close.
            refusedStaysOpen = dlg->isVisible();
            // Unticking one leaves five, and the same button then accepts.
            dlg->DeviceStep()->SetChecked(kTaskDevChaoyang, false);
            dlg->Button("btnOK")->click();
        });
        Tasks()->on_btnAdd_clicked();
        QCOMPARE(wizard.Shown(), 1);
        QVERIFY(refusedStaysOpen);
        QCOMPARE(close.Shown(), 1);
        std::list<CFaceTaskInfo> after;
        QCOMPARE(CServiceManager::GetInstance()->FaceGetTaskListAll(after), 0);
        // One more task, not two: the refused attempt must not have stored anything.
        QCOMPARE(after.size(), before.size() + 1);
        for (const CFaceTaskInfo& task : after) {
            if (task.m_strTaskName == "Six devices")
                stored = QList<qint64>(task.m_listDevId.begin(), task.m_listDevId.end());
        }
        QCOMPARE(QSet<qint64>(stored.begin(), stored.end()),
                 (QSet<qint64>{kNvrA, kNvrB, kTaskDevBeijing, kTaskDevShanghai, kTaskDevLobbyPtz}));
    }

    void editRenames()
    {
        QTableWidget* t = Tasks()->TaskTable();
        ModalAnswer close("FaceConfigResult", [](QDialog* d) { static_cast<FaceConfigResult*>(d)->on_btnOk_clicked(); });
        ModalAnswer edit("FaceConfigModify", [this](QDialog* d) {
            auto* dlg = static_cast<FaceConfigModify*>(d);
            QVERIFY(dlg->Device()->Fixed());    // a library task keeps its devices
            dlg->NameEdit()->setText(QStringLiteral("Staff - Lobby East"));
            Shot(dlg, QStringLiteral("task_8_edit.png"), 100);
            dlg->on_btnok_clicked();
        });
        const int row = rowNamed(t, QStringLiteral("Staff - Lobby"));
        // The buttons of a task live in the widget of column 6 and are told apart by their object
        // names.
        t->cellWidget(row, 6)->findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->click();
        QCOMPARE(edit.Shown(), 1);
        QCOMPARE(close.Shown(), 1);
        QTRY_VERIFY(rowNamed(t, QStringLiteral("Staff - Lobby East")) >= 0);
    }

    void disableAndDelete()
    {
        QTableWidget* t = Tasks()->TaskTable();
        ModalAnswer close1("FaceConfigResult", [](QDialog* d) { static_cast<FaceConfigResult*>(d)->on_btnOk_clicked(); });
        int row = rowNamed(t, QStringLiteral("Watch List - Building A"));
        t->cellWidget(row, 6)->findChild<QPushButton*>(QStringLiteral("btnEnable"))->click();
        QCOMPARE(close1.Shown(), 1);
        // The row is looked up on every try, so the check still holds if the table is refilled
        // while it waits.
        QTRY_COMPARE(t->item(rowNamed(t, QStringLiteral("Watch List - Building A")), 5)->text(),
                     QStringLiteral("Not In Use"));
        // Answers the question asked before deleting with yes; it must exist before the button is
        // clicked, because the message box blocks.
        MessageBoxWatcher yes(true);
        ModalAnswer close2("FaceConfigResult", [](QDialog* d) { static_cast<FaceConfigResult*>(d)->on_btnOk_clicked(); });
        row = rowNamed(t, QStringLiteral("VIP Faces"));
        t->cellWidget(row, 6)->findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->click();
        QCOMPARE(close2.Shown(), 1);
        // -1 is rowNamed()'s answer for a name that is gone.
        QTRY_COMPARE(rowNamed(t, QStringLiteral("VIP Faces")), -1);
        Shot(QStringLiteral("task_7_after_delete.png"));
    }

    void operatorHasNoTab()
    {
        Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
        QVERIFY(pFrame);
        QVERIFY(app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE));
        QTabWidget* pTabs = Page()->TabWidget();
        // Looks through all tabs, so the check does not depend on where the tab would have been.
        for (int i = 0; i < pTabs->count(); ++i)
            QVERIFY(pTabs->tabText(i) != QStringLiteral("Monitoring Task"));
        // Two separate barriers are tested: the rights check that the program can ask, and the
        // service itself, which must refuse even when called directly.
        QVERIFY(!UserRights::MayCall("FaceAddTaskInfo"));
        CFaceTaskInfo forged;
        forged.m_nStatus = 1;
        forged.m_strTaskName = "Forged";
        // The library and the device are ones the administrator has deployed successfully, so the
        // refusal is about the user and not about the contents.
        forged.m_lLibId = 2147483702LL;
        forged.m_listDevId = {kNvrA};
        QCOMPARE(CServiceManager::GetInstance()->FaceAddTaskInfo(forged), 5070);
    }

private:
    // Switches the user: a frame that is showing is logged out first, then the login dialog is
    // gone through. Returns null if either step fails, so callers check the result before using
    // the frame.
    Frame* LoginAs(const QString& strUser, const QString& strPassword)
    {
        Frame* pFrame = m_pDlg->GetFrame();
        if (pFrame && pFrame->isVisible() && !app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
        return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
    }
    // Looked up on every call instead of being kept, so it follows the current frame after a
    // change of user. Null without a frame or when the page is not a FaceForm.
    FaceForm* Page() const
    {
        Frame* pFrame = m_pDlg->GetFrame();
        return pFrame ? qobject_cast<FaceForm*>(pFrame->GetPage(TAB_PAGE_FACE)) : nullptr;
    }
    FaceConfigForm* Tasks() const { return Page() ? Page()->ConfigForm() : nullptr; }
};

QTEST_MAIN(tst_FaceTaskE2e)
#include "tst_face_task_e2e_xvfb.moc"
