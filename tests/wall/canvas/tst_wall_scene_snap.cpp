// Window geometry of the wall canvas: corners snapping to screen edges,
// split edges snapping to screen boundaries, keeping a band on the wall, the
// minimum window size, fitting a band to the decoder's opening mode and the
// blocks of a split grid.

#include "wall/canvas/wall_scene.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/wall/wall_test_util.h"

#include <QtTest>

#include <memory>

namespace {

// A double, so fractions such as 1.5 * U or 3359.0 * U / 3840 need no casts in the rows below.
const double U = 10080;     // position units per screen

// A wall of nCols x nRows 1920 x 1080 screens, all bound unless listed.
CVideoWallInfo MakeWall(int nType, int nCols, int nRows, const QList<int>& lstUnbound = {})
{
    // Screens are numbered from 1 along the rows, so on a 3 x 3 wall screen 2 starts at (U, 0) and
    // screen 5 at (U, U). The placeWnd rows rely on this order and on channel 9000 + n.
    CVideoWallInfo oWall;
    oWall.lWallId = 77;
    oWall.lDevId = 302;
    oWall.nType = nType;
    oWall.nColumns = nCols;
    oWall.nRows = nRows;
    oWall.nVideoFmt = 20;   // 1920 x 1080
    for (int n = 1; n <= nCols * nRows; ++n) {
        // A screen listed as unbound gets no entry in mapBind, rather than an entry with an empty
        // channel.
        if (!lstUnbound.contains(n))
            oWall.mapBind[n].lChnId = 9000 + n;
    }
    return oWall;
}

} // namespace

// Qt Test runs the private slots and finds the rows of a test in the slot of the same name plus
// _data. Renaming one of the pair without the other leaves the test without its rows, and QFETCH
// then fails.
class tst_WallSceneSnap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void snapPoint_data();
    void snapPoint();
    void snapToCells_data();
    void snapToCells();
    void snapEdges_data();
    void snapEdges();
    void clampToWall_data();
    void clampToWall();
    void minSize_data();
    void minSize();
    void placeWnd_data();
    void placeWnd();
    void placeWndNotRxcLogs_data();
    void placeWndNotRxcLogs();
    void layoutRect_data();
    void layoutRect();

private:
    // A shown canvas of nWidth x nHeight on the wall with the capability.
    std::unique_ptr<WallScene> MakeCanvas(CVideoWallInfo oWall, CRXCCapability oCap, int nWidth = 600,
                                          int nHeight = 600);

    // One service serves the whole run: it starts before the first test and stops after the last,
    // while every canvas is local to its test.
    wall_test::DemoService m_oDemo;
};

void tst_WallSceneSnap::initTestCase()
{
    QCOMPARE(m_oDemo.Start(), 0);
}

void tst_WallSceneSnap::cleanupTestCase()
{
    // QVERIFY leaves the test function at once on failure, so placeWndNotRxcLogs can end with the
    // capture still running. This call ends it in that case.
    svc_test::StopLogCapture();
    m_oDemo.Stop();
}

// The caller owns the canvas, which is destroyed when the test function ends. It already has its
// size and is shown when the wall and capability arrive; layoutRect depends on the 600 pixel size
// passed through here.
std::unique_ptr<WallScene> tst_WallSceneSnap::MakeCanvas(CVideoWallInfo oWall, CRXCCapability oCap, int nWidth,
                                                         int nHeight)
{
    std::unique_ptr<WallScene> pCanvas(new WallScene(false));
    pCanvas->resize(nWidth, nHeight);
    pCanvas->show();
    pCanvas->SetWallInfo(oWall, oCap);
    return pCanvas;
}

