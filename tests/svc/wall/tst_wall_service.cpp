/*
 * Runs the service's video wall calls against a fixture site of three walls and compares results,
 * returned records and notices with fixed expectations. The site is started before and left after
 * each test, so window ids and counts are the same at every start. Many tests fill the output
 * objects with leftover values first, which shows that a call resets them even when it refuses.
 * Wall areas are in units of 10080 per screen, so the 2x2 wall measures 20160 each way and the 3x3
 * wall 30240. Notices are read from m_notices only after WaitForEvents. The last test works
 * without m_svc: it alters the site's JSON and hands it to CSiteFile::Validate.
 */
#include "wall_site_fixture.h"

#include "svc/resultcode.h"
#include "svc/site/sitefile.h"
#include "svc/view/beans_view.h"

#include <QJsonArray>
#include <QtTest>
#include <cmath>
#include <limits>

// Walls, their capabilities, the windows of their current scenes and the
// walls' part of the site file.
class tst_WallService : public QObject, private WallSiteFixture
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row, so a window
    // added in one row is gone in the next.
    void init();
    void cleanup();

    // QtTest pairs slots by name: the slot with the suffix _data fills a table, and its partner
    // then runs once per row. Rename both together, or the test loses its rows.
    void wallList();
    void wallRecord_data();
    void wallRecord();
    void capability_data();
    void capability();
    void currentScene();
    void currentSceneRefused_data();
    void currentSceneRefused();
    void sceneWnd_data();
    void sceneWnd();
    void addWindowsAsTheCanvasDoes();
    void addedAreaKeptExactly();
    void subWindowsOfLayout_data();
    void subWindowsOfLayout();
    void addWindowsRefused_data();
    void addWindowsRefused();
    void injectedFailure_data();
    void injectedFailure();
    void siteWallKeysRefused_data();
    void siteWallKeysRefused();

private:
    // Returns -1 when the list can't be read. QCOMPARE isn't usable here because on failure it
    // leaves the function with a plain return, which a function returning int doesn't allow.
    int windowCount(qint64 wallId);
};

namespace {

// Wall ids start at 1, while the site file tests address the same walls by array index from 0, so
// wall 2 is walls[1] there.
const qint64 kMainWall = 1, kLargeWall = 2, kOperatorWall = 3;
// MakeChnId takes the number on the device first and the device id second: kDec2In1 is number 101
// on decoder 302.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kB1 = MakeChnId(1, 102);
const CHN_ID kDec2In1 = MakeChnId(101, 302);

// Builds a window without an id, which the service fills in when it stores the window. With no
// left at 0, the service also picks the window number; any other value is a request for that
// number.
CVideoWallSceneWndInfo windowAt(double x, double y, double w, double h, int layout = 0, int no = 0)
{
    CVideoWallSceneWndInfo wnd;
    wnd.m_rcWnd = QRectF(x, y, w, h);
    wnd.m_nLayout = layout;
    wnd.m_nWndNo = no;
    return wnd;
}

} // namespace

void tst_WallService::init()
{
    StartWallSite();
}

void tst_WallService::cleanup()
{
    LeaveWallSite();
}

int tst_WallService::windowCount(qint64 wallId)
{
    std::list<CVideoWallSceneWndBean> wnds;
    if (m_svc->VideoWallGetSceneWndList(wallId, wnds) != 0)
        return -1;
    return static_cast<int>(wnds.size());
}

void tst_WallService::wallList()
{
    std::list<CVideoWallInfo> walls;
    walls.push_back(CVideoWallInfo());  // the list is replaced, not appended to
    QCOMPARE(m_svc->VideoWallGetList(walls), 0);
    QStringList seen;
    for (const CVideoWallInfo& w : walls) {
        seen << QStringLiteral("%1 %2 type %3 dev %4 %5x%6 fmt %7 bound %8")
                    .arg(w.lWallId)
                    .arg(QString::fromStdString(w.strName))
                    .arg(w.GetType())
                    .arg(w.lDevId)
                    .arg(w.nRows)
                    .arg(w.nColumns)
                    .arg(w.nVideoFmt)
                    .arg(w.mapBind.size());
    }
    // Both walls that a decoder drives by screen bind every screen, 2x2 giving 4 and 3x3 giving 9.
    // The 1x2 operator wall has a device but no bindings.
    QCOMPARE(seen, QStringList({"1 Main Wall type 0 dev 301 2x2 fmt 20 bound 4",
                                "2 Large Wall type 1 dev 302 3x3 fmt 20 bound 9",
                                "3 Operator Wall type 3 dev 301 1x2 fmt 20 bound 0"}));
    // Screen numbers run row by row; each binding names its output channel first.
    const CVideoWallInfo& large = *std::next(walls.begin());
    QCOMPARE(large.mapBind.at(1).lChnId, MakeChnId(1, 302));
    QCOMPARE(large.mapBind.at(9).lChnId, MakeChnId(9, 302));
    QCOMPARE(large.mapBind.at(9).lDevId, qint64(302));
}

