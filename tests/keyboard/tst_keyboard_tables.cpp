// The keyboard's camera and wall tables: what they show and in which order,
// the notices they reload on, Delete stopping at the first failure, Edit
// needing exactly one check, stale checks dropped, the number order, the
// check-all toggle with a keyword, the name cache refreshed by a rename, and
// the Edit and Add flows with their failures.

#include "keyboard/keyboard_cameracfg.h"
#include "keyboard/keyboard_cammodifydlg.h"
#include "keyboard/keyboard_device_dlg.h"
#include "keyboard/keyboard_tkwallcfg.h"
#include "keyboard/keyboard_tkwallmoddlg.h"
#include "keyboard/keyboard_widget.h"

#include "framework/tableviewex.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/keyboard/keyboard_test_util.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include "svc/resultcode.h"
#include "svc/wall/beans_wall.h"
#include "svc/ptz/ptz_testseam.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTableView>
#include <QtTest>

namespace {

// Drives the keyboard page's camera and wall tables against a demo service that is started afresh
// for each test run. Changes go in through CServiceManager or an injected event, reach the tables
// as notices, and show only after the delayed reload, so a test calls settle() between a change
// and its check. Expectations on order and filtering read the view's model, while checks are set
// and read on the table's own Model() by keyboard number. Dialog drivers and message box watchers
// are set up before the call that opens the dialog, because that call returns only once the dialog
// is answered.
const CHN_ID kA1 = MakeChnId(2, 101);   // keyboard 1, "A Lobby"
const CHN_ID kA5 = MakeChnId(5, 101);   // not on the keyboard, "A Stairs"

// "number|name|stream" (cameras) or "number|wall" (walls) of the rows shown, in row order.
QStringList shown(const KeyboardTableCfg& table)
{
    // Reads through the view's model rather than table.Model(), so the result carries the sort
    // order the user sees.
    const QAbstractItemModel* pModel = table.View()->model();
    QStringList out;
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow) {
        // A row hidden in the view is left out, which is how a keyword shortens the result.
        if (table.View()->isRowHidden(nRow))
            continue;
        QStringList cells;
        // Starts at column 1 because column 0 holds the check box; a camera row gives three cells,
        // a wall row two.
        for (int nCol = 1; nCol < pModel->columnCount(); ++nCol)
            cells << pModel->index(nRow, nCol).data().toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Unlike shown(), this takes hidden rows too, so it equals the visible list only while no keyword
// is set. The cells become ints, so an expectation compares values and not text.
QList<int> numbers(const KeyboardTableCfg& table)
{
    QList<int> out;
    const QAbstractItemModel* pModel = table.View()->model();
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow)
        out << pModel->index(nRow, 1).data().toInt();
    return out;
}

// Finds the row by number in the table's own model, so the view's sorting or filtering cannot lead
// to the wrong row. A failed QVERIFY returns from this helper alone: the test is marked failed,
// but its caller runs on.
void check(KeyboardTableCfg& table, int nNumber)
{
    const int nRow = table.Model()->RowOfNumber(nNumber);
    QVERIFY(nRow >= 0);
    table.Model()->setData(table.Model()->index(nRow, 0), int(Qt::Checked), Qt::CheckStateRole);
}

// Lets the reloads of delivered notices run.
void settle()
{
    // The order matters: the notice has to be delivered first, since it starts the reload delay
    // that the second wait covers. The extra 80 ms leave room for the timer to fire and the reload
    // to finish.
    QVERIFY(svc_test::WaitForEvents());
    QTest::qWait(KeyboardTableCfg::kReloadDelayMs + 80); // the reload delay itself passes
}

// Sets just the camera and its number; the remaining fields keep what the CNetKBCameraInfo
// constructor gives them.
CNetKBCameraInfo camEntry(qint64 id, int no)
{
    CNetKBCameraInfo e;
    e.lCameraId = id;
    e.nKeyboardNo = no;
    return e;
}

} // namespace

