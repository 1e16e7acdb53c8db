// The movable pane base: hover zones, resize and move geometry, the area
// proposed at release, and the pane under a canvas that answers its
// conversion signals.

#include <QRegularExpression>
#include <QPushButton>
#include <QLabel>
#include <QFrame>
#include <QLayout>
#include <QLoggingCategory>
#include <QtTest>

#include <memory>

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "wall/canvas/wall_panebase.h"
#include "wall/canvas/wall_screenstatus.h"

#include "tests/wall/wall_test_util.h"

namespace {

// Position units per canvas pixel of the test canvas: a 4 x 2 wall drawn
// on 400 x 200 pixels.
const double kUnits = 10080.0 / 100.0;

using wall_test::Drag;
using wall_test::Hover;
using wall_test::Press;
using wall_test::Release;
using wall_test::TestCanvas;

} // namespace

// Checks WallPaneBase at two levels. The static geometry functions get plain numbers from data
// rows, while the pane tests place a widget on a 400 x 200 canvas and send it mouse events. init()
// supplies a fresh canvas, NewPane() puts a connected pane on it, and the areas proposed through
// pane_moved collect in m_lstMoved for comparison in wall units. Rectangles built from two corners
// include both, so 10080 to 20159 is 10080 wide. The demo service runs from initTestCase() to
// cleanupTestCase().
class tst_WallPaneBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void hitGrip_data();
    void hitGrip();
    void resizeRect_data();
    void resizeRect();
    void clampMove_data();
    void clampMove();
    void releaseRect_data();
    void releaseRect();
    void clampToWall_data();
    void clampToWall();
    void sameArea_data();
    void sameArea();

    void setArea_data();
    void setArea();
    void setAreaWithoutWall();
    void dragMoves_data();
    void dragMoves();
    void dragResizes_data();
    void dragResizes();
    void releasePlacesOnStoredArea_data();
    void releasePlacesOnStoredArea();
    void fixedPaneKeepsGripUntilRelease();
    void otherButtonsDoNothing();
    void handlersTrace_data();
    void handlersTrace();
    void selectedOnTop_data();
    void selectedOnTop();

    void titleBarForm();

private:
    // A pane on the canvas placed at pixels (100, 0, 100, 100).
    WallPaneBase* NewPane();

    // Declared before the canvas: members are destroyed in reverse order, so the canvas and its
    // panes go first even if cleanupTestCase() did not reset them.
    wall_test::DemoService m_oSvc;
    // Parent and owner of the panes made by NewPane().
    std::unique_ptr<TestCanvas> m_pCanvas;
    // Areas in wall units, in order of emission, from the panes made by NewPane().
    QList<QRect> m_lstMoved;
};

void tst_WallPaneBase::initTestCase()
{
    // QtTest runs no test function when this check fails, so the tests can rely on a running
    // service.
    QCOMPARE(m_oSvc.Start(), 0);
}

void tst_WallPaneBase::cleanupTestCase()
{
    // The canvas deletes its panes, and that has to happen while the service still runs.
    m_pCanvas.reset();
    m_oSvc.Stop();
}

// QtTest calls this before each test function and each data row, so panes, wall size and recorded
// signals do not carry over. Replacing the canvas deletes the panes of the previous row, so a
// pointer from NewPane() is good for one row only.
void tst_WallPaneBase::init()
{
    m_pCanvas.reset(new TestCanvas(400, 200, 4, 2, kUnits));
    // Away from the screen origin, global and canvas positions differ, so mixing up the two would
    // show in the drag results.
    m_pCanvas->move(30, 40);
    m_pCanvas->show();
    m_lstMoved.clear();
    // selectedOnTop() changes this setting, which is not reset by a new canvas.
    QCOMPARE(wall_test::SetSelWndOnTop(0), 0);
}

// The order matters: the pane is connected before SetArea(), because unanswered conversions give
// an empty rectangle, as setArea() shows. The pane gets pointers to the wall size, not values, so
// a test can change m_lMaxX afterwards. The canvas owns the returned pane, and callers must not
// delete it.
WallPaneBase* tst_WallPaneBase::NewPane()
{
    auto* pPane = new WallPaneBase(&m_pCanvas->m_lMaxX, &m_pCanvas->m_lMaxY, m_pCanvas.get());
    m_pCanvas->Connect(pPane);
    // The list keeps a copy, as the signal passes its rectangle by reference. Being connected
    // first, this recorder runs before a receiver that a test adds later.
    QObject::connect(pPane, &WallPaneBase::pane_moved, this, [this](QRect& oArea) { m_lstMoved.append(oArea); });
    // hover feedback needs tracking, which the derived panes switch on
    pPane->setMouseTracking(true);
    // At 100.8 units per pixel, 10080 units are 100 pixels, so the pane covers canvas pixels x 100
    // to 199 and y 0 to 99.
    pPane->SetArea(QRectF(10080, 0, 10080, 10080));
    pPane->show();
    return pPane;
}

// ---- geometry functions ----------------------------------------------------

