// Door access control reached from the home page after a real login to the
// demo installation, in a real X server: the doors of "Building A", two
// doors opened together and the states following the notice, a partial
// failure, the entry/exit records with photos and paging, a photo full
// screen; then the operator, who holds right 16 only. With WC_SHOT_DIR set
// it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/access xvfb-run -a tst_access_e2e_xvfb

#include "access/accessctrl_chnform.h"
#include "access/accessctrl_form.h"
#include "access/accessctrl_inoutrecord.h"
#include "app/frame.h"
#include "app/login_dlg.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "widgets/customcentercheck.h"
#include "widgets/customtablewdt.h"
#include "widgets/module_btn.h"
#include "widgets/picture_enlarge.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace {

QString doorState(CustomTableWdt* t, int row)
{
    auto* pBtn = qobject_cast<QPushButton*>(t->cellWidget(row, 4));
    return pBtn ? pBtn->text() : QString();
}

void check(CustomTableWdt* t, int row, bool on)
{
    qobject_cast<CustomCenterCheck*>(t->cellWidget(row, 0))->setChecked(on);
}

} // namespace

class tst_AccessE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("needs a real X server (xvfb-run)");
        QVERIFY(m_oDir.isValid());
        QVERIFY(StartProgram());
    }
    void cleanupTestCase() { EndProgram(); }

    void manualControl()
    {
        QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
        Frame* pFrame = m_pDlg->GetFrame();
        QVERIFY(pFrame);
        QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_ACCESS_CTRL), 1);
        AccessCtrlForm* pPage = app_test::OpenFromHome<AccessCtrlForm>(pFrame, PAGE_BTN_ACCESS_CTRL, TAB_PAGE_ACCESS_CTRL);
        QVERIFY(pPage);
        QCOMPARE(pPage->Tabs()->count(), 2);
        QCOMPARE(pPage->Tabs()->tabText(0), QStringLiteral("Manual Control"));
        QCOMPARE(pPage->Tabs()->tabText(1), QStringLiteral("Records Search"));
        AccessCtrlChnForm* pChn = pPage->ChnForm();
        pChn->slotSelChanged(14);   // "Building A"
        CustomTableWdt* t = pChn->Table();
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(doorState(t, 0), QStringLiteral("Open"));
        QCOMPARE(doorState(t, 1), QStringLiteral("Closed"));
        QCOMPARE(doorState(t, 2), QStringLiteral("--"));
        QCOMPARE(doorState(t, 3), QString());
        Shot(QStringLiteral("access_manual.png"));

        // Two checked doors opened together; the states follow the notice.
        check(t, 1, true);
        check(t, 2, true);
        pChn->findChild<QPushButton*>(QStringLiteral("btnDoorOpen"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(doorState(t, 1), QStringLiteral("Open"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(doorState(t, 2), QStringLiteral("Open"), 5000);
        // A row's close button closes its door.
        auto* pClose = t->cellWidget(0, 5)->findChild<QPushButton*>(QStringLiteral("Action_Close"));
        QVERIFY(pClose->isVisible());
        pClose->click();
        QTRY_COMPARE_WITH_TIMEOUT(doorState(t, 0), QStringLiteral("Closed"), 5000);
        Shot(QStringLiteral("access_manual_opened.png"));

        // The offline "Staff Exit" with "Lobby Gate": one succeeded, one failed.
        check(t, 1, true);
        check(t, 3, true);
        QCOMPARE(pChn->CheckedDoorIds(), (QList<qint64>{MakeChnId(2, 601), MakeChnId(4, 601)}));
        std::list<CBatchTaskResult> lst(2);
        lst.front().lId = MakeChnId(2, 601);
        lst.back().lId = MakeChnId(4, 601);
        QCOMPARE(CServiceManager::GetInstance()->DoorSetCommand(DOOR_ACTION_OPEN, lst), 0);
        QCOMPARE(AccessCtrlChnForm::ResultSummary(lst), QStringLiteral("Result: 1 succeeded, 1 failed."));
        pChn->findChild<QPushButton*>(QStringLiteral("btnDoorOpen"))->click();
        Shot(QStringLiteral("access_partial_failure.png"));
    }

    void records()
    {
        AccessCtrlForm* pPage = qobject_cast<AccessCtrlForm*>(m_pDlg->GetFrame()->GetPage(TAB_PAGE_ACCESS_CTRL));
        QVERIFY(pPage);
        pPage->Tabs()->setCurrentIndex(1);
        AccessCtrlInoutRecord* pTab = pPage->RecordForm()->InoutRecord();
        pTab->slotbtnLastSevenClicked();
        pTab->on_btnQuery_clicked();
        QCOMPARE(pTab->Table()->rowCount(), 20);
        QVERIFY(pTab->Table()->cellWidget(0, 8)->findChild<PictureEnlarge*>());
        QVERIFY(pTab->Table()->cellWidget(0, 9)->findChild<PictureEnlarge*>());
        QTest::qWait(200);
        Shot(QStringLiteral("access_records.png"));
        const int nCriteria = int(pTab->QueryCond().lstItem.size());
        pTab->OnPageChangeSearch(20, 20);
        QCOMPARE(int(pTab->QueryCond().lstItem.size()), nCriteria);
        QCOMPARE(pTab->Table()->rowCount(), 20);

        // A photo double-clicked opens full screen; Escape closes it.
        auto* pPic = pTab->Table()->cellWidget(0, 8)->findChild<PictureEnlarge*>();
        bool bShown = false;
        connect(pPic, &PictureEnlarge::sig_full_screen_opened, this, [&](PictureFullScreen* pView) {
            QTimer::singleShot(600, pView, [&, pView] {
                bShown = pView->isVisible();
                Shot(pView, QStringLiteral("access_photo_fullscreen.png"));
                QTest::keyClick(pView, Qt::Key_Escape);
            });
        });
        QTest::mouseDClick(pPic->Label(), Qt::LeftButton);
        QTRY_VERIFY(bShown);
        QTRY_VERIFY(!pPic->FullScreen()->isVisible());
        for (QWidget* pWnd : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<PictureFullScreen*>(pWnd) || !pWnd->isVisible());
    }

    void operatorSeesManualControlOnly()
    {
        QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
        QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
        Frame* pFrame = m_pDlg->GetFrame();
        QVERIFY(pFrame);
        AccessCtrlForm* pPage = app_test::OpenFromHome<AccessCtrlForm>(pFrame, PAGE_BTN_ACCESS_CTRL, TAB_PAGE_ACCESS_CTRL);
        QVERIFY(pPage);
        QCOMPARE(pPage->Tabs()->count(), 1);
        QCOMPARE(pPage->Tabs()->tabText(0), QStringLiteral("Manual Control"));
        QVERIFY(!pPage->RecordForm()->isVisible());
        CServiceManager* pSvc = CServiceManager::GetInstance();
        std::list<CAcsPersonInoutRrecord> lst;
        std::list<CAttendanceRecord> att;
        unsigned total = 0;
        QCOMPARE(pSvc->AcsFindInoutRecord(CAlarmQueryCond(), lst, total), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(pSvc->AcsQueryAttendanceRecord(CAlarmQueryCond(), total, att), int(SVC_ERR_NO_PERMISSION));
        pPage->ChnForm()->slotSelChanged(14);
        QCOMPARE(pPage->ChnForm()->Table()->rowCount(), 4);
        Shot(QStringLiteral("access_operator.png"));
    }
};

QTEST_MAIN(tst_AccessE2e)
#include "tst_access_e2e_xvfb.moc"
