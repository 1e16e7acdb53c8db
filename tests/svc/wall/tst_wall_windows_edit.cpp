/*
 * Drives the service's wall window calls through QtTest on a fixture site with three walls. The
 * common path is to read a window with wnd(), send one call through m_svc, then compare the return
 * code, the window read again and the notices taken by wndNotices(). A refused call is expected to
 * leave the stored window equal to what it was and to send nothing. Results are plain numbers in
 * the data tables: 0 for done, 2 for a value that is not accepted, 4 for a layer where windows
 * cannot roam, 8 for something not found. Window ids and notice texts are written down literally,
 * so they depend on the site being started afresh before a row runs. The last two tests call
 * static CWallStore functions directly instead of going through the service.
 */
#include "wall_site_fixture.h"

#include "svc/resultcode.h"
#include "svc/wall/wallstore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>

// Editing wall windows in the service: area, fields, layer, layout, lock,
// maximise, deleting, stopping a window's sequence, the decoders' layouts
// and on-screen display capability, with their notices and refusals.
class tst_WallWindowsEdit : public QObject, private WallSiteFixture
{
    Q_OBJECT
private slots:
    // QtTest calls init() and cleanup() around every data row, not just once per test function.
    void init();
    void cleanup();

    // A slot whose name ends in _data fills the table for the slot of the same name without that
    // ending; QtTest pairs them by name, so the two must be renamed together.
    void editArea_data();
    void editArea();
    void editFields_data();
    void editFields();
    void editOfMaximisedWindowKeepsTheNewArea();
    void deleteBatch();
    void deleteRefused();
    void setLayer_data();
    void setLayer();
    void setLayout_data();
    void setLayout();
    void layoutChangeDropsSubWindowsAndTheirPlays();
    void layoutChangeRestoresSubWindowMaximisedBeyondIt();
    void setLocked_data();
    void setLocked();
    void maxWnd_data();
    void maxWnd();
    void maxSubWnd_data();
    void maxSubWnd();
    void stopSeqDisplay();
    void stopSeqDisplayRefused_data();
    void stopSeqDisplayRefused();
    void layoutsPerDecoder();
    void osdCapability_data();
    void osdCapability();
    void osdKindsBeyondTheCount();
    void injectedFailureChangesNothing_data();
    void injectedFailureChangesNothing();
    void workerThreadsAndReadersTogether();
    void coveredScreens_data();
    void coveredScreens();
    void siteDecoderKeysRefused_data();
    void siteDecoderKeysRefused();

private:
    CVideoWallSceneWndBean wnd(qint64 wallId, int wndId);
    // Opens the two windows of the decoder wall (screens 1 and 2).
    void openDecoderWallWindows();
    // The notices 49 delivered since the last call as "kind:wnd@wall ..." texts.
    QStringList wndNotices();
};

namespace {

const qint64 kMainWall = 1;     // 2 x 2 decoder wall of decoder 301, no windows
const qint64 kLargeWall = 2;    // 3 x 3 RXC wall of decoder 302
const qint64 kOperatorWall = 3; // 1 x 2 operator wall, window 1 on screen 1
const int kSplitWnd = 1;        // layout 3 over screens 1, 2, 4, 5; "A Entrance" live in 0
const int kEmptyWnd = 2;        // screen 6, nothing bound
const int kInputWnd = 3;        // screen 9, local input playing
// One screen is U wide and U high in wall coordinates, whatever the wall. Screens are numbered
// from 1, row by row: on the 3 x 3 wall QRectF(2 * U, U, U, U) is column 2, row 1 counted from 0,
// which is screen 1 * 3 + 2 + 1 = 6.
const double U = WALL_POS_UNITS;
// The channel number comes first and the device id second, so these are channel 1 of devices 101
// and 102.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kB1 = MakeChnId(1, 102);

QString describe(const QRectF& r)
{
    // QString::arg() writes a double with six significant digits, so two areas count as equal here
    // when they agree that far. Comparing texts also makes a failed QCOMPARE print both areas.
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool hasLayout(const std::list<tagVideoLayout>& list, int layout)
{
    // Takes the layout as an int so that the tests can ask for numbers without naming an
    // enumerator; the cast brings it to the list's element type.
    return std::find(list.begin(), list.end(), static_cast<tagVideoLayout>(layout)) != list.end();
}

} // namespace

void tst_WallWindowsEdit::init()
{
    // Gives the coming row its own site. Without it, windows opened by an earlier row would still
    // stand on the decoder wall, and the ids 1 and 2 expected by openDecoderWallWindows() would no
    // longer come out.
    StartWallSite();
}

void tst_WallWindowsEdit::cleanup()
{
    LeaveWallSite();
}

CVideoWallSceneWndBean tst_WallWindowsEdit::wnd(qint64 wallId, int wndId)
{
    // The result code is dropped on purpose of the callers: for an unknown wall or window they get
    // the bean as the lookup left it, with m_nWndId 0 and no sub-windows. That lets the refusal
    // rows compare before and after without a special case.
    CVideoWallSceneWndBean w;
    m_svc->VideoWallGetSceneWnd(wallId, wndId, w);
    return w;
}

void tst_WallWindowsEdit::openDecoderWallWindows()
{
    std::list<CVideoWallSceneWndInfo> wnds(2);
    // The two areas sit side by side in the top row of the 2 x 2 wall, leaving screens 3 and 4
    // free for the rows that move a window.
    wnds.front().m_rcWnd = QRectF(0, 0, U, U);
    wnds.back().m_rcWnd = QRectF(U, 0, U, U);
    QCOMPARE(m_svc->VideoWallAddSceneWnds(kMainWall, wnds), 0);
    // The add call writes the new ids back into the list it was given. The tests rely on 1 being
    // the window on screen 1 and 2 the one on screen 2.
    QCOMPARE(wnds.front().m_nWndId, 1);
    QCOMPARE(wnds.back().m_nWndId, 2);
    // Drops the notices of the two adds, so that a later wndNotices() reports only the call under
    // test.
    QVERIFY(ClearNotices());
}

QStringList tst_WallWindowsEdit::wndNotices()
{
    // The texts have to be taken before the clear. Because the list is emptied here, each call
    // covers just the time since the previous one, and calling it for its effect alone serves to
    // discard notices from preparation steps.
    const QStringList out = WndNoticeTexts();
    m_notices.Clear();
    return out;
}

void tst_WallWindowsEdit::editArea_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<int>("result");

