// Splicing in the screen grid: the rules and their refusals, undoing a
// splice, the state of the splice buttons, splices read back from windows
// (those that do not fit the grid left alone), and the windows the grid
// settles and writes for its bound screens, shown or not, with failures and
// roaming walls.

#include "wall/config/wall_cfgpane.h"
#include "wall/config/wall_wnd.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"
#include "tests/wall/wallcfg_test_util.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QGridLayout>
#include <QtTest>

#include <memory>

using namespace wallcfg_test;

typedef QList<QPoint> Cells; // (column, row) of each cell

namespace {

// One screen's side in window coordinates. Test areas are written as multiples of it, and Areas
// divides by it again, so expected strings read in whole screens.
const double U = WALL_POS_UNITS;

// The same number serves as id and window number, which lets a test tell a window that kept its
// identity from one the grid numbered itself.
CVideoWallSceneWndBean Window(int nId, const QRectF& rc)
{
    CVideoWallSceneWndBean oWnd;
    oWnd.m_nWndId = nId;
    oWnd.m_nWndNo = nId;
    oWnd.m_rcWnd = rc;
    return oWnd;
}

// "col,row colspan x rowspan +members" of each splice origin, row by row.
QString Splices(const WallWnd& oGrid)
{
    // The row comes first in the callback, but the text puts the column first, like Cells. The
    // expected strings hold one entry per splice, so plain panes and members must add nothing to
    // the joined text. The member count leaves out the origin: a 2 x 2 splice at the top left
    // reads "0,0 2x2 +3".
    return PaneTexts(oGrid, [](int r, int c, WallCfgPane* pPane) {
               if (!pPane->IsSpliced())
                   return QString();
               return QStringLiteral("%1,%2 %3x%4 +%5")
                   .arg(c)
                   .arg(r)
                   .arg(pPane->GetColSpan())
                   .arg(pPane->GetRowSpan())
                   .arg(pPane->GetSpliceMembers().size());
           })
        .join(QStringLiteral("; "));
}

// "x,y wxh" in screens of each window.
QString Areas(const std::list<CVideoWallSceneWndInfo>& lstWnd)
{
    // List order is kept, so comparing these strings also checks the order of the windows. A
    // rectangle (U, 0, 2 * U, 2 * U) gives "1,0 2x2", and half a screen would print as 0.5.
    QStringList lst;
    for (const CVideoWallSceneWndInfo& oWnd : lstWnd)
        lst << QStringLiteral("%1,%2 %3x%4")
                   .arg(oWnd.m_rcWnd.x() / U)
                   .arg(oWnd.m_rcWnd.y() / U)
                   .arg(oWnd.m_rcWnd.width() / U)
                   .arg(oWnd.m_rcWnd.height() / U);
    return lst.join(QStringLiteral("; "));
}

// Converts the windows to the grid's own type, so that lists from the service and from the grid go
// through the same formatting and can be compared as text.
QString Areas(const std::list<CVideoWallSceneWndBean>& lstWnd)
{
    return Areas(std::list<CVideoWallSceneWndInfo>(lstWnd.begin(), lstWnd.end()));
}

} // namespace

// Each test builds its own grids, but the service behind them is shared. Windows that one test
// writes to the card wall would be seen by the next, so tests rely on cleanup() to start from an
// empty wall.
class tst_WallWndSplice : public QObject
{
    Q_OBJECT

private:
    CardSiteService m_oSvc;

    // The card wall at a size of its own, every screen bound to an output of
    // the spare decoder (numbered in screen order, 8 at most).
    static CVideoWallInfo CardWall(int nRows, int nCols)
    {
        CVideoWallInfo oWall = WallOf(kCardWall);
        oWall.nRows = nRows;
        oWall.nColumns = nCols;
        // Drops the bindings of the fixture's own size, so that no screen number beyond nRows *
        // nCols stays bound.
        oWall.mapBind.clear();
        // Screen numbers start at 1 and run row by row: on a 2 x 2 wall, screen 2 is column 1 of
        // row 0 and screen 3 is column 0 of row 1.
        for (int i = 1; i <= nRows * nCols; ++i)
            oWall.mapBind[i].lChnId = SpareOutput(i);
        return oWall;
    }

