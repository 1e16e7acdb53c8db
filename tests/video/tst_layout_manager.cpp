// The pane layout engine: built-in cells, custom walk, maximise, swap,
// window counts against the service's table.

#include "video/layout_manager.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QFrame>
#include <QGridLayout>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// "r,c,rs,cs;..." (spans optional) -> cells in pane order.
QList<LayoutManager::Cell> ParseCells(const QString& strText)
{
    QList<LayoutManager::Cell> lst;
    // Empty parts are skipped, so an empty text gives no cells and a stray ';' adds no false cell
    // at 0,0.
    const QStringList lstItems = strText.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& strItem : lstItems)
    {
        const QStringList v = strItem.split(QLatin1Char(','));
        LayoutManager::Cell c;
        c.nRow = v.value(0).toInt();
        c.nCol = v.value(1).toInt();
        // A span left out counts as 1: "2,1" reads as row 2, column 1, spans 1 and 1, while
        // "0,0,2,2" keeps its own spans.
        c.nRowSpan = v.size() > 2 ? v.at(2).toInt() : 1;
        c.nColSpan = v.size() > 3 ? v.at(3).toInt() : 1;
        lst.append(c);
    }
    return lst;
}

// n panes in reading order over nCols columns, as text.
QString Uniform(int nCount, int nCols)
{
    QStringList lst;
    // With 3 columns, pane 5 gives 5 / 3 = 1 and 5 % 3 = 2, so "1,2". nCols must not be 0.
    for (int i = 0; i < nCount; ++i)
        lst << QStringLiteral("%1,%2").arg(i / nCols).arg(i % nCols);
    return lst.join(QLatin1Char(';'));
}

// Panes along row r from column c0 to c1, as text.
QString RowCells(int r, int c0, int c1)
{
    QStringList lst;
    // Both ends are included: RowCells(5, 0, 6) gives seven cells, "5,0" to "5,6".
    for (int c = c0; c <= c1; ++c)
        lst << QStringLiteral("%1,%2").arg(r).arg(c);
    return lst.join(QLatin1Char(';'));
}

// Always writes all four numbers, in the same form as PlacedCells(), so the two texts can be
// compared directly. An expected "0,1" that went through ParseCells() comes out as "0,1,1,1".
QString Text(const QList<LayoutManager::Cell>& lst)
{
    QStringList out;
    for (const LayoutManager::Cell& c : lst)
        out << QStringLiteral("%1,%2,%3,%4").arg(c.nRow).arg(c.nCol).arg(c.nRowSpan).arg(c.nColSpan);
    return out.join(QLatin1Char(';'));
}

// The answer the fixture's custom layout source gives. lstElems runs row by row over the grid: -1
// is a cell of its own, and cells with the same other number are joined into one pane.
struct CustomRecord
{
    // Return value of the source: 0 for a record that was found, anything else for a failure.
    int nRet = 0;
    int nRows = 0;
    int nCols = 0;
    int nWndNum = 0;
    QList<int> lstElems;
};

} // namespace

// Lets a CustomRecord travel through a test data column and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, after the complete type.
Q_DECLARE_METATYPE(CustomRecord)

class TestLayoutManager : public QObject
{
    Q_OBJECT

private:
    // The cells the grid holds for panes 0..n-1, in pane order; a pane not
    // in the grid gives "-".
    QString PlacedCells(int nCount) const
    {
        QStringList out;
        for (int i = 0; i < nCount; ++i)
        {
            const int nItem = m_pGrid->indexOf(m_lstPanes.at(i));
            if (nItem < 0)
            {
                // The placeholder keeps the nth part of the text tied to pane n.
                // maximizeAndRefresh() relies on that when it picks out part 6.
                out << QStringLiteral("-");
                continue;
            }
            int r = 0, c = 0, rs = 0, cs = 0;
            m_pGrid->getItemPosition(nItem, &r, &c, &rs, &cs);
            out << QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
        }
        return out.join(QLatin1Char(';'));
    }