    // Comparisons with NaN are false, so a check of the form "refuse if x < 0 or x > limit" would
    // let it through. The NaN and infinity rows make sure such areas are refused explicitly.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Roaming wall with overlapping windows: anywhere on the wall.
    QTest::newRow("rxc move inside a screen") << kLargeWall << kEmptyWnd << QRectF(100, 200, 5000, 4000) << 0;
    QTest::newRow("rxc over another window") << kLargeWall << kEmptyWnd << QRectF(0, 0, U, U) << 0;
    // The far edge may pass the wall by one unit: 2U + (U + 1) = 3U + 1 is taken, while the next
    // row ends at 3U + 2 and is refused. The pair pins the tolerance from both sides.
    QTest::newRow("rxc far edge one unit past") << kLargeWall << kEmptyWnd << QRectF(2 * U, U, U + 1, U) << 0;
    QTest::newRow("rxc far edge two units past") << kLargeWall << kEmptyWnd << QRectF(2 * U, U, U + 2, U) << 2;
    QTest::newRow("rxc off the wall") << kLargeWall << kEmptyWnd << QRectF(3 * U, 0, U, U) << 2;
    QTest::newRow("rxc negative x") << kLargeWall << kEmptyWnd << QRectF(-1, 0, U, U) << 2;
    QTest::newRow("rxc empty") << kLargeWall << kEmptyWnd << QRectF(U, U, 0, U) << 2;
    QTest::newRow("rxc nan") << kLargeWall << kEmptyWnd << QRectF(nan, 0, U, U) << 2;
    QTest::newRow("rxc infinite width") << kLargeWall << kEmptyWnd
                                        << QRectF(0, 0, std::numeric_limits<double>::infinity(), U) << 2;
    QTest::newRow("unknown window") << kLargeWall << 99 << QRectF(0, 0, U, U) << 8;
    QTest::newRow("unknown wall") << qint64(77) << 1 << QRectF(0, 0, U, U) << 8;
    // Decoder wall: one window per screen, no overlapping.
    QTest::newRow("decoder to a free screen") << kMainWall << 2 << QRectF(0, U, U, U) << 0;
    // Window 1 already fills screen 1, and this wall takes no overlap, so the same area that an
    // RXC window may use over another window is refused here.
    QTest::newRow("decoder onto the other window") << kMainWall << 2 << QRectF(0, 0, U, U) << 2;
    QTest::newRow("decoder half a screen") << kMainWall << 2 << QRectF(U, 0, U / 2, U) << 2;
    QTest::newRow("decoder two screens") << kMainWall << 2 << QRectF(U, 0, U, 2 * U) << 2;
    QTest::newRow("decoder off the screen grid") << kMainWall << 2 << QRectF(U + 300, U, U, U - 300) << 2;
    // The left edge lies half a unit inside screen 4 and the right edge ends exactly at 2U, so the
    // area still counts as the whole screen. The tolerance applies to the grid lines as well as to
    // the outer edge.
    QTest::newRow("decoder within a unit of the grid") << kMainWall << 2 << QRectF(U + 0.5, U, U - 0.5, U) << 0;
    // Operator wall: whole screens, several together.
    QTest::newRow("operator both screens") << kOperatorWall << 1 << QRectF(0, 0, 2 * U, U) << 0;
    QTest::newRow("operator part of a screen") << kOperatorWall << 1 << QRectF(0, 0, 1.5 * U, U) << 2;
}

void tst_WallWindowsEdit::editArea()
{
    QFETCH(qint64, wallId);
    QFETCH(int, wndId);
    QFETCH(QRectF, area);
    QFETCH(int, result);

    // Run for every row, also those on the other walls, so the decoder rows have a window 2 to
    // move and all rows start with an emptied notice list.
    openDecoderWallWindows();
    const CVideoWallSceneWndBean before = wnd(wallId, wndId);
    // A sound record also where the window or wall is unknown.
    CVideoWallSceneWndInfo edit = before.m_nWndId ? before : wnd(kLargeWall, kEmptyWnd);
    // Set after the copy, because the substitute record carries the id of another window. The
    // unknown id itself must reach the service for the refusal to be about the id and not about
    // some bad field.
    edit.m_nWndId = wndId;
    edit.m_rcWnd = area;
    QCOMPARE(m_svc->VideoWallEditSceneWnd(wallId, edit), result);
    const CVideoWallSceneWndBean after = wnd(wallId, wndId);
    if (result == 0) {
        QCOMPARE(describe(after.m_rcWnd), describe(area));
        CVideoWallSceneWndBean expected = before;
        // The area was compared as text just above, so it is copied over here; the comparison that
        // follows then speaks only for the remaining fields and is not upset by tiny differences
        // in the area.
        expected.m_rcWnd = after.m_rcWnd;
        QVERIFY(after == expected);     // nothing else changed
        // A text reads as kind, window and wall: moving window 2 of wall 2 gives "2:2@2". Kind 2
        // is what a changed window sends.
        QCOMPARE(wndNotices(), QStringList{QStringLiteral("2:%1@%2").arg(wndId).arg(wallId)});
    } else {
        QVERIFY(after == before);
        QCOMPARE(wndNotices(), QStringList());
    }
}

void tst_WallWindowsEdit::editFields_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");

    QTest::newRow("number") << kLargeWall << "number" << 7 << 0;
    QTest::newRow("number 0") << kLargeWall << "number" << 0 << 2;
    QTest::newRow("lock") << kLargeWall << "lock" << 1 << 0;
    QTest::newRow("lock 2") << kLargeWall << "lock" << 2 << 2;
    QTest::newRow("full") << kLargeWall << "full" << 1 << 0;
    QTest::newRow("full -1") << kLargeWall << "full" << -1 << 2;
    QTest::newRow("layer") << kLargeWall << "layer" << 1500 << 0;
    QTest::newRow("layer negative") << kLargeWall << "layer" << -1 << 2;
    // An edit carries the whole record, yet a changed layer on a wall without roaming refuses the
    // edit with 4, the same code VideoWallSetLayer gives there. The number is still free to change
    // on such a wall, as the next row shows.
    QTest::newRow("layer where windows cannot roam") << kMainWall << "layer" << 5 << 4;
    QTest::newRow("number where windows cannot roam") << kMainWall << "number" << 9 << 0;
    // The window stands on the wall of decoder 302, and naming decoder 301 as its device is
    // accepted.
    QTest::newRow("device") << kLargeWall << "device" << 301 << 0;
    QTest::newRow("layout") << kLargeWall << "layout" << 16 << 0;
    // What a wall takes depends on its decoder: 16 is accepted on the RXC wall in the row above
    // but not on the wall of decoder 301.
    QTest::newRow("layout not offered") << kMainWall << "layout" << 16 << 2;
    QTest::newRow("custom layout") << kLargeWall << "layout" << 22 << 2;
}

