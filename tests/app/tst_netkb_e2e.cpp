// The network keyboard in the whole program, in a real X server, logged in
// to the demo installation as admin: home tile "Resource ID", tab "Network
// Keyboard"; cameras and walls added through the pickers, edited (a number
// in use refused), deleted two at a time; the number order of "Keyboard
// No."; the keyword; a wall notice reloading the wall table alone; a rename
// reaching the table. With WC_SHOT_DIR set the steps are saved as
// netkb_*.png.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/tableviewex.h"
#include "keyboard/keyboard_cammodifydlg.h"
#include "keyboard/keyboard_device_dlg.h"
#include "keyboard/keyboard_tkwall_dlg.h"
#include "keyboard/keyboard_tkwallmoddlg.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/app/dialog_login.h"
#include "tests/app/netkb_e2e_util.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"
#include "tests/xcb_errors.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

namespace {

// Checks the row of the number in the table's model.
void checkNumber(KeyboardTableCfg* pTable, int nNumber)
{
    // The row is looked up by keyboard number at the moment of use, since adding and deleting
    // entries moves rows. A negative row means the number is absent; QVERIFY2 then leaves this
    // helper only, and the calling test function runs on.
    const int nRow = pTable->Model()->RowOfNumber(nNumber);
    QVERIFY2(nRow >= 0, qPrintable(QString::number(nNumber)));
    // The tick goes straight into the model, without a mouse click; Edit and Delete then act on
    // the ticked rows.
    pTable->Model()->setData(pTable->Model()->index(nRow, 0), int(Qt::Checked), Qt::CheckStateRole);
}

// Group nodes are listed as well as their children, and a text standing in two places comes twice,
// which addCameras() counts on.
QStringList treeTexts(TreeModel* pModel)
{
    QList<TreeItem*> lst;
    pModel->GetAllItems(lst, nullptr);
    QStringList out;
    for (TreeItem* pItem : lst)
        out << pItem->GetBean().strText;
    return out;
}

// Parent and text together pick the node, since one camera can stand under several groups; by text
// alone the first "A Entrance" would be ticked each time.
void checkTreeNode(TreeModel* pModel, const QString& strParent, const QString& strText)
{
    QList<TreeItem*> lst;
    pModel->GetAllItems(lst, nullptr);
    for (TreeItem* pItem : lst) {
        if (pItem->GetBean().strText == strText && pItem->Parent()->GetBean().strText == strParent) {
            pModel->setData(pModel->IndexOf(pItem), int(Qt::Checked), Qt::CheckStateRole);
            return;
        }
    }
    // Reached only when no node matched, as a match returns from inside the loop.
    QFAIL(qPrintable(strParent + QLatin1Char('/') + strText));
}

} // namespace

// Qt Test runs the slots in the order declared here, and they share one program and its data.
// addCameras() makes numbers 7 and 8, editCamera() turns 8 into 11, deleteTwoCameras() removes 7
// and 11, and the later functions count on the six cameras left. Moving or dropping a slot can
// break those after it.
class tst_NetKBE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { xcb_errors::VerifyNone(MainWindow()); }
    void shows();
    void addCameras();
    void editCamera();
    void deleteTwoCameras();
    void walls();
    void numberOrder();
    void keyword();
    void wallNoticeReloadsWallsOnly();
    void renameReachesTheTable();

private:
    Frame* MainWindow() const { return m_pDlg->GetFrame(); }
    KeyboardCameraCfg* Cameras() const { return m_pPage->CameraTable(); }
    KeyboardTKWallCfg* Walls() const { return m_pPage->WallTable(); }

    // Set once in initTestCase() and not owned here. Cameras() and Walls() use it unchecked, which
    // holds because Qt Test runs no test function after a failed initTestCase().
    KeyboardWidget* m_pPage = nullptr;
    // The texts pile up across test functions until wallNoticeReloadsWallsOnly() empties the list.
    QStringList m_lstNotices;
};

void tst_NetKBE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    xcb_errors::Install();
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    // Connected after the login, so notices raised during it are not recorded.
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [this](PopMsg& oMsg) { m_lstNotices << oMsg.strMsg; });
    m_pPage = netkb_e2e::OpenKeyboardTab(MainWindow());
    QVERIFY(m_pPage);
}

