// The wall canvas's model and coordinates: drawing area, position units,
// widget pixels and output pixels, cells, minimum pane size and zoom.

#include "wall/canvas/wall_panebase.h"
#include "wall/canvas/wall_scene.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/wall/wall_test_util.h"

#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

const int FMT_1080P = 13;       // 1920 x 1080
const int FMT_UNKNOWN = 29;     // no pixel size
// The size of this format is read from the text in strCustomFmt, so the walls built with it
// normally pass one.
const int FMT_CUSTOM = 100;

// A wall of cols x rows screens; with column widths it has sizes of its own.
CVideoWallInfo MakeWall(int nCols, int nRows, int nFmt, const QList<int>& lstColW = QList<int>(),
                        const QList<int>& lstRowH = QList<int>(), const QSize& szRef = QSize(),
                        const QString& strCustom = QString())
{
    // The row heights and the reference size are taken over only together with column widths.
    // Passing heights alone leaves nSizeSet and all three size fields untouched, and the wall is
    // then sized by its format.
    CVideoWallInfo oWall;
    oWall.lWallId = 7;
    oWall.nColumns = nCols;
    oWall.nRows = nRows;
    oWall.nVideoFmt = nFmt;
    if (!lstColW.isEmpty()) {
        oWall.nSizeSet = 1;
        oWall.lstColWidth = lstColW;
        oWall.lstRowHeight = lstRowH;
        oWall.szScreen = szRef;
    }
    oWall.strCustomFmt = strCustom.toStdString();
    return oWall;
}

// The wall and the capability come in by value, so fixtures can be passed as temporaries and a
// caller's own record stays as it was.
std::unique_ptr<WallScene> MakeScene(CVideoWallInfo oWall, const QSize& size,
                                     CRXCCapability oCap = CRXCCapability())
{
    std::unique_ptr<WallScene> pScene(new WallScene(false));
    // The widget is never shown here, and Qt holds back the resize event of a hidden widget. The
    // size therefore has to be in place before SetWallInfo() for the drawing area to match it.
    pScene->resize(size);
    pScene->SetWallInfo(oWall, oCap);
    return pScene;
}

// Finds a line only while the capture started by init() is running. Level, tag and text all come
// from the canvas's logging, so rewording a message there breaks the tables below.
bool Logged(int nLevel, const QString& strText)
{
    return wall_test::HasLine(svc_test::CapturedLog(), "wall_scene", nLevel, strText);
}

bool Near(double a, double b)
{
    // An absolute tolerance is used because many expected values are exactly 0, where a relative
    // comparison would be of no help.
    return qAbs(a - b) < 1e-6;
}

bool NearRect(const QRectF& a, const QRectF& b)
{
    // Compares the four edges and not the width and height, because the conversions are specified
    // edge by edge.
    return Near(a.left(), b.left()) && Near(a.top(), b.top()) && Near(a.right(), b.right())
           && Near(a.bottom(), b.bottom());
}

QString RectText(const QRectF& rc)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(rc.left(), 0, 'f', 6).arg(rc.top(), 0, 'f', 6)
        .arg(rc.right(), 0, 'f', 6).arg(rc.bottom(), 0, 'f', 6);
}

// Takes right and bottom, whereas the four-number QRectF constructor takes width and height. Tests
// that call QRectF(x, y, w, h) directly mean something different by the last two numbers.
QRectF Edges(double l, double t, double r, double b)
{
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// Walls used by several tables.
CVideoWallInfo Even2x1() { return MakeWall(2, 1, FMT_1080P); }   // 3840 x 1080
// The output is 5760 x 1080. Each column still spans 10080 position units, so one unit in the
// second column covers twice as many pixels as one in the first.
CVideoWallInfo Own2x1() { return MakeWall(2, 1, FMT_1080P, {1920, 3840}, {1080}, QSize(1920, 1080)); }
// The same idea in both directions: the output is 1920 + 3840 = 5760 wide and 1080 + 2160 = 3240
// high.
CVideoWallInfo Own2x2() { return MakeWall(2, 2, FMT_1080P, {1920, 3840}, {1080, 2160}, QSize(1920, 1080)); }

} // namespace

// Lets the wall record be a column of the data tables. The macro has to stand at global scope,
// outside the unnamed namespace above.
Q_DECLARE_METATYPE(CVideoWallInfo)

class tst_WallSceneCoords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row, so log capture is started and
    // stopped anew for each one.
    void init() { svc_test::StartLogCapture(); }
    void cleanup() { svc_test::StopLogCapture(); }
    void cleanupTestCase() { CServiceManager::DelInstance(); }

    // Qt Test runs the slots in the order declared and feeds each one from the slot of the same
    // name ending in _data, so the two names must be changed together.
    void construction();
    void drawArea_data();
    void drawArea();
    void realSize_data();
    void realSize();
    void cells_data();
    void cells();
    void windowLimit_data();
    void windowLimit();
    void posToScreen_data();
    void posToScreen();
    void screenToPos_data();
    void screenToPos();
    void posToPixel_data();
    void posToPixel();
    void pixelToPos_data();
    void pixelToPos();
    void zeroExtents_data();
    void zeroExtents();
    void paneSignals_data();
    void paneSignals();
    void realPointSize_data();
    void realPointSize();
    void paneMinSize_data();
    void paneMinSize();
    void unknownFormatResetsTotals();
    void zoom_data();
    void zoom();
    void zoomWithoutBase();
    void noticesFollowLifetime();
};