void tst_WallWindowsEdit::editFields()
{
    QFETCH(qint64, wallId);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, result);

    openDecoderWallWindows();
    const int wndId = wallId == kLargeWall ? kEmptyWnd : 2;
    const CVideoWallSceneWndBean before = wnd(wallId, wndId);
    CVideoWallSceneWndInfo edit = before;
    CVideoWallSceneWndInfo expected = before;
    // One setter per field name in the table. The same setter is applied to the record that is
    // sent and to the one that is expected, so a row needs to state the value only once. The
    // lambdas refer to the local value and must not outlive this function.
    std::map<QString, std::function<void(CVideoWallSceneWndInfo&)>> set{
        {"number", [&](CVideoWallSceneWndInfo& w) { w.m_nWndNo = value; }},
        {"lock", [&](CVideoWallSceneWndInfo& w) { w.m_nLocked = value; }},
        {"full", [&](CVideoWallSceneWndInfo& w) { w.m_nFull = value; }},
        {"layer", [&](CVideoWallSceneWndInfo& w) { w.m_nLayer = value; }},
        {"device", [&](CVideoWallSceneWndInfo& w) { w.m_lDevId = value; }},
        {"layout", [&](CVideoWallSceneWndInfo& w) { w.m_nLayout = value; }},
    };
    // A field name without a setter stops the row here; otherwise operator[] would insert an empty
    // std::function, and calling that throws.
    QVERIFY(set.count(field));
    set[field](edit);
    set[field](expected);
    QCOMPARE(m_svc->VideoWallEditSceneWnd(wallId, edit), result);
    const CVideoWallSceneWndBean after = wnd(wallId, wndId);
    if (result == 0) {
        // Only the CVideoWallSceneWndInfo part is compared, as expected was copied into that base
        // type. A changed layout also changes the sub-windows, which a comparison of whole beans
        // would count as a difference.
        QVERIFY(static_cast<const CVideoWallSceneWndInfo&>(after) == expected);
        QCOMPARE(wndNotices().size(), 1);
    } else {
        QVERIFY(after == before);
        QCOMPARE(wndNotices(), QStringList());
    }
}

void tst_WallWindowsEdit::editOfMaximisedWindowKeepsTheNewArea()
{
    // A window maximised over the whole wall gets that area stored, then
    // leaves the maximise: it stays where it was shown.
    tagZoomMode zoom = ZOOM_MODE_NONE;
    // The window fills screen 6 exactly, and such a window is maximised over the whole wall
    // instead of over its screen.
    QCOMPARE(m_svc->VideoWallMaxWnd(kLargeWall, kEmptyWnd, 1, zoom), 0);
    QCOMPARE(wnd(kLargeWall, kEmptyWnd).m_nMaxState, int(WALL_MAX_WALL));
    CVideoWallSceneWndInfo edit = wnd(kLargeWall, kEmptyWnd);
    edit.m_rcWnd = QRectF(0, 0, 3 * U, 3 * U);
    QCOMPARE(m_svc->VideoWallEditSceneWnd(kLargeWall, edit), 0);
    // Storing a new area ends the maximise at once. Had the state been kept, the restore that
    // follows would have something to undo and could move the window away from the area just
    // stored.
    QCOMPARE(wnd(kLargeWall, kEmptyWnd).m_nMaxState, int(WALL_MAX_NONE));
    // Restoring a window that is not maximised is accepted and reports ZOOM_MODE_NONE.
    QCOMPARE(m_svc->VideoWallMaxWnd(kLargeWall, kEmptyWnd, 0, zoom), 0);
    QCOMPARE(zoom, ZOOM_MODE_NONE);
    const CVideoWallSceneWndBean after = wnd(kLargeWall, kEmptyWnd);
    QCOMPARE(describe(after.m_rcWnd), describe(QRectF(0, 0, 3 * U, 3 * U)));
    QCOMPARE(after.m_nMaxState, int(WALL_MAX_NONE));

    // An edit that keeps the area leaves a maximise as it is.
    QCOMPARE(m_svc->VideoWallMaxWnd(kLargeWall, kInputWnd, 1, zoom), 0);
    CVideoWallSceneWndInfo lock = wnd(kLargeWall, kInputWnd);
    lock.m_nLocked = 1;
    QCOMPARE(m_svc->VideoWallEditSceneWnd(kLargeWall, lock), 0);
    // The record sent back has the area it was read with, so only the lock changes and the
    // maximise of window 3 survives.
    QCOMPARE(wnd(kLargeWall, kInputWnd).m_nMaxState, int(WALL_MAX_WALL));
}

void tst_WallWindowsEdit::deleteBatch()
{
    std::list<CBatchTaskResult> items(4);
    // Window 1 is listed twice on purpose: the first entry deletes it, so the second finds nothing
    // and gets 8.
    const qint64 ids[] = {kSplitWnd, 99, kInputWnd, kSplitWnd};
    int i = 0;
    for (CBatchTaskResult& item : items) {
        item.lIndex = i;
        item.lId = ids[i++];
        // A value the service is not expected to give, so an item that was skipped would show up
        // as -5 in the codes below.
        item.nResult = -5;
    }
    // The call as a whole returns 0 although two of its items fail; callers have to read nResult
    // of the items.
    QCOMPARE(m_svc->VideoWallDelSceneWnd(kLargeWall, items), 0);
    QStringList codes;
    for (const CBatchTaskResult& item : items)
        codes << QStringLiteral("%1:%2").arg(item.lId).arg(item.nResult);
    // The unknown id and the one listed again fail alone.
    QCOMPARE(codes, QStringList({"1:0", "99:8", "3:0", "1:8"}));
    // Both deletions arrive in one notice of kind 1 listing the two windows, not in one notice per
    // window. The failed items are not mentioned in it.
    QCOMPARE(wndNotices(), QStringList{"1:1@2,3@2"});

    std::list<CVideoWallSceneWndBean> left;
    QCOMPARE(m_svc->VideoWallGetSceneWndList(kLargeWall, left), 0);
    QCOMPARE(int(left.size()), 1);
    QCOMPARE(left.front().m_nWndId, kEmptyWnd);

    // A window opened later under a deleted id shows nothing of the old plays.
    std::list<CVideoWallSceneWndInfo> again(1);
    again.front().m_rcWnd = QRectF(2 * U, 2 * U, U, U);
    QCOMPARE(m_svc->VideoWallAddSceneWnds(kLargeWall, again), 0);
    // Only window 2 is left and the new one gets id 3, not the freed 1. The check depends on this,
    // since window 3 had a local input playing before it was deleted, and a play left behind would
    // show in the new window.
    QCOMPARE(again.front().m_nWndId, kInputWnd);
    const CVideoWallSceneWndBean reopened = wnd(kLargeWall, kInputWnd);
    QCOMPARE(reopened.m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_NONE));
    QCOMPARE(reopened.m_mapSubWnd.at(0).lChnId, qint64(0));

    // Nothing to delete: 0 and no notice.
    std::list<CBatchTaskResult> none;
    QCOMPARE(m_svc->VideoWallDelSceneWnd(kLargeWall, none), 0);
    // Discards the notice of the window added above, so the last check speaks for the delete of
    // the unknown id.
    wndNotices();
    std::list<CBatchTaskResult> unknownOnly(1);
    // Wider than an int: cut to 32 bits it would become 0. The id must be compared in full width
    // and reported as not found.
    unknownOnly.front().lId = qint64(1) << 40;
    QCOMPARE(m_svc->VideoWallDelSceneWnd(kLargeWall, unknownOnly), 0);
    QCOMPARE(unknownOnly.front().nResult, 8);
    QCOMPARE(wndNotices(), QStringList());
}

