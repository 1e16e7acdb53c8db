// The "Virtual LED" page of the control panel: rows from the LED list, the
// row buttons and their signals, and, through the panel and the canvas of the
// demo roaming wall, adding, enabling and deleting (after a question) LEDs
// with the list following the service's notices.

#include "wall/page/wall_ctrlled.h"
#include "wall/page/wall_ctrlpanel.h"

#include "wall/canvas/wall_ledinfo.h"
#include "wall/canvas/wall_scene.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

// Fills the fields the page reads. In these tests type 0 shows strText as the row's text, while
// type 1 is described from its clock style; nEnable takes 1 or 0.
CVideoWallLEDBean Led(COMMON_ID lId, int nType, const char* pszText, int nEnable = 1)
{
    CVideoWallLEDBean oLed;
    oLed.lId = lId;
    oLed.nLedType = nType;
    oLed.strText = pszText;
    oLed.nEnable = nEnable;
    return oLed;
}

// The buttons come back in child order: 0 edits, 1 deletes, 2 switches on or off. The cell widget
// is used unchecked, so nRow must be a filled row. Call it again after a list refresh rather than
// keeping the pointers, because the row may have been rebuilt.
QList<QPushButton*> RowButtons(QTableWidget* pTable, int nRow)
{
    return pTable->cellWidget(nRow, 1)->findChildren<QPushButton*>();
}

} // namespace

class tst_WallCtrlLed : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void rowsFollowTheList();
    void descriptions_data();
    void descriptions();
    void rowButtonsSignal();
    void panelRunsTheCanvas();
};

// QSignalSpy can only store arguments whose types the meta-object system knows, so COMMON_ID is
// registered before the first spy is made.
void tst_WallCtrlLed::initTestCase()
{
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    wall_test::RegisterCanvasMetaTypes();
}

// Qt Test calls this after every test function and data row, failed ones too. Both hooks outlive a
// test object, and the question handler of panelRunsTheCanvas() captures locals by reference, so
// it must not stay installed.
void tst_WallCtrlLed::cleanup()
{
    WallScene::SetQuestionHandler({});
    svc_test::SetClock(nullptr);
}

void tst_WallCtrlLed::rowsFollowTheList()
{
    WallCtrlLed oPage;
    QTableWidget* pTable = oPage.Table();
    QCOMPARE(pTable->objectName(), QStringLiteral("WallLEDTableWidget"));
    QCOMPARE(oPage.AddButton()->objectName(), QStringLiteral("LEDadd"));
    oPage.SetLedList({});
    QCOMPARE(pTable->rowCount(), 0);
    // A carriage return in the stored text becomes a line feed in both the cell and its tooltip.
    // The LED's id travels in the UserRole data of column 0.
    oPage.SetLedList({Led(5, 0, "a\rb"), Led(6, 0, "c"), Led(7, 0, "d")});
    QCOMPARE(pTable->rowCount(), 3);
    QCOMPARE(pTable->item(0, 0)->text(), QStringLiteral("a\nb"));
    QCOMPARE(pTable->item(0, 0)->toolTip(), QStringLiteral("a\nb"));
    QCOMPARE(pTable->item(2, 0)->data(Qt::UserRole).toLongLong(), 7);
    // A new list replaces the old rows instead of adding to them: three rows shrink to one, and
    // row 0 now carries id 9.
    oPage.SetLedList({Led(9, 0, "only")});
    QCOMPARE(pTable->rowCount(), 1);
    QCOMPARE(pTable->item(0, 0)->text(), QStringLiteral("only"));
    QCOMPARE(pTable->item(0, 0)->data(Qt::UserRole).toLongLong(), 9);
}

// The last three characters of the flags govern the date and the three before them the time. The
// space between the two parts stays when one is hidden, hence " 13:05:09" and "2026-03-05 ".
void tst_WallCtrlLed::descriptions_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("text");
    QTest::newRow("date and time, no weekday") << "1111111" << "2026-03-05 13:05:09";
    QTest::newRow("date parts hidden") << "1111000" << " 13:05:09";
    QTest::newRow("time parts hidden") << "1000111" << "2026-03-05 ";
}

void tst_WallCtrlLed::descriptions()
{
    QFETCH(QString, flags);
    QFETCH(QString, text);
    // Built from local time, so the expected text does not depend on the time zone the test runs
    // in as long as the description is formatted in local time too.
    const N_TIME_T t = QDateTime(QDate(2026, 3, 5), QTime(13, 5, 9)).toSecsSinceEpoch();
    svc_test::SetClock([t] { return t; });
    CVideoWallLEDBean oLed = Led(1, 1, "");
    oLed.oClockStyle.strShowFlags = flags.toStdString();
    QCOMPARE(WallCtrlLed::Description(oLed), text);
    // Type 2 gives an empty description even though the record has the text "x".
    QCOMPARE(WallCtrlLed::Description(Led(1, 2, "x")), QString());
}

