/*
 * Joins the channel tree, the video pane, the drop picture and the control bar around one copy of
 * the voice state. Start requests go out through the pane, mute and volume requests through the
 * VoiceCalls functions. Each state that comes in passes through SetVoiceStatus, which looks up the
 * channel, chooses between pane and picture, and ends in RefreshView. The id of the video last
 * asked of the pane is kept, so that repeated states do not restart it.
 */
#include "intercom_form.h"

#include "intercom_device.h"
#include "intercom_panel.h"
#include "intercom_playctrl.h"
#include "intercom_status.h"

#include "framework/mymessagbox.h"
#include "video/screen_ids.h"
#include "video/video_play.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

IntercomForm::IntercomForm(QWidget* parent)
    : QWidget(parent)
    , m_oCalls(VoiceCalls::Service())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IntercomForm"));
    resize(345, 401);
    // -1 stands for no channel; RefreshView tests for it before it writes a name.
    m_oChnInfo.lChnId = -1;

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pSplitter->setObjectName(QStringLiteral("splitter"));
    pLayout->addWidget(pSplitter);

    m_pGroup = new IntercomPanel;
    m_pGroup->setObjectName(QStringLiteral("oGroup"));
    m_pGroup->PlaceInColumn(pSplitter, tr("Audio Channel"), 1);

    auto* pRight = new QWidget(pSplitter);
    pRight->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setObjectName(QStringLiteral("verticalLayout"));
    pRightLayout->setSpacing(0);
    pRightLayout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new QGridLayout;
    m_pGrid->setObjectName(QStringLiteral("gridLayout"));
    m_pGrid->setSpacing(0);
    pRightLayout->addLayout(m_pGrid, 1);
    m_pStatus = new IntercomStatus(pRight);
    m_pStatus->setObjectName(QStringLiteral("oStatus"));
    pRightLayout->addWidget(m_pStatus);
    m_pPlayCtrl = new IntercomPlayCtrl(pRight);
    m_pPlayCtrl->setObjectName(QStringLiteral("oPlayCtrl"));
    pRightLayout->addWidget(m_pPlayCtrl);
    pSplitter->setStretchFactor(0, 0);
    pSplitter->setStretchFactor(1, 1);

    m_pPlayCtrl->SetIntercomMode(true);
    m_bShowDevice = false;
    // Neither the picture nor the pane goes into the grid here. RefreshView puts in the one to
    // show and takes the other out.
    m_pIntercomDevice = new IntercomDevice(this);
    m_pVideoPlay = new VideoPlay(true, 0, ScreenId::kAudio, this, 4);

    // Tree, pane and picture share one slot, so a start from each of them passes the same
    // broadcast check.
    connect(m_pGroup, &IntercomPanel::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(m_pPlayCtrl, &IntercomPlayCtrl::ctrl_intercom, this, &IntercomForm::OnCtrlIntercom);
    connect(m_pPlayCtrl, &IntercomPlayCtrl::set_mute, this, &IntercomForm::OnSetMute);
    connect(m_pPlayCtrl, &IntercomPlayCtrl::set_silent, this, &IntercomForm::OnSetSilent);
    connect(m_pPlayCtrl, &IntercomPlayCtrl::set_mic_vol, this, &IntercomForm::OnSetMicVol);
    connect(m_pPlayCtrl, &IntercomPlayCtrl::set_speaker_vol, this, &IntercomForm::OnSetSpeakerVol);
    connect(m_pVideoPlay, &VideoPlay::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(m_pIntercomDevice, &IntercomDevice::play_audio, this, &IntercomForm::OnPlayAudio);
    // A pane that closed plays nothing: the next notice plays it again.
    connect(m_pVideoPlay, &VideoPlay::close_wnd, this, [this] { m_lPlayingVideoChnId = -1; });

    // With m_bShowDevice false this first call puts the pane into the grid and sets the control
    // bar to its idle look.
    RefreshView();
}

IntercomForm::~IntercomForm() = default;

void IntercomForm::InitPage()
{
    // Forced, so that two-way audio started by a live pane ends as well. With none running the
    // call returns at once.
    OnCtrlIntercom(false, true);
    m_pGroup->ResetTree();
}

void IntercomForm::OnPageClose()
{
    OnCtrlIntercom(false, false);
}

// True means the start may go on: either no broadcast runs, or the operator answered yes, which
// ShowMsg reports as 1. This method only asks; it stops nothing itself.
bool IntercomForm::CheckBroadcast()
{
    if (!m_oVoiceState.oBroadcast.IsBroadcast())
        return true;
    return MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Broadcast is in use. Stop now?")) == 1;
}

void IntercomForm::OnPlayAudio(CHN_ID lChnId)
{
    if (!CheckBroadcast())
        return;
    // No display member changes here; that waits for the next voice state. The signal follows the
    // request, so its listeners hear only of channels that passed the check.
    m_pVideoPlay->StartChannelIntercom(lChnId);
    emit intercom_requested(lChnId);
}

void IntercomForm::SetVoiceStatus(const CVoiceStateInfo* pInfo)
{
    if (!pInfo)
        return;
    // Copied, because the pointer is read only during this call while RefreshView and the mute
    // handlers need the state later.
    m_oVoiceState = *pInfo;
    // Cleared with each state, so that an id from an earlier failed lookup is not shown for a
    // later channel.
    m_lUnreadableChnId = 0;
    if (m_oVoiceState.oIntercom.IsIntercom()) {
        const qint64 lChnId = m_oVoiceState.oIntercom.lChnId;
        // A fresh bean, so that no field of the previous channel is left in it when the lookup
        // starts.
        m_oChnInfo = CChannelBean();
        if (m_oCalls.getChnInfo(lChnId, m_oChnInfo) != 0) {
            // Nothing to play: the status line names the id.
            m_oChnInfo = CChannelBean();
            m_oChnInfo.lChnId = -1;
            // These two values lead to an empty pane: bIpc 1 keeps the drop picture away, and -1
            // makes the test below close the video. If the lookup of channel 57 fails, the status
            // line reads "Channel: 57".
            m_oChnInfo.bIpc = 1;
            m_oChnInfo.lVideoChnId = -1;
            m_lUnreadableChnId = lChnId;
        } else {
            m_oChnInfo.lChnId = lChnId;
        }
        m_bShowDevice = m_oChnInfo.bIpc == 0;
    } else {
        m_oChnInfo.lChnId = -1;
        m_bShowDevice = false;
    }
    // The pane plays only while two-way audio runs, bIpc is not 0 and there is a linked video
    // channel. With bIpc 1 and lVideoChnId 12 it plays 12; with lVideoChnId 0 it is closed but
    // stays the widget on show.
    if (m_bShowDevice || !m_oVoiceState.oIntercom.IsIntercom() || m_oChnInfo.lVideoChnId <= 0)
        ClosePane();
    else
        PlayLinkVideo(m_oChnInfo.lVideoChnId);
    // Last, because it draws from m_bShowDevice, m_oChnInfo and m_lUnreadableChnId, which are
    // settled above.
    RefreshView();
}

void IntercomForm::PlayLinkVideo(CHN_ID lVideoChnId)
{
    // A notice about volumes or switches leaves the video playing.
    if (m_lPlayingVideoChnId == lVideoChnId)
        return;
    m_pVideoPlay->PlayLive(lVideoChnId, VIDEO_STREAM_MAIN);
    // Set after PlayLive, so that a close_wnd emitted during that call cannot overwrite the new id
    // with -1.
    m_lPlayingVideoChnId = lVideoChnId;
}

void IntercomForm::ClosePane()
{
    // The pane is closed only if a video was asked of it, so repeated idle states do not touch it.
    if (m_lPlayingVideoChnId != -1)
        m_pVideoPlay->Close();
    m_lPlayingVideoChnId = -1;
}

void IntercomForm::RefreshView()
{
    // Both texts stay empty when no two-way audio runs, which clears the labels.
    QString strName;
    QString strStatus;
    if (m_oVoiceState.oIntercom.IsIntercom()) {
        if (m_oChnInfo.lChnId != -1) {
            strName = tr("Channel: %1").arg(QString::fromStdString(m_oChnInfo.strName));
            strStatus = tr("Two-way audio in use");
        } else if (m_lUnreadableChnId != 0) {
            strName = tr("Channel: %1").arg(m_lUnreadableChnId);
            strStatus = tr("Two-way audio in use");
        }
    }
    m_pStatus->lblName->setText(strName);
    m_pStatus->lblStatus->setText(strStatus);
    // repaint() draws the line at once, before the widgets are swapped, instead of waiting for the
    // event loop.
    m_pStatus->repaint();
    QWidget* pShown = m_bShowDevice ? static_cast<QWidget*>(m_pIntercomDevice) : static_cast<QWidget*>(m_pVideoPlay);
    QWidget* pHidden = m_bShowDevice ? static_cast<QWidget*>(m_pVideoPlay) : static_cast<QWidget*>(m_pIntercomDevice);
    pHidden->hide();
    // Both widgets use cell (0, 0), so the hidden one leaves the grid before the other goes in.
    // removeWidget ends only the layout's hold on it; the widget itself lives on for the next
    // swap.
    m_pGrid->removeWidget(pHidden);
    // indexOf gives -1 for a widget that is not in the grid. Without this test each refresh would
    // add the shown widget again.
    if (m_pGrid->indexOf(pShown) < 0)
        m_pGrid->addWidget(pShown, 0, 0);
    pShown->show();
    m_pPlayCtrl->SetVoiceState(&m_oVoiceState);
}

void IntercomForm::OnCtrlIntercom(bool bStart, bool bForce)
{
    // Only a stop is carried out here. A call with bStart true returns, as does a stop when
    // nothing runs.
    if (bStart || !m_oVoiceState.oIntercom.IsIntercom())
        return;
    // A live pane's two-way audio outlives the page.
    if (!bForce && m_oVoiceState.oIntercom.bPaneIntercom != 0)
        return;
    m_pVideoPlay->StopIntercom();
    m_pVideoPlay->Close();
    m_lPlayingVideoChnId = -1;
    m_bShowDevice = false;
    RefreshView();
}

void IntercomForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Two-way audio that a live pane started before this tab was made shows
    // with its channel too; a channel already playing is not restarted.
    CVoiceStateInfo oState;
    // The fetched state takes the same path as a notice. If the fetch fails, the last known state
    // is drawn again.
    if (m_oCalls.getVoiceStatus(oState) == 0)
        SetVoiceStatus(&oState);
    else
        RefreshView();
}