void tst_WallPaneBase::hitGrip_data()
{
    // the pane covers x 100..499, y 100..399
    QTest::addColumn<QPoint>("pt");
    QTest::addColumn<int>("grip");
    QTest::addColumn<Qt::CursorShape>("cursor");

    // The rows pin down bands of 21 pixels along the sides: left up to 120, right from 479, top up
    // to 120, bottom from 379. The top corners are taller than the top band and reach y 125, while
    // the bottom corners are as high as the bottom band.
    QTest::newRow("top-left pixel") << QPoint(100, 100) << int(WallPaneBase::GRIP_TOPLEFT) << Qt::SizeFDiagCursor;
    QTest::newRow("top-left corner reaches 25 down") << QPoint(120, 125) << int(WallPaneBase::GRIP_TOPLEFT)
                                                     << Qt::SizeFDiagCursor;
    // y 122 is below the top band, but x 105 is in the left band, so the taller corner applies.
    // The next two rows show its limits: at y 126 only the left edge remains, and at x 300 the
    // same y 122 hits nothing.
    QTest::newRow("22 below top, 5 right of left") << QPoint(105, 122) << int(WallPaneBase::GRIP_TOPLEFT)
                                                   << Qt::SizeFDiagCursor;
    QTest::newRow("26 below top on the left band") << QPoint(105, 126) << int(WallPaneBase::GRIP_LEFT)
                                                   << Qt::SizeHorCursor;
    QTest::newRow("22 below top in the middle") << QPoint(300, 122) << int(WallPaneBase::GRIP_NONE)
                                                << Qt::ArrowCursor;
    QTest::newRow("top band lower bound") << QPoint(300, 120) << int(WallPaneBase::GRIP_TOP) << Qt::SizeVerCursor;
    QTest::newRow("just right of the top-left corner") << QPoint(121, 110) << int(WallPaneBase::GRIP_TOP)
                                                       << Qt::SizeVerCursor;
    QTest::newRow("bottom-right pixel") << QPoint(499, 399) << int(WallPaneBase::GRIP_BOTTOMRIGHT)
                                        << Qt::SizeFDiagCursor;
    // 499 - 20 = 479 and 399 - 20 = 379 still belong to the corner. One pixel higher, at 378, only
    // the right band is left.
    QTest::newRow("bottom-right inner bound") << QPoint(479, 379) << int(WallPaneBase::GRIP_BOTTOMRIGHT)
                                              << Qt::SizeFDiagCursor;
    QTest::newRow("above the bottom-right corner") << QPoint(479, 378) << int(WallPaneBase::GRIP_RIGHT)
                                                   << Qt::SizeHorCursor;
    QTest::newRow("bottom-left") << QPoint(120, 379) << int(WallPaneBase::GRIP_BOTTOMLEFT) << Qt::SizeBDiagCursor;
    QTest::newRow("top-right reaches 25 down") << QPoint(479, 125) << int(WallPaneBase::GRIP_TOPRIGHT)
                                               << Qt::SizeBDiagCursor;
    QTest::newRow("below the top-right corner") << QPoint(479, 126) << int(WallPaneBase::GRIP_RIGHT)
                                                << Qt::SizeHorCursor;
    QTest::newRow("left edge") << QPoint(110, 250) << int(WallPaneBase::GRIP_LEFT) << Qt::SizeHorCursor;
    QTest::newRow("right edge") << QPoint(490, 250) << int(WallPaneBase::GRIP_RIGHT) << Qt::SizeHorCursor;
    QTest::newRow("bottom edge") << QPoint(300, 390) << int(WallPaneBase::GRIP_BOTTOM) << Qt::SizeVerCursor;
    QTest::newRow("middle") << QPoint(300, 250) << int(WallPaneBase::GRIP_NONE) << Qt::ArrowCursor;
    // The pane's bounds are inclusive, so 99 and 400 are the first positions outside on their
    // sides.
    QTest::newRow("left of the pane") << QPoint(99, 250) << int(WallPaneBase::GRIP_NONE) << Qt::ArrowCursor;
    QTest::newRow("below the pane") << QPoint(300, 400) << int(WallPaneBase::GRIP_NONE) << Qt::ArrowCursor;
}

void tst_WallPaneBase::hitGrip()
{
    QFETCH(QPoint, pt);
    QFETCH(int, grip);
    QFETCH(Qt::CursorShape, cursor);
    // The computed grip is passed on to GripCursor(), so each row ties a zone to its cursor as
    // well.
    const int nGrip = WallPaneBase::HitGrip(100, 100, 499, 399, pt.x(), pt.y());
    QCOMPARE(nGrip, grip);
    QCOMPARE(WallPaneBase::GripCursor(nGrip), cursor);
}