class tst_KeyboardTables : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and, for data-driven ones, before each data
    // row, so removed entries or a changed login do not carry over. If the start fails here, the
    // test function itself is not run.
    void init() { QCOMPARE(m_oSvc.Start(), 0); }
    void cleanup() { m_oSvc.Stop(); }

    void showsByName()
    {
        KeyboardWidget page;
        // No settle() is needed: building the page has already loaded both tables. The expected
        // numbers run 2, 3, 1, 5, 4, 6, which shows that the initial order follows the name and
        // not the number.
        QCOMPARE(shown(*page.CameraTable()),
                 (QStringList{"2|A Corridor 1F|Sub Stream", "3|A Corridor 2F|Main Stream", "1|A Lobby|Main Stream",
                              "5|B Meeting Room|Main Stream", "4|B Reception|Sub Stream", "6|Lobby PTZ|Main Stream"}));
        QCOMPARE(shown(*page.WallTable()), (QStringList{"1|Decoder 1-Main Wall", "2|Decoder 2-Large Wall"}));
    }

    // Each table reloads on its own lParam3 values only: a reload meets the
    // failing read and empties the table with a notice.
    void reloadsOnItsOwnParam3_data()
    {
        QTest::addColumn<bool>("walls");
        QTest::addColumn<qint64>("param3");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("cameras, 2") << false << qint64(2) << true;
        QTest::newRow("cameras, 128") << false << qint64(128) << false;
        QTest::newRow("cameras, 32768") << false << qint64(32768) << false;
        // The value 0 belongs to neither table, so this row expects no reload and no notice at
        // all. The row "walls, 1" covers the same case from the wall side.
        QTest::newRow("cameras, 0") << false << qint64(0) << false;
        QTest::newRow("walls, 128") << true << qint64(128) << true;
        QTest::newRow("walls, 32768") << true << qint64(32768) << true;
        QTest::newRow("walls, 2") << true << qint64(2) << false;
        QTest::newRow("walls, 1") << true << qint64(1) << false;
    }
    void reloadsOnItsOwnParam3()
    {
        QFETCH(bool, walls);
        QFETCH(qint64, param3);
        QFETCH(bool, reloads);
        KeyboardWidget page;
        // One cast is enough: it fixes the type of the conditional expression, and the camera
        // table's pointer then converts to the same base.
        KeyboardTableCfg* pTable = walls ? static_cast<KeyboardTableCfg*>(page.WallTable()) : page.CameraTable();
        const int nRows = pTable->Model()->rowCount();
        test_notices::Notices notices;
        // The failures are set after the page has loaded and nRows is taken; set earlier, they
        // would spoil the first load and there would be no rows to lose. Both reads fail because
        // both tables of the page receive the event.
        svc_test::FailOperation("NetKBGetCamera", SVC_ERR_DB_OPERATE);
        svc_test::FailOperation("NetKBGetTKWall", SVC_ERR_DB_OPERATE);
        svc_test::InjectEvent(CEventBean(EVENT_NETKB_CHANGED, 0, 0, param3), EVENT_GROUP_NETKB);
        settle();
        QCOMPARE(pTable->Model()->rowCount(), reloads ? 0 : nRows);
        // The other table reloads on its own values only, and tells its failure too.
        const bool bOtherReloads = walls ? param3 == 2 : (param3 == 128 || param3 == 32768);
        // For "walls, 2" the wall table keeps its rows (reloads is false), but the camera table
        // reloads and fails, giving 0 + 1 = 1 notice. For "cameras, 0" neither reloads, giving 0.
        QCOMPARE(notices.Count(), (reloads ? 1 : 0) + (bOtherReloads ? 1 : 0));
    }

    // A burst of notices reloads once: the one read fails, the table stays
    // empty with one notice.
    void burstReloadsOnce()
    {
        KeyboardCameraCfg table;
        test_notices::Notices notices;
        // The last argument limits the failure to one call. A second reload would read
        // successfully and fill the table again, so the zero rows checked below prove that five
        // events led to a single read.
        svc_test::FailOperation("NetKBGetCamera", SVC_ERR_DB_OPERATE, 1);
        for (int i = 0; i < 5; ++i)
            svc_test::InjectEvent(CEventBean(EVENT_NETKB_CHANGED, 0, 0, NETKB_CHANGE_CAMERAS), EVENT_GROUP_NETKB);
        settle();
        QCOMPARE(table.Model()->rowCount(), 0);
        QCOMPARE(notices.Count(), 1);
    }

    // Entries removed before a failure are gone, the failing one and the
    // rest stay, no row stays checked.
    void deleteStopsAtFirstFailure()
    {
        KeyboardCameraCfg table;
        check(table, 1);
        check(table, 2);
        check(table, 3);
        {
            // Number 2 goes behind the table's back.
            const QSignalBlocker blocker(&table);
            QCOMPARE(CServiceManager::GetInstance()->NetKBRemoveCamera(2), 0);
            settle();
        }
        test_notices::Notices notices;
        MessageBoxWatcher boxes(true);
        // Delete works through 1, 2, 3: number 1 goes, number 2 is no longer in the service and
        // fails, and number 3 is not tried.
        table.OnDelete();
        QCOMPARE(boxes.texts, QStringList{"Are you sure you want to delete it?"});
        QCOMPARE(notices.Texts(), QStringList{"Object not found."});
        std::list<CNetKBCameraInfo> lst;
        CServiceManager::GetInstance()->NetKBGetCamera(lst);
        // Of six entries at the start, one was removed directly and one by Delete, which leaves 4.
        QCOMPARE(int(lst.size()), 4);   // 1 removed, 3 kept
        QVERIFY(table.Model()->RowOfNumber(1) < 0);
        QVERIFY(table.Model()->RowOfNumber(3) >= 0);
        QVERIFY(table.Model()->CheckedNumbers().isEmpty());
    }

    // With nothing checked, Delete gives a notice and asks no question, so the watcher is needed
    // only for the second call. Answering no must leave both the entries and the check as they
    // were.
    void deleteAnsweredNoOrNothingChecked()
    {
        KeyboardTKWallCfg table;
        test_notices::Notices notices;
        table.OnDelete();
        QCOMPARE(notices.Texts(), QStringList{"Please select one or more items."});
        check(table, 1);
        MessageBoxWatcher boxes(false);
        table.OnDelete();
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(table.Entries().size(), 2);
        QCOMPARE(table.Model()->CheckedNumbers(), QList<int>{1});
    }

    void editNeedsExactlyOne_data()
    {
        QTest::addColumn<QList<int>>("checked");
        QTest::newRow("none") << QList<int>{};
        QTest::newRow("two") << QList<int>{1, 2};
    }
    void editNeedsExactlyOne()
    {
        QFETCH(QList<int>, checked);
        KeyboardCameraCfg table;
        for (int n : checked)
            check(table, n);
        test_notices::Notices notices;
        // Rejects the dialog should one open, so that a wrong opening ends in a failed check on
        // driver.ran and not in a blocked test.
        keyboard_test::ModalDriver<KeyboardCamModifyDlg> driver([](KeyboardCamModifyDlg& dlg) { dlg.reject(); });
        table.OnEdit();
        test_wait::StaysStill(30);
        QVERIFY(!driver.ran);
        QCOMPARE(notices.Texts(), QStringList{"Please select an item."});
    }

    // A reload drops the checked numbers no entry carries any longer; Edit
    // then asks for an item instead of editing row 0.
    void staleNumberDropped()
    {
        KeyboardCameraCfg table;
        check(table, 6);
        QCOMPARE(CServiceManager::GetInstance()->NetKBRemoveCamera(6), 0);
        settle();
        QVERIFY(table.Model()->CheckedNumbers().isEmpty());
        test_notices::Notices notices;
        table.OnEdit();
        QCOMPARE(notices.Texts(), QStringList{"Please select an item."});
        // A number that stays stays checked.
        check(table, 5);
        QCOMPARE(CServiceManager::GetInstance()->NetKBRemoveCamera(4), 0);
        settle();
        QCOMPARE(table.Model()->CheckedNumbers(), QList<int>{5});
    }

    void numberOrder()
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        KeyboardCameraCfg table;
        // Giving a camera a new number moves its entry. The three calls take the cameras off
        // numbers 2, 3 and 4, so with 1, 5 and 6 untouched the table holds 1, 5, 6, 9, 10, 100.
        QCOMPARE(pSvc->NetKBModifyCamera(camEntry(MakeChnId(3, 101), 9)), 0);
        QCOMPARE(pSvc->NetKBModifyCamera(camEntry(MakeChnId(4, 101), 10)), 0);
        QCOMPARE(pSvc->NetKBModifyCamera(camEntry(MakeChnId(2, 102), 100)), 0);
        settle();
        table.View()->model()->sort(1, Qt::AscendingOrder);
        // Sorted as text, 10 and 100 would come before 5; this order holds only when the column
        // compares numbers.
        QCOMPARE(numbers(table), (QList<int>{1, 5, 6, 9, 10, 100}));
        table.View()->model()->sort(1, Qt::DescendingOrder);
        QCOMPARE(numbers(table), (QList<int>{100, 10, 9, 6, 5, 1}));
        // The order chosen holds through a reload.
        QCOMPARE(pSvc->NetKBRemoveCamera(5), 0);
        settle();
        QCOMPARE(numbers(table), (QList<int>{100, 10, 9, 6, 1}));
    }

    void checkAllWithKeyword()
    {
        KeyboardCameraCfg table;
        table.onFilter(QStringLiteral("corridor"));
        QCOMPARE(shown(table).size(), 2);
        // Section 0 is the check box column. With a keyword set, the click checks the rows shown,
        // here 2 and 3, and leaves the hidden ones alone.
        table.onHeaderClicked(0);
        QCOMPARE(table.Model()->CheckedNumbers(), (QList<int>{2, 3}));
        // The toggle unchecks only when the checked count equals the count of all entries. Here it
        // is 2 of 6, so a second click checks the same two rows again; without the keyword the
        // next click makes it 6 of 6, and the one after clears them.
        table.onHeaderClicked(0);   // the counts still differ: the shown rows again
        QCOMPARE(table.Model()->CheckedNumbers(), (QList<int>{2, 3}));
        table.onFilter(QString());
        table.onHeaderClicked(0);
        QCOMPARE(table.Model()->CheckedNumbers().size(), 6);
        table.onHeaderClicked(0);
        QVERIFY(table.Model()->CheckedNumbers().isEmpty());
        table.onHeaderClicked(1);   // other sections sort, check nothing
        QVERIFY(table.Model()->CheckedNumbers().isEmpty());
    }

    // Names are read once per load: the table shows and sorts with the
    // service's look-ups failing, and a rename reaches it through the notice.
    void nameCacheRefreshedByRename()
    {
        KeyboardWidget page;
        // Set after the page has loaded its names. If sorting or filtering asked the service again
        // from here on, the names would be missing and the expected rows would not match.
        svc_test::FailOperation("GroupGetCamera", SVC_ERR_DB_OPERATE);
        svc_test::FailOperation("GroupQueryElement", SVC_ERR_DB_OPERATE);
        svc_test::FailOperation("VideoWallGetWall", SVC_ERR_DB_OPERATE);
        page.CameraTable()->View()->model()->sort(2, Qt::DescendingOrder);
        page.CameraTable()->onFilter(QStringLiteral("lobby"));
        QCOMPARE(shown(*page.CameraTable()), (QStringList{"6|Lobby PTZ|Main Stream", "1|A Lobby|Main Stream"}));
        // Must come before the renames, since the reloads they cause read the names again and
        // would otherwise fail.
        svc_test::ClearFailures();
        CChannelBean chn;
        // This is the camera behind number 6, shown as "Lobby PTZ" until the rename.
        chn.lChnId = MakeChnId(1, 201);
        chn.strName = "Lobby Dome";
        QCOMPARE(CServiceManager::GetInstance()->ModifyChnInfo(chn), 0);
        CVideoWallInfo wall;
        QCOMPARE(CServiceManager::GetInstance()->VideoWallGetWall(1, wall), 0);
        CDeviceBean dev;
        // Device 301 supplies the first half of the wall's text, so renaming it turns "Decoder
        // 1-Main Wall" into "Decoder A-Main Wall".
        QCOMPARE(CServiceManager::GetInstance()->DevGetElement(301, dev), 0);
        dev.strName = "Decoder A";
        dev.strPassword.clear();
        QCOMPARE(CServiceManager::GetInstance()->DevModifyElement(dev), 0);
        settle();
        // The keyword and the descending name order both survive the reload: the new name still
        // matches "lobby" and still sorts ahead of "A Lobby".
        QCOMPARE(shown(*page.CameraTable()), (QStringList{"6|Lobby Dome|Main Stream", "1|A Lobby|Main Stream"}));
        QVERIFY(shown(*page.WallTable()).contains(QStringLiteral("1|Decoder A-Main Wall")));
    }

    void editChangesNumberAndStream()
    {
        KeyboardCameraCfg table;
        check(table, 1);
        // The function runs while OnEdit() is waiting on its dialog. Combo index 1 is the sub
        // stream, stored as nStream 1.
        keyboard_test::ModalDriver<KeyboardCamModifyDlg> driver([](KeyboardCamModifyDlg& dlg) {
            dlg.NumberEdit()->setText(QStringLiteral("9"));
            dlg.StreamCombo()->setCurrentIndex(1);
            dlg.on_btnOK_clicked();
        });
        table.OnEdit();
        QVERIFY(driver.ran);
        // The check was on number 1, which no entry carries after the change, so it is dropped.
        QVERIFY(table.Model()->CheckedNumbers().isEmpty());
        QVERIFY(shown(table).contains(QStringLiteral("9|A Lobby|Sub Stream")));
        std::list<CNetKBCameraInfo> lst;
        CServiceManager::GetInstance()->NetKBGetCamera(lst);
        QCOMPARE(lst.back().nKeyboardNo, 9);
        QCOMPARE(lst.back().nStream, 1);
        QCOMPARE(lst.back().lCameraId, qint64(kA1));
    }

    // A refused change is told and the table shows what the service holds.
    void editRefusedReloads_data()
    {
        QTest::addColumn<bool>("walls");
        QTest::newRow("camera") << false;
        QTest::newRow("wall") << true;
    }
    void editRefusedReloads()
    {
        QFETCH(bool, walls);
        KeyboardWidget page;
        KeyboardTableCfg* pTable = walls ? static_cast<KeyboardTableCfg*>(page.WallTable()) : page.CameraTable();
        const QStringList before = shown(*pTable);
        check(*pTable, 1);
        svc_test::FailOperation(walls ? "NetKBModifyTKWall" : "NetKBModifyCamera", SVC_ERR_NO_PERMISSION);
        // Both drivers are set up for either data row, but only the one for the table under test
        // meets its dialog.
        keyboard_test::ModalDriver<KeyboardCamModifyDlg> camDriver([](KeyboardCamModifyDlg& dlg) {
            dlg.NumberEdit()->setText(QStringLiteral("77"));
            dlg.on_btnOK_clicked();
        });
        keyboard_test::ModalDriver<KeyboardTKWallModDlg> wallDriver([](KeyboardTKWallModDlg& dlg) {
            dlg.NumberEdit()->setText(QStringLiteral("77"));
            dlg.on_btnOK_clicked();
        });
        test_notices::Notices notices;
        pTable->OnEdit();
        QVERIFY(walls ? wallDriver.ran : camDriver.ran);
        QCOMPARE(notices.Texts(), QStringList{"You do not have permission."});
        // The 77 typed in the dialog must not remain in the table once the service has refused it.
        QCOMPARE(shown(*pTable), before);
    }

    void addThroughPicker()
    {
        KeyboardCameraCfg table;
        check(table, 1);
        keyboard_test::ModalDriver<Keyboard_Device_Dlg> driver([](Keyboard_Device_Dlg& dlg) {
            // The picker's items are found by camera id and node type together. The new entry then
            // gets number 7, the next after the six in use, and the main stream.
            TreeItem* pItem = dlg.Model()->FindItem(QVariant(qint64(kA5)), TREE_NODE_CAMERA);
            QVERIFY(pItem);
            dlg.Model()->setData(dlg.Model()->IndexOf(pItem), int(Qt::Checked), Qt::CheckStateRole);
            dlg.on_btnOK_clicked();
        });
        table.OnAdd();
        QVERIFY(driver.ran);
        QVERIFY(shown(table).contains(QStringLiteral("7|A Stairs|Main Stream")));
        // The camera table keeps its checks after Add.
        QCOMPARE(table.Model()->CheckedNumbers(), QList<int>{1});
    }

    void operatorSeesDisabledButtons()
    {
        // The login comes before the page is built, so the page is created with the operator's
        // rights. The rows are still listed; just the three buttons are disabled.
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        KeyboardWidget page;
        page.show();
        // Both pointers are cast because a braced list in a range-for needs elements of one type.
        for (KeyboardTableCfg* pTable : {static_cast<KeyboardTableCfg*>(page.CameraTable()),
                                         static_cast<KeyboardTableCfg*>(page.WallTable())}) {
            QCOMPARE(pTable->Model()->rowCount() > 0, true);
            QVERIFY(!pTable->AddButton()->isEnabled());
            QVERIFY(!pTable->EditButton()->isEnabled());
            QVERIFY(!pTable->DeleteButton()->isEnabled());
        }
    }

private:
    demo_service::Fixture m_oSvc;
};

QTEST_MAIN(tst_KeyboardTables)
#include "tst_keyboard_tables.moc"