void tst_WallSceneCoords::construction()
{
    WallScene oScene(true);
    QCOMPARE(oScene.objectName(), QStringLiteral("WallScene"));
    QCOMPARE(oScene.size(), QSize(492, 361));
    QVERIFY(oScene.acceptDrops());
    QVERIFY(oScene.autoFillBackground());
    QCOMPARE(oScene.GetSceneMode(), 1);
    // Before any wall is set, the extents are those of a single screen, 10080 units each way,
    // although there are no cells and no drawing area yet.
    QCOMPARE(oScene.GetMaxXPos(), qint64(10080));
    QCOMPARE(oScene.GetMaxYPos(), qint64(10080));
    QVERIFY(oScene.GetCellList().isEmpty());
    QCOMPARE(oScene.GetDrawWidth(), 0);
    QCOMPARE(oScene.GetDrawHeight(), 0);
    oScene.SetSceneMode(2);
    oScene.SetKvmMode(true);
    QCOMPARE(oScene.GetSceneMode(), 2);
    QVERIFY(oScene.IsKvmMode());
}

void tst_WallSceneCoords::drawArea_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("area");

    // The wall's output is 7680 x 1080. At the full width of 1000 the height is 1000 * 1080 / 7680
    // = 140.6, cut to 140, which fits into 800.
    QTest::newRow("4x1 in a tall widget: margin below") << MakeWall(4, 1, FMT_1080P) << QSize(1000, 800)
                                                        << QSize(1000, 140);
    // The full width would need 140 pixels of height and only 100 are there, so the height
    // decides: 100 * 7680 / 1080 = 711.1, cut to 711.
    QTest::newRow("4x1 in a wide widget: margin right") << MakeWall(4, 1, FMT_1080P) << QSize(1000, 100)
                                                        << QSize(711, 100);
    // 1000 * 1080 / 5760 is 187.5, so this row tells truncation from rounding, which would give
    // 188.
    QTest::newRow("rows truncate the height") << MakeWall(3, 1, FMT_1080P) << QSize(1000, 800)
                                              << QSize(1000, 187);
    QTest::newRow("custom resolution text") << MakeWall(2, 2, FMT_CUSTOM, {}, {}, {}, "1920*1080/60")
                                            << QSize(500, 500) << QSize(500, 281);
    // The proportions come from the summed widths: 900 * 1080 / 5760 = 168.75, cut to 168. Two
    // even screens would give 253 instead.
    QTest::newRow("own column widths") << Own2x1() << QSize(900, 600) << QSize(900, 168);
    QTest::newRow("no wall") << CVideoWallInfo() << QSize(500, 400) << QSize(0, 0);
    QTest::newRow("no rows") << MakeWall(3, 0, FMT_1080P) << QSize(500, 400) << QSize(0, 0);
    QTest::newRow("unknown format") << MakeWall(2, 2, FMT_UNKNOWN) << QSize(500, 400) << QSize(0, 0);
    // Text with a single number yields no height, and one missing dimension is enough to leave no
    // drawing area at all.
    QTest::newRow("custom text without height") << MakeWall(2, 2, FMT_CUSTOM, {}, {}, {}, "1920")
                                                << QSize(500, 400) << QSize(0, 0);
}

void tst_WallSceneCoords::drawArea()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(QSize, widget);
    QFETCH(QSize, area);

    std::unique_ptr<WallScene> pScene = MakeScene(wall, widget);
    QCOMPARE(QSize(pScene->GetDrawWidth(), pScene->GetDrawHeight()), area);
}

void tst_WallSceneCoords::realSize_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<QSize>("real");

    QTest::newRow("format") << MakeWall(4, 1, FMT_1080P) << QSize(7680, 1080);
    // The part after the slash does not count towards the size: 3 * 1280 = 3840 and 2 * 720 =
    // 1440.
    QTest::newRow("custom with star") << MakeWall(3, 2, FMT_CUSTOM, {}, {}, {}, "1280*720/60") << QSize(3840, 1440);
    QTest::newRow("custom with x") << MakeWall(2, 1, FMT_CUSTOM, {}, {}, {}, "1600x900") << QSize(3200, 900);
    // The empty field before the first separator counts as the width, 0, and 1600 becomes the
    // height. The 900 is not used.
    QTest::newRow("custom leading separator") << MakeWall(2, 1, FMT_CUSTOM, {}, {}, {}, "*1600*900") << QSize(0, 1600);
    QTest::newRow("custom empty") << MakeWall(2, 1, FMT_CUSTOM) << QSize(0, 0);
    // The number does not fit into an int and reads as 0. The height is still taken on its own, so
    // only one dimension is lost.
    QTest::newRow("custom unreadable width") << MakeWall(2, 1, FMT_CUSTOM, {}, {}, {}, "99999999999*900")
                                             << QSize(0, 900);
    // Here the number itself fits, but two columns of 2000000000 exceed the int range. Both totals
    // then become 0, not just the one that overflows.
    QTest::newRow("custom size too large") << MakeWall(2, 1, FMT_CUSTOM, {}, {}, {}, "2000000000*900")
                                           << QSize(0, 0);
    QTest::newRow("own sizes summed") << Own2x2() << QSize(5760, 3240);
    // Only as many entries as there are columns and rows are summed: 1920 + 3840 and the first
    // 1080.
    QTest::newRow("own sizes: extra entries left out")
        << MakeWall(2, 1, FMT_1080P, {1920, 3840, 7680}, {1080, 2160}, QSize(1920, 1080)) << QSize(5760, 1080);
    // One width for two columns makes the whole set unusable, including the heights, which are
    // complete. Each screen falls back to 1920 x 1080.
    QTest::newRow("own sizes too few: format used")
        << MakeWall(2, 2, FMT_1080P, {1920}, {1080, 1080}, QSize(1920, 1080)) << QSize(3840, 2160);
    QTest::newRow("unknown format") << MakeWall(2, 2, FMT_UNKNOWN) << QSize(0, 0);
}