void tst_WallWindowsEdit::deleteRefused()
{
    std::list<CBatchTaskResult> items(1);
    items.front().lId = kSplitWnd;
    items.front().nResult = -5;
    QCOMPARE(m_svc->VideoWallDelSceneWnd(77, items), 8);
    // An unknown wall refuses the whole batch before any item is looked at, so nResult keeps the
    // value it was given.
    QCOMPARE(items.front().nResult, -5);
    std::list<CVideoWallSceneWndBean> all;
    QCOMPARE(m_svc->VideoWallGetSceneWndList(kLargeWall, all), 0);
    QCOMPARE(int(all.size()), 3);
    QCOMPARE(wndNotices(), QStringList());
}

void tst_WallWindowsEdit::setLayer_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("result");

    QTest::newRow("rxc") << kLargeWall << kEmptyWnd << 2000 << 0;
    // Layer 0 is the lowest one accepted; the next row shows that anything below it is refused.
    QTest::newRow("rxc bottom") << kLargeWall << kSplitWnd << 0 << 0;
    QTest::newRow("negative") << kLargeWall << kEmptyWnd << -3 << 2;
    // On decoder and operator walls the call is refused with 4 even though the window exists and
    // 2000 is a layer the RXC wall takes.
    QTest::newRow("decoder wall") << kMainWall << 1 << 2000 << 4;
    QTest::newRow("operator wall") << kOperatorWall << 1 << 2000 << 4;
    QTest::newRow("unknown window") << kLargeWall << 42 << 2000 << 8;
    QTest::newRow("unknown wall") << qint64(77) << 1 << 2000 << 8;
}

void tst_WallWindowsEdit::setLayer()
{
    QFETCH(qint64, wallId);
    QFETCH(int, wndId);
    QFETCH(int, layer);
    QFETCH(int, result);

    openDecoderWallWindows();
    const CVideoWallSceneWndBean before = wnd(wallId, wndId);
    QCOMPARE(m_svc->VideoWallSetLayer(wallId, wndId, layer), result);
    const CVideoWallSceneWndBean after = wnd(wallId, wndId);
    if (result == 0) {
        QCOMPARE(after.m_nLayer, layer);
        QCOMPARE(wndNotices(), QStringList{QStringLiteral("2:%1@%2").arg(wndId).arg(wallId)});
    } else {
        QVERIFY(after == before);
        QCOMPARE(wndNotices(), QStringList());
    }
}

void tst_WallWindowsEdit::setLayout_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("subWindows");

    // The last column is the number of sub-windows afterwards. Layout numbers are not counts: 16
    // gives 17 sub-windows, 20 gives 64 and 15 gives 16. Refused rows keep the single sub-window
    // they had, and an unknown window reads as 0.
    QTest::newRow("rxc 17 windows") << kLargeWall << kEmptyWnd << 16 << 0 << 17;
    QTest::newRow("rxc 64 windows") << kLargeWall << kEmptyWnd << 20 << 0 << 64;
    QTest::newRow("decoder 16 windows") << kMainWall << 1 << 15 << 0 << 16;
    QTest::newRow("decoder does not offer 16") << kMainWall << 1 << 16 << 2 << 1;
    QTest::newRow("layout 5 has no arrangement") << kLargeWall << kEmptyWnd << 5 << 2 << 1;
    QTest::newRow("custom layout") << kLargeWall << kEmptyWnd << 22 << 2 << 1;
    QTest::newRow("negative") << kLargeWall << kEmptyWnd << -1 << 2 << 1;
    QTest::newRow("unknown window") << kLargeWall << 42 << 1 << 8 << 0;
}

void tst_WallWindowsEdit::setLayout()
{
    QFETCH(qint64, wallId);
    QFETCH(int, wndId);
    QFETCH(int, layout);
    QFETCH(int, result);
    QFETCH(int, subWindows);

    openDecoderWallWindows();
    const CVideoWallSceneWndBean before = wnd(wallId, wndId);
    QCOMPARE(m_svc->VideoWallSetLayout(wallId, wndId, static_cast<tagVideoLayout>(layout)), result);
    const CVideoWallSceneWndBean after = wnd(wallId, wndId);
    // Checked before the branch, so it also proves that a refused layout neither adds nor removes
    // sub-windows.
    QCOMPARE(int(after.m_mapSubWnd.size()), subWindows);
    if (result == 0) {
        QCOMPARE(after.m_nLayout, layout);
        QCOMPARE(wndNotices(), QStringList{QStringLiteral("2:%1@%2").arg(wndId).arg(wallId)});
    } else {
        QVERIFY(after == before);
        QCOMPARE(wndNotices(), QStringList());
    }
}

