// The member files of the running program on the demo installation, in a
// real X server (xvfb-run): the administrator exports "Visitors", deletes
// two of them and imports the file again (the others listed as failed), a
// file with bad rows lists each reason, the template is downloaded, "Batch
// Add" on "Contractors" adds three exported pictures and "Assign" puts two
// of them into "Visitors"; the operator has import and export. With
// WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/facemember xvfb-run -a build/tests/bin/tests_face tst_face_memberfiles_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "face/face_form.h"
#include "face/lib/customtreemodel.h"
#include "face/lib/face_batchadddlg.h"
#include "face/lib/face_exportmember.h"
#include "face/lib/face_importdlg.h"
#include "face/lib/face_liblist.h"
#include "face/lib/face_libform.h"
#include "face/lib/face_wipeindlg.h"
#include "svc/face/face_testseam.h"
#include "svc/servicemanager.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/dialogs/customdownloadnetwork.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/pictablewidget.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/notices_capture.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

// The slots share one running program and one folder and run in declaration order, so they can't
// be reordered freely: the first logs in, opens the page and writes the CSV and the Image folder
// that later slots read. Member counts carry over as well: Visitors goes 20, 18, 20, 22 and
// Contractors goes 0, 1, 0, 3. Modal dialogs are answered by a ModalAnswer set up before the click
// that opens them, file dialogs by a hook that returns fixed paths.
class tst_FaceMemberFilesE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void adminExportsVisitors();
    void importAddsTheDeletedAgain();
    void badRowsListed();
    void templateDownloaded();
    void batchAddToContractors();
    void assignTwoToVisitors();
    void operatorHasImportAndExport();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    FaceForm* Page() const;
    // Null while Page() is null, and the slots use the result unchecked, so the face page has to
    // be open before anything here is called.
    FaceLibForm* Lib() const { return Page() ? Page()->LibForm() : nullptr; }
    qint64 LibId(const QString& strName) const;
    void Show(const QString& strName);
    // Runs the import dialog on strFile; the failed rows' names and reasons.
    QStringList Import(const QString& strFile, const QString& strShot);

    // Folder inside the test's temporary directory; the exported CSV, its Image subfolder, the
    // bad-row file and the template all land here.
    QString m_strFiles;
};

void tst_FaceMemberFilesE2e::initTestCase()
{
    // A skip in initTestCase skips the test slots too, so none of them runs without a real screen.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    QVERIFY(m_oDir.isValid());
    m_strFiles = m_oDir.filePath("files");
    QVERIFY(QDir().mkpath(m_strFiles));
    // Has to come before StartProgram. The number that is really in use is read back in
    // templateDownloaded, which expects it to be above zero.
    svc_test::SetFaceTemplatePort(0);
    QVERIFY(StartProgram());
}

void tst_FaceMemberFilesE2e::cleanupTestCase()
{
    // A hook stays set after the slot that installed it, until another replaces it, so the last
    // one is taken off here.
    FileDialogs::SetHook(nullptr);
    EndProgram();
    svc_test::SetFaceTemplatePort(-1);
}

// Logs out whoever is still logged in, then goes through the login dialog. Returns null when
// either step fails, and asks the dialog for the frame again after the login instead of reusing
// the earlier pointer.
Frame* tst_FaceMemberFilesE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

FaceForm* tst_FaceMemberFilesE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<FaceForm*>(pFrame->GetPage(TAB_PAGE_FACE)) : nullptr;
}

// Asks the service, not the tree, and compares the whole name. The first match wins; -1 means
// there is no such library.
qint64 tst_FaceMemberFilesE2e::LibId(const QString& strName) const
{
    std::list<CFaceLibInfo> libs;
    CServiceManager::GetInstance()->FaceGetAllLib(libs);
    for (const CFaceLibInfo& lib : libs) {
        if (lib.m_strLibName == strName)
            return lib.m_lLibId;
    }
    return -1;
}

// Queries the library straight through the form without touching the tree. The callers then wait
// on TotalNum(), since the result may not be there on return.
void tst_FaceMemberFilesE2e::Show(const QString& strName)
{
    Lib()->OnQueryLib(LibId(strName));
}

