// The face record tabs of the running program on the demo installation, in a
// real X server (xvfb-run), with the library's clock and the pages' today
// fixed: the administrator searches the alarm back-catalogue of the last 7
// days, adds "More" conditions, pages, opens a tile's detail panel and
// exports the result with its "Image" folder; on "Pass-Thru Records" a
// search by source, a tile's detail and an export. The operator gets no
// record tab and the service refuses the searches. With WC_SHOT_DIR set it
// saves pictures.
//
//   WC_SHOT_DIR=/work/shots/facerecs xvfb-run -a build/tests/bin/tests_face tst_face_records_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/startup/startup.h"

#include "face/face_form.h"
#include "face/common/face_addtolibdialog.h"
#include "face/common/face_addtolibsnapinfo.h"
#include "face/lib/face_showpicturewdt.h"
#include "face/record/face_recorddetail.h"
#include "face/record/face_recordform.h"
#include "face/record/face_recordpassing.h"
#include "face/record/face_recordpassingdetial.h"
#include "face/record/face_recordquery.h"
#include "framework/progressbardialog.h"
#include "framework/superexportthread.h"
#include "svc/servicemanager.h"
#include "svc/recognition/recognition_testseam.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/pictures/pictablewidget.h"
#include "widgets/pictures/picture_enlarge.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/csv_rows.h"
#include "tests/shot_util.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

namespace {

// Both the service clock and the pages' idea of today come from this one value, so they cannot
// disagree about the date.
const QDateTime kNow(QDate(2026, 3, 10), QTime(15, 0));

// A plain function, because its address is handed to FaceRecordPage::SetTodayFunction.
QDate Today()
{
    return kNow.date();
}

} // namespace

// The slots run in the order declared and share one running program, so later ones build on
// earlier ones. The first logs in as admin, opens the page and leaves "More" on with the male
// condition; exportHoldsWhatTheSearchFound turns "More" off; the operator's login comes last
// because it ends the admin session. Moving or running a slot alone can break it.
class tst_FaceRecordsE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void alarmRecordsSearchAndPage();
    void moreLeavesAHideArrow();
    void alarmRecordDetail();
    void alarmTilesNameTheMember();
    void alarmRecordsExport();
    void addToFaceLibFits_data();
    void addToFaceLibFits();
    void exportHoldsWhatTheSearchFound();
    void passRecordsBySource();
    void operatorHasNoRecordTabs();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    FaceForm* Page() const;
    // The exports go here; QTemporaryDir removes the folder with its content when the test object
    // is destroyed.
    QTemporaryDir m_oExport;
};

void tst_FaceRecordsE2e::initTestCase()
{
    // A skip in initTestCase skips all the test slots, so on the offscreen platform none of them
    // runs against a program that was not started.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    // The type has to be registered by name before it can travel through queued signals or be
    // recorded by a signal spy.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    QVERIFY(m_oDir.isValid() && m_oExport.isValid());
    const N_TIME_T lNow = kNow.toSecsSinceEpoch();
    // The clock and today's date are fixed before the program starts, so nothing during the start
    // sees the real time. The lambda holds its own copy of the value because it is called long
    // after this function has returned.
    svc_test::SetClock([lNow] { return lNow; });
    FaceRecordPage::SetTodayFunction(&Today);
    QVERIFY(StartProgram());
}

void tst_FaceRecordsE2e::cleanupTestCase()
{
    // The file dialog hook is cleared first, in case a slot stopped before clearing its own. The
    // clock is released only after the program has ended.
    FileDialogs::SetHook(FileDialogs::Hook());
    EndProgram();
    svc_test::SetClock(nullptr);
    FaceRecordPage::SetTodayFunction(nullptr);
}

Frame* tst_FaceRecordsE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    // A visible frame means that someone is still logged in and has to be logged out first. A
    // failed logout or login gives nullptr, which the callers check.
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

FaceForm* tst_FaceRecordsE2e::Page() const
{
    // Gives nullptr when there is no frame or the face page has not been opened. The slots after
    // the first use the result unchecked, relying on the page opened there.
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<FaceForm*>(pFrame->GetPage(TAB_PAGE_FACE)) : nullptr;
}

