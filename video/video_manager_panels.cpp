// The panels that follow the grid's selected pane (PTZ, fisheye, camera
// information), the snapshot of all panes and the configuration dialog.

#include "video_manager.h"

#include "grid_panels.h"
#include "pane_dialogs.h"
#include "video_camerainfo.h"
#include "video_play.h"
#include "video_playstatusbean.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/settings/beans_settings.h"

#include <QRect>

// Works as a toggle: a request for the selected pane while the panel is visible closes it, and a
// request for another pane moves it there. An invalid index closes it too.
void VideoManager::OnShowPtz(int nId)
{
    // Tested before the panel, so a bad index is logged even when no PTZ panel is registered.
    const bool bValid = IsValidPane(nId);
    if (!m_pPtz)
        return;
    if (!bValid || (nId == m_nSelPane && m_pPtzWidget->isVisible()))
    {
        // Hiding alone would not last: FillPtz tests IsOpen, so an open but hidden panel comes
        // back with the next suitable selection.
        m_pPtz->SetOpen(false);
        m_pPtzWidget->hide();
        return;
    }
    // The selection shows the panel when the pane's channel is accepted.
    m_pPtz->SetOpen(true);
    // SetOpen has to come first, because FillPtz refuses the pane while the panel is not open.
    SetSelPane(nId);
}

// The same toggle as OnShowPtz, except that the panel is built here on first use and the index is
// only checked for its range.
void VideoManager::onShowFisheye(int nId)
{
    CFisheyeEx* pFisheye = GetFisheyePanel();
    if (!pFisheye)
        return;
    if (nId < 0 || nId >= MAX_PANES || (nId == m_nSelPane && pFisheye->isVisible()))
    {
        pFisheye->SetOpen(false);
        pFisheye->hide();
        return;
    }
    pFisheye->SetOpen(true);
    // Shown before the pane's fisheye capability is checked; UpdateSelPanels hides it again when
    // FillFisheye turns the pane down.
    pFisheye->show();
    SetSelPane(nId);
}

// Each panel is filled before it is moved, because MovePtz and MoveFisheye also show it. Hiding a
// panel here leaves its open state set, so it returns once a suitable pane is selected.
void VideoManager::UpdateSelPanels(int nPlayType)
{
    if (!GetPane(m_nSelPane))
        return;
    if (m_pPtz)
    {
        if (FillPtz(m_nSelPane, nPlayType))
            MovePtz(m_nSelPane);
        else
            m_pPtzWidget->hide();
    }
    // Reads the member instead of calling GetFisheyePanel, which would build the panel just
    // because a pane was selected.
    if (m_pFisheye)
    {
        if (FillFisheye(m_nSelPane, nPlayType))
            MoveFisheye(m_nSelPane);
        else
            m_pFisheye->hide();
    }
}

// SetPtzPane stands last in the chain because it hands the channel to the panel; the tests before
// it keep an unsuitable pane from replacing the panel's current channel. The caller must have
// checked m_pPtz.
bool VideoManager::FillPtz(int nPane, int nPlayType)
{
    VideoPlay* pPane = GetPane(nPane);
    return pPane && nPlayType != VIDEO_PLAY_NONE && m_pPtz->IsOpen() && pPane->IsSupportPtz() && SetPtzPane(nPane);
}

// The caller must have checked m_pFisheye. Nothing is written to the panel unless the pane plays,
// the panel is open and the pane has the FISHEYE flag.
bool VideoManager::FillFisheye(int nPane, int nPlayType)
{
    VideoPlay* pPane = GetPane(nPane);
    if (!pPane || nPlayType == VIDEO_PLAY_NONE || !m_pFisheye->IsOpen()
        || !(*pPane->GetCapFlags())[PaneCapFlags::FISHEYE])
        return false;
    SetFisheyePane(nPane);
    return true;
}