QStringList tst_FaceMemberFilesE2e::Import(const QString& strFile, const QString& strShot)
{
    QStringList lstFailed;
    // Must exist before the import click below, because the dialog is dealt with while that click
    // is still being handled. The lambda fills lstFailed by reference for use after the dialog has
    // closed.
    ModalAnswer answer("FaceImportDlg", [&](QDialog* pDlg) {
        auto* pImport = static_cast<FaceImportDlg*>(pDlg);
        pImport->SetFilePath(strFile);
        pImport->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(pImport->IsFinished(), 30000);
        QTest::qWait(300); // the failed rows are filled after the end; no signal says so
        QTableWidget* pTable = pImport->FailedTable();
        // Column 0 is the member's name and column 6 the reason, joined as in "No Id: Empty ID
        // number."
        for (int r = 0; r < pTable->rowCount(); ++r)
            lstFailed << pTable->item(r, 0)->text() + ": " + pTable->item(r, 6)->text();
        Shot(pDlg, strShot);
        pImport->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    Lib()->on_btnImport_clicked();
    // QVERIFY returns without a value and so can't be used in a function that returns a list. The
    // extra entry makes the caller's comparison fail instead, with a readable text.
    if (answer.Shown() != 1)
        lstFailed << QStringLiteral("no import dialog");
    return lstFailed;
}

void tst_FaceMemberFilesE2e::adminExportsVisitors()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    QVERIFY(app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE));
    QTRY_VERIFY(Lib()->isVisible());
    Show(QStringLiteral("Visitors"));
    QTRY_COMPARE(Lib()->TotalNum(), 20);
    const QString strFile = m_strFiles + "/Visitors.csv";
    // The path is captured by value because the hook outlives this slot.
    FileDialogs::SetHook([strFile](const FileDialogs::Request&) { return QStringList{strFile}; });
    Lib()->findChild<QPushButton*>(QStringLiteral("btnBatchExport"))->click();
    QVERIFY(Lib()->ExportThread());
    // The export runs on its own thread, so the file is opened only after it has stopped
    // exporting.
    QTRY_VERIFY_WITH_TIMEOUT(!Lib()->ExportThread()->IsExporting(), 30000);
    QVERIFY(QFile::exists(strFile));
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // One header line and 20 members, each ended by CRLF, give 21.
    QCOMPARE(data.count("\r\n"), 21);
    // One picture for every member that has one.
    const int nPictures = QDir(m_strFiles + "/Image").entryList(QDir::Files).size();
    // batchAddToContractors later needs three of these pictures.
    QVERIFY(nPictures >= 3);
    QCOMPARE(data.count(",Image/"), nPictures);
    // Each member's ID number between three double quotes on each side, its
    // date of birth as stored.
    QVERIFY(!Lib()->Members().isEmpty());
    for (const CFaceInfo& member : Lib()->Members()) {
        // In usual CSV quoting the outer pair encloses the field and each doubled quote inside
        // stands for one, so """X1""" reads back as "X1" with its quotes. The commas around it
        // make sure a whole field is matched.
        const QByteArray baId = "\"\"\"" + QByteArray::fromStdString(member.m_strIdNo) + "\"\"\"";
        QVERIFY2(data.contains("," + baId + ","), baId.constData());
        // An empty date would turn the pattern into two commas, which other empty fields also
        // match, so it is left out.
        if (!member.m_strBirthday.empty()) {
            const QByteArray baBirth = "," + QByteArray::fromStdString(member.m_strBirthday) + ",";
            QVERIFY2(data.contains(baBirth), baBirth.constData());
        }
    }
    Shot(QStringLiteral("member_1_exported.png"), 300);
}

void tst_FaceMemberFilesE2e::importAddsTheDeletedAgain()
{
    const qint64 lVisitors = LibId(QStringLiteral("Visitors"));
    // Ids and names are copied before the delete, because Members() changes once the page
    // refreshes.
    std::list<qint64> lstDel{Lib()->Members().at(0).m_lFaceId, Lib()->Members().at(1).m_lFaceId};
    const QStringList lstDeleted{QString::fromStdString(Lib()->Members().at(0).m_strName),
                                 QString::fromStdString(Lib()->Members().at(1).m_strName)};
    std::list<CBatchTaskResult> lstResult;
    // Deletes through the service, not through the page's buttons; the wait below shows that the
    // page follows the change.
    QCOMPARE(CServiceManager::GetInstance()->BatchFaceDelete(lVisitors, lstDel, lstResult), 0);
    QTRY_COMPARE(Lib()->TotalNum(), 18);
    const QStringList lstFailed = Import(m_strFiles + "/Visitors.csv", QStringLiteral("member_2_import.png"));
    // The file still has 20 rows. The 18 members left in the library are refused as duplicates,
    // and the two deleted ones go in.
    QCOMPARE(lstFailed.size(), 18);
    for (const QString& str : lstFailed) {
        QVERIFY2(str.endsWith(QStringLiteral(": The ID number already exists.")), qPrintable(str));
        // The part before the first ": " is the name. This relies on no remaining visitor having
        // the same name as a deleted one.
        QVERIFY(!lstDeleted.contains(str.section(QStringLiteral(": "), 0, 0)));
    }
    QTRY_COMPARE(Lib()->TotalNum(), 20);
}