void tst_WallWindowsEdit::layoutChangeDropsSubWindowsAndTheirPlays()
{
    // Fills sub-window 1, which survives the smaller layout, and sub-window 3, which does not.
    // Both get the same channel, so the later checks can tell that the index decides what is
    // dropped and not the channel.
    CVideoWallLiveParam p = LiveRequest(kSplitWnd, 1, kB1);
    QCOMPARE(m_svc->VideoWallRealPlay(p), 0);
    p = LiveRequest(kSplitWnd, 3, kB1);
    QCOMPARE(m_svc->VideoWallRealPlay(p), 0);
    // Index 1 is the last one that still exists under the two-window layout, so its maximise is
    // the borderline case that has to be kept.
    QCOMPARE(m_svc->VideoWallMaxSubWnd(kLargeWall, kSplitWnd, 1, 1), 0);
    wndNotices();

    // Four sub-windows down to two: 2 and 3 go, 0 and 1 and the maximise stay.
    QCOMPARE(m_svc->VideoWallSetLayout(kLargeWall, kSplitWnd, static_cast<tagVideoLayout>(1)), 0);
    CVideoWallSceneWndBean w = wnd(kLargeWall, kSplitWnd);
    QCOMPARE(int(w.m_mapSubWnd.size()), 2);
    QCOMPARE(w.m_mapSubWnd.at(0).lChnId, kA1);
    QCOMPARE(w.m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(w.m_mapSubWnd.at(1).lChnId, kB1);
    QCOMPARE(w.m_nMaxState, int(WALL_MAX_SUB_WND));
    QCOMPARE(w.m_nSplitIndex, 1);
    QCOMPARE(wndNotices(), QStringList{"2:1@2"});

    // Back to four: the dropped sub-windows come back empty.
    QCOMPARE(m_svc->VideoWallSetLayout(kLargeWall, kSplitWnd, static_cast<tagVideoLayout>(3)), 0);
    w = wnd(kLargeWall, kSplitWnd);
    QCOMPARE(int(w.m_mapSubWnd.size()), 4);
    // Had the play only been hidden by the smaller layout, channel kB1 would appear here again.
    QCOMPARE(w.m_mapSubWnd.at(3).lChnId, qint64(0));
    QCOMPARE(w.m_mapSubWnd.at(3).nPlayType, int(WALL_PLAY_NONE));
    QCOMPARE(w.m_mapSubWnd.at(1).lChnId, kB1);
}

void tst_WallWindowsEdit::layoutChangeRestoresSubWindowMaximisedBeyondIt()
{
    QCOMPARE(m_svc->VideoWallMaxSubWnd(kLargeWall, kSplitWnd, 3, 1), 0);
    // Layout 0 leaves sub-window 0 alone, so the maximised index 3 no longer exists. The maximise
    // is undone and the split index goes back to 0, since otherwise the window would point at a
    // sub-window that is not there.
    QCOMPARE(m_svc->VideoWallSetLayout(kLargeWall, kSplitWnd, static_cast<tagVideoLayout>(0)), 0);
    const CVideoWallSceneWndBean w = wnd(kLargeWall, kSplitWnd);
    QCOMPARE(w.m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(w.m_nSplitIndex, 0);
}

void tst_WallWindowsEdit::setLocked_data()
{
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("locked");
    QTest::addColumn<int>("result");

    QTest::newRow("lock") << kEmptyWnd << 1 << 0;
    QTest::newRow("two") << kEmptyWnd << 2 << 2;
    QTest::newRow("negative") << kEmptyWnd << -1 << 2;
    QTest::newRow("unknown window") << 42 << 1 << 8;
}

void tst_WallWindowsEdit::setLocked()
{
    QFETCH(int, wndId);
    QFETCH(int, locked);
    QFETCH(int, result);

    // For the unknown window both reads give the same empty bean, so the comparison in the refusal
    // branch holds there too.
    const CVideoWallSceneWndBean before = wnd(kLargeWall, wndId);
    QCOMPARE(m_svc->VideoWallSetLocked(kLargeWall, wndId, locked), result);
    const CVideoWallSceneWndBean after = wnd(kLargeWall, wndId);
    if (result == 0) {
        QCOMPARE(after.m_nLocked, locked);
        QCOMPARE(wndNotices(), QStringList{QStringLiteral("2:%1@2").arg(wndId)});
        // Unlocking again.
        QCOMPARE(m_svc->VideoWallSetLocked(kLargeWall, wndId, 0), 0);
        QCOMPARE(wnd(kLargeWall, wndId).m_nLocked, 0);
    } else {
        QVERIFY(after == before);
        QCOMPARE(wndNotices(), QStringList());
    }
}

void tst_WallWindowsEdit::maxWnd_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("state");

    // A window filling its screens goes over the whole wall; one that does
    // not, over the screens it touches.
    QTest::newRow("one whole screen") << QRectF(2 * U, U, U, U) << 1 << 0 << 2 << 3;
    QTest::newRow("four whole screens") << QRectF(0, 0, 2 * U, 2 * U) << 1 << 0 << 2 << 3;
    QTest::newRow("inside one screen") << QRectF(U + 100, 100, 5000, 5000) << 1 << 0 << 1 << 2;
    // From x = 5000 the window is one screen wide and ends at U + 5000, so it touches two columns
    // without filling either and is enlarged over those screens only.
    QTest::newRow("across two screens") << QRectF(5000, 5000, U, 3000) << 1 << 0 << 1 << 2;
    QTest::newRow("restore") << QRectF(U + 100, 100, 5000, 5000) << 0 << 0 << 0 << 0;
    QTest::newRow("max 2") << QRectF(U + 100, 100, 5000, 5000) << 2 << 2 << 0 << 0;
    QTest::newRow("max -1") << QRectF(U + 100, 100, 5000, 5000) << -1 << 2 << 0 << 0;
}

void tst_WallWindowsEdit::maxWnd()
{
    QFETCH(QRectF, area);
    QFETCH(int, max);
    QFETCH(int, result);
    QFETCH(int, zoom);
    QFETCH(int, state);

    CVideoWallSceneWndInfo edit = wnd(kLargeWall, kEmptyWnd);
    edit.m_rcWnd = area;
    QCOMPARE(m_svc->VideoWallEditSceneWnd(kLargeWall, edit), 0);
    // A restore needs something to restore, so the window is maximised first. The notices of this
    // step and of the edit are dropped below.
    if (max == 0) {
        tagZoomMode first = ZOOM_MODE_NONE;
        QCOMPARE(m_svc->VideoWallMaxWnd(kLargeWall, kEmptyWnd, 1, first), 0);
    }
    wndNotices();
    // Starts at a value outside the modes in the table, which shows that the out parameter is
    // written even when the call is refused: the rows with max 2 and -1 expect it to be 0.
    tagZoomMode out = static_cast<tagZoomMode>(7);
    QCOMPARE(m_svc->VideoWallMaxWnd(kLargeWall, kEmptyWnd, max, out), result);
    QCOMPARE(int(out), zoom);
    const CVideoWallSceneWndBean after = wnd(kLargeWall, kEmptyWnd);
    QCOMPARE(after.m_nMaxState, state);
    // The stored area stays what it was.
    QCOMPARE(describe(after.m_rcWnd), describe(area));
    QCOMPARE(wndNotices().size(), result == 0 ? 1 : 0);
}

void tst_WallWindowsEdit::maxSubWnd_data()
{
    QTest::addColumn<int>("first");         // split index maximised first, -1 none
    QTest::addColumn<int>("splitIndex");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("split");

    QTest::newRow("maximise the third") << -1 << 2 << 1 << 0 << 1 << 2;
    QTest::newRow("maximise the last") << -1 << 3 << 1 << 0 << 1 << 3;
    // Restoring clears the state but keeps the split index at 2; only the state tells whether a
    // sub-window is maximised.
    QTest::newRow("restore") << 2 << 2 << 0 << 0 << 0 << 2;
    // A second sub-window may be maximised directly, without a restore in between; the state stays
    // 1 and the index moves from 2 to 0.
    QTest::newRow("another while maximised") << 2 << 0 << 1 << 0 << 1 << 0;
    QTest::newRow("index past the layout") << -1 << 4 << 1 << 2 << 0 << 0;
    QTest::newRow("negative index") << -1 << -1 << 1 << 2 << 0 << 0;
    // The index is checked for a restore as well: 4 is refused in a layout of four, and sub-window
    // 1 stays maximised.
    QTest::newRow("restore past the layout") << 1 << 4 << 0 << 2 << 1 << 1;
    QTest::newRow("max 5") << -1 << 1 << 5 << 2 << 0 << 0;
}

void tst_WallWindowsEdit::maxSubWnd()
{
    QFETCH(int, first);
    QFETCH(int, splitIndex);
    QFETCH(int, max);
    QFETCH(int, result);
    QFETCH(int, state);
    QFETCH(int, split);

    if (first >= 0)
        QCOMPARE(m_svc->VideoWallMaxSubWnd(kLargeWall, kSplitWnd, first, 1), 0);
    // Drops the notice of the first maximise, if there was one, so the count below belongs to the
    // tested call.
    wndNotices();
    QCOMPARE(m_svc->VideoWallMaxSubWnd(kLargeWall, kSplitWnd, splitIndex, max), result);
    const CVideoWallSceneWndBean after = wnd(kLargeWall, kSplitWnd);
    QCOMPARE(after.m_nMaxState, state);
    QCOMPARE(after.m_nSplitIndex, split);
    QCOMPARE(wndNotices().size(), result == 0 ? 1 : 0);
    QCOMPARE(m_svc->VideoWallMaxSubWnd(kLargeWall, 42, 0, 1), 8);
}

void tst_WallWindowsEdit::stopSeqDisplay()
{
    // A window held by a sequence binding, playing in two sub-windows.
    std::list<CVideoWallSceneWndInfo> wnds(1);
    // Screen 7, the lower left one, which none of the site's three windows covers.
    wnds.front().m_rcWnd = QRectF(0, 2 * U, U, U);
    wnds.front().m_nLayout = 3;
    wnds.front().m_lSeqId = 5;
    wnds.front().m_bSeqPaused = 1;
    QCOMPARE(m_svc->VideoWallAddSceneWnds(kLargeWall, wnds), 0);
    const int wndId = wnds.front().m_nWndId;
    CVideoWallLiveParam p = LiveRequest(wndId, 0, kA1);
    QCOMPARE(m_svc->VideoWallRealPlay(p), 0);
    p = LiveRequest(wndId, 2, kB1);
    QCOMPARE(m_svc->VideoWallRealPlay(p), 0);
    wndNotices();

    QCOMPARE(m_svc->VideoWallStopSeqDisplay(kLargeWall, wndId, RESOURCE_TYPE_WINDOW), 0);
    const CVideoWallSceneWndBean w = wnd(kLargeWall, wndId);
    // No sequence is written as -1, not 0, and the pause mark is cleared together with it.
    QCOMPARE(w.m_lSeqId, qint64(-1));
    QCOMPARE(w.m_bSeqPaused, 0);
    // Goes over all four sub-windows of layout 3, including the two that never played.
    for (const auto& sub : w.m_mapSubWnd)
        QCOMPARE(sub.second.nPlayType, int(WALL_PLAY_NONE));
    // The channels stay bound.
    QCOMPARE(w.m_mapSubWnd.at(0).lChnId, kA1);
    QCOMPARE(w.m_mapSubWnd.at(2).lChnId, kB1);
    // Two plays end and the sequence binding goes, yet a single notice for the window is sent.
    QCOMPARE(wndNotices(), QStringList{QStringLiteral("2:%1@2").arg(wndId)});
    // Other windows play on.
    QCOMPARE(wnd(kLargeWall, kSplitWnd).m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_LIVE));

    // Stopping again changes nothing and tells nothing.
    QCOMPARE(m_svc->VideoWallStopSeqDisplay(kLargeWall, wndId, RESOURCE_TYPE_WINDOW), 0);
    QCOMPARE(wndNotices(), QStringList());
}

