// The behaviour search page reached from the home page after a real login
// to the demo installation, in a real X server: the analysing channels of
// "NVR Building A", a search of the last seven days' intrusions, the tiles
// and the paging, a record's picture and recording, the list, the picture
// download, both full-screen views, the export; then an operator without
// permission 38. With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/behaviour xvfb-run -a tst_behaviour_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "behaviour/behavior_form.h"
#include "behaviour/behaviorformpictablewidget.h"
#include "behaviour/behaviorformviewex.h"
#include "behaviour/behaviorpanel.h"
#include "behaviour/behaviorshowpictrue.h"
#include "framework/superexportthread.h"
#include "svc/servicemanager.h"
#include "svc/behaviour/behaviour_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "video/common_videoplay_wdt.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/pictures/showpicturewidget.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QComboBox>
#include <QDirIterator>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The slots run in the order they are declared and share one running program. The search fills the
// records that the later slots use, showsARecord selects the one that listAndDownload saves, and
// the export counts against the same search. The operator slot comes last because it changes a
// role and ends the admin's session.
class tst_BehaviourE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensFromHome();
    void searchesTheLastWeek();
    void showsARecord();
    void listAndDownload();
    void fullScreenViews();
    void exportsWithPictures();
    void operatorWithoutRights();

private:
    BehaviorForm* Page() const;
    // Receives the downloaded picture and the export, and is removed together with the test
    // object.
    QTemporaryDir m_oFiles;
};

void tst_BehaviourE2e::initTestCase()
{
    // A skip in initTestCase skips all the test slots, so nothing runs against the offscreen
    // platform.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid() && m_oFiles.isValid());
    // The demo's two weeks of behaviour alarms, up to now.
    svc_test::SeedVcaHistory(true);
    QVERIFY(StartProgram());
}

void tst_BehaviourE2e::cleanupTestCase()
{
    // The export slot leaves its dialog hook installed, so it is removed here, which also covers a
    // run where that slot failed halfway.
    FileDialogs::SetHook(nullptr);
    svc_test::SeedVcaHistory(false);
    EndProgram();
}

// Looks the page up afresh on each call instead of keeping a pointer. It gives null without a
// frame or when the tab holds another type, so each slot checks the result before using it.
BehaviorForm* tst_BehaviourE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<BehaviorForm*>(pFrame->GetPage(TAB_PAGE_BEHAVIOR)) : nullptr;
}

void tst_BehaviourE2e::opensFromHome()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_BEHAVIOR), 1);
    BehaviorForm* pPage = app_test::OpenFromHome<BehaviorForm>(pFrame, PAGE_BTN_BEHAVIOR, TAB_PAGE_BEHAVIOR);
    QVERIFY(pPage);
    BehaviorPanel* pPanel = pPage->Panel();
    QCOMPARE(pPanel->DeviceBox()->currentText(), QStringLiteral("NVR Building A"));
    // The offline recorder is offered too.
    QVERIFY(pPanel->DeviceBox()->findText(QStringLiteral("NVR Parking")) >= 0);
    TreeModel* pModel = pPanel->Model();
    // The channels may arrive after the page opens, so this waits for the fourth one. The loop
    // below then looks up all four without waiting.
    QTRY_VERIFY(pModel->FindItem(QVariant(MakeChnId(4, 101)), 4));
    for (int no = 1; no <= 4; ++no) {
        TreeItem* pItem = pModel->FindItem(QVariant(MakeChnId(no, 101)), 4);
        QVERIFY(pItem);
        // Sets the check state through the model, by the same role an item view uses when a user
        // ticks a box.
        QVERIFY(pModel->setData(pModel->IndexOf(pItem), Qt::Checked, Qt::CheckStateRole));
    }
    // Tested after the wait above, so the tree already holds channels and the absence of the fifth
    // is not just an empty tree.
    QVERIFY(!pModel->FindItem(QVariant(MakeChnId(5, 101)), 4));
    QList<qint64> lstChn;
    QVERIFY(pPanel->GetCheckedChannels(lstChn));
    QCOMPARE(lstChn.size(), 4);
    Shot(QStringLiteral("behaviour_1_page.png"));
}