void tst_WallPaneBase::resizeRect_data()
{
    // pane 100..299 x 100..249, minimum 50 x 40, drawing area 800 x 600
    QTest::addColumn<int>("grip");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QRect>("expected");

    const QRect rc(QPoint(100, 100), QPoint(299, 249));
    QTest::newRow("top") << int(WallPaneBase::GRIP_TOP) << QPoint(150, 60) << QRect(QPoint(100, 60), QPoint(299, 249));
    // 249 - 209 = 40 does not exceed the minimum height, so the edge stays where it was instead of
    // stopping at the limit.
    QTest::newRow("top within minimum height") << int(WallPaneBase::GRIP_TOP) << QPoint(150, 209) << rc;
    // A dragged right or bottom edge lands one pixel before the cursor, here 300 - 1 = 299, while
    // left and top edges take the cursor position itself. The coordinate along the edge is
    // ignored, so x 0 has no effect.
    QTest::newRow("bottom") << int(WallPaneBase::GRIP_BOTTOM) << QPoint(0, 300)
                            << QRect(QPoint(100, 100), QPoint(299, 299));
    QTest::newRow("left") << int(WallPaneBase::GRIP_LEFT) << QPoint(50, 0) << QRect(QPoint(50, 100), QPoint(299, 249));
    // The distance must be greater than the minimum: 299 - 248 = 51 is accepted, and 299 - 249 =
    // 50 in the next row is refused.
    QTest::newRow("left one past minimum width") << int(WallPaneBase::GRIP_LEFT) << QPoint(248, 0)
                                                 << QRect(QPoint(248, 100), QPoint(299, 249));
    QTest::newRow("left within minimum width") << int(WallPaneBase::GRIP_LEFT) << QPoint(249, 0) << rc;
    QTest::newRow("right") << int(WallPaneBase::GRIP_RIGHT) << QPoint(400, 0)
                           << QRect(QPoint(100, 100), QPoint(399, 249));
    QTest::newRow("top-left") << int(WallPaneBase::GRIP_TOPLEFT) << QPoint(60, 70)
                              << QRect(QPoint(60, 70), QPoint(299, 249));
    // The two edges of this corner are judged apart. 299 - 280 = 19 is below 50, so left stays at
    // 100, while top still moves to 70.
    QTest::newRow("top-left, left refused") << int(WallPaneBase::GRIP_TOPLEFT) << QPoint(280, 70)
                                            << QRect(QPoint(100, 70), QPoint(299, 249));
    // The minimum is not applied to this corner: left goes to 280 and leaves a width of 20. The
    // top-right row does the same with the height and leaves 10.
    QTest::newRow("bottom-left ignores minimum width") << int(WallPaneBase::GRIP_BOTTOMLEFT) << QPoint(280, 300)
                                                       << QRect(QPoint(280, 100), QPoint(299, 299));
    QTest::newRow("top-right ignores minimum height") << int(WallPaneBase::GRIP_TOPRIGHT) << QPoint(400, 240)
                                                      << QRect(QPoint(100, 240), QPoint(399, 249));
    QTest::newRow("bottom-right") << int(WallPaneBase::GRIP_BOTTOMRIGHT) << QPoint(400, 300)
                                  << QRect(QPoint(100, 100), QPoint(399, 299));
    // Left and top are held at 0. Right and bottom are held at 800 and 600, the size of the
    // drawing area itself, without the one pixel taken off in an ordinary drag.
    QTest::newRow("left past the canvas") << int(WallPaneBase::GRIP_LEFT) << QPoint(-30, 0)
                                          << QRect(QPoint(0, 100), QPoint(299, 249));
    QTest::newRow("right past the canvas") << int(WallPaneBase::GRIP_RIGHT) << QPoint(900, 0)
                                           << QRect(QPoint(100, 100), QPoint(800, 249));
    QTest::newRow("top past the canvas") << int(WallPaneBase::GRIP_TOP) << QPoint(0, -5)
                                         << QRect(QPoint(100, 0), QPoint(299, 249));
    QTest::newRow("bottom past the canvas") << int(WallPaneBase::GRIP_BOTTOM) << QPoint(0, 700)
                                            << QRect(QPoint(100, 100), QPoint(299, 600));
    QTest::newRow("no grip") << int(WallPaneBase::GRIP_NONE) << QPoint(400, 300) << rc;
}

void tst_WallPaneBase::resizeRect()
{
    QFETCH(int, grip);
    QFETCH(QPoint, cursor);
    QFETCH(QRect, expected);
    QCOMPARE(WallPaneBase::ResizeRect(grip, QPoint(100, 100), QPoint(299, 249), cursor, 50, 40, 800, 600), expected);
}

void tst_WallPaneBase::clampMove_data()
{
    // pane 100 x 50 on an 800 x 600 drawing area
    QTest::addColumn<QPoint>("pt");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("inside") << QPoint(300, 200) << QPoint(300, 200);
    QTest::newRow("past the left side") << QPoint(-20, 200) << QPoint(0, 200);
    // The largest left position is 800 - 100 = 700 and the largest top position 600 - 50 = 550.
    // Both are still allowed; 701 is the first to be pulled back.
    QTest::newRow("touching the right side") << QPoint(700, 200) << QPoint(700, 200);
    QTest::newRow("past the right side") << QPoint(701, 200) << QPoint(700, 200);
    QTest::newRow("past the top") << QPoint(300, -1) << QPoint(300, 0);
    QTest::newRow("past the bottom") << QPoint(300, 580) << QPoint(300, 550);
    QTest::newRow("past two sides") << QPoint(-5, 9999) << QPoint(0, 550);
}

void tst_WallPaneBase::clampMove()
{
    QFETCH(QPoint, pt);
    QFETCH(QPoint, expected);
    QCOMPARE(WallPaneBase::ClampMove(pt, 100, 50, 800, 600), expected);
}