void tst_FaceMemberFilesE2e::badRowsListed()
{
    const QString strFile = m_strFiles + "/bad.csv";
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Takes a picture left by the export, so adminExportsVisitors must have run.
    const QString strPic = QDir(m_strFiles + "/Image").entryList(QDir::Files).first();
    file.write("Name,Gender,Date of Birth,Nationality,Province,City,ID Type,ID No.,Image Path\r\n");
    file.write("No Id,Male,,,,,Passport,,\r\n");
    // Month 13 and day 40 don't exist. The ID number is filled in, so the date is what gets
    // reported.
    file.write("Bad Date,Male,1990/13/40,,,,Passport,BD1,\r\n");
    // Points outside the CSV's folder and is expected to give the same reason as a picture missing
    // inside it.
    file.write("Outside,Male,,,,,Passport,OUT1,../outside.jpg\r\n");
    file.write("Missing,Male,,,,,Passport,MIS1,Image/none.jpg\r\n");
    // chopped(3) takes off the extension's letters but keeps the dot: "a.jpg" becomes "a." and
    // then "a.png".
    file.write(("Not Jpg,Male,,,,,Passport,PNG1,Image/" + strPic.chopped(3) + "png\r\n").toUtf8());
    file.write(("Good One,Female,1990-1-5,,,,ID Card,GOOD1,Image/" + strPic + "\r\n").toUtf8());
    file.close();
    QFile copy(m_strFiles + "/Image/" + strPic);
    // The .png has to exist, or the row would be reported as a missing image. Its bytes are still
    // those of the exported picture, so the refusal comes from the name.
    QVERIFY(copy.copy(m_strFiles + "/Image/" + strPic.chopped(3) + "png"));
    Show(QStringLiteral("Contractors"));
    QTRY_COMPARE(Lib()->TotalNum(), 0);
    const QStringList lstFailed = Import(strFile, QStringLiteral("member_3_bad_rows.png"));
    // The failed rows are expected in file order, with "Good One" absent.
    QCOMPARE(lstFailed, QStringList({"No Id: Empty ID number.",
                                     "Bad Date: Invalid date of birth. Use yyyy/M/d, yyyy-M-d or yyyyMMdd.",
                                     "Outside: Image not exist.", "Missing: Image not exist.",
                                     "Not Jpg: Invalid image format. Only JPG is allowed."}));
    QTRY_COMPARE(Lib()->TotalNum(), 1);
    // Removes the one good row again, because batchAddToContractors starts from an empty library.
    std::list<qint64> lstDel{Lib()->Members().first().m_lFaceId};
    std::list<CBatchTaskResult> lstResult;
    QCOMPARE(CServiceManager::GetInstance()->BatchFaceDelete(LibId("Contractors"), lstDel, lstResult), 0);
    QTRY_COMPARE(Lib()->TotalNum(), 0);
}

void tst_FaceMemberFilesE2e::templateDownloaded()
{
    QVERIFY(svc_test::FaceTemplatePort() > 0);
    const QString strFile = m_strFiles + "/Face Template.zip";
    FileDialogs::SetHook([strFile](const FileDialogs::Request&) { return QStringList{strFile}; });
    // The session's address, with the port the responder got in this run.
    QString strUrl = FaceLibForm::GetTemplateUrl();
    // Swaps the port alone, for example ":8080/program/" becomes ":40123/program/". An address
    // without a port would stay as it is.
    strUrl.replace(QRegularExpression(QStringLiteral(":\\d+/program/")),
                   QStringLiteral(":%1/program/").arg(svc_test::FaceTemplatePort()));
    Lib()->DownloadTemplate(strUrl);
    QVERIFY(Lib()->Downloader());
    QSignalSpy spy(Lib()->Downloader(), &CustomDownloadNetWork::sigDownloadSuccess);
    // wait() counts a signal that arrives during the wait, not one sent before it.
    QVERIFY(spy.wait(10000));
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A ZIP file with entries begins with these four bytes, so an error page saved under this name
    // would not pass.
    QVERIFY(file.readAll().startsWith("PK\x03\x04"));
    Shot(QStringLiteral("member_4_template.png"), 300);
}