    static std::unique_ptr<WallWnd> Grid(const CVideoWallInfo& oWall, bool bShow = true)
    {
        std::unique_ptr<WallWnd> pGrid(new WallWnd);
        pGrid->SetWallInfo(oWall);
        pGrid->SetBindEditable(false);
        // A fixed size gives the layout real widths to share out; spliceLayout compares them.
        pGrid->resize(600, 400);
        if (bShow)
            pGrid->show();
        return pGrid;
    }

    // Adds to the current selection instead of replacing it, so a test that selects twice has to
    // empty the selection in between. QPoint holds the column in x and the row in y while GetPane
    // takes the row first, hence the swapped arguments.
    static void Select(WallWnd& oGrid, const Cells& lstCells)
    {
        for (const QPoint& pt : lstCells)
            oGrid.OnCfgPaneSelected(oGrid.GetPane(pt.y(), pt.x()), true);
    }

private slots:
    void initTestCase()
    {
        // If this check fails, QtTest runs none of the test functions, so the tests below can
        // count on a started service.
        QCOMPARE(m_oSvc.Start(), 0);
    }

    void cleanupTestCase() { m_oSvc.Stop(); }

    // Runs after each test function and each data row, even after a failed check. A failing
    // QCOMPARE returns from the test at once, so a ClearFailures() further down in its body would
    // be skipped and the forced failure would leak into the next test.
    void cleanup()
    {
        svc_test::ClearFailures();
        svc_test::StopLogCapture();
        ClearWindows(kCardWall);
    }

    // strSplices is the state after the attempt, so a refused row lists whatever was spliced
    // before. An empty strWarning marks a row that must succeed.
    void spliceRules_data()
    {
        QTest::addColumn<int>("nRows");
        QTest::addColumn<int>("nCols");
        QTest::addColumn<Cells>("lstUnbound");
        QTest::addColumn<Cells>("lstSpliced"); // spliced before
        QTest::addColumn<Cells>("lstSelected");
        QTest::addColumn<QString>("strSplices");
        QTest::addColumn<QString>("strWarning");

        // The bottom right cell is selected first, yet the origin is the top left one: the
        // rectangle decides, not the order of clicks.
        QTest::newRow("2 x 2 in any order")
            << 2 << 2 << Cells{} << Cells{} << Cells{{1, 1}, {0, 0}, {0, 1}, {1, 0}} << QStringLiteral("0,0 2x2 +3")
            << QString();
        QTest::newRow("1 x 4, the last two") << 1 << 4 << Cells{} << Cells{} << Cells{{3, 0}, {2, 0}}
                                             << QStringLiteral("2,0 2x1 +1") << QString();
        QTest::newRow("a column of three") << 3 << 3 << Cells{} << Cells{} << Cells{{1, 2}, {1, 0}, {1, 1}}
                                           << QStringLiteral("1,0 1x3 +2") << QString();
        // The selection's bounding rectangle has four cells but only three are selected, so it is
        // no full matrix.
        QTest::newRow("three of a square") << 2 << 2 << Cells{} << Cells{} << Cells{{0, 0}, {1, 0}, {0, 1}}
                                           << QString() << QStringLiteral("Please select matrix of screen to splice.");
        // Columns 0 to 2 make three cells with two selected; the hole in the middle is refused
        // just like a missing corner.
        QTest::newRow("with a gap") << 1 << 3 << Cells{} << Cells{} << Cells{{0, 0}, {2, 0}} << QString()
                                    << QStringLiteral("Please select matrix of screen to splice.");
        // The two cells form a proper 2 x 1 rectangle, so the missing binding is the only ground
        // for refusal.
        QTest::newRow("an unbound screen")
            << 2 << 2 << Cells{{1, 0}} << Cells{} << Cells{{0, 0}, {1, 0}} << QString()
            << QStringLiteral("Please select screens bound to channels of same DC.");
        QTest::newRow("one screen") << 2 << 2 << Cells{} << Cells{} << Cells{{0, 0}} << QString()
                                    << QStringLiteral("Please select more than one screen to splice.");
        // The splice over columns 0 and 1 together with column 2 would fill the row, but an
        // existing splice is not extended; it stays as it was.
        QTest::newRow("a spliced screen")
            << 2 << 3 << Cells{} << Cells{{0, 0}, {1, 0}} << Cells{{0, 0}, {2, 0}} << QStringLiteral("0,0 2x1 +1")
            << QStringLiteral("Please select screen which is not spliced.");
    }

