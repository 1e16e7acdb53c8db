/*
 * Builds the grid of cells from a wall record and turns mouse drags and binding calls into changes
 * of those cells. The cell map keyed by row and column is the shared state: SetWallInfo empties
 * and refills it, and the binding and drag code reaches cells through GetPane or PanesInOrder. A
 * cell drag passes through OnStartPos, mouseMoveEvent, StartDrag and OnEndPos, and OnDragEnd then
 * selects a rectangle or swaps two cells. Bindings made after the build live in the cells, so
 * GetBindInfo gathers them from there. SetWallInfo has to run first, as the grid size comes from
 * its record.
 */
#include "wall_wnd.h"
#include "wall_wnd_testseam.h"

#include "ui_wall_wnd.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "trees/treeviewex.h"
#include "wall_cfgpane.h"
#include "wall/wall_log.h"

#include <QDrag>
#include <QEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace {

const char* const kSource = "wall_wnd";

// The function-local static gives one runner for the whole process, created on first use and empty
// until SetCellDragRunner fills it. While it is empty, StartDrag runs the real Qt drag.
std::function<Qt::DropAction(QDrag*)>& CellDragRunner()
{
    static std::function<Qt::DropAction(QDrag*)> runner;
    return runner;
}

void Warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
}

} // namespace

namespace wallcfg_test {
void SetCellDragRunner(std::function<Qt::DropAction(QDrag*)> runner)
{
    CellDragRunner() = std::move(runner);
}
} // namespace wallcfg_test

WallWnd::WallWnd(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::WallWnd)
{
    ui->setupUi(this);
    installEventFilter(this);
}

WallWnd::~WallWnd()
{
    // The cells are taken out of ui->gridLayout before they are deleted, so this has to come
    // before ui goes.
    ClearPanes();
    delete ui;
}

// ---- building ----------------------------------------------------------------------------

void WallWnd::SetWallInfo(const CVideoWallInfo& oWall)
{
    // The selection holds raw cell pointers, so it is emptied before ClearPanes deletes the cells;
    // the drag start is reset too, as its row and column belong to the old grid.
    m_lstSelected.clear();
    ClearPanes();
    m_nStartRow = m_nStartCol = -1;
    m_bDragging = false;
    m_wallInfo = oWall;
    CServiceManager::GetInstance()->VideoWallGetCap(m_wallInfo, m_capability);
    BuildPanes(m_wallInfo.mapBind, m_wallInfo.mapScreenFmt);
    UpdateStretch();
}

// Reads bindings, formats and splices out of the cells first, since SetWallInfo deletes them, then
// builds the new grid from renumbered maps and splices again by position. Going from 4 to 5
// columns, screen 6 (row 1, column 1) becomes screen 7.
void WallWnd::ResizeWall(const CVideoWallInfo& oWall)
{
    std::map<qint64, CVideoWallBindInfo> mapBind;
    const std::map<qint64, int> mapFmt = GetScreenFormats();
    struct Splice
    {
        int nRow, nCol, nColSpan, nRowSpan;
    };
    QList<Splice> lstSplice;
    for (WallCfgPane* pPane : PanesInOrder())
    {
        if (pPane->IsBound())
            mapBind[pPane->GetScreenNo()].lChnId = pPane->GetChannelId();
        if (pPane->IsSpliced())
            lstSplice.append({pPane->GetRow(), pPane->GetCol(), pPane->GetColSpan(), pPane->GetRowSpan()});
    }
    const int nFromCols = m_wallInfo.nColumns;
    CVideoWallInfo oNew = oWall;
    oNew.mapBind = RemapScreens(mapBind, nFromCols, oNew.nRows, oNew.nColumns);
    oNew.mapScreenFmt = RemapScreens(mapFmt, nFromCols, oNew.nRows, oNew.nColumns);
    SetWallInfo(oNew);
    for (const Splice& s : qAsConst(lstSplice))
    {
        bool bAllBound = true;
        for (int r = s.nRow; r < s.nRow + s.nRowSpan; ++r)
        {
            for (int c = s.nCol; c < s.nCol + s.nColSpan; ++c)
            {
                // GetPane gives null outside the new size, so a splice that sticks out fails this
                // test just as one with an unbound member does.
                const WallCfgPane* pPane = GetPane(r, c);
                bAllBound = bAllBound && pPane && pPane->IsBound();
            }
        }
        if (bAllBound)
            SpliceCells(s.nRow, s.nCol, s.nColSpan, s.nRowSpan);
    }
}