void tst_FaceMemberFilesE2e::batchAddToContractors()
{
    Show(QStringLiteral("Contractors"));
    QTRY_COMPARE(Lib()->TotalNum(), 0);
    QStringList lstPics;
    // The filter keeps out the .png copy that badRowsListed left in the folder.
    for (const QString& str : QDir(m_strFiles + "/Image").entryList({"*.jpg"}, QDir::Files).mid(0, 3))
        lstPics << m_strFiles + "/Image/" + str;
    QCOMPARE(lstPics.size(), 3);
    FileDialogs::SetHook([lstPics](const FileDialogs::Request&) { return lstPics; });
    int nTiles = 0;
    ModalAnswer answer("FaceBatchAdddlg", [&](QDialog* pDlg) {
        auto* pBatch = static_cast<FaceBatchAdddlg*>(pDlg);
        pBatch->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        // Counted inside the lambda, while the dialog is certain to exist, and compared after it
        // has closed.
        nTiles = pBatch->Pending().size();
        for (int i = 0; i < pBatch->Pending().size(); ++i) {
            // Pending() is edited in place instead of typing into the form. The ID numbers CT001
            // to CT003 differ, since a repeated one is refused on import.
            pBatch->Pending()[i].m_strName = "Contractor " + std::to_string(i + 1);
            pBatch->Pending()[i].m_strIdNo = "CT00" + std::to_string(i + 1);
        }
        Shot(pDlg, QStringLiteral("member_5_batch_add.png"), 300);
        pBatch->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    Lib()->findChild<QPushButton*>(QStringLiteral("btnBatchAdd"))->click();
    QCOMPARE(answer.Shown(), 1);
    QCOMPARE(nTiles, 3);
    QTRY_COMPARE(Lib()->TotalNum(), 3);
}

void tst_FaceMemberFilesE2e::assignTwoToVisitors()
{
    const qint64 lVisitors = LibId(QStringLiteral("Visitors"));
    Lib()->findChild<QPushButton*>(QStringLiteral("btnPic"))->click();
    QTRY_VERIFY(Lib()->PicTable()->isVisible());
    Lib()->PicTable()->SetCheckedIds({Lib()->Members().at(0).m_lFaceId, Lib()->Members().at(1).m_lFaceId});
    test_notices::Notices notices;
    ModalAnswer answer("FaceWipeInDlg", [&](QDialog* pDlg) {
        auto* pAssign = static_cast<FaceWipeInDlg*>(pDlg);
        TreeModel* pModel = pAssign->LibraryModel();
        // Walks the top-level rows and picks the library by id, so the text shown on the node
        // doesn't matter.
        for (int i = 0; i < pModel->rowCount(); ++i) {
            const QModelIndex idx = pModel->index(i, 0);
            if (TreeModel::ItemOf(idx)->Record().varId.toLongLong() == lVisitors)
                QVERIFY(pModel->setData(idx, Qt::Checked, Qt::CheckStateRole));
        }
        QList<qint64> lstChecked;
        pModel->GetCheckedIds(lstChecked, TREE_NODE_NONE, false, true);
        // Proves that Visitors is the one library ticked, with nothing ticked beforehand or along
        // with it.
        QCOMPARE(lstChecked, QList<qint64>{lVisitors});
        Shot(pDlg, QStringLiteral("member_6_assign.png"), 200);
        pAssign->on_btnOK_clicked();
    });
    Lib()->findChild<QPushButton*>(QStringLiteral("btnWipeIn"))->click();
    QCOMPARE(answer.Shown(), 1);
    QVERIFY2(notices.Shown().isEmpty(), qPrintable(notices.Shown().join('|')));
    Show(QStringLiteral("Visitors"));
    // The 20 visitors restored by the import plus the two assigned here.
    QTRY_COMPARE(Lib()->TotalNum(), 22);
    Shot(QStringLiteral("member_7_visitors.png"), 300);
}

void tst_FaceMemberFilesE2e::operatorHasImportAndExport()
{
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    QVERIFY(app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE));
    QTRY_VERIFY(Lib()->isVisible());
    Show(QStringLiteral("Visitors"));
    QTRY_VERIFY(Lib()->TotalNum() > 0);
    for (const char* pszName : {"btnImport", "btnBatchExport", "btnDownload"}) {
        auto* pBtn = Lib()->findChild<QPushButton*>(QLatin1String(pszName));
        QVERIFY2(pBtn->isVisible() && pBtn->isEnabled(), pszName);
    }
    test_notices::Notices notices;
    // A name of its own, so the administrator's Visitors.csv can't satisfy the check for the file.
    const QString strFile = m_strFiles + "/operator.csv";
    FileDialogs::SetHook([strFile](const FileDialogs::Request&) { return QStringList{strFile}; });
    auto* pExport = Lib()->findChild<QPushButton*>(QStringLiteral("btnBatchExport"));
    QVERIFY(pExport->isEnabled());
    pExport->click();
    QVERIFY(Lib()->ExportThread());
    QTRY_VERIFY_WITH_TIMEOUT(!Lib()->ExportThread()->IsExporting(), 30000);
    // A failure prints the notices shown meanwhile, which may tell why no file was written.
    QTRY_VERIFY2(QFile::exists(strFile), qPrintable(notices.Shown().join('|')));
    Shot(QStringLiteral("member_8_operator.png"));
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(tst_FaceMemberFilesE2e)
#include "tst_face_memberfiles_e2e_xvfb.moc"