void tst_WallService::wallRecord_data()
{
    // Each value in a row must have exactly the type its column declares, hence qint64(77) for ids
    // and int(...) around the result codes.
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sizeSet");
    QTest::addColumn<QList<int>>("colWidths");
    QTest::addColumn<QList<int>>("rowHeights");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("loginState");

    QTest::newRow("decoder wall") << kMainWall << 0 << 0 << QList<int>() << QList<int>() << QSize(0, 0) << 0;
    // The lists follow the grid: 1 row by 2 columns needs two widths and one height.
    QTest::newRow("operator wall with column widths")
        << kOperatorWall << 0 << 1 << QList<int>{1920, 1920} << QList<int>{1080} << QSize(1920, 1080) << 2;
    // A refused call leaves a default record, whose screen is QSize(), that is -1 x -1. That
    // differs from the 0 x 0 a found wall without a screen size reports.
    QTest::newRow("unknown wall") << qint64(77) << int(SVC_ERR_NOT_FOUND) << 0 << QList<int>() << QList<int>()
                                  << QSize() << 0;
    QTest::newRow("wall id 0") << qint64(0) << int(SVC_ERR_NOT_FOUND) << 0 << QList<int>() << QList<int>() << QSize()
                               << 0;
    QTest::newRow("negative wall id") << qint64(-2) << int(SVC_ERR_NOT_FOUND) << 0 << QList<int>() << QList<int>()
                                      << QSize() << 0;
}

void tst_WallService::wallRecord()
{
    QFETCH(qint64, wallId);
    QFETCH(int, result);
    QFETCH(int, sizeSet);
    QFETCH(QList<int>, colWidths);
    QFETCH(QList<int>, rowHeights);
    QFETCH(QSize, screen);
    QFETCH(int, loginState);

    CVideoWallInfo wall;
    // Leftovers from an earlier use of the record: the refused rows require both to be gone, and
    // type 3 differs from the expected 0.
    wall.strName = "stale";
    wall.nType = 3;
    QCOMPARE(m_svc->VideoWallGetWall(wallId, wall), result);
    QCOMPARE(wall.lWallId, result == 0 ? wallId : 0);
    if (result != 0)
        QVERIFY(wall.strName.empty() && wall.nType == 0 && wall.mapBind.empty());
    QCOMPARE(wall.nSizeSet, sizeSet);
    QCOMPARE(wall.lstColWidth, colWidths);
    QCOMPARE(wall.lstRowHeight, rowHeights);
    QCOMPARE(wall.szScreen, screen);
    QCOMPARE(wall.nLoginState, loginState);
}

void tst_WallService::capability_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("roaming");
    QTest::addColumn<int>("overlap");
    QTest::addColumn<int>("openMode");
    QTest::addColumn<int>("perScreen");
    QTest::addColumn<int>("maxWnd");
    QTest::addColumn<QSize>("minWnd");
    QTest::addColumn<int>("splice");

    // Wall id 0 is not an error for this call, unlike for VideoWallGetWall. It yields a capability
    // with no open mode and no windows allowed.
    QTest::newRow("no particular wall") << qint64(0) << 0 << 0 << int(WALL_OPEN_NONE) << 0 << 0 << QSize(0, 0) << 0;
    // Decoder 1's site capability joins screens ("wallCap" "splice").
    QTest::newRow("decoder wall: per screen, splicing")
        << kMainWall << 0 << 0 << int(WALL_OPEN_PER_SCREEN) << 1 << 4 << QSize(0, 0) << 1;
    // Here the window limit isn't the screen count: 9 screens at 4 windows each would be 36, yet
    // the wall takes 64. On the other two walls it is screens times one, 4 and 2.
    QTest::newRow("RXC wall: anywhere")
        << kLargeWall << 1 << 1 << int(WALL_OPEN_ANYWHERE) << 4 << 64 << QSize(160, 90) << 1;
    // The operator wall of the same decoder is no decoder wall: no splicing.
    QTest::newRow("operator wall: whole screens")
        << kOperatorWall << 0 << 0 << int(WALL_OPEN_WHOLE_SCREENS) << 1 << 2 << QSize(0, 0) << 0;
}

