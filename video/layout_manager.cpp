/*
 * Arranges a list of pane widgets in a QGridLayout according to a layout number. SetLayout turns
 * the number into cells, from the built-in table or from a stored custom record for 22 to 29, then
 * puts pane i into cell i, sets the stretch and shows what was placed. MaximizePane shows one pane
 * without changing the stored number, so Refresh can bring the arrangement back. SwapPane changes
 * both the grid and the pane list, which keeps a swap alive through later layouts.
 */
#include "layout_manager.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QThread>
#include <QVector>
#include <QWidget>

namespace {

// Bounds the rows and columns of a custom record and also the loop in ApplyStretch; a built-in
// layout with more rows or columns would need it raised.
const int kMaxGrid = 8;
const int kMaxPanes = 64;
// Used when a custom record cannot be applied. It must be a built-in number, or the fallback in
// SetLayout could call itself without end.
const int kFallbackLayout = 11;

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "layout_manager",
                            nLine, strText);
}

// Panes i = 0..n-1 at row i / nCols, column i mod nCols.
void Uniform(QList<LayoutManager::Cell>& lstCells, int nCount, int nCols)
{
    // With 3 columns, pane 5 lands on row 1, column 2.
    for (int i = 0; i < nCount; ++i)
        lstCells.append({i / nCols, i % nCols, 1, 1});
}

// Panes along one row, from column nFirst.
void Row(QList<LayoutManager::Cell>& lstCells, int nRow, int nFirst, int nLast)
{
    for (int c = nFirst; c <= nLast; ++c)
        lstCells.append({nRow, c, 1, 1});
}

} // namespace

LayoutManager::LayoutManager(QGridLayout* pContainer)
    : m_pContainer(pContainer)
{
}

// Only stores the list. The position in it decides the cell, and nothing moves until the next
// layout is applied.
void LayoutManager::SetPanes(const QList<QWidget*>& lstPanes)
{
    m_lstPanes = lstPanes;
}

// A source set here is asked for custom records instead of the service; like the service call it
// must return 0 for success.
void LayoutManager::SetCustomLayoutSource(CustomLayoutSource source)
{
    m_customSource = std::move(source);
}

