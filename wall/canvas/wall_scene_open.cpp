// Opening and editing windows on the wall canvas: one window over a band, a
// dropped-on screen or typed coordinates, the windows of a split layout, moved
// and resized windows, window panes, their layer order, snapping and the
// minimum window size.

#include "wall_scene.h"
#include "wall_scene_p.h"

#include "customwall.h"
#include "wall_customscreen.h"
#include "wall_pane.h"
#include "wall_screen.h"
#include "wall_screeninfo.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeviewex.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <list>

using namespace wall_scene_p;

namespace {

// A corner this close to a screen edge lands on it (position units).
const double kSnapCell = 500;
// Split edges this close to a screen boundary land on it; only the first
// boundaries of either direction are snapped.
const double kSnapSplit = 108;
// SnapToScreens counts from 1 up to and including this value, so the wall's own edge at 0 is no
// target and neither is a boundary at 9 * WALL_POS_UNITS.
const int kSnapBoundaries = 8;
// The custom rows x columns split.
const int kLayoutCustomGrid = 21;
// Lies inside the range 0 to 20 that SplitScene accepts but is excluded there by name, so asking
// for it returns before any window is closed.
const int kLayoutNoGeometry = 5;

// Temporary ids of windows that exist only in the canvas (alarm-to-wall task
// editor): one counter for the whole process, counting down from -1.
int g_nNextTempWndId = -1;

// Hands out the value before decrementing: the first call gives -1, the next -2. Since the counter
// is shared by every canvas in the process, two canvases never hold the same temporary id. It is a
// plain int without a lock, so calls have to stay on one thread.
int NextTempWndId()
{
    return g_nNextTempWndId--;
}

// Tree nodes a drop on the canvas takes: channels to play, sequences to run.
bool IsDropNode(int nNode)
{
    // dragEnterEvent and dropEvent both ask this test, so a kind of node added here also needs its
    // own branch at the end of dropEvent, where whatever is neither a sequence nor a camera is
    // played as a local input.
    return nNode == TREE_NODE_CAMERA || nNode == TREE_NODE_LOCAL_INPUT || nNode == TREE_NODE_SEQUENCE;
}

void NoticeWndLimit()
{
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::Kind::Info, QCoreApplication::translate("WallScene", "The number of windows exceeds the upper limit.")));
}

// Whether the area is a usable window rectangle.
bool IsUsableArea(const QRectF& oArea)
{
    // The finite test is needed for all four values: an infinite width would pass the > 0
    // comparison, and x and y have no range test that would catch a NaN from a conversion.
    return std::isfinite(oArea.x()) && std::isfinite(oArea.y()) && std::isfinite(oArea.width())
           && std::isfinite(oArea.height()) && oArea.width() > 0 && oArea.height() > 0;
}

} // namespace

// ---- window panes -----------------------------------------------------------