void tst_WallService::capability()
{
    QFETCH(qint64, wallId);
    QFETCH(int, roaming);
    QFETCH(int, overlap);
    QFETCH(int, openMode);
    QFETCH(int, perScreen);
    QFETCH(int, maxWnd);
    QFETCH(QSize, minWnd);
    QFETCH(int, splice);

    // Only the id is filled in, so the answer can't depend on the type or device in the caller's
    // record.
    CVideoWallInfo wall;
    wall.lWallId = wallId;
    CRXCCapability cap;
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
    QCOMPARE(cap.IsRoaming(), roaming);
    QCOMPARE(cap.IsSplice(), splice);
    QCOMPARE(cap.bOverlap, overlap);
    QCOMPARE(cap.nOpenMode, openMode);
    QCOMPARE(cap.nWndPerScreen, perScreen);
    QCOMPARE(cap.nMaxWnd, maxWnd);
    QCOMPARE(QSize(cap.nMinWndWidth, cap.nMinWndHeight), minWnd);
    QCOMPARE(int(cap.bPreview), 1);
}

void tst_WallService::currentScene()
{
    CVideoWallScene scene;
    scene.m_strName = "stale";
    QCOMPARE(m_svc->VideoWallGetCurScene(kLargeWall, VIDEOWALL_TYPE_RXC, scene), 0);
    QCOMPARE(scene.m_lWallId, kLargeWall);
    QVERIFY(scene.m_strName.empty());
    QVERIFY(scene.m_lstLed.empty());
    QVERIFY(scene.m_lstBaseMap.isEmpty());

    // Each window is flattened to one line of text so that a mismatch shows all its fields at
    // once. Sub-windows appear as [index:channel/type/stream/play type].
    QStringList seen;
    for (const CVideoWallSceneWndBean& w : scene.m_lstWnd) {
        QString subs;
        for (const auto& s : w.m_mapSubWnd)
            subs += QStringLiteral(" [%1:%2/%3/%4/%5]")
                        .arg(s.first)
                        .arg(s.second.lChnId)
                        .arg(s.second.nChnType)
                        .arg(s.second.nStream)
                        .arg(s.second.nPlayType);
        // QString::arg reads up to two digits after the percent sign, so %10 is the tenth marker
        // and not %1 followed by a 0.
        seen << QStringLiteral("%1 no %2 layout %3 layer %4 (%5,%6 %7x%8) dev %9%10")
                    .arg(w.m_nWndId)
                    .arg(w.m_nWndNo)
                    .arg(w.m_nLayout)
                    .arg(w.m_nLayer)
                    .arg(w.m_rcWnd.x())
                    .arg(w.m_rcWnd.y())
                    .arg(w.m_rcWnd.width())
                    .arg(w.m_rcWnd.height())
                    .arg(w.m_lDevId)
                    .arg(subs);
    }
    // The ids are computed because the expected text must follow whatever MakeChnId packs into
    // them.
    const QString a1 = QString::number(kA1), in1 = QString::number(kDec2In1);
    // Window 1 spans two screens each way, 2 * 10080 = 20160, and its layout 3 gives four
    // sub-windows, the unused ones listed with channel 0. Window 2 starts at 20160,10080, which is
    // the third column of the second row.
    QCOMPARE(seen, QStringList({"1 no 1 layout 3 layer 1024 (0,0 20160x20160) dev 302 [0:" + a1 + "/0/0/2] [1:0/0/0/0]"
                                " [2:0/0/0/0] [3:0/0/0/0]",
                                "2 no 2 layout 0 layer 1025 (20160,10080 10080x10080) dev 302 [0:0/0/0/0]",
                                "3 no 3 layout 0 layer 1026 (20160,20160 10080x10080) dev 302 [0:" + in1 + "/10/0/11]"}));
    // The local input reports its input state: HDMI (interface 2), a signal.
    const CVideoWallSceneSubWndInfo& input = scene.m_lstWnd.back().m_mapSubWnd.at(0);
    QCOMPARE(input.nSignalState, 1);

    // The list of windows is the scene's.
    std::list<CVideoWallSceneWndBean> wnds;
    QCOMPARE(m_svc->VideoWallGetSceneWndList(kLargeWall, wnds), 0);
    QVERIFY(wnds == scene.m_lstWnd);
}