void VideoManager::OnRefreshPlayStatus(int nId)
{
    // m_pPanes is read directly rather than through GetPane, so a status notice does not build a
    // promised pane.
    if (nId < 0 || nId >= MAX_PANES || nId != m_nSelPane || !m_pPanes[nId])
        return;
    const int nPlayType = m_pPanes[nId]->GetPlayStatus().nPlayType;
    // Only refills or hides: a play that becomes suitable does not show a hidden panel here, which
    // is left to UpdateSelPanels.
    if (m_pPtz && !FillPtz(nId, nPlayType))
        m_pPtzWidget->hide();
    if (m_pFisheye && !FillFisheye(nId, nPlayType))
        m_pFisheye->hide();
    emit sel_pane_refresh();
}

void VideoManager::resetPtzPos(int paneId)
{
    if (paneId != m_nSelPane)
        return;
    resetPtzPos();
}

// Only moves panels that are already visible, without filling them again, as the pane's channel
// has not changed with its position.
void VideoManager::resetPtzPos()
{
    if (m_pPtzWidget && m_pPtzWidget->isVisible())
        MovePtz(m_nSelPane);
    if (m_pFisheye && m_pFisheye->isVisible())
        MoveFisheye(m_nSelPane);
}

bool VideoManager::SetPtzPane(int nPane)
{
    VideoPlay* pPane = GetPane(nPane);
    if (!m_pPtz || !pPane)
        return false;
    const bool bAccepted = m_pPtz->SetChannel(tr("Window%1").arg(nPane + 1), pPane->GetPlayStatus().lChnId, nPane,
                                              pPane->GetHwnd());
    // After a refusal m_nPtzPane keeps the pane that was last accepted.
    if (bAccepted)
        m_nPtzPane = nPane;
    return bAccepted;
}

void VideoManager::SetFisheyePane(int nPane)
{
    VideoPlay* pPane = GetPane(nPane);
    if (!m_pFisheye || !pPane)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    QString strName;
    // When the lookup fails the name stays empty and the title is set with the pane number alone.
    if (pSvc->GetChnInfo(pPane->GetPlayStatus().lChnId, oChn) == 0)
        strName = QString::fromStdString(oChn.strName);
    tagFisheyePlayerPtzMode ePtz = FISHEYE_PTZ_ORIGINAL;
    tagFisheyePlayerfFixMode eFix = FISHEYE_FIX_CEILING;
    int nFix = 0;
    int nPtz = 0;
    // The service takes the PTZ mode before the fix mode, while SetModes below takes the fix mode
    // first. If the query fails, both stay 0.
    if (pSvc->AvGetFishEyePtzFixMode(pPane->GetHwnd(), ePtz, eFix) == 0)
    {
        nFix = static_cast<int>(eFix);
        nPtz = static_cast<int>(ePtz);
    }
    m_pFisheye->SetModes(nFix, nPtz);
    m_pFisheye->SetTitle(nPane, strName);
}

void VideoManager::OnSetFisheyeFixPtzMode(int lWndId, FISHEYE_FIX_MODE_E lFixMode, FISHEYE_PTZ_MODE_E lPtzMode,
                                          bool bisFisheye)
{
    Q_UNUSED(bisFisheye)
    if (!IsValidPane(lWndId))
        return;
    m_pPanes[lWndId]->SetFisheyeMode(lWndId, static_cast<int>(lFixMode), static_cast<int>(lPtzMode));
}