void tst_FaceRecordsE2e::alarmRecordsSearchAndPage()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    // The frame takes the whole available screen, so the tables are laid out at full width before
    // columns are counted and pictures taken.
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    QVERIFY(app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE));
    QTabWidget* pTabs = Page()->TabWidget();
    QCOMPARE(pTabs->tabText(3), QStringLiteral("Alarm Records"));
    QCOMPARE(pTabs->tabText(4), QStringLiteral("Pass-Thru Records"));
    pTabs->setCurrentIndex(3);
    FaceRecordForm* pForm = Page()->RecordForm();
    QTRY_VERIFY(pForm->isVisible());
    QSignalSpy done(pForm, &FaceRecordPage::sig_searchDone);

    // The quick range buttons are looked up under one object name, so the right one is picked by
    // its text, which needs the English interface.
    QPushButton* pLast7 = nullptr;
    for (QPushButton* pBtn : pForm->findChildren<QPushButton*>(QStringLiteral("QuickSearchBtn")))
        if (pBtn->text() == QLatin1String("Last 7 days"))
            pLast7 = pBtn;
    QVERIFY(pLast7);
    QTest::mouseClick(pLast7, Qt::LeftButton);
    QVERIFY(pLast7->isChecked());
    // Seven days with today included: 10 March less 6 days is 4 March.
    QCOMPARE(pForm->findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))->date(), Today().addDays(-6));
    QTest::mouseClick(pForm->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
    // wait() counts only a signal that arrives after it was called, so the search has to report
    // from the event loop and not from within the click.
    QVERIFY(done.wait(10000));
    QCOMPARE(done.last().at(0).toInt(), 0);
    // More than 16 results are needed for a full first page, which the tile count relies on. The
    // tiles may follow the signal a little later, hence the retrying check.
    QVERIFY(pForm->Total() > 16);
    QTRY_COMPARE(pForm->Table()->Tiles().size(), 16);
    // The cards fill the width: less than one card left over.
    QCOMPARE(pForm->Table()->columnCount(),
             FaceRecordQuery::AlarmColumns(FaceRecordQuery::kMatchAlarm, pForm->Table()->viewport()->width()));
    Shot(QStringLiteral("records_1_alarm_tiles.png"), 300);

    // "More": men only.
    pForm->OnOptionChanged();
    QVERIFY(pForm->IsMoreOption());
    QRadioButton* pMale = pForm->findChild<QRadioButton*>(QStringLiteral("oRadioMale"));
    QVERIFY(pMale->isVisible());
    pMale->setChecked(true);
    // The total without the gender condition is kept before the next search replaces it.
    const quint32 all = pForm->Total();
    QTest::mouseClick(pForm->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
    QVERIFY(done.wait(10000));
    QCOMPARE(done.last().at(0).toInt(), 0);
    // Strictly fewer than before, but not none: an equal total would mean that the condition was
    // ignored, and zero would leave the loop over the records with nothing to check.
    QVERIFY(pForm->Total() > 0 && pForm->Total() < all);
    for (const CFaceRecordLogInfo& r : pForm->Records())
        QCOMPARE(r.nGender, 1);
    // Turning the page runs a search of its own, so it too is awaited through sig_searchDone.
    if (pForm->PageCount() > 1) {
        QTest::mouseClick(pForm->findChild<QPushButton*>(QStringLiteral("NextPage")), Qt::LeftButton);
        QVERIFY(done.wait(10000));
        QCOMPARE(pForm->CurrentPage(), 2);
    }
}

// Under "More" the button that hides the conditions again shows its arrow
// on the panel, not an empty grey box.
void tst_FaceRecordsE2e::moreLeavesAHideArrow()
{
    FaceRecordForm* pForm = Page()->RecordForm();
    // "More" is still on from the search before; without it the hide button would not be shown.
    QVERIFY(pForm->IsMoreOption());
    QPushButton* pHide = pForm->findChild<QPushButton*>(QStringLiteral("SearchOption"));
    QVERIFY(pHide);
    QTRY_VERIFY(pHide->isVisible());
    QVERIFY(!pHide->toolTip().isEmpty());
    QWidget* pWindow = pHide->window();
    // The grab reads the screen itself, so the button and the 8 pixels to its left must lie on the
    // screen with no other window over them. Moving and raising the window sees to that, and the
    // check waits until the move has taken effect.
    pWindow->move(pWindow->screen()->availableGeometry().topLeft());
    pWindow->raise();
    QTRY_VERIFY(pWindow->screen()->geometry().contains(QRect(pHide->mapToGlobal(QPoint(-8, 0)), pHide->size())));
    QTest::qWait(300); // the picture reaches the screen; no signal says so
    // What the screen shows there, from 8 pixels left of the button.
    const QPoint at = pHide->mapToGlobal(QPoint(0, 0));
    // In the picture columns 0 to 7 are the panel and the button starts at column 8. Widget sizes
    // serve as picture coordinates below, which holds at one picture pixel per widget pixel.
    const QImage shot = pHide->screen()->grabWindow(0, at.x() - 8, at.y(), pHide->width() + 8, pHide->height())
                            .toImage();
    QVERIFY(!shot.isNull());
    // The panel beside the button and the button's corner are one colour.
    const QColor panel = shot.pixelColor(2, pHide->height() / 2);
    // One pixel in from the button's top left corner. A grey box behind the arrow would show here
    // as a colour different from the panel.
    const QColor corner = shot.pixelColor(8 + 1, 1);
    // Two colours count as the same when their red, green and blue differences add up to less than
    // 24, so 8 in each channel is already a difference.
    auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 24;
    };
    QVERIFY2(near(panel, corner), qPrintable(panel.name() + QLatin1Char(' ') + corner.name()));
    // Counts the pixels within the button that differ from the panel. The corner check alone would
    // also pass for a button that draws nothing, so at least 6 must stand out as the arrow.
    int marked = 0;
    for (int y = 0; y < pHide->height(); ++y)
        for (int x = 8; x < shot.width(); ++x)
            marked += near(shot.pixelColor(x, y), panel) ? 0 : 1;
    QVERIFY2(marked >= 6, qPrintable(QString::number(marked)));
}