void tst_BehaviourE2e::searchesTheLastWeek()
{
    BehaviorForm* pPage = Page();
    QVERIFY(pPage);
    QList<QPushButton*> quick = pPage->findChildren<QPushButton*>(QStringLiteral("QuickSearchBtn"));
    QCOMPARE(quick.size(), 3);
    // Picked by position, since the three buttons share one object name. Changing their order in
    // the page would make this click another period.
    QPushButton* pWeek = quick.at(2);
    QTest::mouseClick(pWeek, Qt::LeftButton);
    QVERIFY(pWeek->isChecked());
    auto* pIntrus = pPage->findChild<QRadioButton*>(QStringLiteral("radioIntrus"));
    QVERIFY(pIntrus);
    pIntrus->click();
    auto* pSearch = pPage->findChild<QPushButton*>(QStringLiteral("btnFirst"));
    QVERIFY(pSearch);
    pSearch->click();
    // Both flags are read straight after the click, so the page must set them within the click
    // itself and not on a later turn of the event loop.
    QVERIFY(pPage->IsWaiting());
    QVERIFY(pPage->IsPolling());
    Shot(QStringLiteral("behaviour_2_searching.png"));
    QTRY_COMPARE_WITH_TIMEOUT(pPage->Records().size(), 12, 10000);
    QTRY_VERIFY(!pPage->IsWaiting());
    // 904 confirms that the search used the intrusion radio button. The total checked next would
    // be 7 x 16 x 4 = 448 for seven full days, so a limit of 300 leaves room for partial ones.
    QCOMPARE(pPage->AlarmType(), 904);
    // 16 a day on each of four cameras: far more than a page.
    QVERIFY(pPage->PageBar()->GetTotalNum() > 300);
    // Twelve records in rows of four.
    QCOMPARE(pPage->PicTable()->rowCount(), 3);
    auto* pTile = qobject_cast<BehaviorShowPictrue*>(pPage->PicTable()->cellWidget(0, 0));
    QVERIFY(pTile);
    QVERIFY(!pTile->PictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(pTile->AlarmLabel()->text(), QStringLiteral("Intrusion Detection"));
    Shot(QStringLiteral("behaviour_3_tiles.png"));
    // Page 2, fetched on the pool.
    const std::string first = pPage->Records().first().strAlarmTime;
    // Invoked by name, so a renamed slot still compiles and shows up here as a false return.
    QVERIFY(QMetaObject::invokeMethod(pPage->PageBar(), "OnNextBtnClicked"));
    QTRY_VERIFY(!pPage->IsFetching() && !pPage->IsWaiting());
    QCOMPARE(pPage->Records().size(), 12);
    // Times written as year, month, day, hour, minute and second sort as text in time order.
    // Together with the next check this demands that page 2 starts strictly later than page 1, so
    // the records run from old to new.
    QVERIFY(pPage->Records().first().strAlarmTime >= first);
    QVERIFY(pPage->Records().first().strAlarmTime != first);
    Shot(QStringLiteral("behaviour_4_page2.png"));
}

void tst_BehaviourE2e::showsARecord()
{
    BehaviorForm* pPage = Page();
    QVERIFY(pPage);
    // The simulated recordings follow the cameras' schedules, so not every
    // alarm of the seeded history has video around it: take the first tile of
    // the page (from the second) whose alarm has.
    CommonVideoPlayWdt* pStrip = pPage->PlaybackPanel();
    QWidget* pTile = nullptr;
    // Kept only for the failure message below: -1 there means that no tile was tried, another
    // value is the last record clicked.
    int nRow = -1;
    // Stops at the first record with video. The index maps to the grid by fours, so record 5 is
    // the tile in row 1, column 1.
    for (int i = 1; i < pPage->Records().size() && !pStrip->HasRecord(); ++i) {
        pTile = pPage->PicTable()->cellWidget(i / 4, i % 4);
        QVERIFY(pTile);
        // The event goes to the tile itself, at a point inside its 300 by 250 area, and not to the
        // label drawn there.
        QTest::mouseClick(pTile, Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
        QTRY_VERIFY(pPage->PictureView()->HasPicture());
        // The current row of the picture view is the index into Records; listAndDownload later
        // uses it to find the selected record.
        QCOMPARE(pPage->PictureView()->GetCurRow(), i);
        QVERIFY(qobject_cast<BehaviorShowPictrue*>(pTile)->IsSelected());
        QCOMPARE(pPage->PlaybackChannel(), pPage->Records().at(i).lChnId);
        nRow = i;
    }
    QVERIFY2(pStrip->HasRecord(), qPrintable(QString::number(nRow)));
    auto* pPlay = pStrip->findChild<QPushButton*>(QStringLiteral("btnPlay"));
    QVERIFY(pPlay && pPlay->isEnabled());
    pPlay->click();
    Shot(QStringLiteral("behaviour_5_record.png"), 1500);
}

void tst_BehaviourE2e::listAndDownload()
{
    BehaviorForm* pPage = Page();
    QVERIFY(pPage);
    pPage->findChild<QPushButton*>(QStringLiteral("btnTable"))->click();
    QVERIFY(pPage->TableView()->isVisible());
    QCOMPARE(pPage->TableView()->model()->rowCount(), 12);
    QCOMPARE(pPage->TableView()->model()->index(0, 0).data().toString(), QStringLiteral("NVR Building A"));
    Shot(QStringLiteral("behaviour_6_list.png"));
    // The stored settings are read first and only the path is changed, so the other snapshot
    // settings are written back as they were.
    CSnapshotParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_SNAPSHOT, param);
    param.strSavePath = m_oFiles.path() + QStringLiteral("/snapshots/");
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_SNAPSHOT, &param), 0);
    // The button is enabled only if a record is still selected, which relies on the click made in
    // showsARecord surviving the switch to the list.
    auto* pDownload = pPage->findChild<QPushButton*>(QStringLiteral("btnPicDownload"));
    QVERIFY(pDownload->isVisible() && pDownload->isEnabled());
    pDownload->click();
    // Builds the expected path with the function that cleans picture names, so a name containing
    // folders or lacking an ending is still found. The trailing slash of the save path is not
    // doubled.
    const QString strName = Behavior::PictureFile(
        param.strSavePath, pPage->Records().at(pPage->PictureView()->GetCurRow()).strPicName);
    QTRY_VERIFY(QFileInfo::exists(strName));
    QImage img(strName);
    // Proves that the file decodes and holds the full picture, not the 296 by 182 version scaled
    // for a tile.
    QCOMPARE(img.size(), QSize(640, 360));
    Shot(QStringLiteral("behaviour_7_download.png"), 300);
}

