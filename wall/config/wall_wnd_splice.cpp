// WallWnd: splicing screens and the wall's splice windows on the device.

#include "wall_wnd.h"

#include "ui_wall_wnd.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "wall_cfgpane.h"
#include "wall/wall_log.h"

#include <QGridLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const char* const kSource = "wall_wnd";
const double kUnits = WALL_POS_UNITS;

void Warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
}

// Whole screens in a length of position units (a hair short still counts).
int Screens(double dUnits)
{
    // Rounds down to whole screens with a tolerance of a millionth of a screen, about 0.01 units:
    // 20159.999 units give 2, 20159.9 give 1.
    return static_cast<int>(std::floor(dUnits / kUnits + 1e-6));
}

} // namespace

// Files each selected cell under its row and again under its column, and IsMatrix has to accept
// both maps. Cells at rows 0 and 2 in columns 0 and 1 give [0,1] for each row but [0,2] for each
// column, so one map alone would let the gap through. Rows 0 and 1 with columns 1 and 2 pass both
// and give a splice of 2 x 2 at (0,1).
void WallWnd::SpliceScreens()
{
    if (m_lstSelected.size() < 2)
    {
        Warn(tr("Please select more than one screen to splice."));
        return;
    }
    int nMinRow = INT_MAX;
    int nMinCol = INT_MAX;
    std::map<int, QList<int>> mapRowCols;
    std::map<int, QList<int>> mapColRows;
    for (WallCfgPane* pScreen : qAsConst(m_lstSelected))
    {
        if (!pScreen)
        {
            WallLog(kSource, 3, __LINE__, QStringLiteral("pScreen is null"));
            return;
        }
        if (pScreen->IsSpliced() || pScreen->GetSpliceOrigin())
        {
            Warn(tr("Please select screen which is not spliced."));
            return;
        }
        if (!pScreen->IsBound())
        {
            Warn(tr("Please select screens bound to channels of same DC."));
            return;
        }
        nMinRow = std::min(nMinRow, pScreen->GetRow());
        nMinCol = std::min(nMinCol, pScreen->GetCol());
        InsertSorted(mapRowCols, pScreen->GetRow(), pScreen->GetCol());
        InsertSorted(mapColRows, pScreen->GetCol(), pScreen->GetRow());
    }
    int nColCount = 0;
    int nRowCount = 0;
    if (!IsMatrix(mapRowCols, nColCount) || !IsMatrix(mapColRows, nRowCount))
    {
        Warn(tr("Please select matrix of screen to splice."));
        return;
    }
    SpliceCells(nMinRow, nMinCol, nColCount, nRowCount);
    ClearSelection();
}

void WallWnd::InsertSorted(std::map<int, QList<int>>& mapSorted, int nKey, int nValue)
{
    QList<int>& lst = mapSorted[nKey];
    auto it = std::upper_bound(lst.begin(), lst.end(), nValue);
    lst.insert(it, nValue);
}

// True when all keys hold the same run of consecutive values, whose length goes to nCount:
// {0:[1,2], 1:[1,2]} gives 2. An empty map passes with a count of 0. The keys themselves are not
// tested for gaps; the second map in SpliceScreens does that.
bool WallWnd::IsMatrix(const std::map<int, QList<int>>& mapSorted, int& nCount)
{
    nCount = 0;
    if (mapSorted.empty())
        return true;
    const QList<int>& lstFirst = mapSorted.begin()->second;
    if (lstFirst.isEmpty())
        return false;
    for (int i = 1; i < lstFirst.size(); ++i)
    {
        if (lstFirst.at(i) != lstFirst.at(i - 1) + 1)
            return false;
    }
    for (const auto& entry : mapSorted)
    {
        if (entry.second != lstFirst)
            return false;
    }
    nCount = lstFirst.size();
    return true;
}

// Checks the whole rectangle before changing anything, so a refusal leaves the grid as it was.
// Afterwards the origin holds the spans and the list of hidden cells, and each hidden cell points
// back to it; RestoreSplicedScreen relies on these spans to find them. The hidden cells keep their
// map entries and bindings.
bool WallWnd::SpliceCells(int nRow, int nCol, int nColSpan, int nRowSpan)
{
    if (nColSpan < 1 || nRowSpan < 1)
        return false;
    WallCfgPane* pOrigin = GetPane(nRow, nCol);
    if (!pOrigin)
        return false;
    // Every cell of the rectangle must be there and free of other splices.
    for (int r = nRow; r < nRow + nRowSpan; ++r)
    {
        for (int c = nCol; c < nCol + nColSpan; ++c)
        {
            const WallCfgPane* pPane = GetPane(r, c);
            if (!pPane || pPane->IsSpliced() || pPane->GetSpliceOrigin())
                return false;
        }
    }
    pOrigin->m_nColSpan = nColSpan;
    pOrigin->m_nRowSpan = nRowSpan;
    for (int r = nRow; r < nRow + nRowSpan; ++r)
    {
        for (int c = nCol; c < nCol + nColSpan; ++c)
        {
            WallCfgPane* pPane = GetPane(r, c);
            ui->gridLayout->removeWidget(pPane);
            if (pPane == pOrigin)
                continue;
            pPane->hide();
            pPane->m_pSpliceOrigin = pOrigin;
            pOrigin->m_lstSplice.append(pPane);
            // A hidden cell leaves the selection.
            if (m_lstSelected.removeAll(pPane) > 0)
                pPane->SetSelected(false);
        }
    }
    // Qt takes the row span before the column span, the reverse of the order in SpliceCells.
    ui->gridLayout->addWidget(pOrigin, nRow, nCol, nRowSpan, nColSpan);
    pOrigin->SetBindState(pOrigin->IsBound(), pOrigin->GetBindText());
    return true;
}