    void spliceRules()
    {
        QFETCH(int, nRows);
        QFETCH(int, nCols);
        QFETCH(Cells, lstUnbound);
        QFETCH(Cells, lstSpliced);
        QFETCH(Cells, lstSelected);
        QFETCH(QString, strSplices);
        QFETCH(QString, strWarning);

        std::unique_ptr<WallWnd> pGrid = Grid(CardWall(nRows, nCols));
        for (const QPoint& pt : qAsConst(lstUnbound))
        {
            WallCfgPane* pPane = pGrid->GetPane(pt.y(), pt.x());
            pPane->SetBindChannel(false, pPane->GetChannelId());
        }
        if (!lstSpliced.isEmpty())
        {
            // The earlier splice is made the way a user would make it. Its success clears the
            // selection, so the Select below starts from nothing.
            Select(*pGrid, lstSpliced);
            pGrid->SpliceScreens();
        }
        // Read after the preparation and just before the tested call, so the comparison at the end
        // covers that call alone.
        const std::list<CHN_ID> lstBound = pGrid->GetBoundChannels();
        Select(*pGrid, lstSelected);
        // Created only now, so that notices from the preparation cannot be counted.
        test_notices::Notices oNotices;
        pGrid->SpliceScreens();

        QCOMPARE(Splices(*pGrid), strSplices);
        QCOMPARE(oNotices.Texts(), strWarning.isEmpty() ? QStringList() : QStringList{strWarning});
        // A refusal keeps the selection; a splice clears it.
        QCOMPARE(pGrid->GetSelected().size(), strWarning.isEmpty() ? 0 : lstSelected.size());
        // Members keep their outputs.
        QCOMPARE(pGrid->GetBoundChannels(), lstBound);
    }

