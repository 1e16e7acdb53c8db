// Scenes on the wall canvas: creating the window panes of a scene in layer
// order, fetching the wall's current scene, handing it back with the
// operator's changes, the selection, the show type and the service's wall
// notices.

#include "wall_scene.h"

#include "wall_pane.h"
#include "wall_screen.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <list>

namespace {

const int LAYER_LOWEST = 10;
const int LAYER_HIGHEST = 2048;
const int LAYER_FIRST = 1024;

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "wall_scene",
                            nLine, strText);
}

// Whether the point lies in the rectangle, edges included.
bool ContainsWithEdges(const QRectF& rc, const QPointF& pt)
{
    return pt.x() >= rc.left() && pt.x() <= rc.right() && pt.y() >= rc.top() && pt.y() <= rc.bottom();
}

} // namespace

// ---- window panes -----------------------------------------------------------

WallScreen* WallScene::CreateScreen(CVideoWallSceneWndBean& oBean)
{
    // Done before the pane is built, since it is built from this record; the caller's record
    // changes too, as oBean is a reference.
    if (m_oScene.m_nSeqType == 1)
        oBean.m_lSeqId = m_oScene.m_lSeqId;

    // The pane gets the addresses of the canvas limits and the capability, not their values, so
    // those members must outlive it; the scene is its parent.
    auto* pScreen = new WallScreen(&m_lMaxXPos, &m_lMaxYPos, m_oWallInfo.lWallId, oBean, &m_oCapability,
                                   m_oWallInfo.GetType(), m_nSceneMode, this);
    pScreen->SetShowWndCode(m_bShowWndCode);
    pScreen->SetKvmMode(m_bKvmMode);

    connect(pScreen, &WallScreen::ScreenSelected, this, &WallScene::OnScreenSelected);
    connect(pScreen, &WallScreen::sel_chn, this, &WallScene::sel_chn);
    connect(pScreen, &WallScreen::finish_playback, this, &WallScene::finish_playback);
    connect(pScreen, &WallScreen::refresh_play_time, this, &WallScene::refresh_play_time);
    connect(pScreen, &WallScreen::alarm_screen_changed, this, &WallScene::alarm_screen_changed);
    connect(pScreen, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(pScreen, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(pScreen, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(pScreen, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(this, &WallScene::show_screen_coord, pScreen, &WallScreen::OnShowCoord);
    connect(this, &WallScene::sig_preview_all, pScreen, &WallScreen::sig_preview_all);

    SetPaneMinSize(pScreen);
    m_lstScreen.append(pScreen);

    // A maximised window is shown over a larger rectangle; its record keeps
    // its own area.
    const CVideoWallSceneWndBean& oStored = pScreen->GetWndBean();
    if (oStored.m_nMaxState == WALL_MAX_SCREENS)
        pScreen->SetWndArea(GetCoveredScreens(oStored.m_rcWnd), false);
    else if (oStored.m_nMaxState == WALL_MAX_WALL)
        pScreen->SetWndArea(GetWholeWall(), false);
    else
        pScreen->SetWndArea(oStored.m_rcWnd, true);
    pScreen->UpdateCoord();
    pScreen->show();
    pScreen->SetDrawing(m_bRightDown);
    return pScreen;
}

// Widens an area to the full cells under its top left and bottom right corners. The corners are
// probed one unit inside, so a window ending on a cell border does not pull in the neighbour: with
// cells at 0 to 100 and 100 to 200, a window from 100 to 200 is probed at 101 and 199, both in the
// second cell. A corner over no cell keeps its own edges.
QRectF WallScene::GetCoveredScreens(const QRectF& oArea) const
{
    QRectF oCovered = oArea;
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

// Leaves m_lstScreen itself in layer order, lowest first, which is also the order CollectScene
// then writes the records in.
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

    // A higher layer lies above a lower one: raise the windows in order,
    // each with its sub-window panes.
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        pScreen->raise();
        for (WallPane* pPane : pScreen->GetPaneList())
            pPane->raise();
    }

    // Layers outside 10..2048 keep their values; they are reported only.
    if (bOutOfRange)
        Log(3, __LINE__, QStringLiteral("Window layer out of %1..%2").arg(LAYER_LOWEST).arg(LAYER_HIGHEST));
}

// Grows an area smaller than the decoder's minimum window, keeping its top left corner unless the
// result would leave the wall; then the window is moved back inside. The minimum is in pixels, so
// either the area is converted to pixels or the minimum to wall units.
void WallScene::ApplyMinSize(QRectF& oArea)
{
    const qint64 mw = m_oCapability.nMinWndWidth;
    const qint64 mh = m_oCapability.nMinWndHeight;
    int w = 0;
    int h = 0;
    // Without a minimum or a known pixel size the area stays exactly as it came, not even clipped
    // to the wall. The test also keeps zero out of the divisions below.
    if (mw * mh == 0 || CCommonUtil::GetRealPixel(m_oWallInfo.nVideoFmt, w, h) == 0 || w <= 0 || h <= 0)
        return;

    if (HasOwnSizes()) {
        QRectF oPixel;
        OnPos2Pixel(oArea, oPixel);
        if (mw > oPixel.width()) {
            oPixel.setRight(oPixel.left() + mw);
            // With m_nRealWidth 3840, a minimum of 400 and a left edge at 3600, the right edge
            // would be 4000; the window becomes 3439 to 3839.
            if (oPixel.right() > m_nRealWidth) {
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
        // Multiplied before dividing, as the integer mw / w alone would be 0 for a minimum below
        // the screen's width: 480 of 1920 pixels gives a quarter of WALL_POS_UNITS.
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

    // Moving back can push an edge below 0 when the minimum is larger than the wall. With a limit
    // of 100 and a minimum of 150 the area becomes -50 to 100 and is cut to 0 to 100, so the
    // wall's bounds win over the minimum.
    if (oArea.left() < 0)
        oArea.setLeft(0);
    if (oArea.top() < 0)
        oArea.setTop(0);
    if (oArea.right() > m_lMaxXPos)
        oArea.setRight(double(m_lMaxXPos));
    if (oArea.bottom() > m_lMaxYPos)
        oArea.setBottom(double(m_lMaxYPos));
}

// Tests the four corners, cut to whole units. Edges count, so a corner on a border touches the
// cells on both sides, and a corner outside all cells touches none.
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

// ---- scenes -----------------------------------------------------------------

void WallScene::SetScene(CVideoWallScene& oScene)
{
    // ClearAllPanes already drops the selection, so ClearSelScreen after it only sends
    // select_changed.
    ClearAllPanes();
    ClearSelScreen();
    m_oScene = oScene;
    BuildScenePanes();
    // CreateScreen shows each new pane; 3 keeps the current show type and applies it again, hiding
    // them if windows are not being shown.
    SetShowType(3);
    update();
}

void WallScene::BuildScenePanes()
{
    // Every window record of the scene gets its pane (in any wall type); LED
    // banners and the background picture get none here.
    m_nNextLayer = LAYER_LOWEST;
    for (CVideoWallSceneWndBean& oWnd : m_oScene.m_lstWnd) {
        CreateScreen(oWnd);
        if (oWnd.m_nLayer > m_nNextLayer)
            m_nNextLayer = oWnd.m_nLayer;
    }
    // One above the highest layer found: layers 12 and 1030 give 1031, and an empty scene gives
    // 11.
    m_nNextLayer += 1;
    SortByLayer();
}

void WallScene::LoadCurScene()
{
    if (!m_bLoadScene || m_nSceneMode == 2)
        return;

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallScene oScene;
    pSvc->VideoWallGetCurScene(m_oWallInfo.lWallId, m_oWallInfo.GetType(), oScene);
    if (!oScene.m_lstWnd.empty() || m_oCapability.IsRoaming()) {
        SetScene(oScene);
        return;
    }

    // An empty scene on a decoder whose windows cannot move: one window per
    // screen, one unit larger than the screen, where the screens around are bound.
    std::list<CVideoWallSceneWndInfo> lstWnd;
    int nWndNo = 1;
    for (int i = 0; i < m_oWallInfo.nRows; ++i) {
        for (int j = 0; j < m_oWallInfo.nColumns; ++j) {
            QRectF oArea(double(j * WALL_POS_UNITS), double(i * WALL_POS_UNITS), WALL_POS_UNITS + 1,
                         WALL_POS_UNITS + 1);
            // With cells of WALL_POS_UNITS, the extra unit makes the right and bottom corners
            // reach into the next column and row, so a screen beside an unbound one gets no
            // window. In the last column and row these corners lie outside the cells and block
            // nothing.
            if (IsOnUnboundCell(oArea))
                continue;
            CVideoWallSceneWndInfo oWnd;
            oWnd.m_rcWnd = oArea;
            oWnd.m_nWndNo = nWndNo++;
            lstWnd.push_back(oWnd);
        }
    }
    if (!lstWnd.empty()) {
        pSvc->VideoWallAddSceneWnds(m_oWallInfo.lWallId, lstWnd);
        oScene = CVideoWallScene();
        pSvc->VideoWallGetCurScene(m_oWallInfo.lWallId, m_oWallInfo.GetType(), oScene);
    }
    SetScene(oScene);
}

CVideoWallScene& WallScene::GetCurScene()
{
    // The panes hold the operator's changes, so their records are gathered first. The reference
    // returned is to m_oScene itself and changes with the next SetScene or collection.
    CollectScene();
    return m_oScene;
}

void WallScene::CollectScene()
{
    m_oScene.m_lstWnd.clear();
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        m_oScene.m_lstWnd.push_back(*pScreen->CollectWndBean());
}

bool WallScene::IsSceneEmpty()
{
    return m_oScene.m_lstWnd.empty();
}

void WallScene::ClearAllPanes()
{
    ClearWndPanes();
}

void WallScene::ClearWndPanes()
{
    // Cleared before the deletion, as it may point to one of the panes. No signal is sent here.
    m_pSelScreen = nullptr;
    // Taken out of the list first: nothing reaches a pane that is going.
    QList<WallScreen*> lstScreen;
    lstScreen.swap(m_lstScreen);
    for (int i = lstScreen.size() - 1; i >= 0; --i)
        delete lstScreen.at(i);
    m_nNextLayer = LAYER_FIRST;
}

void WallScene::ClearSelScreen()
{
    if (m_pSelScreen)
        m_pSelScreen->SetSelected(false);
    m_pSelScreen = nullptr;
    emit select_changed();
}

// ---- show type, selection, preview -------------------------------------------

void WallScene::SetShowType(int nType)
{
    if (nType != 3)
        m_nShowType = nType;

    const bool bValid = m_nShowType >= 0 && m_nShowType <= 2;
    if (!bValid)
        Log(3, __LINE__, QStringLiteral("Invalid show type [%1]").arg(m_nShowType));
    const bool bWindows = m_nShowType == 0;
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        pScreen->setVisible(bWindows);

    SetDrawing(m_bRightDown);
    update();
}

void WallScene::RefreshBackground()
{
    DrawBackground();
    update();
}

WallScreen* WallScene::GetSelScreen()
{
    return m_pSelScreen;
}

WallPane* WallScene::GetSelPane()
{
    return m_pSelScreen ? m_pSelScreen->GetSelPane() : nullptr;
}

void WallScene::StartPreviewAll()
{
    // CreateScreen links this signal to each pane it makes, so panes made later do not get an
    // earlier call.
    emit sig_preview_all(true);
}

void WallScene::StopPreviewAll()
{
    emit sig_preview_all(false);
}

bool WallScene::LessByWndNo(WallScreen* a, WallScreen* b)
{
    return a->GetWndNo() < b->GetWndNo();
}

// Reading order: by top edge, then from left to right, so top 0, left 200 comes before top 100,
// left 0. The record's own area counts, even while the window is shown maximised.
bool WallScene::LessByPos(WallScreen* a, WallScreen* b)
{
    const QRectF& rcA = a->GetWndBean().m_rcWnd;
    const QRectF& rcB = b->GetWndBean().m_rcWnd;
    return rcA.top() < rcB.top() || (rcA.top() == rcB.top() && rcA.left() < rcB.left());
}

void WallScene::OnScreenSelected(WallScreen* pScreen, bool bMulti)
{
    Q_UNUSED(bMulti)
    WallScreen* pPrev = m_pSelScreen;
    // Selecting the same window again deselects nothing, but the signals below still go out. A
    // null pScreen clears the selection.
    if (pScreen != pPrev) {
        if (pPrev)
            pPrev->SetSelected(false);
        m_pSelScreen = pScreen;
    }
    if (m_pSelScreen && m_pSelScreen->IsInPatrol())
        emit sel_patrol(m_pSelScreen->GetPatrolId());
    emit sig_SelectScreen(pPrev, pScreen);
    emit select_changed();
}

// ---- service notices --------------------------------------------------------

void WallScene::Update(CEventBean* pData)
{
    // Library thread: only signals, queued to the GUI thread.
    if (!pData)
        return;
    if (pData->nType == EVENT_SEQUENCES_CHANGED) {
        // A queued connection copies the event, so the receiving slot does not depend on pData
        // staying alive.
        emit sig_UpdateBindInfo(*pData);
        return;
    }
    if (pData->nType == EVENT_WALL_CHANGED) {
        // Only the low 32 bits carry the kind: 0x100000005 gives 5. Kinds other than the two KVM
        // ones are ignored.
        const int nKind = static_cast<qint32>(pData->lParam2 & 0xffffffff);
        if (nKind == WALL_EVENT_KVM_ON || nKind == WALL_EVENT_KVM_OFF)
            emit sig_WallUpdate();
    }
}

void WallScene::OnUpdateWall()
{
    // A failed read keeps the wall the canvas has.
    CVideoWallInfo oWall;
    // Read into a local record so that a failed call cannot leave m_oWallInfo half filled; the
    // redraw below runs either way.
    const int nRet = CServiceManager::GetInstance()->VideoWallGetWall(m_oWallInfo.lWallId, oWall);
    if (nRet == 0)
        m_oWallInfo = oWall;
    else
        Log(4, __LINE__, QStringLiteral("Failed to get wall %1 (%2)").arg(m_oWallInfo.lWallId).arg(nRet));
    DrawBackground();
    update();
}
