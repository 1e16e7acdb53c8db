/*
 * Turns a pane's play status and capability mask into what its control bar, overlays and menu
 * offer. UpdateStatus() copies the status into m_oStatus and pushes it to the widgets;
 * UpdateCapability() turns the mask into m_oCaps and shows or hides the buttons. Each of the two
 * reads what the other stored last, so a change that touches both needs both calls, with the
 * status first where flags depend on the play type. The Set functions switch single indicators,
 * some of them against m_oCaps. ComposeMenu() reads the same two records and the pane's own flags
 * when a menu is built.
 */
#include "video_playstatusbean.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "video/action_manager.h"
#include "video/screen_ids.h"
#include "video/video_playctrl.h"
#include "video/video_playmanualstatus.h"
#include "video/video_playstatus.h"
#include "video/video_types.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

// The cast to unsigned keeps sign extension out of the right shift when the mask has its top bit
// set. nBit must lie in 0 to 31.
bool Bit(int nCaps, int nBit)
{
    return ((unsigned(nCaps) >> nBit) & 1u) != 0;
}

// Shows the button whatever m_oCaps says; SetCapButton() adds that test. setChecked() emits
// toggled() but not clicked(), so slots on clicked() do not run when a state is only mirrored
// here.
void SetButton(QPushButton* pButton, bool bChecked, const QString& strTip)
{
    pButton->show();
    pButton->setChecked(bChecked);
    pButton->setToolTip(strTip);
}

// The button of a capability: hidden without it, else as SetButton() shows
// it. False when hidden.
bool SetCapButton(bool bCapable, QPushButton* pButton, bool bChecked, const QString& strTip)
{
    if (!bCapable) {
        pButton->hide();
        return false;
    }
    SetButton(pButton, bChecked, strTip);
    return true;
}

// The action objects come from the ActionManager and keep their check from one menu to the next,
// so it is written anew each time. setChecked() emits toggled(), not triggered().
void AddChecked(QMenu* pMenu, QAction* pAction, bool bChecked)
{
    pAction->setChecked(bChecked);
    pMenu->addAction(pAction);
}

} // namespace

VideoPlayStatusBean::VideoPlayStatusBean(VideoPlayCtrl* pCtrl, VideoPlayStatus* pStatus,
                                         video_playmanualstatus* pManual, QObject* parent)
    : QObject(parent)
    , m_pCtrl(pCtrl)
    , m_pStatus(pStatus)
    , m_pManual(pManual)
{
    // All capability flags are still false here, so SetSound() and SetIntercom() only hide their
    // buttons, whatever their argument, and the overlay's two-way audio indicator goes off. The
    // record and clip buttons are shown until UpdateCapability() decides about them. pCtrl and
    // pStatus are used at once and must be valid.
    SetLocalRecording(false);
    SetClipping(false);
    SetRecordLocking(false);
    SetSound(false);
    SetIntercom(true);
}

VideoPlayStatusBean::~VideoPlayStatusBean() = default;

// This list also decides IsFisheyeScreen() and, with one more screen each, IsTrackingScreen() and
// IsPtzScreen(), so a new entry opens those features on that screen as well.
bool VideoPlayStatusBean::IsFullFeatureScreen(int nScreen)
{
    switch (nScreen) {
    case ScreenId::kLive1:
    case ScreenId::kPlayback:
    case ScreenId::kLive2:
    case ScreenId::kLive3:
    case ScreenId::kLive4:
    case ScreenId::kAlarmPopup:
    case ScreenId::kCounting:
    case ScreenId::kFaceLive:
    case ScreenId::kMixedLive:
    case ScreenId::kMapPlayback:
    case ScreenId::kVehicleLive:
        return true;
    default:
        return false;
    }
}

int VideoPlayStatusBean::LinkTypeOfArea(int nVideoAreaStatus)
{
    switch (nVideoAreaStatus) {
    case VIDEOAREA_TRACK:
        return VIDEO_LINK_MANUAL;
    case VIDEOAREA_DRAG_ZOOM:
        return VIDEO_LINK_RECT;
    case VIDEOAREA_LINK:
        return VIDEO_LINK_CLICK;
    default:
        return VIDEO_LINK_AUTO;
    }
}