void tst_WallWindowsEdit::stopSeqDisplayRefused_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("result");

    QTest::newRow("whole-wall sequence of another group") << kLargeWall << qint64(1) << 1 << 8;
    QTest::newRow("unknown type") << kLargeWall << qint64(kInputWnd) << 2 << 2;
    QTest::newRow("unknown window") << kLargeWall << qint64(42) << 0 << 8;
    // The id is 4294967299, whose lower 32 bits are 3. Cutting it to an int before the lookup
    // would stop the local input of window 3, so the range has to be checked in 64 bits.
    QTest::newRow("id wider than a window id") << kLargeWall << ((qint64(1) << 32) | kInputWnd) << 0 << 8;
    QTest::newRow("unknown wall") << qint64(77) << qint64(kInputWnd) << 0 << 8;
}

void tst_WallWindowsEdit::stopSeqDisplayRefused()
{
    QFETCH(qint64, wallId);
    QFETCH(qint64, id);
    QFETCH(int, type);
    QFETCH(int, result);

    QCOMPARE(m_svc->VideoWallStopSeqDisplay(wallId, id, static_cast<tagResourceType>(type)), result);
    // The local input of window 3 still plays.
    QCOMPARE(wnd(kLargeWall, kInputWnd).m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_LOCAL_INPUT));
    QCOMPARE(wndNotices(), QStringList());
}

void tst_WallWindowsEdit::layoutsPerDecoder()
{
    CChannelBean dec1, dec2;
    QCOMPARE(m_svc->GetChnInfo(301, dec1), 0);
    QCOMPARE(m_svc->GetChnInfo(302, dec2), 0);
    std::list<tagVideoLayout> rxc;
    QCOMPARE(m_svc->RxcGetLayoutItems(0, rxc), 0);

    QVERIFY(hasLayout(dec1.lstLayout, 15));
    // Decoder 301 ends at layout 15, which is why the edit and layout tests on its wall use 16 as
    // the refused value.
    for (int layout = 16; layout <= 20; ++layout)
        QVERIFY2(!hasLayout(dec1.lstLayout, layout), qPrintable(QString::number(layout)));
    QVERIFY(hasLayout(dec2.lstLayout, 20));
    // Decoder 302 drives the RXC wall and offers exactly the RXC list, in the same order, since
    // std::list compares element by element.
    QVERIFY(dec2.lstLayout == rxc);
    QVERIFY(dec1.lstLayout != dec2.lstLayout);
    // A camera has no wall layouts.
    CChannelBean camera;
    QCOMPARE(m_svc->GetChnInfo(101, camera), 0);
    QVERIFY(camera.lstLayout.empty());
}

void tst_WallWindowsEdit::osdCapability_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("support");
    QTest::addColumn<bool>("locating");     // kind 29 listed
    QTest::addColumn<int>("wndCode");

    QTest::newRow("decoder 2") << qint64(302) << 0 << 1 << true << 1;
    // An output or input channel answers with the capability of the decoder it belongs to. The
    // channel itself must exist, as the last row shows with channel 50 of the same decoder.
    QTest::newRow("output of decoder 2") << MakeChnId(3, 302) << 0 << 1 << true << 1;
    // Switched off is not a refusal: the call returns 0 with support 0, and the kinds are listed
    // all the same. Support and the list have to be read separately.
    QTest::newRow("decoder 1, switched off") << qint64(301) << 0 << 0 << true << 0;
    QTest::newRow("input of decoder 1") << MakeChnId(201, 301) << 0 << 0 << true << 0;
    QTest::newRow("none chosen") << qint64(0) << 8 << 0 << false << 0;
    QTest::newRow("negative") << qint64(-302) << 8 << 0 << false << 0;
    QTest::newRow("a recorder") << qint64(101) << 8 << 0 << false << 0;
    QTest::newRow("a camera") << kA1 << 8 << 0 << false << 0;
    QTest::newRow("unknown device") << qint64(999) << 8 << 0 << false << 0;
    QTest::newRow("missing channel of decoder 2") << MakeChnId(50, 302) << 8 << 0 << false << 0;
}

