// The smart-search area: the 22 x 18 grid, toggling by click, filling by
// drag from the pressed cell's new value, clamping of releases outside the
// pane, cell sizes from the pane size (never 0), the grid handed to the
// service, and a press the pane refused leaving the grid alone.

#include "panel_test_util.h"

#include "playback/smart_search.h"
#include "tests/video/playbackmgr_log.h"

#include "svc/video/video_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace panel_test;

namespace {

// The address of a function-local static serves as the window handle: it isn't null, and every
// call gives the same value, so the pane built in init() and the later SmartArea() look-ups mean
// the same window.
N_HWND FakeWindow()
{
    static int s_nWindow = 0;
    return &s_nWindow;
}

// Walks the flat grid cell by cell, so the result is the number of selected cells out of 22 * 18 =
// 396.
int CountOn(CSmartSearch& oArea)
{
    int n = 0;
    for (int i = 0; i < CSmartSearch::CELLS; ++i)
        n += oArea.GetAreaGrid()[i] ? 1 : 0;
    return n;
}

} // namespace

class tst_SmartSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newAreaSelectsAll();
    void cellSize_data();
    void cellSize();
    void clickTogglesOneCell();
    void dragFillsWithPressedValue();
    void releaseOutsideIsClamped_data();
    void releaseOutsideIsClamped();
    void refusedPressChangesNothing_data();
    void refusedPressChangesNothing();
    void tinyPaneHasCells();
    void gridAndRectReachService();
    void drawingAnnouncedOnChange();
    void zoomedPaneStillFills();

private:
    void Press(int x, int y) { m_pArea->MousePress(x, y); }
    void Release(int x, int y) { m_pArea->MouseRelease(x, y); }

    demo_service::Fixture m_oSvc;
    std::unique_ptr<video_test::PaneState> m_pPane;
    // Declared after the pane, so it would also be destroyed before it; the area is given a
    // pointer into the pane and must not outlive it.
    std::unique_ptr<CSmartSearch> m_pArea;
};

void tst_SmartSearch::initTestCase()
{
    QCOMPARE(StartDemo(m_oSvc), 0);
}

void tst_SmartSearch::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_SmartSearch::init()
{
    m_pPane.reset(new video_test::PaneState(FakeWindow()));
    // A channel and the playing flag are both needed before a press is accepted;
    // refusedPressChangesNothing() takes away one at a time.
    m_pPane->Status().lChnId = Camera1();
    m_pPane->Status().bPlaying = 1;
    m_pArea.reset(new CSmartSearch);
    m_pArea->SetPlayWnd(&m_pPane->oBean, FakeWindow());
    m_pArea->SetRect(QRect(0, 0, 220, 180)); // 10 x 10 cells
}

void tst_SmartSearch::cleanup()
{
    // The area goes first because it was handed the address of the pane's oBean.
    m_pArea.reset();
    m_pPane.reset();
}

void tst_SmartSearch::newAreaSelectsAll()
{
    CSmartSearch oArea;
    QCOMPARE(CountOn(oArea), 396);
    QVERIFY(!oArea.IsDrawing());
    // No SetRect() was called here, so the cell size is already 1 before the pane size is known.
    QCOMPARE(oArea.CellWidth(), 1u);
}

void tst_SmartSearch::cellSize_data()
{
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<unsigned>("width");
    QTest::addColumn<unsigned>("height");
    QTest::newRow("220x180") << QSize(220, 180) << 10u << 10u;
    QTest::newRow("230 wide rounds down") << QSize(230, 180) << 10u << 10u;
    QTest::newRow("235 wide rounds up") << QSize(235, 171) << 11u << 10u;
    QTest::newRow("704x576") << QSize(704, 576) << 32u << 32u;
}

void tst_SmartSearch::cellSize()
{
    QFETCH(QSize, pane);
    QFETCH(unsigned, width);
    QFETCH(unsigned, height);
    m_pArea->SetRect(QRect(QPoint(0, 0), pane));
    QCOMPARE(m_pArea->CellWidth(), width);
    QCOMPARE(m_pArea->CellHeight(), height);
    QCOMPARE(m_pArea->GetRect(), QRect(QPoint(0, 0), pane));
}