// Tries eight places in order of preference, clamps each into rcArea and takes the one covering
// the fewest pixels of other panes. Example: pane 0,0 400x300, neighbour 400,0 400x300, panel
// 500x100, large area from 0,0. Both bottom places clamp to x 0 and cover 100x100 = 10000 pixels;
// the third, at 0,300 below the grid, covers none and wins.
QPoint VideoManager::PanelPlace(const QRect& rcPane, const QList<QRect>& lstOthers, const QRect& rcGrid,
                                const QRect& rcArea, const QSize& szPanel)
{
    const int w = szPanel.width();
    const int h = szPanel.height();
    // QRect::right() is left + width - 1, hence the + 1. With an area 1920 wide from 0 and a panel
    // of 200, x 1800 becomes 1720. A panel wider than the area starts at the area's left edge.
    auto clampX = [&](int x) { return qMax(rcArea.left(), qMin(x, rcArea.right() + 1 - w)); };
    auto clampY = [&](int y) { return qMax(rcArea.top(), qMin(y, rcArea.bottom() + 1 - h)); };
    // In order: inside the pane at its bottom (its name stays in sight), at
    // its left or right edge, past the grid's edge where the pane is the
    // narrower; then beside the grid next to the pane; then at its top.
    const QPoint aPlaces[] = {
        {rcPane.left(), rcPane.bottom() + 1 - h},   {rcPane.right() + 1 - w, rcPane.bottom() + 1 - h},
        {clampX(rcPane.left()), rcGrid.bottom() + 1}, {clampX(rcPane.left()), rcGrid.top() - h},
        {rcGrid.right() + 1, clampY(rcPane.top())},   {rcGrid.left() - w, clampY(rcPane.top())},
        {rcPane.left(), rcPane.top()},                {rcPane.right() + 1 - w, rcPane.top()},
    };
    // The place that covers least of the other panes, kept in the area.
    QPoint ptBest;
    qint64 lBest = -1;
    for (const QPoint& ptWanted : aPlaces)
    {
        const QRect rc(QPoint(clampX(ptWanted.x()), clampY(ptWanted.y())), szPanel);
        qint64 lCovered = 0;
        for (const QRect& rcOther : lstOthers)
        {
            const QRect rcCut = rcOther.intersected(rc);
            // Rectangles that do not meet give an empty cut of 0 by 0, which adds nothing.
            lCovered += qint64(rcCut.width()) * rcCut.height();
        }
        // The strict comparison lets the earlier, preferred place win a tie; -1 marks that no
        // place was measured yet.
        if (lBest < 0 || lCovered < lBest)
        {
            lBest = lCovered;
            ptBest = rc.topLeft();
        }
        if (lBest == 0)
            break;
    }
    return ptBest;
}

// Leaves oPos unchanged when the pane does not exist.
void VideoManager::GetPopupPos(int nPane, const QRect& oFrame, QPoint& oPos) const
{
    VideoPlay* pPane = GetPane(nPane);
    if (!pPane)
        return;
    auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    QList<QRect> lstOthers;
    for (const VideoPlay* pOther : m_pPanes)
    {
        // isVisibleTo asks whether the pane would show within the grid, so the result also holds
        // while the grid itself is hidden.
        if (pOther && pOther != pPane && pOther->isVisibleTo(this))
            lstOthers << global(pOther);
    }
    // Beside the grid anywhere in its window (PlaceAt moves the panel there).
    oPos = PanelPlace(global(pPane), lstOthers, global(this), global(window()), oFrame.size());
}

namespace {

// Moves a floating panel of the grid to a global position and shows it. It
// floats in the grid's parent, or in the grid's window where the place lies
// outside the parent (which would clip it); the grid's hideEvent brings it
// back.
void PlaceAt(QWidget* pPanel, const QPoint& oGlobal, const QWidget* pGrid)
{
    if (!pPanel->isWindow() && pGrid->parentWidget())
    {
        QWidget* pHost = pGrid->parentWidget();
        // The whole panel must fit in the parent; one pixel outside is enough to choose the window
        // as host.
        if (!QRect(pHost->mapToGlobal(QPoint(0, 0)), pHost->size()).contains(QRect(oGlobal, pPanel->size())))
            pHost = pGrid->window();
        if (pPanel->parentWidget() != pHost)
            pPanel->setParent(pHost);
    }
    // Converted after the possible change of parent, because move() counts from the current
    // parent's corner.
    QPoint oPos = oGlobal;
    if (!pPanel->isWindow() && pPanel->parentWidget())
        oPos = pPanel->parentWidget()->mapFromGlobal(oGlobal);
    pPanel->move(oPos);
    // setParent hides a widget, so the panel has to be shown again even if it was visible before.
    pPanel->show();
    pPanel->raise();
}

} // namespace