void tst_WallWindowsEdit::osdCapability()
{
    QFETCH(qint64, id);
    QFETCH(int, result);
    QFETCH(int, support);
    QFETCH(bool, locating);
    QFETCH(int, wndCode);

    tagOsdCapabilities cap;
    // Values that do not occur in the table, so a refusal that returned early without resetting
    // the structure would be noticed. A refused call must hand back support 0 and count 0, not
    // what the caller had in there.
    cap.nOsdSupport = 9;
    cap.nOsdKindCount = 3;
    QCOMPARE(m_svc->GetOsdCapability(id, cap), result);
    QCOMPARE(cap.nOsdSupport, support);
    QCOMPARE(cap.HasKind(OSD_KIND_OUTPUT_LOCATING), locating);
    QCOMPARE(cap.nWndCode, wndCode);
    if (result != 0)
        QCOMPARE(cap.nOsdKindCount, 0u);
}

void tst_WallWindowsEdit::osdKindsBeyondTheCount()
{
    tagOsdCapabilities cap;
    // Fills the first and the last slot while the count is still 0. The count alone decides which
    // slots are valid, so the steps below can show the limit moving past each of them.
    cap.arrOsdKind[0] = OSD_KIND_OUTPUT_LOCATING;
    cap.arrOsdKind[tagOsdCapabilities::MAX_KINDS - 1] = OSD_KIND_WND_CODE;
    QVERIFY(!cap.HasKind(OSD_KIND_OUTPUT_LOCATING));   // count 0: nothing listed
    cap.nOsdKindCount = 1;
    QVERIFY(cap.HasKind(OSD_KIND_OUTPUT_LOCATING));
    QVERIFY(!cap.HasKind(OSD_KIND_WND_CODE));
    // A count past the list reads the list only.
    cap.nOsdKindCount = 100000;
    QVERIFY(cap.HasKind(OSD_KIND_WND_CODE));
    // Kind 31 stands in no slot, so the search has to run through the whole list and stop at its
    // end instead of following the count.
    QVERIFY(!cap.HasKind(31));
}

void tst_WallWindowsEdit::injectedFailureChangesNothing_data()
{
    QTest::addColumn<QByteArray>("operation");
    for (const char* op : {"VideoWallEditSceneWnd", "VideoWallDelSceneWnd", "VideoWallSetLayer", "VideoWallSetLayout",
                           "VideoWallSetLocked", "VideoWallMaxWnd", "VideoWallMaxSubWnd", "VideoWallStopSeqDisplay"})
        QTest::newRow(op) << QByteArray(op);
}

void tst_WallWindowsEdit::injectedFailureChangesNothing()
{
    QFETCH(QByteArray, operation);

    CVideoWallScene before;
    QCOMPARE(m_svc->VideoWallGetCurScene(kLargeWall, VIDEOWALL_TYPE_RXC, before), 0);
    // Armed after the scene was read and before the window is read for the edit. The failure goes
    // by operation name, so the reads around the tested call are not affected.
    svc_test::FailOperation(operation.constData(), SVC_ERR_DB_OPERATE, 1);
    int rc = -1;
    // Starts as something other than ZOOM_MODE_NONE, so it can be seen that the failing maximise
    // resets it while the other operations leave it alone.
    tagZoomMode zoom = ZOOM_MODE_SCREENS;
    std::list<CBatchTaskResult> items(1);
    items.front().lId = kSplitWnd;
    CVideoWallSceneWndInfo edit = wnd(kLargeWall, kSplitWnd);
    edit.m_rcWnd = QRectF(0, 0, U, U);
    // An operation added to the table needs its own branch here; without one no call is made and
    // rc stays at -1.
    if (operation == "VideoWallEditSceneWnd")
        rc = m_svc->VideoWallEditSceneWnd(kLargeWall, edit);
    else if (operation == "VideoWallDelSceneWnd")
        rc = m_svc->VideoWallDelSceneWnd(kLargeWall, items);
    else if (operation == "VideoWallSetLayer")
        rc = m_svc->VideoWallSetLayer(kLargeWall, kSplitWnd, 5);
    else if (operation == "VideoWallSetLayout")
        rc = m_svc->VideoWallSetLayout(kLargeWall, kSplitWnd, static_cast<tagVideoLayout>(0));
    else if (operation == "VideoWallSetLocked")
        rc = m_svc->VideoWallSetLocked(kLargeWall, kSplitWnd, 1);
    else if (operation == "VideoWallMaxWnd")
        rc = m_svc->VideoWallMaxWnd(kLargeWall, kSplitWnd, 1, zoom);
    else if (operation == "VideoWallMaxSubWnd")
        rc = m_svc->VideoWallMaxSubWnd(kLargeWall, kSplitWnd, 1, 1);
    else if (operation == "VideoWallStopSeqDisplay")
        rc = m_svc->VideoWallStopSeqDisplay(kLargeWall, kSplitWnd, RESOURCE_TYPE_WINDOW);
    QCOMPARE(rc, int(SVC_ERR_DB_OPERATE));
    QCOMPARE(zoom, operation == "VideoWallMaxWnd" ? ZOOM_MODE_NONE : ZOOM_MODE_SCREENS);
    CVideoWallScene after;
    QCOMPARE(m_svc->VideoWallGetCurScene(kLargeWall, VIDEOWALL_TYPE_RXC, after), 0);
    // Compares all windows of the wall, not just the one addressed, so a change that was half made
    // elsewhere would be found too.
    QVERIFY(after.m_lstWnd == before.m_lstWnd);
    QCOMPARE(wndNotices(), QStringList());
}

namespace {

// Runs body(i) count times on a thread of its own; the codes that were not 0.
class Worker : public QThread
{
public:
    // The body is run on the new thread, so whatever it captures has to live until the thread has
    // ended.
    Worker(int count, std::function<int(int)> body) : m_count(count), m_body(std::move(body)) {}
    // Filled by run() without a lock. Read it only after wait() has returned true, when the thread
    // can no longer write to it.
    QStringList failures;

protected:
    void run() override
    {
        for (int i = 0; i < m_count; ++i) {
            const int rc = m_body(i);
            if (rc != 0)
                failures << QStringLiteral("step %1: %2").arg(i).arg(rc);
        }
    }

private:
    int m_count;
    std::function<int(int)> m_body;
};

} // namespace

