// Right-drag on the wall canvas against the demo site: the press, the start
// distance, the rubber band kept on the drawing area, the refusals and
// their notices (once per drag), and the band handed on to open a window.

#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QApplication>
#include <QImage>
#include <QDialog>
#include <QtTest>

#include <memory>

namespace {

const WALL_ID DECODER_WALL = 1;     // 2 x 2, one window per screen, no roaming, no overlap
const WALL_ID RXC_WALL = 2;         // 3 x 3, windows anywhere, roaming; windows over cells 1,2,4,5 / 6 / 9

const QRgb RGB_BLACK = qRgb(0, 0, 0);
// The band tests look for this exact value on the band's edges, so it has to match what the canvas
// paints; alpha plays no part in the comparison.
const QRgb RGB_BAND_OUTLINE = qRgb(0x64, 0x64, 0x64);

// Compared with the captured notices as whole strings, so a change of wording in the canvas has to
// be repeated here.
const QString NOT_SUPPORTED = QStringLiteral("Window opening is not supported.");
const QString OVERLAPPING = QStringLiteral("Overlapping windows is not supported.");

// Counts the pixels of rc that have the given colour, ignoring alpha. The rectangle is clipped to
// the image first, so a part outside it adds nothing, and a rectangle wholly outside gives 0. A
// check for 0 therefore means something only when rc lies on the shot.
int CountColour(const QImage& oImage, const QRect& rc, QRgb rgb)
{
    int n = 0;
    const QRect rcIn = rc.intersected(oImage.rect());
    for (int y = rcIn.top(); y <= rcIn.bottom(); ++y) {
        for (int x = rcIn.left(); x <= rcIn.right(); ++x) {
            if ((oImage.pixel(x, y) & 0xffffff) == (rgb & 0xffffff))
                ++n;
        }
    }
    return n;
}

} // namespace

// Qt Test runs the private slots as tests and pairs each X_data slot with X by name, so the two
// have to be renamed together. init and cleanup surround every data row, not just every test
// function.
class tst_WallSceneMouse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pickerModeIgnoresRightPress();
    void shortDragShowsNoBand();
    void bandFollowsAndClamps_data();
    void bandFollowsAndClamps();
    void dragOpensWindowAtTopLeftCorner();
    void dragOpensWindowAnywhere();
    void refusedDrag_data();
    void refusedDrag();
    void refusalAfterBandHandsNothing();
    void otherShowTypesOpenNoWindow();

private:
    // The wall's canvas with the current scene loaded, or an empty scene.
    static std::unique_ptr<WallScene> MakeCanvas(WALL_ID lWallId, bool bLoadScene, int nSceneMode = 1,
                                                 const wall_test::WallEdit& fnEdit = {});
    int ServiceWndCount(WALL_ID lWallId);
    // grab() renders the widget at the moment of the call, so a shot taken between a move and the
    // release shows the drag in progress. Canvas positions can be used as pixel positions in the
    // shot as long as the device pixel ratio is 1.
    QImage Shot(WallScene* pCanvas) { return pCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Right-button gestures at canvas positions.
    static void RightPress(QWidget* pCanvas, const QPoint& pt, Qt::MouseButtons buttons = Qt::RightButton)
    {
        wall_test::SendMouse(pCanvas, QEvent::MouseButtonPress, Qt::RightButton, buttons, pCanvas->mapToGlobal(pt));
    }
    static void RightMove(QWidget* pCanvas, const QPoint& pt)
    {
        // As in a real mouse move, no button caused the event; the held right button appears only
        // in the button state.
        wall_test::SendMouse(pCanvas, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, pCanvas->mapToGlobal(pt));
    }
    static void RightRelease(QWidget* pCanvas, const QPoint& pt)
    {
        // The state no longer contains the right button, because Qt reports the buttons as they
        // are after the release.
        wall_test::SendMouse(pCanvas, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton,
                             pCanvas->mapToGlobal(pt));
    }

    wall_test::DemoService m_oDemo;
    // Valid only between init and cleanup; not owned by the test.
    CServiceManager* m_pSvc = nullptr;
};

void tst_WallSceneMouse::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
}

void tst_WallSceneMouse::init()
{
    // A service of its own per test: drags open windows.
    QCOMPARE(m_oDemo.Start(), 0);
    m_pSvc = CServiceManager::GetInstance();
}