void tst_WallPaneBase::releaseRect_data()
{
    // Conversions: 1 pixel = 100.8 units (truncated). The pane's corners in
    // canvas pixels are (50, 20) and (149, 119).
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<int>("grip");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("ownRes");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<int>("conversions");

    const QRectF area(10080, 0, 10080, 10080);
    // The same area with inclusive corners: 10080 + 10080 - 1 = 20159.
    const QRect stored(QPoint(10080, 0), QPoint(20159, 10079));
    // A body click asks for no conversion at all, so going through whole pixels cannot shift the
    // stored area.
    QTest::newRow("click in the body") << area << int(WallPaneBase::GRIP_NONE) << false << false << true << stored << 0;
    // Only the top-left corner is converted: 50 * 100.8 = 5040 and 20 * 100.8 = 2016. The far
    // corner comes from the stored size, 5040 + 10080 - 1 = 15119, so a move does not change the
    // size through rounding.
    QTest::newRow("move keeps the size") << area << int(WallPaneBase::GRIP_NONE) << true << false << true
                                         << QRect(QPoint(5040, 2016), QPoint(15119, 12095)) << 2;
    // Here the far corner is converted from pixels too: 149 * 100.8 = 15019.2 and 119 * 100.8 =
    // 11995.2, both truncated. That makes four conversions instead of two.
    QTest::newRow("move on own resolutions converts the size")
        << area << int(WallPaneBase::GRIP_NONE) << true << true << true
        << QRect(QPoint(5040, 2016), QPoint(15019, 11995)) << 4;
    // The size loses its fraction before it is added: 5040 + 10080 - 1 = 15119 and 2016 + 5040 - 1
    // = 7055.
    QTest::newRow("move truncates a fractional size")
        << QRectF(0, 0, 10080.6, 5040.7) << int(WallPaneBase::GRIP_NONE) << true << false << true
        << QRect(QPoint(5040, 2016), QPoint(15119, 7055)) << 2;
    // The unchanged area is rounded, not truncated: left 0.4 becomes 0 and top 0.6 becomes 1.
    QTest::newRow("click rounds the stored area") << QRectF(0.4, 0.6, 10080.6, 5040.4) << int(WallPaneBase::GRIP_NONE)
                                                  << false << false << true
                                                  << QRect(QPoint(0, 1), QPoint(10080, 5040)) << 0;
    // An edge grip converts its own edge and a corner grip its two. The remaining edges keep their
    // stored units, so they do not pick up a pixel's rounding.
    QTest::newRow("left") << area << int(WallPaneBase::GRIP_LEFT) << true << false << true
                          << QRect(QPoint(5040, 0), QPoint(20159, 10079)) << 1;
    QTest::newRow("right") << area << int(WallPaneBase::GRIP_RIGHT) << true << false << true
                           << QRect(QPoint(10080, 0), QPoint(15019, 10079)) << 1;
    QTest::newRow("top") << area << int(WallPaneBase::GRIP_TOP) << true << false << true
                         << QRect(QPoint(10080, 2016), QPoint(20159, 10079)) << 1;
    QTest::newRow("bottom") << area << int(WallPaneBase::GRIP_BOTTOM) << true << false << true
                            << QRect(QPoint(10080, 0), QPoint(20159, 11995)) << 1;
    QTest::newRow("top-left") << area << int(WallPaneBase::GRIP_TOPLEFT) << true << false << true
                              << QRect(QPoint(5040, 2016), QPoint(20159, 10079)) << 2;
    QTest::newRow("bottom-left") << area << int(WallPaneBase::GRIP_BOTTOMLEFT) << true << false << true
                                 << QRect(QPoint(5040, 0), QPoint(20159, 11995)) << 2;
    QTest::newRow("bottom-right") << area << int(WallPaneBase::GRIP_BOTTOMRIGHT) << true << true << true
                                  << QRect(QPoint(10080, 0), QPoint(15019, 11995)) << 2;
    QTest::newRow("top-right") << area << int(WallPaneBase::GRIP_TOPRIGHT) << true << false << true
                               << QRect(QPoint(10080, 2016), QPoint(15019, 10079)) << 2;
    // Unlike a body click, a click on an edge is converted even with changed false, and 15019
    // replaces the stored 20159. A caller therefore has to tell a click from a drag itself, as the
    // last row of dragResizes() expects.
    QTest::newRow("click on an edge converts it") << area << int(WallPaneBase::GRIP_RIGHT) << false << false << true
                                                  << QRect(QPoint(10080, 0), QPoint(15019, 10079)) << 1;
    // Both edges are asked for, but when no answer comes the result must fall back on the stored
    // edges and not on 0.
    QTest::newRow("unanswered conversions keep the edges") << area << int(WallPaneBase::GRIP_TOPLEFT) << true
                                                           << false << false << stored << 2;
}

void tst_WallPaneBase::releaseRect()
{
    QFETCH(QRectF, area);
    QFETCH(int, grip);
    QFETCH(bool, changed);
    QFETCH(bool, ownRes);
    QFETCH(bool, answered);
    QFETCH(QRect, expected);
    QFETCH(int, conversions);

    int nCalls = 0;
    // Plays the canvas's part. Without an answer lPos is left as it came in, so the value set
    // before the call survives. One function serves both axes, so nCalls counts x and y
    // conversions together.
    const WallPaneBase::PosConv conv = [&](int nPixel, qint32& lPos) {
        ++nCalls;
        if (answered)
            lPos = static_cast<qint32>(nPixel * kUnits);
    };
    // (50, 20) .. (149, 119) at 100.8 units per pixel
    const QRect rc = WallPaneBase::ReleaseRect(area, grip, changed, ownRes, QPoint(50, 20), QPoint(149, 119), conv,
                                               conv);
    QCOMPARE(rc, expected);
    QCOMPARE(nCalls, conversions);
}

void tst_WallPaneBase::clampToWall_data()
{
    // wall 20160 x 10080
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");

    const QRect inside(QPoint(100, 200), QPoint(10179, 10000));
    QTest::newRow("inside") << inside << inside;
    // 20160 and 10080 are themselves allowed as right and bottom, so this rectangle passes
    // unchanged.
    QTest::newRow("right on the far edge") << QRect(QPoint(10080, 0), QPoint(20160, 10080))
                                           << QRect(QPoint(10080, 0), QPoint(20160, 10080));
    // The width is kept and added to the new left: 9579 + 500 + 1 = 10080, so right becomes 0 +
    // 10080. That is one unit more than the inclusive corner 10079 an unshifted rectangle of this
    // size would have.
    QTest::newRow("negative left") << QRect(QPoint(-500, 0), QPoint(9579, 10079))
                                   << QRect(QPoint(0, 0), QPoint(10080, 10079));
    QTest::newRow("negative left, wider than the wall") << QRect(QPoint(-100, 0), QPoint(30000, 10079))
                                                        << QRect(QPoint(0, 0), QPoint(20160, 10079));
    // The rectangle is moved back by its width of 10080: left = 20160 - 10080 = 10080.
    QTest::newRow("right past max X") << QRect(QPoint(15000, 0), QPoint(25079, 10079))
                                      << QRect(QPoint(10080, 0), QPoint(20160, 10079));
    // A width of 29901 cannot fit, so the size is given up and the rectangle spans the wall from 0
    // to max X.
    QTest::newRow("wider than the wall") << QRect(QPoint(100, 0), QPoint(30000, 10079))
                                         << QRect(QPoint(0, 0), QPoint(20160, 10079));
    QTest::newRow("negative top") << QRect(QPoint(0, -10), QPoint(10079, 5029))
                                  << QRect(QPoint(0, 0), QPoint(10079, 5040));
    QTest::newRow("bottom past max Y") << QRect(QPoint(0, 8000), QPoint(10079, 13039))
                                       << QRect(QPoint(0, 5040), QPoint(10079, 10080));
    // The axes are handled apart. The width 99 + 1 + 1 = 101 puts right at 101, and the height
    // 10199 - 9000 + 1 = 1200 puts top at 10080 - 1200 = 8880.
    QTest::newRow("past left and bottom") << QRect(QPoint(-1, 9000), QPoint(99, 10199))
                                          << QRect(QPoint(0, 8880), QPoint(101, 10080));
}