std::map<qint64, int> WallWnd::GetScreenFormats() const
{
    std::map<qint64, int> mapFmt;
    for (WallCfgPane* pPane : PanesInOrder())
    {
        if (pPane->GetResolution() != VIDEO_FMT_NONE)
            mapFmt[pPane->GetScreenNo()] = pPane->GetResolution();
    }
    return mapFmt;
}

void WallWnd::BuildPanes(const std::map<qint64, CVideoWallBindInfo>& mapBind, const std::map<qint64, int>& mapFmt)
{
    const int nRows = m_wallInfo.nRows;
    const int nCols = m_wallInfo.nColumns;
    for (int r = 0; r < nRows; ++r)
    {
        for (int c = 0; c < nCols; ++c)
        {
            auto* pPane = new WallCfgPane(r, c, this);
            // Qt runs slots in the order they were connected, so the selection list is up to date
            // when select_changed reaches its listeners.
            connect(pPane, &WallCfgPane::pane_selected, this, &WallWnd::OnCfgPaneSelected);
            connect(pPane, &WallCfgPane::pane_selected, this, &WallWnd::select_changed);
            connect(pPane, &WallCfgPane::bind_status_changed, this, &WallWnd::bind_status_changed);
            connect(pPane, &WallCfgPane::unsplice_window, this, &WallWnd::RestoreSplicedScreen);
            connect(pPane, &WallCfgPane::sig_startpos, this, &WallWnd::OnStartPos);
            connect(pPane, &WallCfgPane::sig_endpos, this, &WallWnd::OnEndPos);
            ui->gridLayout->addWidget(pPane, r, c);
            m_mapPanes[r][c] = pPane;

            const qint64 lScreenNo = ScreenNo(r, c, nCols);
            CHN_ID lChnId = -1;
            const auto itBind = mapBind.find(lScreenNo);
            // An entry without an output (id 0) leaves the screen unbound.
            if (itBind != mapBind.end() && itBind->second.lChnId > 0)
                lChnId = itBind->second.lChnId;
            const auto itFmt = mapFmt.find(lScreenNo);
            const int nFmt = itFmt != mapFmt.end() ? itFmt->second : int(VIDEO_FMT_NONE);
            pPane->SetScreenInfo(lScreenNo, lChnId, nFmt);
            pPane->SetBindState(pPane->IsBound(), pPane->GetBindText());
            pPane->SetScreenOff(m_wallInfo.nScreenPower == SCREEN_SWITCH_OFF);
        }
    }
}

void WallWnd::ClearPanes()
{
    for (auto& row : m_mapPanes)
    {
        for (auto& cell : row.second)
        {
            if (!cell.second)
                continue;
            ui->gridLayout->removeWidget(cell.second);
            delete cell.second;
        }
    }
    // No entries are left behind: a smaller grid has no stale positions.
    m_mapPanes.clear();
}

