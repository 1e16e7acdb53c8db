// The "Detection Records" tab of the running program on the demo
// installation, in a real X server (xvfb-run): the administrator reaches it
// from the home page, searches persons of the last 3 days with a female
// rider and steps through the page in "Details"; searches vehicles of
// province 京 with three makes (a ninth refused) and opens the detail panel
// and the dialog; searches faces with sunglasses, is refused a range of
// eight days and pages through 20, 30 and 50. The operator (permission 30
// only) gets page 24 without the tab and the service refuses the search.
// With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/mixrec xvfb-run -a build/tests/bin/tests_mixed tst_mixdetection_records_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "mixed/mixdetection_form.h"
#include "mixed/record/mixdectection_vehdetail.h"
#include "mixed/record/mixdetection_face.h"
#include "mixed/record/mixdetection_novehdetail.h"
#include "mixed/record/mixdetection_person.h"
#include "mixed/record/mixdetection_vehicle.h"
#include "mixed/record/mixdetection_videostructform.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "trees/treemodel.h"
#include "recognition/common/vehicle_carlogo.h"
#include "recognition/common/vehicle_carlogodlg.h"
#include "recognition/common/vehicle_plate.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/labels/customelidedtext.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/pictures/picture_enlarge.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/notices_capture.h"

#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The slots run in declaration order and share one running program. adminOpensRecords logs in and
// leaves the records tab open; the person, vehicle and face tests go on from there without a login
// of their own, so they depend on it. The operator test comes last because it ends the
// administrator's session.
class tst_MixRecordsE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void adminOpensRecords();
    void personSearchAndDetails();
    void vehicleSearchWithMakes();
    void faceSearchAndPaging();
    void operatorWithoutRecordsTab();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    // Null when there is no frame or when the page under that tab is of another type. Records()
    // dereferences the result unchecked, so it may be used only after a test has opened the page.
    MixDetectionForm* Page() const;
    MixDetectionVideoStructForm* Records() const { return Page()->RecordForm(); }
    bool Search(MixDetectionRecordFrame* pTab);
    void DoubleClickCard(MixDetectionRecordFrame* pTab, int nIndex);
};

void tst_MixRecordsE2e::initTestCase()
{
    // A skip in initTestCase skips the test functions as well, and it returns before the program
    // is started.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    // The clock call comes before the program starts, and cleanupTestCase undoes it after the
    // program has ended, so the program's whole run lies between the two.
    app_test::StandClocksAtAfternoon();
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_MixRecordsE2e::cleanupTestCase()
{
    EndProgram();
    app_test::RunClocksFree();
}

Frame* tst_MixRecordsE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    // A visible frame means that an earlier test's session is still open. It is logged out first;
    // if that fails, the null result stops the caller at its QVERIFY.
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    // The frame is asked for again after the login, as the pointer taken above dates from before
    // it.
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

MixDetectionForm* tst_MixRecordsE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<MixDetectionForm*>(pFrame->GetPage(TAB_PAGE_MIX_DETECTION)) : nullptr;
}

bool tst_MixRecordsE2e::Search(MixDetectionRecordFrame* pTab)
{
    // The spy has to exist before the click, because the result is counted as soon as the click
    // returns. There is no waiting: a query that finished later would count as failed. Success is
    // exactly one sigQueried whose first argument is 0, and the count is tested first so that
    // at(0) is never read from an empty spy.
    QSignalSpy spy(pTab, &MixDetectionRecordFrame::sigQueried);
    QTest::mouseClick(pTab->QueryButton(), Qt::LeftButton);
    return spy.count() == 1 && spy.at(0).at(0).toInt() == 0;
}

void tst_MixRecordsE2e::DoubleClickCard(MixDetectionRecordFrame* pTab, int nIndex)
{
    // Cards fill the table row by row, so the index splits into row and column: with 4 columns,
    // index 5 is row 1, column 1.
    const int n = pTab->Columns();
    QWidget* pCard = pTab->Table()->cellWidget(nIndex / n, nIndex % n);
    // QVERIFY returns from this helper only; the calling test goes on to its own check of the
    // detail dialog.
    QVERIFY(pCard);
    // The card covers its cell: the double click reaches the table's cell.
    emit pTab->Table()->cellDoubleClicked(nIndex / n, nIndex % n);
}