void tst_FaceRecordsE2e::alarmRecordDetail()
{
    FaceRecordForm* pForm = Page()->RecordForm();
    QVERIFY(!pForm->Records().isEmpty());
    // A copy, so that the comparison after the click does not depend on the page's list staying as
    // it is.
    const CFaceRecordLogInfo first = pForm->Records().first();
    // The spy is in place before the click, since the click is what starts loading the picture.
    QSignalSpy pic(pForm->Detail(), &FaceRecordDetail::sig_pictureDone);
    PicTableTile* pTile = pForm->Table()->TileAt(0, 0);
    QVERIFY(pTile);
    // The click goes to the viewport because item views take their mouse events there, and
    // visualRect() gives viewport coordinates.
    QTest::mouseClick(pForm->Table()->viewport(), Qt::LeftButton, {},
                      pForm->Table()->visualRect(pForm->Table()->model()->index(0, 0)).center());
    QTRY_VERIFY(pForm->DetailFrame()->isVisible());
    QVERIFY(pic.wait(10000));
    // The record is compared by its ID: the panel must show the tile that was clicked and not
    // merely some record.
    QCOMPARE(pForm->Detail()->Record().lId, first.lId);
    QVERIFY(pForm->Detail()->Picture()->IsEnlargeEnabled());
    QCOMPARE(pForm->Detail()->Value("oName")->text(), QString::fromStdString(first.strName));
    Shot(QStringLiteral("records_2_alarm_detail.png"), 300);
}

