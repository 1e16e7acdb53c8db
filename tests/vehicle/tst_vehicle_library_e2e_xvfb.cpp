// The vehicle library tab of the running program on the demo installation,
// in a real X server (xvfb-run): the administrator reaches "LPR", "Vehicle
// Library Management" from the home page, adds and renames a library, adds
// two vehicles with "Next" (one with a photo from the add tile), narrows and
// pages the members, assigns and removes a vehicle, exports "Staff Cars",
// imports the file into the new library and a spoilt copy that lists its
// three bad lines, downloads the template and deletes the library. The
// operator with 25 alone works the same tab; a role without 25 has no tab
// and the service refuses. With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/vehlib xvfb-run -a build/tests/bin/tests_vehicle tst_vehicle_library_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/startup/startup.h"

#include "recognition/common/face_libdlg.h"
#include "framework/csv_reader.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "vehicle/lib/vehicle_importdlg.h"
#include "vehicle/lib/vehicle_libbatchadddlg.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/lib/vehicle_liblist.h"
#include "vehicle/lib/vehicle_libmembermodel.h"
#include "vehicle/lib/vehicle_membercsv.h"
#include "vehicle/vehicle_form.h"
#include "recognition/common/vehicle_plate.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/mappicadd.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/csv_rows.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Takes the first library whose name matches exactly. The -1 for no match doubles as proof of
// absence: tests compare with it after a deletion or a refused add.
qint64 LibByName(const QString& strName)
{
    std::list<CVehicleLibInfo> lst;
    Svc()->VehicleGetAllLib(lst);
    for (const CVehicleLibInfo& lib : lst) {
        if (QString::fromStdString(lib.strLibName) == strName)
            return lib.lLibId;
    }
    return -1;
}

// A failed lookup gives -1, so a missing library can't pass for an empty one, whose count is 0.
int CountOf(qint64 lLibId)
{
    CVehicleLibInfo lib;
    return Svc()->VehicleGetLibInfo(lLibId, lib) == 0 ? lib.nVehicleCount : -1;
}

// Goes one level below the first top row. The texts are those on screen, name and count together,
// such as "Gate Pass(0)".
QStringList ChildTexts(TreeModel* pModel)
{
    QStringList lst;
    const QModelIndex root = pModel->index(0, 0);
    for (int i = 0; i < pModel->rowCount(root); ++i)
        lst << TreeModel::ItemOf(pModel->index(i, 0, root))->GetText();
    return lst;
}

// Matches by prefix because the node text ends in a count that changes: "Gate Pass" finds "Gate
// Pass(0)" and "Gate Pass(2)" alike. The root is tried before its children and the first hit wins,
// so "New Library1" would also accept a "New Library10" that stands earlier. No hit gives an
// invalid index.
QModelIndex NodeOf(TreeModel* pModel, const QString& strPrefix)
{
    const QModelIndex root = pModel->index(0, 0);
    if (TreeModel::ItemOf(root)->GetText().startsWith(strPrefix))
        return root;
    for (int i = 0; i < pModel->rowCount(root); ++i) {
        const QModelIndex idx = pModel->index(i, 0, root);
        if (TreeModel::ItemOf(idx)->GetText().startsWith(strPrefix))
            return idx;
    }
    return QModelIndex();
}

// Zero bytes after the picture data bring the file up to nPad bytes; 0 adds none. A failing
// QVERIFY in here returns from this helper alone, so the calling test runs on with the failure
// recorded.
void WriteJpeg(const QString& strPath, int nPad)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(30, 110, 170));
    QByteArray ba;
    QBuffer buf(&ba);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "JPG");
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // When the picture is already longer than nPad the difference is negative, and qMax turns it
    // into an empty padding. The file is flushed and closed as it goes out of scope.
    file.write(ba + QByteArray(qMax(0, nPad - ba.size()), '\0'));
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and they build on each other within
// one running program: newLibraryAndRename sets m_lNew, batchAddWithNext fills that library,
// exportThenImport sets m_strCsv for the two import tests, and templateAndDelete removes the
// library. Moving a slot, or running a later one by itself, takes away what it relies on.
class tst_VehicleLibraryE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void adminOpensLibraryTab();
    void newLibraryAndRename();
    void batchAddWithNext();
    void narrowAndPage();
    void assignAndRemove();
    void exportThenImport();
    void spoiltCopyListsItsLines();
    void importInChineseKeepsTheRecords();
    void templateAndDelete();
    void operatorWith25();
    void roleWithout25();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    VehicleLibForm* Lib() const;
    void Settle();

    // Id of the library made by newLibraryAndRename, -1 before that. It is stale after
    // templateAndDelete, so the operator tests make a library of their own.
    qint64 m_lNew = -1;
    // Path of the exported CSV file, set by exportThenImport. The spoilt and the NUL copies are
    // written beside it, so that its relative photo paths still hold for them.
    QString m_strCsv;
};

