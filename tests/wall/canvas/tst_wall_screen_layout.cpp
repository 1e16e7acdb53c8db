// The wall window's pane builder: the grid of every split layout, and the
// panes it creates, keeps, deletes, places and hands their records.

#include <QFrame>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "tests/wall/wall_test_util.h"

// Builds real wall windows, changes their bean and calls RefreshLayout, then checks the pane list,
// placed cells, hidden flags, records, signals and log lines that result. layoutGrid pins
// GetLayoutGrid to a literal table, and the pane tests then use GetLayoutGrid as their reference,
// so a wrong grid shows up there first. Placement is read through PaneGrid, which queries the
// window on each call. The demo service runs for the whole class, while the parent widget and the
// log capture are renewed around every test run.
Q_DECLARE_METATYPE(WallScreen*)

namespace {

// The window's placed panes read as a grid: pane index, block and the rows
// and columns taking a share of the pane area (1) or none (0).
class PaneGrid
{
public:
    // Keeps a plain pointer and caches nothing, so one PaneGrid goes on reporting the current
    // placement after later RefreshLayout calls. It must not be used once the window is deleted.
    explicit PaneGrid(WallScreen* pScreen) : m_pScreen(pScreen) {}
    explicit operator bool() const { return m_pScreen != nullptr; }
    // Returns the object itself so that a PaneGrid held by value can be used with pointer syntax,
    // as in pGrid->count(). Item below does the same for itemAt(0)->widget().
    const PaneGrid* operator->() const { return this; }
    int count() const { return m_pScreen->PlacedPanes().size(); }
    // The result is a position in the placed list, which can differ from the pane number: with
    // sub-window 2 maximised, pane 2 is at position 0. A pane that is not placed gives -1, which
    // must not be passed on to getItemPosition.
    int indexOf(QWidget* pWidget) const
    {
        const auto& lst = m_pScreen->PlacedPanes();
        for (int i = 0; i < lst.size(); ++i)
        {
            if (lst.at(i).first == pWidget)
                return i;
        }
        return -1;
    }
    void getItemPosition(int nIndex, int* pRow, int* pCol, int* pRowSpan, int* pColSpan) const
    {
        const WallScreen::PaneCell& cell = m_pScreen->PlacedPanes().at(nIndex).second;
        *pRow = cell.nRow;
        *pCol = cell.nCol;
        *pRowSpan = cell.nRowSpan;
        *pColSpan = cell.nColSpan;
    }
    struct Item
    {
        QWidget* pWidget;
        QWidget* widget() const { return pWidget; }
        const Item* operator->() const { return this; }
    };
    Item itemAt(int nIndex) const { return Item{m_pScreen->PlacedPanes().at(nIndex).first}; }
    // Any index from the row count upwards gives 0, so tests can probe a fixed range of indexes
    // and notice rows left over from a bigger grid. With two rows, indexes 0 and 1 give 1 and the
    // rest give 0.
    int rowStretch(int i) const { return i < m_pScreen->GridRows() ? 1 : 0; }
    int columnStretch(int i) const { return i < m_pScreen->GridCols() ? 1 : 0; }

private:
    WallScreen* m_pScreen;
};

} // namespace

namespace {

// "k:r,c,rs,cs k:..." -> the panes that span several cells.
QMap<int, WallScreen::PaneCell> ParseSpans(const QString& strSpans)
{
    // For "0:0,0,3,1 1:0,1,2,2" the map gets pane 0 at row 0, column 0, three rows high and one
    // column wide, and pane 1 at row 0, column 1, two by two.
    QMap<int, WallScreen::PaneCell> mapSpans;
    // Skipping empty parts makes an empty string give an empty map. Otherwise the split would
    // return one empty item, and lstParts.at(1) would be out of range for it.
    const QStringList lstItems = strSpans.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& strItem : lstItems)
    {
        const QStringList lstParts = strItem.split(QLatin1Char(':'));
        const QStringList lstNums = lstParts.at(1).split(QLatin1Char(','));
        WallScreen::PaneCell cell;
        cell.nRow = lstNums.at(0).toInt();
        cell.nCol = lstNums.at(1).toInt();
        cell.nRowSpan = lstNums.at(2).toInt();
        cell.nColSpan = lstNums.at(3).toInt();
        mapSpans.insert(lstParts.at(0).toInt(), cell);
    }
    return mapSpans;
}

}  // namespace