void tst_SmartSearch::clickTogglesOneCell()
{
    Press(35, 57); // row 5, column 3
    QVERIFY(!m_pArea->IsCellOn(5, 3));
    // The press has already toggled the cell. A release in the same cell fills a one-cell
    // rectangle with that new value and must not toggle it back.
    Release(35, 57);
    QVERIFY(!m_pArea->IsCellOn(5, 3));
    QCOMPARE(CountOn(*m_pArea), 395);
    Press(35, 57);
    // One pixel further on is still row 5, column 3, so this counts as a click and the cell is
    // selected again.
    Release(36, 58);
    QCOMPARE(CountOn(*m_pArea), 396);
}

void tst_SmartSearch::dragFillsWithPressedValue()
{
    // From a selected cell: the rectangle is cleared, ends included,
    // whichever way the drag runs.
    Press(105, 95);  // row 9, column 10 -> cleared by the press
    // The drag runs up and to the left, so start and end must be put in order before filling. Rows
    // 2 to 9 and columns 1 to 10 make 80 cleared cells.
    Release(15, 25); // row 2, column 1
    for (int r = 0; r < 18; ++r) {
        for (int c = 0; c < 22; ++c)
            QCOMPARE(m_pArea->IsCellOn(r, c), !(r >= 2 && r <= 9 && c >= 1 && c <= 10));
    }
    // From a cleared cell: the rectangle is selected again.
    Press(15, 25);
    // Row 4, column 5 ends this smaller rectangle; row 9, column 10 lies outside it and keeps its
    // cleared state from the first drag.
    Release(55, 45);
    QVERIFY(m_pArea->IsCellOn(2, 1) && m_pArea->IsCellOn(4, 5) && m_pArea->IsCellOn(3, 3));
    QVERIFY(!m_pArea->IsCellOn(9, 10));
}

void tst_SmartSearch::releaseOutsideIsClamped_data()
{
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("right and below") << QPoint(5000, 9000) << 17 << 21;
    QTest::newRow("left and above") << QPoint(-40, -3) << 0 << 0;
    QTest::newRow("below only") << QPoint(50, 181) << 17 << 5;
}

void tst_SmartSearch::releaseOutsideIsClamped()
{
    QFETCH(QPoint, release);
    QFETCH(int, row);
    QFETCH(int, col);
    // With the grid empty, the selected cells are exactly the filled rectangle. For the release
    // right and below that is rows 9 to 17 by columns 11 to 21, 9 * 11 = 99.
    m_pArea->SetAllCells(false);
    Press(110, 90); // row 9, column 11 -> selected by the press
    Release(release.x(), release.y());
    QVERIFY(m_pArea->IsCellOn(row, col));
    QVERIFY(m_pArea->IsCellOn(9, 11));
    const int nRows = qAbs(row - 9) + 1;
    const int nCols = qAbs(col - 11) + 1;
    QCOMPARE(CountOn(*m_pArea), nRows * nCols);
}

void tst_SmartSearch::refusedPressChangesNothing_data()
{
    QTest::addColumn<qint64>("channel");
    QTest::addColumn<int>("playing");
    QTest::newRow("no channel") << qint64(-1) << 1;
    QTest::newRow("not playing") << qint64(Camera1()) << 0;
}

void tst_SmartSearch::refusedPressChangesNothing()
{
    QFETCH(qint64, channel);
    QFETCH(int, playing);
    Press(105, 95); // clears row 9, column 10 while the pane plays
    Release(105, 95);
    m_pPane->Status().lChnId = channel;
    m_pPane->Status().bPlaying = playing;
    svc_test::ClearCallJournal();
    Press(105, 95);
    Release(15, 25); // would clear rows 2..9, columns 1..10 from that cell
    // 395 rules out both wrong outcomes: an accepted press would select the cell again and end at
    // 396, while a release acting alone would fill with the cleared value and leave 316.
    QCOMPARE(CountOn(*m_pArea), 395);
    QVERIFY(!svc_test::CallJournal().join('\n').contains(QStringLiteral("AvSetSmartPaneStatus")));
}