// The pointer is looked up among the current cells by address before it is used, so one left from
// an earlier grid does nothing.
void WallWnd::RestoreSplicedScreen(WallCfgPane* pScreen)
{
    if (!pScreen || !PanesInOrder().contains(pScreen))
        return;
    const int nRow = pScreen->GetRow();
    const int nCol = pScreen->GetCol();
    ui->gridLayout->removeWidget(pScreen);
    for (int r = nRow; r < nRow + pScreen->GetRowSpan(); ++r)
    {
        for (int c = nCol; c < nCol + pScreen->GetColSpan(); ++c)
        {
            WallCfgPane* pPane = GetPane(r, c);
            if (!pPane)
                continue;
            ui->gridLayout->addWidget(pPane, r, c, 1, 1);
            pPane->m_pSpliceOrigin = nullptr;
            pPane->show();
        }
    }
    pScreen->m_nColSpan = 1;
    pScreen->m_nRowSpan = 1;
    pScreen->m_lstSplice.clear();
    pScreen->SetBindState(pScreen->IsBound(), pScreen->GetBindText());
}

void WallWnd::UnspliceScreen()
{
    if (m_lstSelected.size() != 1)
        return;
    RestoreSplicedScreen(m_lstSelected.first());
    ClearSelection();
}

// Each out pointer may be null. Without splice support only pbSupport is written, so the other two
// keep the caller's values. Two or more selected cells enable the action whatever their shape,
// since SpliceScreens checks that; a single cell enables it only when it is spliced.
void WallWnd::GetSpliceState(bool* pbSupport, bool* pbUnsplice, bool* pbEnable) const
{
    if (m_capability.IsSplice() == 0)
    {
        if (pbSupport)
            *pbSupport = false;
        return;
    }
    bool bUnsplice = false;
    bool bEnable = false;
    if (m_lstSelected.size() > 1)
    {
        bEnable = true;
    }
    else if (m_lstSelected.size() == 1 && m_lstSelected.first() && m_lstSelected.first()->IsSpliced())
    {
        bUnsplice = true;
        bEnable = true;
    }
    if (pbSupport)
        *pbSupport = true;
    if (pbUnsplice)
        *pbUnsplice = bUnsplice;
    if (pbEnable)
        *pbEnable = bEnable;
}

// ---- the wall's windows --------------------------------------------------------------

void WallWnd::QuerySceneWnds(WALL_ID lWallId)
{
    // Reads into a local list and swaps it in on success, so a failed call leaves the windows read
    // before.
    std::list<CVideoWallSceneWndBean> lstWnd;
    if (CServiceManager::GetInstance()->VideoWallGetSceneWndList(lWallId, lstWnd) != 0)
        return;
    // The window records carry no flag that would set windows of RXC units
    // and decoding cards apart: every window counts on every kind of wall.
    m_lstSceneWnd.swap(lstWnd);
}

void WallWnd::LoadSceneWindows()
{
    QuerySceneWnds(m_wallInfo.lWallId);
}

// The capability comes from SetWallInfo, which therefore has to run first, and the splices are
// laid over its freshly built cells: an area already spliced is refused by SpliceCells and logged.
void WallWnd::LoadSplices()
{
    if (m_capability.IsRoaming() != 0)
        return;
    QuerySceneWnds(m_wallInfo.lWallId);
    ApplySpliceWnds(m_lstSceneWnd);
}

void WallWnd::LoadSplicesFrom(const std::list<CVideoWallSceneWndBean>& lstWnd)
{
    if (m_capability.IsRoaming() != 0)
        return;
    m_lstSceneWnd = lstWnd;
    ApplySpliceWnds(m_lstSceneWnd);
}

// A window at left 10080, top 0, sized 20160 x 10080 spans 2 columns and 1 row and starts at
// column 1, row 0.
void WallWnd::ApplySpliceWnds(const std::list<CVideoWallSceneWndBean>& lstWnd)
{
    for (const CVideoWallSceneWndBean& oWnd : lstWnd)
    {
        const QRectF& rc = oWnd.m_rcWnd;
        const int nColSpan = Screens(rc.width());
        const int nRowSpan = Screens(rc.height());
        if (nColSpan <= 1 && nRowSpan <= 1)
            continue;
        const int nTop = Screens(rc.top());
        const int nLeft = Screens(rc.left());
        // Only whole rectangles of this grid's cells become splices.
        if (rc.top() < 0 || rc.left() < 0 || nColSpan < 1 || nRowSpan < 1 || nTop + nRowSpan > m_wallInfo.nRows
            || nLeft + nColSpan > m_wallInfo.nColumns || !SpliceCells(nTop, nLeft, nColSpan, nRowSpan))
        {
            WallLog(kSource, 3, __LINE__,
                    QStringLiteral("Window %1 (%2, %3, %4 x %5) is not a splice of this %6 x %7 wall")
                        .arg(oWnd.m_nWndId)
                        .arg(rc.left())
                        .arg(rc.top())
                        .arg(rc.width())
                        .arg(rc.height())
                        .arg(m_wallInfo.nRows)
                        .arg(m_wallInfo.nColumns));
        }
    }
}