void tst_NetKBE2e::cleanupTestCase()
{
    PopInfo::ReleaseInstance();
    EndProgram();
    svc_test::SetAlarmRate(-1);
    xcb_errors::Uninstall();
}

void tst_NetKBE2e::shows()
{
    // Each row is its cell texts joined with '|': number, name, stream. The rows stand in the
    // order of the names here, so the numbers read 2, 3, 1, 5, 4, 6.
    QCOMPARE(netkb_e2e::Rows(Cameras()),
             (QStringList{"2|A Corridor 1F|Sub Stream", "3|A Corridor 2F|Main Stream", "1|A Lobby|Main Stream",
                          "5|B Meeting Room|Main Stream", "4|B Reception|Sub Stream", "6|Lobby PTZ|Main Stream"}));
    QCOMPARE(netkb_e2e::Rows(Walls()), (QStringList{"1|Decoder 1-Main Wall", "2|Decoder 2-Large Wall"}));
    QVERIFY(Cameras()->AddButton()->isEnabled());
    Shot(QStringLiteral("netkb_1_page.png"), 200);
}

void tst_NetKBE2e::addCameras()
{
    // The answer has to be in place before the click below: the click opens a modal dialog and
    // comes back only once that is closed, so the lambda does its work in between. A failed check
    // in the lambda returns from it before the closing click.
    ModalAnswer oAnswer("Keyboard_Device_Dlg", [this](QDialog* pDlg) {
        auto* pPicker = static_cast<Keyboard_Device_Dlg*>(pDlg);
        const QStringList texts = treeTexts(pPicker->Model());
        // Offline cameras of NVR Parking and the keyboard's cameras are absent;
        // A Entrance is under Building A and under Entrances.
        QVERIFY(!texts.contains(QStringLiteral("Parking Gate In")));
        QVERIFY(!texts.contains(QStringLiteral("A Lobby")));
        QCOMPARE(texts.count(QStringLiteral("A Entrance")), 2);
        checkTreeNode(pPicker->Model(), QStringLiteral("Building A"), QStringLiteral("A Entrance"));
        checkTreeNode(pPicker->Model(), QStringLiteral("Entrances"), QStringLiteral("A Entrance"));
        checkTreeNode(pPicker->Model(), QStringLiteral("Building A"), QStringLiteral("A Stairs"));
        Shot(pPicker, QStringLiteral("netkb_2_camera_picker.png"), 100);
        pPicker->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    Cameras()->AddButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    const QStringList rows = netkb_e2e::Rows(Cameras());
    // Three nodes were ticked but they are two cameras, so 6 + 2 = 8 rows. The new entries carry
    // on after the highest number in use, 6, and start on the main stream.
    QCOMPARE(rows.size(), 8);
    QVERIFY(rows.contains(QStringLiteral("7|A Entrance|Main Stream")));
    QVERIFY(rows.contains(QStringLiteral("8|A Stairs|Main Stream")));
}

void tst_NetKBE2e::editCamera()
{
    checkNumber(Cameras(), 8);
    int nTries = 0;
    ModalAnswer oAnswer("KeyboardCamModifyDlg", [this, &nTries](QDialog* pDlg) {
        auto* pEdit = static_cast<KeyboardCamModifyDlg*>(pDlg);
        QCOMPARE(pEdit->NameEdit()->text(), QStringLiteral("A Stairs"));
        // Number 3 belongs to "A Corridor 2F", so this OK must leave the dialog open and raise the
        // notice looked for below.
        pEdit->NumberEdit()->setText(QStringLiteral("3"));
        pEdit->on_btnOK_clicked();
        ++nTries;
        QVERIFY(pEdit->isVisible());
        Shot(QStringLiteral("netkb_3_number_in_use.png"), 200);
        // 11 is free and leaves a gap after 7: numbers need not follow on from each other. Combo
        // index 1 is the sub stream, stored as nStream 1.
        pEdit->NumberEdit()->setText(QStringLiteral("11"));
        pEdit->StreamCombo()->setCurrentIndex(1);
        Shot(pEdit, QStringLiteral("netkb_4_edit.png"));
        pEdit->on_btnOK_clicked();
    });
    Cameras()->EditButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QCOMPARE(nTries, 1);
    QVERIFY(m_lstNotices.contains(QStringLiteral("The keyboard number already exists. Please try again.")));
    QVERIFY(netkb_e2e::Rows(Cameras()).contains(QStringLiteral("11|A Stairs|Sub Stream")));
    // The service is asked as well, to see that the change was stored and not just shown; the
    // edited camera is expected last in its list.
    std::list<CNetKBCameraInfo> lst;
    CServiceManager::GetInstance()->NetKBGetCamera(lst);
    QCOMPARE(lst.back().nKeyboardNo, 11);
    QCOMPARE(lst.back().nStream, 1);
}

void tst_NetKBE2e::deleteTwoCameras()
{
    checkNumber(Cameras(), 7);
    checkNumber(Cameras(), 11);
    // One question covers both ticked rows, hence the single showing expected below.
    ModalAnswer oAnswer("MyMessagBox", [](QDialog* pDlg) {
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    Cameras()->DeleteButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QCOMPARE(netkb_e2e::Rows(Cameras()).size(), 6);
    QVERIFY(Cameras()->Model()->CheckedNumbers().isEmpty());
}

void tst_NetKBE2e::walls()
{
    ModalAnswer oAdd("Keyboard_TKWall_Dlg", [this](QDialog* pDlg) {
        auto* pPicker = static_cast<Keyboard_TKWall_Dlg*>(pDlg);
        // Decoder 2 stands without a child, because its Large Wall is already on the keyboard as
        // number 2; the same goes for Main Wall under Decoder 1.
        QCOMPARE(treeTexts(pPicker->Model()),
                 (QStringList{"Decoder 1", "Operator Wall", "Decoder 2"}));
        checkTreeNode(pPicker->Model(), QStringLiteral("Decoder 1"), QStringLiteral("Operator Wall"));
        Shot(pPicker, QStringLiteral("netkb_5_wall_picker.png"));
        pPicker->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    Walls()->AddButton()->click();
    QCOMPARE(oAdd.Shown(), 1);
    QVERIFY(netkb_e2e::Rows(Walls()).contains(QStringLiteral("3|Decoder 1-Operator Wall")));

    checkNumber(Walls(), 3);
    ModalAnswer oEdit("KeyboardTKWallModDlg", [](QDialog* pDlg) {
        auto* pEdit = static_cast<KeyboardTKWallModDlg*>(pDlg);
        // 2 is taken by the Large Wall, so the first OK is refused and the dialog stays.
        pEdit->NumberEdit()->setText(QStringLiteral("2"));
        pEdit->on_btnOK_clicked();
        QVERIFY(pEdit->isVisible());
        // A number above the range is not refused but brought down to the highest one: 999 ends up
        // as 254 in the table.
        pEdit->NumberEdit()->setText(QStringLiteral("999"));
        pEdit->on_btnOK_clicked();
    });
    Walls()->EditButton()->click();
    QCOMPARE(oEdit.Shown(), 1);
    QVERIFY(netkb_e2e::Rows(Walls()).contains(QStringLiteral("254|Decoder 1-Operator Wall")));

    // Only the Large Wall is left after this, the one row wallNoticeReloadsWallsOnly() waits for
    // at its end.
    checkNumber(Walls(), 1);
    checkNumber(Walls(), 254);
    ModalAnswer oDel("MyMessagBox", [](QDialog* pDlg) {
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    Walls()->DeleteButton()->click();
    QCOMPARE(oDel.Shown(), 1);
    QCOMPARE(netkb_e2e::Rows(Walls()), QStringList{"2|Decoder 2-Large Wall"});
}

void tst_NetKBE2e::numberOrder()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // These numbers tell number order from text order: as text, 10 and 100 would come before 5.
    // They replace 2, 3 and 4, while 1, 5 and 6 stay.
    const int anNumbers[] = {9, 10, 100};
    const CHN_ID alIds[] = {MakeChnId(3, 101), MakeChnId(4, 101), MakeChnId(2, 102)};
    for (int i = 0; i < 3; ++i) {
        // The modification replaces the whole entry, not just its number: the stream left at its
        // default turns "B Reception" from sub to main stream.
        CNetKBCameraInfo e;
        e.lCameraId = alIds[i];
        e.nKeyboardNo = anNumbers[i];
        QCOMPARE(pSvc->NetKBModifyCamera(e), 0);
    }
    // The entries carry stream 0 now.
    QTRY_VERIFY_WITH_TIMEOUT(netkb_e2e::Rows(Cameras()).contains(QStringLiteral("100|B Reception|Main Stream")), 5000);
    QHeaderView* pHeader = Cameras()->View()->horizontalHeader();
    // A point 20 pixels inside section 1, the number column, in the coordinates of the header's
    // viewport, which receives the mouse events.
    const QPoint pt(pHeader->sectionViewportPosition(1) + 20, pHeader->height() / 2);
    QTest::mousePress(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    QTest::mouseRelease(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    QStringList numbers;
    for (const QString& row : netkb_e2e::Rows(Cameras()))
        numbers << row.section(QLatin1Char('|'), 0, 0);
    QCOMPARE(numbers, (QStringList{"1", "5", "6", "9", "10", "100"}));
    Shot(QStringLiteral("netkb_6_number_order.png"), 200);
}

void tst_NetKBE2e::keyword()
{
    QLineEdit* pEdit = Cameras()->Search()->findChild<QLineEdit*>();
    QVERIFY(pEdit);
    // The line edit can get the focus only in the active window, and the X server grants
    // activation some time later, hence the wait before typing.
    MainWindow()->activateWindow();
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(pEdit->hasFocus(), 3000);
    // The lower-case word finds "A Corridor 1F" and "A Corridor 2F", so case does not count.
    QTest::keyClicks(pEdit, QStringLiteral("corridor"));
    QTRY_COMPARE_WITH_TIMEOUT(netkb_e2e::Rows(Cameras()).size(), 2, 3000);
    Shot(QStringLiteral("netkb_7_keyword.png"), 200);
    // With the keyword left in, renameReachesTheTable() would not find its row.
    pEdit->clear();
    QTRY_COMPARE_WITH_TIMEOUT(netkb_e2e::Rows(Cameras()).size(), 6, 3000);
}

// A reload meets the failing reads: only the wall table empties.
void tst_NetKBE2e::wallNoticeReloadsWallsOnly()
{
    // The notices of the steps before (the camera edits) are handled first:
    // a camera reload still on its way would meet the failing reads below.
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY(!Cameras()->ReloadPending() && !Walls()->ReloadPending());
    QCOMPARE(Cameras()->Model()->rowCount(), 6);
    m_lstNotices.clear();
    // Both reads are made to fail, so that a table which reloads shows it by going empty. The
    // cameras keeping their 6 rows proves that they were not read again.
    svc_test::FailOperation("NetKBGetCamera", SVC_ERR_DB_OPERATE);
    svc_test::FailOperation("NetKBGetTKWall", SVC_ERR_DB_OPERATE);
    svc_test::InjectEvent(CEventBean(EVENT_NETKB_CHANGED, 0, 0, NETKB_CHANGE_WALLS), EVENT_GROUP_NETKB);
    QTRY_COMPARE_WITH_TIMEOUT(Walls()->Model()->rowCount(), 0, 5000);
    // Gives a camera reload the time to happen; counted at once, the rows would still be there in
    // any case.
    test_wait::StaysStill(200);
    QCOMPARE(Cameras()->Model()->rowCount(), 6);
    svc_test::ClearFailures();
    svc_test::InjectEvent(CEventBean(EVENT_NETKB_CHANGED, 0, 0, NETKB_CHANGE_WALLS), EVENT_GROUP_NETKB);
    QTRY_COMPARE_WITH_TIMEOUT(Walls()->Model()->rowCount(), 1, 5000);
}

void tst_NetKBE2e::renameReachesTheTable()
{
    CChannelBean chn;
    chn.lChnId = MakeChnId(1, 201);
    // Renames the camera with keyboard number 6 through the service, past the keyboard page, so
    // the new name can reach the table only by a notice.
    chn.strName = "Lobby Dome";
    QCOMPARE(CServiceManager::GetInstance()->ModifyChnInfo(chn), 0);
    QTRY_VERIFY_WITH_TIMEOUT(netkb_e2e::Rows(Cameras()).contains(QStringLiteral("6|Lobby Dome|Main Stream")), 5000);
    QVERIFY2(!m_lstNotices.contains(QStringLiteral("Object not found.")), qPrintable(m_lstNotices.join('|')));
}

QTEST_MAIN(tst_NetKBE2e)
#include "tst_netkb_e2e.moc"