void VideoPlayStatusBean::SetWallSound(bool bSound, bool bWall)
{
    m_bWallSound = bSound;
    m_bWall = bWall;
}

void VideoPlayStatusBean::SetWallWindow(int nValue, bool bFlag)
{
    m_nWallWindow = nValue;
    m_bWallWindow = bFlag;
}

// Writes button, overlay and m_oStatus together, so IsLocalRecording() and the menu agree with the
// display at once. The next UpdateStatus() replaces the value with the service's own.
void VideoPlayStatusBean::SetLocalRecording(bool bOn)
{
    SetButton(m_pCtrl->btnRec, bOn, bOn ? tr("Stop Local Recording") : tr("Start Local Recording"));
    m_pStatus->SetRecording(bOn);
    m_oStatus.bLocalRecord = bOn ? 1 : 0;
}

// No control-bar button stands for this state here: it shows in the manual overlay and as the
// check of the menu's entry.
void VideoPlayStatusBean::SetCentralRecording(bool bOn)
{
    m_pManual->SetCentralRecording(bOn);
    m_oStatus.bManualRecord = bOn ? 1 : 0;
}

// The button can be shown but not hidden here, and its visibility is left alone while the status
// reports IsPlayerAjust(). Check and tool tip are written either way. The result is that
// IsPlayerAjust() value, not a success flag, and the mode in m_oStatus stays unchanged.
bool VideoPlayStatusBean::SetDigitalZoom(bool bOn)
{
    const bool bAdjust = m_oStatus.IsPlayerAjust();
    if (!bAdjust)
        m_pCtrl->btnZoom->show();
    m_pCtrl->btnZoom->setChecked(bOn);
    m_pCtrl->btnZoom->setToolTip(bOn ? tr("Disable Digital Zoom") : tr("Enable Digital Zoom"));
    return bAdjust;
}

void VideoPlayStatusBean::SetTrackingMode(bool bOn)
{
    SetCapButton(m_oCaps[PaneCapFlags::TRACKING], m_pCtrl->btn5ePTZ, bOn,
                 bOn ? tr("Disable Tracking Mode") : tr("Enable Tracking Mode"));
}

void VideoPlayStatusBean::SetClipping(bool bOn)
{
    // The clipping state is not part of CPlayStatusBean, so UpdateStatus() leaves it alone, and
    // UpdateCapability() checks the button from it again.
    m_bClipping = bOn;
    SetButton(m_pCtrl->btnCut, bOn, bOn ? tr("Stop Clipping") : tr("Start Clipping"));
}