void tst_WallCtrlLed::rowButtonsSignal()
{
    WallCtrlLed oPage;
    oPage.resize(600, 300);
    oPage.show();
    // One enabled and one disabled LED: the third button names the action it offers, not the
    // state, so the enabled row reads "Disable".
    oPage.SetLedList({Led(11, 0, "on", 1), Led(12, 0, "off", 0)});
    QSignalSpy spyEdit(&oPage, &WallCtrlLed::sig_EditLed);
    QSignalSpy spyDel(&oPage, &WallCtrlLed::sig_DelLed);
    QSignalSpy spyEnable(&oPage, &WallCtrlLed::sig_EnableLed);
    QSignalSpy spyAdd(&oPage, &WallCtrlLed::sig_AddLed);
    const QList<QPushButton*> lstFirst = RowButtons(oPage.Table(), 0);
    const QList<QPushButton*> lstSecond = RowButtons(oPage.Table(), 1);
    QCOMPARE(lstFirst.size(), 3);
    QCOMPARE(lstFirst.at(2)->toolTip(), QStringLiteral("Disable"));
    QVERIFY(lstFirst.at(2)->styleSheet().contains(QStringLiteral("disable_normal.png")));
    QCOMPARE(lstSecond.at(2)->toolTip(), QStringLiteral("Enable"));
    QVERIFY(lstSecond.at(2)->styleSheet().contains(QStringLiteral("enable_normal.png")));
    // The presses alternate between the rows, so the ids 12 and 11 in the spies prove that a
    // button reports its own row.
    lstSecond.at(0)->click();
    lstFirst.at(1)->click();
    lstFirst.at(2)->click();
    lstSecond.at(2)->click();
    oPage.AddButton()->click();
    QCOMPARE(spyEdit.count(), 1);
    QCOMPARE(spyEdit.at(0).at(0).toLongLong(), 12);
    QCOMPARE(spyDel.count(), 1);
    QCOMPARE(spyDel.at(0).at(0).toLongLong(), 11);
    QCOMPARE(spyEnable.count(), 2);
    // One signal serves both directions and carries the wanted state: false for the enabled LED
    // 11, true for the disabled LED 12.
    QCOMPARE(spyEnable.at(0).at(1).toBool(), false);
    QCOMPARE(spyEnable.at(1).at(0).toLongLong(), 12);
    QCOMPARE(spyEnable.at(1).at(1).toBool(), true);
    QCOMPARE(spyAdd.count(), 1);
}

void tst_WallCtrlLed::panelRunsTheCanvas()
{
    wall_test::DemoService oSvc;
    QCOMPARE(oSvc.Start(), 0);
    {
        // The inner block makes the panel, the canvas and the notice capture go away, in that
        // order, while the service still runs; Stop() comes after it.
        test_notices::Notices oNotices;
        std::unique_ptr<WallScene> pCanvas = wall_test::MakeCanvas(wall_test::kRoamingWall);
        pCanvas->LoadCurScene();
        WallCtrlPanel oPanel;
        oPanel.resize(1000, 300);
        oPanel.show();
        oPanel.SetWallScene(pCanvas.get());
        // The page is made when first asked for.
        auto* pPage = qobject_cast<WallCtrlLed*>(oPanel.GetPage(1));
        QVERIFY(pPage);
        QCOMPARE(oPanel.findChild<WallCtrlLed*>(QStringLiteral("oLED")), pPage);

        // Add from the page's button: the editor stores, the notice refreshes the list.
        pCanvas->SetDialogRunner([](QDialog* pDlg) {
            // Takes the place of the modal dialog loop: it types, presses OK and hands back the
            // dialog's result, so the test never blocks.
            WallLedInfo* p = qobject_cast<WallLedInfo*>(pDlg);
            p->TextEdit()->setPlainText(QStringLiteral("From the list"));
            p->OkButton()->click();
            return p->result();
        });
        pPage->AddButton()->click();
        QVERIFY(svc_test::WaitForEvents());
        QTRY_COMPARE(pPage->Table()->rowCount(), 1);
        QCOMPARE(pPage->Table()->item(0, 0)->text(), QStringLiteral("From the list"));

        // Disable from the row; the row's toggle follows the notice.
        RowButtons(pPage->Table(), 0).at(2)->click();
        QVERIFY(svc_test::WaitForEvents());
        // The macro evaluates RowButtons() again on each retry, so it sees the buttons of a
        // refreshed row.
        QTRY_COMPARE(RowButtons(pPage->Table(), 0).at(2)->toolTip(), QStringLiteral("Enable"));

        // Delete from the row: asked first; "no" keeps the LED.
        int nAsked = 0;
        int nAnswer = 0;
        // nAnswer is captured by reference, so setting it to 1 further down changes the reply
        // without installing a new handler.
        WallScene::SetQuestionHandler([&](const QString&) {
            ++nAsked;
            return nAnswer;
        });
        RowButtons(pPage->Table(), 0).at(1)->click();
        QCOMPARE(nAsked, 1);
        std::list<CVideoWallLEDBean> lstLed;
        // Asks the service directly: the table alone could not tell a kept LED from a list that
        // was not refreshed yet.
        CServiceManager::GetInstance()->VideoWallGetLEDList(wall_test::kRoamingWall, lstLed);
        QCOMPARE(int(lstLed.size()), 1);
        nAnswer = 1;
        RowButtons(pPage->Table(), 0).at(1)->click();
        QCOMPARE(nAsked, 2);
        CServiceManager::GetInstance()->VideoWallGetLEDList(wall_test::kRoamingWall, lstLed);
        QVERIFY(lstLed.empty());
        QVERIFY(svc_test::WaitForEvents());
        QTRY_COMPARE(pPage->Table()->rowCount(), 0);
        oPanel.SetWallScene(nullptr);
    }
    oSvc.Stop();
}

QTEST_MAIN(tst_WallCtrlLed)
#include "tst_wall_ctrlled.moc"