void tst_WallPaneBase::clampToWall()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    QCOMPARE(WallPaneBase::ClampToWall(rect, 20160, 10080), expected);
}

void tst_WallPaneBase::sameArea_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<bool>("same");

    const QRect rc(QPoint(10080, 0), QPoint(20159, 10079));
    QTest::newRow("equal") << rc << QRectF(10080, 0, 10080, 10080) << true;
    // The difference is about 1e-14 of the value. A double can still hold it, so an exact
    // comparison would fail here.
    QTest::newRow("equal within the relative tolerance") << rc << QRectF(10080.0000000001, 0, 10080, 10080) << true;
    QTest::newRow("one unit left") << rc << QRectF(10079, 0, 10080, 10080) << false;
    QTest::newRow("one unit down") << rc << QRectF(10080, 1, 10080, 10080) << false;
    QTest::newRow("one unit wider") << rc << QRectF(10080, 0, 10081, 10080) << false;
    QTest::newRow("one unit higher") << rc << QRectF(10080, 0, 10080, 10081) << false;
    // The area is not rounded before the comparison: 10080.4 would round to 10080, yet it counts
    // as different.
    QTest::newRow("fraction of a unit") << rc << QRectF(10080.4, 0, 10080, 10080) << false;
}

void tst_WallPaneBase::sameArea()
{
    QFETCH(QRect, rect);
    QFETCH(QRectF, area);
    QFETCH(bool, same);
    QCOMPARE(WallPaneBase::SameArea(rect, area), same);
}

// ---- the pane on a canvas ---------------------------------------------------

void tst_WallPaneBase::setArea_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("one screen") << QRectF(10080, 10080, 10080, 10080) << true << QRect(100, 100, 100, 100);
    // Position and size are rounded one by one: 60.48 / 100.8 = 0.6 gives 1, 20119.68 / 100.8 =
    // 199.6 gives 200, and 5100.48 / 100.8 = 50.6 gives 51. Truncation would give 0, 199 and 50.
    QTest::newRow("rounded to nearest") << QRectF(60.48, 0, 20119.68, 5100.48) << true << QRect(1, 0, 200, 51);
    // Nobody answers the conversion signals, so the pane ends up with no size at the origin. The
    // area itself is still stored.
    QTest::newRow("no answer gives an empty rectangle") << QRectF(10080, 10080, 10080, 10080) << false << QRect();
}

void tst_WallPaneBase::setArea()
{
    QFETCH(QRectF, area);
    QFETCH(bool, connected);
    QFETCH(QRect, geometry);

    // A stack object with a parent: it is destroyed at the end of the test and leaves the canvas's
    // child list, so the canvas does not delete it a second time.
    WallPaneBase oPane(&m_pCanvas->m_lMaxX, &m_pCanvas->m_lMaxY, m_pCanvas.get());
    if (connected)
        m_pCanvas->Connect(&oPane);
    oPane.SetArea(area);
    QCOMPARE(oPane.GetArea(), area);
    QCOMPARE(oPane.geometry(), geometry);

    // UpdateGeometry follows a changed canvas scale
    if (connected) {
        // A geometry that none of the areas yields, so the comparison passes only if
        // UpdateGeometry() works it out again.
        oPane.setGeometry(0, 0, 5, 5);
        oPane.UpdateGeometry();
        QCOMPARE(oPane.geometry(), geometry);
    }
}

void tst_WallPaneBase::setAreaWithoutWall()
{
    WallPaneBase* pPane = NewPane();
    const QRect oGeometry = pPane->geometry();
    // The pane reads this value through its pointer, so it sees a wall without width from here on.
    m_pCanvas->m_lMaxX = 0;

    svc_test::StartLogCapture();
    pPane->SetArea(QRectF(0, 0, 5040, 5040));
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    // The capture is stopped before the first check, because a failing QCOMPARE returns at once
    // and would leave it running.
    svc_test::StopLogCapture();

    // A refused area must leave both the stored area and the geometry as they were.
    QCOMPARE(pPane->GetArea(), QRectF(10080, 0, 10080, 10080));
    QCOMPARE(pPane->geometry(), oGeometry);
    QVERIFY2(wall_test::HasLine(lstLog, "wall_panebase", 4, QStringLiteral("Invalid param: 0 20160")), "no log line");

    // the pointers are read afresh: with a wall again the area is taken
    m_pCanvas->m_lMaxX = 4 * 10080;
    pPane->SetArea(QRectF(0, 0, 5040, 5040));
    QCOMPARE(pPane->geometry(), QRect(0, 0, 50, 50));
}

void tst_WallPaneBase::dragMoves_data()
{
    // the pane starts at pixels (100, 0, 100, 100), area (10080, 0, 10080, 10080)
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<QRect>("expected");

    // 130 * 100.8 = 13104, and the stored width puts right at 13104 + 10080 - 1 = 23183.
    QTest::newRow("right") << QPoint(30, 0) << QPoint(130, 0) << true << QRect(QPoint(13104, 0), QPoint(23183, 10079));
    QTest::newRow("right and down") << QPoint(30, 50) << QPoint(130, 50) << true
                                    << QRect(QPoint(13104, 5040), QPoint(23183, 15119));
    // The drag goes through (7, 3) before it comes back, so the end position, not the motion,
    // decides whether the signal is sent.
    QTest::newRow("back where it was") << QPoint(0, 0) << QPoint(100, 0) << false << QRect();
    QTest::newRow("past the left side") << QPoint(-300, 0) << QPoint(0, 0) << true
                                        << QRect(QPoint(0, 0), QPoint(10079, 10079));
    // 400 - 100 = 300 is the last left position that keeps the pane on the canvas, and 300 * 100.8
    // = 30240.
    QTest::newRow("past the right side") << QPoint(500, 0) << QPoint(300, 0) << true
                                         << QRect(QPoint(30240, 0), QPoint(40319, 10079));
    QTest::newRow("past the bottom") << QPoint(0, 500) << QPoint(100, 100) << true
                                     << QRect(QPoint(10080, 10080), QPoint(20159, 20159));
}