void tst_VehicleLibraryE2e::initTestCase()
{
    // A skip in initTestCase skips the test slots as well, not just this function.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    // Called before StartProgram, and undone in cleanupTestCase after EndProgram, so the setting
    // covers the whole run of the program.
    app_test::StandClocksAtAfternoon();
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_VehicleLibraryE2e::cleanupTestCase()
{
    // A hook stays in force from one test to the next until another replaces it; this takes away
    // the last one.
    FileDialogs::SetHook(nullptr);
    EndProgram();
    app_test::RunClocksFree();
}

// Logs out first if a frame is still on screen, so a test can call it whoever is logged in. A
// failed logout and a failed login both give a null pointer, which the callers check. The frame is
// asked for again after the login instead of reusing the pointer from before it.
Frame* tst_VehicleLibraryE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

// Looked up anew on each call, so no pointer is kept across a logout. It is null without a frame
// or vehicle page; the tests use the result unchecked and therefore need the page opened by
// OpenFromHome first.
VehicleLibForm* tst_VehicleLibraryE2e::Lib() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = pFrame ? qobject_cast<VehicleForm*>(pFrame->GetPage(TAB_PAGE_VEHICLE)) : nullptr;
    return pPage ? pPage->LibPage() : nullptr;
}

// After the service's events, five more rounds of the event loop follow, since one handler may
// post work for the next. Each round ends early when nothing is pending and takes about 20 ms at
// most. Where the screen may need longer, the tests add a QTRY check.
void tst_VehicleLibraryE2e::Settle()
{
    svc_test::WaitForEvents();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void tst_VehicleLibraryE2e::adminOpensLibraryTab()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    // The window takes the free area of the X server's screen, so the layout and the pictures
    // depend on the screen size given to Xvfb.
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    auto* pPage = app_test::OpenFromHome<VehicleForm>(pFrame, PAGE_BTN_VEHICLE, TAB_PAGE_VEHICLE);
    QVERIFY(pPage);
    QCOMPARE(pPage->TabWidget()->tabText(0), QStringLiteral("Vehicle Library Management"));
    QCOMPARE(pPage->TabWidget()->currentIndex(), 0);
    QTRY_VERIFY(Lib()->isVisible());
    TreeModel* pModel = Lib()->LibList()->Model();
    // Library 1 is the root. The expected count is read from the service, here and for the
    // children, so the check holds whatever number of vehicles the demo data has.
    QCOMPARE(TreeModel::ItemOf(pModel->index(0, 0))->GetText(), QStringLiteral("Root Library(%1)").arg(CountOf(1)));
    const QStringList lst = ChildTexts(pModel);
    QCOMPARE(lst.size(), 5);
    // Five children and five different names found among them leave no room for a sixth library. A
    // name the service doesn't know would be looked for as "Name(-1)" and fail.
    for (const char* psz : {"Stolen Vehicles", "Suspects", "Staff Cars", "Visitors", "Empty"}) {
        const QString strName = QString::fromLatin1(psz);
        QVERIFY2(lst.contains(QStringLiteral("%1(%2)").arg(strName).arg(CountOf(LibByName(strName)))), psz);
    }
    QCOMPARE(CountOf(LibByName(QStringLiteral("Empty"))), 0);
}