void tst_WallSceneCoords::realSize()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(QSize, real);

    std::unique_ptr<WallScene> pScene = MakeScene(wall, QSize(400, 300));
    QCOMPARE(QSize(pScene->GetRealWidth(), pScene->GetRealHeight()), real);
}

void tst_WallSceneCoords::cells_data()
{
    // The index counts from 0, while the row names and the keys of mapBind count from 1. Cells run
    // row by row, so in a wall three columns wide index 4 is the second row's second screen,
    // starting at 10080, 10080.
    QTest::addColumn<int>("index");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qint64>("bound");

    QTest::newRow("cell 1") << 0 << Edges(0, 0, 10080, 10080) << qint64(0x100000001LL);
    QTest::newRow("cell 3") << 2 << Edges(20160, 0, 30240, 10080) << qint64(0);
    QTest::newRow("cell 4") << 3 << Edges(0, 10080, 10080, 20160) << qint64(0);
    QTest::newRow("cell 5") << 4 << Edges(10080, 10080, 20160, 20160) << qint64(0x500000001LL);
    QTest::newRow("cell 6") << 5 << Edges(20160, 10080, 30240, 20160) << qint64(0);
}

void tst_WallSceneCoords::cells()
{
    QFETCH(int, index);
    QFETCH(QRectF, rect);
    QFETCH(qint64, bound);

    CVideoWallInfo oWall = MakeWall(3, 2, FMT_1080P);
    // The ids go beyond 32 bits on purpose. Cut to 32 bits, both would become 1 and the expected
    // values would no longer match.
    oWall.mapBind[1].lChnId = 0x100000001LL;
    oWall.mapBind[5].lChnId = 0x500000001LL;
    oWall.mapBind[9].lChnId = 0x900000001LL;    // no such screen
    std::unique_ptr<WallScene> pScene = MakeScene(oWall, QSize(600, 300));

    QCOMPARE(pScene->GetMaxXPos(), qint64(30240));
    QCOMPARE(pScene->GetMaxYPos(), qint64(20160));
    // Binding 9 lies outside the 3 x 2 wall and must not add a seventh cell.
    QCOMPARE(pScene->GetCellList().size(), 6);
    const WallCell& oCell = pScene->GetCellList().at(index);
    QCOMPARE(oCell.oPosRect, rect);
    QCOMPARE(oCell.lBindChnId, bound);
}

void tst_WallSceneCoords::windowLimit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maxWnd");

    // Four windows per screen times the two bound screens gives 8. Counting all four screens would
    // give 16, the same as the limit passed in, so only the bound ones may count.
    QTest::newRow("RXC: per screen x bound screens") << int(VIDEOWALL_TYPE_RXC) << 8;
    QTest::newRow("decoder wall: as given") << int(VIDEOWALL_TYPE_DECODER) << 16;
}

void tst_WallSceneCoords::windowLimit()
{
    QFETCH(int, type);
    QFETCH(int, maxWnd);

    CVideoWallInfo oWall = MakeWall(2, 2, FMT_1080P);
    oWall.nType = type;
    // Screens 1 and 4 are bound and 2 and 3 are not, which keeps the number of bound screens apart
    // from the number of screens.
    oWall.mapBind[1].lChnId = 11;
    oWall.mapBind[4].lChnId = 44;
    CRXCCapability oCap;
    oCap.nMaxWnd = 16;
    oCap.nWndPerScreen = 4;
    std::unique_ptr<WallScene> pScene = MakeScene(oWall, QSize(400, 300), oCap);
    QCOMPARE(pScene->GetCapability().nMaxWnd, maxWnd);
    QCOMPARE(oCap.nMaxWnd, 16);     // the caller's record is copied, not changed
}