void WallWnd::UpdateStretch()
{
    // A grid layout keeps the stretch of a row or column after its widgets are gone, so the ones
    // set last time are zeroed first; otherwise a grid shrunk from 5 to 3 columns would leave room
    // for two empty ones.
    QGridLayout* pLayout = ui->gridLayout;
    for (int i = 0; i < m_nStretchRows; ++i)
        pLayout->setRowStretch(i, 0);
    for (int i = 0; i < m_nStretchCols; ++i)
        pLayout->setColumnStretch(i, 0);

    const int nRows = std::max(m_wallInfo.nRows, 0);
    const int nCols = std::max(m_wallInfo.nColumns, 0);
    auto sizeOf = [this](const QList<int>& lstSize, int nCount, int i, int nDefault) {
        if (m_wallInfo.nSizeSet == 0)
            return nDefault;
        // A list longer than the grid is read from its second entry on: with 4 rows and 5 heights,
        // row 0 takes entry 1 and row 3 takes entry 4. A list shorter than the grid is not used,
        // and the size falls back to 1.
        if (lstSize.size() > nCount)
            return lstSize.at(i + 1);
        if (lstSize.size() == nCount)
            return lstSize.at(i);
        return 1;
    };
    // A stretch below 1 (no size known) counts as 1: equal rows or columns.
    for (int i = 0; i < nRows; ++i)
        pLayout->setRowStretch(i, std::max(sizeOf(m_wallInfo.lstRowHeight, nRows, i, m_wallInfo.szScreen.height()), 1));
    for (int i = 0; i < nCols; ++i)
        pLayout->setColumnStretch(i, std::max(sizeOf(m_wallInfo.lstColWidth, nCols, i, 1), 1));
    m_nStretchRows = nRows;
    m_nStretchCols = nCols;
}

void WallWnd::SetBindEditable(bool bEditable)
{
    m_bBindEditable = bEditable;
    if (bEditable)
        return;
    for (WallCfgPane* pPane : PanesInOrder())
        pPane->HideCloseButton();
}

// ---- cells -------------------------------------------------------------------------------

bool WallWnd::IsInside(int nRow, int nCol) const
{
    return nRow >= 0 && nCol >= 0 && nRow < m_wallInfo.nRows && nCol < m_wallInfo.nColumns;
}

// Positions outside the record's size or without a map entry give null, so callers may probe
// neighbours such as column -1.
WallCfgPane* WallWnd::GetPane(int nRow, int nCol) const
{
    if (!IsInside(nRow, nCol))
        return nullptr;
    const auto itRow = m_mapPanes.find(nRow);
    if (itRow == m_mapPanes.end())
        return nullptr;
    const auto itCell = itRow->second.find(nCol);
    return itCell != itRow->second.end() ? itCell->second : nullptr;
}

// Returns a copy of the pointers row by row from the top left, cells hidden by a splice included.
// Callers can therefore undo splices or change bindings while they walk it, and a splice's
// top-left cell comes before its hidden members.
QList<WallCfgPane*> WallWnd::PanesInOrder() const
{
    QList<WallCfgPane*> lstPanes;
    for (int r = 0; r < m_wallInfo.nRows; ++r)
    {
        for (int c = 0; c < m_wallInfo.nColumns; ++c)
        {
            if (WallCfgPane* pPane = GetPane(r, c))
                lstPanes.append(pPane);
        }
    }
    return lstPanes;
}

// ---- binding -----------------------------------------------------------------------------

void WallWnd::BindChannel(bool bBind, CHN_ID lChnId)
{
    if (bBind)
    {
        if (m_lstSelected.isEmpty())
            return;
        if (m_lstSelected.size() > 1)
        {
            Warn(tr("Please select one screen."));
            return;
        }
        if (WallCfgPane* pPane = m_lstSelected.first())
            pPane->SetBindChannel(true, lChnId);
        return;
    }
    // BuildPanes gives cells without an output the id -1, so a negative id would match those cells
    // below.
    if (lChnId < 0)
        return;
    for (WallCfgPane* pPane : PanesInOrder())
    {
        if (pPane->GetChannelId() != lChnId)
            continue;
        // A splice holds bound screens only.
        if (WallCfgPane* pOrigin = pPane->GetSpliceOrigin())
            RestoreSplicedScreen(pOrigin);
        else if (pPane->IsSpliced())
            RestoreSplicedScreen(pPane);
        pPane->SetBindChannel(false, lChnId);
    }
}