void tst_MixRecordsE2e::adminOpensRecords()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    QVERIFY(app_test::OpenFromHome<MixDetectionForm>(pFrame, PAGE_BTN_MIX_DETECTION, TAB_PAGE_MIX_DETECTION));
    QTabWidget* pTabs = Page()->TabWidget();
    QCOMPARE(pTabs->count(), 2);
    QCOMPARE(pTabs->tabText(0), QStringLiteral("Realtime Monitoring"));
    QCOMPARE(pTabs->tabText(1), QStringLiteral("Detection Records"));
    pTabs->setCurrentIndex(1);
    QTRY_VERIFY(Records()->isVisible());
    // The person page is the one shown first, which personSearchAndDetails relies on: it never
    // clicks PersonButton.
    QCOMPARE(Records()->Stack()->currentWidget(), static_cast<QWidget*>(Records()->PersonPage()));
    QVERIFY(Records()->PersonButton()->isChecked());
    Shot(QStringLiteral("mixrec_0_records_tab.png"));
}

void tst_MixRecordsE2e::personSearchAndDetails()
{
    MixDetectionPerson* pTab = Records()->PersonPage();
    QTest::mouseClick(pTab->QuickButton(3), Qt::LeftButton);
    QComboBox* pGender = pTab->Box("oGenderbox");
    // The item is found by its stored code, not by its position. An unknown code gives index -1
    // and an empty text, which the next line catches. The same code 2 is then expected in the
    // gender of the riders found.
    pGender->setCurrentIndex(pGender->findData(2));
    QCOMPARE(pGender->currentText(), QStringLiteral("Female"));
    QVERIFY(Search(pTab));
    // More than one record is needed: the dialog opens on the first one and must have a next one
    // to step to.
    QVERIFY(pTab->RecordCount() > 1);
    // Only the first rider of a record is compared, and only the lower end of the time range.
    for (const auto& r : pTab->Records()) {
        QVERIFY(!r.riders.isEmpty());
        QCOMPARE(r.riders.first().gender, 2);
        QVERIFY(r.snapTime >= pTab->StartEdit()->dateTime().toSecsSinceEpoch());
    }
    Shot(QStringLiteral("mixrec_1_person_search.png"));

    DoubleClickCard(pTab, 0);
    MixDetectionNoVehDetail* pDetail = pTab->Detail();
    QTRY_VERIFY(pDetail && pDetail->isVisible());
    // On the first record there is nothing before it, so the button for stepping back is hidden;
    // at the end of the walk the two buttons have changed roles.
    QVERIFY(!pDetail->LastButton()->isVisible());
    QVERIFY(pDetail->Panorama()->Picture().width() >= 1280);
    Shot(pDetail, QStringLiteral("mixrec_2_details_person.png"));
    // The limit of 100 ends the loop even if the button never hides. With 20 records on the page,
    // 19 clicks lead from index 0 to index 19, and the tab's own RecordIndex() must have moved
    // along with the dialog.
    int steps = 0;
    while (pDetail->NextButton()->isVisible() && steps < 100) {
        QTest::mouseClick(pDetail->NextButton(), Qt::LeftButton);
        ++steps;
    }
    QCOMPARE(pTab->RecordIndex(), pTab->RecordCount() - 1);
    QVERIFY(!pDetail->NextButton()->isVisible());
    QVERIFY(pDetail->LastButton()->isVisible());
    // The index alone would not show that the dialog was refilled, so the camera name is compared
    // with the last record's.
    QCOMPARE(pDetail->SourceEdit()->text(), pTab->Records().last().cameraName);
    pDetail->Panorama()->OnFullScreen();
    PictureFullScreen* pFull = pDetail->Panorama()->FullScreen();
    QTRY_VERIFY(pFull->isVisible());
    Shot(pFull, QStringLiteral("mixrec_3_panorama_fullscreen.png"));
    // The full-screen picture is closed by the release of Escape, so no key press is sent.
    QTest::keyRelease(pFull, Qt::Key_Escape);
    QTRY_VERIFY(!pFull->isVisible());
    QTest::mouseClick(pDetail->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY(!pDetail->isVisible());
}

void tst_MixRecordsE2e::vehicleSearchWithMakes()
{
    QTest::mouseClick(Records()->VehicleButton(), Qt::LeftButton);
    MixDetectionVehicle* pTab = Records()->VehiclePage();
    QTRY_VERIFY(pTab->isVisible());
    QVERIFY(Records()->VehicleButton()->isChecked() && !Records()->PersonButton()->isChecked());
    QTest::mouseClick(pTab->QuickButton(7), Qt::LeftButton);
    QComboBox* pProvince = pTab->Plate()->Combo();
    // findText() gives -1 for a missing text. The check below asks for more than 0, so it rejects
    // both that and the first entry.
    pProvince->setCurrentIndex(pProvince->findText(QStringLiteral("京")));
    QVERIFY(pProvince->currentIndex() > 0);

    // Three makes through "Select"; a ninth is refused.
    bool ran = false;
    // Filled inside the timer's function and read after the dialog has closed, to compare the
    // makes of the records found.
    QStringList chosen;
    // The click on "Select" further down does not return while the modal dialog is open, so the
    // work on the dialog is queued beforehand and runs in the dialog's event loop. The captured
    // locals stay alive because this function is still waiting in that click.
    QTimer::singleShot(100, [&] {
        VehicleCarLogoDlg* pDlg = pTab->Brand()->Dialog();
        QVERIFY(pDlg && pDlg->isVisible());
        // A failed check below still ends the modal dialog.
        std::unique_ptr<QObject, std::function<void(QObject*)>> guard(pDlg, [pDlg](QObject*) {
            // The guard never deletes the dialog; its deleter only rejects one that is still open.
            // Without it a failed check would return from the lambda and leave the click waiting.
            if (pDlg->isVisible())
                pDlg->reject();
        });
        TreeModel* pModel = pDlg->BrandModel();
        QVERIFY(pModel->rowCount() > 9);
        test_notices::Notices notices;
        // Rows 0 to 7 use up the eight places and row 8 is the ninth, so exactly one notice is
        // expected. The capture is created just before, as it sees only notices given after its
        // construction.
        for (int row = 0; row < 9; ++row)
            pModel->setData(pModel->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Up to 8 items are allowed.")});
        QCOMPARE(pDlg->CheckedList().size(), 8);
        // Unticking rows 3 to 7 leaves rows 0, 1 and 2; the list of selected makes must shrink
        // with the ticks.
        for (int row = 3; row < 8; ++row)
            pModel->setData(pModel->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
        QCOMPARE(pDlg->SelectModel()->rowCount(), 3);
        chosen = pDlg->CheckedList();
        Shot(pDlg, QStringLiteral("mixrec_4_make_dialog.png"));
        // Set after the last check, because a QVERIFY that fails in here leaves only the lambda.
        // The test reads the flag to learn that the lambda got this far.
        ran = true;
        QTest::mouseClick(pDlg->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(pTab->Brand()->SelectButton(), Qt::LeftButton);
    QVERIFY(ran);
    // GetBrand() joins the chosen codes with commas, so three makes split into three parts.
    QCOMPARE(pTab->Brand()->GetBrand().split(',').size(), 3);
    QVERIFY(Search(pTab));
    // An empty result would let the loop below pass without checking anything.
    QVERIFY(pTab->RecordCount() > 0);
    for (const auto& r : pTab->Records()) {
        QVERIFY(QString::fromStdString(r.plateNo).startsWith(QStringLiteral("京")));
        QVERIFY(chosen.contains(r.logoCode));
    }
    Shot(QStringLiteral("mixrec_5_vehicle_search.png"));

    // One click: the panel; a double click: the dialog with the make.
    emit pTab->Table()->cellClicked(0, 0);
    QTRY_VERIFY(pTab->PanelFrame()->isVisible());
    QCOMPARE(pTab->Panel()->Value("oNum")->text(), QString::fromStdString(pTab->Records().first().plateNo));
    Shot(QStringLiteral("mixrec_6_vehicle_panel.png"));
    DoubleClickCard(pTab, 0);
    MixDetectionNoVehDetail* pDetail = pTab->Detail();
    QTRY_VERIFY(pDetail && pDetail->isVisible());
    QString name;
    // The record carries only the code of the make; the service turns it into the name that the
    // dialog must show. The full text is compared, since an elided label may display a shortened
    // one.
    QCOMPARE(CServiceManager::GetInstance()->VehicleGetCarLogoName(pTab->Records().first().logoCode, name), 0);
    QCOMPARE(pDetail->Value("oBrand")->FullText(), name);
    // The vehicle and face tabs use the same dialog type, which shows the area that suits the
    // record and hides the other.
    QVERIFY(pDetail->VehicleArea()->isVisible() && !pDetail->FaceArea()->isVisible());
    Shot(pDetail, QStringLiteral("mixrec_7_details_vehicle.png"));
    QTest::mouseClick(pDetail->CloseButton(), Qt::LeftButton);
}

void tst_MixRecordsE2e::faceSearchAndPaging()
{
    QTest::mouseClick(Records()->FaceButton(), Qt::LeftButton);
    MixDetectionFace* pTab = Records()->FacePage();
    QTRY_VERIFY(pTab->isVisible());
    QComboBox* pGlasses = pTab->Box("oGlassesBox");
    // Chosen by its text, then checked to carry code 2, the value compared with the glasses of the
    // records below.
    pGlasses->setCurrentIndex(pGlasses->findText(QStringLiteral("Sunglasses")));
    QCOMPARE(pGlasses->currentData().toInt(), 2);

    // Eight days are refused before the service is asked.
    {
        test_notices::Notices notices;
        // The button sets a range of seven days, and moving the start back by one makes it eight.
        // The spy staying at 0 shows that no query was reported.
        QTest::mouseClick(pTab->QuickButton(7), Qt::LeftButton);
        pTab->StartEdit()->setDateTime(pTab->StartEdit()->dateTime().addDays(-1));
        QSignalSpy spy(pTab, &MixDetectionRecordFrame::sigQueried);
        QTest::mouseClick(pTab->QueryButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(notices.Texts(), QStringList{QStringLiteral("The search time should not exceed one week.")});
    }
    // Puts the start back to seven days, as the refused range is still in the fields.
    QTest::mouseClick(pTab->QuickButton(7), Qt::LeftButton);
    QVERIFY(Search(pTab));
    // The total counts the matches on all pages, while RecordCount() is the current page only.
    // More than 50 are needed so that even the largest page size is filled.
    const uint total = pTab->PageControl()->GetTotalNum();
    QVERIFY(total > 50);
    QCOMPARE(pTab->RecordCount(), 20);
    for (const auto& r : pTab->Records())
        QCOMPARE(r.glasses, 2);
    Shot(QStringLiteral("mixrec_8_face_search.png"));

    auto* pPerPage = pTab->PageControl()->findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"));
    QVERIFY(pPerPage);
    // The order matters: 20 is already selected, and a combo box reports no change when its
    // current index is set again, so starting with 20 would give no query. Ending with 20 brings
    // back the first size.
    for (int size : {30, 50, 20}) {
        QSignalSpy spy(pTab, &MixDetectionRecordFrame::sigQueried);
        pPerPage->setCurrentIndex(pPerPage->findText(QString::number(size)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(pTab->RecordCount(), size);
        // Four cards go in a row and one row is added: 20 gives 6 rows, 30 gives 8 and 50 gives
        // 13.
        QCOMPARE(pTab->Table()->rowCount(), size / 4 + 1);
        QCOMPARE(pTab->PageControl()->GetTotalNum(), total);
    }
    DoubleClickCard(pTab, 1);
    MixDetectionNoVehDetail* pDetail = pTab->Detail();
    QTRY_VERIFY(pDetail && pDetail->isVisible());
    // expandedTo() takes the larger value in each direction: a minimum hint of 950 x 500 would
    // make the expected size 950 x 551.
    QCOMPARE(pDetail->size(), QSize(900, 551).expandedTo(pDetail->minimumSizeHint()));
    QCOMPARE(pDetail->Value("GlassFlagEdit")->FullText(), QStringLiteral("Sunglasses"));
    QVERIFY(pDetail->FaceArea()->isVisible() && !pDetail->VehicleArea()->isVisible());
    Shot(pDetail, QStringLiteral("mixrec_9_details_face.png"));
    QTest::mouseClick(pDetail->CloseButton(), Qt::LeftButton);
}

void tst_MixRecordsE2e::operatorWithoutRecordsTab()
{
    // The role is cut down before the login, so the operator's session begins with permission 30
    // alone.
    QCOMPARE(svc_test::SetRolePermissions(2, {30}), 0);
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    QVERIFY(app_test::OpenFromHome<MixDetectionForm>(pFrame, PAGE_BTN_MIX_DETECTION, TAB_PAGE_MIX_DETECTION));
    QTabWidget* pTabs = Page()->TabWidget();
    QCOMPARE(pTabs->count(), 1);
    QCOMPARE(pTabs->tabText(0), QStringLiteral("Realtime Monitoring"));
    // The record form still exists without its tab, so Records() can be called; isHidden() asks
    // for the widget's own state, not that of its parents.
    QVERIFY(Records()->isHidden());
    // The service is called directly, past the page, to show that the refusal does not depend on
    // the missing tab. Each of the three queries must answer 5070 and leave its list empty.
    CAlarmQueryCond cond;
    cond.nCount = 20;
    int total = 0;
    QList<CStructFaceRecordLogInfo> faces;
    QList<CStructNoMotorVheicleRecordLogInfo> nonMotor;
    QList<CStructVehicleRecordLogInfo> vehicles;
    QCOMPARE(CServiceManager::GetInstance()->GetFaceRecordByDetail(cond, total, faces), 5070);
    QCOMPARE(CServiceManager::GetInstance()->GetNonVehicleRecordByDetail(cond, total, nonMotor), 5070);
    QCOMPARE(CServiceManager::GetInstance()->GetVehicleRecordByDetail(cond, total, vehicles), 5070);
    QVERIFY(faces.isEmpty() && nonMotor.isEmpty() && vehicles.isEmpty());
}

QTEST_MAIN(tst_MixRecordsE2e)
#include "tst_mixdetection_records_e2e_xvfb.moc"