    // Asks whether a pane would show if the host were shown. Most tests never show the host, and
    // plain isVisible() would then be false for every pane.
    int VisiblePanes() const
    {
        int n = 0;
        for (QWidget* p : m_lstPanes)
            n += p->isVisibleTo(m_pHost.get()) ? 1 : 0;
        return n;
    }

    // Counts by grid membership alone, hidden or not, so a pane that was hidden but left in the
    // grid is still noticed.
    int PanesInGrid() const
    {
        int n = 0;
        for (QWidget* p : m_lstPanes)
            n += m_pGrid->indexOf(p) >= 0 ? 1 : 0;
        return n;
    }

    // Parent of the grid and of every pane, so deleting it deletes them too. The raw pointers
    // below are valid only between init() and cleanup().
    std::unique_ptr<QWidget> m_pHost;
    QGridLayout* m_pGrid = nullptr;
    // The panes in creation order. A swap changes the engine's own order, not this list, so an
    // index here names the same widget for the whole test.
    QList<QWidget*> m_lstPanes;
    std::unique_ptr<LayoutManager> m_pEngine;
    // Read by the source at the moment of each call, so a test can change it between two
    // SetLayout() calls.
    CustomRecord m_oCustom;
    int m_nCustomCalls = 0;

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the grid or the panes of the one before.
    void init()
    {
        m_pHost.reset(new QWidget);
        m_pGrid = new QGridLayout(m_pHost.get());
        m_lstPanes.clear();
        // 64 panes are enough to fill the largest built-in layout, number 20 with 8 x 8 cells.
        for (int i = 0; i < 64; ++i)
        {
            QFrame* pPane = new QFrame(m_pHost.get());
            pPane->setObjectName(QStringLiteral("pane%1").arg(i));
            // An explicit hide keeps the pane hidden when the host is shown. Children that were
            // merely never shown would come up together with their parent.
            pPane->hide();
            m_lstPanes.append(pPane);
        }
        m_pEngine.reset(new LayoutManager(m_pGrid));
        m_pEngine->SetPanes(m_lstPanes);
        m_oCustom = CustomRecord();
        m_nCustomCalls = 0;
        // Stands in for the stored custom layouts: it copies m_oCustom into the engine's record
        // and counts the calls. The record is filled even when nRet reports a failure, so the
        // engine has to go by the return value.
        m_pEngine->SetCustomLayoutSource([this](int nLayout, CCustomLayout& oRec) {
            ++m_nCustomCalls;
            oRec.nId = static_cast<unsigned>(nLayout);
            oRec.nRows = m_oCustom.nRows;
            oRec.nCols = m_oCustom.nCols;
            oRec.nWndNum = m_oCustom.nWndNum;
            oRec.lstElems.clear();
            for (int v : m_oCustom.lstElems)
                oRec.lstElems.push_back(v);
            return m_oCustom.nRet;
        });
        m_pHost->resize(800, 600);
        svc_test::StartLogCapture();
    }

    void cleanup()
    {
        svc_test::StopLogCapture();
        // The engine was given a grid that the host owns, so it goes before the host and never
        // outlives that grid.
        m_pEngine.reset();
        m_pHost.reset();
    }

    void initialState()
    {
        // A second engine on the same grid, with neither panes nor a layout: -1 means that no
        // layout is set. The fixture's engine has its panes by now, so the empty grid also shows
        // that SetPanes() alone places nothing.
        LayoutManager oEngine(m_pGrid);
        QCOMPARE(oEngine.GetLayout(), -1);
        QCOMPARE(oEngine.GetWndNum(), 0);
        QVERIFY(oEngine.GetPanes().isEmpty());
        QCOMPARE(PanesInGrid(), 0);
    }

