// The window's pane builder: brings the pane objects to the layout's window
// count and places them in the pane grid by each layout's fixed geometry.

#include "wall_screen.h"
#include "wall/wall_log.h"

#include "ui_wall_screen.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "wall_pane.h"
#include "wall_readscope.h"
#include "wall_scene.h"

#include <QSet>

#include <algorithm>

namespace {

// Spare panes a window keeps: the panes of its biggest layout.
const int kMaxSparePanes = 64;

struct SpanBlock
{
    int nRow, nCol, nRowSpan, nColSpan;
};

struct LayoutSpec
{
    int nLayout;
    int nRows;
    int nCols;
    SpanBlock aSpans[4];  // panes covering several cells; unused entries have no rows
};

// Every layout with a geometry of its own; cells no block covers hold one
// single-cell pane each.
const LayoutSpec kLayouts[] = {
    {0, 1, 1, {}},
    {1, 1, 2, {}},
    {2, 1, 3, {}},
    {3, 2, 2, {}},
    {4, 3, 3, {{0, 0, 3, 1}, {0, 1, 2, 2}}},
    {6, 3, 3, {{0, 0, 3, 1}, {0, 2, 3, 1}}},
    {7, 3, 3, {{0, 0, 3, 1}, {0, 1, 3, 1}}},
    {8, 3, 3, {{0, 0, 2, 2}}},
    {9, 3, 3, {{0, 0, 3, 1}}},
    {10, 4, 4, {{0, 0, 3, 3}}},
    {11, 3, 3, {}},
    {12, 5, 5, {{0, 0, 4, 4}}},
    {13, 4, 4, {{0, 0, 2, 2}, {0, 2, 2, 2}}},
    {14, 4, 4, {{1, 1, 2, 2}}},
    {15, 4, 4, {}},
    {16, 5, 5, {{1, 1, 3, 3}}},
    {17, 5, 5, {}},
    {18, 7, 7, {{0, 0, 2, 2}, {0, 2, 2, 2}, {2, 0, 2, 2}, {2, 2, 3, 3}}},
    {19, 6, 6, {}},
    {20, 8, 8, {}},
};

void BuildGrid(const LayoutSpec& spec, WallScreen::LayoutGrid& oGrid)
{
    oGrid.nRows = spec.nRows;
    oGrid.nCols = spec.nCols;
    oGrid.lstCells.clear();
    // Cell -> block starting there; covered cells are skipped.
    QVector<int> vCover(spec.nRows * spec.nCols, 0);  // 0 free, 1 covered, 2 block start
    QVector<WallScreen::PaneCell> vStart(spec.nRows * spec.nCols);
    for (const SpanBlock& b : spec.aSpans)
    {
        if (b.nRowSpan <= 0)
            continue;
        for (int r = b.nRow; r < b.nRow + b.nRowSpan; ++r)
            for (int c = b.nCol; c < b.nCol + b.nColSpan; ++c)
                vCover[r * spec.nCols + c] = 1;
        const int nStart = b.nRow * spec.nCols + b.nCol;
        vCover[nStart] = 2;
        vStart[nStart] = WallScreen::PaneCell{b.nRow, b.nCol, b.nRowSpan, b.nColSpan};
    }
    // Panes numbered by their top-left cells, row by row, left to right.
    for (int r = 0; r < spec.nRows; ++r)
    {
        for (int c = 0; c < spec.nCols; ++c)
        {
            const int n = r * spec.nCols + c;
            if (vCover[n] == 0)
                oGrid.lstCells.append(WallScreen::PaneCell{r, c, 1, 1});
            else if (vCover[n] == 2)
                oGrid.lstCells.append(vStart[n]);
        }
    }
}

}  // namespace

bool WallScreen::GetLayoutGrid(int nLayout, LayoutGrid& oGrid)
{
    for (const LayoutSpec& spec : kLayouts)
    {
        if (spec.nLayout == nLayout)
        {
            BuildGrid(spec, oGrid);
            return true;
        }
    }
    oGrid.nRows = 1;
    oGrid.nCols = 1;
    oGrid.lstCells = {PaneCell{0, 0, 1, 1}};
    return false;
}

int WallScreen::PaneCountOf(int nLayout)
{
    // The geometry's pane count where there is one (the service counts 4 for
    // value 6, the decoder splits it into 5), else the service's.
    LayoutGrid oGrid;
    return GetLayoutGrid(nLayout, oGrid)
               ? oGrid.lstCells.size()
               : std::max(0, CCommonUtil::GetWndCountByViewLayout(static_cast<VIDEO_LAYOUT_E>(nLayout)));
}