void tst_WallPaneBase::dragMoves()
{
    QFETCH(QPoint, delta);
    QFETCH(QPoint, pos);
    QFETCH(bool, emitted);
    QFETCH(QRect, expected);

    WallPaneBase* pPane = NewPane();
    // Taken once and kept as a global position. The pane moves during the drag, so mapping the
    // local point again would give a different place.
    const QPoint ptStart = pPane->mapToGlobal(QPoint(50, 50));
    Hover(pPane, ptStart);
    QCOMPARE(pPane->GetGrip(), int(WallPaneBase::GRIP_NONE));
    Press(pPane, ptStart);
    // Both steps are offsets from ptStart. A pane that added them up would end 7 and 3 pixels off
    // in the rows that are not held at a side.
    Drag(pPane, ptStart + QPoint(7, 3));
    Drag(pPane, ptStart + delta);
    QCOMPARE(pPane->pos(), pos);
    Release(pPane, ptStart + delta);

    QCOMPARE(m_lstMoved.size(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(m_lstMoved.first(), expected);
    // the base proposes; it keeps its stored area
    QCOMPARE(pPane->GetArea(), QRectF(10080, 0, 10080, 10080));
}

void tst_WallPaneBase::dragResizes_data()
{
    // the pane starts at pixels (100, 0, 100, 100), area (10080, 0, 10080, 10080)
    QTest::addColumn<QPoint>("grab");   // pane-local hover and press point
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<int>("grip");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<QRect>("expected");

    // The press is at canvas x 195, inside the edge at 199. The edge follows the cursor and does
    // not keep that gap: the cursor ends at 245, right becomes 244 and the width 145, and 244 *
    // 100.8 = 24595.2 is truncated to 24595.
    QTest::newRow("right edge") << QPoint(95, 50) << QPoint(50, 0) << int(WallPaneBase::GRIP_RIGHT)
                                << QRect(100, 0, 145, 100) << true << QRect(QPoint(10080, 0), QPoint(24595, 10079));
    QTest::newRow("bottom edge") << QPoint(50, 95) << QPoint(0, 50) << int(WallPaneBase::GRIP_BOTTOM)
                                 << QRect(100, 0, 100, 145) << true << QRect(QPoint(10080, 0), QPoint(20159, 14515));
    // 105 - 150 = -45 is held at 0, and the untouched right edge keeps its stored 20159.
    QTest::newRow("left edge past the canvas") << QPoint(5, 50) << QPoint(-150, 0) << int(WallPaneBase::GRIP_LEFT)
                                               << QRect(0, 0, 200, 100) << true
                                               << QRect(QPoint(0, 0), QPoint(20159, 10079));
    // Local y 22 is below the top band but still in the taller corner. The cursor ends at (125,
    // 32), which leaves 199 - 125 + 1 = 75 by 99 - 32 + 1 = 68 pixels. 32 * 100.8 = 3225.6 is
    // truncated to 3225.
    QTest::newRow("top-left corner under a title bar") << QPoint(5, 22) << QPoint(20, 10)
                                                       << int(WallPaneBase::GRIP_TOPLEFT) << QRect(125, 32, 75, 68)
                                                       << true << QRect(QPoint(12600, 3225), QPoint(20159, 10079));
    // Converting the right pixel 199 would give 20059 where 20159 is stored, so a proposal made on
    // a mere click would shrink the pane.
    QTest::newRow("click on an edge") << QPoint(95, 50) << QPoint(0, 0) << int(WallPaneBase::GRIP_RIGHT)
                                      << QRect(100, 0, 100, 100) << false << QRect();
}

void tst_WallPaneBase::dragResizes()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, delta);
    QFETCH(int, grip);
    QFETCH(QRect, geometry);
    QFETCH(bool, emitted);
    QFETCH(QRect, expected);

    WallPaneBase* pPane = NewPane();
    const QPoint ptStart = pPane->mapToGlobal(grab);
    Hover(pPane, ptStart);
    // Checked before the press, so the grip must come from hovering alone.
    QCOMPARE(pPane->GetGrip(), grip);
    QCOMPARE(pPane->cursor().shape(), WallPaneBase::GripCursor(grip));
    Press(pPane, ptStart);
    if (!delta.isNull())
        Drag(pPane, ptStart + delta);
    QCOMPARE(pPane->geometry(), geometry);
    Release(pPane, ptStart + delta);

    QCOMPARE(m_lstMoved.size(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(m_lstMoved.first(), expected);
    // The release clears the grip and the cursor shape, also after a plain click on the edge.
    QCOMPARE(pPane->GetGrip(), int(WallPaneBase::GRIP_NONE));
    QCOMPARE(pPane->cursor().shape(), Qt::ArrowCursor);
}

void tst_WallPaneBase::releasePlacesOnStoredArea_data()
{
    // the pane starts at pixels (100, 0, 100, 100), area (10080, 0, 10080, 10080)
    QTest::addColumn<QPoint>("grab");       // pane-local press point
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("commit");       // the receiver stores the proposal
    QTest::addColumn<QRect>("geometry");    // after the release

    // Nobody stores the proposal, so the pane has to go back from (160, 40) to its old place.
    QTest::newRow("move refused") << QPoint(50, 50) << QPoint(60, 40) << false << QRect(100, 0, 100, 100);
    QTest::newRow("move taken") << QPoint(50, 50) << QPoint(60, 40) << true << QRect(160, 40, 100, 100);
    QTest::newRow("resize refused") << QPoint(95, 50) << QPoint(50, 0) << false << QRect(100, 0, 100, 100);
    // the stored area (10080, 0, 14516, 10080) is 144 pixels wide
    QTest::newRow("resize taken") << QPoint(95, 50) << QPoint(50, 0) << true << QRect(100, 0, 144, 100);
}

void tst_WallPaneBase::releasePlacesOnStoredArea()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, delta);
    QFETCH(bool, commit);
    QFETCH(QRect, geometry);

    WallPaneBase* pPane = NewPane();
    if (commit) {
        // Runs inside the emission, so the proposal is stored before Release() returns.
        // QRect::width() counts both corners: 24595 - 10080 + 1 = 14516.
        QObject::connect(pPane, &WallPaneBase::pane_moved, pPane, [pPane](QRect& oArea) {
            pPane->SetArea(QRectF(oArea.left(), oArea.top(), oArea.width(), oArea.height()));
        });
    }
    const QPoint ptStart = pPane->mapToGlobal(grab);
    Hover(pPane, ptStart);
    Press(pPane, ptStart);
    Drag(pPane, ptStart + delta);
    // Makes sure the drag had an effect; otherwise the refused rows would pass with a pane that
    // never moved.
    QVERIFY(pPane->geometry() != QRect(100, 0, 100, 100));
    Release(pPane, ptStart + delta);
    QCOMPARE(m_lstMoved.size(), 1);

    // The stored area decides the final geometry, not the dragged one: in the accepted resize the
    // drag showed 145 pixels and the stored width gives 144.
    QCOMPARE(pPane->geometry(), geometry);
}

