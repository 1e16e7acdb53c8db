// The wall operation page: channels to the selected window, the selected
// sub-window's local preview and the PTZ pop-up.

#include "wall_operateform.h"
#include "ui_wall_operateform.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "trees/device_panel.h"
#include "video/video_types.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_chnpanel.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_tk_ptz.h"
#include "widgets/inputs/playselectstream.h"
#include "framework/ptz_offer.h"

#include <QCoreApplication>
#include <QThread>

// Sends channels and playback requests to the selected sub-window and keeps the control panel and
// the PTZ pop-up in step with it. Each request asks the wall area for the selected pane afresh,
// and no pane pointer is kept between calls. The pop-up has two separate states: whether it is
// visible now, and the SetShow mark that says the user wants it. HidePtz(false) clears only the
// first, which lets RefreshSelPane and OnSupportPtz bring the pop-up back for the next window that
// offers PTZ.
#define OPERPLAY_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "wall_operateform.cpp", __LINE__, text)

namespace {

// PTZ control in a channel's privilege value.

void OperShowSelectWindow()
{
    // A free function has no tr(), so the page's translation context is named explicitly.
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, QCoreApplication::translate("WallOperateForm", "Please select a window.")));
}

} // namespace

void WallOperateForm::OnPlayToSelScreen()
{
    PlayCheckedChannels(true);
}

void WallOperateForm::OnPlayToWall()
{
    PlayCheckedChannels(false);
}

// Common path for the checked channels; bScreen is passed on to BatchPlay. The selection is tested
// before the dialog, so that nobody picks a stream without a window to play it in, and again after
// it.
void WallOperateForm::PlayCheckedChannels(bool bScreen)
{
    WallChannelPanel* pTree = ui->oTKGroup->GetChannelPanel();
    QList<CHN_ID> lstChn;
    if (!pTree->GetCheckedChnIds(lstChn, true, true))
        return;
    if (!ui->oWallArea->GetSelPane(false)) {
        OperShowSelectWindow();
        return;
    }
    PlaySelectStream oDlg(nullptr);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    // The dialog ran an event loop: read the selection again.
    WallPane* pPane = ui->oWallArea->GetSelPane(false);
    if (!pPane) {
        OperShowSelectWindow();
        return;
    }
    pPane->BatchPlay(lstChn, oDlg.GetStream(), bScreen);
    // Reached only after the channels were handed over. A cancelled dialog or a lost selection
    // leaves the check marks for another try.
    pTree->UncheckAll();
}

void WallOperateForm::OnDoublePlayToSelScreenn(CHN_ID lChnId)
{
    WallPane* pPane = ui->oWallArea->GetSelPane(false);
    if (!pPane) {
        OperShowSelectWindow();
        return;
    }
    // The capability is asked with a default-constructed wall, not with the current one. It
    // decides the stream: adaptive when bAutoStream is set, else the main stream.
    CVideoWallInfo oNoWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oNoWall, oCap);
    QList<CHN_ID> lstChn {lChnId};
    pPane->BatchPlay(lstChn, oCap.bAutoStream ? VIDEO_STREAM_ADAPT : VIDEO_STREAM_MAIN, false);
    ui->oTKGroup->GetChannelPanel()->UncheckAll();
}

void WallOperateForm::OnPlayStream(CHN_ID lChnId, int lStream)
{
    WallPane* pPane = ui->oWallArea->GetSelPane(false);
    if (!pPane) {
        OPERPLAY_LOG(4, QStringLiteral("pSelPane is null"));
        return;
    }
    pPane->PlayStream(lChnId, lStream, 0);
    RefreshSelPane(pPane);
}

void WallOperateForm::OnPlayback(CHN_ID lChnId)
{
    WallPane* pPane = ui->oWallArea->GetSelPane(false);
    if (!pPane) {
        OPERPLAY_LOG(4, QStringLiteral("pSelPane is null"));
        return;
    }
    pPane->SearchRecord(lChnId);
}

void WallOperateForm::OnPlayRecord(N_TIME_T tTime, RECORD_SRC_E /*enSrc*/)
{
    if (WallPane* pPane = ui->oWallArea->GetSelPane(false))
        pPane->PlayPreviewAt(tTime);
}

void WallOperateForm::OnGetPlayTime()
{
    if (WallPane* pPane = ui->oWallArea->GetSelPane(false))
        pPane->RefreshPlayTime();
}

void WallOperateForm::OnSelChanged()
{
    RefreshSelPane(nullptr);
}