WallScreen* WallScene::CreateScreen(CVideoWallSceneWndBean& oBean, bool bDeferPanes)
{
    // Has to happen before the pane is built, because the record is handed to the WallScreen
    // constructor. In a scene of this type the window takes the scene's sequence id whatever the
    // record held.
    if (m_oScene.m_nSeqType == 1)
        oBean.m_lSeqId = m_oScene.m_lSeqId;

    // The pane gets the addresses of the wall extents and of the capability record, not values, so
    // these members must stay in place for as long as the pane uses them.
    auto* pScreen = new WallScreen(&m_lMaxXPos, &m_lMaxYPos, m_oWallInfo.lWallId, oBean, &m_oCapability,
                                   m_oWallInfo.GetType(), m_nSceneMode, this, bDeferPanes);
    pScreen->SetShowWndCode(m_bShowWndCode);
    pScreen->SetKvmMode(m_bKvmMode);

    // The newest pane becomes the target of the delayed refresh: OnRefreshAllDelay works on this
    // pointer, and RemoveScreens clears it when that pane goes.
    m_pDelayRefreshScreen = pScreen;

    connect(pScreen, &WallScreen::screen_moved, this, &WallScene::OnScreenMoved);
    connect(pScreen, &WallScreen::ScreenSelected, this, &WallScene::OnScreenSelected);
    connect(pScreen, &WallScreen::sel_chn, this, &WallScene::sel_chn);
    connect(pScreen, &WallScreen::start_preview, this, &WallScene::OnStartPreview);
    connect(pScreen, &WallScreen::support_ptz, this, &WallScene::OnSupportPtz);
    connect(pScreen, &WallScreen::show_ptz, this, &WallScene::OnShowPtz);
    connect(pScreen, &WallScreen::pane_double_click, this, &WallScene::OnPaneDoubleClicked);
    connect(pScreen, &WallScreen::close_screen, this, &WallScene::OnScreenClosed);
    connect(pScreen, &WallScreen::maximize_wnd, this, &WallScene::OnMaxWnd);
    connect(pScreen, &WallScreen::edit_screen, this, &WallScene::OnEditScreen);
    connect(pScreen, &WallScreen::wnd_to_top, this, &WallScene::OnScreenToTop);
    connect(pScreen, &WallScreen::wnd_to_bottom, this, &WallScene::OnScreenToBottom);
    connect(pScreen, &WallScreen::batch_play, this, &WallScene::OnBatchPlay);
    connect(pScreen, &WallScreen::finish_playback, this, &WallScene::finish_playback);
    connect(pScreen, &WallScreen::refresh_play_time, this, &WallScene::refresh_play_time);
    connect(pScreen, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(pScreen, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(pScreen, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(pScreen, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(pScreen, &WallScreen::alarm_screen_changed, this, &WallScene::alarm_screen_changed);
    connect(pScreen, &WallScreen::refresh_audioInfo, this, &WallScene::OnRefreshAudioInfo);
    // These two connections run the other way, from the canvas to the pane. RemoveScreens
    // therefore disconnects in both directions, and a new connection of either kind is covered by
    // that.
    connect(this, &WallScene::show_screen_coord, pScreen, &WallScreen::OnShowCoord);
    connect(this, &WallScene::sig_preview_all, pScreen, &WallScreen::sig_preview_all);

    SetPaneMinSize(pScreen);
    // The pane joins at the end of the list whatever its layer is. The list is in layer order
    // again only after SortByLayer, which OpenWnd and OpenWnds call once this method returns.
    m_lstScreen.append(pScreen);

    // Placing comes before show(), so the pane first appears at its final rectangle instead of
    // jumping there.
    PlaceScreen(pScreen);
    pScreen->UpdateCoord();
    pScreen->show();
    pScreen->SetDrawing(m_bRightDown);
    // A playing alarm task's text stays over the windows.
    RaiseAlarmText();
    return pScreen;
}

void WallScene::PlaceScreen(WallScreen* pScreen)
{
    // A maximised window is shown over a larger rectangle; its record keeps
    // its own area.
    const CVideoWallSceneWndBean& oStored = pScreen->GetWndBean();
    if (oStored.m_nMaxState == WALL_MAX_SCREENS)
        pScreen->SetWndArea(GetCoveredScreens(oStored.m_rcWnd), false);
    else if (oStored.m_nMaxState == WALL_MAX_WALL)
        pScreen->SetWndArea(GetWholeWall(), false);
    else
        pScreen->SetWndArea(oStored.m_rcWnd, true);
}

// Grows a window to the outer edges of the screens that hold its top left and bottom right
// corners. Only the first matching cell counts for each corner, and a corner that lies in no cell
// leaves its two sides as they were.
QRectF WallScene::GetCoveredScreens(const QRectF& oArea) const
{
    QRectF oCovered = oArea;
    // The corners are moved one unit inwards so that a corner on the border between two screens is
    // not matched to the neighbour. With screens at 0 to 10000 and 10000 to 20000, a window from
    // 10000 to 20000 is looked up at 10001 and 19999, both in the second screen.
    const QPointF ptTopLeft(oArea.left() + 1, oArea.top() + 1);
    const QPointF ptBottomRight(oArea.right() - 1, oArea.bottom() - 1);
    for (const WallCell& oCell : m_lstCell) {
        if (ContainsWithEdges(oCell.oPosRect, ptTopLeft)) {
            oCovered.setLeft(oCell.oPosRect.left());
            oCovered.setTop(oCell.oPosRect.top());
            break;
        }
    }
    for (const WallCell& oCell : m_lstCell) {
        if (ContainsWithEdges(oCell.oPosRect, ptBottomRight)) {
            oCovered.setRight(oCell.oPosRect.right());
            oCovered.setBottom(oCell.oPosRect.bottom());
            break;
        }
    }
    return oCovered;
}

QRectF WallScene::GetWholeWall() const
{
    return QRectF(0, 0, double(m_lMaxXPos), double(m_lMaxYPos));
}

// Puts the list into layer order, lowest first, and makes the stacking on the canvas follow it.
// Methods that change a layer or add a window call this afterwards. Layers that have left the
// permitted range are renumbered only at the end, when the list is already in the order to be
// kept.
void WallScene::SortByLayer()
{
    bool bOutOfRange = false;
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        const int nLayer = pScreen->GetLayer();
        if (nLayer > LAYER_HIGHEST || nLayer < LAYER_LOWEST)
            bOutOfRange = true;
    }
    // Of equal layers the one nearer the front of the list stays first.
    std::stable_sort(m_lstScreen.begin(), m_lstScreen.end(),
                     [](WallScreen* a, WallScreen* b) { return a->GetLayer() < b->GetLayer(); });

    // A higher layer lies above a lower one (windows already lying so are
    // left alone: a raise in place repaints the whole canvas).
    QList<QWidget*> lstWidget;
    lstWidget.reserve(m_lstScreen.size());
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        lstWidget.append(pScreen);
    // Relies on the sort above: the list is passed lowest layer first, so the last window in it
    // ends on top.
    WallPaneBase::RaiseInOrder(lstWidget);
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        pScreen->RaisePanes();
    RaiseAlarmText();

    if (!bOutOfRange)
        return;
    // Renumber from the middle of the range, keeping the order.
    m_nNextLayer = LAYER_FIRST;
    // Runs over a copy, because SetWndLayer calls the service and may show an error notice, and a
    // change to m_lstScreen meanwhile must not disturb the loop. Three windows get LAYER_FIRST,
    // LAYER_FIRST + 1 and LAYER_FIRST + 2, which leaves m_nNextLayer at LAYER_FIRST + 3 for the
    // next window.
    const QList<WallScreen*> lstScreen = m_lstScreen;
    for (WallScreen* pScreen : lstScreen)
        SetWndLayer(pScreen, m_nNextLayer++);
}

// The minimum is given in pixels while the area is in position units. With own screen sizes the
// area is converted to pixels, enlarged and converted back; otherwise the minimum itself is scaled
// to units. Either way a window grows to the right and downwards first and is pushed back only
// when it would leave the wall.
void WallScene::ApplyMinSize(QRectF& oArea)
{
    const qint64 mw = m_oCapability.nMinWndWidth;
    const qint64 mh = m_oCapability.nMinWndHeight;
    int w = 0;
    int h = 0;
    // A zero in either direction makes the product zero and means there is no minimum to apply.
    // This return also skips the ClampToWall call at the end, so the area then leaves exactly as
    // it came.
    if (mw * mh == 0 || CCommonUtil::GetRealPixel(m_oWallInfo.nVideoFmt, w, h) == 0 || w <= 0 || h <= 0)
        return;

    if (HasOwnSizes()) {
        QRectF oPixel;
        OnPos2Pixel(oArea, oPixel);
        if (mw > oPixel.width()) {
            oPixel.setRight(oPixel.left() + mw);
            if (oPixel.right() > m_nRealWidth) {
                // With a wall 3840 pixels wide, a minimum of 400 and a left edge at 3600, the
                // right edge would be 4000. The window is moved to 3439 and 3839 instead, which
                // keeps its width of 400.
                oPixel.setLeft(m_nRealWidth - 1 - mw);
                oPixel.setRight(m_nRealWidth - 1);
            }
        }
        if (mh > oPixel.height()) {
            oPixel.setBottom(oPixel.top() + mh);
            if (oPixel.bottom() > m_nRealHeight) {
                oPixel.setTop(m_nRealHeight - 1 - mh);
                oPixel.setBottom(m_nRealHeight - 1);
            }
        }
        OnPixel2Pos(oPixel, oArea);
    } else {
        // w and h are the pixel size of one screen, which spans WALL_POS_UNITS. A minimum of 192
        // pixels on a screen 1920 wide is thus a tenth of WALL_POS_UNITS, rounded down by the
        // integer division.
        const qint64 mwp = mw * WALL_POS_UNITS / w;
        const qint64 mhp = mh * WALL_POS_UNITS / h;
        if (oArea.width() < mwp) {
            oArea.setRight(oArea.left() + mwp);
            if (oArea.right() > m_lMaxXPos) {
                oArea.setLeft(double(m_lMaxXPos - mwp));
                oArea.setRight(double(m_lMaxXPos));
            }
        }
        if (oArea.height() < mhp) {
            oArea.setBottom(oArea.top() + mhp);
            if (oArea.bottom() > m_lMaxYPos) {
                oArea.setTop(double(m_lMaxYPos - mhp));
                oArea.setBottom(double(m_lMaxYPos));
            }
        }
    }
    // Needed when the minimum is larger than the wall. With 12000 units required on a wall of
    // 10000, the left edge was set to -2000; clamping makes it 0, and the window ends as wide as
    // the wall.
    ClampToWall(oArea);
}

// Tests the four corners, cut to whole units, against the cells without a bound channel. An
// unbound cell that lies wholly inside the window touches no corner and does not count. The area
// is only read, although it is passed by non-const reference.
bool WallScene::IsOnUnboundCell(QRectF& oArea)
{
    const QPointF lstCorner[] = {
        QPointF(qint64(oArea.left()), qint64(oArea.top())),
        QPointF(qint64(oArea.right()), qint64(oArea.bottom())),
        QPointF(qint64(oArea.left()), qint64(oArea.bottom())),
        QPointF(qint64(oArea.right()), qint64(oArea.top())),
    };
    for (const QPointF& pt : lstCorner) {
        for (const WallCell& oCell : qAsConst(m_lstCell)) {
            if (oCell.lBindChnId <= 0 && ContainsWithEdges(oCell.oPosRect, pt))
                return true;
        }
    }
    return false;
}

// ---- geometry ---------------------------------------------------------------

void WallScene::SnapPoint(const QRectF& oCell, QPointF& pt)
{
    // A point outside the cell is left alone, so SnapToCells can offer the same point to each cell
    // in turn.
    if (!ContainsWithEdges(oCell, pt))
        return;
    // The two directions are handled independently, and the comparison is strict. In a cell from 0
    // to 10000, x = 300 goes to 0 and x = 9600 to 10000, while x = 500 stays.
    if (pt.x() - oCell.left() < kSnapCell)
        pt.setX(oCell.left());
    else if (oCell.right() - pt.x() < kSnapCell)
        pt.setX(oCell.right());
    if (pt.y() - oCell.top() < kSnapCell)
        pt.setY(oCell.top());
    else if (oCell.bottom() - pt.y() < kSnapCell)
        pt.setY(oCell.bottom());
}

// Snaps the two corners that define the rectangle, which moves all four sides. In a small window
// both corners can land on the same edge and leave no width; ApplyMinSize, which OpenWnd and
// EditWndArea call next, widens it again where a minimum is known, so that order matters.
void WallScene::SnapToCells(QRectF& oArea)
{
    for (const WallCell& oCell : qAsConst(m_lstCell)) {
        // Read afresh from the area for each cell, so a corner moved by one cell is carried on to
        // the next. setTopLeft and setBottomRight move just their own corner and leave the
        // opposite one in place.
        QPointF ptTopLeft = oArea.topLeft();
        SnapPoint(oCell.oPosRect, ptTopLeft);
        oArea.setTopLeft(ptTopLeft);
        QPointF ptBottomRight = oArea.bottomRight();
        SnapPoint(oCell.oPosRect, ptBottomRight);
        oArea.setBottomRight(ptBottomRight);
    }
}

// Trims the sides that stick out and does not shift the rectangle: one from -200 to 800 becomes 0
// to 800 and is 200 units narrower.
void WallScene::ClampToWall(QRectF& oArea)
{
    if (oArea.left() < 0)
        oArea.setLeft(0);
    if (oArea.top() < 0)
        oArea.setTop(0);
    if (oArea.right() > m_lMaxXPos)
        oArea.setRight(double(m_lMaxXPos));
    if (oArea.bottom() > m_lMaxYPos)
        oArea.setBottom(double(m_lMaxYPos));
}

// Fits a requested area to what the wall's open mode permits and names the device to open it on. A
// false result means no window may be opened there, and the caller must then use neither output.
bool WallScene::PlaceWnd(QRectF& oArea, COMMON_ID& lDevId)
{
    const bool bRxc = m_oWallInfo.GetType() == VIDEOWALL_TYPE_RXC;
    // Corners are looked up by whole units.
    const QPointF ptTopLeft(std::trunc(oArea.left()), std::trunc(oArea.top()));
    const QPointF ptBottomRight(std::trunc(oArea.right()), std::trunc(oArea.bottom()));
    switch (m_oCapability.nOpenMode) {
    case WALL_OPEN_PER_SCREEN:
        // Only the top left corner decides in this mode: the window takes over the whole first
        // cell found there, however far the request reached, and the device is the channel bound
        // to that cell.
        for (const WallCell& oCell : qAsConst(m_lstCell)) {
            if (ContainsWithEdges(oCell.oPosRect, ptTopLeft)) {
                oArea = oCell.oPosRect;
                lDevId = oCell.lBindChnId;
                return true;
            }
        }
        return false;
    case WALL_OPEN_WHOLE_SCREENS:
        if (!bRxc) {
            Log(4, __LINE__, QStringLiteral("Open window multi monitor, but is not rxc."));
            return false;
        }
        lDevId = m_oWallInfo.lDevId;
        // The two corners are looked up separately, so an area from the middle of one screen to
        // the middle of the next grows to cover both. Both points were taken before oArea changes,
        // so the first loop cannot influence the second.
        for (const WallCell& oCell : qAsConst(m_lstCell)) {
            if (ContainsWithEdges(oCell.oPosRect, ptTopLeft)) {
                oArea.setTopLeft(oCell.oPosRect.topLeft());
                break;
            }
        }
        for (const WallCell& oCell : qAsConst(m_lstCell)) {
            if (ContainsWithEdges(oCell.oPosRect, ptBottomRight)) {
                oArea.setBottomRight(oCell.oPosRect.bottomRight());
                break;
            }
        }
        return true;
    case WALL_OPEN_ANYWHERE:
        if (!bRxc) {
            Log(4, __LINE__, QStringLiteral("Open window anywhere, but is not rxc."));
            return false;
        }
        lDevId = m_oWallInfo.lDevId;
        return true;
    default:
        return false;
    }
}

QRectF WallScene::GetLayoutRect(int nRows, int nCols, int nRow, int nCol, int nRowSpan, int nColSpan)
{
    // Guards the divisions below; the caller gets an empty rectangle for a grid without rows or
    // columns.
    if (nRows <= 0 || nCols <= 0)
        return QRectF();
    const qint64 lWidth = GetDrawWidth();
    const qint64 lHeight = GetDrawHeight();
    // Each edge is computed from the full width or height and not by adding up cell sizes, so
    // neighbours share exactly the same value. With a width of 1000 and 3 columns, the right edge
    // of column 0 and the left edge of column 1 are both 1 * 1000 / 3.
    const QPointF ptTopLeft(double(nCol * lWidth) / nCols, double(nRow * lHeight) / nRows);
    const QPointF ptBottomRight(double((nCol + nColSpan) * lWidth) / nCols,
                                double((nRow + nRowSpan) * lHeight) / nRows);
    return ScreenToPosRect(QRectF(ptTopLeft, ptBottomRight));
}

void WallScene::SnapEdges(QList<QRectF>& lstArea, int n)
{
    // One boundary value serves for both directions, since a screen spans WALL_POS_UNITS across as
    // well as down. The limit is inclusive: an edge 108 units away moves, one 109 away stays.
    const double dEdge = double(n) * WALL_POS_UNITS;
    auto near = [dEdge](double d) { return std::fabs(d - dEdge) <= kSnapSplit; };
    for (QRectF& oArea : lstArea) {
        if (near(oArea.left()))
            oArea.setLeft(dEdge);
        if (near(oArea.top()))
            oArea.setTop(dEdge);
        if (near(oArea.right()))
            oArea.setRight(dEdge);
        if (near(oArea.bottom()))
            oArea.setBottom(dEdge);
    }
}

// Areas from GetLayoutRect are divided in canvas coordinates and then converted, so an edge meant
// for a screen boundary can miss it slightly. This brings such edges back onto the boundary.
void WallScene::SnapToScreens(QList<QRectF>& lstArea)
{
    for (int n = 1; n <= kSnapBoundaries; ++n)
        SnapEdges(lstArea, n);
}

// ---- window numbers and limits ------------------------------------------------

int WallScene::GetFreeWndNo()
{
    // The scene list follows the panes: windows may have come and gone since
    // it was last assembled.
    CollectScene();
    QList<int> lstUsed;
    for (const CVideoWallSceneWndBean& oWnd : m_oScene.m_lstWnd)
        lstUsed << oWnd.m_nWndNo;
    // Finds the lowest free number from 1 upwards, so gaps are filled first: with 1, 2 and 4 in
    // use the result is 3.
    int nNo = 1;
    while (lstUsed.contains(nNo))
        ++nNo;
    return nNo;
}

// Counts sub-windows, not windows: a window with one sub-window and another split into four give
// 5. The limit nMaxWnd is compared with this sum in OpenWnd and CheckLayoutWndCount.
int WallScene::GetSubWndCount()
{
    int nCount = 0;
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        nCount += CCommonUtil::GetWndCountByViewLayout(pScreen->GetLayout());
    return nCount;
}

bool WallScene::CheckLayoutWndCount(WallScreen* pScreen, VIDEO_LAYOUT_E enNew)
{
    if (m_oWallInfo.GetType() != VIDEOWALL_TYPE_RXC)
        return true;
    if (!pScreen) {
        Log(4, __LINE__, QStringLiteral("pCurScreen is null"));
        return false;
    }
    const int nOld = CCommonUtil::GetWndCountByViewLayout(pScreen->GetLayout());
    const int nNew = CCommonUtil::GetWndCountByViewLayout(enNew);
    // The window's present sub-windows are already in the total and have to be taken out again.
    // With a limit of 16 and 14 in use, going from 1 to 4 sub-windows gives 14 + 4 - 1 = 17 and is
    // refused; the notice is shown here, so a caller need not add one.
    if (m_oCapability.nMaxWnd >= GetSubWndCount() + nNew - nOld)
        return true;
    NoticeWndLimit();
    return false;
}

// ---- opening windows ----------------------------------------------------------

bool WallScene::OpenWnd(QRectF& oArea, COMMON_ID lDevId, bool bExact)
{
    // An exact area was typed in and must not jump to a screen edge. The minimum size is still
    // enforced on it.
    if (!bExact)
        SnapToCells(oArea);
    ApplyMinSize(oArea);

    // Checked before the service is asked and before a number or layer is taken. The new window
    // counts as one sub-window, so with a limit of 16 it opens at 15 in use but not at 16.
    if (m_oWallInfo.GetType() == VIDEOWALL_TYPE_RXC && GetSubWndCount() >= m_oCapability.nMaxWnd) {
        NoticeWndLimit();
        return false;
    }

    CVideoWallSceneWndBean oWnd;
    oWnd.m_rcWnd = oArea;
    oWnd.m_lDevId = lDevId;
    oWnd.m_nWndNo = GetFreeWndNo();
    // Taking the next layer puts the window above the others. The counter also advances when the
    // service then refuses the window; the gap does no harm to the order, and SortByLayer
    // renumbers once the range is left.
    oWnd.m_nLayer = m_nNextLayer++;

    if (m_nSceneMode == 2) {
        oWnd.m_nWndId = NextTempWndId();
    } else {
        // A reference to the base part of oWnd, not a copy, so anything the service call writes
        // into the record is there when CreateScreen receives oWnd.
        CVideoWallSceneWndInfo& oInfo = oWnd;
        const int nRet = CServiceManager::GetInstance()->VideoWallAddSceneWnd(m_oWallInfo.lWallId, oInfo);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return false;
        }
    }

    if (WallScreen* pScreen = CreateScreen(oWnd)) {
        CollectScene();
        SortByLayer();
        // The new window has to be the selected one on return: dropEvent finds it through
        // GetSelScreen and GetSelPane to start playing in it.
        pScreen->SetSelected(true);
        OnScreenSelected(pScreen, false);
    }
    return true;
}

void WallScene::OpenWndByDrag(QPointF& p1, QPointF& p2)
{
    // p1 is taken as the top left and p2 as the bottom right corner without normalising, so the
    // caller has to order them. The clamp comes before PlaceWnd because that looks the corners up
    // in the cells, and a drag beyond the wall would find none.
    QRectF oArea(ScreenToPosPt(p1), ScreenToPosPt(p2));
    ClampToWall(oArea);
    COMMON_ID lDevId = -1;
    if (PlaceWnd(oArea, lDevId))
        OpenWnd(oArea, lDevId, false);
}

int WallScene::RunDialog(QDialog* pDlg)
{
    // A function set here replaces the modal loop. It has to return a QDialog result code, since
    // the callers compare it with QDialog::Accepted.
    if (m_fnRunDialog)
        return m_fnRunDialog(pDlg);
    return pDlg->exec();
}

// Runs the coordinate dialog, which works in output pixels, and returns the result in position
// units. oArea is written only on success, so after a cancel or an unusable entry the caller's
// value is unchanged. Without a preset the dialog starts with its own values.
bool WallScene::AskWndArea(const QRectF* pPreset, QRectF& oArea)
{
    WallScreenInfo oDlg(&m_oCapability.nMinWndWidth, &m_oCapability.nMinWndHeight, &m_nRealWidth, &m_nRealHeight,
                        nullptr);
    if (pPreset) {
        QRectF oPixel;
        OnPos2Pixel(*pPreset, oPixel);
        oDlg.SetRect(oPixel);
    }
    const QMetaObject::Connection oConn =
        connect(&oDlg, &WallScreenInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);

    if (m_pPreview) {
        // Starts without any size, so nothing is seen of the frame until the dialog reports an
        // area and OnWndAreaChanged gives it a place.
        m_pPreview->resize(0, 0);
        m_pPreview->show();
        m_pPreview->ShowOnTop();
    }
    emit show_screen_coord(true);

    const int nRet = RunDialog(&oDlg);

    // The coordinates, the preview and the connection are all undone before the result is looked
    // at, so a cancelled dialog leaves no trace on the canvas. A return added above this point
    // would break that.
    emit show_screen_coord(false);
    if (m_pPreview)
        m_pPreview->hide();
    disconnect(oConn);

    if (nRet != QDialog::Accepted)
        return false;
    QRectF oPixel;
    oDlg.GetRect(oPixel);
    QRectF oPos;
    OnPixel2Pos(oPixel, oPos);
    if (!IsUsableArea(oPos)) {
        // No output size known, or an empty rectangle: nothing to place.
        Log(4, __LINE__, QStringLiteral("Invalid window area (%1, %2, %3 x %4)")
                             .arg(oPixel.x()).arg(oPixel.y()).arg(oPixel.width()).arg(oPixel.height()));
        return false;
    }
    oArea = oPos;
    return true;
}

void WallScene::OpenWndByCoord()
{
    QRectF oArea;
    if (AskWndArea(nullptr, oArea))
        OpenWnd(oArea, -1, true);
}

void WallScene::OnWndAreaChanged(QRect& oArea)
{
    // Both values are divisors below.
    if (m_nRealWidth == 0 || m_nRealHeight == 0) {
        Log(4, __LINE__, QStringLiteral("Invalid param"));
        return;
    }
    if (!m_pPreview)
        return;
    // Converts output pixels to canvas pixels in 64-bit products. With an output 3840 wide drawn
    // over 960, a left edge at 1920 puts the preview at 480.
    const qint64 lWidth = GetDrawWidth();
    const qint64 lHeight = GetDrawHeight();
    m_pPreview->move(qRound(double(oArea.left() * lWidth) / m_nRealWidth),
                     qRound(double(oArea.top() * lHeight) / m_nRealHeight));
    m_pPreview->resize(qRound(double(oArea.width() * lWidth) / m_nRealWidth),
                       qRound(double(oArea.height() * lHeight) / m_nRealHeight));
}

// Builds the list of areas first, from a fixed layout or from rows and columns the user enters,
// and closes the present windows only when that list is complete. Up to then each return leaves
// the wall untouched.
void WallScene::SplitScene(VIDEO_LAYOUT_E enLayout)
{
    if (m_oCapability.nMaxWnd < CCommonUtil::GetWndCountByViewLayout(enLayout)) {
        NoticeWndLimit();
        return;
    }

    QList<QRectF> lstArea;
    const int nLayout = static_cast<int>(enLayout);
    if (nLayout >= 0 && nLayout <= 20 && nLayout != kLayoutNoGeometry) {
        WallScreen::LayoutGrid oGrid;
        if (!WallScreen::GetLayoutGrid(nLayout, oGrid))
            return;
        for (const WallScreen::PaneCell& oCell : qAsConst(oGrid.lstCells))
            lstArea << GetLayoutRect(oGrid.nRows, oGrid.nCols, oCell.nRow, oCell.nCol, oCell.nRowSpan,
                                     oCell.nColSpan);
    } else if (nLayout == kLayoutCustomGrid) {
        const int mw = m_oCapability.nMinWndWidth;
        const int mh = m_oCapability.nMinWndHeight;
        if (mw == 0 || mh == 0)
            return;
        int w = 0;
        int h = 0;
        if (CCommonUtil::GetRealPixel(m_oWallInfo.nVideoFmt, w, h) == 0 || w <= 0 || h <= 0) {
            if (m_oWallInfo.nVideoFmt != VIDEO_FMT_CUSTOM || !CustomScreenSize(m_oWallInfo, w, h)) {
                Log(4, __LINE__, QStringLiteral("Unknown screen size of format %1").arg(m_oWallInfo.nVideoFmt));
                return;
            }
        }
        // The most rows and columns whose windows keep the minimum size; a
        // minimum below one unit limits nothing but the window count.
        const qint64 lMinRowUnits = qint64(mh) * WALL_POS_UNITS / h;
        // A minimum height of 108 on a screen 1080 high is a tenth of WALL_POS_UNITS, so a wall
        // two screens high offers about 20 rows, or nMaxWnd if that is smaller.
        const qint64 lMinColUnits = qint64(mw) * WALL_POS_UNITS / w;
        const qint64 lMaxWnd = m_oCapability.nMaxWnd;
        const int nMaxRows = int(lMinRowUnits > 0 ? qMin(m_lMaxYPos / lMinRowUnits, lMaxWnd) : lMaxWnd);
        const int nMaxCols = int(lMinColUnits > 0 ? qMin(m_lMaxXPos / lMinColUnits, lMaxWnd) : lMaxWnd);

        CustomWall oDlg(m_oWallInfo.nRows, m_oWallInfo.nColumns, nMaxRows, nMaxCols, this);
        if (RunDialog(&oDlg) != QDialog::Accepted)
            return;
        int nRows = 0;
        int nCols = 0;
        oDlg.GetValues(&nRows, &nCols);
        if (nRows <= 0 || nCols <= 0) {
            Log(3, __LINE__, QStringLiteral("Invalid custom split %1 x %2").arg(nRows).arg(nCols));
            return;
        }
        // Rows and columns are each limited above, but their product is not: with a limit of 16, 5
        // rows and 5 columns may both be allowed and still give 25 windows.
        if (qint64(nRows) * nCols > m_oCapability.nMaxWnd) {
            NoticeWndLimit();
            return;
        }
        for (int i = 0; i < nRows; ++i) {
            for (int j = 0; j < nCols; ++j)
                lstArea << GetLayoutRect(nRows, nCols, i, j, 1, 1);
        }
    } else {
        return;
    }

    // The windows of the split replace all others; keep them when they
    // cannot be closed.
    if (!DeleteAllWnds())
        return;
    // Snapping is done here because OpenWnds takes the areas as they are and applies neither
    // snapping nor a minimum size.
    SnapToScreens(lstArea);
    COMMON_ID lDevId = m_oWallInfo.lDevId;
    OpenWnds(lstArea, lDevId);
}

void WallScene::OpenWnds(QList<QRectF>& lstArea, COMMON_ID& lDevId)
{
    if (lstArea.isEmpty())
        return;
    std::list<CVideoWallSceneWndInfo> lstWnd;
    // Numbers simply run from 1 without a search for free ones, which is right only because
    // SplitScene has closed all other windows before.
    int nNo = 1;
    for (const QRectF& oArea : qAsConst(lstArea)) {
        CVideoWallSceneWndInfo oWnd;
        oWnd.m_nLocked = 1;
        oWnd.m_rcWnd = oArea;
        oWnd.m_lDevId = lDevId;
        oWnd.m_nWndNo = nNo++;
        oWnd.m_nLayer = m_nNextLayer++;
        lstWnd.push_back(oWnd);
    }

    if (m_nSceneMode == 2) {
        for (CVideoWallSceneWndInfo& oWnd : lstWnd)
            oWnd.m_nWndId = NextTempWndId();
    } else {
        const int nRet = CServiceManager::GetInstance()->VideoWallAddSceneWnds(m_oWallInfo.lWallId, lstWnd);
        // All windows go to the service in one request. On an error no pane is created for any of
        // them, so the canvas is left empty after the preceding close.
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return;
        }
    }

    for (const CVideoWallSceneWndInfo& oWnd : lstWnd) {
        CVideoWallSceneWndBean oBean;
        // Only the base part is filled from the request; the members that CVideoWallSceneWndBean
        // adds keep the values a new record starts with.
        static_cast<CVideoWallSceneWndInfo&>(oBean) = oWnd;
        CreateScreen(oBean);
        SortByLayer();
    }
    CollectScene();
}

// ---- editing windows ------------------------------------------------------------

void WallScene::OnScreenMoved(CVideoWallSceneWndInfo& oWnd)
{
    EditWndArea(oWnd, false);
}

void WallScene::OnEditScreen(CVideoWallSceneWndInfo& oWnd)
{
    // The record is normally the pane's own; the pane may go (a notice, a
    // close) while the dialog runs.
    const int nWndId = oWnd.m_nWndId;
    WallScreen* pOwner = FindScreen(nWndId);
    const bool bPaneRecord = pOwner && &static_cast<CVideoWallSceneWndInfo&>(pOwner->GetWndBean()) == &oWnd;
    const QPointer<WallScreen> pGuard(pOwner);

    QRectF oArea;
    if (!AskWndArea(&oWnd.m_rcWnd, oArea))
        return;
    // Two tests are needed: the guard turns null once the pane is destroyed, while a pane taken
    // out by RemoveScreens still exists until deleteLater takes effect and is missing only from
    // the list. oWnd may be part of that pane, so it must not be touched before this check.
    if (bPaneRecord && (!pGuard || !m_lstScreen.contains(pGuard.data()))) {
        Log(3, __LINE__, QStringLiteral("Window %1 closed while its area was edited").arg(nWndId));
        return;
    }
    oWnd.m_rcWnd = oArea;
    EditWndArea(oWnd, true);
}

// Applies a new area to a window, with the service having the last word. The record is changed
// first and sent; on success the pane follows it, on refusal both go back to the area last held in
// m_oScene. That list therefore must not be reassembled between the change and the answer.
void WallScene::EditWndArea(CVideoWallSceneWndInfo& oWnd, bool bExact)
{
    if (!bExact)
        SnapToCells(oWnd.m_rcWnd);
    ApplyMinSize(oWnd.m_rcWnd);

    // A moved window is no longer maximised.
    const int nMaxState = oWnd.m_nMaxState;
    if (nMaxState == WALL_MAX_SCREENS || nMaxState == WALL_MAX_WALL)
        oWnd.m_nMaxState = WALL_MAX_NONE;

    int nRet = 0;
    if (m_nSceneMode != 2)
        nRet = CServiceManager::GetInstance()->VideoWallEditSceneWnd(m_oWallInfo.lWallId, oWnd);

    WallScreen* pScreen = FindScreen(oWnd.m_nWndId);
    // oWnd is normally the pane's own record; a copy is written back to it.
    auto syncPane = [&]() {
        if (!pScreen)
            return;
        CVideoWallSceneWndInfo& oOwn = pScreen->GetWndBean();
        // When oWnd is the pane's own record there is nothing to copy. Otherwise just the area and
        // the maximised state are taken over, and the rest of the pane's record stays.
        if (&oOwn != &oWnd) {
            oOwn.m_rcWnd = oWnd.m_rcWnd;
            oOwn.m_nMaxState = oWnd.m_nMaxState;
        }
    };

    if (nRet == 0) {
        syncPane();
        if (pScreen)
            pScreen->SetWndArea(oWnd.m_rcWnd, true);
        // The scene list holds the accepted area: a later refusal goes back here.
        CollectScene();
        return;
    }

    // Refused: the window stays where the service has it.
    ShowErrNotice(nRet);
    // The state was cleared before the request, so a refused move has to put it back; the choice
    // of the displayed rectangle below depends on it too.
    oWnd.m_nMaxState = nMaxState;
    const CVideoWallSceneWndBean* pStored = nullptr;
    for (const CVideoWallSceneWndBean& oStored : m_oScene.m_lstWnd) {
        if (oStored.m_nWndId == oWnd.m_nWndId) {
            pStored = &oStored;
            break;
        }
    }
    QRectF oShown;
    if (pStored) {
        oWnd.m_rcWnd = pStored->m_rcWnd;
        // The record gets its own stored area back, but a maximised window is displayed over the
        // larger rectangle, as in PlaceScreen.
        if (nMaxState == WALL_MAX_SCREENS)
            oShown = GetCoveredScreens(oWnd.m_rcWnd);
        else if (nMaxState == WALL_MAX_WALL)
            oShown = GetWholeWall();
        else
            oShown = oWnd.m_rcWnd;
    } else {
        if (!pScreen)
            return;
        // Not in the scene list: the pane's own last area.
        oShown = pScreen->GetArea();
        // For a maximised window the pane's area is the enlarged one, which must not be written
        // into the record as the window's own.
        if (nMaxState != WALL_MAX_SCREENS && nMaxState != WALL_MAX_WALL)
            oWnd.m_rcWnd = oShown;
    }
    syncPane();
    if (pScreen)
        pScreen->SetWndArea(oShown, false);
}

// ---- drops ------------------------------------------------------------------

void WallScene::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    bool bOk = false;
    const int nType = pMime ? pMime->property("type").toInt(&bOk) : 0;
    const int nNode = pMime ? pMime->property("lNodeType").toInt() : TREE_NODE_NONE;
    const bool bNode = IsDropNode(nNode);
    const bool bKvmLoggedOut = m_bKvmMode && m_oWallInfo.nLoginState != 2;
    // Without a "type" property the conversion fails and bOk stays false, so drags from elsewhere
    // are refused. In KVM mode the wall must also have login state 2.
    if (!bOk || nType != TreeViewEx::DRAG_TYPE_NODE || !bNode || bKvmLoggedOut) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void WallScene::dropEvent(QDropEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    const int nNode = pMime ? pMime->property("lNodeType").toInt() : TREE_NODE_NONE;
    if (!IsDropNode(nNode) || m_nShowType != 0 || m_oWallInfo.lWallId == -1) {
        event->ignore();
        return;
    }

    const QPointF ptDrop(event->pos());
    const WallCell* pCell = nullptr;
    for (const WallCell& oCell : qAsConst(m_lstCell)) {
        // Compared in canvas coordinates, where the drop position is given. QRectF::contains
        // counts the edges, so a drop on a shared border goes to the first cell in the list.
        if (PosToScreenRect(oCell.oPosRect).contains(ptDrop)) {
            pCell = &oCell;
            break;
        }
    }
    if (!pCell || pCell->lBindChnId <= 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    // Accepted before the window is opened, so the drop counts as taken even when OpenWnd then
    // runs into the limit or is refused by the service.
    event->accept();

    // A copy, because OpenWnd may alter the rectangle it is given and the cell's own geometry must
    // stay.
    QRectF oArea = pCell->oPosRect;
    if (!OpenWnd(oArea, pCell->lBindChnId, false))
        return;

    const qint64 lId = pMime->property("id").toLongLong();
    // A sequence runs in the window as a whole, while a channel plays in the selected sub-window;
    // that is why one branch asks for the screen and the other for the pane.
    if (nNode == TREE_NODE_SEQUENCE) {
        if (WallScreen* pScreen = GetSelScreen())
            pScreen->StartPatrol(lId);
        return;
    }
    WallPane* pPane = GetSelPane();
    if (!pPane)
        return;
    if (nNode == TREE_NODE_CAMERA)
        pPane->PlayStream(lId, VIDEO_STREAM_ADAPT, 0);
    else
        pPane->PlayLocalInput(lId);
}
