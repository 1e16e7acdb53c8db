#include "smart_search.h"

#include "svc/servicemanager.h"
#include "video/video_playstatusbean.h"

#include <algorithm>

namespace {

// Cell size of a pane side over n cells, rounded, never 0 (a pane narrower
// than half a pixel per cell still has cells to point at).
unsigned SmartCellSize(int nSide, int nCells)
{
    const unsigned nSize = static_cast<unsigned>(std::max(0, nSide) / double(nCells) + 0.5);
    return std::max(1u, nSize);
}

} // namespace

CSmartSearch::CSmartSearch(QObject* parent)
    : QObject(parent)
{
    std::fill(&m_nArea[0][0], &m_nArea[0][0] + CELLS, 1);
}

CSmartSearch::~CSmartSearch() = default;

void CSmartSearch::SetPlayWnd(VideoPlayStatusBean* pStatus, N_HWND hWnd)
{
    m_pStatus = pStatus;
    m_hWnd = hWnd;
}

void CSmartSearch::SetRect(const QRect& rc)
{
    m_rcPane = rc;
    m_nCellWidth = SmartCellSize(rc.width(), COLS);
    m_nCellHeight = SmartCellSize(rc.height(), ROWS);
    SendPaneRect();
}

void CSmartSearch::SendPaneRect()
{
    CServiceManager::GetInstance()->AvCirSmartPaneCoord(m_hWnd, m_rcPane);
}

void CSmartSearch::SendAreaGrid()
{
    CServiceManager::GetInstance()->AvSetSmartPaneStatus(m_hWnd, &m_nArea[0][0]);
}

void CSmartSearch::SetAllCells(bool bOn)
{
    std::fill(&m_nArea[0][0], &m_nArea[0][0] + CELLS, bOn ? 1 : 0);
    SendAreaGrid();
}

void CSmartSearch::SetDrawing(bool bOn)
{
    // The pane writes the mode here when the page switches it, and the
    // page switches it on this signal: only a change is announced.
    if (bOn == m_bDrawing)
        return;
    m_bDrawing = bOn;
    if (bOn)
        SendAreaGrid();
    emit smartarea_draw(bOn);
}

bool CSmartSearch::PaneZoomed() const
{
    return m_pStatus && m_pStatus->GetPlayStatus().IsDigitalZoom();
}

void CSmartSearch::MousePress(int x, int y)
{
    m_ptPress = QPoint(x, y);
    m_bPressTaken = m_pStatus && m_pStatus->GetPlayStatus().lChnId != -1 && m_pStatus->IsPlaying();
    if (!m_bPressTaken)
        return;
    if (m_bDrawing && !PaneZoomed())
        CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, VIDEOAREA_SMART_AREA);
    const unsigned nRow = static_cast<unsigned>(y) / m_nCellHeight;
    const unsigned nCol = static_cast<unsigned>(x) / m_nCellWidth;
    if (y >= 0 && x >= 0 && nRow < ROWS && nCol < COLS)
        m_nArea[nRow][nCol] = m_nArea[nRow][nCol] == 0 ? 1 : 0;
}

void CSmartSearch::MouseMove(int x, int y)
{
    m_ptMove = QPoint(x, y);
    if (m_bPressTaken && m_bDrawing && !PaneZoomed())
        ShowDrawRect(m_ptMove);
}

void CSmartSearch::ShowDrawRect(const QPoint& p)
{
    const QRect rc(QPoint(std::min(m_ptPress.x(), p.x()), std::min(m_ptPress.y(), p.y())),
                   QPoint(std::max(m_ptPress.x(), p.x()), std::max(m_ptPress.y(), p.y())));
    QRect rcOut;
    CServiceManager::GetInstance()->AvSetDrawWndSize(m_hWnd, rc, rcOut);
}

void CSmartSearch::ClampToRect(const QRect& rc, QPoint* p)
{
    if (!p)
        return;
    if (p->x() > rc.right())
        p->setX(rc.right());
    else if (p->x() < 0)
        p->setX(0);
    if (p->y() > rc.bottom())
        p->setY(rc.bottom());
    else if (p->y() < 0)
        p->setY(0);
}

void CSmartSearch::MouseRelease(int x, int y)
{
    CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, VIDEOAREA_NORMAL);
    if (!m_bPressTaken)
        return;
    m_bPressTaken = false;
    const QPoint ptPress = m_ptPress;
    QPoint ptRelease(x, y);
    ClampToRect(m_rcPane, &ptRelease);
    const auto rowOf = [this](const QPoint& p) {
        return std::min<unsigned>(static_cast<unsigned>(std::max(0, p.y())) / m_nCellHeight, ROWS - 1);
    };
    const auto colOf = [this](const QPoint& p) {
        return std::min<unsigned>(static_cast<unsigned>(std::max(0, p.x())) / m_nCellWidth, COLS - 1);
    };
    const unsigned nRow1 = rowOf(ptPress), nRow2 = rowOf(ptRelease);
    const unsigned nCol1 = colOf(ptPress), nCol2 = colOf(ptRelease);
    const N_BOOL nValue = m_nArea[nRow1][nCol1];
    for (unsigned r = std::min(nRow1, nRow2); r <= std::max(nRow1, nRow2); ++r) {
        for (unsigned c = std::min(nCol1, nCol2); c <= std::max(nCol1, nCol2); ++c)
            m_nArea[r][c] = nValue;
    }
    SendAreaGrid();
}
