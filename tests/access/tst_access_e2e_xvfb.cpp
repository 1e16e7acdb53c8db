// Door access control reached from the home page after a real login to the
// demo installation, in a real X server: the doors of "Building A", two
// doors opened together and the states following the notice, a partial
// failure, the entry/exit records with photos and paging, a photo full
// screen; the entry/exit export read back; attendance of "R&D" with a
// row's in-and-out detail and its export; then the operator, who holds
// right 16 only and is refused the record and attendance searches. With
// WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/access xvfb-run -a tst_access_e2e_xvfb

#include "access/accessctrl_attendance.h"
#include "access/accessctrl_attendance_dep.h"
#include "access/accessctrl_attendance_detail.h"
#include "access/accessctrl_chnform.h"
#include "access/accessctrl_export.h"
#include "access/accessctrl_form.h"
#include "access/accessctrl_inoutrecord.h"
#include "access/accessctrl_blacklist.h"
#include "access/accessctrl_visitorcfg.h"
#include "access/accessctrl_visitorappoint.h"
#include "access/accessctrl_visitorbasic.h"
#include "access/accessctrl_visitorinfo.h"
#include "access/accessctrl_visitorpermission.h"
#include "access/accessctrl_visitorpermissionstatusdisplay.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "svc/resultcode.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/progressbardialog.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/buttons/customcentercheck.h"
#include "widgets/tables/customtablewdt.h"
#include "widgets/time/commondatetimeedit.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/cbxidtype.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/pictures/image_addwdt.h"
#include "widgets/pictures/mappicadd.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/pictures/picture_enlarge.h"

#include "tests/access/passages_of.h"
#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/csv_rows.h"
#include "tests/message_box_watcher.h"
#include "tests/stays_still.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <QScrollBar>
#include <QtTest>

namespace {

// Reads the state text from the button in column 4. A row without such a button gives an empty
// string, which is how the fourth row is recognised in manualControl.
QString doorState(CustomTableWdt* t, int row)
{
    auto* pBtn = qobject_cast<QPushButton*>(t->cellWidget(row, 4));
    return pBtn ? pBtn->text() : QString();
}

// The row must carry a CustomCenterCheck in column 0; the cast result is used without a test.
void check(CustomTableWdt* t, int row, bool on)
{
    qobject_cast<CustomCenterCheck*>(t->cellWidget(row, 0))->setChecked(on);
}

// Runs fn on the next modal dialog of type T once it shows.
template <class T>
void onModal(std::function<void(T*)> fn)
{
    // Has to be armed before the click that opens the dialog, since a modal dialog blocks that
    // click until it closes. The timer fires inside the dialog's own event loop, and fn must close
    // the dialog or the click does not return.
    auto* pTimer = new QTimer;
    pTimer->setInterval(20);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, fn] {
        auto* p = qobject_cast<T*>(QApplication::activeModalWidget());
        // Other modal windows and dialogs not yet on screen are passed over; the next tick, 20 ms
        // later, looks again.
        if (!p || !p->isVisible())
            return;
        // Stopped before fn runs, because fn may process events itself and a further tick would
        // then call it a second time on the same dialog.
        pTimer->stop();
        pTimer->deleteLater();
        fn(p);
    });
    pTimer->start();
}

// Gives one string per table row, joining the label texts of the cell in column 2 with a space, so
// labels "A" and "B" become "A B". Each row must have a widget in that column.
QStringList stateTexts(AccessCtrlVisPerStaDisplay* p)
{
    QStringList out;
    for (int row = 0; row < p->Table()->rowCount(); ++row) {
        QStringList cell;
        for (QLabel* pLabel : p->Table()->cellWidget(row, 2)->findChildren<QLabel*>())
            cell << pLabel->text();
        out << cell.join(QLatin1Char(' '));
    }
    return out;
}

// The service's time during visitorTab, in seconds. It is global because the clock lambda reads it
// without a capture; adding to it moves time forward without waiting.
N_TIME_T g_visitorNow = 0;

} // namespace