void tst_VehicleLibraryE2e::newLibraryAndRename()
{
    VehicleLibList* pList = Lib()->LibList();
    QModelIndex root = NodeOf(pList->Model(), QStringLiteral("Root Library"));
    // Calls the slot that takes the button id and the node, without a mouse click on the tree.
    pList->on_pushTreeItemButton(VehicleLibList::BTN_ADD, root);
    Settle();
    m_lNew = LibByName(QStringLiteral("New Library1"));
    // Greater than 1 rules out both -1 for not found and 1 for the root library.
    QVERIFY(m_lNew > 1);
    QTRY_VERIFY(ChildTexts(pList->Model()).contains(QStringLiteral("New Library1(0)")));
    // "Edit" opens the vehicle library name dialog; the new name comes with
    // the service's notice.
    QTimer::singleShot(200, [] {
        // The dialog is modal and keeps the BTN_EDIT call below from returning, so the timer has
        // to be armed beforehand; this code then runs inside the dialog's own event loop. It does
        // nothing if another window, or none, is the active modal one.
        auto* pDlg = qobject_cast<FaceLibDlg*>(QApplication::activeModalWidget());
        if (!pDlg)
            return;
        pDlg->NameEdit()->setText(QStringLiteral("Gate Pass"));
        QMetaObject::invokeMethod(pDlg, "on_btnOK_clicked");
    });
    // Looked up right before use, because a QModelIndex may go stale as soon as the tree changes.
    QModelIndex node = NodeOf(pList->Model(), QStringLiteral("New Library1"));
    pList->on_pushTreeItemButton(VehicleLibList::BTN_EDIT, node);
    Settle();
    QTRY_VERIFY(ChildTexts(pList->Model()).contains(QStringLiteral("Gate Pass(0)")));
    // The id under the new name has to be the old one: a rename must not make a second library.
    QCOMPARE(LibByName(QStringLiteral("Gate Pass")), m_lNew);
    // The form stays on this library, and batchAddWithNext counts on that when it waits for two
    // entries in Members().
    Lib()->OnQueryLib(m_lNew);
    Shot(QStringLiteral("vehlib_1_tree.png"));
}

void tst_VehicleLibraryE2e::batchAddWithNext()
{
    const QString strPhoto = m_oDir.filePath(QStringLiteral("gate_car.jpg"));
    WriteJpeg(strPhoto, 0);
    // Stands in for the file dialog. The path is captured by value because the hook outlives this
    // function.
    FileDialogs::SetHook([strPhoto](const FileDialogs::Request&) { return QStringList{strPhoto}; });
    VehicleLibBatchAddDlg dlg(CVehicleInfo(), true, m_lNew, Lib());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle().isEmpty() ? QStringLiteral("Vehicle Info") : dlg.windowTitle(),
             QStringLiteral("Vehicle Info"));
    dlg.Plate()->Edit()->setText(QStringLiteral("GP0001"));
    Shot(&dlg, QStringLiteral("vehlib_3_add_without_photo.png"));
    QTest::mouseClick(dlg.AddTile(), Qt::LeftButton);
    // The add tile gives way to the photo. That it is back after "Next", together with the empty
    // plate field, shows that the input was cleared for the next vehicle.
    QTRY_VERIFY(dlg.AddTile()->isHidden());
    QVERIFY(!dlg.Photo().baData.isEmpty());
    Shot(&dlg, QStringLiteral("vehlib_4_add_with_photo.png"));
    QTest::mouseClick(dlg.NextButton(), Qt::LeftButton);
    QVERIFY(dlg.Plate()->IsEmpty());
    QVERIFY(!dlg.AddTile()->isHidden());
    dlg.Plate()->Edit()->setText(QStringLiteral("GP0002"));
    // OK stores the second vehicle and closes the dialog. The count of 2 below therefore also
    // proves that "Next" stored GP0001 and did not merely clear the fields.
    dlg.on_btnOk_clicked();
    QVERIFY(!dlg.isVisible());
    Settle();
    QCOMPARE(CountOf(m_lNew), 2);
    QTRY_COMPARE(Lib()->Members().size(), 2);
    std::list<CVehicleInfo> lst;
    // Reads two members from position 0. The older one comes first, so front is GP0001 with its
    // photo and back is GP0002 without. The picture name is the bare file name, not the path.
    QCOMPARE(Svc()->VehicleGetElement(0, 2, m_lNew, lst), 0);
    QCOMPARE(lst.front().strPicName, QStringLiteral("gate_car.jpg"));
    QVERIFY(!lst.front().baPicData.isEmpty());
    QVERIFY(lst.back().baPicData.isEmpty());

    // The same plate again in this library: refused with its reason, the
    // dialog stays with the input; a plate against the plate rules too.
    VehicleLibBatchAddDlg again(CVehicleInfo(), true, m_lNew, Lib());
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    again.Plate()->Edit()->setText(QStringLiteral("GP0001"));
    // Has to exist before OK is pressed, or the notice could pass unrecorded.
    test_notices::Notices notices;
    again.on_btnOk_clicked();
    QVERIFY(again.isVisible());
    QTRY_VERIFY(notices.Texts().contains(QStringLiteral("The plate number already exists in this library.")));
    Settle();
    QCOMPARE(CountOf(m_lNew), 2);
    QCOMPARE(again.Plate()->Edit()->text(), QStringLiteral("GP0001"));
    again.close();
}