// Each match tile names the member whole, with the similarity, on a row of
// its own inside the tile.
void tst_FaceRecordsE2e::alarmTilesNameTheMember()
{
    FaceRecordForm* pForm = Page()->RecordForm();
    QVERIFY(!pForm->Records().isEmpty());
    const QList<CFaceRecordLogInfo> records = pForm->Records();
    int checked = 0;
    for (int i = 0; i < records.size(); ++i) {
        // The records fill the table row by row: with 3 columns, record 7 is in row 2, column 1,
        // both counted from 0.
        PicTableTile* pTile = pForm->Table()->TileAt(i / pForm->Table()->columnCount(),
                                                     i % pForm->Table()->columnCount());
        QVERIFY(pTile);
        auto* pCard = qobject_cast<FaceShowPictrueWdt*>(pTile);
        QVERIFY(pCard);
        auto* pName = pCard->findChild<QLabel*>(QStringLiteral("labMatch"));
        QVERIFY2(pName, qPrintable(QString::number(i)));
        const CFaceRecordLogInfo& r = records.at(i);
        // The last percent sign has no digit after it and is printed as it is: a similarity of 90
        // gives "Ann  90%", with two spaces between.
        QCOMPARE(pName->text(), QStringLiteral("%1  %2%").arg(QString::fromStdString(r.strName)).arg(r.nSimilarity));
        QVERIFY(pName->isVisible());
        // Not cut: the label has the room its text needs, inside the card.
        QVERIFY2(pName->height() >= pName->heightForWidth(pName->width()), qPrintable(pName->text()));
        // A text wider than its label is allowed only when the label wraps; the height check above
        // then makes sure that the wrapped lines have room.
        QVERIFY2(pName->fontMetrics().horizontalAdvance(pName->text()) <= pName->width() || pName->wordWrap(),
                 qPrintable(pName->text()));
        // The position is taken in the card's own coordinates, so it stays right even when the
        // label sits in a nested widget.
        const QRect inCard(pName->mapTo(pCard, QPoint(0, 0)), pName->size());
        QVERIFY2(pCard->rect().contains(inCard), qPrintable(pName->text()));
        ++checked;
    }
    QVERIFY(checked > 0);
    Shot(QStringLiteral("records_1b_alarm_names.png"));
}

void tst_FaceRecordsE2e::alarmRecordsExport()
{
    FaceRecordForm* pForm = Page()->RecordForm();
    // The export gets a folder of its own, so the pictures counted in "Image" below come from this
    // export alone.
    const QString file = m_oExport.filePath(QStringLiteral("alarm/Alarm Records.csv"));
    QVERIFY(QDir().mkpath(m_oExport.filePath(QStringLiteral("alarm"))));
    QStringList asked;
    // The hook answers in place of the file dialog and notes the title, suggested name and filter
    // it was asked with.
    FileDialogs::SetHook([&](const FileDialogs::Request& req) {
        asked << req.strTitle << req.strName << req.strFilter;
        return QStringList{file};
    });
    QSignalSpy exported(pForm, &FaceRecordPage::sig_exportDone);
    pForm->findChild<QPushButton*>(QStringLiteral("exportBtn"))->click();
    // Checked directly after the click, so the page has to ask for the file name before click()
    // returns and not later from the worker.
    QCOMPARE(asked, (QStringList{"Export To", "Alarm Records", "Alarm Records(*.csv)"}));
    QVERIFY(exported.wait(30000));
    // The hook refers to local variables of this slot and must not outlive it.
    FileDialogs::SetHook(FileDialogs::Hook());
    QCOMPARE(exported.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
    const QList<QStringList> rows = test_csv::ProgramRows(file);
    // One row more than the records, for the header; row 0 is the header and row 1 the first
    // record.
    QCOMPARE(rows.size(), int(pForm->Total()) + 1);
    // The export uses the conditions of the last search, and that one was for men only.
    QCOMPARE(rows.at(1).at(3), QStringLiteral("Male"));
    // Columns 9 and 10 hold the paths of the record's two pictures, which must lead to files as
    // written in the table.
    QVERIFY(QFile::exists(rows.at(1).at(9)));
    QVERIFY(QFile::exists(rows.at(1).at(10)));
    // At least one picture for each record; there may be more because a row can name two.
    QVERIFY(QDir(m_oExport.filePath(QStringLiteral("alarm/Image"))).entryList(QDir::Files).size() >= rows.size() - 1);
    QVERIFY(!pForm->ProgressDialog()->isVisible());
}

// "Add To Face Lib" from a snapshot: the gender choices sit side by side
// without running into each other or the next column, in both languages;
// the date reads as everywhere in the program; the ID type's box is in the
// dialog's colours.
void tst_FaceRecordsE2e::addToFaceLibFits_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("English") << "Eng";
    QTest::newRow("Chinese") << "Chs";
}

