// The wall canvas's own drawing on the demo site's 2 x 2 wall of 1920 x 1080
// screens: cell fills, outlines and label colours by channel state, grid
// lines and black margins for the canvas's proportions, the right-drag hint,
// the window boxes of LED editing, the cell labels and the drawing cursor.

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/shot_util.h"
#include "tests/wall/wall_test_util.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

const WALL_ID DEMO_WALL = 1;        // 2 x 2, decoder 301, outputs 1..4 on screens 1..4
const DEV_ID DEMO_DECODER = 301;

// These are exact expected values. Background and cell fill differ by only 9 per channel (0x20
// against 0x29), so the pixel checks allow no colour tolerance.
const QRgb RGB_BACKGROUND = qRgb(0x20, 0x20, 0x20);
const QRgb RGB_CELL_FILL = qRgb(0x29, 0x29, 0x29);
const QRgb RGB_BLACK = qRgb(0, 0, 0);
const QRgb RGB_LABEL_ONLINE = qRgb(0xA9, 0xBF, 0xD7);
const QRgb RGB_LABEL_DIM = qRgb(0x99, 0x99, 0x99);
const QRgb RGB_HINT = qRgb(0x23, 0x3F, 0x62);

// Counts the pixels that match exactly, so blended glyph edges do not count. Both rectangle ends
// are inclusive, as QRect defines right() and bottom(), and the rectangle must lie inside the
// image. An empty rectangle yields 0.
int CountColour(const QImage& oImage, const QRect& rc, QRgb rgb)
{
    int n = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y) {
        for (int x = rc.left(); x <= rc.right(); ++x) {
            // The mask drops the alpha byte on both sides, leaving red, green and blue to decide.
            if ((oImage.pixel(x, y) & 0xffffff) == (rgb & 0xffffff))
                ++n;
        }
    }
    return n;
}