// Fixing a pane does not clear a grip found before. Since a fixed pane ignores hovering, that grip
// and its cursor stay until a release resets them, and no signal is sent on the way.
void tst_WallPaneBase::fixedPaneKeepsGripUntilRelease()
{
    WallPaneBase* pPane = NewPane();
    const QPoint ptEdge = pPane->mapToGlobal(QPoint(95, 50));
    Hover(pPane, ptEdge);
    QCOMPARE(pPane->GetGrip(), int(WallPaneBase::GRIP_RIGHT));

    pPane->SetFixed(true);
    QVERIFY(pPane->IsFixed());
    // hovering elsewhere changes nothing on a fixed pane
    Hover(pPane, pPane->mapToGlobal(QPoint(50, 50)));
    QCOMPARE(pPane->GetGrip(), int(WallPaneBase::GRIP_RIGHT));
    QCOMPARE(pPane->cursor().shape(), Qt::SizeHorCursor);

    // neither resized nor moved
    Press(pPane, ptEdge);
    Drag(pPane, ptEdge + QPoint(60, 30));
    QCOMPARE(pPane->geometry(), QRect(100, 0, 100, 100));

    Release(pPane, ptEdge + QPoint(60, 30));
    QCOMPARE(pPane->GetGrip(), int(WallPaneBase::GRIP_NONE));
    QCOMPARE(pPane->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(m_lstMoved.isEmpty());

    // a body drag of a fixed pane does nothing either
    const QPoint ptBody = pPane->mapToGlobal(QPoint(50, 50));
    // The grip is none by now, so this goes the way of a move, while the drag above went the way
    // of a resize.
    Press(pPane, ptBody);
    Drag(pPane, ptBody + QPoint(40, 40));
    Release(pPane, ptBody + QPoint(40, 40));
    QCOMPARE(pPane->geometry(), QRect(100, 0, 100, 100));
    QVERIFY(m_lstMoved.isEmpty());
}

void tst_WallPaneBase::otherButtonsDoNothing()
{
    WallPaneBase* pPane = NewPane();
    const QPoint ptStart = pPane->mapToGlobal(QPoint(50, 50));
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Press(pPane, ptStart, button);
        // A move event names no button of its own; the one held down is given in the button state.
        wall_test::SendMouse(pPane, QEvent::MouseMove, Qt::NoButton, button, ptStart + QPoint(40, 40));
        Release(pPane, ptStart + QPoint(40, 40), button);
    }
    QCOMPARE(pPane->geometry(), QRect(100, 0, 100, 100));
    QVERIFY(m_lstMoved.isEmpty());
}

namespace {
// A global, because qInstallMessageHandler() takes a plain function pointer that cannot carry
// captured state.
QStringList g_lstDebug;
// Replaces the normal output while installed, so messages of other types are dropped.
void CaptureDebug(QtMsgType type, const QMessageLogContext&, const QString& strMsg)
{
    if (type == QtDebugMsg)
        g_lstDebug.append(strMsg);
}
} // namespace

void tst_WallPaneBase::handlersTrace_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("handler");

    QTest::newRow("press") << int(QEvent::MouseButtonPress) << QStringLiteral("mousePressEvent");
    QTest::newRow("release") << int(QEvent::MouseButtonRelease) << QStringLiteral("mouseReleaseEvent");
    QTest::newRow("move") << int(QEvent::MouseMove) << QStringLiteral("mouseMoveEvent");
}