void tst_WallSceneSnap::snapPoint_data()
{
    QTest::addColumn<QRectF>("cell");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("expected");

    const QRectF cell(U, U, U, U);     // 10080 .. 20160 both ways
    // The snap distance is below 500 units: 499 from the left edge moves to U, while the "500 away
    // stays" row keeps a point at exactly 500. Raising or lowering the limit by one breaks one of
    // the two rows.
    QTest::newRow("near left and top") << cell << QPointF(U + 499, U + 10) << QPointF(U, U);
    QTest::newRow("near right and bottom") << cell << QPointF(2 * U - 499, 2 * U - 1) << QPointF(2 * U, 2 * U);
    QTest::newRow("500 away stays") << cell << QPointF(U + 500, 2 * U - 500) << QPointF(U + 500, 2 * U - 500);
    QTest::newRow("middle stays") << cell << QPointF(1.5 * U, 1.5 * U) << QPointF(1.5 * U, 1.5 * U);
    // The axes are decided separately: x is 100 from the right edge and moves, y is 5040 from both
    // edges and stays.
    QTest::newRow("x snaps, y stays") << cell << QPointF(2 * U - 100, 1.5 * U) << QPointF(2 * U, 1.5 * U);
    QTest::newRow("on the edge") << cell << QPointF(U, 2 * U) << QPointF(U, 2 * U);
    // A point outside the cell is left alone as a whole. Here y is 10 below the top edge and would
    // snap, but x lies 1 unit left of the cell, so neither coordinate changes.
    QTest::newRow("just outside left untouched") << cell << QPointF(U - 1, U + 10) << QPointF(U - 1, U + 10);
    QTest::newRow("outside below untouched") << cell << QPointF(U + 10, 2 * U + 200)
                                             << QPointF(U + 10, 2 * U + 200);
}

void tst_WallSceneSnap::snapPoint()
{
    QFETCH(QRectF, cell);
    QFETCH(QPointF, point);
    QFETCH(QPointF, expected);
    // SnapPoint needs no canvas and changes the point in place, so the fetched input doubles as
    // the result.
    WallScene::SnapPoint(cell, point);
    QCOMPARE(point, expected);
}

// Each corner snaps within the screen it lies in. In the first row the top-left (400, 400) goes to
// (0, 0) of screen 1, and the bottom-right (2U - 400, U - 400) goes to the far corner (2U, U) of
// screen 2. Unlike in snapEdges, the wall's outer edges count here.
void tst_WallSceneSnap::snapToCells_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QRectF>("expected");

    // 3 x 3 wall
    QTest::newRow("band 400 inside two screens") << QRectF(QPointF(400, 400), QPointF(2 * U - 400, U - 400))
                                                 << QRectF(0, 0, 2 * U, U);
    QTest::newRow("corners far from edges stay") << QRectF(QPointF(2000, 3000), QPointF(U + 5000, U + 4000))
                                                 << QRectF(QPointF(2000, 3000), QPointF(U + 5000, U + 4000));
    // The top-left has x 100 past 2U, which snaps, and y 5000 past it, which stays. The
    // bottom-right, 1 and 499 short of 3U, reaches the corner of the wall.
    QTest::newRow("bottom-right at the far corner") << QRectF(QPointF(2 * U + 100, 2 * U + 5000), QPointF(3 * U - 1, 3 * U - 499))
                                                    << QRectF(QPointF(2 * U, 2 * U + 5000), QPointF(3 * U, 3 * U));
}

void tst_WallSceneSnap::snapToCells()
{
    QFETCH(QRectF, area);
    QFETCH(QRectF, expected);
    auto pCanvas = MakeCanvas(MakeWall(VIDEOWALL_TYPE_RXC, 3, 3), CRXCCapability());
    pCanvas->SnapToCells(area);
    QCOMPARE(area, expected);
}