QString Hex(QRgb rgb)
{
    // Pads to six digits so that a failing QCOMPARE prints a readable colour: black becomes
    // #000000, the background #202020.
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace

// QtTest runs the slots in declared order and calls a test once per row of its _data slot. The
// demo service and the records read from it are shared by the whole run, so tests change copies of
// the records, and cleanup() restores the device state between rows.
class tst_WallSceneDraw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void cellsByChannelState_data();
    void cellsByChannelState();
    void gridAndMargins_data();
    void gridAndMargins();
    void hintOnlyWhereWindowsRoam_data();
    void hintOnlyWhereWindowsRoam();
    void hintText_data();
    void hintText();
    void hintDrawnForShownTab_data();
    void hintDrawnForShownTab();
    void windowBoxesInLedMode_data();
    void windowBoxesInLedMode();
    void cellText_data();
    void cellText();
    void drawingCursorAndWindows_data();
    void drawingCursorAndWindows();
    void noWallDrawsNothing();

private:
    // A shown canvas of the given size with the demo wall (record changed
    // by the caller first when given).
    std::unique_ptr<WallScene> MakeCanvas(const QSize& oSize, const CVideoWallInfo& oWall, const CRXCCapability& oCap,
                                          int nSceneMode = 1);
    // grab() renders visible child widgets along with the canvas's own painting. The tests index
    // the result with widget coordinates, which match image pixels at a device pixel ratio of 1.
    QImage Shot(WallScene* pCanvas) { return pCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    wall_test::DemoService m_oDemo;
    CServiceManager* m_pSvc = nullptr;
    // Read once in initTestCase(). A test that needs another type, login state or capability
    // alters its own copy, otherwise later tests would start from the changed record.
    CVideoWallInfo m_oWall;
    CRXCCapability m_oCap;
};

void tst_WallSceneDraw::initTestCase()
{
    // The service has to be running before the wall is queried. A failed check in this function
    // makes QtTest skip the tests, as their expected pixels rest on the 2 x 2 layout.
    QCOMPARE(m_oDemo.Start(), 0);
    m_pSvc = CServiceManager::GetInstance();
    QCOMPARE(m_pSvc->VideoWallGetWall(DEMO_WALL, m_oWall), 0);
    QCOMPARE(m_pSvc->VideoWallGetCap(m_oWall, m_oCap), 0);
    QCOMPARE(m_oWall.nColumns, 2);
    QCOMPARE(m_oWall.nRows, 2);
    int w = 0;
    int h = 0;
    // Here a non-zero result means success, unlike the calls above, which return 0. The screen
    // size is pinned because 2 x 1920 by 2 x 1080 gives the 16:9 shape behind the expected sizes.
    QVERIFY(CCommonUtil::GetRealPixel(m_oWall.nVideoFmt, w, h) != 0);
    QCOMPARE(QSize(w, h), QSize(1920, 1080));
}

void tst_WallSceneDraw::cleanupTestCase()
{
    m_oDemo.Stop();
}

// QtTest calls this after each data row, also when the row failed, so a decoder set offline or a
// forced query failure cannot leak into the next row.
void tst_WallSceneDraw::cleanup()
{
    svc_test::ClearFailures();
    svc_test::SetDeviceStatus(DEMO_DECODER, 1);
}

// Builds a parentless canvas owned by the returned pointer. Device states and forced failures must
// be set before this call, so that they are in place for whatever the canvas queries while taking
// the wall.
std::unique_ptr<WallScene> tst_WallSceneDraw::MakeCanvas(const QSize& oSize, const CVideoWallInfo& oWall,
                                                         const CRXCCapability& oCap, int nSceneMode)
{
    std::unique_ptr<WallScene> pCanvas(new WallScene(false));
    pCanvas->SetSceneMode(nSceneMode);
    // Large text, so that glyph stems show the label colour unblended.
    QFont oFont = pCanvas->font();
    // A pixel size, unlike a point size, does not vary with the screen's DPI, so the text measures
    // stay comparable between machines.
    oFont.setPixelSize(24);
    oFont.setBold(true);
    pCanvas->setFont(oFont);
    pCanvas->resize(oSize);
    pCanvas->show();
    // The arguments are const and often the shared members, so the call works on local copies and
    // the caller's records stay as they were.
    CVideoWallInfo oWallCopy = oWall;
    CRXCCapability oCapCopy = oCap;
    pCanvas->SetWallInfo(oWallCopy, oCapCopy);
    return pCanvas;
}

void tst_WallSceneDraw::cellsByChannelState_data()
{
    QTest::addColumn<int>("wallType");
    QTest::addColumn<int>("loginState");
    QTest::addColumn<bool>("decoderOffline");
    // The code that GetChnInfo is made to fail with; 0 leaves the query alone.
    QTest::addColumn<int>("queryFailure");
    QTest::addColumn<uint>("fill");
    QTest::addColumn<bool>("outlined");
    QTest::addColumn<uint>("label");

    QTest::newRow("online output") << 0 << 0 << false << 0 << RGB_BACKGROUND << false << RGB_LABEL_ONLINE;
    QTest::newRow("offline output") << 0 << 0 << true << 0 << RGB_CELL_FILL << true << RGB_LABEL_DIM;
    // Code 8 only dims the label and keeps the plain background, whereas code 1 in the next row
    // looks just like an offline output.
    QTest::newRow("query answers not found") << 0 << 0 << false << 8 << RGB_BACKGROUND << false << RGB_LABEL_DIM;
    QTest::newRow("query fails otherwise") << 0 << 0 << false << 1 << RGB_CELL_FILL << true << RGB_LABEL_DIM;
    // For wall type 3 the label follows the login state while fill and outline follow the decoder.
    // The last row separates the two: offline fill and outline, yet the online label colour.
    QTest::newRow("operator wall logged in") << 3 << 2 << false << 0 << RGB_BACKGROUND << false << RGB_LABEL_ONLINE;
    QTest::newRow("operator wall logged out") << 3 << 0 << false << 0 << RGB_BACKGROUND << false << RGB_LABEL_DIM;
    QTest::newRow("operator wall offline, logged in")
        << 3 << 2 << true << 0 << RGB_CELL_FILL << true << RGB_LABEL_ONLINE;
}

void tst_WallSceneDraw::cellsByChannelState()
{
    QFETCH(int, wallType);
    QFETCH(int, loginState);
    QFETCH(bool, decoderOffline);
    QFETCH(int, queryFailure);
    QFETCH(uint, fill);
    QFETCH(bool, outlined);
    QFETCH(uint, label);

    if (decoderOffline)
        QCOMPARE(svc_test::SetDeviceStatus(DEMO_DECODER, 0), 0);
    if (queryFailure)
        svc_test::FailOperation("GetChnInfo", queryFailure);
    CVideoWallInfo oWall = m_oWall;
    oWall.nType = wallType;
    oWall.nLoginState = loginState;

    // 400 x 300 shows the 3840 x 2160 wall as 400 x 225: cell 1 is 0,0 200 x 112.
    auto pCanvas = MakeCanvas(QSize(400, 300), oWall, m_oCap);
    QCOMPARE(pCanvas->GetDrawWidth(), 400);
    QCOMPARE(pCanvas->GetDrawHeight(), 225);
    const QImage oShot = Shot(pCanvas.get());

    // The probe lies 10 pixels into cell 1. The final check of this test uses the same offset in
    // the diagonal cell: 200 + 10 and 112 + 10 give 210,122.
    QCOMPARE(Hex(oShot.pixel(10, 10)), Hex(fill));
    // The outline is probed on the left and top edges of cell 1. Its right and bottom borders
    // carry black grid lines at x 200 and y 112 in any state, so they could not tell an outlined
    // cell from a plain one.
    const QRgb rgbEdge = outlined ? RGB_BLACK : RGB_BACKGROUND;
    QCOMPARE(Hex(oShot.pixel(0, 20)), Hex(rgbEdge));
    QCOMPARE(Hex(oShot.pixel(100, 0)), Hex(rgbEdge));

    // Covers x 3 to 196 and y 3 to 108, which keeps 3 pixels clear of each border of the 200 x 112
    // cell.
    const QRect rcInside(3, 3, 194, 106);
    // The expected colour must appear and the other label colour must be absent, so a label drawn
    // in both colours fails too.
    const QRgb rgbOther = label == RGB_LABEL_ONLINE ? RGB_LABEL_DIM : RGB_LABEL_ONLINE;
    QVERIFY2(CountColour(oShot, rcInside, label) > 0, qPrintable(Hex(label)));
    QCOMPARE(CountColour(oShot, rcInside, rgbOther), 0);
    // Every cell of the wall is drawn the same way.
    QCOMPARE(Hex(oShot.pixel(210, 122)), Hex(fill));
}

void tst_WallSceneDraw::gridAndMargins_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<int>("gridX");
    QTest::addColumn<int>("gridY");

    // Wider than the wall: margin below; taller-limited: margin to the right.
    QTest::newRow("margin below") << QSize(400, 300) << QSize(400, 225) << 200 << 112;
    // Height is the limit here: 200 * 16 / 9 is 355.5, cut to 355, which leaves a strip 245 pixels
    // wide. The grid lines sit at the halves, 355 / 2 = 177 and 200 / 2 = 100.
    QTest::newRow("margin right") << QSize(600, 200) << QSize(355, 200) << 177 << 100;
    QTest::newRow("odd sizes") << QSize(333, 333) << QSize(333, 186) << 166 << 93;
}