void tst_WallWindowsEdit::workerThreadsAndReadersTogether()
{
    // A local copy of the pointer, so the lambdas capture just that and not the test object.
    // LiveRequest is used inside one of them and must therefore stay callable without an object.
    CServiceManager* svc = m_svc;
    // Odd on purpose of the final checks: the last step is i = 24, an even one, which means a
    // play, an unlock and the move to x = 0.
    const int steps = 25;
    Worker mover(steps, [svc](int i) {
        CVideoWallSceneWndBean w;
        int rc = svc->VideoWallGetSceneWnd(kLargeWall, kEmptyWnd, w);
        w.m_rcWnd = QRectF((i % 2) * U, U, U, U);
        // Sends back the whole record it has read. That loses no change of another thread, because
        // the mover is the only worker that touches window 2.
        return rc ? rc : svc->VideoWallEditSceneWnd(kLargeWall, w);
    });
    Worker player(steps, [svc](int i) {
        // Step 0 plays and step 1 stops, so every stop follows a play by the same thread.
        if (i % 2)
            return svc->VideoWallStopPlay(kLargeWall, kSplitWnd, 1);
        CVideoWallLiveParam p = LiveRequest(kSplitWnd, 1, kB1);
        return svc->VideoWallRealPlay(p);
    });
    Worker stopper(steps, [svc](int) {
        return svc->VideoWallStopSeqDisplay(kLargeWall, kInputWnd, RESOURCE_TYPE_WINDOW);
    });
    // Works on the same window as the player but on another property. The final checks on lock and
    // play show whether one of them overwrote the other's change.
    Worker locker(steps, [svc](int i) { return svc->VideoWallSetLocked(kLargeWall, kSplitWnd, i % 2); });
    for (Worker* w : {&mover, &player, &stopper, &locker})
        w->start();
    int reads = 0;
    QStringList readFailures;
    // The main thread keeps reading while the workers write. No worker opens or deletes a window,
    // so any list without exactly three windows means that a half-made change was seen.
    while (!mover.isFinished() || !player.isFinished() || !stopper.isFinished() || !locker.isFinished()) {
        std::list<CVideoWallSceneWndBean> all;
        const int rc = m_svc->VideoWallGetSceneWndList(kLargeWall, all);
        if (rc != 0 || all.size() != 3)
            readFailures << QStringLiteral("read %1: %2 with %3 windows").arg(reads).arg(rc).arg(all.size());
        ++reads;
    }
    for (Worker* w : {&mover, &player, &stopper, &locker})
        QVERIFY(w->wait(20000));
    QCOMPARE(mover.failures, QStringList());
    QCOMPARE(player.failures, QStringList());
    QCOMPARE(stopper.failures, QStringList());
    QCOMPARE(locker.failures, QStringList());
    QCOMPARE(readFailures, QStringList());
    // Each worker's last step is what the store holds.
    const CVideoWallSceneWndBean split = wnd(kLargeWall, kSplitWnd);
    // With 25 steps this is 24 % 2 = 0, so the window ends up unlocked.
    QCOMPARE(split.m_nLocked, (steps - 1) % 2);
    QCOMPARE(split.m_mapSubWnd.at(1).nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(describe(wnd(kLargeWall, kEmptyWnd).m_rcWnd), describe(QRectF(0, U, U, U)));
    QCOMPARE(wnd(kLargeWall, kInputWnd).m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_NONE));
}

void tst_WallWindowsEdit::coveredScreens_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QRectF>("covered");

    QTest::newRow("whole screen") << QRectF(U, U, U, U) << QRectF(U, U, U, U);
    QTest::newRow("inside a screen") << QRectF(U + 10, 10, 100, 100) << QRectF(U, 0, U, U);
    // The area runs from U - 0.5 to 2U + 0.5. Half a unit on either side does not count as
    // touching the neighbours, so only the middle column is covered; plain rounding outwards would
    // give three columns.
    QTest::newRow("edges just past screen edges") << QRectF(U - 0.5, 0, U + 1, U) << QRectF(U, 0, U, U);
    QTest::newRow("across four screens") << QRectF(5000, 5000, U, U) << QRectF(0, 0, 2 * U, 2 * U);
    // The area ends at 3U + 1 in both directions, which is within the accepted tolerance, but the
    // result must not reach beyond the third row and column.
    QTest::newRow("past the far edge") << QRectF(2 * U, 2 * U, U + 1, U + 1) << QRectF(2 * U, 2 * U, U, U);
}

void tst_WallWindowsEdit::coveredScreens()
{
    QFETCH(QRectF, area);
    QFETCH(QRectF, covered);
    // The two threes are the size of the wall in screens; being equal, they do not tell rows and
    // columns apart.
    QCOMPARE(describe(CWallStore::CoveredScreens(area, 3, 3)), describe(covered));
}

void tst_WallWindowsEdit::siteDecoderKeysRefused_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QString>("error");     // part of the error, empty when taken

    // Kind 4 is a decoder in these texts and kind 2 a camera. The first two rows are taken and
    // show that either key may stand without the other.
    QTest::newRow("decoder layouts") << QByteArray(R"({"id": 5, "kind": 4, "wallLayouts": [0, 3, 20]})") << "";
    QTest::newRow("decoder osd") << QByteArray(R"({"id": 5, "kind": 4, "osd": {"support": 1, "kinds": [29]}})")
                                 << "";
    QTest::newRow("camera with layouts") << QByteArray(R"({"id": 5, "kind": 2, "wallLayouts": [0]})")
                                         << "devices[0]: wallLayouts and osd belong to decoders only";
    // The same layout 5 that VideoWallSetLayout refuses is refused when the site is read, so a
    // decoder cannot offer a layout that no window could use.
    QTest::newRow("layout without arrangement") << QByteArray(R"({"id": 5, "kind": 4, "wallLayouts": [5]})")
                                                << "devices[0].wallLayouts: 5 is no layout";
    QTest::newRow("layout listed twice") << QByteArray(R"({"id": 5, "kind": 4, "wallLayouts": [1, 1]})")
                                         << "devices[0].wallLayouts must list different";
    QTest::newRow("layout text") << QByteArray(R"({"id": 5, "kind": 4, "wallLayouts": ["1"]})")
                                 << "devices[0].wallLayouts must list";
    QTest::newRow("osd not an object") << QByteArray(R"({"id": 5, "kind": 4, "osd": 1})")
                                       << "devices[0].osd must be an object";
    QTest::newRow("osd support 2") << QByteArray(R"({"id": 5, "kind": 4, "osd": {"support": 2}})")
                                   << "devices[0].osd";
    QTest::newRow("osd kind 0") << QByteArray(R"({"id": 5, "kind": 4, "osd": {"support": 1, "kinds": [0]}})")
                                << "devices[0].osd.kinds";
}

void tst_WallWindowsEdit::siteDecoderKeysRefused()
{
    QFETCH(QByteArray, device);
    QFETCH(QString, error);

    QJsonObject root;
    // The row text must be well-formed JSON: fromJson() gives a null document otherwise, and its
    // object() is empty, so the row would test something else than it says.
    root.insert(QStringLiteral("devices"), QJsonArray{QJsonDocument::fromJson(device).object()});
    CWallStore::Site site;
    QString text;
    const bool taken = CWallStore::ParseSite(root, site, text);
    // The empty error text marks the rows that must be taken, so success and failure are decided
    // by one column.
    QCOMPARE(taken, error.isEmpty());
    if (taken) {
        QCOMPARE(int(site.decoders.size()), 1);
        QCOMPARE(site.decoders.front().id, qint64(5));
    } else {
        // Only a part is looked for, so the wording around it may change. The path at its start,
        // such as devices[0].osd, has to stay, because it tells the reader of a site description
        // where to look.
        QVERIFY2(text.contains(error), qPrintable(text));
        // A refused description must not hand back decoders that were read before the error was
        // found.
        QVERIFY(site.decoders.empty());
    }
}

// Starts the tests with a QCoreApplication, so no display is needed; QRectF belongs to QtCore. The
// .moc include after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_WallWindowsEdit)
#include "tst_wall_windows_edit.moc"