// Qt Test calls the private slots as test functions and runs each one once per row of the slot
// with the same name plus _data. init and cleanup wrap every such run, so rows share no widgets.
class tst_WallScreenLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // geometry of each layout value
    void layoutGrid_data();
    void layoutGrid();
    void layoutWithoutGrid_data();
    void layoutWithoutGrid();

    // the pane builder
    void placesPanes_data();
    void placesPanes();
    // Forwards to the other data slot so that both tests go through the same set of layouts.
    void panesTileTheFrame_data() { placesPanes_data(); }
    void panesTileTheFrame();
    void shrinkDeletesSurplusAndSelectedPane_data();
    void shrinkDeletesSurplusAndSelectedPane();
    void growKeepsPanesAndConnectsNewOnes();
    void sameLayoutRebuildsGridAndRecords();
    void maximisedSubWindowAlone();
    void maximisedSplitIndexOutOfRange();
    void sequenceShowsFirstPaneOnly();
    void layoutWithoutGeometryShowsFirstPane();
    void layoutWithoutPanes();
    void missingRecordsGetIndexOnly();
    void rebuildsEndAsFreshBuild_data();
    void rebuildsEndAsFreshBuild();

private:
    WallScreen* NewScreen(int nLayout);
    PaneGrid Grid(WallScreen* pScreen) const;

    wall_test::DemoService m_oSvc;
    std::unique_ptr<QWidget> m_pParent;
    // The windows receive the addresses of these limits and of m_oCap. As members they outlive the
    // windows, which go away with m_pParent at the latest.
    qint64 m_lMaxX = 3 * 10080;
    qint64 m_lMaxY = 3 * 10080;
    CRXCCapability m_oCap;
};

void tst_WallScreenLayout::initTestCase()
{
    qRegisterMetaType<WallScreen*>();
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // started service.
    QCOMPARE(m_oSvc.Start(), 0);
    m_oCap.bRoaming = 1;
}

void tst_WallScreenLayout::cleanupTestCase()
{
    // The widgets have to be gone before the service stops. After a normal run cleanup has already
    // emptied the pointer, and a second reset does nothing.
    m_pParent.reset();
    m_oSvc.Stop();
}

void tst_WallScreenLayout::init()
{
    m_pParent.reset(new QWidget);
    m_pParent->resize(600, 600);
    // Capture starts before the test body creates a window, so messages logged by the WallScreen
    // constructor are recorded too. layoutWithoutGeometryShowsFirstPane depends on that.
    svc_test::StartLogCapture();
}

void tst_WallScreenLayout::cleanup()
{
    svc_test::StopLogCapture();
    m_pParent.reset();
}

// The window belongs to m_pParent, so callers must not delete it. The constructor already builds
// the panes, and tests call RefreshLayout only after changing the bean. The bean has no sub-window
// records, so a test that needs them adds them itself.
WallScreen* tst_WallScreenLayout::NewScreen(int nLayout)
{
    CVideoWallSceneWndBean oBean;
    oBean.m_nWndId = 7;
    oBean.m_nWndNo = 3;
    oBean.m_nLayout = nLayout;
    // The 20160 square lies within the limits passed beside it, which are 3 * 10080 = 30240 each
    // way.
    oBean.m_rcWnd = QRectF(0, 0, 20160, 20160);
    return new WallScreen(&m_lMaxX, &m_lMaxY, 2, oBean, &m_oCap, VIDEOWALL_TYPE_RXC, 1, m_pParent.get());
}

PaneGrid tst_WallScreenLayout::Grid(WallScreen* pScreen) const
{
    return PaneGrid(pScreen);
}

// ---- geometry ------------------------------------------------------------------

void tst_WallScreenLayout::layoutGrid_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("panes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QString>("spans");  // "pane:row,col,rows,cols ..."

    QTest::newRow("0") << 0 << 1 << 1 << 1 << "";
    QTest::newRow("1") << 1 << 2 << 1 << 2 << "";
    QTest::newRow("2") << 2 << 3 << 1 << 3 << "";
    QTest::newRow("3") << 3 << 4 << 2 << 2 << "";
    // Only panes larger than one cell are listed. Here pane 0 takes 3 cells and pane 1 takes 4,
    // and the other two panes take one each: 3 + 4 + 2 = 9, the whole 3 x 3 grid.
    QTest::newRow("4") << 4 << 4 << 3 << 3 << "0:0,0,3,1 1:0,1,2,2";
    QTest::newRow("6") << 6 << 5 << 3 << 3 << "0:0,0,3,1 2:0,2,3,1";
    QTest::newRow("7") << 7 << 5 << 3 << 3 << "0:0,0,3,1 1:0,1,3,1";
    QTest::newRow("8") << 8 << 6 << 3 << 3 << "0:0,0,2,2";
    QTest::newRow("9") << 9 << 7 << 3 << 3 << "0:0,0,3,1";
    QTest::newRow("10") << 10 << 8 << 4 << 4 << "0:0,0,3,3";
    QTest::newRow("11") << 11 << 9 << 3 << 3 << "";
    QTest::newRow("12") << 12 << 10 << 5 << 5 << "0:0,0,4,4";
    QTest::newRow("13") << 13 << 10 << 4 << 4 << "0:0,0,2,2 1:0,2,2,2";
    QTest::newRow("14") << 14 << 13 << 4 << 4 << "5:1,1,2,2";
    QTest::newRow("15") << 15 << 16 << 4 << 4 << "";
    QTest::newRow("16") << 16 << 17 << 5 << 5 << "6:1,1,3,3";
    QTest::newRow("17") << 17 << 25 << 5 << 5 << "";
    // The four listed blocks take 4 + 4 + 4 + 9 = 21 cells and the other 28 panes one each, which
    // fills the 49 cells of the 7 x 7 grid.
    QTest::newRow("18") << 18 << 32 << 7 << 7 << "0:0,0,2,2 1:0,2,2,2 8:2,0,2,2 9:2,2,3,3";
    QTest::newRow("19") << 19 << 36 << 6 << 6 << "";
    QTest::newRow("20") << 20 << 64 << 8 << 8 << "";
}