void IntercomForm::OnSetMute(bool bMute)
{
    // A nonzero code is a failure. The clicked button has already flipped itself by then, so the
    // last state is handed back to the control bar to undo the flip.
    if (const int nRet = bMute ? m_oCalls.micClose() : m_oCalls.micOpen()) {
        AudioUi::ShowError(nRet);
        m_pPlayCtrl->SetVoiceState(&m_oVoiceState);
    }
}

void IntercomForm::OnSetSilent(bool bSilent)
{
    // Silent means the speaker is closed. A failure puts the button back in the same way as for
    // the microphone.
    if (const int nRet = bSilent ? m_oCalls.speakerClose() : m_oCalls.speakerOpen()) {
        AudioUi::ShowError(nRet);
        m_pPlayCtrl->SetVoiceState(&m_oVoiceState);
    }
}

void IntercomForm::OnSetMicVol(int nValue)
{
    // A refused volume only shows the error; the slider stays where the operator left it until the
    // next voice state.
    if (const int nRet = m_oCalls.setMicVolume(nValue))
        AudioUi::ShowError(nRet);
}

void IntercomForm::OnSetSpeakerVol(int nValue)
{
    if (const int nRet = m_oCalls.setSpeakerVolume(nValue))
        AudioUi::ShowError(nRet);
}