void tst_SmartSearch::tinyPaneHasCells()
{
    // 8 / 22 and 6 / 18 both round to 0, so the size is held at 1 and each pixel stands for one
    // cell. The drag then covers rows 2 to 5 and columns 3 to 7, 20 cells.
    m_pArea->SetRect(QRect(0, 0, 8, 6));
    QCOMPARE(m_pArea->CellWidth(), 1u);
    QCOMPARE(m_pArea->CellHeight(), 1u);
    Press(3, 2);
    Release(7, 5);
    QVERIFY(!m_pArea->IsCellOn(2, 3) && !m_pArea->IsCellOn(5, 7));
    QCOMPARE(CountOn(*m_pArea), 396 - 4 * 5);
    // An empty rectangle must not lead to a division by zero; the press still finds row 0, column
    // 0.
    m_pArea->SetRect(QRect());
    Press(0, 0);
    Release(0, 0);
    QVERIFY(!m_pArea->IsCellOn(0, 0));
}

void tst_SmartSearch::gridAndRectReachService()
{
    QRect rc;
    std::vector<int> vecGrid;
    bool bDrawing = false;
    // init() only set the window and the rectangle, so this shows the rectangle reaches the
    // service before any mouse event.
    QVERIFY(svc_test::SmartArea(FakeWindow(), rc, vecGrid, bDrawing));
    QCOMPARE(rc, QRect(0, 0, 220, 180));
    m_pArea->SetAllCells(false);
    Press(15, 25);
    Release(25, 25); // row 2, columns 1 and 2
    QVERIFY(svc_test::SmartArea(FakeWindow(), rc, vecGrid, bDrawing));
    QCOMPARE(int(vecGrid.size()), 396);
    std::vector<int> vecExpected(396, 0);
    // The grid is stored row after row, so a cell's index is row * 22 + column: here 45 and 46.
    vecExpected[2 * 22 + 1] = vecExpected[2 * 22 + 2] = 1;
    QVERIFY(vecGrid == vecExpected);
}

void tst_SmartSearch::drawingAnnouncedOnChange()
{
    QSignalSpy oDraw(m_pArea.get(), &CSmartSearch::smartarea_draw);
    m_pArea->SetDrawing(true);
    m_pArea->SetDrawing(true); // the page's answer to the signal
    // Setting the same value again emits nothing. Without that, a page that answers the signal by
    // calling SetDrawing() could keep the two calling each other.
    QCOMPARE(oDraw.count(), 1);
    QVERIFY(m_pArea->IsDrawing());
    m_pArea->SetDrawing(false);
    QCOMPARE(oDraw.count(), 2);
    QCOMPARE(oDraw.at(1).at(0).toBool(), false);
}

void tst_SmartSearch::zoomedPaneStillFills()
{
    m_pArea->SetDrawing(true);
    m_pPane->Status().nVideoAreaStatus = VIDEOAREA_DIGITAL_ZOOM;
    svc_test::ClearCallJournal();
    Press(105, 95);
    m_pArea->MouseMove(60, 60);
    Release(15, 25);
    // Row 5, column 5 lies inside the dragged rectangle, so digital zoom suppresses only the
    // draw-window call and not the fill.
    QVERIFY(!m_pArea->IsCellOn(5, 5));
    const QString strCalls = svc_test::CallJournal().join('\n');
    QVERIFY(!strCalls.contains(QStringLiteral("AvSetDrawWndSize")));
    QVERIFY(strCalls.contains(QStringLiteral("AvSetSmartPaneStatus")));

    // The same gesture in the normal state does make the call, which shows that its absence above
    // comes from the zoom and not from the gesture.
    m_pPane->Status().nVideoAreaStatus = VIDEOAREA_NORMAL;
    svc_test::ClearCallJournal();
    Press(105, 95);
    m_pArea->MouseMove(60, 60);
    Release(60, 60);
    QVERIFY(svc_test::CallJournal().join('\n').contains(QStringLiteral("AvSetDrawWndSize")));
}

QTEST_MAIN(tst_SmartSearch)
#include "tst_smart_search.moc"