void tst_WallScreenLayout::layoutGrid()
{
    QFETCH(int, layout);
    QFETCH(int, panes);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QString, spans);

    WallScreen::LayoutGrid oGrid;
    QVERIFY(WallScreen::GetLayoutGrid(layout, oGrid));
    QCOMPARE(oGrid.nRows, rows);
    QCOMPARE(oGrid.nCols, cols);
    QCOMPARE(oGrid.lstCells.size(), panes);

    // Inside the grid, no cell covered twice, every cell covered.
    QVector<int> vCover(rows * cols, 0);
    // Starts below the first possible cell number, so that pane 0 at cell 0 passes the strict
    // comparison.
    int nPrevStart = -1;
    const QMap<int, WallScreen::PaneCell> mapSpans = ParseSpans(spans);
    for (int k = 0; k < oGrid.lstCells.size(); ++k)
    {
        const WallScreen::PaneCell& cell = oGrid.lstCells.at(k);
        QVERIFY(cell.nRow >= 0 && cell.nCol >= 0 && cell.nRowSpan >= 1 && cell.nColSpan >= 1);
        // This has to come before the counting loop: a failed QVERIFY2 leaves the function, so
        // vCover is not indexed outside its rows * cols entries.
        QVERIFY2(cell.nRow + cell.nRowSpan <= rows && cell.nCol + cell.nColSpan <= cols,
                 qPrintable(QStringLiteral("pane %1 leaves the grid").arg(k)));
        for (int r = cell.nRow; r < cell.nRow + cell.nRowSpan; ++r)
            for (int c = cell.nCol; c < cell.nCol + cell.nColSpan; ++c)
                ++vCover[r * cols + c];
        // Panes numbered by their top-left cells, row by row.
        const int nStart = cell.nRow * cols + cell.nCol;
        // In layout 4 the panes start at cells 0, 1, 7 and 8, because the two big blocks hide the
        // starts in between. The strict comparison also rejects two panes with the same top-left
        // cell.
        QVERIFY2(nStart > nPrevStart, qPrintable(QStringLiteral("pane %1 out of order").arg(k)));
        nPrevStart = nStart;
        // Exactly the listed panes span several cells.
        const bool bSpans = cell.nRowSpan > 1 || cell.nColSpan > 1;
        // Checks both directions: a spanning pane missing from the table fails, and so does a
        // listed pane that turns out to be a single cell.
        QCOMPARE(bSpans, mapSpans.contains(k));
        if (bSpans)
        {
            const WallScreen::PaneCell& want = mapSpans.value(k);
            QCOMPARE(cell.nRow, want.nRow);
            QCOMPARE(cell.nCol, want.nCol);
            QCOMPARE(cell.nRowSpan, want.nRowSpan);
            QCOMPARE(cell.nColSpan, want.nColSpan);
        }
    }
    // A count of 0 is a gap and 2 or more an overlap. The pane count alone would reveal neither.
    for (int n = 0; n < vCover.size(); ++n)
        QVERIFY2(vCover.at(n) == 1, qPrintable(QStringLiteral("cell %1 covered %2 times").arg(n).arg(vCover.at(n))));

    // The service's window count agrees, except for value 6 (the live grids
    // show it as 2 x 2; the decoder splits a wall window into 5).
    if (layout != 6)
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(layout)), panes);
}

void tst_WallScreenLayout::layoutWithoutGrid_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("5") << 5;
    QTest::newRow("21 rows by columns") << 21;
    QTest::newRow("custom 22") << 22;
    QTest::newRow("negative") << -1;
    QTest::newRow("large") << 1000;
}

