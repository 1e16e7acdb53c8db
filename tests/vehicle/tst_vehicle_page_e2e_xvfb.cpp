// The vehicle page of the running program on the demo installation, in a
// real X server (xvfb-run): the administrator reaches "LPR" from the home
// page, searches the pass-through records of the last 7 days for province
// 京, pages, opens a record's detail and its snapshot full screen, exports;
// then searches the match alarms of the last 30 days for "Stolen Vehicle"
// and reads the monitoring info. The operator (of 25 to 29 only 25) gets
// the page without either record tab and the service refuses its search.
// With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/vehicle xvfb-run -a build/tests/bin/tests_vehicle tst_vehicle_page_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "vehicle/record/vehicle_recorddetail.h"
#include "vehicle/record/vehicle_recordexport.h"
#include "vehicle/record/vehicle_recordpage.h"
#include "vehicle/vehicle_form.h"
#include "recognition/common/vehicle_plate.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/pictures/picture_enlarge.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

class tst_VehiclePageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void adminOpensVehiclePage();
    void passThruSearchDetailExport();
    void matchAlarmsWithMonitoringInfo();
    void operatorWithoutRecordTabs();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    VehicleForm* Page() const;
    bool Search(VehicleRecordPage* pPage, const char* pszButton = "queryBtn");
};

void tst_VehiclePageE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    app_test::StandClocksAtAfternoon();
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_VehiclePageE2e::cleanupTestCase()
{
    EndProgram();
    app_test::RunClocksFree();
}

Frame* tst_VehiclePageE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

VehicleForm* tst_VehiclePageE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<VehicleForm*>(pFrame->GetPage(TAB_PAGE_VEHICLE)) : nullptr;
}

bool tst_VehiclePageE2e::Search(VehicleRecordPage* pPage, const char* pszButton)
{
    QSignalSpy spy(pPage, &VehicleRecordPage::sigQueried);
    QTest::mouseClick(pPage->Button(pszButton), Qt::LeftButton);
    return spy.wait(20000) && spy.at(0).at(0).toInt() == 0;
}

void tst_VehiclePageE2e::adminOpensVehiclePage()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_VEHICLE), 1);
    QVERIFY(app_test::OpenFromHome<VehicleForm>(pFrame, PAGE_BTN_VEHICLE, TAB_PAGE_VEHICLE));
    QTabWidget* pTabs = Page()->TabWidget();
    QCOMPARE(pTabs->count(), 5);
    QCOMPARE(pTabs->tabText(0), QStringLiteral("Vehicle Library Management"));
    QCOMPARE(pTabs->tabText(1), QStringLiteral("Monitoring Task"));
    QCOMPARE(pTabs->tabText(2), QStringLiteral("Realtime Monitoring"));
    QCOMPARE(pTabs->tabText(3), QStringLiteral("Alarm Records"));
    QCOMPARE(pTabs->tabText(4), QStringLiteral("Pass-Thru Records"));
}