void tst_WallSceneCoords::posToScreen_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<bool>("isX");
    QTest::addColumn<double>("pos");
    QTest::addColumn<double>("pixel");

    // Even 2 x 1 in 800 x 600: drawing area 800 x 225.
    QTest::newRow("even: half a screen") << Even2x1() << QSize(800, 600) << true << 5040.0 << 200.0;
    QTest::newRow("even: one screen") << Even2x1() << QSize(800, 600) << true << 10080.0 << 400.0;
    QTest::newRow("even: bottom") << Even2x1() << QSize(800, 600) << false << 10080.0 << 225.0;
    // The result is about 3.97 pixels; the conversion returns a double and must not cut it to a
    // whole pixel.
    QTest::newRow("even: fraction kept") << Even2x1() << QSize(800, 600) << true << 100.0 << 800.0 * 100 / 20160;
    // Columns 1920 and 3840 (reference 1920) in 900 x 600: area 900 x 168.
    QTest::newRow("own: first column is a third") << Own2x1() << QSize(900, 600) << true << 10080.0 << 300.0;
    // Half of the first column is 960 of 5760 output pixels, and 900 * 960 / 5760 = 150.
    QTest::newRow("own: inside the first column") << Own2x1() << QSize(900, 600) << true << 5040.0 << 150.0;
    // The position is the whole first column plus half of the second: 1920 + 1920 = 3840 of 5760
    // output pixels, hence 600. An even split of the wall would give 675.
    QTest::newRow("own: inside the second column") << Own2x1() << QSize(900, 600) << true << 15120.0 << 600.0;
    QTest::newRow("own: far edge") << Own2x1() << QSize(900, 600) << true << 20160.0 << 900.0;
    // With own sizes, positions outside the wall are held at its edges, here 900 and in the next
    // row 0.
    QTest::newRow("own: past the far edge") << Own2x1() << QSize(900, 600) << true << 25000.0 << 900.0;
    QTest::newRow("own: before the near edge") << Own2x1() << QSize(900, 600) << true << -500.0 << 0.0;
    // The position is first rounded to 10081, one unit into the second column. That unit counts
    // double there, giving 10082 of 30240 weighted units, or about 300.06 pixels.
    QTest::newRow("own: half unit rounds up") << Own2x1() << QSize(900, 600) << true << 10080.5
                                              << 900.0 * (10080 + 2) / 30240;
    QTest::newRow("own: below half a unit rounds down") << Own2x1() << QSize(900, 600) << true << 10080.4 << 300.0;
    // One row has nothing to weigh, so the mapping is linear over the drawing height: 168 * 5040 /
    // 10080 = 84.
    QTest::newRow("own: single row, middle") << Own2x1() << QSize(900, 600) << false << 5040.0 << 84.0;
    QTest::newRow("own: single row, bottom") << Own2x1() << QSize(900, 600) << false << 10080.0 << 168.0;
    QTest::newRow("own: extra widths not read")
        << MakeWall(2, 1, FMT_1080P, {1920, 3840, 7680}, {1080}, QSize(1920, 1080)) << QSize(900, 600) << true
        << 15120.0 << 600.0;
    // The reference size is not needed: the first column's share follows from the widths alone,
    // 1920 of 5760.
    QTest::newRow("own: no reference size")
        << MakeWall(2, 1, FMT_1080P, {1920, 3840}, {1080}, QSize()) << QSize(900, 600) << true << 10080.0 << 300.0;
    // The widths sum to 0, so there is nothing to divide by, and the position maps to 0.
    QTest::newRow("own: all widths 0") << MakeWall(2, 1, FMT_1080P, {0, 0}, {1080}, QSize(1920, 1080))
                                       << QSize(900, 600) << true << 10080.0 << 0.0;
    // An incomplete set of widths is ignored, and the two columns share the 800 pixels evenly.
    QTest::newRow("too few widths: even") << MakeWall(2, 1, FMT_1080P, {1920}, {1080}, QSize(1920, 1080))
                                          << QSize(800, 600) << true << 10080.0 << 400.0;
}

void tst_WallSceneCoords::posToScreen()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(QSize, widget);
    QFETCH(bool, isX);
    QFETCH(double, pos);
    QFETCH(double, pixel);

    std::unique_ptr<WallScene> pScene = MakeScene(wall, widget);
    const double dGot = isX ? pScene->PosToScreenX(pos) : pScene->PosToScreenY(pos);
    QVERIFY2(Near(dGot, pixel), qPrintable(QString::number(dGot, 'f', 6)));
    // The point version has to agree with the single-axis one; the other coordinate is 0 and is
    // not checked.
    const QPointF ptGot = pScene->PosToScreenPt(isX ? QPointF(pos, 0) : QPointF(0, pos));
    QVERIFY(Near(isX ? ptGot.x() : ptGot.y(), pixel));
}

void tst_WallSceneCoords::screenToPos_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<bool>("isX");
    QTest::addColumn<double>("pixel");
    QTest::addColumn<double>("pos");

    QTest::newRow("even: one screen") << Even2x1() << QSize(800, 600) << true << 400.0 << 10080.0;
    QTest::newRow("even: right side") << Even2x1() << QSize(800, 600) << true << 800.0 << 20160.0;
    QTest::newRow("even: bottom") << Even2x1() << QSize(800, 600) << false << 225.0 << 10080.0;
    QTest::newRow("own: end of the first column") << Own2x1() << QSize(900, 600) << true << 300.0 << 10080.0;
    QTest::newRow("own: inside the first column") << Own2x1() << QSize(900, 600) << true << 150.0 << 5040.0;
    // The second column is 600 pixels wide for 10080 units, or 16.8 units per pixel: 10080 + 300 *
    // 16.8 = 15120.
    QTest::newRow("own: inside the second column") << Own2x1() << QSize(900, 600) << true << 600.0 << 15120.0;
    QTest::newRow("own: right side") << Own2x1() << QSize(900, 600) << true << 900.0 << 20160.0;
    // Pixels beyond the drawing area stop at the wall's far edge. The near side behaves
    // differently, see the row for -30 below.
    QTest::newRow("own: past the right side") << Own2x1() << QSize(900, 600) << true << 1000.0 << 20160.0;
    // The expected value, 10113.6, continues the first column's scale of 33.6 units per pixel,
    // though the pixel lies one past that column's 300.
    QTest::newRow("own: one pixel into the next column") << Own2x1() << QSize(900, 600) << true << 301.0
                                                         << 301.0 * 10080 / 300;
    // To the left there is no limit: the first column's scale carries on, and -30 * 33.6 = -1008.
    QTest::newRow("own: left of the wall") << Own2x1() << QSize(900, 600) << true << -30.0 << -1008.0;
    QTest::newRow("own: single row is even") << Own2x1() << QSize(900, 600) << false << 84.0 << 5040.0;
    // Widths summing to 0 leave no drawing area, so the result is 0 and not a division by zero.
    QTest::newRow("own: all widths 0, no drawing area") << MakeWall(2, 1, FMT_1080P, {0, 0}, {1080}, QSize(1920, 1080))
                                                        << QSize(900, 600) << true << 300.0 << 0.0;
}