void tst_VehicleLibraryE2e::narrowAndPage()
{
    VehicleLibForm* pLib = Lib();
    pLib->OnQueryLib(1);
    const int nAll = pLib->Total();
    // With more than 32 members the first page is full at each page size, and so is the second
    // page of 16 that is checked further down.
    QVERIFY(nAll > 32);
    QCOMPARE(pLib->Members().size(), 16);
    // Pairs of combo index and page size. Index 0 comes last so that the form is back at 16 per
    // page for the "17 - 32" check.
    for (const auto& size : {std::make_pair(1, 24), std::make_pair(2, 32), std::make_pair(0, 16)}) {
        pLib->PageSizeCombo()->setCurrentIndex(size.first);
        // QComboBox sends activated for a user's choice but not for setCurrentIndex, so the slot
        // is called by hand.
        pLib->on_perPageNumberCombo_activated(size.first);
        QCOMPARE(pLib->Members().size(), size.second);
        // Division rounded up. With 33 members, 24 per page gives 56 / 24 = 2 pages, 32 gives 64 /
        // 32 = 2 and 16 gives 48 / 16 = 3.
        QCOMPARE(pLib->PageCount(), (nAll + size.second - 1) / size.second);
    }
    pLib->on_nextBtn_clicked();
    QCOMPARE(pLib->TotalLabel()->text(), QStringLiteral("17 - 32 Total %1").arg(nAll));
    // A plate part and a colour narrow the members.
    const CVehicleInfo probe = pLib->Members().first();
    const QString strPart = QString::fromStdString(probe.strPlateNo).right(3);
    pLib->PlateEdit()->setText(strPart);
    pLib->on_btnQuery_clicked();
    const int nPart = pLib->Total();
    // At least one hit is certain because the probe contains its own last three characters; fewer
    // than all shows that the filter works.
    QVERIFY(nPart >= 1 && nPart < nAll);
    for (const CVehicleInfo& v : pLib->Members())
        QVERIFY(QString::fromStdString(v.strPlateNo).contains(strPart));
    pLib->PlateEdit()->clear();
    // The plate field is cleared first so that the colour filters alone. The entry is found by its
    // stored code, not by its text.
    pLib->PlateColorCombo()->setCurrentIndex(pLib->PlateColorCombo()->findData(probe.nPlateColor));
    pLib->on_btnQuery_clicked();
    QVERIFY(pLib->Total() >= 1 && pLib->Total() < nAll);
    for (const CVehicleInfo& v : pLib->Members())
        QCOMPARE(v.nPlateColor, probe.nPlateColor);
    pLib->on_btnReset_clicked();
    pLib->on_btnQuery_clicked();
    // The full total shows that Reset cleared the colour as well, and the table is unfiltered
    // again for the hover step.
    QCOMPARE(pLib->Total(), nAll);
    // The table with the pointer over a row's Edit icon.
    VehicleLibMemberViewEx* pView = pLib->Table();
    const QModelIndex idx = pLib->MemberModel()->index(1, VehicleLibMemeberModel::COL_OPERATION);
    // The row's rectangle may be empty until the view has laid itself out, so wait before aiming
    // at it.
    QTRY_VERIFY(!pView->OperationRect(1).isEmpty());
    // The pointer is moved on the viewport because visualRect gives viewport coordinates.
    QTest::mouseMove(pView->viewport(), OpTableViewEx::EditIconRect(pView->visualRect(idx)).center());
    QTRY_COMPARE(pView->HoverState(1), int(OpTableViewEx::HOVER_EDIT));
    Shot(QStringLiteral("vehlib_2_table_hover.png"), 200);
}