void tst_WallScreenLayout::layoutWithoutGrid()
{
    QFETCH(int, layout);
    WallScreen::LayoutGrid oGrid;
    // Sets a wrong value beforehand to show that a refused layout still overwrites the output with
    // a usable 1 x 1 grid of one cell.
    oGrid.nRows = 9;
    QVERIFY(!WallScreen::GetLayoutGrid(layout, oGrid));
    QCOMPARE(oGrid.nRows, 1);
    QCOMPARE(oGrid.nCols, 1);
    QCOMPARE(oGrid.lstCells.size(), 1);
    QCOMPARE(oGrid.lstCells.at(0).nRowSpan, 1);
    QCOMPARE(oGrid.lstCells.at(0).nColSpan, 1);
}

// ---- the pane builder ------------------------------------------------------------

void tst_WallScreenLayout::placesPanes_data()
{
    QTest::addColumn<int>("layout");
    // Value 5 is left out because GetLayoutGrid returns false for it, and the tests fed from here
    // require a grid.
    for (int n = 0; n <= 20; ++n)
    {
        if (n != 5)
            QTest::addRow("%d", n) << n;
    }
}

void tst_WallScreenLayout::placesPanes()
{
    QFETCH(int, layout);
    WallScreen* pScreen = NewScreen(layout);
    WallScreen::LayoutGrid oGrid;
    QVERIFY(WallScreen::GetLayoutGrid(layout, oGrid));
    QCOMPARE(pScreen->GetPaneList().size(), oGrid.lstCells.size());
    const PaneGrid pGrid = Grid(pScreen);
    QVERIFY(pGrid);
    QCOMPARE(pGrid->count(), oGrid.lstCells.size());
    for (int k = 0; k < pScreen->GetPaneList().size(); ++k)
    {
        WallPane* pPane = pScreen->GetPaneList().at(k);
        // Looks the pane up by pointer, so the test does not depend on the order in which the
        // window lists its placed panes.
        const int nIndex = pGrid->indexOf(pPane);
        QVERIFY2(nIndex >= 0, qPrintable(QStringLiteral("pane %1 not placed").arg(k)));
        int r = -1, c = -1, rs = -1, cs = -1;
        pGrid->getItemPosition(nIndex, &r, &c, &rs, &cs);
        const WallScreen::PaneCell& cell = oGrid.lstCells.at(k);
        QCOMPARE(r, cell.nRow);
        QCOMPARE(c, cell.nCol);
        QCOMPARE(rs, cell.nRowSpan);
        QCOMPARE(cs, cell.nColSpan);
        // isHidden reads the pane's own flag. isVisible would be false for every pane here,
        // because the parent widget is not shown in this test.
        QVERIFY(!pPane->isHidden());
        QCOMPARE(pPane->GetSubWndIndex(), k);
    }
    // Eight covers the largest grid, 8 x 8 for layout 20. For smaller grids the remaining indexes
    // must report 0.
    for (int i = 0; i < 8; ++i)
    {
        QCOMPARE(pGrid->rowStretch(i), i < oGrid.nRows ? 1 : 0);
        QCOMPARE(pGrid->columnStretch(i), i < oGrid.nCols ? 1 : 0);
    }
    QVERIFY(wall_test::LogOf("wall_screen").isEmpty());
}

// The placed panes cover the frame inside its one-pixel margin without
// gaps or overlaps, and follow it when the window is resized.
void tst_WallScreenLayout::panesTileTheFrame()
{
    QFETCH(int, layout);
    WallScreen* pScreen = NewScreen(layout);
    // Both widgets are shown because Qt holds back resize events for hidden ones, and the panes
    // have to follow the real frame size.
    m_pParent->show();
    pScreen->show();
    auto* pFrame = pScreen->findChild<QFrame*>(QStringLiteral("WallScreenFrame"));
    QVERIFY(pFrame);
    // The first size leaves 401 x 297 pixels inside the margin. 401 is prime, so several columns
    // cannot all be equally wide and the rounding must still leave no gap. The second size is
    // smaller, so the panes must shrink as well.
    for (const QSize& size : {QSize(403, 299), QSize(251, 233)})
    {
        pScreen->resize(size);
        QTRY_COMPARE(pFrame->width(), size.width());
        const QRect rcArea = pFrame->rect().adjusted(1, 1, -1, -1);
        QVERIFY(!rcArea.isEmpty());
        const auto& lstPlaced = pScreen->PlacedPanes();
        QCOMPARE(lstPlaced.size(), pScreen->GetPaneList().size());
        qint64 nArea = 0;
        for (int i = 0; i < lstPlaced.size(); ++i)
        {
            WallPane* pPane = lstPlaced.at(i).first;
            const QRect rc = pPane->geometry();
            QCOMPARE(pPane->parentWidget(), static_cast<QWidget*>(pFrame));
            QVERIFY2(!rc.isEmpty() && rcArea.contains(rc), qPrintable(QStringLiteral("pane %1").arg(i)));
            for (int j = 0; j < i; ++j)
                QVERIFY(!rc.intersects(lstPlaced.at(j).first->geometry()));
            nArea += qint64(rc.width()) * rc.height();
        }
        // The panes lie inside the area and do not intersect, so equal sums of areas mean that no
        // pixel is left uncovered.
        QCOMPARE(nArea, qint64(rcArea.width()) * rcArea.height());
    }
}