    // The origin spans the rectangle in the layout; the members are hidden,
    // out of the layout, and named in the origin's text.
    void spliceLayout()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(CardWall(2, 2));
        Select(*pGrid, Cells{{0, 0}, {1, 0}});
        pGrid->SpliceScreens();
        WallCfgPane* pOrigin = pGrid->GetPane(0, 0);
        WallCfgPane* pMember = pGrid->GetPane(0, 1);
        auto* pInner = pGrid->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        // Starting values that no placed item can have. indexOf returns -1 for a widget outside
        // the layout, and getItemPosition then leaves its outputs untouched, so a missing origin
        // fails the comparison.
        int nRow = -1, nCol = -1, nRowSpan = 0, nColSpan = 0;
        pInner->getItemPosition(pInner->indexOf(pOrigin), &nRow, &nCol, &nRowSpan, &nColSpan);
        // The layout's order is row, column, row span, column span, the reverse of the text from
        // Splices: the splice "2x1" is 1, 2 here.
        QCOMPARE(QList<int>({nRow, nCol, nRowSpan, nColSpan}), QList<int>({0, 0, 1, 2}));
        QCOMPARE(pInner->indexOf(pMember), -1);
        QVERIFY(pMember->isHidden());
        QCOMPARE(pMember->GetSpliceOrigin(), pOrigin);
        QCOMPARE(pOrigin->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 1+Decoder 3:Decoder 3 Output 2"));
        // The layout is recalculated through posted events; without handling them the widths below
        // could still be the old ones.
        QCoreApplication::processEvents();
        // An origin over two columns should be about twice as wide as a single pane. One and a
        // half times leaves room for spacing and rounding: beside a pane of 200 pixels it must
        // exceed 300.
        QVERIFY(pOrigin->width() > pGrid->GetPane(1, 1)->width() * 3 / 2);

        // Undone: each cell back at its own place, shown, text its own.
        pGrid->RestoreSplicedScreen(pOrigin);
        QCOMPARE(Splices(*pGrid), QString());
        QVERIFY(!pMember->isHidden());
        QVERIFY(!pMember->GetSpliceOrigin());
        // The variables still hold the origin's 0, 0, 1, 2, so the check below also fails if the
        // member did not return to the layout.
        pInner->getItemPosition(pInner->indexOf(pMember), &nRow, &nCol, &nRowSpan, &nColSpan);
        QCOMPARE(QList<int>({nRow, nCol, nRowSpan, nColSpan}), QList<int>({0, 1, 1, 1}));
        QCOMPARE(pOrigin->GetColSpan(), 1);
        QCOMPARE(pOrigin->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 1"));
    }

    void unsplice()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(CardWall(2, 2));
        // SpliceCells takes row, column, column span, row span, so this is one column over two
        // rows.
        QVERIFY(pGrid->SpliceCells(0, 0, 1, 2));
        // A spliced and a plain screen together: UnspliceScreen must leave the splice alone unless
        // the spliced screen is the only one selected.
        Select(*pGrid, Cells{{0, 0}, {1, 1}});
        pGrid->UnspliceScreen();
        QCOMPARE(Splices(*pGrid), QStringLiteral("0,0 1x2 +1"));
        pGrid->ClearSelection();
        Select(*pGrid, Cells{{0, 0}});
        pGrid->UnspliceScreen();
        QCOMPARE(Splices(*pGrid), QString());
        QVERIFY(pGrid->GetSelected().isEmpty());

        // A cell of another grid is not this grid's to restore.
        std::unique_ptr<WallWnd> pOther = Grid(CardWall(2, 2));
        // The splice sits at the same cell that was just restored in pGrid, so a lookup by
        // position instead of by pane would not go unnoticed.
        QVERIFY(pOther->SpliceCells(0, 0, 2, 1));
        pGrid->RestoreSplicedScreen(pOther->GetPane(0, 0));
        QCOMPARE(Splices(*pOther), QStringLiteral("0,0 2x1 +1"));
    }

    // The grid in the test has columns 0 and 1 of the top row spliced, so {0, 0} is the origin,
    // while {0, 1} and {1, 1} are the plain screens of the bottom row.
    void spliceState_data()
    {
        QTest::addColumn<qint64>("lWallId");
        QTest::addColumn<Cells>("lstSelected");
        QTest::addColumn<QString>("strState"); // support, unsplice, enable; "-" not written

        QTest::newRow("no selection") << qint64(kCardWall) << Cells{} << QStringLiteral("100");
        // Enable is set with a single screen selected because that screen can be unspliced; a
        // single plain screen leaves it off.
        QTest::newRow("one spliced screen") << qint64(kCardWall) << Cells{{0, 0}} << QStringLiteral("111");
        QTest::newRow("one plain screen") << qint64(kCardWall) << Cells{{1, 1}} << QStringLiteral("100");
        QTest::newRow("two screens") << qint64(kCardWall) << Cells{{0, 1}, {1, 1}} << QStringLiteral("101");
        QTest::newRow("decoder that cannot splice") << qint64(kDecoderWall) << Cells{{0, 1}, {1, 1}}
                                                    << QStringLiteral("0--");
    }