// QtTest runs the slots in the order they are declared, and they build on each other:
// manualControl logs in and opens the page that records, recordsExport and attendance fetch again.
// Only private slots without parameters and with a void result count as tests, so exportThrough is
// a plain helper despite its place among them.
class tst_AccessE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole test object, so no login is attempted on the
        // offscreen platform.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("needs a real X server (xvfb-run)");
        QVERIFY(m_oDir.isValid());
        QVERIFY(StartProgram());
        // Collects the text of each notice as it is shown, not as it is queued, so tests wait for
        // a text with QTRY_VERIFY.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                [this](PopMsg& oMsg) { m_lstNotices << oMsg.strMsg; });
        // The save dialog answers the next file of the test's folder.
        FileDialogs::SetHook([this](const FileDialogs::Request& r) {
            // The picture picker gets the prepared list, which is empty until visitorTab fills it.
            if (r.eMode == FileDialogs::OpenMany)
                return m_lstPhotos;
            // The entry is appended before the name is formed, so the first save dialog answers
            // export_1.csv and the third export_3.csv. Tests find the newest file through the same
            // count.
            m_lstDialogs << r.strTitle + QLatin1Char('|') + r.strName;
            return QStringList{m_oDir.filePath(QStringLiteral("export_%1.csv").arg(m_lstDialogs.size()))};
        });
    }

    // Exports through the tab's "Export" button; the file's rows.
    QList<QStringList> exportThrough(QWidget* pTab, AccessExportRunner* pRunner, QByteArray* pBytes)
    {
        // Created before the click so that an early signal is not lost.
        QSignalSpy finished(pRunner, &AccessExportRunner::finished);
        pTab->findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
        // An export counts when the runner has a dialog, finishes within 30 seconds and reports 0.
        // Failures return an empty list, which the caller's row count comparison then catches.
        if (!pRunner->Dialog() || !finished.wait(30000) || finished.first().first().toInt() != 0)
            return {};
        QFile f(m_oDir.filePath(QStringLiteral("export_%1.csv").arg(m_lstDialogs.size())));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        *pBytes = f.readAll();
        // Every export starts with the byte order mark and is the owner's alone.
        if (!pBytes->startsWith("\xEF\xBB\xBF") || (f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)))
            return {};
        // Skips the three bytes of the byte order mark, which would otherwise become part of the
        // first header cell.
        return test_csv::Rows(QString::fromUtf8(pBytes->mid(3)));
    }
    void cleanupTestCase()
    {
        // The hook captures this object, so it is removed before the object goes away.
        FileDialogs::SetHook(nullptr);
        EndProgram();
    }

    // Logs in as the administrator and works the doors. The session and the page stay open for the
    // tests that follow.
    void manualControl()
    {
        QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
        Frame* pFrame = m_pDlg->GetFrame();
        QVERIFY(pFrame);
        QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_ACCESS_CTRL), 1);
        AccessCtrlForm* pPage = app_test::OpenFromHome<AccessCtrlForm>(pFrame, PAGE_BTN_ACCESS_CTRL, TAB_PAGE_ACCESS_CTRL);
        QVERIFY(pPage);
        // The administrator sees four tabs; operatorSeesManualControlOnly compares the same page
        // with a single one.
        QCOMPARE(pPage->Tabs()->count(), 4);
        QCOMPARE(pPage->Tabs()->tabText(0), QStringLiteral("Manual Control"));
        QCOMPARE(pPage->Tabs()->tabText(1), QStringLiteral("Records Search"));
        QCOMPARE(pPage->Tabs()->tabText(2), QStringLiteral("Visitor Management"));
        QCOMPARE(pPage->Tabs()->tabText(3), QStringLiteral("Visitor Config"));
        AccessCtrlChnForm* pChn = pPage->ChnForm();
        // Calls the selection slot directly with the node's id instead of clicking in the tree.
        pChn->slotSelChanged(14);   // "Building A"
        CustomTableWdt* t = pChn->Table();
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(doorState(t, 0), QStringLiteral("Open"));
        QCOMPARE(doorState(t, 1), QStringLiteral("Closed"));
        QCOMPARE(doorState(t, 2), QStringLiteral("--"));
        // An empty text stands for a row without a state button, as opposed to "--", which is a
        // button with that text.
        QCOMPARE(doorState(t, 3), QString());
        Shot(QStringLiteral("access_manual.png"));

        // Two checked doors opened together; the states follow the notice.
        check(t, 1, true);
        check(t, 2, true);
        pChn->findChild<QPushButton*>(QStringLiteral("btnDoorOpen"))->click();
        // The new state does not come back from the click itself but arrives through the event
        // loop, hence polling for up to five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(doorState(t, 1), QStringLiteral("Open"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(doorState(t, 2), QStringLiteral("Open"), 5000);
        // A row's close button closes its door.
        auto* pClose = t->cellWidget(0, 5)->findChild<QPushButton*>(QStringLiteral("Action_Close"));
        // click() also works on a hidden button, so visibility is checked separately to show that
        // a user could reach it.
        QVERIFY(pClose->isVisible());
        pClose->click();
        QTRY_COMPARE_WITH_TIMEOUT(doorState(t, 0), QStringLiteral("Closed"), 5000);
        Shot(QStringLiteral("access_manual_opened.png"));

        // The offline "Staff Exit" with "Lobby Gate": one succeeded, one failed.
        check(t, 1, true);
        check(t, 3, true);
        // Row 2 was ticked for the first opening and is missing here, so its tick was gone by this
        // point. The list holds rows 1 and 3, in table order.
        QCOMPARE(pChn->CheckedDoorIds(), (QList<qint64>{MakeChnId(2, 601), MakeChnId(4, 601)}));
        // Only the door ids are filled in; the service writes the outcome for each door into the
        // same entries.
        std::list<CBatchTaskResult> lst(2);
        lst.front().lId = MakeChnId(2, 601);
        lst.back().lId = MakeChnId(4, 601);
        // The command as a whole answers 0 although one door fails. The failure shows only in the
        // entry of that door, which is why the summary is built from the list.
        QCOMPARE(CServiceManager::GetInstance()->DoorSetCommand(DOOR_ACTION_OPEN, lst), 0);
        QCOMPARE(AccessCtrlChnForm::ResultSummary(lst), QStringLiteral("Result: 1 succeeded, 1 failed."));
        pChn->findChild<QPushButton*>(QStringLiteral("btnDoorOpen"))->click();
        Shot(QStringLiteral("access_partial_failure.png"));
    }

    void records()
    {
        // Fetches the page that manualControl opened; run alone, this test would have neither a
        // login nor a page.
        AccessCtrlForm* pPage = qobject_cast<AccessCtrlForm*>(m_pDlg->GetFrame()->GetPage(TAB_PAGE_ACCESS_CTRL));
        QVERIFY(pPage);
        pPage->Tabs()->setCurrentIndex(1);
        AccessCtrlInoutRecord* pTab = pPage->RecordForm()->InoutRecord();
        pTab->slotbtnLastSevenClicked();
        pTab->on_btnQuery_clicked();
        // A full page has 20 rows, so the seven days hold at least that many records.
        QCOMPARE(pTab->Table()->rowCount(), 20);
        // Columns 8 and 9 hold the two photo widgets of a record.
        QVERIFY(pTab->Table()->cellWidget(0, 8)->findChild<PictureEnlarge*>());
        QVERIFY(pTab->Table()->cellWidget(0, 9)->findChild<PictureEnlarge*>());
        Shot(QStringLiteral("access_records.png"), 200);
        // The more conditions fold away and come back.
        const int nTableTop = pTab->Table()->mapTo(pTab, QPoint(0, 0)).y();
        QTest::mouseClick(pTab->ShrinkButton(), Qt::LeftButton);
        QTRY_VERIFY(!pTab->MorePanel()->isVisible());
        // Folding hides the panel above the table, so the table's top edge must move up. Unfolding
        // has to bring it back to exactly the remembered position.
        QTRY_VERIFY(pTab->Table()->mapTo(pTab, QPoint(0, 0)).y() < nTableTop);
        Shot(QStringLiteral("access_records_folded.png"));
        QTest::mouseClick(pTab->MoreButton(), Qt::LeftButton);
        QTRY_VERIFY(pTab->MorePanel()->isVisible());
        QTRY_COMPARE(pTab->Table()->mapTo(pTab, QPoint(0, 0)).y(), nTableTop);
        // The number of criteria is taken before the page change and compared afterwards: turning
        // a page must reuse the search and not append its conditions once more.
        const int nCriteria = int(pTab->QueryCond().lstItem.size());
        pTab->OnPageChangeSearch(20, 20);
        QCOMPARE(int(pTab->QueryCond().lstItem.size()), nCriteria);
        QCOMPARE(pTab->Table()->rowCount(), 20);

        // A photo double-clicked opens full screen at its own size, in the
        // middle of a dark screen (not blown up into blocks); Escape closes it.
        auto* pPic = pTab->Table()->cellWidget(0, 8)->findChild<PictureEnlarge*>();
        bool bShown = false;
        // A default QSize is -1 by -1, so if the view is never measured the size comparison below
        // fails.
        QSize shownSize;
        // Lightness runs from 0 to 255; -1 means that no pixel was read, and the check below
        // rejects it.
        int cornerLightness = -1;
        connect(pPic, &PictureEnlarge::sig_full_screen_opened, this, [&](PictureFullScreen* pView) {
            // Gives the window 600 ms to appear on the screen before it is measured. With pView as
            // context the call is dropped if the view is destroyed first.
            QTimer::singleShot(600, pView, [&, pView] {
                bShown = pView->isVisible();
                const auto items = pView->View()->scene()->items();
                // The scene should contain the picture and nothing else. Its bounding rectangle is
                // mapped to view coordinates, so any scaling by the view shows up in the size.
                if (items.size() == 1)
                    shownSize = pView->View()->mapFromScene(items.first()->sceneBoundingRect()).boundingRect().size();
                // Reads a single pixel near the corner from the real screen, outside the small
                // centred photo, to find out how dark the surroundings are.
                cornerLightness = pView->screen()->grabWindow(pView->winId(), 20, 20, 1, 1).toImage().pixelColor(0, 0).lightness();
                Shot(pView, QStringLiteral("access_photo_fullscreen.png"));
                QTest::keyClick(pView, Qt::Key_Escape);
            });
        });
        QTest::mouseDClick(pPic->Label(), Qt::LeftButton);
        // Waits for the measurement inside the delayed lambda, which also keeps the locals it
        // refers to alive until then.
        QTRY_VERIFY(bShown);
        const QSize photo = pPic->Picture().size();
        // The photo has to be small for the next check to mean something: stretched to the screen,
        // its size would differ clearly from its own.
        QVERIFY(photo.width() < 400);
        // One pixel of tolerance per direction allows for rounding when scene coordinates are
        // mapped to the view.
        QVERIFY2(qAbs(shownSize.width() - photo.width()) <= 1 && qAbs(shownSize.height() - photo.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(shownSize.width()).arg(shownSize.height())));
        QVERIFY2(cornerLightness >= 0 && cornerLightness < 60, qPrintable(QString::number(cornerLightness)));
        QTRY_VERIFY(!pPic->FullScreen()->isVisible());
        // Looks through all top-level windows as well, so a second full-screen view left open
        // would be noticed.
        for (QWidget* pWnd : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<PictureFullScreen*>(pWnd) || !pWnd->isVisible());
    }

    void recordsExport()
    {
        AccessCtrlForm* pPage = qobject_cast<AccessCtrlForm*>(m_pDlg->GetFrame()->GetPage(TAB_PAGE_ACCESS_CTRL));
        QVERIFY(pPage);
        AccessCtrlInoutRecord* pTab = pPage->RecordForm()->InoutRecord();
        // Names with a comma are in the result.
        pTab->NameEdit()->setText(QStringLiteral("O'Neil"));
        pTab->on_btnQuery_clicked();
        // The page bar counts the whole result, not the visible page. With 45 hits the file must
        // have 46 rows: the header and each hit, although the table shows at most a page of them.
        const unsigned total = pTab->PageBar()->GetTotalNum();
        QVERIFY(total > 0);
        QByteArray bytes;
        const QList<QStringList> rows = exportThrough(pTab, pTab->Exporter(), &bytes);
        QCOMPARE(m_lstDialogs.last(), QStringLiteral("Export To|Entry Exit Records"));
        QCOMPARE(rows.size(), int(total) + 1);
        QCOMPARE(rows.first(), (QStringList{"Door", "Direction", "Name", "Type", "Entry/Exit Time", "Phone No.", "Department"}));
        // The loop includes the header. A name split at its comma would give that row eight cells
        // instead of seven.
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), 7);
        QCOMPARE(rows.at(1).at(2), QStringLiteral("O'Neil, Sam"));
        // Checked on the raw bytes, since the parsed rows no longer show whether the field was
        // quoted.
        QVERIFY(bytes.contains(",\"O'Neil, Sam\","));
        // A separator directly before the line end would mean an empty last column.
        QVERIFY(!bytes.contains(",\r\n"));
        // The notices are joined, so the sentence is found even when it is part of a longer
        // notice.
        QTRY_VERIFY(m_lstNotices.join(' ').contains(QStringLiteral("Export finished.")));
        Shot(QStringLiteral("access_records_exported.png"));
        // Takes the name filter out again so that it does not narrow a later search on this tab.
        pTab->NameEdit()->clear();
    }

    void attendance()
    {
        AccessCtrlForm* pPage = qobject_cast<AccessCtrlForm*>(m_pDlg->GetFrame()->GetPage(TAB_PAGE_ACCESS_CTRL));
        QVERIFY(pPage);
        pPage->RecordForm()->Tabs()->setCurrentIndex(1);
        CAccessCtrlAttendance* pTab = pPage->RecordForm()->Attendance();
        // The tab change takes effect through the event loop, so visibility is awaited.
        QTRY_VERIFY(pTab->isVisible());
        // "R&D" ticked in the picker, its sub-departments with it.
        TreeModel* pModel = pTab->DeptPicker()->Model();
        // The model hands out its items as a flat list, so the department is found by its text
        // whatever its depth.
        QList<TreeItem*> all;
        pModel->GetAllItems(all);
        TreeItem* pRnd = nullptr;
        for (TreeItem* p : all) {
            if (p->GetText() == QLatin1String("R&D"))
                pRnd = p;
        }
        QVERIFY(pRnd);
        // Ticking through setData with the check state role takes the route an item view uses, so
        // the model can pass the tick on to the children.
        pModel->setData(pModel->IndexOf(pRnd), Qt::Checked, Qt::CheckStateRole);
        // Several buttons share this object name, so the wanted one is picked by position: index 1
        // is the second found.
        pTab->findChildren<QPushButton*>(QStringLiteral("QuickSearchBtn")).at(1)->click();
        pTab->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
        QVERIFY(pTab->Records().size() > 0);
        // The two sub-departments are accepted beside the ticked one; a record from elsewhere
        // would show that the filter was not applied.
        for (const CAttendanceRecord& r : pTab->Records())
            QVERIFY(QStringList({"R&D", "Software", "Hardware"}).contains(r.strDepartment));
        Shot(QStringLiteral("access_attendance.png"), 200);

        // The detail icon of the first row: that person's passages of the day.
        const CAttendanceRecord first = pTab->Records().first();
        // Stays -1 when no detail dialog was found, which fails the check after the click.
        int nRows = -1;
        QString shownDate, shownName;
        // Set up before the click, because the modal dialog holds the click until it closes. The
        // lambda reads what it needs and then rejects the dialog so the test can go on.
        QTimer::singleShot(800, this, [&] {
            auto* pDlg = qobject_cast<CAccessctrlAttendanceDetail*>(QApplication::activeModalWidget());
            if (!pDlg)
                return;
            nRows = pDlg->Table()->rowCount();
            shownDate = nRows > 0 ? pDlg->Table()->item(0, 1)->text() : QString();
            shownName = pDlg->ShownName();
            Shot(pDlg, QStringLiteral("access_attendance_detail.png"));
            pDlg->reject();
        });
        CAttendanceTableView* pView = pTab->View();
        // Column 8 is painted by the view and is not a widget of its own, so the click goes to the
        // viewport at the centre of that cell.
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pView->visualRect(pTab->Model()->index(0, 8)).center());
        QVERIFY(nRows > 0);
        QCOMPARE(shownDate, first.strDate);
        QCOMPARE(shownName, first.strName);

        // Its export.
        QByteArray bytes;
        const QList<QStringList> rows = exportThrough(pTab, pTab->Exporter(), &bytes);
        QCOMPARE(m_lstDialogs.last(), QStringLiteral("Export To|Attendance Statistics Records"));
        QCOMPARE(rows.size(), int(pTab->PageBar()->GetTotalNum()) + 1);
        QCOMPARE(rows.first(), (QStringList{"Date", "Name", "Person ID", "Department", "Door", "First In", "Last Out", "Duration"}));
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), 8);
        // The first data row must be the first record on screen, so the file has to follow the
        // order of the table.
        QCOMPARE(rows.at(1).at(2), first.strPersonId);
        QVERIFY(!bytes.contains(",\r\n"));
        Shot(QStringLiteral("access_attendance_exported.png"));
    }

    // "Visitor Config", "Blacklist": an entry added through the dialog is
    // stored trimmed and listed after the service's notice; the keyword
    // filter; a checked row deleted after the question.
    void blacklistTab()
    {
        Frame* pFrame = m_pDlg->GetFrame();
        QVERIFY(pFrame);
        AccessCtrlForm* pPage = app_test::OpenFromHome<AccessCtrlForm>(pFrame, PAGE_BTN_ACCESS_CTRL, TAB_PAGE_ACCESS_CTRL);
        QVERIFY(pPage);
        pPage->Tabs()->setCurrentIndex(pPage->Tabs()->indexOf(pPage->VisitorCfg()));
        AccessctrlBlackListInfo* pTab = pPage->VisitorCfg()->BlackList();
        // Entries may exist already, so the checks are relative: with 3 rows before, the new ones
        // are rows 3 and 4.
        const int before = pTab->Table()->rowCount();
        // The first number has blanks on both sides to show the trimming; the second contains the
        // text the filter looks for.
        for (const char* number : {" 123 ", "P-4711"}) {
            // The dialog is not executed. Clicking its button directly is enough, and result()
            // tells whether it accepted.
            AccessctrlBlackListDetail dlg(pTab->window());
            dlg.NumberEdit()->setText(QString::fromLatin1(number));
            dlg.OkButton()->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        QTRY_COMPARE(pTab->Table()->rowCount(), before + 2);
        QCOMPARE(pTab->Table()->item(before, 2)->text(), QStringLiteral("123"));
        Shot(QStringLiteral("visitor_blacklist.png"), 200);
        pTab->OnFilterSlot(QStringLiteral("4711"));
        // Filtering hides rows and does not remove them, so the row numbers taken earlier still
        // apply.
        QVERIFY(pTab->Table()->isRowHidden(before));
        QVERIFY(!pTab->Table()->isRowHidden(before + 1));
        pTab->Table()->SetRowChecked(before + 1, true);
        // Has to exist before the deletion is asked for, since the question is modal and would
        // hold the test until it is answered.
        MessageBoxWatcher yes(true);
        pTab->OnBtnDelBlackList();
        QTRY_COMPARE(pTab->Table()->rowCount(), before + 1);
        // Comparing the whole list proves that the question was asked exactly once.
        QCOMPARE(yes.texts, QStringList{QStringLiteral("Are you sure you want to delete it?")});
        // Clears the filter so that the hidden rows show again.
        pTab->OnFilterSlot(QString());
    }

    // "Visitor Management": a sign-in with two photos and the person to
    // visit found by name, the delivery states, the permissions on a double
    // click, an edit of the phone, the export, and the sign-out, after which
    // the visitor's passages stay.
    void visitorTab()
    {
        const QDateTime now = app_test::StandClocksAtAfternoon();
        // The service clock starts at the same moment as the stopped clocks and moves only when
        // the test adds to g_visitorNow.
        g_visitorNow = now.toSecsSinceEpoch();
        svc_test::SetClock([] { return g_visitorNow; });
        for (int i = 0; i < 2; ++i) {
            QImage img(120, 150, QImage::Format_RGB32);
            // The red part is 60 for the first picture and 150 for the second, so the two files
            // differ in content.
            img.fill(QColor(60 + 90 * i, 120, 170));
            const QString path = m_oDir.filePath(QStringLiteral("visitor_%1.jpg").arg(i));
            QVERIFY(img.save(path, "JPG"));
            m_lstPhotos << path;
        }
        // Chosen between the two: a photo past 512 KiB, refused by its name
        // while the one after it is still added.
        {
            QFile big(m_oDir.filePath(QStringLiteral("visitor_big.jpg")));
            QFile first(m_lstPhotos.first());
            QVERIFY(first.open(QIODevice::ReadOnly) && big.open(QIODevice::WriteOnly));
            // A real picture followed by 614400 zero bytes: it starts like a valid JPEG and
            // exceeds the limit of 524288, so the size is the reason for refusing it.
            QVERIFY(big.write(first.readAll() + QByteArray(600 * 1024, '\0')) > 512 * 1024);
            // Inserted between the two good files, so the last one is added only if the refusal
            // does not end the loop over the files.
            m_lstPhotos.insert(1, big.fileName());
        }
        // Emptied so that the notices looked for later must come from this test.
        m_lstNotices.clear();
        Frame* pFrame = m_pDlg->GetFrame();
        AccessCtrlForm* pPage = app_test::OpenFromHome<AccessCtrlForm>(pFrame, PAGE_BTN_ACCESS_CTRL, TAB_PAGE_ACCESS_CTRL);
        QVERIFY(pPage);
        AccessCtrlVisitorInfo* pTab = pPage->VisitorInfo();
        pPage->Tabs()->setCurrentWidget(pTab);
        pTab->OnBtnSearch();
        const int before = pTab->Table()->rowCount();
        QCOMPARE(before, 5);
        Shot(QStringLiteral("visitor_list.png"), 200);

        // 3. Sign In, two steps.
        bool bSignedIn = false;
        // Fills in both steps of the sign-in once the dialog is up. It is armed here but runs
        // during the click on the entry button further down.
        onModal<AccessCtrlVisitorAppointDetail>([&](AccessCtrlVisitorAppointDetail* pDlg) {
            AccessCtrlVisitorBasicInfo* pBasic = pDlg->BasicInfo();
            pBasic->NameEdit()->setText(QStringLiteral("Hanna Weber"));
            pBasic->IdTypeBox()->SetIdType(ACS_ID_PASSPORT);
            pBasic->IdNumberEdit()->setText(QStringLiteral("C4F7K2"));
            pBasic->PhoneEdit()->setText(QStringLiteral("13911112222"));
            pBasic->OrganizationEdit()->setText(QStringLiteral("Weber Elektro"));
            // Only the first name is typed; the search completes it, and the full name is checked
            // in the table afterwards.
            pBasic->IntervieweeBox()->setEditText(QStringLiteral("Liam"));
            pBasic->SearchButton()->click();
            // Emits the tile's signal as a press on it would. The picker then answers through the
            // file hook with the three prepared paths.
            emit pBasic->Pictures()->AddTile()->pressAddPic();
            Shot(pDlg, QStringLiteral("visitor_signin_step1.png"), 200);
            pDlg->NextButton()->click();
            AccessCtrlVisitorPermissionInfo* pPerm = pDlg->PermissionInfo();
            // The visit began three hours ago and ends in five, so the current time lies inside
            // it, also after the three hours added later.
            pPerm->BeginEdit()->setDateTime(now.addSecs(-3 * 3600));
            pPerm->EndEdit()->setDateTime(now.addSecs(5 * 3600));
            QList<TreeItem*> all;
            pPerm->Model()->GetAllItems(all);
            // The groups are found by their text and ticked by id. Both must be there, which the
            // size check below makes sure of.
            QList<qint64> ids;
            for (TreeItem* p : all) {
                if (p->GetText() == QLatin1String("Visitors Lobby") || p->GetText() == QLatin1String("Staff All Doors"))
                    ids << p->Record().varId.toLongLong();
            }
            pPerm->Model()->SetCheckedIds(ids, AccessCtrlVisitorPermissionInfo::kGroupNode);
            Shot(pDlg, QStringLiteral("visitor_signin_step2.png"), 200);
            // Recorded before OK closes the dialog. A QVERIFY in here would leave only the lambda
            // and not the test, so the outcome goes into a flag that is checked after the click.
            // Two pictures out of three files are expected, the large one being refused.
            bSignedIn = pBasic->Pictures()->PictureCount() == 2 && pBasic->DepartmentEdit()->text() != QString()
                        && ids.size() == 2;
            pDlg->OkButton()->click();
        });
        // Taken before the dialog opens; the clock stands still meanwhile, so this is also the
        // time of the sign-in. The passages found later must lie after it.
        const N_TIME_T signedIn = g_visitorNow;
        pTab->EntryButton()->click();
        QVERIFY(bSignedIn);
        QTRY_VERIFY(m_lstNotices.contains(
            QStringLiteral("visitor_big.jpg was not added: Oversize file. Please use image under 512 K.")));
        QCOMPARE(pTab->Table()->rowCount(), before + 1);
        // The visitor is searched by name, so the test does not depend on where the list places a
        // new row.
        int row = -1;
        for (int r = 0; r < pTab->Table()->rowCount(); ++r) {
            if (pTab->Table()->item(r, 1)->text() == QLatin1String("Hanna Weber"))
                row = r;
        }
        QVERIFY(row >= 0);
        QCOMPARE(pTab->Table()->item(row, 4)->text(), QStringLiteral("Liam Huang"));
        const qint64 visitorId = pTab->RowPersonId(row);
        // Reads the person back from the service by id, which shows that the photos and the person
        // to visit were stored and not merely displayed.
        CAcsPersonInfo stored;
        stored.lPersonId = visitorId;
        QCOMPARE(CServiceManager::GetInstance()->AcsGetPersonInfo(stored), 0);
        QCOMPARE(stored.listPictures.size(), 2);
        QVERIFY(stored.uIntervieweeId != 0);

        // 4. The delivery states: configuring, then succeeded or failed.
        QStringList first, later;
        // Opened while the clock still shows the moment of the sign-in, so no door can have
        // finished yet.
        onModal<AccessCtrlVisPerStaDisplay>([&](AccessCtrlVisPerStaDisplay* p) {
            first = stateTexts(p);
            p->OkButton()->click();
        });
        pTab->StatusButton(row)->click();
        QVERIFY(!first.isEmpty());
        for (const QString& t : first)
            QCOMPARE(t, QStringLiteral("Configuring"));
        // One minute on the service's clock is enough for the deliveries to settle; the dialog is
        // then opened anew to read them.
        g_visitorNow += 60;
        onModal<AccessCtrlVisPerStaDisplay>([&](AccessCtrlVisPerStaDisplay* p) {
            // The group with the doors of both controllers.
            for (int i = 0; i < p->Model()->rowCount(); ++i) {
                QModelIndex index = p->Model()->index(i, 0);
                if (p->Model()->data(index).toString() == QLatin1String("Staff All Doors")) {
                    long btn = 0;
                    p->slotLeftButtonClick(btn, index);
                }
            }
            // Read after the group was selected, since the table shows the doors of the selected
            // group.
            later = stateTexts(p);
            Shot(p, QStringLiteral("visitor_status.png"), 200);
            p->OkButton()->click();
        });
        pTab->StatusButton(row)->click();
        QCOMPARE(later.size(), 6);
        // The doors of the offline controller (602) fail with their reason; which
        // others succeed depends on the controller states the earlier steps left.
        const int failed = later.filter(QRegularExpression(QStringLiteral("^Failed \\(.+\\)$"))).size();
        // Not an exact number, because the controller states depend on what ran before.
        QVERIFY(failed >= 2);
        // Together with the check below: each of the six doors has a final state and at least one
        // succeeded. Two failures, for example, leave four successes.
        QCOMPARE(later.filter(QStringLiteral("Succeeded")).size() + failed, 6);
        QVERIFY(failed < 6);

        // 5. The permissions, read-only, on a double click.
        bool bReadOnly = false;
        onModal<AccessCtrlVisitorPermissionDisplay>([&](AccessCtrlVisitorPermissionDisplay* p) {
            // The frame being disabled stands for read-only, and the name shows that the right
            // visitor was opened.
            bReadOnly = !p->PermissionInfo()->TopFrame()->isEnabled()
                        && p->PermissionInfo()->NameEdit()->text() == QLatin1String("Hanna Weber");
            Shot(p, QStringLiteral("visitor_permissions.png"), 200);
            p->OkButton()->click();
        });
        const QPoint cell = pTab->Table()->visualItemRect(pTab->Table()->item(row, 2)).center();
        // The item view treats a double click as one only on the cell that was pressed before, so
        // a single click on the same point comes first.
        QTest::mouseClick(pTab->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mouseDClick(pTab->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QVERIFY(bReadOnly);

        // 6. Three hours later, Edit changes the phone; the visitor has
        // passed the doors since signing in.
        g_visitorNow += 3 * 3600;
        // Goes through both steps without touching the second, so just the phone changes.
        onModal<AccessCtrlVisitorAppointDetail>([&](AccessCtrlVisitorAppointDetail* pDlg) {
            pDlg->BasicInfo()->PhoneEdit()->setText(QStringLiteral("+49 30 9876"));
            pDlg->NextButton()->click();
            pDlg->OkButton()->click();
        });
        pTab->EditButton(row)->click();
        QCOMPARE(pTab->Table()->rowCount(), before + 1);
        // Looked up again, because the row number from before the edit need not hold for the
        // refreshed list.
        row = -1;
        for (int r = 0; r < pTab->Table()->rowCount(); ++r) {
            if (pTab->Table()->item(r, 1)->text() == QLatin1String("Hanna Weber"))
                row = r;
        }
        QVERIFY(row >= 0);
        QCOMPARE(pTab->Table()->item(row, 3)->text(), QStringLiteral("+49 30 9876"));
        // The same id shows that the edit changed the existing person and did not add another.
        QCOMPARE(pTab->RowPersonId(row), visitorId);

        // 7. Export.
        QSignalSpy finished(pTab->Exporter(), &AccessExportRunner::finished);
        pTab->ExportButton()->click();
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first().first().toInt(), 0);
        QFile f(m_oDir.filePath(QStringLiteral("export_%1.csv").arg(m_lstDialogs.size())));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray exported = f.readAll();
        QVERIFY(exported.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = test_csv::Rows(QString::fromUtf8(exported.mid(3)));
        // One header, the visitors listed before and the new one: 5 + 2 = 7 rows.
        QCOMPARE(rows.size(), before + 2);
        QCOMPARE(rows.first(), (QStringList{"Visitor's Name", "Organization", "Phone No.", "Person to Visit", "Department"}));
        // The phone is written with a leading apostrophe, which the table does not show. It keeps
        // a spreadsheet from reading a cell that starts with a plus sign as a formula.
        QVERIFY(rows.contains(QStringList{"Hanna Weber", "Weber Elektro", "'+49 30 9876", "Liam Huang",
                                          QString::fromStdString(stored.strIntervieweeDept)}));

        // 7b. Her entries and exits: after her sign-in, with the photo she gave.
        {
            pPage->Tabs()->setCurrentIndex(1);
            pPage->RecordForm()->Tabs()->setCurrentIndex(0);
            AccessCtrlInoutRecord* pRecords = pPage->RecordForm()->InoutRecord();
            pRecords->slotbtnLastSevenClicked();
            pRecords->NameEdit()->setText(QStringLiteral("Hanna Weber"));
            pRecords->on_btnQuery_clicked();
            QVERIFY(pRecords->Table()->rowCount() >= 1);
            QCOMPARE(pRecords->QueryCond().lstItem.empty(), false);
            // Asks the service for the same passages directly, since the table does not expose the
            // raw times and photo bytes checked below.
            std::list<CAcsPersonInoutRrecord> mine;
            unsigned nMine = 0;
            QCOMPARE(PassagesOf("Hanna Weber", mine, nMine), 0);
            QCOMPARE(int(nMine), pRecords->Table()->rowCount());
            for (const CAcsPersonInoutRrecord& r : mine) {
                // Strictly later: a passage at the very second of the sign-in would fail. The
                // message gives the difference in seconds.
                QVERIFY2(r.uTime > signedIn, qPrintable(QString::number(qint64(r.uTime - signedIn))));
                // The registered photo must be, byte for byte, the picture marked as the main one
                // in the stored person.
                QCOMPARE(r.baRegisteredPhoto, stored.listPictures.at(stored.nMajorPicIndex).baData);
            }
            for (int r = 0; r < pRecords->Table()->rowCount(); ++r) {
                auto* pPhoto = pRecords->Table()->cellWidget(r, 9)->findChild<PictureEnlarge*>();
                QVERIFY(pPhoto && pPhoto->IsEnlargeEnabled());
            }
            // The photo columns in sight.
            pRecords->Table()->horizontalScrollBar()->setValue(pRecords->Table()->horizontalScrollBar()->maximum());
            Shot(QStringLiteral("visitor_records.png"), 200);
            // Back to the visitor tab, where the sign-out takes place.
            pPage->Tabs()->setCurrentWidget(pTab);
        }

        // 8. Sign Out shows the visitor; its "Sign Out" removes the visitor.
        pTab->Table()->SetRowChecked(row, true);
        bool bShown = false;
        onModal<AccessctrlVisitorBasicInfoDisplay>([&](AccessctrlVisitorBasicInfoDisplay* p) {
            // Cancel has to be the default button, so that pressing Enter does not sign the
            // visitor out by accident.
            bShown = p->BasicInfo()->NameEdit()->text() == QLatin1String("Hanna Weber") && p->CancelButton()->isDefault();
            Shot(p, QStringLiteral("visitor_signout.png"), 200);
            p->OkButton()->click();
        });
        pTab->SignoutButton()->click();
        QVERIFY(bShown);
        QCOMPARE(pTab->Table()->rowCount(), before);
        // The visitor is gone from the list by now, so these records are found by name alone; they
        // must outlive the person they belong to.
        std::list<CAcsPersonInoutRrecord> passages;
        unsigned total = 0;
        QCOMPARE(PassagesOf("Hanna Weber", passages, total), 0);
        QVERIFY(total > 0);
        QCOMPARE(QString::fromStdString(passages.front().strName), QStringLiteral("Hanna Weber"));

        app_test::RunClocksFree();
        // The notices of these steps ("Export finished.") are shown now, not
        // ahead of the next step's.
        for (int n = PopInfo::GetInstance()->GetQueueSize(); n > 0; --n)
            QMetaObject::invokeMethod(PopInfo::GetInstance(), "on_btnNext_clicked");
    }

    // A document on the blacklist: a second entry for it is refused with its
    // text, and the sign-in stops at the step where the number is entered.
    void blacklistedVisitorRefused()
    {
        // Steps through the notices still queued, so that they do not delay the ones this test
        // waits for. The count is read once, so the loop ends even if more arrive, and the slot is
        // called by name through the meta-object.
        for (int n = PopInfo::GetInstance()->GetQueueSize(); n > 0; --n)
            QMetaObject::invokeMethod(PopInfo::GetInstance(), "on_btnNext_clicked");
        QStringList shown;
        // The connection is kept so it can be cut at the end: the lambda writes into a local list.
        const QMetaObject::Connection watch = connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                                                      [&shown](PopMsg& oMsg) { shown << oMsg.strMsg; });
        Frame* pFrame = m_pDlg->GetFrame();
        AccessCtrlForm* pPage = app_test::OpenFromHome<AccessCtrlForm>(pFrame, PAGE_BTN_ACCESS_CTRL, TAB_PAGE_ACCESS_CTRL);
        QVERIFY(pPage);
        pPage->Tabs()->setCurrentIndex(pPage->Tabs()->indexOf(pPage->VisitorCfg()));
        AccessctrlBlackListInfo* pList = pPage->VisitorCfg()->BlackList();
        for (int i = 0; i < 2; ++i) {
            AccessctrlBlackListDetail dlg(pList->window());
            dlg.TypeBox()->SetIdType(ACS_ID_CARD);
            dlg.NumberEdit()->setText(QStringLiteral("X1234567"));
            dlg.OkButton()->click();
            // A dialog that has not accepted has the result Rejected, so the second pass shows
            // that the duplicate was turned down without closing through OK.
            QCOMPARE(dlg.result(), i == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
        }
        QTRY_VERIFY(shown.contains(QStringLiteral("The visitor is already on the blacklist.")));

        AccessCtrlVisitorInfo* pTab = pPage->VisitorInfo();
        pPage->Tabs()->setCurrentWidget(pTab);
        pTab->OnBtnSearch();
        const int before = pTab->Table()->rowCount();
        bool bStayed = false;
        // Enters the document just blacklisted and tries to move on to the second step.
        onModal<AccessCtrlVisitorAppointDetail>([&](AccessCtrlVisitorAppointDetail* pDlg) {
            AccessCtrlVisitorBasicInfo* pBasic = pDlg->BasicInfo();
            pBasic->NameEdit()->setText(QStringLiteral("Xavier Blocked"));
            pBasic->IdTypeBox()->SetIdType(ACS_ID_CARD);
            pBasic->IdNumberEdit()->setText(QStringLiteral("X1234567"));
            pDlg->NextButton()->click();
            // Lets 300 ms pass before looking, so a step change that came late would still be
            // caught.
            test_wait::StaysStill(300);
            Shot(pDlg, QStringLiteral("visitor_blacklisted.png"));
            // The first step must still be visible, and neither the second step nor the final
            // button may have appeared.
            bStayed = pBasic->isVisible() && !pDlg->PermissionInfo()->isVisible() && !pDlg->OkButton()->isVisible();
            // Closes the dialog without saving; the click on the entry button returns only then.
            pDlg->reject();
        });
        pTab->EntryButton()->click();
        QVERIFY(bStayed);
        QTRY_VERIFY(shown.contains(QStringLiteral("The visitor is on the blacklist and cannot be added.")));
        QCOMPARE(pTab->Table()->rowCount(), before);
        // Needed before the function returns, because the lambda refers to the list that ends with
        // it.
        disconnect(watch);
    }

    void operatorSeesManualControlOnly()
    {
        // Leaves the administrator's session first; everything below runs under the operator's
        // rights.
        QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
        QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
        Frame* pFrame = m_pDlg->GetFrame();
        QVERIFY(pFrame);
        AccessCtrlForm* pPage = app_test::OpenFromHome<AccessCtrlForm>(pFrame, PAGE_BTN_ACCESS_CTRL, TAB_PAGE_ACCESS_CTRL);
        QVERIFY(pPage);
        QCOMPARE(pPage->Tabs()->count(), 1);
        QCOMPARE(pPage->Tabs()->tabText(0), QStringLiteral("Manual Control"));
        // The restricted forms still exist as objects, so their accessors can be used, but they
        // are not visible.
        QVERIFY(!pPage->RecordForm()->isVisible());
        QVERIFY(!pPage->VisitorCfg()->isVisible());
        QVERIFY(!pPage->VisitorInfo()->isVisible());
        // The service is called directly past the page, which shows that it refuses by itself and
        // does not rely on hidden tabs.
        CServiceManager* pSvc = CServiceManager::GetInstance();
        // Visitor operations are refused in the operator's session.
        CAcsPersonInfo guest;
        guest.strName = "Guest";
        guest.strIdNumber = "G1";
        QCOMPARE(pSvc->AcsAddPersonInfo(guest), int(SVC_ERR_NO_PERMISSION));
        std::list<CAcsPersonRegisterRecord> guests;
        unsigned guestTotal = 0;
        QCOMPARE(pSvc->AcsFindPersonRegisterRecord(CAlarmQueryCond(), guests, guestTotal), int(SVC_ERR_NO_PERMISSION));
        // The blacklist and permission group changes are refused as well.
        CAcsBlackListInfo entry;
        entry.strIdNo = "123";
        QCOMPARE(pSvc->AcsAddPersonBlackList(entry), int(SVC_ERR_NO_PERMISSION));
        CAcsPermissionGroupInfo group;
        // The fields are filled in plausibly, so that the missing right and not an empty entry is
        // what the call runs into.
        group.strGroupName = QStringLiteral("Any");
        group.uTemplateId = 1;
        group.lstChnId << MakeChnId(1, 601);
        QCOMPARE(pSvc->AcsAddPermissionGroup(group), int(SVC_ERR_NO_PERMISSION));
        std::list<CAcsPersonInoutRrecord> lst;
        std::list<CAttendanceRecord> att;
        unsigned total = 0;
        QCOMPARE(pSvc->AcsFindInoutRecord(CAlarmQueryCond(), lst, total), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(pSvc->AcsQueryAttendanceRecord(CAlarmQueryCond(), total, att), int(SVC_ERR_NO_PERMISSION));
        // The attendance search sent in the operator's session is refused.
        m_lstNotices.clear();
        // The slot works although its tab is not shown. The refusal must reach the user as a
        // notice and leave the list empty.
        pPage->RecordForm()->Attendance()->OnQueryClicked();
        QTRY_VERIFY(m_lstNotices.contains(QStringLiteral("You do not have permission.")));
        QVERIFY(pPage->RecordForm()->Attendance()->Records().isEmpty());
        pPage->ChnForm()->slotSelChanged(14);
        // The operator gets the same four doors as the administrator did, so manual control
        // remains usable.
        QCOMPARE(pPage->ChnForm()->Table()->rowCount(), 4);
        Shot(QStringLiteral("access_operator.png"));
    }

private:
    // Texts of the notices shown so far, in order. Tests clear it before they look for a text of
    // their own.
    QStringList m_lstNotices;
    // One "title|name" entry per save dialog. It is not cleared, because its length numbers the
    // export files.
    QStringList m_lstDialogs;
    // Paths that the multi-file picker answers, in the order in which they are to be added.
    QStringList m_lstPhotos;
};

// Supplies main() with a QApplication and hands the test object to QtTest; the .moc include below
// is needed because the class is declared in a source file.
QTEST_MAIN(tst_AccessE2e)
#include "tst_access_e2e_xvfb.moc"