void tst_WallScreenLayout::shrinkDeletesSurplusAndSelectedPane_data()
{
    QTest::addColumn<bool>("reuse");
    QTest::newRow("panes built anew") << false;
    QTest::newRow("surplus kept as spares") << true;
}

// Surplus panes leave the pane list and the grid: deleted, or kept hidden
// and emptied for a bigger layout, which takes them back.
void tst_WallScreenLayout::shrinkDeletesSurplusAndSelectedPane()
{
    QFETCH(bool, reuse);
    WallScene::SetReusePanes(reuse);
    struct Restore
    {
        // The reuse switch is static and outlives the test. The destructor puts it back even when
        // a failed check returns early, so later tests run with reuse on.
        ~Restore() { WallScene::SetReusePanes(true); }
    } oRestore;
    WallScreen* pScreen = NewScreen(15);
    QCOMPARE(pScreen->GetPaneList().size(), 16);
    const QList<WallPane*> lstBefore = pScreen->GetPaneList();
    // A QPointer turns null when its pane is deleted, so the test can tell deleted panes from
    // hidden ones without touching freed memory.
    QList<QPointer<WallPane>> lstGuards;
    for (WallPane* pPane : lstBefore)
        lstGuards.append(pPane);
    // Pane 10 is among those dropped when 16 panes become 4, so the rebuild has to clear the
    // selection and announce it. The spy is created afterwards and does not count this selection.
    pScreen->onPaneSelected(lstBefore.at(10), false);
    QCOMPARE(pScreen->GetSelPane(), lstBefore.at(10));

    QSignalSpy oSpy(pScreen, &WallScreen::ScreenSelected);
    pScreen->GetWndBean().m_nLayout = 3;
    pScreen->RefreshLayout();

    QCOMPARE(oSpy.count(), 1);
    QCOMPARE(oSpy.at(0).at(0).value<WallScreen*>(), pScreen);
    QCOMPARE(oSpy.at(0).at(1).toBool(), false);
    QVERIFY(!pScreen->GetSelPane());
    QCOMPARE(pScreen->GetPaneList().size(), 4);
    // No event loop runs between RefreshLayout and this check, so surplus panes must be deleted at
    // once; deleteLater would leave their guards set.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(lstGuards.at(i).isNull(), !reuse && i >= 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(pScreen->GetPaneList().at(i), lstBefore.at(i));
    QCOMPARE(pScreen->SparePaneCount(), reuse ? 12 : 0);
    // The reuse test is part of the loop condition because without reuse these guards are null and
    // must not be dereferenced.
    for (int i = 4; reuse && i < 16; ++i)
    {
        QVERIFY(lstGuards.at(i)->isHidden());
        QVERIFY(!lstGuards.at(i)->IsSelected());
        QCOMPARE(lstGuards.at(i)->GetSubWndInfo().lChnId, CHN_ID(0));
    }

    const PaneGrid pGrid = Grid(pScreen);
    QCOMPARE(pGrid->count(), 4);
    for (int i = 0; i < 8; ++i)
    {
        QCOMPARE(pGrid->rowStretch(i), i < 2 ? 1 : 0);
        QCOMPARE(pGrid->columnStretch(i), i < 2 ? 1 : 0);
    }

    // Growing again takes the spares back, shown and placed.
    pScreen->GetWndBean().m_nLayout = 15;
    pScreen->RefreshLayout();
    QCOMPARE(pScreen->GetPaneList().size(), 16);
    QCOMPARE(pScreen->SparePaneCount(), 0);
    QCOMPARE(pGrid->count(), 16);
    for (int i = 0; i < 16; ++i)
    {
        WallPane* pPane = pScreen->GetPaneList().at(i);
        QCOMPARE(pPane->GetSubWndIndex(), i);
        QVERIFY(!pPane->isHidden());
        // The grown window has 16 panes, and each must be one of the original 16. The order in
        // which spares return is left open; only the index has to match the new position.
        if (reuse)
            QVERIFY(lstGuards.contains(pPane));
    }
}