void tst_WallSceneCoords::screenToPos()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(QSize, widget);
    QFETCH(bool, isX);
    QFETCH(double, pixel);
    QFETCH(double, pos);

    std::unique_ptr<WallScene> pScene = MakeScene(wall, widget);
    const double dGot = isX ? pScene->ScreenToPosX(pixel) : pScene->ScreenToPosY(pixel);
    QVERIFY2(Near(dGot, pos), qPrintable(QString::number(dGot, 'f', 6)));
    const QPointF ptGot = pScene->ScreenToPosPt(isX ? QPointF(pixel, 0) : QPointF(0, pixel));
    QVERIFY(Near(isX ? ptGot.x() : ptGot.y(), pos));
}

void tst_WallSceneCoords::posToPixel_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<QRectF>("pos");
    QTest::addColumn<QRectF>("pixel");

    // One unit is 3840 / 20160 output pixels across, so 5040 becomes 960 and 15120 becomes 2880.
    // The widget's size plays no part.
    QTest::newRow("even") << Even2x1() << Edges(5040, 0, 15120, 10080) << Edges(960, 0, 2880, 1080);
    QTest::newRow("custom resolution text") << MakeWall(3, 2, FMT_CUSTOM, {}, {}, {}, "1280*720/60")
                                            << Edges(10080, 10080, 20160, 20160) << Edges(1280, 720, 2560, 1440);
    QTest::newRow("own: whole wall") << Own2x2() << Edges(0, 0, 20160, 20160) << Edges(0, 0, 5760, 3240);
    // Half of the second column is 1920 + 1920 = 3840, and half of the second row is 1080 + 1080 =
    // 2160.
    QTest::newRow("own: inside the second column and row") << Own2x2() << Edges(15120, 15120, 20160, 20160)
                                                           << Edges(3840, 2160, 5760, 3240);
    // One unit past the first column is 1920.38 pixels and is expected as 1920, while one unit
    // past the first row keeps its fraction, about 1080.21. The two axes are pinned separately for
    // this reason.
    QTest::newRow("own: x whole pixels, y fractions") << Own2x2() << Edges(10081, 10081, 20160, 20160)
                                                      << Edges(1920, 1080 + 2160.0 / 10080, 5760, 3240);
    // Inside the first column x does keep its fraction: 5040.4 units are about 960.08 pixels.
    QTest::newRow("own: first column keeps fractions") << Own2x2() << Edges(5040.4, 0, 10080, 10080)
                                                       << Edges(5040.4 * 1920 / 10080, 0, 1920, 1080);
    QTest::newRow("own: past the far side") << Own2x2() << Edges(10080, 10080, 30240, 40320)
                                            << Edges(1920, 1080, 5760, 3240);
}

void tst_WallSceneCoords::posToPixel()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(QRectF, pos);
    QFETCH(QRectF, pixel);

    std::unique_ptr<WallScene> pScene = MakeScene(wall, QSize(800, 600));
    // The starting value cannot be a right answer, so a slot that never writes its result fails
    // the comparison.
    QRectF oGot(-1, -1, -1, -1);
    pScene->OnPos2Pixel(pos, oGot);
    QVERIFY2(NearRect(oGot, pixel), qPrintable(RectText(oGot)));
}

void tst_WallSceneCoords::pixelToPos_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<QRectF>("pixel");
    QTest::addColumn<QRectF>("pos");

    QTest::newRow("even") << Even2x1() << Edges(960, 0, 2880, 1080) << Edges(5040, 0, 15120, 10080);
    // Each edge is limited by itself, to 0 on the near sides and to 20160 and 10080 on the far
    // ones.
    QTest::newRow("even: kept on the wall") << Even2x1() << Edges(-100, -50, 4000, 1200)
                                            << Edges(0, 0, 20160, 10080);
    // Pixel 1920 is exactly the boundary, 10080. Pixel 3840 is half of the second column: 10080 +
    // 1920 * 10080 / 3840 = 15120.
    QTest::newRow("own: column boundary") << Own2x2() << Edges(1920, 0, 3840, 1080)
                                          << Edges(10080, 0, 15120, 10080);
    QTest::newRow("own: rows") << Own2x2() << Edges(0, 2160, 1920, 3240) << Edges(0, 15120, 10080, 20160);
    // The left edge is expected at the second column's scale, 10080 + 4080 * 2.625 = 20790, while
    // the right edge is held at 20160.
    QTest::newRow("own: right of the total width") << Own2x2() << Edges(6000, 0, 6500, 1080)
                                                   << Edges(10080 + (6000 - 1920) * 10080.0 / 3840, 0, 20160, 10080);
    QTest::newRow("own: below the total height") << Own2x2() << Edges(0, 0, 1920, 4000) << Edges(0, 0, 10080, 20160);
    // The column without width must not be divided by. Pixel 0 stays at position 0, and 960 is
    // half of the second column, 10080 + 5040 = 15120.
    QTest::newRow("own: zero width column") << MakeWall(2, 1, FMT_1080P, {0, 1920}, {1080}, QSize(1920, 1080))
                                            << Edges(0, 0, 960, 1080) << Edges(0, 0, 15120, 10080);
}