void tst_WallService::currentSceneRefused_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("result");

    // The wall exists, so only the disagreement between the requested type and the stored one
    // causes the refusal.
    QTest::newRow("type not the wall's") << kLargeWall << int(VIDEOWALL_TYPE_DECODER) << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown wall") << qint64(77) << int(VIDEOWALL_TYPE_DECODER) << int(SVC_ERR_NOT_FOUND);
}

void tst_WallService::currentSceneRefused()
{
    QFETCH(qint64, wallId);
    QFETCH(int, type);
    QFETCH(int, result);

    CVideoWallScene scene;
    // A window left in the scene makes the check below meaningful: the refused call has to empty
    // the list, not just skip filling it.
    scene.m_lstWnd.push_back(CVideoWallSceneWndBean());
    QCOMPARE(m_svc->VideoWallGetCurScene(wallId, static_cast<tagVideoWallType>(type), scene), result);
    QVERIFY(scene.m_lstWnd.empty());
    QCOMPARE(scene.m_lWallId, qint64(0));
}

void tst_WallService::sceneWnd_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("subWnds");

    QTest::newRow("split window") << kLargeWall << 1 << 0 << 4;
    QTest::newRow("single window") << kOperatorWall << 1 << 0 << 1;
    QTest::newRow("unknown window") << kLargeWall << 99 << int(SVC_ERR_NOT_FOUND) << 0;
    // Window ids count per wall. Id 1 exists on the large and the operator wall, but the main wall
    // starts without windows.
    QTest::newRow("window of another wall") << kMainWall << 1 << int(SVC_ERR_NOT_FOUND) << 0;
    QTest::newRow("window id 0") << kLargeWall << 0 << int(SVC_ERR_NOT_FOUND) << 0;
    QTest::newRow("negative window id") << kLargeWall << -1 << int(SVC_ERR_NOT_FOUND) << 0;
    QTest::newRow("unknown wall") << qint64(77) << 1 << int(SVC_ERR_NOT_FOUND) << 0;
}

void tst_WallService::sceneWnd()
{
    QFETCH(qint64, wallId);
    QFETCH(int, wndId);
    QFETCH(int, result);
    QFETCH(int, subWnds);

    CVideoWallSceneWndBean wnd;
    // These leftovers would show up afterwards: index 5 lies beyond the four sub-windows of the
    // split window, so a call that merged instead of replacing would give five.
    wnd.m_nLayout = 11;
    wnd.m_mapSubWnd[5].lChnId = 7;
    QCOMPARE(m_svc->VideoWallGetSceneWnd(wallId, wndId, wnd), result);
    QCOMPARE(int(wnd.m_mapSubWnd.size()), subWnds);
    QCOMPARE(wnd.m_nWndId, result == 0 ? wndId : 0);
    if (result != 0)
        QVERIFY(wnd == CVideoWallSceneWndBean());
    // The map must be keyed 0, 1, 2 and so on without gaps, and each sub-window must carry its own
    // key as id. The increment sits in the second comparison, so the order of the two matters.
    int index = 0;
    for (const auto& s : wnd.m_mapSubWnd) {
        QCOMPARE(s.first, index);
        QCOMPARE(s.second.nSubWndId, index++);
    }
}