void tst_WallSceneSnap::snapEdges_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QRectF>("expected");

    // The limit for edges is 108 units inclusive, from either side: U - 108 moves up to U and U +
    // 108 moves down to it. At 109 all four edges stay.
    QTest::newRow("108 away snaps")
        << QRectF(QPointF(U - 108, U + 108), QPointF(2 * U + 108, 3 * U - 108))
        << QRectF(QPointF(U, U), QPointF(2 * U, 3 * U));
    QTest::newRow("109 away stays")
        << QRectF(QPointF(U - 109, U + 109), QPointF(2 * U + 109, 3 * U - 109))
        << QRectF(QPointF(U - 109, U + 109), QPointF(2 * U + 109, 3 * U - 109));
    QTest::newRow("eighth boundary snaps") << QRectF(QPointF(7 * U + 50, 0), QPointF(8 * U - 50, U))
                                           << QRectF(QPointF(7 * U, 0), QPointF(8 * U, U));
    // Boundaries 1 to 8 are tried, so the left edge snaps to 8U while the right edge, 50 short of
    // 9U, stays. On 10 columns 9U is still an inner boundary, so it is the limit of eight that
    // keeps the edge, not the end of the wall.
    QTest::newRow("ninth boundary stays") << QRectF(QPointF(8 * U + 50, 0), QPointF(9 * U - 50, U))
                                          << QRectF(QPointF(8 * U, 0), QPointF(9 * U - 50, U));
    // Left and top are 50 from 0, well within 108, yet stay because 0 is not among the boundaries.
    // Right and bottom, 10 short of U, snap.
    QTest::newRow("wall edge 0 is no boundary") << QRectF(QPointF(50, 50), QPointF(U - 10, U - 10))
                                                << QRectF(QPointF(50, 50), QPointF(U, U));
}

void tst_WallSceneSnap::snapEdges()
{
    QFETCH(QRectF, area);
    QFETCH(QRectF, expected);
    // a wall of 10 columns: the static helper and the canvas's pass agree
    QList<QRectF> lstStatic{area};
    // Each call handles a single boundary n and changes the list in place, so the eight calls
    // together give the result that SnapToScreens must match.
    for (int n = 1; n <= 8; ++n)
        WallScene::SnapEdges(lstStatic, n);
    QCOMPARE(lstStatic.first(), expected);

    auto pCanvas = MakeCanvas(MakeWall(VIDEOWALL_TYPE_RXC, 10, 3), CRXCCapability());
    // The same rectangle twice shows that the pass treats later entries like the first and neither
    // drops nor merges duplicates.
    QList<QRectF> lstArea{area, area};
    pCanvas->SnapToScreens(lstArea);
    QCOMPARE(lstArea.size(), 2);
    QCOMPARE(lstArea.at(0), expected);
    QCOMPARE(lstArea.at(1), expected);
}

void tst_WallSceneSnap::clampToWall_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QRectF>("expected");

    // 2 x 2 wall: 0 .. 20160 both ways
    QTest::newRow("inside") << QRectF(100, 200, 300, 400) << QRectF(100, 200, 300, 400);
    // The area is cut, not moved: from -500 with width 1000 the right edge stays at 500, which
    // leaves a width of 500.
    QTest::newRow("left and top cut") << QRectF(-500, -10, 1000, 1000) << QRectF(0, 0, 500, 990);
    QTest::newRow("right and bottom cut") << QRectF(QPointF(15000, 18000), QPointF(25000, 30000))
                                          << QRectF(QPointF(15000, 18000), QPointF(2 * U, 2 * U));
    QTest::newRow("larger than the wall") << QRectF(QPointF(-1, -1), QPointF(3 * U, 3 * U))
                                          << QRectF(0, 0, 2 * U, 2 * U);
}

void tst_WallSceneSnap::clampToWall()
{
    QFETCH(QRectF, area);
    QFETCH(QRectF, expected);
    auto pCanvas = MakeCanvas(MakeWall(VIDEOWALL_TYPE_RXC, 2, 2), CRXCCapability());
    pCanvas->ClampToWall(area);
    QCOMPARE(area, expected);
}