void tst_WallSceneCoords::pixelToPos()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(QRectF, pixel);
    QFETCH(QRectF, pos);

    std::unique_ptr<WallScene> pScene = MakeScene(wall, QSize(800, 600));
    QRectF oGot(-1, -1, -1, -1);
    pScene->OnPixel2Pos(pixel, oGot);
    QVERIFY2(NearRect(oGot, pos), qPrintable(RectText(oGot)));
}

void tst_WallSceneCoords::zeroExtents_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("log");

    // The single-axis conversions return 0 and log at level 3. The rectangle conversions further
    // down log at level 4 and leave their output alone.
    QTest::newRow("no columns: pos to screen x") << MakeWall(0, 2, FMT_1080P) << "posX" << 3 << "0 == m_lMaxXPos";
    QTest::newRow("no rows: pos to screen y") << MakeWall(2, 0, FMT_1080P) << "posY" << 3 << "0 == m_lMaxYPos";
    // The wall has position extents, but its format gives no output size, so the drawing area is
    // empty and is what stops the conversion.
    QTest::newRow("no drawing area: screen to pos x") << MakeWall(2, 2, FMT_UNKNOWN) << "screenX" << 3
                                                      << "0 == lWidth";
    QTest::newRow("no drawing area: screen to pos y") << MakeWall(2, 2, FMT_UNKNOWN) << "screenY" << 3
                                                      << "0 == lHeight";
    QTest::newRow("no columns: pos to pixel") << MakeWall(0, 2, FMT_1080P) << "pos2pixel" << 4
                                              << "Invalid param, max x or y is zero";
    QTest::newRow("no output size: pixel to pos") << MakeWall(2, 2, FMT_UNKNOWN) << "pixel2pos" << 4
                                                  << "Invalid param, real width or height is zero";
}

void tst_WallSceneCoords::zeroExtents()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(QString, operation);
    QFETCH(int, level);
    QFETCH(QString, log);

    std::unique_ptr<WallScene> pScene = MakeScene(wall, QSize(800, 600));
    const QRectF oUntouched(1, 2, 3, 4);
    QRectF oOut = oUntouched;
    // Every name in the table needs its own branch here, since anything unmatched ends in the
    // final else and runs OnPixel2Pos().
    if (operation == QLatin1String("posX"))
        QCOMPARE(pScene->PosToScreenX(5040), 0.0);
    else if (operation == QLatin1String("posY"))
        QCOMPARE(pScene->PosToScreenY(5040), 0.0);
    else if (operation == QLatin1String("screenX"))
        QCOMPARE(pScene->ScreenToPosX(100), 0.0);
    else if (operation == QLatin1String("screenY"))
        QCOMPARE(pScene->ScreenToPosY(100), 0.0);
    else if (operation == QLatin1String("pos2pixel"))
        pScene->OnPos2Pixel(QRectF(0, 0, 10080, 10080), oOut);
    else
        pScene->OnPixel2Pos(QRectF(0, 0, 1920, 1080), oOut);
    // This matters for the two rectangle conversions, which must leave the caller's rectangle as
    // it was. The other operations never receive oOut.
    QCOMPARE(oOut, oUntouched);
    QVERIFY2(Logged(level, log), qPrintable(log));
}

void tst_WallSceneCoords::paneSignals_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<qint32>("posX");

    // Even 2 x 1 in 800 x 600: 25.2 units per pixel.
    QTest::newRow("positive truncates down") << 401 << qint32(10105);
    // -25.2 becomes -25. Rounding down would give -26.
    QTest::newRow("negative truncates toward zero") << -1 << qint32(-25);
    QTest::newRow("right side") << 800 << qint32(20160);
    // The result would be about 50 billion units, far beyond qint32. It has to be capped before
    // the conversion to an integer, or the value would be meaningless.
    QTest::newRow("far outside is capped") << 2000000000 << qint32(INT_MAX);
}

// The panes' conversion signals reach the canvas's slots directly.
void tst_WallSceneCoords::paneSignals()
{
    QFETCH(int, x);
    QFETCH(qint32, posX);

    std::unique_ptr<WallScene> pScene = MakeScene(Even2x1(), QSize(800, 600));
    qint64 lMaxX = pScene->GetMaxXPos();
    qint64 lMaxY = pScene->GetMaxYPos();
    // The pane is a child of the canvas, which deletes it.
    WallPaneBase* pPane = new WallPaneBase(&lMaxX, &lMaxY, pScene.get());
    // The results come back through reference arguments, so each slot must have run by the time
    // emit returns. That holds because both objects live in the same thread, where the default
    // connection is direct; a queued one would not work.
    connect(pPane, &WallPaneBase::convert_screen_2_pos_x, pScene.get(), &WallScene::OnScreen2PosX);
    connect(pPane, &WallPaneBase::convert_screen_2_pos_y, pScene.get(), &WallScene::OnScreen2PosY);
    connect(pPane, &WallPaneBase::convert_pos_2_screen, pScene.get(), &WallScene::OnPos2Screen);
    connect(pPane, &WallPaneBase::convert_pos_2_pixel, pScene.get(), &WallScene::OnPos2Pixel);

    qint32 lPos = 12345;
    emit pPane->convert_screen_2_pos_x(x, lPos);
    QCOMPARE(lPos, posX);
    lPos = 12345;
    // 225 is the bottom of the drawing area, since 800 * 1080 / 3840 = 225.
    emit pPane->convert_screen_2_pos_y(225, lPos);
    QCOMPARE(lPos, qint32(10080));

    QRectF oScreen;
    // This rectangle is given by width and height and is the second screen: 400 to 800 pixels in
    // the widget, and 1920 to 3840 in the output below.
    emit pPane->convert_pos_2_screen(QRectF(10080, 0, 10080, 10080), oScreen);
    QVERIFY2(NearRect(oScreen, QRectF(400, 0, 400, 225)), qPrintable(RectText(oScreen)));
    QRectF oPixel;
    emit pPane->convert_pos_2_pixel(QRectF(10080, 0, 10080, 10080), oPixel);
    QVERIFY2(NearRect(oPixel, QRectF(1920, 0, 1920, 1080)), qPrintable(RectText(oPixel)));
}