void tst_WallService::addWindowsAsTheCanvasDoes()
{
    // An empty decoder wall gets one window per screen, one unit larger.
    std::list<CVideoWallSceneWndInfo> wnds;
    // Numbers are requested row by row from 1. The last window starts at 10080 and ends at 20161,
    // one unit past the wall's 20160, and must still be accepted; addWindowsRefused_data has the
    // case of two units.
    int no = 0;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col)
            wnds.push_back(windowAt(col * 10080, row * 10080, 10081, 10081, 0, ++no));
    }
    QCOMPARE(m_svc->VideoWallAddSceneWnds(kMainWall, wnds), 0);
    QList<int> ids, numbers;
    // The call writes into the caller's list: ids and the wall's decoder are filled in, and the
    // requested numbers stay as they were.
    for (const CVideoWallSceneWndInfo& w : wnds) {
        ids << w.m_nWndId;
        numbers << w.m_nWndNo;
        QCOMPARE(w.m_lDevId, qint64(301));
    }
    QCOMPARE(ids, QList<int>({1, 2, 3, 4}));
    QCOMPARE(numbers, QList<int>({1, 2, 3, 4}));

    CVideoWallScene scene;
    QCOMPARE(m_svc->VideoWallGetCurScene(kMainWall, VIDEOWALL_TYPE_DECODER, scene), 0);
    QCOMPARE(int(scene.m_lstWnd.size()), 4);
    QCOMPARE(scene.m_lstWnd.back().m_rcWnd, QRectF(10080, 10080, 10081, 10081));
    QCOMPARE(int(scene.m_lstWnd.back().m_mapSubWnd.size()), 1);

    // One notice of added windows, to the caller's own observer too.
    QVERIFY(svc_test::WaitForEvents());
    // Four windows stored by one call make one notice, not four. Its items pair the window id with
    // the wall id. The extra parentheses around the expected list keep the preprocessor from
    // splitting it at its commas.
    const auto seen = m_notices.Of(EVENT_WALL_WNDS_CHANGED);
    QCOMPARE(int(seen.size()), 1);
    QCOMPARE(seen.front().kind, qint64(WALL_EVENT_ADDED));
    QCOMPARE(seen.front().items, (QList<QPair<qint64, qint64>>{{1, kMainWall}, {2, kMainWall}, {3, kMainWall}, {4, kMainWall}}));

    // A fifth window exceeds what the decoder wall takes.
    CVideoWallSceneWndInfo fifth = windowAt(0, 0, 10080, 10080);
    // The area fits one screen, so the count alone is the reason for the refusal: the wall takes 4
    // windows, one on each of its 2x2 screens. The id stays 0 because nothing was stored.
    QCOMPARE(m_svc->VideoWallAddSceneWnd(kMainWall, fifth), 12443);
    QCOMPARE(fifth.m_nWndId, 0);
    QCOMPARE(windowCount(kMainWall), 4);
}

void tst_WallService::addedAreaKeptExactly()
{
    // On the RXC wall ids go on after the highest and the free number is taken.
    CVideoWallSceneWndInfo wnd = windowAt(1234.5, 678.25, 5000.125, 4000.75, 3);
    // A layer set by the caller is kept as given, instead of continuing from the existing 1024 to
    // 1026.
    wnd.m_nLayer = 1030;
    QCOMPARE(m_svc->VideoWallAddSceneWnd(kLargeWall, wnd), 0);
    // The wall starts with windows 1 to 3, so 4 is both the next id and the lowest free number.
    QCOMPARE(wnd.m_nWndId, 4);
    QCOMPARE(wnd.m_nWndNo, 4);
    CVideoWallSceneWndBean stored;
    QCOMPARE(m_svc->VideoWallGetSceneWnd(kLargeWall, 4, stored), 0);
    QCOMPARE(stored.m_rcWnd, QRectF(1234.5, 678.25, 5000.125, 4000.75));
    QCOMPARE(stored.m_nLayer, 1030);
    QCOMPARE(int(stored.m_mapSubWnd.size()), 4);
    // The cast limits the comparison to the part both types share, leaving out the sub-windows. It
    // holds because the call also wrote the new id, number and device into wnd.
    QVERIFY(static_cast<const CVideoWallSceneWndInfo&>(stored) == wnd);

    // A custom layout has the sub-windows of its stored record.
    CCustomLayout custom;
    QCOMPARE(m_svc->CustomLayoutGetById(22, custom), 0);
    // With a single sub-window the count below couldn't be told apart from that of layout 0.
    QVERIFY(custom.nWndNum > 1);
    CVideoWallSceneWndInfo split = windowAt(0, 20160, 10080, 10080, 22);
    QCOMPARE(m_svc->VideoWallAddSceneWnd(kLargeWall, split), 0);
    QCOMPARE(m_svc->VideoWallGetSceneWnd(kLargeWall, split.m_nWndId, stored), 0);
    QCOMPARE(int(stored.m_mapSubWnd.size()), custom.nWndNum);
}

void tst_WallService::subWindowsOfLayout_data()
{
    // The number of sub-windows can't be worked out from the layout number: 3 gives 4, 6 gives 5
    // and 11 gives 9.
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("subWnds");

    QTest::newRow("single") << 0 << 1;
    QTest::newRow("2 x 2") << 3 << 4;
    QTest::newRow("decoder's split of layout 6") << 6 << 5;
    QTest::newRow("3 x 3") << 11 << 9;
    QTest::newRow("8 x 8") << 20 << 64;
}