    void spliceState()
    {
        QFETCH(qint64, lWallId);
        QFETCH(Cells, lstSelected);
        QFETCH(QString, strState);

        CVideoWallInfo oWall = CardWall(2, 2);
        // Only the wall id changes; size and bindings stay those of the card wall, so a different
        // answer comes from the wall itself.
        oWall.lWallId = lWallId;
        std::unique_ptr<WallWnd> pGrid = Grid(oWall);
        // Holds for the decoder wall too: SpliceCells does not refuse there, while GetSpliceState
        // reports no support.
        QVERIFY(pGrid->SpliceCells(0, 0, 2, 1));
        Select(*pGrid, lstSelected);
        // Asked twice with opposite starting values: an answer not written
        // keeps the starting value and shows as "-".
        bool bA[3] = {true, true, true};
        bool bB[3] = {false, false, false};
        pGrid->GetSpliceState(&bA[0], &bA[1], &bA[2]);
        pGrid->GetSpliceState(&bB[0], &bB[1], &bB[2]);
        QString strGot;
        // Two runs that disagree mean the value was never written. With support false and the rest
        // untouched, the runs give 0,1,1 and 0,0,0, which reads "0--".
        for (int i = 0; i < 3; ++i)
            strGot += bA[i] != bB[i] ? QLatin1Char('-') : (bA[i] ? QLatin1Char('1') : QLatin1Char('0'));
        QCOMPARE(strGot, strState);
    }

    // Windows over several screens read back as splices; others, and those
    // that do not fit the grid, are left alone.
    void splicesFromWindows_data()
    {
        QTest::addColumn<QList<QRectF>>("lstAreas");
        QTest::addColumn<QString>("strSplices");
        QTest::addColumn<bool>("bLogged");

        QTest::newRow("2 x 2 from column 1") << QList<QRectF>{QRectF(U, 0, 2 * U, 2 * U)}
                                             << QStringLiteral("1,0 2x2 +3") << false;
        // A window of exactly one screen is valid but needs no splice, so nothing is logged
        // either.
        QTest::newRow("one screen: no splice") << QList<QRectF>{QRectF(U, U, U, U)} << QString() << false;
        QTest::newRow("two windows") << QList<QRectF>{QRectF(0, 0, U, 3 * U), QRectF(U, 2 * U, 2 * U, U)}
                                     << QStringLiteral("0,0 1x3 +2; 1,2 2x1 +1") << false;
        // Starts in column 2, the last of three, and would need a column 3.
        QTest::newRow("reaching past the last column")
            << QList<QRectF>{QRectF(2 * U, 0, 2 * U, U)} << QString() << true;
        QTest::newRow("reaching below the last row")
            << QList<QRectF>{QRectF(0, 2 * U, U, 2 * U)} << QString() << true;
        QTest::newRow("left of the wall") << QList<QRectF>{QRectF(-U, 0, 2 * U, U)} << QString() << true;
        // Both windows want cell 1,1. The one read first keeps it, and the second is dropped whole
        // rather than cut to fit.
        QTest::newRow("overlapping a splice read before")
            << QList<QRectF>{QRectF(0, 0, 2 * U, 2 * U), QRectF(U, U, 2 * U, U)} << QStringLiteral("0,0 2x2 +3")
            << true;
        // Two rows high but only half a column wide, so it does not cover whole cells.
        QTest::newRow("half a screen wide") << QList<QRectF>{QRectF(0, 0, U / 2, 2 * U)} << QString() << true;
    }

    void splicesFromWindows()
    {
        QFETCH(QList<QRectF>, lstAreas);
        QFETCH(QString, strSplices);
        QFETCH(bool, bLogged);

        // Has to start before the windows are loaded, or the messages about rejected ones would be
        // missed. cleanup() stops it.
        svc_test::StartLogCapture();
        std::unique_ptr<WallWnd> pGrid = Grid(CardWall(3, 3));
        std::list<CVideoWallSceneWndBean> lstWnd;
        for (const QRectF& rc : qAsConst(lstAreas))
            lstWnd.push_back(Window(int(lstWnd.size()) + 1, rc));
        pGrid->LoadSplicesFrom(lstWnd);
        QCOMPARE(Splices(*pGrid), strSplices);
        QCOMPARE(!wall_test::LogOf("wall_wnd").isEmpty(), bLogged);
        // Splicing hides panes but neither creates nor deletes them, also when a window was
        // rejected: 3 x 3 stays at nine.
        QCOMPARE(pGrid->findChildren<WallCfgPane*>().size(), 9);
        // What was given is what the grid answers until it settles.
        QCOMPARE(Areas(pGrid->GetSpliceWnds()), Areas(lstWnd));
    }