    void builtInLayout_data()
    {
        QTest::addColumn<int>("layout");
        // rows and cols count the stretched lines, not the lines the spans touch. Layouts 1 and 2
        // have one stretched row while their panes span three.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QString>("cells");

        const QString str2x2 = Uniform(4, 2);
        QTest::newRow("0") << 0 << 1 << 1 << "0,0";
        QTest::newRow("1") << 1 << 1 << 2 << "0,0,3,1;0,1,3,1";
        QTest::newRow("2") << 2 << 1 << 3 << "0,0,3,1;0,1,3,1;0,2,3,1";
        QTest::newRow("3") << 3 << 2 << 2 << str2x2;
        // Four panes fill the 3 x 3 grid: 3 cells for the tall one, 4 for the 2 x 2 one and 1 for
        // each of the last two, 9 in all.
        QTest::newRow("4") << 4 << 3 << 3 << "0,0,3,1;0,1,2,2;2,1;2,2";
        QTest::newRow("5") << 5 << 2 << 2 << str2x2;
        QTest::newRow("6") << 6 << 2 << 2 << str2x2;
        QTest::newRow("7") << 7 << 3 << 3 << "0,0,3,1;0,1,3,1;0,2;1,2;2,2";
        QTest::newRow("8") << 8 << 3 << 3 << "0,0,2,2;0,2;1,2;2,0;2,1;2,2";
        QTest::newRow("9") << 9 << 3 << 3 << "0,0,3,1;0,1;0,2;1,1;1,2;2,1;2,2";
        QTest::newRow("10") << 10 << 4 << 4 << "0,0,3,3;0,3;1,3;2,3;3,0;3,1;3,2;3,3";
        QTest::newRow("11") << 11 << 3 << 3 << Uniform(9, 3);
        QTest::newRow("12") << 12 << 5 << 5 << "0,0,4,4;0,4;1,4;2,4;3,4;4,0;4,1;4,2;4,3;4,4";
        QTest::newRow("13") << 13 << 4 << 4 << "0,0,2,2;0,2,2,2;2,0;2,1;2,2;2,3;3,0;3,1;3,2;3,3";
        QTest::newRow("14") << 14 << 4 << 4 << "0,0;0,1;0,2;0,3;1,0;1,1,2,2;1,3;2,0;2,3;3,0;3,1;3,2;3,3";
        QTest::newRow("15") << 15 << 4 << 4 << Uniform(16, 4);
        QTest::newRow("16") << 16 << 5 << 5
                            << "0,0;0,1;0,2;0,3;0,4;1,0;1,1,3,3;1,4;2,0;2,4;3,0;3,4;4,0;4,1;4,2;4,3;4,4";
        QTest::newRow("17") << 17 << 5 << 5 << Uniform(25, 5);
        // The mixed layout: three 2 x 2 panes (12 cells), one 3 x 3 pane (9) and 28 single cells
        // make 49 = 7 x 7, in 32 panes. Pane order follows the text, so moving an entry changes
        // which pane gets which cell.
        QTest::newRow("18") << 18 << 7 << 7
                            << "0,0,2,2;0,2,2,2;0,4;0,5;0,6;1,4;1,5;1,6;2,0,2,2;2,2,3,3;2,5;2,6;3,5;3,6;4,0;4,1;4,5;"
                               "4,6;"
                                   + RowCells(5, 0, 6) + QLatin1Char(';') + RowCells(6, 0, 6);
        QTest::newRow("19") << 19 << 6 << 6 << Uniform(36, 6);
        QTest::newRow("20") << 20 << 8 << 8 << Uniform(64, 8);
        // Numbers that are neither in the table nor in the custom range 22 to 29 get the 2 x 2
        // cells, yet GetLayout() still returns the number asked for, even -1.
        QTest::newRow("21") << 21 << 2 << 2 << str2x2;
        QTest::newRow("30") << 30 << 2 << 2 << str2x2;
        QTest::newRow("-1") << -1 << 2 << 2 << str2x2;
    }

    void builtInLayout()
    {
        QFETCH(int, layout);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QString, cells);