void tst_WallService::subWindowsOfLayout()
{
    QFETCH(int, layout);
    QFETCH(int, subWnds);

    // This is the middle column of the bottom row, a screen that none of the wall's three starting
    // windows covers.
    CVideoWallSceneWndInfo wnd = windowAt(10080, 20160, 10080, 10080, layout);
    QCOMPARE(m_svc->VideoWallAddSceneWnd(kLargeWall, wnd), 0);
    CVideoWallSceneWndBean stored;
    QCOMPARE(m_svc->VideoWallGetSceneWnd(kLargeWall, wnd.m_nWndId, stored), 0);
    QCOMPARE(int(stored.m_mapSubWnd.size()), subWnds);
    // The size and the last key together rule out gaps: five sub-windows must end at key 4.
    QCOMPARE(stored.m_mapSubWnd.rbegin()->first, subWnds - 1);
}

void tst_WallService::addWindowsRefused_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<QList<QRectF>>("areas");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("result");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Valid on every wall used here, so in the rows built from it the wall, the layout, the count
    // or the other area is what gets refused.
    const QRectF good(0, 0, 10080, 10080);
    QTest::newRow("unknown wall") << qint64(77) << QList<QRectF>{good} << 0 << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("layout out of range") << kLargeWall << QList<QRectF>{good} << 30 << int(SVC_ERR_INVALID_PARAM);
    // Number 29 is not out of range as 30 is, but no custom layout is stored under it. Layout 22,
    // which is stored, is accepted in addedAreaKeptExactly.
    QTest::newRow("free custom layout") << kLargeWall << QList<QRectF>{good} << 29 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("empty width") << kLargeWall << QList<QRectF>{QRectF(0, 0, 0, 100)} << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("negative height") << kLargeWall << QList<QRectF>{QRectF(0, 0, 100, -5)} << 0
                                     << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("left of the wall") << kLargeWall << QList<QRectF>{QRectF(-1, 0, 100, 100)} << 0
                                      << int(SVC_ERR_INVALID_PARAM);
    // The right edge is 3 * 10080 = 30240. The one unit of tolerance applies to where a window
    // ends, not to where it starts.
    QTest::newRow("starts at the far edge") << kLargeWall << QList<QRectF>{QRectF(30240, 0, 100, 100)} << 0
                                            << int(SVC_ERR_INVALID_PARAM);
    // 20160 + 10082 = 30242, two units past the 30240 of the wall, where one is the most allowed.
    QTest::newRow("two units past the bottom") << kLargeWall << QList<QRectF>{QRectF(0, 20160, 100, 10082)} << 0
                                               << int(SVC_ERR_INVALID_PARAM);
    // Every ordered comparison with NaN is false, so a test such as x < 0 lets it through. This
    // row keeps the range check written in a way that refuses it.
    QTest::newRow("not a number") << kLargeWall << QList<QRectF>{QRectF(nan, 0, 100, 100)} << 0
                                  << int(SVC_ERR_INVALID_PARAM);
    // A batch is stored whole or not at all: the good first window must not get an id either.
    QTest::newRow("second of two is bad, none is stored")
        << kLargeWall << QList<QRectF>{good, QRectF(0, 0, 100, 0)} << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("five on a wall of four screens")
        << kMainWall << QList<QRectF>{good, good, good, good, good} << 0 << 12443;
}

void tst_WallService::addWindowsRefused()
{
    QFETCH(qint64, wallId);
    QFETCH(QList<QRectF>, areas);
    QFETCH(int, layout);
    QFETCH(int, result);

    // If the wall's list can't be read, both counts are -1 and still match, so the check also
    // works for the unknown wall.
    const int before = windowCount(wallId);
    std::list<CVideoWallSceneWndInfo> wnds;
    for (const QRectF& r : areas)
        wnds.push_back(windowAt(r.x(), r.y(), r.width(), r.height(), layout));
    QCOMPARE(m_svc->VideoWallAddSceneWnds(wallId, wnds), result);
    for (const CVideoWallSceneWndInfo& w : wnds)
        QCOMPARE(w.m_nWndId, 0);
    QCOMPARE(windowCount(wallId), before);
    // The wait comes before the check for silence, since a notice still under way would otherwise
    // go unseen.
    QVERIFY(svc_test::WaitForEvents());
    QVERIFY(m_notices.Of(EVENT_WALL_WNDS_CHANGED).empty());
}