    // Saving twice writes the windows once; a splice replaces the windows
    // it covers and keeps the others with their numbers.
    void openBoundWindows()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(CardWall(2, 2));
        pGrid->LoadSplices();
        QCOMPARE(Splices(*pGrid), QString());
        test_notices::Notices oNotices;
        // Mode 1 writes the settled windows to the service. The return value is 0 on success.
        QCOMPARE(pGrid->OpenBoundWindows(kCardWall, 1), 0);
        std::list<CVideoWallSceneWndBean> lstFirst = wall_test::ServiceWnds(kCardWall);
        QCOMPARE(Areas(lstFirst), QStringLiteral("0,0 1x1; 1,0 1x1; 0,1 1x1; 1,1 1x1"));
        QStringList lstNo;
        for (const CVideoWallSceneWndBean& oWnd : lstFirst)
        {
            lstNo << QString::number(oWnd.m_nWndNo);
            QCOMPARE(DevIdOfChn(oWnd.m_lDevId), kSpareDecoder);
        }
        QCOMPARE(lstNo.join(QLatin1Char(',')), QStringLiteral("1,2,3,4"));
        // The settled windows carry the service's ids.
        for (const CVideoWallSceneWndInfo& oWnd : pGrid->GetSpliceWnds())
            QVERIFY(oWnd.m_nWndId > 0);

        // The same screens again: no deletion, no addition.
        pGrid->LoadSceneWindows();
        // The failures act as tripwires: if the grid tried to delete or add a window, the call
        // below would not return 0.
        svc_test::FailOperation("VideoWallDelSceneWnd", 1);
        svc_test::FailOperation("VideoWallAddSceneWnds", 1);
        QCOMPARE(pGrid->OpenBoundWindows(kCardWall, 1), 0);
        svc_test::ClearFailures();
        QVERIFY(wall_test::ServiceWnds(kCardWall) == lstFirst);