void tst_VehiclePageE2e::passThruSearchDetailExport()
{
    QTabWidget* pTabs = Page()->TabWidget();
    pTabs->setCurrentWidget(Page()->PassingPage());
    VehicleRecordPassing* pPage = Page()->PassingPage();
    QTRY_VERIFY(pPage->isVisible());
    QTest::mouseClick(pPage->Button("btnLast7Days"), Qt::LeftButton);
    QVERIFY(pPage->Button("btnLast7Days")->isChecked());
    QCOMPARE(pPage->StartEdit()->date(), pPage->EndEdit()->date().addDays(-6));
    pPage->Plate()->Combo()->setCurrentIndex(pPage->Plate()->Combo()->findText(QStringLiteral("京")));
    QVERIFY(Search(pPage));
    QVERIFY(pPage->Total() > 20);
    QCOMPARE(pPage->TotalLabel()->text(), QStringLiteral("1 - 20 Total %1").arg(pPage->Total()));
    for (const CVehicleRecordLogInfo& r : pPage->Records())
        QVERIFY(QString::fromStdString(r.strPlateNo).startsWith(QStringLiteral("京")));
    QVERIFY(Search(pPage, "nextBtn"));
    QCOMPARE(pPage->TotalLabel()->text(), QStringLiteral("21 - 40 Total %1").arg(pPage->Total()));

    // A row with a decodable scene opens the detail; the snapshot enlarges.
    VehicleRecordDetail* pDetail = pPage->Detail();
    int row = 0;
    for (; row < pPage->Table()->rowCount(); ++row) {
        const QRect rc = pPage->Table()->visualItemRect(pPage->Table()->item(row, 2));
        QTest::mouseClick(pPage->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
        QTRY_VERIFY(!pDetail->IsFetching());
        if (pDetail->SnapView()->IsEnlargeEnabled())
            break;
    }
    QVERIFY(row < pPage->Table()->rowCount());
    QVERIFY(pPage->DetailFrame()->isVisible());
    Shot(QStringLiteral("vehicle_1_passthru_detail.png"));
    pDetail->SnapView()->OnFullScreen();
    PictureFullScreen* pFull = pDetail->SnapView()->FullScreen();
    QTRY_VERIFY(pFull->isVisible());
    QCOMPARE(pFull->Picture().width(), 1280);
    Shot(pFull, QStringLiteral("vehicle_2_snapshot_fullscreen.png"));
    QTest::keyRelease(pFull, Qt::Key_Escape);
    QTRY_VERIFY(!pFull->isVisible());

    // Export: the CSV and its pictures.
    const QString file = m_oDir.filePath(QStringLiteral("export/Passing Records.csv"));
    QVERIFY(QDir().mkpath(m_oDir.filePath(QStringLiteral("export"))));
    QSignalSpy done(pPage, &VehicleRecordPage::sigExported);
    QVERIFY(pPage->StartExport(file));
    QVERIFY(done.wait(60000));
    QCOMPARE(done.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll().count("\r\n"), int(pPage->Total()) + 1);
    QCOMPARE(QDir(m_oDir.filePath(QStringLiteral("export/Image"))).entryList(QDir::Files).size(), int(pPage->Total()));
}

void tst_VehiclePageE2e::matchAlarmsWithMonitoringInfo()
{
    Page()->TabWidget()->setCurrentWidget(Page()->AlarmPage());
    VehicleRecordAlarm* pPage = Page()->AlarmPage();
    QTRY_VERIFY(pPage->isVisible());
    pPage->AlarmTypeBox()->setCurrentIndex(pPage->AlarmTypeBox()->findText(QStringLiteral("Match Alarm")));
    QVERIFY(pPage->ReasonBox()->isVisible());
    QTest::mouseClick(pPage->Button("btnLast1Month"), Qt::LeftButton);
    const int cause = pPage->ReasonBox()->findText(QStringLiteral("Stolen Vehicle"));
    QVERIFY(cause > 0);
    pPage->ReasonBox()->setCurrentIndex(cause);
    QVERIFY(Search(pPage));
    QVERIFY(pPage->Total() > 0);
    QVERIFY(!pPage->Table()->isColumnHidden(8));
    VehicleRecordDetail* pDetail = pPage->Detail();
    bool bPhoto = false, bPlateOnly = false;
    for (int row = 0; row < pPage->Table()->rowCount() && !(bPhoto && bPlateOnly); ++row) {
        QCOMPARE(pPage->Table()->item(row, 8)->text(), QStringLiteral("Stolen Vehicle"));
        const QRect rc = pPage->Table()->visualItemRect(pPage->Table()->item(row, 2));
        QTest::mouseClick(pPage->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
        QTRY_VERIFY(!pDetail->IsFetching());
        if (pDetail->MonitorFrame()->isHidden())
            continue;
        if (!pDetail->MemberView()->isHidden() && !bPhoto) {
            bPhoto = true;
            QCOMPARE(pDetail->MemberCaption()->text(), QStringLiteral("Vehicle Photo"));
            Shot(QStringLiteral("vehicle_3_alarm_monitoring_info.png"));
        } else if (pDetail->MemberView()->isHidden()) {
            bPlateOnly = true;
            QVERIFY(pDetail->MemberCaption()->text().startsWith(QStringLiteral("Plate No. ")));
        }
    }
    QVERIFY(bPhoto);
    if (!bPlateOnly)
        qInfo("no member without photo on the first page");

    pPage->AlarmTypeBox()->setCurrentIndex(pPage->AlarmTypeBox()->findText(QStringLiteral("Not Match Alarm")));
    QVERIFY(!pPage->ReasonBox()->isVisible());
    QVERIFY(Search(pPage));
    QVERIFY(pPage->Table()->isColumnHidden(8));
    Shot(QStringLiteral("vehicle_4_alarm_not_match.png"));
}

void tst_VehiclePageE2e::operatorWithoutRecordTabs()
{
    QCOMPARE(svc_test::SetRolePermissions(2, {25}), 0);
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_VEHICLE), 1);
    QVERIFY(app_test::OpenFromHome<VehicleForm>(pFrame, PAGE_BTN_VEHICLE, TAB_PAGE_VEHICLE));
    // Of the five tabs only the library tab needs 25 alone.
    QCOMPARE(Page()->TabWidget()->count(), 1);
    QCOMPARE(Page()->TabWidget()->tabText(0), QStringLiteral("Vehicle Library Management"));
    QVERIFY(Page()->PassingPage()->isHidden());
    QVERIFY(Page()->AlarmPage()->isHidden());
    CAlarmQueryCond cond;
    cond.nCount = 20;
    unsigned total = 0;
    std::list<CVehicleRecordLogInfo> lst;
    QCOMPARE(CServiceManager::GetInstance()->VehicleRecordGetElement(cond, VEHICLE_RECORD_PASS, total, lst), 5070);
    QCOMPARE(CServiceManager::GetInstance()->VehicleRecordGetElement(cond, VEHICLE_RECORD_ALARM, total, lst), 5070);
}

QTEST_MAIN(tst_VehiclePageE2e)
#include "tst_vehicle_page_e2e_xvfb.moc"