// Works in three steps: lists the windows the grid should have, pairs them with the windows read
// last, then deletes and adds the difference. The read list has to be loaded beforehand, or no
// existing window is recognised and each is added as new.
int WallWnd::OpenBoundWindows(WALL_ID lWallId, int nMode)
{
    if (m_capability.IsRoaming() != 0)
        return 0;

    // One window per shown bound cell. Whether a cell is shown is the grid's
    // own state (hidden by a splice), not the widget's: a grid that is not on
    // screen settles the same windows.
    std::list<CVideoWallSceneWndInfo> lstNew;
    for (WallCfgPane* pPane : PanesInOrder())
    {
        if (!pPane->IsBound() || pPane->GetSpliceOrigin())
            continue;
        CVideoWallSceneWndInfo oWnd;
        const double dLeft = pPane->GetCol() * kUnits;
        const double dTop = pPane->GetRow() * kUnits;
        // Corner points, not sizes: a splice 2 columns wide at column 1, row 0 runs from 10080 to
        // 30240 across and from 0 to 10080 down.
        oWnd.m_rcWnd = QRectF(QPointF(dLeft, dTop), QPointF((pPane->GetCol() + pPane->GetColSpan()) * kUnits,
                                                             (pPane->GetRow() + pPane->GetRowSpan()) * kUnits));
        oWnd.m_lDevId = m_wallInfo.nType == VIDEOWALL_TYPE_RXC ? m_wallInfo.lDevId : pPane->GetChannelId();
        lstNew.push_back(oWnd);
    }

    // Numbers run from 1 to the count of wanted windows, and kept windows take theirs out. Of
    // three wanted windows with number 2 kept, the two new ones get 1 and 3.
    std::list<int> lstFreeNo;
    for (int i = 1; i <= static_cast<int>(lstNew.size()); ++i)
        lstFreeNo.push_back(i);

    std::list<CVideoWallSceneWndInfo> lstKept;
    std::list<CBatchTaskResult> lstDel;
    for (const CVideoWallSceneWndBean& oOld : m_lstSceneWnd)
    {
        // Same area and same device id; an id of 0 or less on either side matches any.
        auto itMatch = std::find_if(lstNew.begin(), lstNew.end(), [&oOld](const CVideoWallSceneWndInfo& oWnd) {
            return oWnd.m_rcWnd == oOld.m_rcWnd
                   && (oWnd.m_lDevId <= 0 || oOld.m_lDevId <= 0 || oWnd.m_lDevId == oOld.m_lDevId);
        });
        if (itMatch != lstNew.end())
        {
            lstFreeNo.remove(oOld.m_nWndNo);
            // Each wanted window pairs with one old window at most, so a second old one on the
            // same area goes to the delete list.
            lstNew.erase(itMatch);
            lstKept.push_back(oOld);
            continue;
        }
        CBatchTaskResult oItem;
        oItem.lId = oOld.m_nWndId;
        lstDel.push_back(oItem);
    }
    for (CVideoWallSceneWndInfo& oWnd : lstNew)
    {
        if (lstFreeNo.empty())
            break;
        oWnd.m_nWndNo = lstFreeNo.front();
        lstFreeNo.pop_front();
    }
    // Filled before any write, so mode 2 returns with the result ready for GetSpliceWnds.
    m_lstSpliceWnd = lstKept;
    m_lstSpliceWnd.insert(m_lstSpliceWnd.end(), lstNew.begin(), lstNew.end());
    if (nMode == 2)
        return 0;

    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nRet = 0;
    // Old windows go first, and nothing is added when that fails.
    if (!lstDel.empty())
        nRet = pSvc->VideoWallDelSceneWnd(lWallId, lstDel);
    if (nRet == 0 && !lstNew.empty())
    {
        nRet = pSvc->VideoWallAddSceneWnds(lWallId, lstNew);
        // The added windows now carry the ids the service gave them.
        if (nRet == 0)
        {
            m_lstSpliceWnd = lstKept;
            m_lstSpliceWnd.insert(m_lstSpliceWnd.end(), lstNew.begin(), lstNew.end());
        }
    }
    if (nRet != 0)
        ShowErrNotice(nRet);
    return nRet;
}

std::list<CVideoWallSceneWndInfo> WallWnd::GetSpliceWnds() const
{
    if (!m_lstSpliceWnd.empty())
        return m_lstSpliceWnd;
    return std::list<CVideoWallSceneWndInfo>(m_lstSceneWnd.begin(), m_lstSceneWnd.end());
}