void tst_WallSceneCoords::realPointSize_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("scaled");

    // Even 2 x 1 in 800 x 600: 225 of 1080 output rows.
    QTest::newRow("scaled") << Even2x1() << 48 << 10.0;
    // 100 * 225 / 1080 is about 20.83, and the size must not be rounded to whole points.
    QTest::newRow("fraction kept") << Even2x1() << 100 << 100.0 * 225 / 1080;
    QTest::newRow("output height 0") << MakeWall(2, 1, FMT_UNKNOWN) << 48 << 0.0;
    QTest::newRow("no wall") << CVideoWallInfo() << 48 << 0.0;
}

void tst_WallSceneCoords::realPointSize()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(int, size);
    QFETCH(double, scaled);

    std::unique_ptr<WallScene> pScene = MakeScene(wall, QSize(800, 600));
    // Starting at -1 shows that the slot really writes 0 when there is no output height.
    double dSize = -1;
    pScene->OnCalRealPointSize(size, dSize);
    QVERIFY2(Near(dSize, scaled), qPrintable(QString::number(dSize)));
}

void tst_WallSceneCoords::paneMinSize_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<QSize>("minWnd");
    QTest::addColumn<QSize>("minPane");

    // Even 2 x 1 in 800 x 600: area 800 x 225 of 3840 x 1080.
    QTest::newRow("scaled and truncated") << Even2x1() << QSize(960, 540) << QSize(200, 112);
    // A minimum missing in one dimension cancels both; the height of 540 is not applied by itself.
    QTest::newRow("no minimum width") << Even2x1() << QSize(0, 540) << QSize(0, 0);
    // The text gives this wall an output size, yet the expected minimum is 0 x 0: a custom format
    // sets no minimum pane size.
    QTest::newRow("custom format has no pixel size")
        << MakeWall(2, 1, FMT_CUSTOM, {}, {}, {}, "1920*1080") << QSize(960, 540) << QSize(0, 0);
    QTest::newRow("unknown format") << MakeWall(2, 1, FMT_UNKNOWN) << QSize(960, 540) << QSize(0, 0);
    QTest::newRow("own sizes summing to 0") << MakeWall(2, 1, FMT_1080P, {0, 0}, {0}, QSize(1920, 1080))
                                            << QSize(960, 540) << QSize(0, 0);
}

void tst_WallSceneCoords::paneMinSize()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(QSize, minWnd);
    QFETCH(QSize, minPane);

    CRXCCapability oCap;
    oCap.nMinWndWidth = minWnd.width();
    oCap.nMinWndHeight = minWnd.height();
    std::unique_ptr<WallScene> pScene = MakeScene(wall, QSize(800, 600), oCap);
    QWidget oPane;
    pScene->SetPaneMinSize(&oPane);
    // A fresh widget has a minimum of 0 x 0 already, so the zero rows hold whether the canvas
    // leaves the pane alone or sets zeros.
    QCOMPARE(oPane.minimumSize(), minPane);
    // A null pane has to be accepted; the call only needs to return.
    pScene->SetPaneMinSize(nullptr);
}

// A wall whose format has no pixel size, after a good wall: the canvas must
// not keep the previous wall's output size.
void tst_WallSceneCoords::unknownFormatResetsTotals()
{
    CRXCCapability oCap;
    oCap.nMinWndWidth = 960;
    oCap.nMinWndHeight = 540;
    std::unique_ptr<WallScene> pScene = MakeScene(Even2x1(), QSize(800, 600), oCap);
    // Confirms that the first wall left non-zero totals behind. Without them the zeros checked
    // below would prove nothing.
    QCOMPARE(pScene->GetRealWidth(), 3840);
    QCOMPARE(pScene->GetDrawWidth(), 800);

    CVideoWallInfo oOther = MakeWall(3, 3, FMT_UNKNOWN);
    pScene->SetWallInfo(oOther, oCap);
    QCOMPARE(pScene->GetRealWidth(), 0);
    QCOMPARE(pScene->GetRealHeight(), 0);
    QCOMPARE(pScene->GetDrawWidth(), 0);
    QCOMPARE(pScene->GetDrawHeight(), 0);
    // The position extents do follow the new wall, 3 * 10080, because they depend on the number of
    // columns and not on the format.
    QCOMPARE(pScene->GetMaxXPos(), qint64(30240));

    QCOMPARE(pScene->ScreenToPosX(400), 0.0);
    QCOMPARE(pScene->PosToScreenX(10080), 0.0);
    double dSize = -1;
    pScene->OnCalRealPointSize(48, dSize);
    QCOMPARE(dSize, 0.0);
    QRectF oPos(1, 2, 3, 4);
    pScene->OnPixel2Pos(QRectF(0, 0, 1920, 1080), oPos);
    // With no output size this conversion gives up before writing, so the rectangle keeps its old
    // values.
    QCOMPARE(oPos, QRectF(1, 2, 3, 4));
    QRectF oPixel;
    pScene->OnPos2Pixel(QRectF(0, 0, 10080, 10080), oPixel);
    // The opposite conversion has valid extents to divide by, and with an output size of 0 every
    // edge comes out as 0.
    QCOMPARE(oPixel, QRectF(0, 0, 0, 0));
    QWidget oPane;
    pScene->SetPaneMinSize(&oPane);
    QCOMPARE(oPane.minimumSize(), QSize(0, 0));
}