void tst_VehicleLibraryE2e::assignAndRemove()
{
    VehicleLibForm* pLib = Lib();
    const qint64 lVisitors = LibByName(QStringLiteral("Visitors"));
    const int nVisitors = CountOf(lVisitors);
    pLib->OnQueryLib(m_lNew);
    QCOMPARE(pLib->Members().size(), 2);
    const COMMON_ID lId = pLib->Members().at(0).lMemberId;
    pLib->MemberModel()->setData(pLib->MemberModel()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // The vehicle list goes in empty: the vehicle to assign is the one ticked in the model above,
    // and lstLib names the target library.
    QList<COMMON_ID> lstVehicle, lstLib{lVisitors};
    pLib->slot_OnWipeVehicleLib(lstVehicle, lstLib);
    QCOMPARE(CountOf(lVisitors), nVisitors + 1);
    pLib->OnQueryLib(lVisitors);
    // A new member may lie beyond the first page, so go to the last one before looking for it.
    pLib->on_lastBtn_clicked();
    // The newest id comes last.
    QCOMPARE(pLib->Members().last().lMemberId, lId);
    pLib->MemberModel()->setData(pLib->MemberModel()->index(pLib->Members().size() - 1, 0), Qt::Checked,
                                 Qt::CheckStateRole);
    QVERIFY(pLib->RemoveButton()->isVisible());
    pLib->on_btnRemove_clicked();
    Settle();
    QCOMPARE(CountOf(lVisitors), nVisitors);
    // The vehicle is still in its first library: assigning it added a membership, and the removal
    // took back just the one in "Visitors".
    QCOMPARE(CountOf(m_lNew), 2);
}

void tst_VehicleLibraryE2e::exportThenImport()
{
    VehicleLibForm* pLib = Lib();
    const qint64 lStaff = LibByName(QStringLiteral("Staff Cars"));
    const int nStaff = CountOf(lStaff);
    QVERIFY(nStaff > 0);
    const QString strOut = m_oDir.filePath(QStringLiteral("export"));
    QVERIFY(QDir().mkpath(strOut));
    // This time the answer is a folder, in which the export makes a subfolder of its own.
    FileDialogs::SetHook([strOut](const FileDialogs::Request&) { return QStringList{strOut}; });
    pLib->OnQueryLib(lStaff);
    pLib->on_btnBatchExport_clicked();
    // The export goes on after the button's slot has returned, so its files can be looked at once
    // the task has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!pLib->IsTaskRunning(), 30000);
    const QStringList lstFolders = QDir(strOut).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(lstFolders.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}$")).match(lstFolders.first()).hasMatch());
    m_strCsv = strOut + '/' + lstFolders.first() + QStringLiteral("/Vehicle Info.csv");
    QVERIFY(QFileInfo::exists(m_strCsv));
    const QString strImages = strOut + '/' + lstFolders.first() + QStringLiteral("/VehicleImage");
    QVERIFY(QFileInfo(strImages).isDir());
    QVERIFY(!QDir(strImages).entryList(QDir::Files).isEmpty());

    pLib->OnQueryLib(m_lNew);
    // The caller owns the dialog; the unique_ptr deletes it at the end of the test, also when a
    // check fails and returns early.
    std::unique_ptr<VehicleImportDlg> pDlg(pLib->MakeImportDlg());
    pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(pDlg.get()));
    pDlg->SetFilePath(m_strCsv);
    // Connected before the upload starts, so that early progress isn't missed.
    QSignalSpy progress(pDlg->ProgressBar(), &QProgressBar::valueChanged);
    pDlg->on_btnUpload_clicked();
    // The import is still going on when the slot returns. Until it finishes the form puts off its
    // refresh, and the flag has to be down again afterwards.
    QVERIFY(pLib->IsRefreshLater());
    QTRY_VERIFY_WITH_TIMEOUT(pDlg->IsFinished(), 30000);
    QVERIFY(!pLib->IsRefreshLater());
    QVERIFY(progress.size() >= 1);
    QCOMPARE(pDlg->FailedTable()->rowCount(), 0);
    Settle();
    QCOMPARE(CountOf(m_lNew), 2 + nStaff);
    QTRY_COMPARE(pLib->Total(), 2 + nStaff);
    int nPhotos = 0;
    std::list<CVehicleInfo> lst;
    // Starts at position 2 to pass over GP0001 and GP0002. GP0001 has a photo and would satisfy
    // the check below even if no photo had been imported.
    QCOMPARE(Svc()->VehicleGetElement(2, nStaff, m_lNew, lst), 0);
    for (const CVehicleInfo& v : lst)
        nPhotos += v.baPicData.isEmpty() ? 0 : 1;
    QVERIFY(nPhotos > 0);
}