// Fills the cells of a built-in layout in pane order and returns false only for 22 to 29. In the
// cases below the order of the appended cells matters: the first cell gets the first pane.
bool LayoutManager::BuiltInCells(int nLayout, QList<Cell>& lstCells, int& nRows, int& nCols)
{
    lstCells.clear();
    switch (nLayout)
    {
    case 0:
        nRows = 1, nCols = 1;
        lstCells.append({0, 0, 1, 1});
        return true;
    case 1:
    case 2:
        // Spans of three rows with only row 0 stretched fill the height.
        nRows = 1, nCols = nLayout + 1;
        for (int c = 0; c < nCols; ++c)
            lstCells.append({0, c, 3, 1});
        return true;
    // Four panes: a full-height one at the left, a 2 x 2 one beside it and two single cells below
    // that.
    case 4:
        nRows = 3, nCols = 3;
        lstCells << Cell{0, 0, 3, 1} << Cell{0, 1, 2, 2};
        Row(lstCells, 2, 1, 2);
        return true;
    case 7:
        nRows = 3, nCols = 3;
        lstCells << Cell{0, 0, 3, 1} << Cell{0, 1, 3, 1} << Cell{0, 2, 1, 1} << Cell{1, 2, 1, 1} << Cell{2, 2, 1, 1};
        return true;
    // Six panes: the first covers 2 x 2 cells, and the other five run down the right side and
    // along the bottom.
    case 8:
        nRows = 3, nCols = 3;
        lstCells << Cell{0, 0, 2, 2} << Cell{0, 2, 1, 1} << Cell{1, 2, 1, 1};
        Row(lstCells, 2, 0, 2);
        return true;
    case 9:
        nRows = 3, nCols = 3;
        lstCells << Cell{0, 0, 3, 1};
        for (int r = 0; r < 3; ++r)
            Row(lstCells, r, 1, 2);
        return true;
    // The same pattern with a 3 x 3 pane: 1 + 3 + 4 = 8 panes.
    case 10:
        nRows = 4, nCols = 4;
        lstCells << Cell{0, 0, 3, 3} << Cell{0, 3, 1, 1} << Cell{1, 3, 1, 1} << Cell{2, 3, 1, 1};
        Row(lstCells, 3, 0, 3);
        return true;
    case 11:
        nRows = 3, nCols = 3;
        Uniform(lstCells, 9, 3);
        return true;
    // Ten panes: one of 4 x 4 cells, four at its right and five below.
    case 12:
        nRows = 5, nCols = 5;
        lstCells << Cell{0, 0, 4, 4};
        for (int r = 0; r < 4; ++r)
            lstCells << Cell{r, 4, 1, 1};
        Row(lstCells, 4, 0, 4);
        return true;
    case 13:
        nRows = 4, nCols = 4;
        lstCells << Cell{0, 0, 2, 2} << Cell{0, 2, 2, 2};
        Row(lstCells, 2, 0, 3);
        Row(lstCells, 3, 0, 3);
        return true;
    // Thirteen panes in reading order, so the large middle one is pane 5, not pane 0.
    case 14:
        nRows = 4, nCols = 4;
        Row(lstCells, 0, 0, 3);
        lstCells << Cell{1, 0, 1, 1} << Cell{1, 1, 2, 2} << Cell{1, 3, 1, 1} << Cell{2, 0, 1, 1} << Cell{2, 3, 1, 1};
        Row(lstCells, 3, 0, 3);
        return true;
    case 15:
        nRows = 4, nCols = 4;
        Uniform(lstCells, 16, 4);
        return true;
    // Seventeen panes around a 3 x 3 centre, which is pane 6.
    case 16:
        nRows = 5, nCols = 5;
        Row(lstCells, 0, 0, 4);
        lstCells << Cell{1, 0, 1, 1} << Cell{1, 1, 3, 3} << Cell{1, 4, 1, 1} << Cell{2, 0, 1, 1} << Cell{2, 4, 1, 1}
                 << Cell{3, 0, 1, 1} << Cell{3, 4, 1, 1};
        Row(lstCells, 4, 0, 4);
        return true;
    case 17:
        nRows = 5, nCols = 5;
        Uniform(lstCells, 25, 5);
        return true;
    // Thirty-two panes on 7 x 7 cells: three of 2 x 2, one of 3 x 3 and 28 single ones, which fill
    // 12 + 9 + 28 = 49 cells.
    case 18:
        nRows = 7, nCols = 7;
        lstCells << Cell{0, 0, 2, 2} << Cell{0, 2, 2, 2};
        Row(lstCells, 0, 4, 6);
        Row(lstCells, 1, 4, 6);
        lstCells << Cell{2, 0, 2, 2} << Cell{2, 2, 3, 3};
        Row(lstCells, 2, 5, 6);
        Row(lstCells, 3, 5, 6);
        Row(lstCells, 4, 0, 1);
        Row(lstCells, 4, 5, 6);
        Row(lstCells, 5, 0, 6);
        Row(lstCells, 6, 0, 6);
        return true;
    case 19:
        nRows = 6, nCols = 6;
        Uniform(lstCells, 36, 6);
        return true;
    case 20:
        nRows = 8, nCols = 8;
        Uniform(lstCells, 64, 8);
        return true;
    default:
        if (nLayout >= 22 && nLayout <= 29)
            return false;
        // 3, 5, 6, 21 and every number outside 0..29: the 2 x 2 arrangement.
        nRows = 2, nCols = 2;
        Uniform(lstCells, 4, 2);
        return true;
    }
}