// Runs after a failed test too. QCOMPARE and QVERIFY leave the test function early on failure, so
// stopping the service at the end of each test would be skipped just then. The canvas, a local of
// the test function, is already destroyed by this point.
void tst_WallSceneMouse::cleanup()
{
    m_oDemo.Stop();
    m_pSvc = nullptr;
}

// With bLoadScene false the canvas is given an empty scene while the service keeps its own
// windows. Such tests can drag anywhere without meeting a window, and see an empty screen list
// beside a service count of 3.
std::unique_ptr<WallScene> tst_WallSceneMouse::MakeCanvas(WALL_ID lWallId, bool bLoadScene, int nSceneMode,
                                                          const wall_test::WallEdit& fnEdit)
{
    std::unique_ptr<WallScene> pCanvas = wall_test::MakeCanvas(lWallId, bLoadScene, nSceneMode, fnEdit);
    if (bLoadScene) {
        pCanvas->LoadCurScene();
    } else {
        CVideoWallScene oEmpty;
        pCanvas->SetScene(oEmpty);
    }
    return pCanvas;
}

// Asks the service, not the canvas, so that a window opened on one side only shows up as a
// difference from GetScreenList().
int tst_WallSceneMouse::ServiceWndCount(WALL_ID lWallId)
{
    std::list<CVideoWallSceneWndBean> lstWnd;
    m_pSvc->VideoWallGetSceneWndList(lWallId, lstWnd);
    return int(lstWnd.size());
}

void tst_WallSceneMouse::pickerModeIgnoresRightPress()
{
    test_notices::Notices oNotices;
    // Scene mode 0 is what sets this test apart; the others use the default 1, where the same
    // press changes the cursor.
    auto pCanvas = MakeCanvas(RXC_WALL, false, 0);
    RightPress(pCanvas.get(), QPoint(50, 50));
    QCOMPARE(pCanvas->cursor().shape(), Qt::ArrowCursor);
    // The drag from 50,50 to 190,190 encloses the square sampled next (120 to 179 both ways), so a
    // band would be certain to show there.
    RightMove(pCanvas.get(), QPoint(190, 190));
    // Between the grid lines (x 200, y 112): no black band.
    QCOMPARE(CountColour(Shot(pCanvas.get()), QRect(120, 120, 60, 60), RGB_BLACK), 0);
    RightRelease(pCanvas.get(), QPoint(190, 190));
    QCOMPARE(ServiceWndCount(RXC_WALL), 3);
    QVERIFY(pCanvas->GetScreenList().isEmpty());
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallSceneMouse::shortDragShowsNoBand()
{
    auto pCanvas = MakeCanvas(RXC_WALL, false);
    const QPoint ptPress(100, 100);
    RightPress(pCanvas.get(), ptPress);
    // The right button held: the drawing cursor.
    QCOMPARE(pCanvas->cursor().shape(), Qt::CrossCursor);
    const int nShort = QApplication::startDragDistance() - 1;
    // With a start distance of 1 the move would have no length and the test would prove nothing.
    // With a distance of 10 it goes 9 pixels, from 100,100 to 109,100.
    QVERIFY(nShort > 0);
    const QPoint ptEnd = ptPress + QPoint(nShort, 0);
    RightMove(pCanvas.get(), ptEnd);
    // The two corners span a strip one pixel high; two more pixels on each side also catch an
    // outline drawn just beside it.
    QCOMPARE(CountColour(Shot(pCanvas.get()), QRect(ptPress, ptEnd).adjusted(-2, -2, 2, 2), RGB_BAND_OUTLINE), 0);
    RightRelease(pCanvas.get(), ptEnd);
    QCOMPARE(ServiceWndCount(RXC_WALL), 3);
    QVERIFY(pCanvas->GetScreenList().isEmpty());
    QCOMPARE(pCanvas->cursor().shape(), Qt::ArrowCursor);
}

void tst_WallSceneMouse::bandFollowsAndClamps_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("drawArea");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QRect>("band");    // the band expected (-1: the drawing area's last pixel)

    // The 3 x 3 wall of 1920 x 1080 screens: margin below in 600 x 600,
    // margin to the right in 800 x 300.
    const QSize tall(600, 600);
    // The wall measures 5760 x 3240, which is 16:9. A width of 600 gives a height of 337.5, cut to
    // 337; a height of 300 gives a width of 533.3, cut to 533.
    const QSize wide(800, 300);
    QTest::newRow("inside") << tall << QSize(600, 337) << QPoint(100, 100) << QPoint(300, 250)
                            << QRect(QPoint(100, 100), QPoint(300, 250));
    // y 500 is still on the widget but below the drawing area, so the band should end at y 336.
    // QRect keeps the two corners as given, so the -1 survives until the test replaces it;
    // normalizing the rectangle here would lose it.
    QTest::newRow("below the wall") << tall << QSize(600, 337) << QPoint(100, 100) << QPoint(300, 500)
                                    << QRect(QPoint(100, 100), QPoint(300, -1));
    // Dragging up and to the left makes the press the bottom-right corner, and the negative end is
    // held at 0,0.
    QTest::newRow("left of and above the widget") << tall << QSize(600, 337) << QPoint(300, 250) << QPoint(-60, -40)
                                                  << QRect(QPoint(0, 0), QPoint(300, 250));
    // x 700 lies within the 800 pixel widget but past the drawing area, so the right edge is
    // expected at 532.
    QTest::newRow("right of the wall") << wide << QSize(533, 300) << QPoint(300, 100) << QPoint(700, 200)
                                       << QRect(QPoint(300, 100), QPoint(-1, 200));
    QTest::newRow("below and right of the widget") << wide << QSize(533, 300) << QPoint(300, 100)
                                                   << QPoint(900, 400) << QRect(QPoint(300, 100), QPoint(-1, -1));
}