void tst_FaceRecordsE2e::addToFaceLibFits()
{
    QFETCH(QString, lang);
    FaceRecordForm* pForm = Page()->RecordForm();
    QVERIFY(!pForm->Records().isEmpty());
    QVERIFY(LoadTranslator(lang));
    {
        // The inner block destroys the dialog before the language is switched back.
        FaceAddToLibDialog dlg(pForm->Records().first().oFacePic, m_pDlg->GetFrame());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        Shot(&dlg, QStringLiteral("addtolib_%1.png").arg(lang), 200);
        FaceAddToLibSnapInfo* pInfo = dlg.SnapInfo();
        const QList<QRadioButton*> radios = pInfo->findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 3);
        QList<QRect> boxes;
        for (QRadioButton* pRadio : radios) {
            QVERIFY(pRadio->isVisible());
            // A button narrower than its size hint would cut its text, which depends on the
            // language.
            QVERIFY2(pRadio->width() >= pRadio->sizeHint().width(), qPrintable(pRadio->text()));
            boxes << QRect(pRadio->mapTo(pInfo, QPoint(0, 0)), pRadio->size());
        }
        // findChildren() does not return the buttons by position, so they are sorted from left to
        // right before neighbours are compared.
        std::sort(boxes.begin(), boxes.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        // QRect::right() is the last column inside the box, so boxes that just touch pass: left 10
        // and width 50 end at 59, and the next may start at 60.
        for (int i = 0; i + 1 < boxes.size(); ++i)
            QVERIFY2(boxes.at(i).right() < boxes.at(i + 1).left(), qPrintable(QString::number(i)));
        // Whatever stands right of the choices on their row starts after them.
        for (QWidget* pOther : pInfo->findChildren<QWidget*>()) {
            // Only visible widgets with the same parent as the choices are compared; the choices
            // themselves are left out.
            if (!pOther->isVisible() || qobject_cast<QRadioButton*>(pOther) || pOther->parentWidget() != radios.first()->parentWidget())
                continue;
            const QRect r(pOther->mapTo(pInfo, QPoint(0, 0)), pOther->size());
            // A widget is on the same row when its vertical centre lies between the top and bottom
            // of the first choice. Labels to the left of the choices are passed over.
            if (r.center().y() > boxes.first().top() && r.center().y() < boxes.first().bottom()
                && r.left() > boxes.first().left())
                QVERIFY2(r.left() > boxes.last().right(), qPrintable(pOther->objectName()));
        }
        QCOMPARE(pInfo->BirthEdit()->displayFormat(), QStringLiteral("yyyy/MM/dd"));
        // The ID type's box as dark as the name field beside it.
        auto meanLightness = [](QWidget* pWidget) {
            // Averages what the screen shows, on a scale from 0 to 255. The lower limit of 1 on
            // the area avoids a division by zero when the picture is empty.
            const QImage img = shot_test::ScreenOf(pWidget);
            qint64 sum = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    sum += img.pixelColor(x, y).lightness();
            return int(sum / qMax(1, img.width() * img.height()));
        };
        QLineEdit* pName = pInfo->findChild<QLineEdit*>(QStringLiteral("oName"));
        QVERIFY(pName);
        const int combo = meanLightness(pInfo->IdTypeCombo()), name = meanLightness(pName);
        // The two boxes differ in text and in the drop-down arrow, so their averages need not be
        // equal. A white box in a dark dialog would be far more than 40 apart.
        QVERIFY2(qAbs(combo - name) < 40, qPrintable(QStringLiteral("%1 %2").arg(combo).arg(name)));
        dlg.reject();
    }
    // The slots that follow look for English texts; in Chinese the check that the operator sees no
    // "Alarm Records" tab would pass without proving anything.
    QVERIFY(LoadTranslator(QStringLiteral("Eng")));
}