        // Start from the largest layout so that collapsing rows is checked.
        m_pEngine->SetLayout(20, false);
        m_pEngine->SetLayout(layout, false);
        const QList<LayoutManager::Cell> lstExpected = ParseCells(cells);
        const int nCount = lstExpected.size();
        QCOMPARE(m_pEngine->GetLayout(), layout);
        QCOMPARE(m_pEngine->GetWndNum(), nCount);
        QCOMPARE(PlacedCells(nCount), Text(lstExpected));
        QCOMPARE(PanesInGrid(), nCount);
        // All 64 panes are checked, so those layout 20 had shown must be hidden again once they
        // fall outside the new layout.
        for (int i = 0; i < 64; ++i)
            QCOMPARE(m_lstPanes.at(i)->isVisibleTo(m_pHost.get()), i < nCount);
        // Eight lines each way, the size of layout 20. Lines the new layout doesn't use must be
        // back at stretch 0, or they would keep taking a share of the space.
        for (int i = 0; i < 8; ++i)
        {
            QCOMPARE(m_pGrid->rowStretch(i), i < rows ? 1 : 0);
            QCOMPARE(m_pGrid->columnStretch(i), i < cols ? 1 : 0);
        }

        // The cells cover the stretched grid with no gap and no overlap
        // (spans below the last stretched row only pad the height).
        QVector<int> vecCover(rows * cols, 0);
        for (const LayoutManager::Cell& c : lstExpected)
            for (int r = c.nRow; r < qMin(c.nRow + c.nRowSpan, rows); ++r)
                for (int k = c.nCol; k < c.nCol + c.nColSpan; ++k)
                    ++vecCover[r * cols + k];
        for (int n : vecCover)
            QCOMPARE(n, 1);