void tst_WallSceneCoords::zoom_data()
{
    QTest::addColumn<QString>("clicks");   // + enlarge, - narrow, r reset
    QTest::addColumn<QSize>("size");

    QTest::newRow("one step larger") << "+" << QSize(480, 360);
    // Each step multiplies by 1.2 and cuts to whole pixels: 400, 480, 576, 691 and so on, reaching
    // 2059 after nine steps. A tenth would give 2470, so the remaining clicks change nothing.
    QTest::newRow("grows to the cap and stops") << QString(12, '+') << QSize(2059, 1543);
    // Narrowing takes off only about 9 percent, so one step back from 480 x 360 does not return to
    // 400 x 300.
    QTest::newRow("not reciprocal") << "+-" << QSize(436, 327);
    QTest::newRow("narrow at the base") << "-" << QSize(400, 300);
    // Thirty steps are more than the way down needs, so the last ones also show that the size
    // stays at the base.
    QTest::newRow("narrow back to the base") << QString(12, '+') + QString(30, '-') << QSize(400, 300);
    QTest::newRow("reset") << "+++r" << QSize(400, 300);
}

void tst_WallSceneCoords::zoom()
{
    QFETCH(QString, clicks);
    QFETCH(QSize, size);

    std::unique_ptr<WallScene> pScene = MakeScene(Even2x1(), QSize(400, 300));
    // The base size is both the floor for narrowing and the target of a reset, and has to be set
    // before the first click.
    pScene->SetBaseSize(400, 300);
    pScene->setFixedSize(400, 300);
    QSize oPrev = pScene->size();
    for (const QChar c : clicks) {
        if (c == QLatin1Char('+')) {
            pScene->on_enLargeBtn_clicked();
            // Equality is allowed because clicks at the cap leave the size as it is; the same goes
            // for narrowing at the base.
            QVERIFY(pScene->width() >= oPrev.width());
        } else if (c == QLatin1Char('-')) {
            pScene->on_narrowBtn_clicked();
            QVERIFY(pScene->width() <= oPrev.width());
            QVERIFY(pScene->width() >= 400 && pScene->height() >= 300);
        } else {
            pScene->ResetSize();
        }
        oPrev = pScene->size();
    }
    QCOMPARE(pScene->size(), size);
    // Minimum and maximum both equal the size, so the canvas stays fixed and a layout cannot
    // stretch or shrink it after a zoom.
    QCOMPARE(pScene->minimumSize(), size);
    QCOMPARE(pScene->maximumSize(), size);
}

// Before the container gives a base size, zooming leaves the canvas as it is.
void tst_WallSceneCoords::zoomWithoutBase()
{
    std::unique_ptr<WallScene> pScene = MakeScene(Even2x1(), QSize(400, 300));
    pScene->on_enLargeBtn_clicked();
    QCOMPARE(pScene->size(), QSize(400, 300));
    pScene->on_narrowBtn_clicked();
    QCOMPARE(pScene->size(), QSize(400, 300));
    // A reset without a base must not shrink the canvas to an empty size.
    pScene->ResetSize();
    QCOMPARE(pScene->size(), QSize(400, 300));
}

// The canvas hears the wall notices from construction to destruction.
void tst_WallSceneCoords::noticesFollowLifetime()
{
    wall_test::DemoService oSvc;
    // Removes the service manager left by earlier tests before the demo service is started.
    CServiceManager::DelInstance();
    QCOMPARE(oSvc.Start(), 0);

    std::unique_ptr<WallScene> pScene(new WallScene(false));
    QSignalSpy oSpy(pScene.get(), &WallScene::sig_WallUpdate);
    svc_test::InjectEvent(CEventBean(EVENT_WALL_CHANGED, 7, WALL_EVENT_KVM_ON, 0), EVENT_GROUP_WALL);
    // The count is read only after the wait, once the injected notice has been delivered.
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(oSpy.count(), 1);

    // The canvas goes away while the service is still running. The second notice must then be
    // delivered without reaching the destroyed object, so completing the wait is the whole check.
    pScene.reset();
    svc_test::InjectEvent(CEventBean(EVENT_WALL_CHANGED, 7, WALL_EVENT_KVM_ON, 0), EVENT_GROUP_WALL);
    QVERIFY(svc_test::WaitForEvents());

    oSvc.Stop();
}

// Widgets need a QApplication, which this macro creates when the widgets module is in use. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_WallSceneCoords)
#include "tst_wall_scene_coords.moc"