void tst_WallScreenLayout::growKeepsPanesAndConnectsNewOnes()
{
    WallScreen* pScreen = NewScreen(3);
    const QList<WallPane*> lstBefore = pScreen->GetPaneList();
    // Pane 1 exists in both layouts, so growing must keep it selected and emit no ScreenSelected.
    pScreen->onPaneSelected(lstBefore.at(1), false);

    QSignalSpy oSpy(pScreen, &WallScreen::ScreenSelected);
    pScreen->GetWndBean().m_nLayout = 15;
    pScreen->RefreshLayout();
    QCOMPARE(oSpy.count(), 0);
    QCOMPARE(pScreen->GetPaneList().size(), 16);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(pScreen->GetPaneList().at(i), lstBefore.at(i));
    QCOMPARE(pScreen->GetSelPane(), lstBefore.at(1));

    // A new pane is wired to the window.
    WallPane* pNew = pScreen->GetPaneList().at(12);
    QCOMPARE(pNew->GetScreen(), pScreen);
    QVERIFY(pScreen->isAncestorOf(pNew));
    // Emitting the pane's own signal tests the connection made for a newly created pane, which a
    // direct call to onPaneSelected would bypass.
    emit pNew->pane_selected(pNew, true);
    QCOMPARE(pScreen->GetSelPane(), pNew);
    QCOMPARE(pScreen->GetWndBean().m_nSplitIndex, 12);
    QCOMPARE(oSpy.count(), 1);
    QCOMPARE(oSpy.at(0).at(1).toBool(), true);

    QSignalSpy oDouble(pScreen, &WallScreen::pane_double_click);
    emit pNew->pane_double_click();
    QCOMPARE(oDouble.count(), 1);
    QCOMPARE(oDouble.at(0).at(0).value<WallScreen*>(), pScreen);
}

void tst_WallScreenLayout::sameLayoutRebuildsGridAndRecords()
{
    WallScreen* pScreen = NewScreen(11);
    const QList<WallPane*> lstBefore = pScreen->GetPaneList();
    CVideoWallSceneSubWndInfo oSub;
    oSub.nSubWndId = 4;
    // This is 2^32 + 101, so a channel id cut to 32 bits anywhere on the way would arrive as 101
    // and fail the comparison.
    oSub.lChnId = 4294967397LL;
    oSub.nStream = 1;
    oSub.nPlayType = WALL_PLAY_LIVE;
    pScreen->GetWndBean().m_mapSubWnd[4] = oSub;

    pScreen->RefreshLayout();
    QCOMPARE(pScreen->GetPaneList(), lstBefore);
    QCOMPARE(Grid(pScreen)->count(), 9);
    QCOMPARE(pScreen->GetPaneList().at(4)->GetSubWndInfo(), oSub);
}

void tst_WallScreenLayout::maximisedSubWindowAlone()
{
    WallScreen* pScreen = NewScreen(11);
    for (int i = 0; i < 9; ++i)
    {
        CVideoWallSceneSubWndInfo oSub;
        oSub.nSubWndId = i;
        oSub.lChnId = 1000 + i;
        pScreen->GetWndBean().m_mapSubWnd[i] = oSub;
    }
    pScreen->GetWndBean().m_nMaxState = WALL_MAX_SUB_WND;
    pScreen->GetWndBean().m_nSplitIndex = 2;
    pScreen->RefreshLayout();

    const PaneGrid pGrid = Grid(pScreen);
    QCOMPARE(pGrid->count(), 1);
    QCOMPARE(pGrid->itemAt(0)->widget(), static_cast<QWidget*>(pScreen->GetPaneList().at(2)));
    int r = -1, c = -1, rs = -1, cs = -1;
    pGrid->getItemPosition(0, &r, &c, &rs, &cs);
    // In the 3 x 3 grid pane 2 sits at row 0, column 2. Maximised, it gets the single cell of a 1
    // x 1 grid instead, and the other tracks drop to 0.
    QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({0, 0, 1, 1}));
    for (int i = 0; i < 9; ++i)
    {
        QCOMPARE(pScreen->GetPaneList().at(i)->isHidden(), i != 2);
        // Hidden panes receive their records too, not just the maximised one.
        QCOMPARE(pScreen->GetPaneList().at(i)->GetSubWndInfo().lChnId, 1000 + i);
    }
    QCOMPARE(pGrid->rowStretch(0), 1);
    QCOMPARE(pGrid->rowStretch(1), 0);
    QCOMPARE(pGrid->columnStretch(2), 0);
}