// A screen has 10080 units for 1920 pixels across, or 5.25 per pixel, and for 1080 down, so 480 x
// 270 pixels come to a quarter screen, 2520 units, each way.
void tst_WallSceneSnap::minSize_data()
{
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QRectF>("expected");

    // 2 x 2 wall of 1920 x 1080: 480 x 270 pixels are 2520 x 2520 units
    QTest::newRow("grows right and down") << 480 << 270 << QRectF(1000, 2000, 100, 200)
                                          << QRectF(1000, 2000, 2520, 2520);
    // Growing right from 2U - 300 would pass the wall's edge, so the right edge is held and the
    // left one moves to 2U - 2520. The height of 3000 already exceeds the minimum and stays.
    QTest::newRow("at the right edge grows left") << 480 << 270 << QRectF(2 * U - 300, 1000, 300, 3000)
                                                  << QRectF(2 * U - 2520, 1000, 2520, 3000);
    QTest::newRow("at the bottom grows up") << 480 << 270 << QRectF(5000, 2 * U - 10, 5000, 10)
                                            << QRectF(5000, 2 * U - 2520, 5000, 2520);
    QTest::newRow("large enough stays") << 480 << 270 << QRectF(0, 0, 3000, 3000) << QRectF(0, 0, 3000, 3000);
    // A zero width switches the whole step off, including the height minimum of 270 and the cut to
    // the wall, so the negative corner survives.
    QTest::newRow("no minimum: unchanged, not even clamped") << 0 << 270 << QRectF(-5, -5, 10, 10)
                                                             << QRectF(-5, -5, 10, 10);
    // The cut to the wall takes 100 off the width, and the remaining 2900 is still above 2520, so
    // nothing grows.
    QTest::newRow("clamped to the wall") << 480 << 270 << QRectF(-100, 100, 3000, 3000)
                                         << QRectF(0, 100, 2900, 3000);
    // a 1 x 2 wall whose columns are 1920 and 3840 pixels wide, 1080 high:
    // the minimum is taken in output pixels
    QTest::newRow("own sizes: grows right and down") << -480 << 270 << QRectF(0, 0, 100, 100)
                                                     << QRectF(0, 0, 2520, 2520);
    // The second column has 3840 pixels in 10080 units, 2.625 per pixel, so 480 pixels are 1260
    // units here instead of 2520. The window runs from pixel 3359 to pixel 3839 of that column, so
    // its right edge ends one pixel before 2U.
    QTest::newRow("own sizes: grows left at the right edge")
        << -480 << 270 << QRectF(2 * U - 100, 0, 100, U)
        << QRectF(QPointF(U + 3359.0 * U / 3840, 0), QPointF(U + 3839.0 * U / 3840, U));
}