void tst_WallService::injectedFailure_data()
{
    // The name is used twice: FailOperation gets it to pick the operation, and the chain in
    // injectedFailure picks the call by it. A new row needs a branch there, or it ends up in the
    // last one, which adds windows.
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<int>("code");

    QTest::newRow("list") << QByteArray("VideoWallGetList") << int(SVC_ERR_TIMEOUT);
    QTest::newRow("wall") << QByteArray("VideoWallGetWall") << int(SVC_ERR_FAILED);
    QTest::newRow("scene") << QByteArray("VideoWallGetCurScene") << int(SVC_ERR_SERVER_BUSY);
    QTest::newRow("window list") << QByteArray("VideoWallGetSceneWndList") << int(SVC_ERR_FAILED);
    QTest::newRow("window") << QByteArray("VideoWallGetSceneWnd") << int(SVC_ERR_TIMEOUT);
    QTest::newRow("add windows") << QByteArray("VideoWallAddSceneWnds") << int(SVC_ERR_DB_OPERATE);
}

void tst_WallService::injectedFailure()
{
    QFETCH(QByteArray, operation);
    QFETCH(int, code);

    // The failure must be used up by the one call made below. In the window list row windowCount
    // makes the same call again at the end and has to succeed.
    svc_test::FailOperation(operation.constData(), code, 1);
    // Each output starts with content of its own, a list entry or an id such as 5 or 9, so that an
    // untouched output is told apart from an emptied one.
    std::list<CVideoWallInfo> walls{CVideoWallInfo()};
    CVideoWallInfo wall;
    wall.lWallId = 5;
    CVideoWallScene scene;
    scene.m_lstWnd.push_back(CVideoWallSceneWndBean());
    std::list<CVideoWallSceneWndBean> wnds{CVideoWallSceneWndBean()};
    CVideoWallSceneWndBean wnd;
    wnd.m_nWndId = 9;
    std::list<CVideoWallSceneWndInfo> added{windowAt(0, 0, 10080, 10080)};
    // Not a code any row expects, so a call that was never made can't pass for one that failed as
    // planned.
    int rc = -1;
    if (operation == "VideoWallGetList")
        rc = m_svc->VideoWallGetList(walls);
    else if (operation == "VideoWallGetWall")
        rc = m_svc->VideoWallGetWall(kLargeWall, wall);
    else if (operation == "VideoWallGetCurScene")
        rc = m_svc->VideoWallGetCurScene(kLargeWall, VIDEOWALL_TYPE_RXC, scene);
    else if (operation == "VideoWallGetSceneWndList")
        rc = m_svc->VideoWallGetSceneWndList(kLargeWall, wnds);
    else if (operation == "VideoWallGetSceneWnd")
        rc = m_svc->VideoWallGetSceneWnd(kLargeWall, 1, wnd);
    else
        rc = m_svc->VideoWallAddSceneWnds(kLargeWall, added);
    QCOMPARE(rc, code);
    // Outputs stay empty; nothing was stored.
    if (operation == "VideoWallGetList")
        QVERIFY(walls.empty());
    if (operation == "VideoWallGetWall")
        QCOMPARE(wall.lWallId, qint64(0));
    if (operation == "VideoWallGetCurScene")
        QVERIFY(scene.m_lstWnd.empty());
    if (operation == "VideoWallGetSceneWndList")
        QVERIFY(wnds.empty());
    if (operation == "VideoWallGetSceneWnd")
        QCOMPARE(wnd.m_nWndId, 0);
    QCOMPARE(added.front().m_nWndId, 0);
    // The three windows the wall starts with. In the add windows row this shows that the failed
    // call stored nothing, though its window was valid.
    QCOMPARE(windowCount(kLargeWall), 3);
}