// Filters the offered channels down to those the service reports as free (code 0 and status 0) and
// that no cell holds, then hands them out in list order. With channels 7 and 9 free and screen 1
// bound, 7 goes to screen 2 and 9 to screen 3; leftover channels or cells stay as they are.
void WallWnd::AutoBind(const std::list<CHN_ID>& lstChn)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const QList<WallCfgPane*> lstPanes = PanesInOrder();
    // Outputs bound in the grid already stay where they are.
    QSet<CHN_ID> setInGrid;
    // Edits in the grid may not have reached the service yet, so its status alone is not enough to
    // call a channel free.
    for (const WallCfgPane* pPane : lstPanes)
        setInGrid.insert(pPane->GetChannelId());
    std::list<CHN_ID> lstFree;
    for (CHN_ID lChnId : lstChn)
    {
        int nStatus = 0;
        if (pSvc->DevGetChannelStatus(lChnId, m_wallInfo.lWallId, nStatus) != 0 || nStatus != 0)
            continue;
        if (!setInGrid.contains(lChnId))
            lstFree.push_back(lChnId);
    }
    auto itNext = lstFree.begin();
    for (WallCfgPane* pPane : lstPanes)
    {
        if (itNext == lstFree.end())
            break;
        // Bound screens keep their outputs; screens hidden by a splice are
        // not offered.
        if (pPane->IsBound() || pPane->GetSpliceOrigin())
            continue;
        pPane->SetBindChannel(true, *itNext);
        ++itNext;
    }
}

void WallWnd::UnbindAll()
{
    for (WallCfgPane* pPane : PanesInOrder())
    {
        if (!pPane->IsBound())
            continue;
        if (pPane->IsSpliced())
            RestoreSplicedScreen(pPane);
        pPane->SetBindChannel(false, pPane->GetChannelId());
    }
}

std::list<CHN_ID> WallWnd::GetBoundChannels() const
{
    std::list<CHN_ID> lstChn;
    for (WallCfgPane* pPane : PanesInOrder())
    {
        if (pPane->IsBound())
            lstChn.push_back(pPane->GetChannelId());
    }
    return lstChn;
}

// The caller's nRows and nCols act as a floor, because they are only raised: starting from 0 and
// 0, a bound cell at row 1, column 2 gives 2 and 3.
void WallWnd::GetBindInfo(std::map<qint64, CVideoWallBindInfo>& mapBind, int& nRows, int& nCols)
{
    mapBind.clear();
    for (WallCfgPane* pPane : PanesInOrder())
    {
        if (!pPane->IsBound())
            continue;
        nRows = std::max(nRows, pPane->GetRow() + 1);
        nCols = std::max(nCols, pPane->GetCol() + 1);
        if (!IsAdjacentBound(pPane->GetScreenNo()))
        {
            Warn(tr("Please bind adjacent windows first."));
            mapBind.clear();
            return;
        }
        CVideoWallBindInfo oBind;
        oBind.lChnId = pPane->GetChannelId();
        mapBind[pPane->GetScreenNo()] = oBind;
    }
}

// Turns the number back into row and column: with 5 columns, screen 7 has index 6, so row 1,
// column 1, and needs screens 6 and 2 bound. Walls of other types pass at once. In the first
// column or row there is no neighbour to ask for, so that side counts as met.
bool WallWnd::IsAdjacentBound(qint64 lScreenNo) const
{
    if (m_wallInfo.nType != VIDEOWALL_TYPE_KVM || lScreenNo == 1 || m_wallInfo.nColumns <= 0)
        return true;
    const qint64 lIndex = lScreenNo - 1;
    const int nRow = static_cast<int>(lIndex / m_wallInfo.nColumns);
    const int nCol = static_cast<int>(lIndex % m_wallInfo.nColumns);
    const WallCfgPane* pLeft = GetPane(nRow, nCol - 1);
    const WallCfgPane* pAbove = GetPane(nRow - 1, nCol);
    return (nCol == 0 || (pLeft && pLeft->IsBound())) && (nRow == 0 || (pAbove && pAbove->IsBound()));
}

// The service's answer wins when it is 1; any other value is reset to 0 and the cells decide, so a
// channel bound here but not stored yet is reported as taken.
void WallWnd::GetChannelStatus(CHN_ID lChlId, qint32& lChlStatus)
{
    int nStatus = lChlStatus;
    CServiceManager::GetInstance()->DevGetChannelStatus(lChlId, m_wallInfo.lWallId, nStatus);
    lChlStatus = nStatus;
    if (lChlStatus == 1)
        return;
    lChlStatus = 0;
    for (WallCfgPane* pPane : PanesInOrder())
    {
        if (pPane->GetChannelId() == lChlId)
        {
            lChlStatus = 1;
            return;
        }
    }
}