void VideoManager::MovePtz(int nPane)
{
    if (!m_pPtz)
        return;
    if (!IsValidPane(nPane))
    {
        m_pPtzWidget->hide();
        return;
    }
    // Moving the panel to a valid pane also marks it open, so later selections keep it in view.
    m_pPtz->SetOpen(true);
    QPoint oPos;
    GetPopupPos(nPane, m_pPtzWidget->frameGeometry(), oPos);
    PlaceAt(m_pPtzWidget, oPos, this);
    emit ptzOpened();
}

void VideoManager::MoveFisheye(int nPane)
{
    if (!m_pFisheye)
        return;
    if (!IsValidPane(nPane))
    {
        m_pFisheye->hide();
        return;
    }
    m_pFisheye->SetOpen(true);
    QPoint oPos;
    GetPopupPos(nPane, m_pFisheye->frameGeometry(), oPos);
    PlaceAt(m_pFisheye, oPos, this);
}

void VideoManager::OnViewCameraInfo(int nId)
{
    VideoCameraInfo* pInfo = GetCameraInfo();
    if (!pInfo)
        return;
    // Shown before it is filled, since UpdateCameraInfo ignores a panel that is not visible.
    pInfo->show();
    const QPoint oCentre = mapToGlobal(rect().center());
    pInfo->move(oCentre - QPoint(pInfo->width() / 2, pInfo->height() / 2));
    UpdateCameraInfo(nId);
}

void VideoManager::UpdateCameraInfo(int nPane)
{
    if (!m_pCameraInfo || !m_pCameraInfo->isVisible())
        return;
    if (!IsValidPane(nPane))
        return;
    VideoPlay* pPane = m_pPanes[nPane];
    const CPlayStatusBean& oStatus = pPane->GetPlayStatus();
    m_pCameraInfo->SetPane(oStatus.lChnId, pPane->GetHwnd(), nPane, oStatus.nPlayType);
}

void VideoManager::SnapAll()
{
    // Only the panes the layout shows: others may still play behind it.
    for (VideoPlay* pPane : m_pPanes)
    {
        // isHidden is true only for a pane hidden itself, so panes of a grid whose window is
        // hidden still count as shown by the layout.
        if (pPane && !pPane->isHidden() && pPane->GetPlayStatus().bPlaying)
            pPane->Snap();
    }
}

void VideoManager::OnClickSnapAll()
{
    CSnapshotParam oParam;
    // Manual mode needs both a successful read of the settings and nSnapMode 1; a failed read
    // falls back to plain snapshots.
    const bool bManual = CServiceManager::GetInstance()->GetSysConfig(2, &oParam) == 0 && oParam.nSnapMode == 1;
    const PaneDialogs::ManualSnapFactory& fnGallery = PaneDialogs::ManualSnap();
    if (!bManual || !fnGallery)
    {
        SnapAll();
        return;
    }
    // The panes take manual snapshots for the gallery while it is open; the
    // stored snapshot settings stay as the operator set them.
    std::unique_ptr<IManualSnapGallery> pGallery = fnGallery(nullptr, oParam.nPicFormat, [this]() { SnapAll(); });
    if (!pGallery)
    {
        SnapAll();
        return;
    }
    // The lambdas below hold this raw pointer, so their connections must end before pGallery is
    // destroyed on return.
    IManualSnapGallery* pRaw = pGallery.get();
    QList<QMetaObject::Connection> lstConn;
    for (VideoPlay* pPane : m_pPanes)
    {
        if (!pPane)
            continue;
        lstConn << connect(pPane, &VideoPlay::snap_finished, this, [pRaw](QString& strFile) {
            pRaw->OnGetSnapItem(strFile);
        });
        pPane->SetManualSnapMode(true);
    }
    pGallery->Exec();
    // The connections are bound to the grid, which outlives the gallery, so they have to be cut by
    // hand.
    for (const QMetaObject::Connection& oConn : qAsConst(lstConn))
        disconnect(oConn);
    for (VideoPlay* pPane : m_pPanes)
    {
        if (pPane)
            pPane->SetManualSnapMode(false);
    }
}

void VideoManager::OnSysCfg()
{
    if (const GridPanels::SysConfigDialog& fnDialog = GridPanels::SysConfig())
        fnDialog(this);
}