void tst_WallSceneDraw::gridAndMargins()
{
    QFETCH(QSize, canvas);
    QFETCH(QSize, drawn);
    QFETCH(int, gridX);
    QFETCH(int, gridY);

    auto pCanvas = MakeCanvas(canvas, m_oWall, m_oCap);
    QCOMPARE(QSize(pCanvas->GetDrawWidth(), pCanvas->GetDrawHeight()), drawn);
    const QImage oShot = Shot(pCanvas.get());

    // Grid lines between the screens and on the drawing area's far edges.
    QCOMPARE(Hex(oShot.pixel(gridX, 5)), Hex(RGB_BLACK));
    // Sampling near the far end as well as the near end shows that the line crosses both rows of
    // screens.
    QCOMPARE(Hex(oShot.pixel(gridX, drawn.height() - 5)), Hex(RGB_BLACK));
    QCOMPARE(Hex(oShot.pixel(5, gridY)), Hex(RGB_BLACK));
    QCOMPARE(Hex(oShot.pixel(drawn.width() - 5, gridY)), Hex(RGB_BLACK));
    // Two pixels past the line the background must be back, which bounds the line's thickness on
    // that side.
    QCOMPARE(Hex(oShot.pixel(gridX + 2, 5)), Hex(RGB_BACKGROUND));
    QCOMPARE(Hex(oShot.pixel(5, gridY + 2)), Hex(RGB_BACKGROUND));

    // The strip beyond the drawing area is black whole.
    const QRect rcMargin = drawn.width() < canvas.width()
                               ? QRect(drawn.width(), 0, canvas.width() - drawn.width(), canvas.height())
                               : QRect(0, drawn.height(), canvas.width(), canvas.height() - drawn.height());
    // An empty strip would make the next check compare 0 with 0 and pass without testing anything.
    QVERIFY(!rcMargin.isEmpty());
    // For the 400 x 300 canvas the strip is 400 x 75, so 30000 pixels must be black.
    QCOMPARE(CountColour(oShot, rcMargin, RGB_BLACK), rcMargin.width() * rcMargin.height());
}