void tst_VehicleLibraryE2e::spoiltCopyListsItsLines()
{
    // A copy of the export with a photo over 2 MiB, an empty plate and a
    // photo path leading out of its folder.
    const QString strDir = QFileInfo(m_strCsv).absolutePath();
    const QString strCopy = strDir + QStringLiteral("/Spoilt.csv");
    // One byte over the limit: 2 MiB are 2097152 bytes.
    WriteJpeg(strDir + QStringLiteral("/VehicleImage/huge.jpg"), 2097153);
    // The CSV lies two folders below m_oDir, in "export" and the folder named by digits, so
    // "../../outside.jpg" leads to this file. It really exists, so the line is refused for where
    // the photo lies and not for a missing file.
    WriteJpeg(m_oDir.filePath(QStringLiteral("outside.jpg")), 0);
    QFile src(m_strCsv);
    QVERIFY(src.open(QIODevice::ReadOnly));
    // The good lines of the export stay in the copy, so the failed table must list the added bad
    // ones and none of the others.
    QByteArray ba = src.readAll();
    ba += "BIG001,Blue,Other,White,VehicleImage/huge.jpg,\r\n";
    ba += ",Blue,Other,White,,\r\n";
    ba += "OUT001,Blue,Other,White,../../outside.jpg,\r\n";
    // A colour of no name, a plate against the plate rules, a plate twice.
    ba += "PLAID1,Blue,Other,Plaid,,\r\n";
    // CSV writes a quote inside a quoted field twice, so the plate read is QU"OTE, and the quote
    // makes it invalid.
    ba += "\"QU\"\"OTE\",Blue,Other,White,,\r\n";
    // The first DUP001 is accepted and the second refused. Seven lines are added in all and six of
    // them fail.
    ba += "DUP001,Blue,Other,White,,\r\nDUP001,Yellow,Other,White,,\r\n";
    QFile copy(strCopy);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(ba);
    // Closed here so that the bytes are on disk before the import reads the file.
    copy.close();
    // No vehicle is in this library yet, so a duplicate can come from the file alone.
    const qint64 lTarget = LibByName(QStringLiteral("Empty"));
    Lib()->OnQueryLib(lTarget);
    std::unique_ptr<VehicleImportDlg> pDlg(Lib()->MakeImportDlg());
    pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(pDlg.get()));
    pDlg->SetFilePath(strCopy);
    pDlg->on_btnUpload_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(pDlg->IsFinished(), 30000);
    QTableWidget* pTable = pDlg->FailedTable();
    QCOMPARE(pTable->rowCount(), 6);
    QStringList lst;
    // Column 0 holds the plate and column 5 the reason. Sorting makes the comparison independent
    // of the order in which the failures were listed.
    for (int i = 0; i < pTable->rowCount(); ++i)
        lst << pTable->item(i, 0)->text() + '|' + pTable->item(i, 5)->text();
    lst.sort();
    // Sorted: "|" comes after the letters.
    QCOMPARE(lst, (QStringList{
                      "BIG001|The image size exceeded the upper limit.",
                      "DUP001|The plate number already exists in this library.",
                      "OUT001|The picture lies outside the folder of the file to import.",
                      "PLAID1|Unknown vehicle color: use a name of the template's header.",
                      "QU\"OTE|Invalid plate number: at most 14 characters, without quotes, separators, formula signs or "
                      "control characters.",
                      "|The vehicle plate number must not be empty."}));
    Shot(pDlg.get(), QStringLiteral("vehlib_5_import_failed_lines.png"));
    pDlg->close();
}