void tst_WallService::siteWallKeysRefused_data()
{
    // Text given as a plain literal is stored as a QString by QtTest, which suits the key and
    // message columns. The JSON arrays need the explicit QJsonValue to match theirs.
    QTest::addColumn<int>("wall");       // index in "walls"
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("message");

    // Returns the complete value for a wall's "windows" key: an array with one window of id 1.
    // Messages therefore speak of windows[0].
    auto window = [](const QJsonArray& area, const QJsonArray& subs = QJsonArray(), int layout = 0) {
        return QJsonArray{QJsonObject{{"id", 1}, {"layout", layout}, {"area", area}, {"subWindows", subs}}};
    };
    // Likewise an array with one entry, so the sub-window's position in messages is 0 even when
    // its index is 4.
    auto sub = [](int index, int device, int no) {
        return QJsonArray{QJsonObject{{"index", index}, {"device", device}, {"no", no}}};
    };
    // The top left screen, inside every wall, so that rows about sub-windows or ids don't fail on
    // the area.
    const QJsonArray cell{0, 0, 10080, 10080};
    // 10080 + 10082 = 20162, two units past the 2x2 wall's 20160. The site file thus has the same
    // limit as adding windows through the service.
    QTest::newRow("area off the wall") << 0 << "windows" << QJsonValue(window(QJsonArray{10080, 0, 10082, 100}))
                                       << "walls[0].windows[0].area must be [x, y, width, height] inside the wall";
    QTest::newRow("area with three numbers") << 1 << "windows" << QJsonValue(window(QJsonArray{0, 0, 100}))
                                             << "walls[1].windows[0].area";
    // Layout 3 has four sub-windows with indexes 0 to 3, which makes 4 the first one refused.
    QTest::newRow("sub-window beyond the layout")
        << 1 << "windows" << QJsonValue(window(cell, sub(4, 101, 1), 3))
        << "walls[1].windows[0].subWindows[0].index must be a whole number from 0 to 3";
    // Number 101 is a local input, but on decoder 301, while walls[1] belongs to decoder 302.
    QTest::newRow("local input of another decoder")
        << 1 << "windows" << QJsonValue(window(cell, sub(0, 301, 101)))
        << "walls[1].windows[0].subWindows[0]: a local input must be one of the wall's decoder";
    // The decoder is the wall's own this time, but number 1 on it is an output: wallList expects
    // it bound to the first screen.
    QTest::newRow("decoder output in a sub-window")
        << 1 << "windows" << QJsonValue(window(cell, sub(0, 302, 1)))
        << "neither a video channel nor a local input";
    QTest::newRow("sub-window device 0")
        << 1 << "windows" << QJsonValue(window(cell, sub(0, 0, 1)))
        << "walls[1].windows[0].subWindows[0].device must be a whole number from 1 to 2147483647";
    QTest::newRow("unknown channel") << 1 << "windows" << QJsonValue(window(cell, sub(0, 101, 99)))
                                     << "walls[1].windows[0].subWindows[0]: device 101 has no channel 99";
    // The message names the second window, windows[1], as the one that repeats the id. Neither
    // window gives a layout or sub-windows.
    QTest::newRow("window id twice")
        << 1 << "windows"
        << QJsonValue(QJsonArray{QJsonObject{{"id", 2}, {"area", cell}}, QJsonObject{{"id", 2}, {"area", cell}}})
        << "walls[1].windows[1].id 2 is used twice";
    // The 1x2 operator wall has two columns, so one width is too few.
    QTest::newRow("column widths of another count") << 2 << "columnWidths" << QJsonValue(QJsonArray{1920})
                                                    << "walls[2].columnWidths must list 2 entries";
    QTest::newRow("size set without widths") << 0 << "sizeSet" << QJsonValue(1)
                                             << "walls[0]: sizeSet 1 needs columnWidths and rowHeights";
}

void tst_WallService::siteWallKeysRefused()
{
    QFETCH(int, wall);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, message);

    // The unchanged site must pass first. Otherwise the refusal below could come from something
    // other than the replaced key.
    QJsonObject site = demo_service::SiteJson();
    QString error;
    QVERIFY2(CSiteFile::Validate(site, error), qPrintable(error));
    QJsonArray walls = site.value(QStringLiteral("walls")).toArray();
    // Qt's JSON getters return copies, so the changed wall has to be put back into the array and
    // the array into the site. Without these steps Validate would see the original.
    QJsonObject w = walls.at(wall).toObject();
    w.insert(key, value);
    walls.replace(wall, w);
    site.insert(QStringLiteral("walls"), walls);
    // Cleared so that the text checked below can only come from the second call.
    error.clear();
    QVERIFY(!CSiteFile::Validate(site, error));
    // Only part of the text is compared, as some rows give just the path or a phrase from the
    // message.
    QVERIFY2(error.contains(message), qPrintable(error));
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file, and moc's output must see that
// definition.
QTEST_GUILESS_MAIN(tst_WallService)
#include "tst_wall_service.moc"
