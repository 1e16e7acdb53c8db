// Virtual LEDs on the canvas of the demo site's roaming wall (3 x 3 screens
// of 1920 x 1080): adding and editing through the LED editor with its checks
// in their order and the wall's limits, the area check, moving, enabling and
// deleting LED panes, the automatic size and the service's LED notices.

#include "wall/canvas/led_text_layout.h"
#include "wall/canvas/wall_ledinfo.h"
#include "wall/canvas/wall_ledpane.h"
#include "wall/canvas/wall_paneledstatus.h"
#include "wall/canvas/wall_scene.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QDateTime>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Runs the canvas of a wall against a demo service and compares what the service stores with what
// the canvas shows. A test stores LEDs with Store, builds the canvas with Canvas and drives the
// LED editor through RunEditor, which presses OK without a modal dialog. Stored reads the service
// back at once, while panes that are added, disabled or deleted follow only after Deliver has let
// the notices through. LED areas are written in output pixels and stored in position units. The
// alarm test at the end builds a canvas of its own on another wall.
const WALL_ID kWall = wall_test::kRoamingWall;
// Output pixels to position units on this wall: 10080 per 1920 x 1080 screen.
const double kUnitsX = 10080.0 / 1920.0;
// The two scales differ: 5.25 units per pixel across but 9.333... down. The second has no exact
// binary value, so heights converted back to pixels need rounding before they are compared.
const double kUnitsY = 10080.0 / 1080.0;

// Takes left, top, width and height, not two corners. For example, pixels (960, 400, 960, 200)
// become (5040, 3733.33, 5040, 1866.67) in units.
QRectF PixelArea(double x, double y, double w, double h)
{
    return QRectF(x * kUnitsX, y * kUnitsY, w * kUnitsX, h * kUnitsY);
}

// The rectangle is in pixels and is converted here. Type 0 is a text and 1 a clock; a scroll mode
// other than 0 makes a scrolling text. No id is set, so tests read the id from Stored() after
// storing.
CVideoWallLEDBean StoredText(const QRectF& rcPixel, int nScroll = 0, int nType = 0)
{
    CVideoWallLEDBean oLed;
    oLed.nLedType = nType;
    oLed.rcArea = PixelArea(rcPixel.x(), rcPixel.y(), rcPixel.width(), rcPixel.height());
    oLed.strText = "stored";
    oLed.oFont.nScrollMode = nScroll;
    oLed.oFont.nSize = 48;
    return oLed;
}

// The LED's row of the wall: a strip 100 pixels high at row i.
QRectF Row(int i)
{
    // Neighbouring rows share an edge and do not overlap, so a test can stack rows and still leave
    // space further down, such as the free area at pixel 1000 below rows 0 to 7.
    return QRectF(0, i * 100, 1920, 100);
}

// The part of an editor session that differs between tests: it fills in the open editor, and
// RunEditor presses OK afterwards.
typedef std::function<void(WallLedInfo*)> Fill;

// Values are whole output pixels, as a user would type them; the editor does the conversion to
// position units.
void SetFields(WallLedInfo* p, int x, int y, int w, int h)
{
    p->LeftEdit()->setText(QString::number(x));
    p->TopEdit()->setText(QString::number(y));
    p->WidthEdit()->setText(QString::number(w));
    p->HeightEdit()->setText(QString::number(h));
}

void SelectData(QComboBox* pCombo, int nData)
{
    // The entry is picked by its data value, not its place in the list, because the entries
    // offered depend on the capability. With no match findData gives -1, which leaves the combo
    // box without a selection.
    pCombo->setCurrentIndex(pCombo->findData(nData));
}

} // namespace

// Holds one service, one canvas and one notice capture for the data row that is running. RunEditor
// works on m_pCanvas, so Canvas() has to come first. LEDs stored before Canvas() are loaded with
// it; those stored later need Deliver or another load.
class tst_WallSceneLed : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each data row, not just each test function, so LEDs
    // stored for one row do not count towards the limits in the next.
    void init();
    void cleanup();

    void addStoresAndNoticeShowsThePane();
    void cancelRemovesThePreview();
    void checksInTheirOrder_data();
    void checksInTheirOrder();
    void limitsCountTheOthersOnEdit_data();
    void limitsCountTheOthersOnEdit();
    void touchingEdgesDoNotOverlap_data();
    void touchingEdgesDoNotOverlap();
    void unboundScreenRefused();
    void clockStoredWithItsSavingRule();
    void customSizeKeepsTheDecoderLimits();
    void spacingKeptWithinTheDecoderLimit();
    void pastedLinesKeepTheFirst();
    void editorHasTheWallsOwnCapability();
    void closeAsksFirst();
    void moveStoresOrGoesBack();
    void enableAndDisable();
    void autoSizeGrowsTheArea();
    void availabilityRule_data();
    void availabilityRule();
    void deletedLedLeavesTheCanvas();
    void alarmTaskTextShownWhileItPlays();