void tst_WallSceneMouse::bandFollowsAndClamps()
{
    QFETCH(QSize, size);
    QFETCH(QSize, drawArea);
    QFETCH(QPoint, press);
    QFETCH(QPoint, move);
    QFETCH(QRect, band);

    auto pCanvas = MakeCanvas(RXC_WALL, false);
    pCanvas->resize(size);
    const int lWidth = pCanvas->GetDrawWidth();
    const int lHeight = pCanvas->GetDrawHeight();
    // Checked before the band is worked out, since the -1 edges below are filled in from this
    // size.
    QCOMPARE(QSize(lWidth, lHeight), drawArea);
    if (band.right() == -1)
        band.setRight(lWidth - 1);
    if (band.bottom() == -1)
        band.setBottom(lHeight - 1);

    RightPress(pCanvas.get(), press);
    RightMove(pCanvas.get(), move);
    // Taken with the button still held. The inside has to be black to the last pixel: in the first
    // row the band is 201 x 151, and 3 pixels off each side leave 195 x 145, or 28275 pixels. The
    // outline is dotted, so along the edges any match is enough.
    const QImage oShot = Shot(pCanvas.get());
    // The band's black inside, its dotted outline along its edges ...
    QCOMPARE(CountColour(oShot, band.adjusted(3, 3, -3, -3), RGB_BLACK), band.adjusted(3, 3, -3, -3).width()
                                                                            * band.adjusted(3, 3, -3, -3).height());
    QVERIFY(CountColour(oShot, QRect(band.left(), band.top(), band.width(), 1), RGB_BAND_OUTLINE) > 0);
    QVERIFY(CountColour(oShot, QRect(band.left(), band.top(), 1, band.height()), RGB_BAND_OUTLINE) > 0);
    // ... and the bottom and right edges stop on the drawing area.
    QVERIFY(CountColour(oShot, QRect(band.left(), band.bottom() - 1, band.width(), 3), RGB_BAND_OUTLINE) > 0);
    // Three columns, from right - 1 to right + 1, let the outline lie one pixel to either side.
    // For an edge held at 532 these are 531 to 533.
    QVERIFY(CountColour(oShot, QRect(band.right() - 1, band.top(), 3, band.height()), RGB_BAND_OUTLINE) > 0);

    RightRelease(pCanvas.get(), move);
    // The band is gone after the release.
    QCOMPARE(CountColour(Shot(pCanvas.get()), band, RGB_BAND_OUTLINE), 0);
}