void tst_WallScreenLayout::maximisedSplitIndexOutOfRange()
{
    WallScreen* pScreen = NewScreen(3);
    svc_test::StopLogCapture();
    svc_test::StartLogCapture();
    pScreen->GetWndBean().m_nMaxState = WALL_MAX_SUB_WND;
    // With four panes the valid indexes are 0 to 3, so 4 is the first one past the end. The window
    // then logs one line, places nothing and hides every pane instead of falling back to pane 0.
    pScreen->GetWndBean().m_nSplitIndex = 4;
    pScreen->RefreshLayout();

    const QList<svc_test::LogLine> lstLog = wall_test::LogOf("wall_screen");
    QCOMPARE(lstLog.size(), 1);
    QCOMPARE(lstLog.at(0).level, 3);
    QCOMPARE(lstLog.at(0).text, QStringLiteral("Invalid splitIndex [4](pane count: 4)"));
    QCOMPARE(Grid(pScreen)->count(), 0);
    QCOMPARE(pScreen->GetPaneList().size(), 4);
    for (WallPane* pPane : pScreen->GetPaneList())
        QVERIFY(pPane->isHidden());
}

void tst_WallScreenLayout::sequenceShowsFirstPaneOnly()
{
    WallScreen* pScreen = NewScreen(15);
    // A non-zero sequence id leaves all 16 panes in the list but places just the first, in a 1 x 1
    // grid.
    pScreen->GetWndBean().m_lSeqId = 5;
    pScreen->RefreshLayout();

    QCOMPARE(pScreen->GetPaneList().size(), 16);
    const PaneGrid pGrid = Grid(pScreen);
    QCOMPARE(pGrid->count(), 1);
    QCOMPARE(pGrid->itemAt(0)->widget(), static_cast<QWidget*>(pScreen->GetPaneList().at(0)));
    for (int i = 1; i < 16; ++i)
        QVERIFY(pScreen->GetPaneList().at(i)->isHidden());
    QCOMPARE(pGrid->rowStretch(1), 0);
    QVERIFY(wall_test::LogOf("wall_screen").isEmpty());

    // A maximised sub-window wins over the sequence.
    pScreen->GetWndBean().m_nMaxState = WALL_MAX_SUB_WND;
    pScreen->GetWndBean().m_nSplitIndex = 9;
    pScreen->RefreshLayout();
    QCOMPARE(pGrid->count(), 1);
    QCOMPARE(pGrid->itemAt(0)->widget(), static_cast<QWidget*>(pScreen->GetPaneList().at(9)));
}

void tst_WallScreenLayout::layoutWithoutGeometryShowsFirstPane()
{
    // The constructor alone must log the line checked below, since there is no RefreshLayout here.
    // The pane count still comes from the service, while the placement falls back to pane 0 in one
    // cell.
    WallScreen* pScreen = NewScreen(5);
    const QList<svc_test::LogLine> lstLog = wall_test::LogOf("wall_screen");
    QCOMPARE(lstLog.size(), 1);
    QCOMPARE(lstLog.at(0).level, 3);
    QCOMPARE(lstLog.at(0).text, QStringLiteral("Invalid layout [5]"));

    QCOMPARE(pScreen->GetPaneList().size(), CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(5)));
    const PaneGrid pGrid = Grid(pScreen);
    QCOMPARE(pGrid->count(), 1);
    QCOMPARE(pGrid->itemAt(0)->widget(), static_cast<QWidget*>(pScreen->GetPaneList().at(0)));
    QCOMPARE(pGrid->rowStretch(0), 1);
    QCOMPARE(pGrid->rowStretch(1), 0);
}

void tst_WallScreenLayout::layoutWithoutPanes()
{
    // A free custom slot: the service counts no window.
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(29)), 0);
    WallScreen* pScreen = NewScreen(3);
    // Selecting a pane first makes its removal observable: the selection must become null and
    // ScreenSelected must fire once.
    pScreen->onPaneSelected(pScreen->GetPaneList().at(0), false);
    QSignalSpy oSpy(pScreen, &WallScreen::ScreenSelected);
    pScreen->GetWndBean().m_nLayout = 29;
    pScreen->RefreshLayout();
    QVERIFY(pScreen->GetPaneList().isEmpty());
    QCOMPARE(Grid(pScreen)->count(), 0);
    QVERIFY(!pScreen->GetSelPane());
    QCOMPARE(oSpy.count(), 1);
}