void tst_WallSceneDraw::hintOnlyWhereWindowsRoam_data()
{
    QTest::addColumn<int>("sceneMode");
    QTest::addColumn<bool>("roaming");
    QTest::addColumn<bool>("kvm");
    QTest::addColumn<bool>("shown");

    QTest::newRow("wall operation, roaming") << 1 << true << false << true;
    QTest::newRow("task editor, roaming") << 2 << true << false << true;
    QTest::newRow("picker dialog") << 0 << true << false << false;
    QTest::newRow("windows cannot roam") << 1 << false << false << false;
    // Kvm mode wins over roaming: this row differs from the first one only in that flag.
    QTest::newRow("kvm page") << 1 << true << true << false;
}

void tst_WallSceneDraw::hintOnlyWhereWindowsRoam()
{
    QFETCH(int, sceneMode);
    QFETCH(bool, roaming);
    QFETCH(bool, kvm);
    QFETCH(bool, shown);

    CRXCCapability oCap = m_oCap;
    // Set in both directions, so the result does not depend on what the demo wall reports.
    oCap.bRoaming = roaming ? 1 : 0;
    // Built by hand because MakeCanvas has no way to set kvm mode ahead of SetWallInfo(). The font
    // stays at its default here.
    std::unique_ptr<WallScene> pCanvas(new WallScene(false));
    pCanvas->SetSceneMode(sceneMode);
    pCanvas->SetKvmMode(kvm);
    pCanvas->resize(400, 300);
    pCanvas->show();
    CVideoWallInfo oWall = m_oWall;
    pCanvas->SetWallInfo(oWall, oCap);
    const QImage oShot = Shot(pCanvas.get());

    // The hint box sits on the top edge, 24 pixels high (the icon's height).
    const int nHint = CountColour(oShot, QRect(0, 0, 400, 24), RGB_HINT);
    QCOMPARE(nHint > 0, shown);
    if (shown) {
        // Centred over the drawn wall, clear of the bottom margin.
        QCOMPARE(CountColour(oShot, QRect(0, 24, 400, 276), RGB_HINT), 0);
        QVERIFY(oShot.pixel(200, 12) != RGB_BACKGROUND);
    }
}

void tst_WallSceneDraw::hintText_data()
{
    QTest::addColumn<int>("showType");
    QTest::addColumn<QString>("text");

    QTest::newRow("windows") << 0 << QStringLiteral("Right-click and drag to open a window");
    QTest::newRow("virtual LEDs") << 1 << QStringLiteral("Right-click and drag to create virtual LED");
    QTest::newRow("background pictures") << 2 << QStringLiteral("Right-click and drag to create BaseMap");
    // A show type without a text of its own falls back to the window text.
    QTest::newRow("anything else") << 7 << QStringLiteral("Right-click and drag to open a window");
}

// Asks for the text without grabbing the canvas, so the capability needs no roaming flag set here.
void tst_WallSceneDraw::hintText()
{
    QFETCH(int, showType);
    QFETCH(QString, text);
    auto pCanvas = MakeCanvas(QSize(400, 300), m_oWall, m_oCap);
    pCanvas->SetShowType(showType);
    QCOMPARE(pCanvas->GetHintText(), text);
}

void tst_WallSceneDraw::hintDrawnForShownTab_data()
{
    QTest::addColumn<int>("showType");
    QTest::newRow("virtual LEDs") << 1;
    QTest::newRow("background pictures") << 2;
    QTest::newRow("back to windows") << 0;
}