void tst_WallSceneMouse::dragOpensWindowAtTopLeftCorner()
{
    // One window per screen: the screen under the band's top-left corner,
    // which is the move's end when dragging up and to the left.
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(DECODER_WALL, false);
    const int lWidth = pCanvas->GetDrawWidth();
    const int lHeight = pCanvas->GetDrawHeight();
    // Three quarters and one quarter of each side are the centres of the last and first screens of
    // the 2 x 2 wall, well away from the borders between them.
    const QPoint ptPress(lWidth * 3 / 4, lHeight * 3 / 4);   // screen 4
    const QPoint ptEnd(lWidth / 4, lHeight / 4);             // screen 1
    RightPress(pCanvas.get(), ptPress);
    RightMove(pCanvas.get(), (ptPress + ptEnd) / 2);
    RightMove(pCanvas.get(), ptEnd);
    RightRelease(pCanvas.get(), ptEnd);

    QCOMPARE(oNotices.Count(), 0);
    std::list<CVideoWallSceneWndBean> lstWnd;
    QCOMPARE(m_pSvc->VideoWallGetSceneWndList(DECODER_WALL, lstWnd), 0);
    QCOMPARE(int(lstWnd.size()), 1);
    // The band only runs from centre to centre, yet the window fills the whole of screen 1.
    QCOMPARE(lstWnd.front().m_rcWnd, QRectF(0, 0, 10080, 10080));
    QCOMPARE(pCanvas->GetScreenList().size(), 1);
    QCOMPARE(pCanvas->cursor().shape(), Qt::ArrowCursor);
}

void tst_WallSceneMouse::dragOpensWindowAnywhere()
{
    auto pCanvas = MakeCanvas(RXC_WALL, true);
    QCOMPARE(ServiceWndCount(RXC_WALL), 3);
    // Within the free screen 8 (x 200..400, y 224..337 of the 600 x 337
    // drawing area), dragged up and to the left.
    const QPoint ptPress(350, 320);
    const QPoint ptEnd(250, 250);
    RightPress(pCanvas.get(), ptPress);
    RightMove(pCanvas.get(), ptEnd);
    RightRelease(pCanvas.get(), ptEnd);

    QCOMPARE(ServiceWndCount(RXC_WALL), 4);
    QCOMPARE(pCanvas->GetScreenList().size(), 4);
    // The new window is found through the selection, so this also checks that opening a window
    // selects it.
    WallScreen* pNew = pCanvas->GetSelScreen();
    QVERIFY(pNew);
    CVideoWallSceneWndBean oWnd;
    QCOMPARE(m_pSvc->VideoWallGetSceneWnd(RXC_WALL, pNew->GetWndId(), oWnd), 0);
    // The end of the drag comes first because it is the top-left corner; with the points swapped
    // the width and height would be negative.
    const QRectF rcBand = pCanvas->ScreenToPosRect(QRectF(ptEnd, ptPress));
    const QRectF& rcWnd = oWnd.m_rcWnd;
    QVERIFY2(qAbs(rcWnd.left() - rcBand.left()) < 60 && qAbs(rcWnd.top() - rcBand.top()) < 60
                 && qAbs(rcWnd.right() - rcBand.right()) < 60 && qAbs(rcWnd.bottom() - rcBand.bottom()) < 60,
             qPrintable(QStringLiteral("window %1,%2 %3x%4")
                            .arg(rcWnd.left())
                            .arg(rcWnd.top())
                            .arg(rcWnd.width())
                            .arg(rcWnd.height())));
}

void tst_WallSceneMouse::refusedDrag_data()
{
    QTest::addColumn<WALL_ID>("wall");
    QTest::addColumn<bool>("kvm");
    QTest::addColumn<int>("openMode");      // -1: the wall's own
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QString>("notice");    // empty: refused silently

    // Window 1 of the RXC wall covers screens 1, 2, 4 and 5 (x 0..400, y 0..224).
    QTest::newRow("on a window") << RXC_WALL << false << -1 << QPoint(100, 100) << OVERLAPPING;
    // 500,60 is on the free screen 3, and the moves down to 460,20 stay there, so no window can be
    // the cause of the refusal.
    QTest::newRow("kvm page") << RXC_WALL << true << -1 << QPoint(500, 60) << NOT_SUPPORTED;
    QTest::newRow("no opening mode") << RXC_WALL << false << 0 << QPoint(500, 60) << NOT_SUPPORTED;
    // The drag runs from 500,400 to 460,360 and so stays below the drawing area, which ends at y
    // 336.
    QTest::newRow("in the margin") << RXC_WALL << false << -1 << QPoint(500, 400) << QString();
}