// The English export imported while the program speaks Chinese: the same
// colours and types as the library it came from; a line whose plate holds
// a NUL is listed with its reason, in Chinese.
void tst_VehicleLibraryE2e::importInChineseKeepsTheRecords()
{
    const qint64 lStaff = LibByName(QStringLiteral("Staff Cars"));
    const int nStaff = CountOf(lStaff);
    CVehicleLibInfo lib;
    lib.strLibName = "Chinese Import";
    // The service writes the new id into lib, which the lines below use as the target.
    QCOMPARE(Svc()->VehicleAddLib(lib), 0);
    QFile src(m_strCsv);
    QVERIFY(src.open(QIODevice::ReadOnly));
    const QString strCopy = QFileInfo(m_strCsv).absolutePath() + QStringLiteral("/Nul.csv");
    QFile copy(strCopy);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    // The length is given because the text contains a NUL; without it QByteArray would stop after
    // "NUL". The 26 bytes are 5 for the plate, 4 + 5 + 5 for the names, 5 commas... with the line
    // end.
    copy.write(src.readAll() + QByteArray("NUL\0X,Blue,Other,White,,\r\n", 26));
    copy.close();
    QVERIFY(LoadTranslator(QStringLiteral("Chs")));
    // The destructor brings English back even when a check returns early; the tests that follow
    // compare English texts. Being declared before the dialog, it runs after the dialog is gone.
    struct English
    {
        ~English() { LoadTranslator(QStringLiteral("Eng")); }
    } english;
    Lib()->OnQueryLib(lib.lLibId);
    std::unique_ptr<VehicleImportDlg> pDlg(Lib()->MakeImportDlg());
    pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(pDlg.get()));
    pDlg->SetFilePath(strCopy);
    pDlg->on_btnUpload_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(pDlg->IsFinished(), 30000);
    QTableWidget* pTable = pDlg->FailedTable();
    QCOMPARE(pTable->rowCount(), 1);
    // The vehicle read from the line, its names in Chinese.
    QCOMPARE(pTable->item(0, 0)->text(), QString::fromUtf8("NUL\0X", 5));
    // Compared with the current translation of plate colour 4, which is what "Blue" in the line
    // was read as. The next check makes sure that this text is not the English name.
    QCOMPARE(pTable->item(0, 1)->text(), VehicleForm::PlateColorText(4));
    QVERIFY(pTable->item(0, 1)->text() != QStringLiteral("Blue"));
    QCOMPARE(pTable->item(0, 5)->text(), QStringLiteral("车牌号：单元格含有 NUL 或其他控制字符。"));
    Shot(pDlg.get(), QStringLiteral("vehlib_6_import_in_chinese.png"));
    pDlg->close();
    QCOMPARE(CountOf(lib.lLibId), nStaff);
    // The map sorts by plate, so two libraries can be compared whatever the order of their
    // members. A library refuses a plate it already has, so no vehicle is lost as a duplicate key.
    auto byPlate = [](qint64 lLibId) {
        std::list<CVehicleInfo> lst;
        Svc()->VehicleGetElement(0, 1000, lLibId, lst);
        QMap<std::string, CVehicleInfo> map;
        for (const CVehicleInfo& v : lst)
            map.insert(v.strPlateNo, v);
        return map;
    };
    const QMap<std::string, CVehicleInfo> mapSrc = byPlate(lStaff);
    const QMap<std::string, CVehicleInfo> mapGot = byPlate(lib.lLibId);
    // Comes before the loop because value() gives a default vehicle for a plate that is missing.
    QCOMPARE(mapGot.keys(), mapSrc.keys());
    for (const CVehicleInfo& v : mapSrc) {
        const CVehicleInfo& got = mapGot.value(v.strPlateNo);
        // The codes are compared, not the names, which differ with the language.
        QCOMPARE(got.nPlateColor, v.nPlateColor);
        QCOMPARE(got.nPlateType, v.nPlateType);
        QCOMPARE(got.nVehicleColor, v.nVehicleColor);
    }
}