void tst_WallSceneDraw::hintDrawnForShownTab()
{
    QFETCH(int, showType);
    CRXCCapability oCap = m_oCap;
    // Without roaming the hint is not painted and the scan below would find nothing.
    oCap.bRoaming = 1;
    auto pCanvas = MakeCanvas(QSize(1000, 400), m_oWall, oCap);
    // Another tab first, then the one under test, as the panel's buttons do.
    pCanvas->SetShowType(showType == 0 ? 1 : 0);
    pCanvas->SetShowType(showType);
    const QImage oShot = Shot(pCanvas.get());
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_hint_%1.png").arg(showType)));
    // The box is as wide as its own text: its first and last fill pixels on
    // the middle row.
    int nLeft = -1;
    int nRight = -1;
    for (int x = 0; x < oShot.width(); ++x) {
        // Row 12 is the middle of the 24 pixel high box. The first match fixes the left end and
        // later matches keep moving the right end, so gaps made by icon and glyph pixels do not
        // matter.
        if (oShot.pixel(x, 12) == RGB_HINT) {
            if (nLeft < 0)
                nLeft = x;
            nRight = x;
        }
    }
    QVERIFY(nLeft >= 0);
    const QPixmap oIcon(QStringLiteral(":/pic/status/right-click-icon.png"));
    // The width is built from the canvas's own font and current text. A text 400 pixels wide with
    // a 24 pixel icon, for example, gives 400 + 8 + 24 + 32 = 464.
    const int nExpected =
        QFontMetrics(pCanvas->font()).boundingRect(pCanvas->GetHintText()).width() + 8 + oIcon.width() + 32;
    // Both ends are inclusive, hence the + 1. Two pixels of difference are tolerated.
    QVERIFY2(qAbs(nRight - nLeft + 1 - nExpected) <= 2,
             qPrintable(QStringLiteral("%1 drawn, %2 for \"%3\"")
                            .arg(nRight - nLeft + 1)
                            .arg(nExpected)
                            .arg(pCanvas->GetHintText())));
}

void tst_WallSceneDraw::windowBoxesInLedMode_data()
{
    QTest::addColumn<int>("showType");
    QTest::addColumn<bool>("boxed");

    QTest::newRow("virtual LEDs") << 1 << true;
    QTest::newRow("background pictures") << 2 << false;
}

void tst_WallSceneDraw::windowBoxesInLedMode()
{
    QFETCH(int, showType);
    QFETCH(bool, boxed);

    auto pCanvas = MakeCanvas(QSize(400, 300), m_oWall, m_oCap);
    CVideoWallScene oScene;
    CVideoWallSceneWndBean oWnd;
    oWnd.m_nWndId = 1;
    oWnd.m_nWndNo = 1;
    // One screen spans 10080 units in each direction and 200 x 112 pixels here, so 2520 is a
    // quarter of a screen (50 and 28 pixels) and 5040 is half (100 and 56).
    oWnd.m_rcWnd = QRectF(2520, 2520, 5040, 5040);     // widget 50,28 100 x 56
    oScene.m_lstWnd.push_back(oWnd);
    pCanvas->SetScene(oScene);
    pCanvas->SetShowType(showType);
    pCanvas->RefreshBackground();
    // The window's own widget must be hidden in both tabs. A visible one would be part of the grab
    // and cover the spot where the canvas draws its box.
    QVERIFY(!pCanvas->GetScreenList().first()->isVisible());
    const QImage oShot = Shot(pCanvas.get());

    // With the box's corner at 50,28, the first probe is 5 pixels inside it, the second on its
    // left edge and the third 5 pixels outside to the left.
    QCOMPARE(Hex(oShot.pixel(55, 33)), Hex(boxed ? RGB_CELL_FILL : RGB_BACKGROUND));
    QCOMPARE(Hex(oShot.pixel(50, 34)), Hex(boxed ? RGB_BLACK : RGB_BACKGROUND));
    QCOMPARE(Hex(oShot.pixel(45, 33)), Hex(RGB_BACKGROUND));
}