void tst_WallSceneSnap::minSize()
{
    QFETCH(int, minWidth);
    QFETCH(int, minHeight);
    QFETCH(QRectF, area);
    QFETCH(QRectF, expected);
    // a negative width marks the wall with its own column sizes
    CRXCCapability oCap;
    oCap.nMinWndWidth = qAbs(minWidth);
    oCap.nMinWndHeight = minHeight;
    CVideoWallInfo oWall = MakeWall(VIDEOWALL_TYPE_RXC, 2, 2);
    // The replacement wall has two columns and one row, and the size lists must hold one entry per
    // column and per row to match.
    if (minWidth < 0) {
        oWall = MakeWall(VIDEOWALL_TYPE_RXC, 2, 1);
        oWall.nSizeSet = 1;
        oWall.szScreen = QSize(1920, 1080);
        oWall.lstColWidth = {1920, 3840};
        oWall.lstRowHeight = {1080};
    }
    auto pCanvas = MakeCanvas(oWall, oCap);
    pCanvas->ApplyMinSize(area);
    // Positions that pass through pixels may pick up rounding in the last digits, hence the
    // tolerance. The message prints the actual rectangle, which QVERIFY2 would not show by itself.
    QVERIFY2(qAbs(area.left() - expected.left()) < 1e-6 && qAbs(area.top() - expected.top()) < 1e-6
                 && qAbs(area.right() - expected.right()) < 1e-6 && qAbs(area.bottom() - expected.bottom()) < 1e-6,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
}

void tst_WallSceneSnap::placeWnd_data()
{
    QTest::addColumn<int>("wallType");
    QTest::addColumn<int>("openMode");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QRectF>("expected");
    QTest::addColumn<qint64>("device");

    // 3 x 3 wall, device 302, screen n bound to 9000 + n
    const QRectF band(QPointF(U + 300.7, 400), QPointF(2 * U + 5000, U + 9000));
    // The band touches four screens, but its top-left (U + 300.7, 400) lies in screen 2, and that
    // screen alone is filled. The id returned is the screen's bound channel, 9002, not the wall's
    // device 302.
    QTest::newRow("per screen: the screen under the top-left")
        << int(VIDEOWALL_TYPE_DECODER) << int(WALL_OPEN_PER_SCREEN) << band << true << QRectF(U, 0, U, U)
        << qint64(9002);
    QTest::newRow("per screen: tiny band in screen 5")
        << int(VIDEOWALL_TYPE_DECODER) << int(WALL_OPEN_PER_SCREEN) << QRectF(U + 10, U + 10, 5, 5) << true
        << QRectF(U, U, U, U) << qint64(9005);
    // A corner right of the last column hits no screen. A refusal leaves both the area and the id
    // as they were passed in.
    QTest::newRow("per screen: corner off the wall")
        << int(VIDEOWALL_TYPE_DECODER) << int(WALL_OPEN_PER_SCREEN) << QRectF(3 * U + 5, 10, 50, 50) << false
        << QRectF(3 * U + 5, 10, 50, 50) << qint64(-1);
    // The band grows outwards to whole screens: left U + 300.7 to U, top 400 to 0, right 2U + 5000
    // to 3U, bottom U + 9000 to 2U. The id is now the wall's own device.
    QTest::newRow("whole screens on rxc")
        << int(VIDEOWALL_TYPE_RXC) << int(WALL_OPEN_WHOLE_SCREENS) << band << true << QRectF(U, 0, 2 * U, 2 * U)
        << qint64(302);
    QTest::newRow("whole screens not on a decoder wall")
        << int(VIDEOWALL_TYPE_DECODER) << int(WALL_OPEN_WHOLE_SCREENS) << band << false << band << qint64(-1);
    // The band comes back as given, including the fraction in U + 300.7, so no rounding or
    // snapping happens at this point.
    QTest::newRow("anywhere on rxc") << int(VIDEOWALL_TYPE_RXC) << int(WALL_OPEN_ANYWHERE) << band << true << band
                                     << qint64(302);
    QTest::newRow("anywhere not on a decoder wall")
        << int(VIDEOWALL_TYPE_DECODER) << int(WALL_OPEN_ANYWHERE) << band << false << band << qint64(-1);
    QTest::newRow("no opening mode") << int(VIDEOWALL_TYPE_RXC) << int(WALL_OPEN_NONE) << band << false << band
                                     << qint64(-1);
    QTest::newRow("unknown opening mode") << int(VIDEOWALL_TYPE_RXC) << 7 << band << false << band << qint64(-1);
}

void tst_WallSceneSnap::placeWnd()
{
    QFETCH(int, wallType);
    QFETCH(int, openMode);
    QFETCH(QRectF, area);
    QFETCH(bool, placed);
    QFETCH(QRectF, expected);
    QFETCH(qint64, device);

    CRXCCapability oCap;
    oCap.nOpenMode = openMode;
    auto pCanvas = MakeCanvas(MakeWall(wallType, 3, 3), oCap);
    // Starting from -1 lets the refused rows prove that PlaceWnd did not write an id.
    COMMON_ID lDevId = -1;
    QCOMPARE(pCanvas->PlaceWnd(area, lDevId), placed);
    QCOMPARE(area, expected);
    QCOMPARE(lDevId, device);
}

void tst_WallSceneSnap::placeWndNotRxcLogs_data()
{
    QTest::addColumn<int>("openMode");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole screens") << int(WALL_OPEN_WHOLE_SCREENS)
                                   << QStringLiteral("Open window multi monitor, but is not rxc.");
    QTest::newRow("anywhere") << int(WALL_OPEN_ANYWHERE) << QStringLiteral("Open window anywhere, but is not rxc.");
}

void tst_WallSceneSnap::placeWndNotRxcLogs()
{
    QFETCH(int, openMode);
    QFETCH(QString, text);
    CRXCCapability oCap;
    oCap.nOpenMode = openMode;
    // placeWnd covers the refusal on a decoder wall; the card type shows that other walls that are
    // not RXC are refused too.
    auto pCanvas = MakeCanvas(MakeWall(VIDEOWALL_TYPE_CARD, 2, 2), oCap);
    QRectF oArea(100, 100, 5000, 5000);
    COMMON_ID lDevId = -1;
    // The capture starts after the canvas is built, so that lines logged during its setup stay out
    // of the list.
    svc_test::StartLogCapture();
    QVERIFY(!pCanvas->PlaceWnd(oArea, lDevId));
    const auto lstLog = wall_test::LogOf("wall_scene");
    svc_test::StopLogCapture();
    QVERIFY(wall_test::HasLine(lstLog, "wall_scene", 4, text));
}

// The wall is 3U wide, so in the 2 x 2 grid a block is 1.5U wide and block (1, 1), counted from 0,
// starts at 1.5U in the middle of screen 5. Grid blocks need not line up with screens.
void tst_WallSceneSnap::layoutRect_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("width");       // canvas, 600 high
    QTest::addColumn<QList<int>>("grid"); // rows, cols, row, col, rowSpan, colSpan
    QTest::addColumn<QRectF>("expected");

    // 3 x 3 wall in 600 x 600: lWidth = lHeight = 600; 2 of 7 columns are 8640 units
    QTest::newRow("2 x 2, bottom-right") << 3 << 600 << QList<int>{2, 2, 1, 1, 1, 1}
                                         << QRectF(QPointF(1.5 * U, 1.5 * U), QPointF(3 * U, 3 * U));
    // 3U * 2 / 7 is exactly 8640 units, about 171.43 pixels of the 600. Rounding the block to
    // whole pixels would give about 8618 units and fail.
    QTest::newRow("7 x 7, 2 x 2 block at the top-left") << 3 << 600 << QList<int>{7, 7, 0, 0, 2, 2}
                                                        << QRectF(0, 0, 8640, 8640);
    QTest::newRow("1 x 1 is the whole wall") << 3 << 600 << QList<int>{1, 1, 0, 0, 1, 1} << QRectF(0, 0, 3 * U, 3 * U);
    // With zero rows there is no block height to work out, and the result is an empty rectangle at
    // the origin.
    QTest::newRow("no rows") << 3 << 600 << QList<int>{0, 2, 0, 0, 1, 1} << QRectF();
}