// Turns a stored record into cells. Neighbouring grid cells with the same element value form one
// pane, and -1 marks a cell that stands alone. For 2 rows of 3, the values 1 1 -1 / 1 1 -1 give a
// 2 x 2 pane and two single ones. On false the list may be partly filled and must not be used.
bool LayoutManager::CustomCells(int nLayout, QList<Cell>& lstCells, int& nRows, int& nCols, int& nWndNum)
{
    lstCells.clear();
    CCustomLayout oRecord;
    int nRet = 0;
    if (m_customSource)
        nRet = m_customSource(nLayout, oRecord);
    else
        nRet = CServiceManager::GetInstance()->CustomLayoutGetById(nLayout, oRecord);
    if (nRet != 0)
        return false;

    nRows = oRecord.nRows;
    nCols = oRecord.nCols;
    nWndNum = oRecord.nWndNum;
    // Copied into a vector for access by index; the elements lie row after row. Elements beyond
    // rows times columns are ignored.
    const QVector<int> vecElems(oRecord.lstElems.begin(), oRecord.lstElems.end());
    // A record that does not describe a whole grid of at most 8 x 8 cells is
    // refused like one without rows.
    if (nRows <= 0 || nCols <= 0 || nRows > kMaxGrid || nCols > kMaxGrid || vecElems.size() < nRows * nCols)
    {
        Log(3, __LINE__, QStringLiteral("Invalid custom layout [%1] (rows: %2, cols: %3, cells: %4)")
                             .arg(nLayout)
                             .arg(nRows)
                             .arg(nCols)
                             .arg(vecElems.size()));
        return false;
    }

    auto elem = [&](int r, int c) { return vecElems.at(r * nCols + c); };
    QVector<bool> vecUsed(nRows * nCols, false);
    for (int r = 0; r < nRows; ++r)
    {
        int c = 0;
        while (c < nCols)
        {
            const int nElem = elem(r, c);
            int nAdvance = 1;
            Cell oCell{r, c, 1, 1};
            // Two neighbouring -1 cells are not joined; each stays a pane of its own.
            if (nElem != -1)
            {
                if (r > 0 && nElem == elem(r - 1, c))
                {
                    ++c; // part of a pane placed on an earlier row
                    continue;
                }
                // The width is measured along the first row and the height down the first column
                // only; the cells in between are checked by the loop over vecUsed.
                while (c + oCell.nColSpan < nCols && elem(r, c + oCell.nColSpan) == nElem)
                    ++oCell.nColSpan;
                while (r + oCell.nRowSpan < nRows && elem(r + oCell.nRowSpan, c) == nElem)
                    ++oCell.nRowSpan;
                nAdvance = oCell.nColSpan;
            }
            // Join groups that are not rectangles would put two panes on
            // one cell: such a record is refused.
            for (int y = oCell.nRow; y < oCell.nRow + oCell.nRowSpan; ++y)
            {
                for (int x = oCell.nCol; x < oCell.nCol + oCell.nColSpan; ++x)
                {
                    // The values 1 1 / 1 2 show the case: the 1 is measured as 2 x 2 and already
                    // covers the cell where 2 begins.
                    if (vecUsed[y * nCols + x])
                    {
                        Log(3, __LINE__, QStringLiteral("Invalid custom layout [%1] (overlap at %2, %3)")
                                             .arg(nLayout)
                                             .arg(y)
                                             .arg(x));
                        return false;
                    }
                    vecUsed[y * nCols + x] = true;
                }
            }
            lstCells.append(oCell);
            c += nAdvance;
        }
    }
    // Each pane covers at least one cell of its own, so a grid of 8 x 8 stays within this limit.
    return lstCells.size() <= kMaxPanes;
}

// Takes the panes out of the grid and hides them, but deletes none. Panes beyond the new layout
// thus stay hidden until a layout has room for them.
void LayoutManager::RemoveAll()
{
    for (QWidget* pPane : qAsConst(m_lstPanes))
    {
        if (!pPane)
            continue;
        m_pContainer->removeWidget(pPane);
        pPane->hide();
    }
}

void LayoutManager::ApplyStretch(int nRows, int nCols)
{
    // Goes over all 8 positions, not just those in use: a stretch left from a larger layout would
    // keep empty rows or columns open.
    for (int i = 0; i < kMaxGrid; ++i)
    {
        m_pContainer->setRowStretch(i, i < nRows ? 1 : 0);
        m_pContainer->setColumnStretch(i, i < nCols ? 1 : 0);
    }
}

// Applies a layout. The same built-in number is skipped unless bForce is set, also after
// MaximizePane, which leaves m_nLayout as it was.
void LayoutManager::SetLayout(int nLayout, bool bForce)
{
    if (!m_pContainer)
    {
        Log(4, __LINE__, QStringLiteral("pContainer is null"));
        return;
    }
    // Custom numbers are never skipped, because the record behind the same number may have
    // changed.
    if (m_nLayout < 22 && m_nLayout == nLayout && !bForce)
        return;

    QList<Cell> lstCells;
    int nRows = 0;
    int nCols = 0;
    int nShown = 0;
    if (nLayout >= 22 && nLayout <= 29)
    {
        int nWndNum = 0;
        if (!CustomCells(nLayout, lstCells, nRows, nCols, nWndNum))
        {
            // The recursion goes one level deep, as 11 is built in. GetById failures and bad
            // records thus end with 11, not the requested number, in m_nLayout.
            SetLayout(kFallbackLayout, true);
            return;
        }
        // The panes placed by the cells; the record's window count is not
        // trusted (a stale count would hide placed panes).
        Q_UNUSED(nWndNum);
        nShown = lstCells.size();
    }
    else
    {
        BuiltInCells(nLayout, lstCells, nRows, nCols);
        nShown = lstCells.size();
    }

    // The old arrangement is taken down only once the new cells are known.
    RemoveAll();
    m_nLayout = nLayout;
    int nPlaced = 0;
    for (int i = 0; i < lstCells.size() && i < m_lstPanes.size(); ++i)
    {
        QWidget* pPane = m_lstPanes.at(i);
        if (!pPane)
            continue;
        const Cell& oCell = lstCells.at(i);
        m_pContainer->addWidget(pPane, oCell.nRow, oCell.nCol, oCell.nRowSpan, oCell.nColSpan);
        // A null entry leaves its cell empty but keeps its index, so this counts up to the last
        // placed pane, as the show loop below goes by index.
        nPlaced = i + 1;
    }
    // A pane list shorter than the layout shows what it has.
    m_nWndNum = qMin(nShown, qMax(nPlaced, 0));
    if (nPlaced < nShown)
        Log(3, __LINE__, QStringLiteral("Layout [%1] needs %2 panes, %3 given").arg(nLayout).arg(nShown).arg(nPlaced));
    ApplyStretch(nRows, nCols);
    for (int i = 0; i < m_nWndNum; ++i)
    {
        if (m_lstPanes.at(i))
            m_lstPanes.at(i)->show();
    }
}