void tst_WallSceneDraw::cellText_data()
{
    // QtTest requires the row value to have exactly the column's type, hence the qint64 casts in
    // the rows.
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<bool>("decoderOffline");
    QTest::addColumn<QString>("text");

    QTest::newRow("online output") << qint64(MakeChnId(1, DEMO_DECODER)) << false
                                   << QStringLiteral("Decoder 1:Decoder 1 Output 1");
    QTest::newRow("another output") << qint64(MakeChnId(4, DEMO_DECODER)) << false
                                    << QStringLiteral("Decoder 1:Decoder 1 Output 4");
    QTest::newRow("offline output") << qint64(MakeChnId(1, DEMO_DECODER)) << true
                                    << QStringLiteral("Channel Offline");
    QTest::newRow("not bound") << qint64(-1) << false << QStringLiteral("Not Bound");
    // The demo decoder's outputs on this wall are 1 to 4, so 77 names none of them. The text is
    // then empty, unlike the unbound id -1, which has a text of its own.
    QTest::newRow("unknown channel") << qint64(MakeChnId(77, DEMO_DECODER)) << false << QString();
}

void tst_WallSceneDraw::cellText()
{
    QFETCH(qint64, chn);
    QFETCH(bool, decoderOffline);
    QFETCH(QString, text);
    if (decoderOffline)
        QCOMPARE(svc_test::SetDeviceStatus(DEMO_DECODER, 0), 0);
    auto pCanvas = MakeCanvas(QSize(400, 300), m_oWall, m_oCap);
    // The id is passed in directly, so rows such as -1 and 77 need no change to the wall's
    // bindings.
    QCOMPARE(pCanvas->GetCellText(chn), text);
}

void tst_WallSceneDraw::drawingCursorAndWindows_data()
{
    QTest::addColumn<int>("showType");
    QTest::addColumn<bool>("rightDown");
    QTest::addColumn<int>("cursor");

    QTest::newRow("windows, right held") << 0 << true << int(Qt::CrossCursor);
    QTest::newRow("windows, released") << 0 << false << int(Qt::ArrowCursor);
    // The cross belongs to the windows tab alone: with virtual LEDs shown, holding the button
    // leaves the arrow.
    QTest::newRow("virtual LEDs, right held") << 1 << true << int(Qt::ArrowCursor);
}

void tst_WallSceneDraw::drawingCursorAndWindows()
{
    QFETCH(int, showType);
    QFETCH(bool, rightDown);
    QFETCH(int, cursor);

    auto pCanvas = MakeCanvas(QSize(400, 300), m_oWall, m_oCap);
    CVideoWallScene oScene;
    for (int i = 1; i <= 2; ++i) {
        CVideoWallSceneWndBean oWnd;
        oWnd.m_nWndId = i;
        oWnd.m_nWndNo = i;
        // Gives x 0 for the first window and 10080 for the second, so they lie side by side, one
        // screen each, in the top row.
        oWnd.m_rcWnd = QRectF((i - 1) * 10080, 0, 10080, 10080);
        oScene.m_lstWnd.push_back(oWnd);
    }
    pCanvas->SetScene(oScene);
    pCanvas->SetShowType(showType);
    // The opposite state goes first so that the call under test is a real change. The released row
    // thus checks that the cross turns back into the arrow.
    pCanvas->SetDrawing(!rightDown);
    pCanvas->SetDrawing(rightDown);

    QCOMPARE(int(pCanvas->cursor().shape()), cursor);
    QCOMPARE(pCanvas->GetScreenList().size(), 2);
    // The windows take the drawing state in both tabs, even where the cursor stays an arrow.
    for (WallScreen* pScreen : pCanvas->GetScreenList())
        QCOMPARE(pScreen->IsDrawing(), rightDown);
}

void tst_WallSceneDraw::noWallDrawsNothing()
{
    // Without columns and rows the canvas paints nothing of its own and
    // neither drawing nor painting fails.
    std::unique_ptr<WallScene> pCanvas(new WallScene(false));
    // SetWallInfo() is never called on this canvas, so its columns and rows stay unset through
    // show, refresh and grab.
    pCanvas->resize(200, 100);
    pCanvas->show();
    pCanvas->RefreshBackground();
    QCOMPARE(pCanvas->GetDrawWidth(), 0);
    const QImage oShot = Shot(pCanvas.get());
    QCOMPARE(CountColour(oShot, oShot.rect(), RGB_BACKGROUND), 0);
    // SetShowType() was not called either, so the initial show type already yields the window
    // text.
    QCOMPARE(pCanvas->GetHintText(), QStringLiteral("Right-click and drag to open a window"));
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_WallSceneDraw)
#include "tst_wall_scene_draw.moc"