void tst_WallSceneSnap::layoutRect()
{
    QFETCH(int, cols);
    QFETCH(int, width);
    QFETCH(QList<int>, grid);
    QFETCH(QRectF, expected);
    auto pCanvas = MakeCanvas(MakeWall(VIDEOWALL_TYPE_RXC, cols, 3), CRXCCapability(), width, 600);
    // The expected rectangles assume a drawing width of 600, so a canvas that came up in another
    // size fails here with a clear cause.
    QCOMPARE(pCanvas->GetDrawWidth(), 600);
    const QRectF rc = pCanvas->GetLayoutRect(grid[0], grid[1], grid[2], grid[3], grid[4], grid[5]);
    QVERIFY2(qAbs(rc.left() - expected.left()) < 1e-6 && qAbs(rc.top() - expected.top()) < 1e-6
                 && qAbs(rc.right() - expected.right()) < 1e-6 && qAbs(rc.bottom() - expected.bottom()) < 1e-6,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(rc.x()).arg(rc.y()).arg(rc.width()).arg(rc.height())));
}

// QTEST_MAIN supplies main() with the application object that the canvases need. The moc file
// follows it because a class with Q_OBJECT defined in a .cpp file needs its generated code
// included there.
QTEST_MAIN(tst_WallSceneSnap)
#include "tst_wall_scene_snap.moc"
