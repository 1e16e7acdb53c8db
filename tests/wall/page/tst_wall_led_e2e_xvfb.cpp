// Virtual LEDs on the demo roaming wall through the whole program in a real
// X server (xvfb-run): after a real login the wall page is opened from the
// home page; on its "Virtual LED" page an LED with scrolling text and a clock
// are added with the LED editor, moved with the mouse, edited and deleted
// (each delete asked first). With WC_SHOT_DIR set it saves a picture of the
// main window (and of the editor) at each step.
//
//   WC_SHOT_DIR=/work/shots/h33 xvfb-run -a tst_wall_led_e2e_xvfb

#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "wall/canvas/wall_ledinfo.h"
#include "wall/canvas/wall_ledpane.h"
#include "wall/canvas/wall_paneledstatus.h"
#include "wall/canvas/wall_scene.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_ctrlled.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/wall_videowall.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The wall button picked on the page and every read of stored LEDs use this id, so the clicks and
// the checks stay on the same wall.
const qint64 kLargeWall = 2;    // 3 x 3, roaming

// Writes the position as text in the order left, top, width, height. The numbers are in the units
// of the stored LED area, not in screen pixels.
void SetFields(WallLedInfo* p, int x, int y, int w, int h)
{
    p->LeftEdit()->setText(QString::number(x));
    p->TopEdit()->setText(QString::number(y));
    p->WidthEdit()->setText(QString::number(w));
    p->HeightEdit()->setText(QString::number(h));
}

// Asks the service afresh on each call, so a check against the result proves what was stored and
// not merely what the page or the canvas shows.
std::list<CVideoWallLEDBean> StoredLeds()
{
    std::list<CVideoWallLEDBean> lst;
    CServiceManager::GetInstance()->VideoWallGetLEDList(kLargeWall, lst);
    return lst;
}

// Returns a copy of the first stored LED of that type; here 0 is scrolling text and 1 is a clock.
// It is enough because the scenario keeps at most one of each. With no match a default bean comes
// back, so callers check lId > 0 before relying on it.
CVideoWallLEDBean StoredOfType(int nType)
{
    for (const CVideoWallLEDBean& oLed : StoredLeds()) {
        if (oLed.nLedType == nType)
            return oLed;
    }
    return CVideoWallLEDBean();
}

// Sends the event straight to the widget, so neither the real pointer nor the window stacking
// decides who receives it. eButtons is the state after the event: left while pressing and moving,
// none on release.
void SendMouse(QWidget* pWidget, QEvent::Type eType, const QPoint& ptGlobal, Qt::MouseButtons eButtons)
{
    // The local position is worked out from the global one on each call, so it stays right while
    // the widget moves under the pointer. A move is caused by no button; the held one appears only
    // in eButtons.
    QMouseEvent oEvent(eType, pWidget->mapFromGlobal(ptGlobal), ptGlobal,
                       eType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, eButtons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &oEvent);
}

} // namespace

// One slot holds the whole scenario, because each step works on the LEDs the previous step left
// behind. QObject has to stay the first base class, as moc requires.
class tst_WallLedE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ledsAddedMovedEditedDeleted();

};

void tst_WallLedE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

// QtTest calls this even when initTestCase skipped or failed, so it can run without a started
// program.
void tst_WallLedE2e::cleanupTestCase()
{
    EndProgram();
}