// Changes only the button. m_oStatus.bSound keeps the value of the last status, and
// UpdateCapability() sets the button from that.
void VideoPlayStatusBean::SetSound(bool bOn)
{
    SetCapButton(m_oCaps[PaneCapFlags::SOUND], m_pCtrl->btnSound, bOn,
                 bOn ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

void VideoPlayStatusBean::SetIntercom(bool bOn)
{
    if (!SetCapButton(m_oCaps[PaneCapFlags::INTERCOM], m_pCtrl->btnIntercom, bOn,
                      bOn ? tr("Stop Two-way Audio") : tr("Start Two-way Audio"))) {
        // The indicator goes off, but m_oStatus.bIntercom keeps its value. When a status with
        // bIntercom 1 arrives before the mask, UpdateCapability() can therefore still switch
        // button and indicator on.
        m_pStatus->SetIntercom(false);
        return;
    }
    m_pStatus->SetIntercom(bOn);
    m_oStatus.bIntercom = bOn ? 1 : 0;
}

// An instant playback in a live pane gets play, stop and the overlay's indicator.
// PLAYTYPE_RECORD_SPEED gets play alone, as does PLAYTYPE_RECORD off the full-feature screens;
// everything else gets neither button.
void VideoPlayStatusBean::UpdatePlayButtons(bool bLive, int nPlayType)
{
    bool bPlay = false;
    bool bStop = false;
    bool bInstant = false;
    if (bLive && nPlayType == PLAYTYPE_RECORD) {
        bPlay = true;
        bStop = true;
        bInstant = true;
    } else if (nPlayType == PLAYTYPE_RECORD_SPEED) {
        bPlay = true;
    } else if (nPlayType == PLAYTYPE_RECORD && !IsFullFeatureScreen()) {
        bPlay = true;
    }
    m_pCtrl->btnPlay->setVisible(bPlay);
    if (bPlay) {
        // The button is checked while the video runs, and the tool tip names what a click will do:
        // a set bPause gives an unchecked button with "Play".
        const bool bPaused = m_oStatus.bPause != 0;
        m_pCtrl->btnPlay->setChecked(!bPaused);
        m_pCtrl->btnPlay->setToolTip(bPaused ? tr("Play") : tr("Pause"));
    }
    m_pCtrl->btnStop->setVisible(bStop);
    m_pStatus->SetInstant(bInstant);
}

void VideoPlayStatusBean::UpdateStatus(const CPlayStatusBean& status, bool bLive)
{
    // Stored first, because UpdatePlayButtons() and SetDigitalZoom() read m_oStatus and not just
    // their arguments. The copy also replaces nDisplayRatio, and with it whatever
    // SetDisplayRatio() wrote before.
    m_oStatus = status;
    UpdatePlayButtons(bLive, m_oStatus.nPlayType);
    m_pStatus->SetPaused(m_oStatus.bPause != 0);
    SetIntercom(m_oStatus.bIntercom != 0);
    SetSound(m_oStatus.bSound != 0);
    m_pStatus->SetRecording(m_oStatus.bLocalRecord != 0);
    SetCentralRecording(m_oStatus.bManualRecord != 0);
    SetDigitalZoom(m_oStatus.IsDigitalZoom());
    SetTrackingMode(m_oStatus.nVideoAreaStatus == VIDEOAREA_TRACKING);
    // m_oCaps holds the flags of the last UpdateCapability(), which does not set the link type
    // itself; a changed LINK_BALL flag reaches the control bar with the next status.
    m_pCtrl->SetLinkType(m_oCaps[PaneCapFlags::LINK_BALL] ? LinkTypeOfArea(m_oStatus.nVideoAreaStatus)
                                                          : int(VIDEO_LINK_AUTO));
}

void VideoPlayStatusBean::UpdateCapability(int nCaps, bool bLive, int nScreen)
{
    // Stored before the screen tests below, which read m_nScreen.
    m_nScreen = nScreen;
    m_oCaps[PaneCapFlags::SPARE_1] = false;
    m_oCaps[PaneCapFlags::SPARE_2] = false;
    // An instant playback inside a live pane records and clips nothing.
    const bool bInstantInLive = bLive && m_oStatus.nPlayType == PLAYTYPE_RECORD;
    const bool bFullFeature = IsFullFeatureScreen();

    // Mask bits and flag indices are two separate numberings: bit 2 fills flag 3 here. A mask of
    // 0x24 has bits 2 and 5 set and so gives DIGITAL_ZOOM and SNAPSHOT.
    m_oCaps[PaneCapFlags::DIGITAL_ZOOM] = Bit(nCaps, 2);
    if (m_oCaps[PaneCapFlags::DIGITAL_ZOOM]) {
        m_pCtrl->btnZoom->setVisible(!m_oStatus.IsPlayerAjust());
        m_pCtrl->btnZoom->setChecked(m_oStatus.IsDigitalZoom());
    } else {
        m_pCtrl->btnZoom->hide();
    }

    m_oCaps[PaneCapFlags::SNAPSHOT] = Bit(nCaps, 5);
    m_pCtrl->btnSnap->setVisible(m_oCaps[PaneCapFlags::SNAPSHOT]);

    m_oCaps[PaneCapFlags::LOCAL_RECORD] = Bit(nCaps, 6) && !bInstantInLive;
    if (m_oCaps[PaneCapFlags::LOCAL_RECORD]) {
        m_pCtrl->btnRec->show();
        m_pCtrl->btnRec->setChecked(m_oStatus.bLocalRecord != 0);
    } else {
        m_pCtrl->btnRec->hide();
    }

    m_oCaps[PaneCapFlags::CENTRAL_RECORD] = Bit(nCaps, 13) && !bInstantInLive;

    m_oCaps[PaneCapFlags::ALARM_OUT] = Bit(nCaps, 10) && bLive;
    m_pCtrl->btnAlarmOut->setVisible(m_oCaps[PaneCapFlags::ALARM_OUT]);

    m_oCaps[PaneCapFlags::SOUND] = Bit(nCaps, 11);
    m_oCaps[PaneCapFlags::INTERCOM] = Bit(nCaps, 9) && bLive;
    // Both flags must be set before these calls, since SetSound() and SetIntercom() look them up
    // to decide whether their button shows.
    SetSound(m_oStatus.bSound != 0);
    SetIntercom(m_oStatus.bIntercom != 0);

    // A fisheye camera gets no PTZ.
    m_oCaps[PaneCapFlags::PTZ] = Bit(nCaps, 7) && !Bit(nCaps, 0);
    // A mask of 0x80 gives PTZ, while 0x81 also has bit 0 and gives FISHEYE instead.
    m_pCtrl->btnPtz->setVisible(m_oCaps[PaneCapFlags::PTZ] && IsPtzScreen());

    m_oCaps[PaneCapFlags::FISHEYE] = Bit(nCaps, 0);
    // With the capability but on a screen outside IsFisheyeScreen(), neither branch runs and the
    // button keeps the visibility it had. Tracking and instant playback below follow the same
    // pattern.
    if (!m_oCaps[PaneCapFlags::FISHEYE])
        m_pCtrl->btnFisheye->hide();
    else if (IsFisheyeScreen())
        m_pCtrl->btnFisheye->show();

    m_oCaps[PaneCapFlags::TRACKING] = Bit(nCaps, 15);
    if (!m_oCaps[PaneCapFlags::TRACKING])
        m_pCtrl->btn5ePTZ->hide();
    else if (IsTrackingScreen())
        m_pCtrl->btn5ePTZ->show();

    m_oCaps[PaneCapFlags::LINK_BALL] = Bit(nCaps, 16);
    m_pCtrl->btnLinkBall->setVisible(m_oCaps[PaneCapFlags::LINK_BALL]);

    m_oCaps[PaneCapFlags::CLIP] = bFullFeature && Bit(nCaps, 8) && !bInstantInLive;
    if (m_oCaps[PaneCapFlags::CLIP]) {
        m_pCtrl->btnCut->show();
        m_pCtrl->btnCut->setChecked(m_bClipping);
    } else {
        m_pCtrl->btnCut->hide();
    }

    // Same condition as INTERCOM above, held as a second flag: INTERCOM rules the button in
    // SetIntercom(), this one the menu's entry.
    m_oCaps[PaneCapFlags::INTERCOM_ENTRY] = Bit(nCaps, 9) && bLive;
    if (!m_oCaps[PaneCapFlags::INTERCOM_ENTRY])
        m_pCtrl->btnIntercom->hide();

    m_oCaps[PaneCapFlags::INSTANT_PLAYBACK] = Bit(nCaps, 12);
    if (!m_oCaps[PaneCapFlags::INSTANT_PLAYBACK])
        m_pCtrl->btnPlayBack->hide();
    else if (bFullFeature)
        m_pCtrl->btnPlayBack->show();

    m_oCaps[PaneCapFlags::VIDEO_SETTINGS] = Bit(nCaps, 14) && bLive;
    m_pCtrl->btnImageEnhance->setVisible(m_oCaps[PaneCapFlags::VIDEO_SETTINGS]);

    if (bFullFeature)
        m_oCaps[PaneCapFlags::FULL_FEATURE] = true;
}

void VideoPlayStatusBean::AddStreamMenu(QMenu* pMenu, ActionManager* pActions)
{
    // The array position is the stream type: 0 main, 1 sub, 2 third. Both the check for
    // m_oStatus.nStream and the submenu's entries rely on it, and each tests for 0 to 2 before
    // indexing.
    QAction* const streams[] = {pActions->m_actMainStream, pActions->m_actSubStream, pActions->m_actThirdStream};
    for (QAction* p : streams)
        p->setChecked(false);
    if (m_oStatus.nStream >= 0 && m_oStatus.nStream <= 2)
        streams[m_oStatus.nStream]->setChecked(true);

    // Parented to pMenu, so it is deleted with that menu. It is attached before the channel is
    // looked up: when GetChnInfo() fails, the entry remains with an empty submenu.
    QMenu* pSub = new QMenu(pMenu);
    pActions->m_actStreamType->setMenu(pSub);
    pMenu->addAction(pActions->m_actStreamType);

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean chn;
    if (pSvc->GetChnInfo(m_oStatus.lChnId, chn) != 0)
        return;
    pSvc->ReserveSupportStream(chn);
    for (const CVideoStreamDetailInfo& info : chn.lstStream) {
        // A widget holds an action once, so a type listed twice still gives a single entry.
        if (info.nStreamType >= 0 && info.nStreamType <= 2)
            pSub->addAction(streams[info.nStreamType]);
    }
}

// Device types 1 and 2 offer it only when GetDevEnhanedCfg() agrees; other types offer it
// outright. ComposeMenu() tests the CENTRAL_RECORD flag first, so these lookups are spared for
// panes without it.
bool VideoPlayStatusBean::OffersCentralRecording() const
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean chn;
    pSvc->GetChnInfo(m_oStatus.lChnId, chn);
    CDeviceBean dev;
    pSvc->DevGetElement(chn.nDevId, dev);
    if (dev.nDevType != 1 && dev.nDevType != 2)
        return true;
    return pSvc->GetDevEnhanedCfg(dev);
}

void VideoPlayStatusBean::ComposeMenu(QMenu* pMenu, ActionManager* pActions, bool bLive)
{
    if (!pMenu || !pActions)
        return;
    const bool bFullFeature = IsFullFeatureScreen();
    const PaneCapFlags& caps = m_oCaps;
    const int nType = m_oStatus.nPlayType;

    if (nType == PLAYTYPE_NONE) {
        // Off the full-feature screens an idle pane adds nothing, so the caller may be left with
        // an empty menu.
        if (!bFullFeature)
            return;
        pMenu->addAction(pActions->m_actCloseAll);
        pMenu->addSeparator();
        AddChecked(pMenu, pActions->m_actMaximize, m_bMaximized);
        AddChecked(pMenu, pActions->m_actFullScreen, m_bFullScreen);
        pMenu->addSeparator();
        pMenu->addAction(pActions->m_actSysConfig);
        return;
    }

    pMenu->addAction(pActions->m_actClose);
    if (bFullFeature)
        pMenu->addAction(pActions->m_actCloseAll);
    pMenu->addSeparator();

    if (!m_bSmartSearch) {
        QMenu* pRatio = new QMenu(pMenu);
        // A ratio of 1 checks scale and 0 checks stretch; another value leaves both unchecked.
        AddChecked(pRatio, pActions->m_actScale, m_oStatus.nDisplayRatio == 1);
        AddChecked(pRatio, pActions->m_actStretch, m_oStatus.nDisplayRatio == 0);
        pActions->m_actDisplayRatio->setMenu(pRatio);
        pMenu->addAction(pActions->m_actDisplayRatio);
    }

    if (bFullFeature) {
        AddChecked(pMenu, pActions->m_actMaximize, m_bMaximized);
        AddChecked(pMenu, pActions->m_actFullScreen, m_bFullScreen);
    }

    if (caps[PaneCapFlags::DIGITAL_ZOOM] && !m_oStatus.IsPlayerAjust())
        AddChecked(pMenu, pActions->m_actDigitalZoom, m_oStatus.IsDigitalZoom());

    if (IsFisheyeScreen() && caps[PaneCapFlags::FISHEYE])
        pMenu->addAction(pActions->m_actFisheye);

    if (IsTrackingScreen() && caps[PaneCapFlags::TRACKING])
        AddChecked(pMenu, pActions->m_actTracking, m_oStatus.nVideoAreaStatus == VIDEOAREA_TRACKING);

    if (caps[PaneCapFlags::LINK_BALL]) {
        // The same mapping as in LinkTypeOfArea(), so that menu and control bar name one link
        // type; change both together.
        switch (m_oStatus.nVideoAreaStatus) {
        case VIDEOAREA_TRACK:
            pActions->m_actLinkManual->setChecked(true);
            break;
        case VIDEOAREA_DRAG_ZOOM:
            pActions->m_actLinkRect->setChecked(true);
            break;
        case VIDEOAREA_LINK:
            pActions->m_actLinkClick->setChecked(true);
            break;
        default:
            pActions->m_actLinkAuto->setChecked(true);
            break;
        }
        QMenu* pLink = new QMenu(pMenu);
        pLink->addAction(pActions->m_actLinkAuto);
        if (m_oStatus.bIvaShow != 0)
            pLink->addAction(pActions->m_actLinkManual);
        pLink->addAction(pActions->m_actLinkRect);
        pLink->addAction(pActions->m_actLinkClick);
        pActions->m_actLinkBall->setMenu(pLink);
        pMenu->addAction(pActions->m_actLinkBall);
    }

    if (caps[PaneCapFlags::INSTANT_PLAYBACK] && bFullFeature)
        AddChecked(pMenu, pActions->m_actInstantPlayback, false);
    else if (nType == PLAYTYPE_RECORD && bLive)
        AddChecked(pMenu, pActions->m_actInstantPlayback, true);

    if (caps[PaneCapFlags::INTERCOM_ENTRY])
        AddChecked(pMenu, pActions->m_actIntercom, m_oStatus.bIntercom != 0);

    pMenu->addSeparator();
    AddChecked(pMenu, pActions->m_actVcaRule, m_oStatus.bIvaShow != 0);

    if (nType == PLAYTYPE_LIVE)
        AddStreamMenu(pMenu, pActions);

    if (caps[PaneCapFlags::SNAPSHOT]) {
        pMenu->addAction(pActions->m_actSnap);
        pMenu->addAction(pActions->m_actContinuousSnap);
        if (caps[PaneCapFlags::FULL_FEATURE])
            pMenu->addAction(pActions->m_actSnapAll);
    }

    if (caps[PaneCapFlags::LOCAL_RECORD])
        AddChecked(pMenu, pActions->m_actLocalRecord, m_oStatus.bLocalRecord != 0);

    if (caps[PaneCapFlags::CENTRAL_RECORD] && OffersCentralRecording())
        AddChecked(pMenu, pActions->m_actCentralRecord, m_oStatus.bManualRecord != 0);

    // The PTZ flag is set without regard to bLive, so this test is what keeps its entry out of a
    // playback's menu.
    if (bLive) {
        if (caps[PaneCapFlags::ALARM_OUT])
            pMenu->addAction(pActions->m_actAlarmOut);
        if (caps[PaneCapFlags::PTZ] && IsPtzScreen())
            pMenu->addAction(pActions->m_actPtz);
    }

    if (caps[PaneCapFlags::VIDEO_SETTINGS])
        pMenu->addAction(pActions->m_actVideoSettings);

    if (bFullFeature && caps[PaneCapFlags::CLIP]) {
        pMenu->addAction(m_bClipping ? pActions->m_actStopClip : pActions->m_actStartClip);
        if (!m_bSmartSearch)
            pMenu->addAction(pActions->m_actDownload);
    }

    // On other than full-feature screens nothing follows this separator; QMenu hides a trailing
    // one by default.
    pMenu->addSeparator();
    if (bFullFeature && nType != PLAYTYPE_RECORD_SPEED)
        pMenu->addAction(pActions->m_actCameraInfo);

    if (!bFullFeature)
        return;
    pMenu->addAction(pActions->m_actSysConfig);
}