void tst_WallPaneBase::handlersTrace()
{
    QFETCH(int, type);
    QFETCH(QString, handler);

    WallPaneBase* pPane = NewPane();
    const QPoint pt = pPane->mapToGlobal(QPoint(50, 50));
    // Off by default: nothing is written.
    g_lstDebug.clear();
    // Installed for this one event and put back before the check, because a failing QVERIFY2
    // returns at once and would leave the handler in place.
    QtMessageHandler pOld = qInstallMessageHandler(CaptureDebug);
    wall_test::SendMouse(pPane, QEvent::Type(type), Qt::LeftButton, Qt::LeftButton, pt);
    qInstallMessageHandler(pOld);
    QVERIFY2(g_lstDebug.isEmpty(), qPrintable(g_lstDebug.join(QLatin1Char('\n'))));

    QLoggingCategory::setFilterRules(QStringLiteral("wallclient.wall.trace.debug=true"));
    pOld = qInstallMessageHandler(CaptureDebug);
    wall_test::SendMouse(pPane, QEvent::Type(type), Qt::LeftButton, Qt::LeftButton, pt);
    qInstallMessageHandler(pOld);
    // Empty rules withdraw the override, again before the checks, so a failure here does not leave
    // the trace on for later tests.
    QLoggingCategory::setFilterRules(QString());

    // The first event wrote nothing, so both entries come from the second one: the begin line at
    // index 0 and the end line at index 1.
    QCOMPARE(g_lstDebug.size(), 2);
    const QString strTime = QStringLiteral("\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d");
    const QRegularExpression oBegin(QStringLiteral("^######WallPaneBase::%1, begin time:%2$").arg(handler, strTime));
    const QRegularExpression oEnd(
        QStringLiteral("^######WallPaneBase::%1, end time:%2, time span:\\d+$").arg(handler, strTime));
    QVERIFY2(oBegin.match(g_lstDebug.at(0)).hasMatch(), qPrintable(g_lstDebug.at(0)));
    QVERIFY2(oEnd.match(g_lstDebug.at(1)).hasMatch(), qPrintable(g_lstDebug.at(1)));
}

void tst_WallPaneBase::selectedOnTop_data()
{
    QTest::addColumn<int>("onTop");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("raisedAtPress");
    QTest::addColumn<bool>("raisedAtRelease");

    QTest::newRow("on") << 1 << false << true << true;
    // The press does not raise a fixed pane, but the release does.
    QTest::newRow("on, fixed pane raised by the release") << 1 << true << false << true;
    QTest::newRow("off") << 0 << false << false << false;
}

void tst_WallPaneBase::selectedOnTop()
{
    QFETCH(int, onTop);
    QFETCH(bool, fixed);
    QFETCH(bool, raisedAtPress);
    QFETCH(bool, raisedAtRelease);

    QCOMPARE(wall_test::SetSelWndOnTop(onTop), 0);
    WallPaneBase* pLower = NewPane();
    WallPaneBase* pUpper = NewPane();
    // Qt keeps child widgets in stacking order and raise() moves a widget to the end of the list,
    // so the last child is the topmost one.
    QCOMPARE(m_pCanvas->children().last(), pUpper);
    pLower->SetFixed(fixed);

    // Both panes cover the same pixels. The events are addressed to pLower, so the pane above it
    // does not matter.
    const QPoint pt = pLower->mapToGlobal(QPoint(50, 50));
    Press(pLower, pt);
    QCOMPARE(m_pCanvas->children().last() == pLower, raisedAtPress);
    Release(pLower, pt);
    QCOMPARE(m_pCanvas->children().last() == pLower, raisedAtRelease);
    // Raising a pane is not a move and must not propose an area.
    QVERIFY(m_lstMoved.isEmpty());
}

// ---- the window title bar ----------------------------------------------------

void tst_WallPaneBase::titleBarForm()
{
    WallScreenStatus oBar;
    // Style sheets and findChild() select widgets by object name, so a renamed one would lose its
    // match without an error.
    QCOMPARE(oBar.GetLabel()->objectName(), QStringLiteral("labelWndNo"));
    QCOMPARE(oBar.GetEditButton()->objectName(), QStringLiteral("EditIcon"));
    QCOMPARE(oBar.GetLockButton()->objectName(), QStringLiteral("LockIcon"));
    QCOMPARE(oBar.GetCloseButton()->objectName(), QStringLiteral("CloseBtn3"));
    QCOMPARE(oBar.GetFrame()->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
    QCOMPARE(oBar.GetFrame()->maximumHeight(), 16);
    QCOMPARE(oBar.GetFrame()->layout()->contentsMargins(), QMargins(22, 1, 5, 0));
    // Equal minimum and maximum sizes fix the buttons, so the layout cannot stretch or squeeze
    // them.
    for (QPushButton* pBtn : {oBar.GetEditButton(), oBar.GetLockButton(), oBar.GetCloseButton()}) {
        QCOMPARE(pBtn->minimumSize(), QSize(16, 16));
        QCOMPARE(pBtn->maximumSize(), QSize(16, 16));
        QVERIFY(pBtn->text().isEmpty());
        QCOMPARE(pBtn->parentWidget(), oBar.GetFrame());
    }
    QVERIFY(oBar.GetLabel()->text().isEmpty());

    // laid out as a bar: label on the left, buttons edit, lock, close on the right
    oBar.resize(300, 40);
    oBar.show();
    // The layout sets its final positions when the window is shown, so the geometry below is read
    // only after that.
    QVERIFY(QTest::qWaitForWindowExposed(&oBar));
    // The window is 40 pixels high, but the frame's maximum height keeps it from filling that
    // space.
    QVERIFY(oBar.GetFrame()->height() <= 16);
    // right() is the last pixel inside the button, hence the 1; the 5 is the right margin checked
    // above.
    QCOMPARE(oBar.GetCloseButton()->geometry().right(), oBar.GetFrame()->width() - 1 - 5);
    QVERIFY(oBar.GetEditButton()->x() < oBar.GetLockButton()->x());
    QVERIFY(oBar.GetLockButton()->x() < oBar.GetCloseButton()->x());
    // The label starts right after the left margin of 22.
    QCOMPARE(oBar.GetLabel()->x(), 22);
}

// Supplies main(), which runs the private slots in the order of their declaration and takes the
// rows from the matching _data slots. The class has Q_OBJECT in a .cpp file, so its moc output has
// to be included after the class.
QTEST_MAIN(tst_WallPaneBase)
#include "tst_wall_panebase.moc"