// After a change the test looks at the service's store, the pane on the canvas and the row in the
// page's table. Panes and rows are polled with the QTRY macros, since they may catch up only once
// the event loop runs.
void tst_WallLedE2e::ledsAddedMovedEditedDeleted()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    auto* pPage = app_test::OpenFromHome<WallOperateForm>(pFrame, PAGE_BTN_WALL, TAB_PAGE_WALL_OPERATE);
    QVERIFY(pPage);

    // The roaming wall.
    WallAddWallBtn* pWallBtn = pPage->GetWallBtn(kLargeWall);
    QVERIFY(pWallBtn);
    // The button's signal is emitted directly in place of a click, carrying the button's own wall
    // info.
    emit pWallBtn->sig_SelWall(pWallBtn->GetWallInfo());
    QTRY_COMPARE(pPage->GetCurWallId(), kLargeWall);
    auto* pArea = pPage->findChild<WallArea*>(QStringLiteral("oWallArea"));
    WallScene* pCanvas = pArea->FindVideoWall(kLargeWall)->GetWallScene();
    QVERIFY(pCanvas);

    // The "Virtual LED" page of the control panel.
    auto* pPanel = pPage->findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"));
    QList<QPushButton*> lstPageBtn = pPanel->findChildren<QPushButton*>(QStringLiteral("btnWindowPanel"));
    // The page buttons share one object name, so the LED button is known only by its position,
    // index 1. The size check keeps at(1) in range.
    QVERIFY(lstPageBtn.size() >= 2);
    QPushButton* pBtnLed = lstPageBtn.at(1);
    QTRY_VERIFY(pBtnLed->isVisible());
    pBtnLed->click();
    QCOMPARE(pCanvas->GetShowType(), 1);
    auto* pLedPage = pPanel->findChild<WallCtrlLed*>(QStringLiteral("oLED"));
    QVERIFY(pLedPage && pLedPage->isVisible());
    Shot(pFrame, QStringLiteral("led_1_page.png"));

    // A scrolling text, added from the page's add button.
    {
        // Has to exist before the click: the editor is filled in and closed by this callback while
        // click() is still running. Shown() being 1 afterwards proves that the editor opened
        // exactly once.
        ModalAnswer oAnswer("WallLedInfo", [this](QDialog* pDlg) {
            auto* p = qobject_cast<WallLedInfo*>(pDlg);
            p->TextEdit()->setPlainText(QStringLiteral("Welcome to the control room"));
            // Chosen by the item's data, not its row, because the data value is what is stored: 1
            // here comes back as nScrollMode 1.
            p->MoveModeCombo()->setCurrentIndex(p->MoveModeCombo()->findData(1));
            SetFields(p, 0, 60, 3840, 240);
            Shot(p, QStringLiteral("led_2_editor_text.png"));
            p->OkButton()->click();
        });
        pLedPage->AddButton()->click();
        QCOMPARE(oAnswer.Shown(), 1);
    }
    CVideoWallLEDBean oText = StoredOfType(0);
    QVERIFY(oText.lId > 0);
    QCOMPARE(oText.oFont.nScrollMode, 1);
    QTRY_VERIFY(pCanvas->FindLedPane(oText.lId));
    QTRY_COMPARE(pLedPage->Table()->rowCount(), 1);

    // A clock: date, weekday and time on one row.
    {
        ModalAnswer oAnswer("WallLedInfo", [this](QDialog* pDlg) {
            auto* p = qobject_cast<WallLedInfo*>(pDlg);
            // Row 1 of the type box makes a clock, which is what StoredOfType(1) looks for
            // afterwards.
            p->TypeCombo()->setCurrentIndex(1);
            SetFields(p, 960, 1300, 2880, 200);
            Shot(p, QStringLiteral("led_3_editor_clock.png"));
            p->OkButton()->click();
        });
        pLedPage->AddButton()->click();
        QCOMPARE(oAnswer.Shown(), 1);
    }
    // This copy also keeps the area from before the move, which the drag check below compares
    // with.
    CVideoWallLEDBean oClock = StoredOfType(1);
    QVERIFY(oClock.lId > 0);
    QTRY_VERIFY(pCanvas->FindLedPane(oClock.lId));
    QTRY_COMPARE(pLedPage->Table()->rowCount(), 2);
    WallLedPane* pClockPane = pCanvas->FindLedPane(oClock.lId);
    QVERIFY(pClockPane->isVisible());
    QVERIFY(pClockPane->IsClockRunning());
    // Only a colon is looked for, since the time shown changes while the test runs.
    QVERIFY(pClockPane->Label()->text().contains(QLatin1Char(':')));
    Shot(pFrame, QStringLiteral("led_4_added.png"));

    // The clock moved down with the mouse: the service stores its new area.
    {
        // Both ends of the drag are fixed in global coordinates, because the pane's own
        // coordinates shift as it follows the mouse.
        const QPoint ptStart = pClockPane->mapToGlobal(pClockPane->rect().center() + QPoint(0, 10));
        const QPoint ptEnd = ptStart + QPoint(0, pCanvas->height() / 5);
        SendMouse(pClockPane, QEvent::MouseButtonPress, ptStart, Qt::LeftButton);
        // Moves in five equal steps. If the canvas were 500 pixels high the offsets would be 20,
        // 40, 60, 80 and 100, so the last move already reaches ptEnd and the release adds no
        // distance.
        for (int i = 1; i <= 5; ++i)
            SendMouse(pClockPane, QEvent::MouseMove, ptStart + (ptEnd - ptStart) * i / 5, Qt::LeftButton);
        SendMouse(pClockPane, QEvent::MouseButtonRelease, ptEnd, Qt::NoButton);
    }
    // The clock was placed at top 1300, so the stored top must pass 2300. No exact value is
    // expected, as it depends on how large the canvas is on screen.
    QTRY_VERIFY(StoredOfType(1).rcArea.top() > oClock.rcArea.top() + 1000);
    // The pane is looked up again by id, so the check holds even if the canvas has replaced the
    // pane object.
    QTRY_COMPARE(pCanvas->FindLedPane(oClock.lId)->GetArea(), StoredOfType(1).rcArea);
    Shot(pFrame, QStringLiteral("led_5_moved.png"));

    // Both edited: the clock in 12-hour form with AM/PM, the text anew.
    {
        ModalAnswer oAnswer("WallLedInfo", [](QDialog* pDlg) {
            auto* p = qobject_cast<WallLedInfo*>(pDlg);
            p->findChild<QRadioButton*>(QStringLiteral("radioBtn12Hour"))->click();
            // Unchecking first makes the following click end in the checked state whatever the
            // editor loaded, and the click still sends the signals a user's click would.
            p->findChild<QCheckBox*>(QStringLiteral("checkAmPm"))->setChecked(false);
            p->findChild<QCheckBox*>(QStringLiteral("checkAmPm"))->click();
            p->DateCombo()->setCurrentIndex(p->DateCombo()->findData(6));
            p->OkButton()->click();
        });
        pCanvas->FindLedPane(oClock.lId)->Status()->EditBtn()->click();
        QCOMPARE(oAnswer.Shown(), 1);
    }
    QCOMPARE(StoredOfType(1).oClockStyle.n24Hour, 0);
    QCOMPARE(StoredOfType(1).oClockStyle.nAmPm, 1);
    QCOMPARE(StoredOfType(1).oClockStyle.nDateFormat, 6);
    {
        // The list button clicked below is in row 0, the text LED, and is the first button in the
        // cell of column 1, which edits.
        ModalAnswer oAnswer("WallLedInfo", [](QDialog* pDlg) {
            auto* p = qobject_cast<WallLedInfo*>(pDlg);
            p->TextEdit()->setPlainText(QStringLiteral("Shift change at 18:00"));
            p->OkButton()->click();
        });
        // Edited from the list row.
        pLedPage->Table()->cellWidget(0, 1)->findChildren<QPushButton*>().at(0)->click();
        QCOMPARE(oAnswer.Shown(), 1);
    }
    QCOMPARE(StoredOfType(0).strText, std::string("Shift change at 18:00"));
    QTRY_COMPARE(pCanvas->FindLedPane(oText.lId)->Label()->text(), QStringLiteral("Shift change at 18:00"));
    // AM or PM must stand before a two-digit hour and after other text: " PM 06:" matches, "06:15
    // PM" does not.
    QTRY_VERIFY(pCanvas->FindLedPane(oClock.lId)->Label()->text().contains(QRegularExpression(" (AM|PM) [0-9][0-9]:")));
    QTRY_COMPARE(pLedPage->Table()->item(0, 0)->text(), QStringLiteral("Shift change at 18:00"));
    Shot(pFrame, QStringLiteral("led_6_edited.png"));

    // Deleted: the pane's close button and the list's delete button ask first.
    {
        // Refusing comes first, to show that the close button alone deletes nothing: both LEDs
        // must still be stored.
        ModalAnswer oNo("MyMessagBox", [](QDialog* pBox) { pBox->reject(); });
        pCanvas->FindLedPane(oText.lId)->Status()->CloseBtn()->click();
        QCOMPARE(oNo.Shown(), 1);
    }
    QCOMPARE(int(StoredLeds().size()), 2);
    {
        ModalAnswer oYes("MyMessagBox", [](QDialog* pBox) { pBox->accept(); });
        pCanvas->FindLedPane(oText.lId)->Status()->CloseBtn()->click();
        QCOMPARE(oYes.Shown(), 1);
    }
    QTRY_VERIFY(!pCanvas->FindLedPane(oText.lId));
    QTRY_COMPARE(pLedPage->Table()->rowCount(), 1);
    Shot(pFrame, QStringLiteral("led_7_text_deleted.png"));
    {
        ModalAnswer oYes("MyMessagBox", [](QDialog* pBox) { pBox->accept(); });
        // With the text gone the clock has moved up to row 0. Button 1 in the cell deletes, where
        // button 0 edited.
        pLedPage->Table()->cellWidget(0, 1)->findChildren<QPushButton*>().at(1)->click();
        QCOMPARE(oYes.Shown(), 1);
    }
    // Read without polling, so the deletion must have reached the service by the time click()
    // returns.
    QVERIFY(StoredLeds().empty());
    QTRY_VERIFY(pCanvas->GetLedPanes().isEmpty());
    QTRY_COMPARE(pLedPage->Table()->rowCount(), 0);
    Shot(pFrame, QStringLiteral("led_8_all_deleted.png"));
}

QTEST_MAIN(tst_WallLedE2e)
#include "tst_wall_led_e2e_xvfb.moc"