        // The left column spliced: its two windows go, one of two screens comes.
        QVERIFY(pGrid->SpliceCells(0, 0, 1, 2));
        QCOMPARE(pGrid->OpenBoundWindows(kCardWall, 1), 0);
        const std::list<CVideoWallSceneWndBean> lstAfter = wall_test::ServiceWnds(kCardWall);
        // Numbers 1 and 3 covered the left column and go; 2 and 4 keep their place, and the new
        // window comes last.
        QCOMPARE(Areas(lstAfter), QStringLiteral("1,0 1x1; 1,1 1x1; 0,0 1x2"));
        // The new window takes the lowest number not in use, here 1, since 2 and 4 are still
        // taken. Its output is that of the origin screen.
        QCOMPARE(lstAfter.back().m_nWndNo, 1);
        QCOMPARE(lstAfter.back().m_lDevId, SpareOutput(1));
        QCOMPARE(oNotices.Count(), 0);
    }

    // Whether the grid is on screen does not matter: a grid never shown
    // settles the same windows and deletes none of the matching ones.
    void hiddenGridKeepsWindows()
    {
        std::unique_ptr<WallWnd> pShown = Grid(CardWall(2, 2));
        QCOMPARE(pShown->OpenBoundWindows(kCardWall, 1), 0);
        const std::list<CVideoWallSceneWndBean> lstBefore = wall_test::ServiceWnds(kCardWall);

        std::unique_ptr<WallWnd> pHidden = Grid(CardWall(2, 2), false);
        QVERIFY(!pHidden->isVisible());
        // Reads the windows the first grid wrote, so that settling has something to match against.
        pHidden->LoadSplices();
        QCOMPARE(pHidden->OpenBoundWindows(kCardWall, 1), 0);
        QVERIFY(wall_test::ServiceWnds(kCardWall) == lstBefore);

        // The splice covers the whole wall, so the four single windows give way to one.
        QVERIFY(pHidden->SpliceCells(0, 0, 2, 2));
        QCOMPARE(pHidden->OpenBoundWindows(kCardWall, 1), 0);
        QCOMPARE(Areas(wall_test::ServiceWnds(kCardWall)), QStringLiteral("0,0 2x2"));
    }

    // Mode 2 settles without writing.
    void modeTwoWritesNothing()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(CardWall(2, 2));
        std::list<CVideoWallSceneWndBean> lstScene{Window(7, QRectF(0, 0, U, U)), Window(8, QRectF(U, 0, U, U))};
        // Windows of one screen make no splice, but the grid still holds them as its current
        // windows.
        pGrid->LoadSplicesFrom(lstScene);
        // Row 1, column 0, two columns by one row: the bottom row, which neither scene window
        // covers.
        QVERIFY(pGrid->SpliceCells(1, 0, 2, 1));
        QCOMPARE(pGrid->OpenBoundWindows(kCardWall, 2), 0);
        QVERIFY(wall_test::ServiceWnds(kCardWall).empty());
        const std::list<CVideoWallSceneWndInfo> lstWnd = pGrid->GetSpliceWnds();
        QCOMPARE(Areas(lstWnd), QStringLiteral("0,0 1x1; 1,0 1x1; 0,1 2x1"));
        // Numbers 7 and 8 belong to the windows that were kept, so the new one gets the lowest
        // free number, 1. The kept window still has its id 7.
        QCOMPARE(lstWnd.back().m_nWndNo, 1);
        QCOMPARE(lstWnd.front().m_nWndId, 7);
    }

    // A failed deletion skips the additions and is shown; a failed read
    // keeps the windows read before.
    void failures()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(CardWall(2, 2));
        QCOMPARE(pGrid->OpenBoundWindows(kCardWall, 1), 0);
        pGrid->LoadSceneWindows();
        svc_test::FailOperation("VideoWallGetSceneWndList", 1);
        // This read fails. The four windows from the read before must survive, because an emptied
        // list would look like a wall without windows.
        pGrid->LoadSceneWindows();
        svc_test::ClearFailures();
        QCOMPARE(pGrid->GetSpliceWnds().size(), size_t(4));

        QVERIFY(pGrid->SpliceCells(0, 0, 2, 1));
        test_notices::Notices oNotices;
        svc_test::FailOperation("VideoWallDelSceneWnd", 1);
        QCOMPARE(pGrid->OpenBoundWindows(kCardWall, 1), 1);
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Failed.")});
        // Four windows show that the addition was skipped too; adding the spliced one after the
        // failed deletion would have left five.
        QCOMPARE(wall_test::ServiceWnds(kCardWall).size(), size_t(4));
        // The grid has already settled on its new windows although the service still has the old
        // ones, so after a failure the two differ.
        QCOMPARE(Areas(pGrid->GetSpliceWnds()), QStringLiteral("0,1 1x1; 1,1 1x1; 0,0 2x1"));
    }

    // A roaming wall's windows are not splices: neither read nor written.
    void roamingWall()
    {
        const std::list<CVideoWallSceneWndBean> lstBefore = wall_test::ServiceWnds(kRxcWall);
        // Without windows on the wall, the checks for "not read" and "unchanged" would pass
        // without proving anything.
        QVERIFY(!lstBefore.empty());
        std::unique_ptr<WallWnd> pGrid = Grid(WallOf(kRxcWall));
        QVERIFY(pGrid->GetCapability().IsRoaming());
        pGrid->LoadSplices();
        // Handing the windows over directly must be ignored as well, not just reading them from
        // the service.
        pGrid->LoadSplicesFrom(lstBefore);
        QCOMPARE(Splices(*pGrid), QString());
        QVERIFY(pGrid->GetSpliceWnds().empty());
        QCOMPARE(pGrid->OpenBoundWindows(kRxcWall, 1), 0);
        // cleanup() empties only the card wall, so a change made here would stay for later tests.
        QVERIFY(wall_test::ServiceWnds(kRxcWall) == lstBefore);
    }
};

// Creates the application object that widgets need before the tests run. The moc include after it
// is required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_WallWndSplice)
#include "tst_wall_wnd_splice.moc"