void tst_BehaviourE2e::fullScreenViews()
{
    BehaviorForm* pPage = Page();
    QVERIFY(pPage);
    // The picture side and the playback strip both have a button of this name, so findChild may
    // return either. The loop replaces it with one outside the playback panel.
    auto* pPicFull = pPage->findChild<QPushButton*>(QStringLiteral("btnVCAFullScreen"), Qt::FindChildrenRecursively);
    for (QPushButton* b : pPage->findChildren<QPushButton*>(QStringLiteral("btnVCAFullScreen")))
        if (!pPage->PlaybackPanel()->isAncestorOf(b))
            pPicFull = b;
    pPicFull->click();
    QVERIFY(pPage->IsPicFullScreen());
    // In full screen the page becomes a window of its own. The mode flag is checked at once, the
    // window state with a wait.
    QTRY_VERIFY(pPage->isWindow() && pPage->isVisible());
    Shot(pPage, QStringLiteral("behaviour_8_picture_full.png"), 500);
    QTest::keyClick(pPage, Qt::Key_Escape);
    QTRY_VERIFY(!pPage->IsPicFullScreen());
    // The page must be back inside the frame before the playback view takes it out again, or the
    // two changes would overlap.
    QTRY_VERIFY(!pPage->isWindow());
    for (QPushButton* b : pPage->PlaybackPanel()->findChildren<QPushButton*>(QStringLiteral("btnVCAFullScreen")))
        b->click();
    QVERIFY(pPage->IsBackFullScreen());
    Shot(pPage, QStringLiteral("behaviour_9_playback_full.png"), 500);
    QTest::keyClick(pPage, Qt::Key_Escape);
    QTRY_VERIFY(!pPage->IsBackFullScreen());
    QTRY_VERIFY(!pPage->isWindow());
}