// ---- selection and cell drags ----------------------------------------------------------

void WallWnd::OnCfgPaneSelected(WallCfgPane* pScreen, bool bMultiSel)
{
    // With bMultiSel a selected cell is taken out again and a new one added. During a rectangle
    // drag nothing is taken out, so cells selected earlier stay in when the rectangle covers them.
    if (bMultiSel)
    {
        if (m_lstSelected.contains(pScreen))
        {
            if (!m_bDragging)
            {
                m_lstSelected.removeAll(pScreen);
                if (pScreen)
                    pScreen->SetSelected(false);
            }
            return;
        }
        if (!pScreen)
            return;
        m_lstSelected.append(pScreen);
        if (m_bDragging)
            pScreen->SetSelected(true);
        return;
    }
    for (WallCfgPane* pPane : qAsConst(m_lstSelected))
    {
        if (pPane && pPane != pScreen)
            pPane->SetSelected(false);
    }
    m_lstSelected.clear();
    if (pScreen)
        m_lstSelected.append(pScreen);
}

void WallWnd::ClearSelection()
{
    for (WallCfgPane* pPane : qAsConst(m_lstSelected))
    {
        if (pPane)
            pPane->SetSelected(false);
    }
    m_lstSelected.clear();
}

void WallWnd::OnStartPos(int nRow, int nCol)
{
    if (m_mapPanes.empty())
        return;
    // Every press forgets the previous start; only a bound cell starts one.
    m_nStartRow = m_nStartCol = -1;
    m_bDragging = false;
    WallCfgPane* pPane = GetPane(nRow, nCol);
    if (!pPane)
    {
        WallLog(kSource, 3, __LINE__, QStringLiteral("Invalid param (row: %1, col: %2)").arg(nRow).arg(nCol));
        return;
    }
    if (!pPane->IsBound())
        return;
    m_nStartRow = nRow;
    m_nStartCol = nCol;
}

void WallWnd::OnEndPos(int nRow, int nCol)
{
    if (!m_bDragging)
        return;
    const WallCfgPane* pPane = GetPane(nRow, nCol);
    // m_bDragging has to stay true until OnDragEnd is done, because OnCfgPaneSelected reads it to
    // add cells without toggling them.
    if (pPane && pPane->IsBound())
        OnDragEnd(nRow, nCol);
    m_nStartRow = m_nStartCol = -1;
    m_bDragging = false;
}

void WallWnd::OnDragEnd(int nRow, int nCol)
{
    m_nEndRow = nRow;
    m_nEndCol = nCol;
    if (m_nStartRow == -1 || m_nStartCol == -1 || m_nEndRow == -1 || m_nEndCol == -1)
    {
        WallLog(kSource, 3, __LINE__,
                QStringLiteral("Invalid param (start row: %1, start col: %2, end row: %3, end col: %4)")
                    .arg(m_nStartRow)
                    .arg(m_nStartCol)
                    .arg(m_nEndRow)
                    .arg(m_nEndCol));
        return;
    }
    if (!m_bBindEditable)
    {
        // The drag may run in any direction, so the corners are put in order: from (2,3) to (0,1)
        // gives rows 0 to 2 and columns 1 to 3, nine cells.
        const int nTop = std::min(m_nStartRow, m_nEndRow), nBottom = std::max(m_nStartRow, m_nEndRow);
        const int nLeft = std::min(m_nStartCol, m_nEndCol), nRight = std::max(m_nStartCol, m_nEndCol);
        for (WallCfgPane* pPane : PanesInOrder())
        {
            const int r = pPane->GetRow(), c = pPane->GetCol();
            // Cells hidden by a splice are not there to be selected.
            if (pPane->IsBound() && !pPane->GetSpliceOrigin() && r >= nTop && r <= nBottom && c >= nLeft
                && c <= nRight)
                OnCfgPaneSelected(pPane, true);
        }
        // Calling the slot directly emits nothing, so listeners hear of the whole rectangle once.
        emit select_changed();
        return;
    }
    if (m_nStartRow != m_nEndRow || m_nStartCol != m_nEndCol)
        SwapScreens(m_nStartRow, m_nStartCol, m_nEndRow, m_nEndCol);
}