private:
    // The canvas on the wall with its LEDs loaded (its capability changed by
    // fnEdit first when given).
    WallScene* Canvas(const wall_test::WallEdit& fnEdit = {});
    void Store(const CVideoWallLEDBean& oLed);
    // Runs the editor of a new LED (or of lEditId) with fnFill, presses OK,
    // answers whether it was accepted; the editor is cancelled otherwise.
    bool RunEditor(const Fill& fnFill, COMMON_ID lEditId = 0);
    std::list<CVideoWallLEDBean> Stored();
    // Lets the service's notices reach the canvas.
    void Deliver();

    // Declared before the canvas and so destroyed after it, in the same order that cleanup
    // follows.
    wall_test::DemoService m_oSvc;
    std::unique_ptr<WallScene> m_pCanvas;
    std::unique_ptr<test_notices::Notices> m_pNotices;
};


// The task's text "${0} ${1}" for the lobby camera's alarm at 1800000000
// (2027-01-15 08:00:00 UTC), the time shown in the local zone.
static QString expectedBanner()
{
    return QStringLiteral("Lobby PTZ ")
           + QDateTime::fromSecsSinceEpoch(1800000000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void tst_WallSceneLed::initTestCase()
{
    // The type is registered under this name so that signals carrying it can be queued and
    // recorded by a signal spy.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    wall_test::RegisterCanvasMetaTypes();
}

void tst_WallSceneLed::init()
{
    QCOMPARE(m_oSvc.Start(), 0);
    // A new capture per row: tests compare the first notice or the whole list, so a notice left
    // from an earlier row would spoil the result.
    m_pNotices.reset(new test_notices::Notices);
}

void tst_WallSceneLed::cleanup()
{
    // The handler is static and outlives the canvas. The one set in closeAsksFirst refers to that
    // test's local variables, so it must not stay in place for the next test.
    WallScene::SetQuestionHandler({});
    // The canvas goes before the service stops, because it reads from the service and receives its
    // notices.
    m_pCanvas.reset();
    m_pNotices.reset();
    m_oSvc.Stop();
}

WallScene* tst_WallSceneLed::Canvas(const wall_test::WallEdit& fnEdit)
{
    m_pCanvas = wall_test::MakeCanvas(kWall, true, 1, fnEdit);
    // Loading comes after fnEdit has been applied by MakeCanvas, so the LEDs are shown under the
    // changed wall and capability.
    m_pCanvas->LoadCurScene();
    // Show type 1 is the virtual LED view; under type 0 the windows are shown and the wall's own
    // LEDs are hidden.
    m_pCanvas->SetShowType(1);
    return m_pCanvas.get();
}

void tst_WallSceneLed::Store(const CVideoWallLEDBean& oLed)
{
    // The call gets a local copy, so the caller's record stays unchanged whatever the call does
    // with its argument.
    CVideoWallLEDBean oCopy = oLed;
    // A failed comparison marks the test as failed but returns only from this helper; the calling
    // test goes on.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallAddLED(kWall, oCopy), 0);
}

std::list<CVideoWallLEDBean> tst_WallSceneLed::Stored()
{
    // Read from the service and not from the canvas, so a test can tell a stored change from one
    // that is merely shown.
    std::list<CVideoWallLEDBean> lstLed;
    CServiceManager::GetInstance()->VideoWallGetLEDList(kWall, lstLed);
    return lstLed;
}

void tst_WallSceneLed::Deliver()
{
    // Two steps are needed: the first waits until the service has sent its notices, the second
    // runs the work they queued for the GUI thread. Without the second the canvas would still show
    // the old state.
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::processEvents();
}

bool tst_WallSceneLed::RunEditor(const Fill& fnFill, COMMON_ID lEditId)
{
    bool bAccepted = false;
    // Takes the place of running the dialog modally, which would block the test. It refers to
    // local variables of this call, so a test that opens another dialog later has to set a runner
    // again.
    m_pCanvas->SetDialogRunner([&](QDialog* pDlg) {
        WallLedInfo* p = qobject_cast<WallLedInfo*>(pDlg);
        if (!p)
            return int(QDialog::Rejected);
        fnFill(p);
        p->OkButton()->click();
        // The click leads to Accepted only if the editor's checks pass. After a refusal the result
        // is still Rejected, and returning that makes the canvas treat the session as cancelled.
        bAccepted = p->result() == QDialog::Accepted;
        return bAccepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    // Id 0 stands for a new LED, so an edited one must have an id other than 0.
    if (lEditId != 0) {
        m_pCanvas->OnEditlLed(lEditId);
    } else {
        QRectF oNone;
        m_pCanvas->OnAddLed(oNone);
    }
    // This is also false when the canvas refuses before it opens the editor, since the runner is
    // not called then.
    return bAccepted;
}

void tst_WallSceneLed::addStoresAndNoticeShowsThePane()
{
    WallScene* pCanvas = Canvas();
    QSignalSpy spyList(pCanvas, &WallScene::led_list_changed);
    const bool bOk = RunEditor([](WallLedInfo* p) {
        // A line break is a newline in the editor and in the pane's label but a carriage return in
        // the stored text, so the checks below expect "\r" from the service and "\n" from the
        // label.
        p->TextEdit()->setPlainText(QStringLiteral("Welcome\nVisitors"));
        // Pixels 960 to 2880 across: the LED lies over the first two screens, which a single LED
        // may do.
        SetFields(p, 960, 100, 1920, 200);
        SelectData(p->MoveModeCombo(), 1);
    });
    QVERIFY(bOk);
    // The preview is gone at once; the stored LED arrives with the notice.
    QVERIFY(!pCanvas->FindLedPane(-1));
    const std::list<CVideoWallLEDBean> lstLed = Stored();
    QCOMPARE(int(lstLed.size()), 1);
    const CVideoWallLEDBean& oLed = lstLed.front();
    QCOMPARE(QString::fromStdString(oLed.strText), QStringLiteral("Welcome\rVisitors"));
    QCOMPARE(oLed.oFont.nScrollMode, 1);
    QCOMPARE(oLed.rcArea.left(), 960 * kUnitsX);
    Deliver();
    QTRY_VERIFY(pCanvas->FindLedPane(oLed.lId));
    // At least one signal, since one stored LED may lead to more than one list change.
    QVERIFY(spyList.count() >= 1);
    WallLedPane* pPane = pCanvas->FindLedPane(oLed.lId);
    QCOMPARE(pPane->Label()->text(), QStringLiteral("Welcome\nVisitors"));
    QVERIFY(pPane->isVisible());
    QCOMPARE(int(pCanvas->GetLedList().size()), 1);
}

void tst_WallSceneLed::cancelRemovesThePreview()
{
    WallScene* pCanvas = Canvas();
    Store(StoredText(Row(0)));
    Deliver();
    // The LED was stored after the canvas had loaded, so it is loaded again to have the pane in
    // place before editing.
    m_pCanvas->LoadCurScene();
    const COMMON_ID lId = Stored().front().lId;
    m_pCanvas->SetDialogRunner([](QDialog* pDlg) {
        WallLedInfo* p = qobject_cast<WallLedInfo*>(pDlg);
        // Changing the text is enough to change the preview. Rejecting the dialog must then bring
        // back the old text, both in the pane and in the canvas's own list.
        p->TextEdit()->setPlainText(QStringLiteral("previewed"));
        return int(QDialog::Rejected);
    });
    m_pCanvas->OnEditlLed(lId);
    QCOMPARE(pCanvas->FindLedPane(lId)->Label()->text(), QStringLiteral("stored"));
    QCOMPARE(pCanvas->GetLedList().front().strText, std::string("stored"));
    QRectF oNone;
    m_pCanvas->OnAddLed(oNone);
    // Id -1 belongs to the preview of an LED that is not stored yet, and it must go when the
    // editor is cancelled.
    QVERIFY(!pCanvas->FindLedPane(-1));
    QCOMPARE(int(pCanvas->GetLedList().size()), 1);
}

void tst_WallSceneLed::checksInTheirOrder_data()
{
    QTest::addColumn<int>("stored");       // 0 none, 1 eight static, 2 two scrolling, 3 two clocks, 4 one at row 5
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("fields");     // an empty rect: the height field left empty
    QTest::addColumn<QString>("notice");
    // Free of the stored LEDs in this table: rows 0 to 7 end at pixel 800, so the overlap check
    // cannot be what refuses these rows.
    const QRect ok(0, 1000, 960, 100);
    // Three faults at once: a missing field, an empty text and a full wall. Only the first check
    // may report, which is how these rows fix the order.
    QTest::newRow("empty field first") << 1 << 0 << 0 << "" << QRect() << "Please complete the settings.";
    QTest::newRow("empty text before limits") << 1 << 0 << 0 << "" << ok << "The content cannot be empty.";
    QTest::newRow("static limit") << 1 << 0 << 0 << "x" << ok << "No more static LEDs allowed.";
    // Eight static texts are stored and no scrolling one, yet a scrolling text is refused: it
    // counts as a text too. The notice names the kind being added, not the kind that fills the
    // wall.
    QTest::newRow("text limit for scrolling too") << 1 << 0 << 1 << "x" << ok << "No more scrolling LEDs allowed.";
    QTest::newRow("scrolling limit") << 2 << 0 << 1 << "x" << ok << "No more scrolling LEDs allowed.";
    QTest::newRow("clock limit") << 3 << 1 << 0 << "" << ok << "No more Time type LEDs allowed.";
    // The area ends at pixel 6000 on a wall 5760 wide, so it breaks the range as well; the clock
    // limit has to be reported first.
    QTest::newRow("limits before the range") << 3 << 1 << 0 << "" << QRect(5000, 0, 1000, 100)
                                             << "No more Time type LEDs allowed.";
    // One pixel too far: 100 + 5661 = 5761, while the wall is 5760 pixels wide. In the next row
    // 3200 + 100 = 3300 goes past the height of 3240.
    QTest::newRow("range") << 0 << 0 << 0 << "x" << QRect(100, 0, 5661, 100) << "Width/height exceeds the range.";
    QTest::newRow("range in height") << 0 << 0 << 0 << "x" << QRect(0, 3200, 960, 100)
                                     << "Width/height exceeds the range.";
    // Row 5 covers pixels 500 to 600 down, and this area starts at 550. It passes the earlier
    // checks, so only the overlap is left to report.
    QTest::newRow("overlap last") << 4 << 0 << 0 << "x" << QRect(100, 550, 960, 100) << "Cannot overlap LEDs.";
}

void tst_WallSceneLed::checksInTheirOrder()
{
    QFETCH(int, stored);
    QFETCH(int, type);
    QFETCH(int, scroll);
    QFETCH(QString, text);
    QFETCH(QRect, fields);
    QFETCH(QString, notice);
    if (stored == 1)
        for (int i = 0; i < 8; ++i)
            Store(StoredText(Row(i)));
    if (stored == 2)
        for (int i = 0; i < 2; ++i)
            Store(StoredText(Row(i), 1));
    if (stored == 3)
        for (int i = 0; i < 2; ++i)
            Store(StoredText(Row(i), 0, 1));
    if (stored == 4)
        Store(StoredText(Row(5)));
    // Built after the LEDs are stored, so the editor's checks find them on the canvas.
    Canvas();
    const int nBefore = int(Stored().size());
    const bool bOk = RunEditor([&](WallLedInfo* p) {
        p->TypeCombo()->setCurrentIndex(type);
        p->TextEdit()->setPlainText(text);
        if (fields.isNull()) {
            // The other fields are filled in first so that the height is the only one missing.
            SetFields(p, 0, 0, 960, 100);
            p->HeightEdit()->clear();
        } else {
            SetFields(p, fields.x(), fields.y(), fields.width(), fields.height());
        }
        if (scroll)
            SelectData(p->MoveModeCombo(), scroll);
    });
    QVERIFY(!bOk);
    // value(0) gives an empty string when there was no notice, so a missing one fails the
    // comparison instead of reading past the list.
    QCOMPARE(m_pNotices->Texts().value(0), notice);
    QCOMPARE(int(Stored().size()), nBefore);
}

void tst_WallSceneLed::limitsCountTheOthersOnEdit_data()
{
    QTest::addColumn<int>("texts");        // stored static texts in rows 0..
    QTest::addColumn<int>("scrolling");    // stored scrolling texts after them
    QTest::addColumn<int>("edited");       // 0 the first static, 1 the first scrolling, 2 a stored clock
    QTest::addColumn<int>("toType");
    QTest::addColumn<int>("toScroll");
    QTest::addColumn<QString>("notice");   // empty: stored
    // The edited LED itself is left out of the count. Turning a clock into a text meets eight
    // other texts and is refused, while editing one of eight texts meets only seven and is stored.
    QTest::newRow("clock turned into text at the limit") << 8 << 0 << 2 << 0 << 0 << "No more static LEDs allowed.";
    QTest::newRow("static turned scrolling at the limit") << 1 << 2 << 0 << 0 << 1 << "No more scrolling LEDs allowed.";
    QTest::newRow("scrolling edited at the limit") << 1 << 2 << 1 << 0 << 1 << "";
    QTest::newRow("static edited at the text limit") << 8 << 0 << 0 << 0 << 0 << "";
    QTest::newRow("clock edited at the clock limit") << 0 << 0 << 2 << 1 << 0 << "";
}

void tst_WallSceneLed::limitsCountTheOthersOnEdit()
{
    QFETCH(int, texts);
    QFETCH(int, scrolling);
    QFETCH(int, edited);
    QFETCH(int, toType);
    QFETCH(int, toScroll);
    QFETCH(QString, notice);
    int nRow = 0;
    for (int i = 0; i < texts; ++i)
        Store(StoredText(Row(nRow++)));
    for (int i = 0; i < scrolling; ++i)
        Store(StoredText(Row(nRow++), 1));
    // Two clocks are stored in every row, which is the clock limit; editing one of them leaves one
    // other and must pass.
    Store(StoredText(Row(nRow++), 0, 1));
    Store(StoredText(Row(nRow++), 0, 1));
    COMMON_ID lEdit = 0;
    for (const CVideoWallLEDBean& oLed : Stored()) {
        // Maps an LED to the numbers of the "edited" column: clocks are 2 whatever their scroll
        // mode, scrolling texts 1 and static texts 0. The first match is kept.
        const int nKind = oLed.nLedType == 1 ? 2 : oLed.oFont.nScrollMode != 0 ? 1 : 0;
        if (nKind == edited && lEdit == 0)
            lEdit = oLed.lId;
    }
    QVERIFY(lEdit > 0);
    Canvas();
    const bool bOk = RunEditor(
        [&](WallLedInfo* p) {
            p->TypeCombo()->setCurrentIndex(toType);
            // Text and movement are set only when the LED ends up as a text.
            if (toType == 0) {
                p->TextEdit()->setPlainText(QStringLiteral("edited"));
                SelectData(p->MoveModeCombo(), toScroll);
            }
        },
        lEdit);
    if (notice.isEmpty()) {
        QVERIFY(bOk);
        QCOMPARE(m_pNotices->Count(), 0);
    } else {
        QVERIFY(!bOk);
        QCOMPARE(m_pNotices->Texts().value(0), notice);
    }
}

void tst_WallSceneLed::touchingEdgesDoNotOverlap_data()
{
    // The stored LED covers pixels 960..1920 x 400..600.
    QTest::addColumn<QRect>("fields");
    QTest::addColumn<bool>("stored");
    // Pixels 0 to 960 meet the stored LED exactly at 960. Moved 10 pixels to the right, as in
    // "overlapping its left side", the area ends at 970 and is refused.
    QTest::newRow("touching its left edge") << QRect(0, 400, 960, 200) << true;
    QTest::newRow("touching its right edge") << QRect(1920, 400, 960, 200) << true;
    QTest::newRow("touching its top edge") << QRect(960, 200, 960, 200) << true;
    QTest::newRow("touching its bottom edge") << QRect(960, 600, 960, 200) << true;
    QTest::newRow("overlapping its left side") << QRect(10, 400, 960, 200) << false;
    QTest::newRow("overlapping its top side") << QRect(960, 210, 960, 200) << false;
}

void tst_WallSceneLed::touchingEdgesDoNotOverlap()
{
    QFETCH(QRect, fields);
    QFETCH(bool, stored);
    Store(StoredText(QRectF(960, 400, 960, 200)));
    Canvas();
    const bool bOk = RunEditor([&](WallLedInfo* p) {
        p->TextEdit()->setPlainText(QStringLiteral("next"));
        SetFields(p, fields.x(), fields.y(), fields.width(), fields.height());
    });
    QCOMPARE(bOk, stored);
    // The count includes the LED stored at the start, so a refusal leaves one.
    QCOMPARE(int(Stored().size()), stored ? 2 : 1);
    if (!stored)
        QCOMPARE(m_pNotices->Texts(), QStringList(QStringLiteral("Cannot overlap LEDs.")));
}

void tst_WallSceneLed::unboundScreenRefused()
{
    // Only the canvas's copy of the wall changes. The first entry belongs to the lowest screen
    // number, screen 1 at the top left, where the area entered below lies.
    Canvas([](CVideoWallInfo& oWall, CRXCCapability&) { oWall.mapBind.erase(oWall.mapBind.begin()); });
    const bool bOk = RunEditor([](WallLedInfo* p) {
        p->TextEdit()->setPlainText(QStringLiteral("x"));
        SetFields(p, 100, 100, 960, 100);
    });
    QVERIFY(!bOk);
    QCOMPARE(m_pNotices->Texts(),
             QStringList(QStringLiteral("Cannot use virtual LED on areas not bound to a decoding channel.")));
    QVERIFY(Stored().empty());
}

void tst_WallSceneLed::clockStoredWithItsSavingRule()
{
    Canvas();
    const bool bOk = RunEditor([](WallLedInfo* p) {
        p->TypeCombo()->setCurrentIndex(1);
        // The click turns the part off, so the flag string expected below has "0" for part 6,
        // counted from 0 at the right, and "1" for the six parts before it.
        p->PartBox(6)->click();     // the weekday off
        SetFields(p, 0, 0, 1920, 200);
    });
    QVERIFY(bOk);
    const CVideoWallLEDBean oLed = Stored().front();
    QCOMPARE(oLed.nLedType, 1);
    QCOMPARE(oLed.oClockStyle.strShowFlags, std::string("0000111111"));
    QCOMPARE(oLed.nReserved1, 0);
    QVERIFY(oLed.strReserved.empty());
    QCOMPARE(oLed.nReserved3, 1);
    // A clock keeps its background, transparency and font twice, in the LED and in its clock
    // fields, and both must agree.
    QCOMPARE(oLed.nClockBgColor, oLed.nBgColor);
    QCOMPARE(oLed.nClockTransparent, oLed.nTransparent);
    QCOMPARE(oLed.oClockStyle.oFont.nColor, oLed.oFont.nColor);
    QCOMPARE(oLed.oClockStyle.oFont.nSize, oLed.oFont.nSize);
}

void tst_WallSceneLed::customSizeKeepsTheDecoderLimits()
{
    Canvas([](CVideoWallInfo&, CRXCCapability& oCap) { oCap.nMaxFontSize = 200; });
    int nSizeAt48 = 0, nSizeAt2000 = 0, nSliderMax = 0;
    QString strAfter2000;
    RunEditor([&](WallLedInfo* p) {
        p->TextEdit()->setPlainText(QStringLiteral("x"));
        SelectData(p->SizeCombo(), 8);
        nSliderMax = p->SizeSlider()->maximum();
        // 100 is entered first so that 48 is certainly a change. The working copy must follow it
        // at once, before editing is finished.
        p->SizeEdit()->setText(QStringLiteral("100"));
        p->SizeEdit()->setText(QStringLiteral("48"));
        nSizeAt48 = p->GetWorkingCopy().oFont.nSize;
        p->SizeEdit()->setText(QStringLiteral("2000"));
        // Emitted by hand because setText does not finish an edit as the Enter key or a lost focus
        // does. This is the point where 2000 has been brought down to the limit of 200.
        emit p->SizeEdit()->editingFinished();
        strAfter2000 = p->SizeEdit()->text();
        nSizeAt2000 = p->GetWorkingCopy().oFont.nSize;
        SetFields(p, 0, 0, 960, 300);
    });
    QCOMPARE(nSliderMax, 200);
    QCOMPARE(nSizeAt48, 48);
    QCOMPARE(strAfter2000, QStringLiteral("200"));
    QCOMPARE(nSizeAt2000, 200);
    QCOMPARE(Stored().front().oFont.nSize, 200);
}

void tst_WallSceneLed::spacingKeptWithinTheDecoderLimit()
{
    Canvas([](CVideoWallInfo&, CRXCCapability& oCap) { oCap.nMaxFontSpacing = 50; });
    const bool bOk = RunEditor([&](WallLedInfo* p) {
        p->TextEdit()->setPlainText(QStringLiteral("x"));
        SelectData(p->SizeCombo(), 8);
        p->SizeEdit()->setText(QStringLiteral("100"));
        SelectData(p->SpacingCombo(), 1);   // "3x": half the height, 50 pixels
        SetFields(p, 0, 0, 960, 300);
    });
    QVERIFY(bOk);
    const bool bWide = RunEditor([&](WallLedInfo* p) {
        p->TextEdit()->setPlainText(QStringLiteral("y"));
        SelectData(p->SizeCombo(), 8);
        p->SizeEdit()->setText(QStringLiteral("100"));
        SelectData(p->SpacingCombo(), 2);   // "5x": the height, 100 pixels
        // Placed clear of the first LED, which ends at pixel 300, so the spacing is the only
        // reason to refuse: 100 pixels against a limit of 50. The first LED's spacing was exactly
        // 50 and passed.
        SetFields(p, 0, 400, 960, 300);
    });
    QVERIFY(!bWide);
    QCOMPARE(m_pNotices->Texts(),
             QStringList(QStringLiteral("The font spacing exceeds the largest spacing of the device (50 px).")));
    QCOMPARE(int(Stored().size()), 1);
}

void tst_WallSceneLed::pastedLinesKeepTheFirst()
{
    Canvas();
    QString strText;
    RunEditor([&](WallLedInfo* p) {
        p->TextEdit()->setPlainText(QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix"));
        // Read back before OK is pressed: the edit itself drops the lines after the fourth, not
        // just the stored record.
        strText = p->TextEdit()->toPlainText();
        SetFields(p, 0, 0, 960, 400);
    });
    QCOMPARE(strText, QStringLiteral("one\ntwo\nthree\nfour"));
    QCOMPARE(Stored().front().strText, std::string("one\rtwo\rthree\rfour"));
}

void tst_WallSceneLed::editorHasTheWallsOwnCapability()
{
    Canvas();
    QStringList lstSize;
    // No text is entered, so the editor is not accepted; the list is taken from it before OK is
    // pressed.
    RunEditor([&](WallLedInfo* p) {
        for (int i = 0; i < p->SizeCombo()->count(); ++i)
            lstSize << p->SizeCombo()->itemText(i);
    });
    // The roaming wall's decoder offers free sizes: "Auto" and "Custom"
    // (a capability of no wall offers none and the size types).
    QCOMPARE(lstSize, QStringList({QStringLiteral("Auto"), QStringLiteral("Custom")}));
}

void tst_WallSceneLed::closeAsksFirst()
{
    Store(StoredText(Row(0)));
    WallScene* pCanvas = Canvas();
    const COMMON_ID lId = Stored().front().lId;
    QStringList lstAsked;
    int nAnswer = 0;
    // The answer is taken by reference, so setting nAnswer changes what the next question gets: 0
    // keeps the LED and 1 deletes it.
    WallScene::SetQuestionHandler([&](const QString& strText) {
        lstAsked << strText;
        return nAnswer;
    });
    pCanvas->FindLedPane(lId)->Status()->CloseBtn()->click();
    QCOMPARE(lstAsked.size(), 1);
    QCOMPARE(int(Stored().size()), 1);
    nAnswer = 1;
    pCanvas->FindLedPane(lId)->Status()->CloseBtn()->click();
    // The service has dropped the LED already, but its pane stays until the notice is handled.
    QVERIFY(Stored().empty());
    Deliver();
    QTRY_VERIFY(!pCanvas->FindLedPane(lId));
}

void tst_WallSceneLed::moveStoresOrGoesBack()
{
    Store(StoredText(Row(0)));
    Store(StoredText(Row(3)));
    WallScene* pCanvas = Canvas();
    const CVideoWallLEDBean oFirst = Stored().front();
    WallLedPane* pPane = pCanvas->FindLedPane(oFirst.lId);
    // Rounded to whole units, because a move reports an integer rectangle; the checks compare with
    // this rounded area.
    QRect oFree = PixelArea(0, 1000, 1920, 100).toRect();
    pPane->OnLedMoved(oFree);
    QCOMPARE(Stored().front().rcArea, QRectF(oFree));
    QCOMPARE(pPane->GetArea(), QRectF(oFree));
    // Pixels 320 to 420 down cross the second LED at 300 to 400. The service must keep the area of
    // the first move.
    QRect oOnOther = PixelArea(100, 320, 1920, 100).toRect();
    pPane->OnLedMoved(oOnOther);
    QCOMPARE(Stored().front().rcArea, QRectF(oFree));
    QCOMPARE(m_pNotices->Texts(), QStringList(QStringLiteral("Cannot overlap LEDs.")));
}

void tst_WallSceneLed::enableAndDisable()
{
    Store(StoredText(Row(0)));
    WallScene* pCanvas = Canvas();
    const COMMON_ID lId = Stored().front().lId;
    pCanvas->FindLedPane(lId)->Status()->DisableBtn()->click();
    // The service changes at once; the pane's own state follows with the notice, so it is checked
    // after Deliver.
    QCOMPARE(Stored().front().nEnable, 0);
    Deliver();
    QTRY_VERIFY(!pCanvas->FindLedPane(lId)->IsLedEnabled());
    pCanvas->SetAllLedEnable(true);
    QCOMPARE(Stored().front().nEnable, 1);
}

void tst_WallSceneLed::autoSizeGrowsTheArea()
{
    WallScene* pCanvas = Canvas();
    // Only 20 pixels high, too low for a single line of 48, so the height has to grow for the two
    // lines of text.
    CVideoWallLEDBean oLed = StoredText(QRectF(0, 0, 960, 20));
    oLed.oFont.nSize = LedTextLayout::kAutoSize;
    oLed.strText = "one\rtwo";
    pCanvas->OnCalcAutoSize(oLed);
    // Measured 48 pixels high: one line of 48 fits... two need 96.
    QCOMPARE(oLed.oFont.nAutoSize, 48);
    QCOMPARE(qRound(oLed.rcArea.height() / kUnitsY), 96);
    // Near the bottom the area stops at the wall's edge.
    CVideoWallLEDBean oLow = oLed;
    // Two lines from pixel 3200 would end at 3296, past the wall's 3240, so the area is cut at the
    // edge.
    oLow.rcArea = PixelArea(0, 3200, 960, 20);
    pCanvas->OnCalcAutoSize(oLow);
    QCOMPARE(oLow.rcArea.bottom(), double(pCanvas->GetMaxYPos()));
}

void tst_WallSceneLed::availabilityRule_data()
{
    QTest::addColumn<int>("maxFont");
    QTest::addColumn<bool>("opens");
    // Both rows have two LEDs on a decoder that allows two. With -1 the editor still opens; with a
    // font limit of 100 the canvas refuses before any dialog appears.
    QTest::newRow("size types leave one more") << -1 << true;
    QTest::newRow("free sizes: full") << 100 << false;
}

void tst_WallSceneLed::availabilityRule()
{
    QFETCH(int, maxFont);
    QFETCH(bool, opens);
    Store(StoredText(Row(0)));
    Store(StoredText(Row(1)));
    Canvas([maxFont](CVideoWallInfo&, CRXCCapability& oCap) {
        oCap.nMaxLed = 2;
        oCap.nMaxTimeLed = 0;
        oCap.nMaxFontSize = maxFont;
    });
    bool bOpened = false;
    m_pCanvas->SetDialogRunner([&](QDialog*) {
        bOpened = true;
        return int(QDialog::Rejected);
    });
    QRectF oNone;
    m_pCanvas->OnAddLed(oNone);
    QCOMPARE(bOpened, opens);
    if (!opens)
        QCOMPARE(m_pNotices->Texts(), QStringList(QStringLiteral("No more LEDs allowed.")));
}

void tst_WallSceneLed::deletedLedLeavesTheCanvas()
{
    Store(StoredText(Row(0)));
    Store(StoredText(Row(1)));
    WallScene* pCanvas = Canvas();
    QCOMPARE(pCanvas->GetLedPanes().size(), 2);
    pCanvas->DeleteAllLeds();
    QVERIFY(Stored().empty());
    Deliver();
    QTRY_COMPARE(pCanvas->GetLedPanes().size(), 0);
}

// An alarm whose plan puts a task on the main wall shows the task's text,
// expanded, as a banner of that wall on the wall page's canvas while the
// task plays; it leaves with the task.
void tst_WallSceneLed::alarmTaskTextShownWhileItPlays()
{
    const WALL_ID kMain = 1;
    const CHN_ID kLobbyPtz = MakeChnId(1, 201);
    N_TIME_T now = 1800000000;
    // The service asks this function for the time and gets the current value of now, so adding to
    // now moves its clock. It is removed at the end of the test because it refers to a local
    // variable.
    svc_test::SetClock([&now] { return now; });
    m_pCanvas = wall_test::MakeCanvas(kMain, true, 1);
    m_pCanvas->LoadCurScene();
    m_pCanvas->SetShowType(1);
    WallScene* pCanvas = m_pCanvas.get();
    const int nBefore = pCanvas->GetLedPanes().size();
    svc_test::AlarmSpec spec;
    spec.nAlarmType = 904;
    spec.lSourceId = kLobbyPtz;
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    Deliver();
    QCOMPARE(svc_test::AlarmTaskOnWall(kMain), qint64(1));
    QTRY_COMPARE(pCanvas->GetLedPanes().size(), nBefore + 1);
    WallLedPane* pBanner = pCanvas->GetLedPanes().back();
    QCOMPARE(pBanner->Label()->text(), expectedBanner());
    QVERIFY(pCanvas->IsAlarmText(pBanner->GetLedId()));
    // Over the windows too, where the wall's own LEDs are hidden.
    pCanvas->SetShowType(0);
    QVERIFY(pBanner->isVisible());
    // childAt gives the topmost child at that point. It must be the banner or something inside it,
    // which shows that no window covers the text.
    QWidget* pTop = pCanvas->childAt(pBanner->geometry().center());
    QVERIFY(pTop == pBanner || pBanner->isAncestorOf(pTop));
    pCanvas->SetShowType(1);
    QVERIFY(pBanner->isVisible());
    // Moves the clock past the task's playing time; the step that follows lets the service notice
    // that the task has ended.
    now += 21;
    QCOMPARE(svc_test::StepAlarmTasks(), 0);
    Deliver();
    QTRY_COMPARE(pCanvas->GetLedPanes().size(), nBefore);
    svc_test::SetClock(nullptr);
}

// Supplies a main with the application object that widgets need. The generated moc file is
// included below because the test class is declared in a source file, not in a header.
QTEST_MAIN(tst_WallSceneLed)
#include "tst_wall_scene_led.moc"