void tst_WallScreenLayout::missingRecordsGetIndexOnly()
{
    CVideoWallSceneWndBean oBean;
    oBean.m_nWndId = 7;
    oBean.m_nLayout = 3;
    // The gaps at 1 and 3 show that records are found by sub-window index. Handed out in sequence,
    // the record for 2 would end up in pane 1.
    for (int i : {0, 2})
    {
        CVideoWallSceneSubWndInfo oSub;
        oSub.nSubWndId = i;
        oSub.lChnId = 500 + i;
        oSub.nPlayType = WALL_PLAY_LIVE;
        oBean.m_mapSubWnd[i] = oSub;
    }
    // The bean is filled before construction, so the constructor itself must hand out the records.
    // This window is on the stack and is destroyed before cleanup deletes its parent, so it is not
    // deleted twice.
    WallScreen oScreen(&m_lMaxX, &m_lMaxY, 2, oBean, &m_oCap, VIDEOWALL_TYPE_RXC, 1, m_pParent.get());
    for (int i = 0; i < 4; ++i)
    {
        const CVideoWallSceneSubWndInfo& oSub = oScreen.GetPaneList().at(i)->GetSubWndInfo();
        if (i == 0 || i == 2)
        {
            QCOMPARE(oSub, oBean.m_mapSubWnd[i]);
        }
        else
        {
            CVideoWallSceneSubWndInfo oEmpty;
            oEmpty.nSubWndId = i;
            QCOMPARE(oSub, oEmpty);
        }
    }
}

namespace {

// Each pane: hidden or not, and its block in the grid (-1s outside it).
QList<QList<int>> Placement(WallScreen* pScreen, const PaneGrid& pGrid)
{
    // Panes of two windows have different addresses, so the result holds numbers by pane position.
    // A shown pane in the top-left cell gives {0, 0, 0, 1, 1}, a hidden and unplaced one {1, -1,
    // -1, -1, -1}.
    QList<QList<int>> lstOut;
    for (WallPane* pPane : pScreen->GetPaneList())
    {
        int r = -1, c = -1, rs = -1, cs = -1;
        const int nIndex = pGrid->indexOf(pPane);
        if (nIndex >= 0)
            pGrid->getItemPosition(nIndex, &r, &c, &rs, &cs);
        lstOut.append({int(pPane->isHidden()), r, c, rs, cs});
    }
    for (int i = 0; i < 8; ++i)
        lstOut.append({pGrid->rowStretch(i), pGrid->columnStretch(i)});
    return lstOut;
}

} // namespace

void tst_WallScreenLayout::rebuildsEndAsFreshBuild_data()
{
    // Rebuilds one after the other ("layout" or "layout/split" for a
    // maximised sub-window): the grid ends as a new window's of the last.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("same layout again") << QStringList{"3", "3"};
    QTest::newRow("four, nine, four") << QStringList{"3", "11", "3"};
    QTest::newRow("nine, four, nine") << QStringList{"11", "3", "11"};
    QTest::newRow("maximised, then the whole layout") << QStringList{"11", "11/2", "11"};
    QTest::newRow("maximised elsewhere") << QStringList{"11/2", "11/5"};
    QTest::newRow("same pane count, other blocks") << QStringList{"13", "15", "13"};
    // Pane 0 fills a 1 x 1 grid before and after, so the placement alone does not change, but the
    // list must still shrink from four panes to one.
    QTest::newRow("maximised first pane, then one pane") << QStringList{"3/0", "0"};
}

void tst_WallScreenLayout::rebuildsEndAsFreshBuild()
{
    QFETCH(QStringList, steps);
    // "11/2" sets layout 11 with sub-window 2 maximised. A plain "11" has to reset the state and
    // the split index as well, because the bean keeps its values from the step before.
    auto Apply = [](WallScreen* pScreen, const QString& strStep) {
        const QStringList lstParts = strStep.split(QLatin1Char('/'));
        pScreen->GetWndBean().m_nLayout = lstParts.at(0).toInt();
        pScreen->GetWndBean().m_nMaxState = lstParts.size() > 1 ? WALL_MAX_SUB_WND : WALL_MAX_NONE;
        pScreen->GetWndBean().m_nSplitIndex = lstParts.size() > 1 ? lstParts.at(1).toInt() : 0;
        pScreen->RefreshLayout();
    };
    // The window is created with the first step's layout and the loop then applies that step
    // again, so even the first step is a rebuild.
    WallScreen* pScreen = NewScreen(steps.first().section(QLatin1Char('/'), 0, 0).toInt());
    for (const QString& strStep : steps)
        Apply(pScreen, strStep);

    // The reference window goes through the last step alone, so anything left from earlier steps
    // appears as a difference in Placement.
    WallScreen* pFresh = NewScreen(steps.last().section(QLatin1Char('/'), 0, 0).toInt());
    Apply(pFresh, steps.last());
    QCOMPARE(pScreen->GetPaneList().size(), pFresh->GetPaneList().size());
    QCOMPARE(Placement(pScreen, Grid(pScreen)), Placement(pFresh, Grid(pFresh)));
}

QTEST_MAIN(tst_WallScreenLayout)
#include "tst_wall_screen_layout.moc"