// Exchanges the cell widgets themselves, not their data: map entries, layout places, screen
// numbers and stored positions all have to change together. Channel and resolution travel with the
// widget. With 5 columns, the cell from row 0, column 1 goes from screen 2 to screen 6 when it
// lands on row 1, column 0.
void WallWnd::SwapScreens(int nRow1, int nCol1, int nRow2, int nCol2)
{
    if (m_mapPanes.empty())
        return;
    WallCfgPane* pFirst = GetPane(nRow1, nCol1);
    WallCfgPane* pSecond = GetPane(nRow2, nCol2);
    if (!pFirst || !pSecond)
    {
        WallLog(kSource, 3, __LINE__,
                QStringLiteral("Invalid param (start row: %1, start col: %2, end row: %3, end col: %4)")
                    .arg(nRow1)
                    .arg(nCol1)
                    .arg(nRow2)
                    .arg(nCol2));
        return;
    }
    // A splice covers its own screens: exchanging one of them would tear it.
    if (pFirst->IsSpliced() || pFirst->GetSpliceOrigin() || pSecond->IsSpliced() || pSecond->GetSpliceOrigin())
    {
        Warn(tr("Please select screen which is not spliced."));
        return;
    }
    m_mapPanes[nRow1][nCol1] = pSecond;
    m_mapPanes[nRow2][nCol2] = pFirst;
    ui->gridLayout->removeWidget(pFirst);
    ui->gridLayout->removeWidget(pSecond);
    ui->gridLayout->addWidget(pSecond, nRow1, nCol1, 1, 1);
    ui->gridLayout->addWidget(pFirst, nRow2, nCol2, 1, 1);
    const int nCols = m_wallInfo.nColumns;
    pSecond->SetScreenInfo(ScreenNo(nRow1, nCol1, nCols), pSecond->GetChannelId(), pSecond->GetResolution());
    pSecond->SetPos(nRow1, nCol1);
    pFirst->SetScreenInfo(ScreenNo(nRow2, nCol2, nCols), pFirst->GetChannelId(), pFirst->GetResolution());
    pFirst->SetPos(nRow2, nCol2);
    pFirst->SetBindState(pFirst->IsBound(), pFirst->GetBindText());
    pSecond->SetBindState(pSecond->IsBound(), pSecond->GetBindText());
}

void WallWnd::StartDrag()
{
    auto* pMime = new QMimeData;
    pMime->setProperty("type", int(TreeViewEx::DRAG_TYPE_PANE));
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pMime);
    if (CellDragRunner())
    {
        // The runner stands in for exec, so the drag object is released here by hand.
        CellDragRunner()(pDrag);
        pDrag->deleteLater();
        return;
    }
    // Qt disposes of the drag object once the drag has ended.
    pDrag->exec(Qt::MoveAction);
}

void WallWnd::mousePressEvent(QMouseEvent* event)
{
    // A press between the cells forgets the drag start and starts no cell
    // drag until the next press on a cell.
    m_nStartRow = m_nStartCol = -1;
    m_bDragging = true;
    WaitTaskWidget::mousePressEvent(event);
}

void WallWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging && event->buttons() != Qt::NoButton)
    {
        // Set before the drag starts, so that moves handled while it runs do not start a second
        // one.
        m_bDragging = true;
        // The drag runs its own event loop, in which the grid may go.
        QPointer<WallWnd> pThis(this);
        StartDrag();
        if (!pThis)
            return;
    }
    WaitTaskWidget::mouseMoveEvent(event);
}

bool WallWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress)
    {
        // Keys go on to the parent widget.
        event->ignore();
        // Returning true keeps the key from this widget's own handlers; because the event is
        // ignored, Qt still offers it to the parent.
        return true;
    }
    return WaitTaskWidget::eventFilter(watched, event);
}