void tst_VehicleLibraryE2e::templateAndDelete()
{
    const QString strFile = m_oDir.filePath(QStringLiteral("Template.csv"));
    FileDialogs::SetHook([strFile](const FileDialogs::Request&) { return QStringList{strFile}; });
    Lib()->on_btnDownload_clicked();
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the raw bytes, so encoding and line ends count too.
    QCOMPARE(file.readAll(), VehicleMemberCsv::TemplateBytes());

    VehicleLibList* pList = Lib()->LibList();
    QModelIndex node = NodeOf(pList->Model(), QStringLiteral("Gate Pass"));
    QVERIFY(node.isValid());
    // Has to be in place before the delete, whose questions are modal boxes. It answers yes and
    // keeps the texts, which must come in this order.
    MessageBoxWatcher yes(true);
    pList->on_pushTreeItemButton(VehicleLibList::BTN_DELETE, node);
    Settle();
    QCOMPARE(yes.texts, (QStringList{"Are you sure you want to delete it?",
                                     "Do you also want to delete all the vehicles in the library?"}));
    // The cast is needed because QCOMPARE wants both sides to have the same type.
    QCOMPARE(LibByName(QStringLiteral("Gate Pass")), qint64(-1));
    QTRY_VERIFY(!ChildTexts(pList->Model()).join(',').contains(QStringLiteral("Gate Pass")));
    QCOMPARE(Lib()->LibId(), qint64(-1));
}

void tst_VehicleLibraryE2e::operatorWith25()
{
    // Set before the login, so that the operator's frame is built with these permissions.
    QCOMPARE(svc_test::SetRolePermissions(2, {25}), 0);
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    auto* pPage = app_test::OpenFromHome<VehicleForm>(pFrame, PAGE_BTN_VEHICLE, TAB_PAGE_VEHICLE);
    QVERIFY(pPage);
    QCOMPARE(pPage->TabWidget()->count(), 1);
    QCOMPARE(pPage->TabWidget()->tabText(0), QStringLiteral("Vehicle Library Management"));
    VehicleLibList* pList = Lib()->LibList();
    QModelIndex root = NodeOf(pList->Model(), QStringLiteral("Root Library"));
    pList->on_pushTreeItemButton(VehicleLibList::BTN_ADD, root);
    Settle();
    // The name is free again, since the first library to have it was renamed.
    const qint64 lLib = LibByName(QStringLiteral("New Library1"));
    QVERIFY(lLib > 1);
    VehicleLibBatchAddDlg dlg(CVehicleInfo(), true, lLib, Lib());
    // The dialog is never shown; filling in the plate and calling OK is enough to store the
    // vehicle.
    dlg.Plate()->Edit()->setText(QStringLiteral("OP0001"));
    dlg.on_btnOk_clicked();
    QCOMPARE(CountOf(lLib), 1);
    // Removes the library made here, so that it isn't left for the next test.
    QCOMPARE(Svc()->VehicleDeleteLib(lLib, 1), 0);
}

void tst_VehicleLibraryE2e::roleWithout25()
{
    // With these permissions the vehicle page still opens, so the missing library tab can be told
    // from a missing page.
    QCOMPARE(svc_test::SetRolePermissions(2, {26, 27, 28, 29}), 0);
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    auto* pPage = app_test::OpenFromHome<VehicleForm>(pFrame, PAGE_BTN_VEHICLE, TAB_PAGE_VEHICLE);
    QVERIFY(pPage);
    // The library page object exists all the same; it is just not among the tabs, and it must not
    // show up outside them either.
    QVERIFY(pPage->TabWidget()->indexOf(pPage->LibPage()) < 0);
    QVERIFY(pPage->LibPage()->isHidden());
    CVehicleLibInfo lib;
    lib.strLibName = "Refused";
    // Asks the service directly, past the screen: it must refuse by itself with 5070.
    QCOMPARE(Svc()->VehicleAddLib(lib), 5070);
    std::list<CVehicleInfo> lstAdd(1);
    lstAdd.front().strPlateNo = "NO25";
    std::list<CBatchTaskResult> lstRes;
    const int nRet = Svc()->BatchAddVehicle(1, lstAdd, lstRes);
    // The refusal may come as the result of the whole call or as that of the single vehicle. The
    // list is tested for being empty before front() is used.
    QVERIFY(nRet == 5070 || (!lstRes.empty() && lstRes.front().nResult == 5070));
    QCOMPARE(LibByName(QStringLiteral("Refused")), qint64(-1));
}

// The class with Q_OBJECT is defined in a .cpp, so the generated moc code has to be included
// below; without it the program would not link.
QTEST_MAIN(tst_VehicleLibraryE2e)
#include "tst_vehicle_library_e2e_xvfb.moc"