void WallOperateForm::RefreshSelPane(WallPane* pPane)
{
    // Null means "look up the selection", and the pop-up is hidden first because it may stand at
    // the previous window. The SetShow mark survives this, so the IsPtzShown test below can still
    // reopen the pop-up at the new window.
    if (!pPane) {
        pPane = ui->oWallArea->GetSelPane(false);
        HidePtz(false);
    }
    // The panel is set even when the pane is null, so it does not hold on to a sub-window that is
    // no longer selected.
    ui->oCtrlPanel->SetCurPane(pPane);
    if (!pPane)
        return;
    if (IsPtzShown() && pPane->IsPreviewSupportPtz())
        OnShowPtz(pPane->GetScreen(), true);
    else
        HidePtz(false);
}

void WallOperateForm::OnSelCamera(CHN_ID lChnId)
{
    // Only ids above 0 name a channel; for 0 or -1 the tree keeps its selection.
    if (lChnId > 0)
        ui->oTKGroup->GetChannelPanel()->SetSelectChn(lChnId);
}

// Builds the pop-up inside a const getter, hence the mutable member and the const_cast. HidePtz
// and IsPtzShown test the pointer instead of calling this, so hiding or asking does not create a
// pop-up.
WallTkPtz* WallOperateForm::GetTkPtz() const
{
    if (!m_pTkPtz) {
        m_pTkPtz = new WallTkPtz(const_cast<WallOperateForm*>(this));
        m_pTkPtz->hide();
    }
    return m_pTkPtz;
}

void WallOperateForm::HidePtz(bool bForget)
{
    if (!m_pTkPtz)
        return;
    m_pTkPtz->hide();
    if (bForget)
        m_pTkPtz->SetShow(false);
}

bool WallOperateForm::IsPtzShown() const
{
    return m_pTkPtz && m_pTkPtz->IsShow();
}

// Both pointers must be valid and the pane's channel must offer PTZ; OnShowPtz and OnSupportPtz
// check this before calling.
void WallOperateForm::PlacePtz(WallScreen* pScreen, WallPane* pPane)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const CHN_ID lChnId = pPane->GetSubWndInfo().lChnId;
    CChannelBean oChn;
    pSvc->GetChnInfo(lChnId, oChn);
    CDeviceBean oDev;
    pSvc->DevGetElement(oChn.nDevId, oDev);
    // This call must come first: it makes the pop-up if needed, and the lines below use m_pTkPtz
    // directly.
    GetTkPtz()->SetPtzChannel(tr("Window"), oDev, lChnId);
    // The window's corner in the page: mapped from its canvas, where its
    // geometry lives.
    QWidget* pCanvas = pScreen->parentWidget();
    const QPoint ptCorner = pScreen->geometry().bottomLeft();
    m_pTkPtz->move(pCanvas ? pCanvas->mapTo(this, ptCorner) : ui->oWallArea->mapTo(this, ptCorner));
    m_pTkPtz->show();
    m_pTkPtz->raise();
}

void WallOperateForm::OnShowPtz(WallScreen* pScreen, bool bShow)
{
    WallPane* pPane = pScreen ? pScreen->GetSelPane() : nullptr;
    // With no window, no pane or an explicit request to hide, the SetShow mark is cleared too, so
    // a later selection does not reopen the pop-up.
    if (!pScreen || !bShow || !pPane) {
        HidePtz(true);
        return;
    }
    CChannelBean oChn;
    // The order counts: the id is checked before the service is asked, and oChn is filled before
    // OffersPtzControl reads it. On failure the pop-up hides but the mark stays.
    if (pPane->GetSubWndInfo().lChnId <= 0
        || CServiceManager::GetInstance()->GetChnInfo(pPane->GetSubWndInfo().lChnId, oChn) != 0
        || !OffersPtzControl(oChn)) {
        HidePtz(false);
        return;
    }
    PlacePtz(pScreen, pPane);
    m_pTkPtz->SetShow(true);
}

// Follows a window without ever opening the pop-up on its own: a PTZ channel moves it to the
// window only if the mark is already set. OnShowPtz is what sets the mark.
void WallOperateForm::OnSupportPtz(WallScreen* pScreen)
{
    WallPane* pPane = pScreen ? pScreen->GetSelPane() : nullptr;
    if (!pScreen || !pPane) {
        HidePtz(true);
        return;
    }
    const CHN_ID lChnId = pPane->GetSubWndInfo().lChnId;
    CChannelBean oChn;
    if (lChnId <= 0 || CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) != 0 || !OffersPtzControl(oChn)) {
        HidePtz(false);
        return;
    }
    if (IsPtzShown())
        PlacePtz(pScreen, pPane);
}