int WallScreen::PendingWork() const
{
    if (!m_bPanesPending)
        return 0;
    const int nCount = PaneCountOf(m_oWndBean.m_nLayout);
    const int nHave = m_lstPane.size();
    const int nNew = std::max(0, nCount - nHave);
    const int nSpare = std::min(nNew, m_lstSparePane.size());
    return nCount + 4 * (nNew - nSpare) + nSpare + std::max(0, nHave - nCount);
}

void WallScreen::DeferPanes()
{
    if (m_bPanesPending)
        return;
    m_bPanesPending = true;
    // Drags over the window reach it (and build the panes), not the old panes.
    m_bAcceptedDrops = acceptDrops();
    setAcceptDrops(true);
    for (WallPane* pPane : qAsConst(m_lstPane))
        pPane->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void WallScreen::BuildPanes()
{
    if (!m_bPanesPending)
        return;
    // The panes share their channel and audio output reads.
    const WallReadScope oReads;
    RefreshLayout();
}

QList<WallPane*>& WallScreen::Panes()
{
    BuildPanes();
    return m_lstPane;
}

void WallScreen::ArrangePanes(VIDEO_LAYOUT_E enLayout)
{
    // Pending panes are built here; afterwards they lie in grid order and
    // follow the window's drawing state, as if built at once.
    const bool bWasPending = m_bPanesPending;
    if (bWasPending)
    {
        m_bPanesPending = false;
        setAcceptDrops(m_bAcceptedDrops);
        for (WallPane* pPane : qAsConst(m_lstPane))
            pPane->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }

    // 2..4. Bring the pane list to the layout's window count.
    LayoutGrid oGrid;
    GetLayoutGrid(enLayout, oGrid);
    const int nCount = PaneCountOf(enLayout);
    while (m_lstPane.size() < nCount)
        m_lstPane.append(TakePane());
    while (m_lstPane.size() > nCount)
    {
        WallPane* pPane = m_lstPane.takeLast();
        if (pPane == m_pSelPane)
        {
            emit ScreenSelected(this, false);
            m_pSelPane = nullptr;
        }
        // Out of the placed panes before it may be deleted.
        m_lstPlaced.erase(std::remove_if(m_lstPlaced.begin(), m_lstPlaced.end(),
                                         [pPane](const QPair<WallPane*, PaneCell>& o) { return o.first == pPane; }),
                          m_lstPlaced.end());
        DropPane(pPane);
    }

    // 5, 6. Where the panes go.
    QVector<QPair<WallPane*, PaneCell>> lstPlace;
    bool bPlace = true;
    if (m_oWndBean.m_nMaxState == 1)
    {
        const int nSplit = m_oWndBean.m_nSplitIndex;
        if (nSplit < 0 || nSplit >= m_lstPane.size())
        {
            WallLog("wall_screen", 3, __LINE__,
                QStringLiteral("Invalid splitIndex [%1](pane count: %2)").arg(nSplit).arg(m_lstPane.size()));
            bPlace = false;
        }
        else
        {
            oGrid.nRows = 1;
            oGrid.nCols = 1;
            lstPlace.append(qMakePair(m_lstPane.at(nSplit), PaneCell{0, 0, 1, 1}));
        }
    }
    else
    {
        const int nPlace = IsInPatrol() ? 0 : static_cast<int>(enLayout);
        if (!GetLayoutGrid(nPlace, oGrid))
            WallLog("wall_screen", 3, __LINE__, QStringLiteral("Invalid layout [%1]").arg(nPlace));
        // Never more panes than the list holds.
        const int nPlaced = std::min(oGrid.lstCells.size(), m_lstPane.size());
        for (int k = 0; k < nPlaced; ++k)
            lstPlace.append(qMakePair(m_lstPane.at(k), oGrid.lstCells.at(k)));
    }

    // 1. A grid that holds other panes, or the same elsewhere, is emptied
    // (the panes themselves stay) and filled anew; one that holds these
    // panes in these places is left as it is.
    bool bSame = bPlace && m_lstPlaced.size() == lstPlace.size() && m_nGridRows == oGrid.nRows
                 && m_nGridCols == oGrid.nCols;
    for (int k = 0; bSame && k < lstPlace.size(); ++k)
    {
        const PaneCell& a = m_lstPlaced.at(k).second;
        const PaneCell& b = lstPlace.at(k).second;
        bSame = m_lstPlaced.at(k).first == lstPlace.at(k).first && a.nRow == b.nRow && a.nCol == b.nCol
                && a.nRowSpan == b.nRowSpan && a.nColSpan == b.nColSpan;
    }
    if (!bSame)
    {
        // Panes placed again stay shown: hiding and showing them again
        // costs more than the rest of the rebuild.
        QSet<QWidget*> setPlaced;
        for (const auto& oPlace : qAsConst(lstPlace))
            setPlaced.insert(oPlace.first);
        for (const auto& oOld : qAsConst(m_lstPlaced))
        {
            if (!setPlaced.contains(oOld.first))
                oOld.first->hide();
        }
        m_lstPlaced.clear();
        m_nGridRows = 0;
        m_nGridCols = 0;
        if (!bPlace)
        {
            if (bWasPending)
                SetDrawing(m_bDrawing);
            return;
        }
        // 7. Used rows and columns share the pane area.
        m_lstPlaced = lstPlace;
        m_nGridRows = oGrid.nRows;
        m_nGridCols = oGrid.nCols;
        PlacePanes();
    }

    // 8. Every pane, placed or not, gets its sub-window record.
    for (int i = 0; i < m_lstPane.size(); ++i)
    {
        auto it = m_oWndBean.m_mapSubWnd.find(i);
        if (it != m_oWndBean.m_mapSubWnd.end())
        {
            m_lstPane.at(i)->SetSubWndInfo(&it->second);
        }
        else
        {
            CVideoWallSceneSubWndInfo oEmpty;
            oEmpty.nSubWndId = i;
            m_lstPane.at(i)->SetSubWndInfo(&oEmpty);
        }
    }

    // 9. Show what was placed.
    for (const auto& oPlace : qAsConst(m_lstPlaced))
        oPlace.first->show();
    if (bWasPending)
    {
        SetDrawing(m_bDrawing);
        RaisePanes();
    }
}

WallPane* WallScreen::TakePane()
{
    if (!m_lstSparePane.isEmpty())
    {
        WallPane* pPane = m_lstSparePane.takeLast();
        pPane->SetDrawing(m_bDrawing);
        return pPane;
    }
    WallPane* pPane = new WallPane(m_lWallId, m_oWndBean.m_nWndId, m_nSceneMode, this);
    // Placed by PlacePanes within the frame.
    pPane->setParent(ui->frame);
    pPane->hide();
    connect(pPane, &WallPane::pane_selected, this, &WallScreen::onPaneSelected);
    connect(pPane, &WallPane::show_ptz, this, &WallScreen::OnShowPtz);
    connect(pPane, &WallPane::support_ptz, this, &WallScreen::OnSupportPtz);
    connect(pPane, &WallPane::sel_chn, this, &WallScreen::sel_chn);
    connect(pPane, &WallPane::start_preview, this, &WallScreen::start_preview);
    connect(pPane, &WallPane::pane_double_click, this, &WallScreen::OnPaneDoubleClicked);
    connect(pPane, &WallPane::finish_playback, this, &WallScreen::finish_playback);
    connect(pPane, &WallPane::refresh_play_time, this, &WallScreen::refresh_play_time);
    connect(pPane, &WallPane::batch_play, this, &WallScreen::OnBatchPlay);
    connect(pPane, &WallPane::screen_contextmenuevent, this, &WallScreen::OnContextMenu);
    connect(pPane, &WallPane::refresh_audioInfo, this, &WallScreen::refresh_audioInfo);
    connect(pPane, &WallPane::recover_play, this, &WallScreen::OnRecoverPlay);
    connect(this, &WallScreen::sig_preview_all, pPane, &WallPane::OnPreviewAll);
    return pPane;
}

void WallScreen::DropPane(WallPane* pPane)
{
    // A pane busy with a task or holding a local preview is not reset here.
    if (!WallScene::IsReusingPanes() || m_lstSparePane.size() >= kMaxSparePanes || pPane->IsTaskRunning()
        || pPane->GetPreview())
    {
        delete pPane;
        return;
    }
    pPane->hide();
    if (pPane->IsSelected())
        pPane->SetSelected(false);
    // Hidden: restyled only when taken again, with its new record.
    pPane->ClearRecord();
    m_lstSparePane.append(pPane);
}

void WallScreen::PlacePanes()
{
    if (m_nGridRows <= 0 || m_nGridCols <= 0)
        return;
    // A pixel's margin round the panes; line i starts at i / n of the rest.
    const QRect rcArea = ui->frame->rect().adjusted(1, 1, -1, -1);
    auto lineX = [&](int i) { return rcArea.left() + rcArea.width() * i / m_nGridCols; };
    auto lineY = [&](int i) { return rcArea.top() + rcArea.height() * i / m_nGridRows; };
    for (const auto& oPlace : qAsConst(m_lstPlaced))
    {
        const PaneCell& cell = oPlace.second;
        const int nLeft = lineX(cell.nCol);
        const int nTop = lineY(cell.nRow);
        oPlace.first->setGeometry(nLeft, nTop, std::max(0, lineX(cell.nCol + cell.nColSpan) - nLeft),
                                  std::max(0, lineY(cell.nRow + cell.nRowSpan) - nTop));
    }
}