void tst_BehaviourE2e::exportsWithPictures()
{
    BehaviorForm* pPage = Page();
    QVERIFY(pPage);
    const QString strParent = m_oFiles.path() + QStringLiteral("/export");
    QVERIFY(QDir().mkpath(strParent));
    // Answers the folder dialog in code, as a modal dialog would block the test. The path is
    // captured by value because the hook stays installed after this slot returns.
    FileDialogs::SetHook([strParent](const FileDialogs::Request&) { return QStringList{strParent}; });
    // Attached before the click, so an export that ends quickly is still counted.
    QSignalSpy finished(pPage, &BehaviorForm::sigExportFinished);
    pPage->findChild<CustomIconBtn*>(QStringLiteral("btnExport"))->click();
    Shot(QStringLiteral("behaviour_10_exporting.png"), 200);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(finished.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
    const QStringList folders = QDir(strParent).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 1);
    // The folder name is a 14-digit stamp such as 20260310150000. No suffix is expected, since the
    // parent folder is new and holds no earlier export.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}$")).match(folders.first()).hasMatch());
    const QDir out(QDir(strParent).filePath(folders.first()));
    QFile csv(out.filePath(QStringLiteral("Behavior Records.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // The three bytes of the UTF-8 mark are cut off before decoding, so they do not end up in the
    // first heading. Skipping empty parts drops the piece after the final line break.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const int total = static_cast<int>(pPage->PageBar()->GetTotalNum());
    // One heading line plus one line for each record found: the export covers all pages, not just
    // the 12 records on show.
    QCOMPARE(lines.size(), total + 1);
    QVERIFY(!lines.first().endsWith(QLatin1Char(',')));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("NVR Building A,")), qPrintable(lines.at(1)));
    // One file per record also means that the picture names must differ, since two records with
    // the same name would leave one file fewer.
    QCOMPARE(QDir(out.filePath(QStringLiteral("Image"))).entryList(QDir::Files).size(), total);
    Shot(QStringLiteral("behaviour_11_exported.png"));
}

void tst_BehaviourE2e::operatorWithoutRights()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    // The operator's role without permission 38.
    QCOMPARE(svc_test::SetRolePermissions(2, {0, 1, 4, 5, 8, 9, 10, 11, 13}), 0);
    // The role is changed before this logout, so the operator's login starts with the reduced
    // permissions.
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    // Fetched again because the pointer from before the logout belongs to the admin's session.
    pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_BEHAVIOR), 0);
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_BEHAVIOR);
    // A missing, hidden or disabled tile all count as no access.
    QVERIFY(!pTile || pTile->isHidden() || !pTile->isEnabled());
    Shot(QStringLiteral("behaviour_12_operator_home.png"));
    // Calls the service directly, past the home page, to show that it refuses the search by
    // itself. Channel 1 is one the admin could tick, and the time range is wide, so the refusal
    // does not come from an empty selection.
    CBehaviorStartCond cond;
    cond.lstChnId = {MakeChnId(1, 101)};
    cond.nChnCount = 1;
    cond.nStartTime = 0;
    cond.nEndTime = 2000000000;
    unsigned handle = 0;
    QCOMPARE(CServiceManager::GetInstance()->BehaviorSearchStart(static_cast<tagAlarmType>(904), cond, handle),
             5070);
}

QTEST_MAIN(tst_BehaviourE2e)
#include "tst_behaviour_e2e_xvfb.moc"