void tst_WallSceneMouse::refusedDrag()
{
    QFETCH(WALL_ID, wall);
    QFETCH(bool, kvm);
    QFETCH(int, openMode);
    QFETCH(QPoint, press);
    QFETCH(QString, notice);

    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(wall, true, 1, [&](CVideoWallInfo&, CRXCCapability& oCap) {
        // Overlap is turned off in every row; the row that starts on a window gets its notice from
        // this.
        oCap.bOverlap = 0;
        if (openMode >= 0)
            oCap.nOpenMode = openMode;
    });
    pCanvas->SetKvmMode(kvm);
    const int nBefore = ServiceWndCount(wall);
    QCOMPARE(pCanvas->GetScreenList().size(), nBefore);

    // Two drags of several moves each: one notice per drag.
    for (int nDrag = 1; nDrag <= 2; ++nDrag) {
        // The second drag shows that a new press allows a new notice. The expected count adds up
        // over the drags, 1 and then 2, and stays 0 for the silent row.
        RightPress(pCanvas.get(), press);
        for (int n = 1; n <= 4; ++n)
            RightMove(pCanvas.get(), press + QPoint(-10 * n, -10 * n));
        RightRelease(pCanvas.get(), press + QPoint(-40, -40));
        QCOMPARE(oNotices.Count(), notice.isEmpty() ? 0 : nDrag);
    }
    const QStringList lstTexts = oNotices.Texts();
    for (const QString& strText : lstTexts)
        QCOMPARE(strText, notice);
    QCOMPARE(ServiceWndCount(wall), nBefore);
    QCOMPARE(pCanvas->GetScreenList().size(), nBefore);
}

void tst_WallSceneMouse::refusalAfterBandHandsNothing()
{
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL, true, 1, [](CVideoWallInfo&, CRXCCapability& oCap) { oCap.bOverlap = 0; });
    QCOMPARE(pCanvas->GetScreenList().size(), 3);

    // Screen 3 is free (x 400..600, y 0..112); window 1 lies to its left.
    const QPoint ptPress(550, 60);
    RightPress(pCanvas.get(), ptPress);
    // The band now spans 450,60 to 550,90 and encloses the area sampled next, x 460 to 539 and y
    // 70 to 84.
    RightMove(pCanvas.get(), QPoint(450, 90));
    QVERIFY(CountColour(Shot(pCanvas.get()), QRect(460, 70, 80, 15), RGB_BLACK) > 0);
    QCOMPARE(oNotices.Count(), 0);
    // Onto window 1: refused from now on.
    RightMove(pCanvas.get(), QPoint(300, 90));
    // A second move over the window must not add another notice.
    RightMove(pCanvas.get(), QPoint(290, 95));
    QCOMPARE(oNotices.Count(), 1);
    // The drag began on a free screen and had shown a band, but the release must still open
    // nothing.
    RightRelease(pCanvas.get(), QPoint(290, 95));

    QCOMPARE(oNotices.Texts(), QStringList{OVERLAPPING});
    QCOMPARE(ServiceWndCount(RXC_WALL), 3);
    QCOMPARE(pCanvas->GetScreenList().size(), 3);
}

void tst_WallSceneMouse::otherShowTypesOpenNoWindow()
{
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL, false);
    // The drag offers the LED editor in show type 1 and the picture editor
    // in show type 2 (both refused here).
    QStringList lstDialogs;
    // Stands in for running the dialog, so the test does not wait for input. metaObject() is
    // virtual, which gives the name of the actual dialog class through the QDialog pointer.
    pCanvas->SetDialogRunner([&lstDialogs](QDialog* pDlg) {
        lstDialogs << QString::fromLatin1(pDlg->metaObject()->className());
        return int(QDialog::Rejected);
    });
    const int nBefore = ServiceWndCount(RXC_WALL);
    for (int nType : {1, 2}) {
        pCanvas->SetShowType(nType);
        RightPress(pCanvas.get(), QPoint(250, 140));
        // No drawing cursor outside window editing.
        QCOMPARE(pCanvas->cursor().shape(), Qt::ArrowCursor);
        RightMove(pCanvas.get(), QPoint(350, 200));
        RightRelease(pCanvas.get(), QPoint(350, 200));
    }
    QCOMPARE(ServiceWndCount(RXC_WALL), nBefore);
    QVERIFY(pCanvas->GetScreenList().isEmpty());
    QCOMPARE(oNotices.Count(), 0);
    // One dialog per drag, in the order of the loop. The outer parentheses keep the comma inside
    // the braces from splitting the macro's arguments.
    QCOMPARE(lstDialogs, (QStringList{QStringLiteral("WallLedInfo"), QStringLiteral("WallMapInfo")}));
    QVERIFY(pCanvas->GetLedPanes().isEmpty());
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included here as well.
QTEST_MAIN(tst_WallSceneMouse)
#include "tst_wall_scene_mouse.moc"