// Gives one pane the whole grid. Under layout 0 nothing happens, whatever nPane is, since that
// layout has a single pane already.
void LayoutManager::MaximizePane(int nPane)
{
    if (!m_pContainer)
    {
        Log(4, __LINE__, QStringLiteral("pContainer is null"));
        return;
    }
    if (m_nLayout == 0)
        return;
    if (nPane < 0 || nPane >= m_lstPanes.size() || !m_lstPanes.at(nPane))
    {
        Log(3, __LINE__, QStringLiteral("Invalid pane [%1]").arg(nPane));
        return;
    }
    RemoveAll();
    QWidget* pPane = m_lstPanes.at(nPane);
    m_pContainer->addWidget(pPane, 0, 0, 1, 1);
    // m_nLayout is left alone on purpose of Refresh, which needs it to restore the former
    // arrangement.
    m_nWndNum = 1;
    ApplyStretch(1, 1);
    pPane->show();
}

void LayoutManager::Refresh()
{
    // Forced, because the unchanged number would otherwise be skipped.
    SetLayout(m_nLayout, true);
}

// Picks a layout with room for nWndNum panes: 10 gives 15, which has 16. The result 3 is the 2 x 2
// arrangement in BuiltInCells. Above 36 it is 20, with 64 panes; zero or less gives -1.
int LayoutManager::GetLayoutByNum(int nWndNum)
{
    if (nWndNum <= 0)
    {
        Log(3, __LINE__, QStringLiteral("Invalid num [%1]").arg(nWndNum));
        return -1;
    }
    if (nWndNum == 1)
        return 0;
    if (nWndNum <= 4)
        return 3;
    if (nWndNum <= 9)
        return 11;
    if (nWndNum <= 16)
        return 15;
    if (nWndNum <= 25)
        return 17;
    if (nWndNum <= 32)
        return 18;
    if (nWndNum <= 36)
        return 19;
    return 20;
}

void LayoutManager::SwapPane(QWidget* src, QWidget* des)
{
    if (!m_pContainer)
    {
        Log(4, __LINE__, QStringLiteral("pContainer is null"));
        return;
    }
    const int nSrc = src ? m_pContainer->indexOf(src) : -1;
    const int nDes = des ? m_pContainer->indexOf(des) : -1;
    // A null pane, or one that is not in the grid at the moment, cannot be swapped; the current
    // layout is applied again instead.
    if (nSrc < 0 || nDes < 0)
    {
        Refresh();
        Log(3, __LINE__, QStringLiteral("Invalid param (src: %1, des: %2)").arg(nSrc).arg(nDes));
        return;
    }
    if (src == des)
        return;
    Cell oSrc;
    Cell oDes;
    // Both positions are read before either widget is removed, since a removal can shift the other
    // item's index.
    m_pContainer->getItemPosition(nSrc, &oSrc.nRow, &oSrc.nCol, &oSrc.nRowSpan, &oSrc.nColSpan);
    m_pContainer->getItemPosition(nDes, &oDes.nRow, &oDes.nCol, &oDes.nRowSpan, &oDes.nColSpan);
    m_pContainer->removeWidget(src);
    m_pContainer->removeWidget(des);
    m_pContainer->addWidget(des, oSrc.nRow, oSrc.nCol, oSrc.nRowSpan, oSrc.nColSpan);
    m_pContainer->addWidget(src, oDes.nRow, oDes.nCol, oDes.nRowSpan, oDes.nColSpan);

    // The list follows the grid; otherwise the next SetLayout or Refresh would put both panes
    // back.
    const int nSrcIndex = m_lstPanes.indexOf(src);
    const int nDesIndex = m_lstPanes.indexOf(des);
    if (nSrcIndex >= 0 && nDesIndex >= 0)
        m_lstPanes.swapItemsAt(nSrcIndex, nDesIndex);
}