// Alarms that arrive after the search are not written: the export holds the
// "Total" the page shows, and the next pages stay where they were.
void tst_FaceRecordsE2e::exportHoldsWhatTheSearchFound()
{
    FaceRecordForm* pForm = Page()->RecordForm();
    // With the male condition still on, the two alarms raised below might not match, and the final
    // total could not be foretold.
    if (pForm->IsMoreOption())
        pForm->OnOptionChanged();
    QSignalSpy done(pForm, &FaceRecordPage::sig_searchDone);
    QTest::mouseClick(pForm->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
    QVERIFY(done.wait(10000));
    QCOMPARE(done.last().at(0).toInt(), 0);
    // The number the page promised; the export and the next page are held against it.
    const quint32 total = pForm->Total();
    QVERIFY(total > 0);

    // One minute after the search, so that the new alarms are later than everything it found but
    // still on the same day.
    const N_TIME_T lLater = kNow.toSecsSinceEpoch() + 60;
    svc_test::SetClock([lLater] { return lLater; });
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Stands in for a display pane. The test uses the value only to name the same subscriber when
    // subscribing and unsubscribing.
    void* const pane = reinterpret_cast<void*>(quintptr(0x7010));
    QCOMPARE(pSvc->SmartSubscribe(SMART_SUBSCRIBE_FACE, MakeChnId(1, 101), pane), 1);
    // In manual mode the results come from the calls below, which makes it possible to expect
    // exactly two more records at the end.
    svc_test::SetFaceGeneratorManual(true);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(svc_test::RaiseFaceResult(MakeChnId(1, 101), 0), 0);
    svc_test::SetFaceGeneratorManual(false);
    pSvc->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, pane);
    const N_TIME_T lNow = kNow.toSecsSinceEpoch();
    // Back to the fixed time before the page is used again.
    svc_test::SetClock([lNow] { return lNow; });

    const QString file = m_oExport.filePath(QStringLiteral("later/Alarm Records.csv"));
    QVERIFY(QDir().mkpath(m_oExport.filePath(QStringLiteral("later"))));
    FileDialogs::SetHook([&](const FileDialogs::Request&) { return QStringList{file}; });
    QSignalSpy exported(pForm, &FaceRecordPage::sig_exportDone);
    pForm->findChild<QPushButton*>(QStringLiteral("exportBtn"))->click();
    QVERIFY(exported.wait(30000));
    FileDialogs::SetHook(FileDialogs::Hook());
    QCOMPARE(exported.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
    // The total from the search plus the header; the two new alarms would make it total + 3.
    QCOMPARE(test_csv::ProgramRows(file).size(), int(total) + 1);
    QCOMPARE(pForm->Total(), total);
    // The next page runs a search again while the new alarms already exist, and still must not
    // change the total.
    if (pForm->PageCount() > 1) {
        QTest::mouseClick(pForm->findChild<QPushButton*>(QStringLiteral("NextPage")), Qt::LeftButton);
        QVERIFY(done.wait(10000));
        QCOMPARE(pForm->Total(), total);
    }
    // A new search finds them.
    QTest::mouseClick(pForm->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
    QVERIFY(done.wait(10000));
    // This proves that the two alarms really were stored, without which the checks above would
    // show nothing.
    QCOMPARE(pForm->Total(), total + 2);
}

void tst_FaceRecordsE2e::passRecordsBySource()
{
    Page()->TabWidget()->setCurrentIndex(4);
    FaceRecordPassing* pPass = Page()->RecordPassing();
    QTRY_VERIFY(pPass->isVisible());
    QSignalSpy done(pPass, &FaceRecordPage::sig_searchDone);
    // 10 March less 29 days is 9 February, which makes 30 days with today and gives the search
    // enough to find.
    pPass->findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))->setDate(Today().addDays(-29));
    QTest::mouseClick(pPass->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
    QVERIFY(done.wait(10000));
    QVERIFY(!pPass->Records().isEmpty());
    // The source is taken from a record just found, so the search by source has at least one match
    // and no name from the demo data is written into the test.
    const QString source = QString::fromStdString(pPass->Records().first().strAlarmSource);
    QTest::keyClicks(pPass->findChild<QLineEdit*>(QStringLiteral("oAlarmSrcEdit")), source);
    QTest::mouseClick(pPass->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
    QVERIFY(done.wait(10000));
    QCOMPARE(done.last().at(0).toInt(), 0);
    QVERIFY(pPass->Total() > 0);
    for (const CFaceRecordLogInfo& r : pPass->Records())
        QCOMPARE(QString::fromStdString(r.strAlarmSource), source);
    // The pass table computes its columns from the full table width, while the alarm table uses
    // the width of its viewport.
    QCOMPARE(pPass->Table()->columnCount(), FaceRecordQuery::PassColumns(pPass->Table()->width()));
    // The tiles fit the width of the screen (1280): no horizontal scrolling.
    QTRY_COMPARE(pPass->Table()->horizontalScrollBar()->maximum(), 0);
    Shot(QStringLiteral("records_4_pass_tiles.png"), 300);

    // As with the alarm detail, the spy must exist before the click that starts loading the
    // picture.
    QSignalSpy pic(pPass->Detail(), &FaceRecordPassingDetial::sig_pictureDone);
    QTest::mouseClick(pPass->Table()->viewport(), Qt::LeftButton, {},
                      pPass->Table()->visualRect(pPass->Table()->model()->index(0, 0)).center());
    QTRY_VERIFY(pPass->DetailFrame()->isVisible());
    QVERIFY(pic.wait(10000));
    QCOMPARE(pPass->Detail()->AlarmSource()->text(), source);
    Shot(QStringLiteral("records_3_pass_detail.png"), 300);

    const QString file = m_oExport.filePath(QStringLiteral("Pass-Thru Records.csv"));
    FileDialogs::SetHook([&](const FileDialogs::Request&) { return QStringList{file}; });
    QSignalSpy exported(pPass, &FaceRecordPage::sig_exportDone);
    pPass->findChild<QPushButton*>(QStringLiteral("exportBtn"))->click();
    QVERIFY(exported.wait(30000));
    FileDialogs::SetHook(FileDialogs::Hook());
    QCOMPARE(exported.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
    const QList<QStringList> rows = test_csv::ProgramRows(file);
    // The export follows the search by source, so it has as many rows as the narrowed total, plus
    // the header.
    QCOMPARE(rows.size(), int(pPass->Total()) + 1);
    QCOMPARE(rows.at(1).at(1), source);
}

void tst_FaceRecordsE2e::operatorHasNoRecordTabs()
{
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    // A null result means that the operator cannot open the face page at all, which also leaves no
    // record tabs to see.
    FaceForm* pFace = app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE);
    if (pFace) {
        for (int i = 0; i < pFace->TabWidget()->count(); ++i) {
            QVERIFY(pFace->TabWidget()->tabText(i) != QLatin1String("Alarm Records"));
            QVERIFY(pFace->TabWidget()->tabText(i) != QLatin1String("Pass-Thru Records"));
        }
    }
    // A forged search is refused by the service.
    CAlarmQueryCond cond;
    // The condition carries a page size but no criteria, and goes straight to the service past the
    // pages. This shows that the right is checked there and not only by hiding the tabs.
    cond.nCount = 16;
    unsigned int total = 0;
    std::list<CFaceRecordLogInfo> lst;
    // Both kinds of record must be refused with the same code, as each is requested separately.
    QCOMPARE(CServiceManager::GetInstance()->FaceAlarmGetElement(cond, FACE_RECORD_ALARM, total, lst), 5070);
    QCOMPARE(CServiceManager::GetInstance()->FaceAlarmGetElement(cond, FACE_RECORD_PASS, total, lst), 5070);
}

// Unlike the arithmetic tests, these need a full application with widgets.
QTEST_MAIN(tst_FaceRecordsE2e)
#include "tst_face_records_e2e_xvfb.moc"