        // The engine's own table says the same.
        QList<LayoutManager::Cell> lstTable;
        int nRows = 0, nCols = 0;
        QVERIFY(LayoutManager::BuiltInCells(layout, lstTable, nRows, nCols));
        QCOMPARE(Text(lstTable), Text(lstExpected));
    }

    void sameLayoutWithoutForceLeavesGrid()
    {
        m_pEngine->SetLayout(15, false);
        // Taking pane 3 out behind the engine's back leaves a mark: if it is still missing after
        // SetLayout(), the call did nothing; if it is back, the grid was rebuilt.
        m_pGrid->removeWidget(m_lstPanes.at(3));
        m_pEngine->SetLayout(15, false);
        QCOMPARE(m_pGrid->indexOf(m_lstPanes.at(3)), -1);
        // The same number again, but forced: this time the grid is built anew.
        m_pEngine->SetLayout(15, true);
        QVERIFY(m_pGrid->indexOf(m_lstPanes.at(3)) >= 0);
        QCOMPARE(m_pEngine->GetWndNum(), 16);
    }

    void largeThenSingleCollapses()
    {
        m_pEngine->SetLayout(20, false);
        m_pEngine->SetLayout(0, false);
        QCOMPARE(m_pEngine->GetWndNum(), 1);
        QCOMPARE(PlacedCells(2), QStringLiteral("0,0,1,1;-"));
        for (int i = 1; i < 8; ++i)
        {
            QCOMPARE(m_pGrid->rowStretch(i), 0);
            QCOMPARE(m_pGrid->columnStretch(i), 0);
        }
        // Geometry is only worth checking once the layout has run, so the host is shown and the
        // check is retried while events are handled. Pane 0 must get the whole contents area, with
        // nothing left for the emptied rows and columns.
        m_pHost->show();
        QTRY_COMPARE(m_lstPanes.at(0)->geometry(), m_pGrid->contentsRect());
    }

    void fewerPanesThanLayout()
    {
        // Four panes for 64 cells: the layout number is still taken, but the window count is the
        // number of panes placed, not of cells.
        m_pEngine->SetPanes(m_lstPanes.mid(0, 4));
        m_pEngine->SetLayout(20, false);
        QCOMPARE(m_pEngine->GetLayout(), 20);
        QCOMPARE(m_pEngine->GetWndNum(), 4);
        QCOMPARE(PanesInGrid(), 4);
        QCOMPARE(VisiblePanes(), 4);
        // Index 10 lies within layout 20 but beyond the four panes, so it is refused and logged
        // and the count stays 4.
        m_pEngine->MaximizePane(10);
        QCOMPARE(m_pEngine->GetWndNum(), 4);
        QCOMPARE(svc_test::CapturedLog().last().text, QStringLiteral("Invalid pane [10]"));
    }

    void withoutContainerLogs()
    {
        LayoutManager oEngine(nullptr);
        oEngine.SetPanes(m_lstPanes);
        oEngine.SetLayout(3, false);
        // Without a container the requested number is not taken over: the engine still reports no
        // layout and no windows.
        QCOMPARE(oEngine.GetLayout(), -1);
        QCOMPARE(oEngine.GetWndNum(), 0);
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        QVERIFY(!lstLog.isEmpty());
        QCOMPARE(lstLog.last().text, QStringLiteral("pContainer is null"));
        // Level 4 here; a refused pane index or swap is logged at level 3.
        QCOMPARE(lstLog.last().level, 4);
        QCOMPARE(lstLog.last().source, QStringLiteral("layout_manager"));
    }

    void maximizeAndRefresh()
    {
        m_pEngine->SetLayout(15, false);
        m_pEngine->MaximizePane(6);
        // Maximising leaves the layout number alone and changes only what is shown. That is what
        // lets Refresh() bring all 16 panes back.
        QCOMPARE(m_pEngine->GetLayout(), 15);
        QCOMPARE(m_pEngine->GetWndNum(), 1);
        QCOMPARE(PanesInGrid(), 1);
        // Panes 0 to 5 are out of the grid, so the text is six "-" followed by the cell of pane 6,
        // which is part 6 counted from 0.
        QCOMPARE(PlacedCells(7).section(QLatin1Char(';'), 6, 6), QStringLiteral("0,0,1,1"));
        QCOMPARE(VisiblePanes(), 1);
        QVERIFY(m_lstPanes.at(6)->isVisibleTo(m_pHost.get()));
        for (int i = 0; i < 8; ++i)
        {
            QCOMPARE(m_pGrid->rowStretch(i), i == 0 ? 1 : 0);
            QCOMPARE(m_pGrid->columnStretch(i), i == 0 ? 1 : 0);
        }
        m_pEngine->Refresh();
        QCOMPARE(m_pEngine->GetWndNum(), 16);
        QCOMPARE(PlacedCells(16), Text(ParseCells(Uniform(16, 4))));
        QCOMPARE(VisiblePanes(), 16);
    }

    void maximizeRefused_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("log");
        // An empty log text means the call is refused silently: a one-pane layout has nothing to
        // maximise, which is no error.
        QTest::newRow("one-pane layout") << 0 << 0 << QString();
        // 64 is the first index past the last pane, 63.
        QTest::newRow("index 64") << 20 << 64 << "Invalid pane [64]";
        QTest::newRow("index -1") << 3 << -1 << "Invalid pane [-1]";
    }

    void maximizeRefused()
    {
        QFETCH(int, layout);
        QFETCH(int, pane);
        QFETCH(QString, log);
        m_pEngine->SetLayout(layout, false);
        const QString strBefore = PlacedCells(64);
        const int nShown = m_pEngine->GetWndNum();
        // Only the lines added by the call count, because the SetLayout() before it may have
        // logged too.
        const int nLogBefore = svc_test::CapturedLog().size();
        m_pEngine->MaximizePane(pane);
        QCOMPARE(PlacedCells(64), strBefore);
        QCOMPARE(m_pEngine->GetWndNum(), nShown);
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        if (log.isEmpty())
        {
            QCOMPARE(lstLog.size(), nLogBefore);
        }
        else
        {
            QCOMPARE(lstLog.size(), nLogBefore + 1);
            QCOMPARE(lstLog.last().text, log);
            QCOMPARE(lstLog.last().level, 3);
        }
    }

    void layoutByNum_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("layout");
        // Pairs of window count and layout, taken at both ends of each range: 10 and 16 give
        // layout 15, 17 and 25 give 17. More than 64 windows still give the largest layout, 20;
        // zero and negative counts give -1.
        const int table[][2] = {{1, 0},   {2, 3},   {4, 3},   {5, 11},  {9, 11},  {10, 15}, {16, 15},
                                {17, 17}, {25, 17}, {26, 18}, {32, 18}, {33, 19}, {36, 19}, {37, 20},
                                {64, 20}, {100, 20}, {0, -1}, {-5, -1}};
        for (const auto& row : table)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }

    void layoutByNum()
    {
        QFETCH(int, windows);
        QFETCH(int, layout);
        const int nLogBefore = svc_test::CapturedLog().size();
        QCOMPARE(LayoutManager::GetLayoutByNum(windows), layout);
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        if (layout >= 0)
        {
            QCOMPARE(lstLog.size(), nLogBefore);
            // The layout found holds the windows.
            QList<LayoutManager::Cell> lst;
            int r = 0, c = 0;
            QVERIFY(LayoutManager::BuiltInCells(layout, lst, r, c));
            // Capped at 64 because 100 windows also map to layout 20, which has only 64 cells.
            QVERIFY(lst.size() >= qMin(windows, 64));
        }
        else
        {
            QCOMPARE(lstLog.size(), nLogBefore + 1);
            QCOMPARE(lstLog.last().text, QStringLiteral("Invalid num [%1]").arg(windows));
        }
    }

    void customWalk_data()
    {
        QTest::addColumn<CustomRecord>("record");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("cells");
        // The layout number the engine reports afterwards. It is the requested one if the record
        // could be used, and 11 (3 x 3, nine panes) if the engine fell back.
        QTest::addColumn<int>("applied");

        auto rec = [](int rows, int cols, int wnd, QList<int> elems, int ret = 0) {
            CustomRecord r;
            r.nRet = ret;
            r.nRows = rows;
            r.nCols = cols;
            r.nWndNum = wnd;
            r.lstElems = elems;
            return r;
        };
        QTest::newRow("one join") << rec(2, 2, 1, {7, 7, 7, 7}) << 23 << 1 << "0,0,2,2" << 23;
        QTest::newRow("four singles") << rec(2, 2, 4, {-1, -1, -1, -1}) << 23 << 4 << "0,0;0,1;1,0;1,1" << 23;
        QTest::newRow("row join") << rec(2, 2, 3, {5, 5, -1, -1}) << 23 << 3 << "0,0,1,2;1,0;1,1" << 23;
        // In 3 columns, elements 0 and 3 are the cells 0,0 and 1,0, so the two 4s join down the
        // first column. Panes are numbered by the first cell of each group, reading row by row.
        QTest::newRow("column join") << rec(2, 3, 5, {4, -1, -1, 4, -1, -1}) << 24 << 5
                                     << "0,0,2,1;0,1;0,2;1,1;1,2" << 24;
        QTest::newRow("big and small") << rec(3, 3, 6, {1, 1, -1, 1, 1, -1, -1, -1, -1}) << 25 << 6
                                       << "0,0,2,2;0,2;1,2;2,0;2,1;2,2" << 25;
        // Group 1 sits at elements 0, 1, 4 and 5, which is a 2 x 2 block in 4 columns. Group 2 is
        // the pair beside it in the top row.
        QTest::newRow("two groups") << rec(2, 4, 4, {1, 1, 2, 2, 1, 1, -1, -1}) << 22 << 4
                                    << "0,0,2,2;0,2,1,2;1,2;1,3" << 22;
        QTest::newRow("8 x 8 singles") << rec(8, 8, 64, QVector<int>(64, -1).toList()) << 29 << 64 << Uniform(64, 8) << 29;
        // The source returns 8, not 0, so the engine falls back to layout 11.
        QTest::newRow("unknown id") << rec(0, 0, 0, {}, 8) << 26 << 9 << Uniform(9, 3) << 11;
        QTest::newRow("no rows") << rec(0, 2, 2, {-1, -1}) << 26 << 9 << Uniform(9, 3) << 11;
        QTest::newRow("no columns") << rec(2, 0, 2, {-1, -1}) << 26 << 9 << Uniform(9, 3) << 11;
        // A 2 x 2 grid needs four elements. With three the record is rejected as a whole, not
        // filled in part.
        QTest::newRow("too few cells") << rec(2, 2, 4, {-1, -1, -1}) << 26 << 9 << Uniform(9, 3) << 11;
        // One row more than the eight the engine accepts, although the nine elements match the
        // size.
        QTest::newRow("9 rows") << rec(9, 1, 9, QVector<int>(9, -1).toList()) << 26 << 9 << Uniform(9, 3) << 11;
        // Three 5s cover 0,0, 0,1 and 1,0 but not 1,1. They form no rectangle, so no single pane
        // can show them.
        QTest::newRow("overlapping group") << rec(2, 2, 2, {5, 5, 5, -1}) << 27 << 9 << Uniform(9, 3) << 11;
        // The elements decide, not the stored count: four single cells show four panes whether the
        // record says 6 or, in the next row, 2.
        QTest::newRow("count above cells") << rec(2, 2, 6, {-1, -1, -1, -1}) << 28 << 4 << "0,0;0,1;1,0;1,1" << 28;
        QTest::newRow("count below cells") << rec(2, 2, 2, {-1, -1, -1, -1}) << 28 << 4 << "0,0;0,1;1,0;1,1" << 28;
    }

    void customWalk()
    {
        QFETCH(CustomRecord, record);
        QFETCH(int, layout);
        QFETCH(int, shown);
        QFETCH(QString, cells);
        // Has to be in place before the SetLayout() calls, since the source reads it while they
        // run.
        m_oCustom = record;
        // Fills the grid with all 64 panes first, so any pane the custom layout fails to take out
        // is noticed below.
        m_pEngine->SetLayout(20, false);
        m_pEngine->SetLayout(layout, false);
        QFETCH(int, applied);
        const QList<LayoutManager::Cell> lstExpected = ParseCells(cells);
        QCOMPARE(m_pEngine->GetLayout(), applied);
        QCOMPARE(m_pEngine->GetWndNum(), shown);
        QCOMPARE(VisiblePanes(), shown);
        QCOMPARE(PlacedCells(lstExpected.size()), Text(lstExpected));
        // Nothing else stays in the grid.
        QCOMPARE(PanesInGrid(), lstExpected.size());
    }

    void customRebuiltEveryCall()
    {
        m_oCustom.nRows = 2;
        m_oCustom.nCols = 2;
        m_oCustom.nWndNum = 4;
        m_oCustom.lstElems = {-1, -1, -1, -1};
        m_pEngine->SetLayout(22, false);
        QCOMPARE(m_nCustomCalls, 1);
        m_oCustom.nWndNum = 1;
        m_oCustom.lstElems = {3, 3, 3, 3};
        // Same number and no force, which for a built-in layout would leave the grid alone. A
        // custom one asks the source again, because its record may have changed under the same
        // number.
        m_pEngine->SetLayout(22, false);
        QCOMPARE(m_nCustomCalls, 2);
        QCOMPARE(m_pEngine->GetWndNum(), 1);
        QCOMPARE(PlacedCells(1), QStringLiteral("0,0,2,2"));
    }

    void swapKeepsAfterRefresh()
    {
        // In layout 8 pane 0 has the large 2 x 2 cell and pane 5 the small one at 2,2, so a swap
        // shows in both position and span.
        m_pEngine->SetLayout(8, false);
        m_pEngine->SwapPane(m_lstPanes.at(0), m_lstPanes.at(5));
        const auto cellOf = [this](int nPane) {
            int r = 0, c = 0, rs = 0, cs = 0;
            m_pGrid->getItemPosition(m_pGrid->indexOf(m_lstPanes.at(nPane)), &r, &c, &rs, &cs);
            return QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
        };
        QCOMPARE(cellOf(5), QStringLiteral("0,0,2,2"));
        QCOMPARE(cellOf(0), QStringLiteral("2,2,1,1"));
        QCOMPARE(m_pEngine->GetWndNum(), 6);
        // The swap has to reach the engine's pane order as well as the grid. Refresh() places
        // panes from that order, and with the old one it would undo the swap.
        QCOMPARE(m_pEngine->GetPanes().at(0), m_lstPanes.at(5));
        QCOMPARE(m_pEngine->GetPanes().at(5), m_lstPanes.at(0));
        m_pEngine->Refresh();
        QCOMPARE(cellOf(5), QStringLiteral("0,0,2,2"));
        QCOMPARE(cellOf(0), QStringLiteral("2,2,1,1"));
        QCOMPARE(VisiblePanes(), 6);
    }

    void swapWithPaneOutsideGrid()
    {
        m_pEngine->SetLayout(3, false);
        m_pGrid->removeWidget(m_lstPanes.at(2)); // disturbed; the rebuild puts it back
        const int nLogBefore = svc_test::CapturedLog().size();
        // Layout 3 places four panes, so pane 9 has no cell and shows up in the log as des: -1.
        // The swap is refused, but the grid is still rebuilt.
        m_pEngine->SwapPane(m_lstPanes.at(1), m_lstPanes.at(9));
        QCOMPARE(PlacedCells(4), QStringLiteral("0,0,1,1;0,1,1,1;1,0,1,1;1,1,1,1"));
        // A refused swap must leave the engine's pane order as it was.
        QCOMPARE(m_pEngine->GetPanes(), m_lstPanes);
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        QCOMPARE(lstLog.size(), nLogBefore + 1);
        QCOMPARE(lstLog.last().text, QStringLiteral("Invalid param (src: 1, des: -1)"));
        QCOMPARE(lstLog.last().level, 3);
    }

    // Every layout number shows exactly the window count the service's
    // helper gives; custom layouts show their stored count.
    void countsMatchService()
    {
        // Gives the service a data directory of its own. It is removed when the function ends,
        // after DelInstance().
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        // Both paths are set before StartupService(), so that the service starts with them.
        svc_test::SetDataPath(oDir.path() + QLatin1Char('/'));
        svc_test::SetSiteFile(QStringLiteral(WC_SOURCE_DIR "/svc/data/demo_site.json"));
        CServiceManager* pSvc = CServiceManager::GetInstance();
        QCOMPARE(pSvc->StartupService(), 0);

        // No custom source is set on this engine, so the fixture's m_oCustom plays no part in the
        // counts.
        LayoutManager oEngine(m_pGrid);
        oEngine.SetPanes(m_lstPanes);
        int nCustomFound = 0;
        for (int nLayout = 0; nLayout <= 29; ++nLayout)
        {
            // Forced, so that each number is built anew.
            oEngine.SetLayout(nLayout, true);
            const int nCount = CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(nLayout));
            // 0 to 21 are built in, and both sides must agree on the count. From 22 on the count
            // depends on what is stored.
            if (nLayout < 22)
            {
                QVERIFY2(oEngine.GetWndNum() == nCount,
                         qPrintable(QStringLiteral("layout %1: engine %2, service %3")
                                        .arg(nLayout)
                                        .arg(oEngine.GetWndNum())
                                        .arg(nCount)));
                continue;
            }
            CCustomLayout oRec;
            if (pSvc->CustomLayoutGetById(nLayout, oRec) == 0 && oRec.nRows > 0)
            {
                ++nCustomFound;
                QCOMPARE(oEngine.GetLayout(), nLayout);
                QCOMPARE(oEngine.GetWndNum(), oRec.nWndNum);
                QCOMPARE(nCount, oRec.nWndNum);
            }
            else
            {
                // With no usable record the two sides differ on purpose: the service counts 0
                // windows, while the engine shows its fallback, layout 11 with nine panes.
                QCOMPARE(nCount, 0);
                QCOMPARE(oEngine.GetLayout(), 11);
                QCOMPARE(oEngine.GetWndNum(), 9);
            }
        }
        // Without this the loop could pass by taking the fallback branch for every custom number.
        QVERIFY(nCustomFound > 0); // the demo site keeps custom layouts
        CServiceManager::DelInstance();
        svc_test::SetDataPath(QString());
        svc_test::SetSiteFile(QString());
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLayoutManager)
#include "tst_layout_manager.moc"
