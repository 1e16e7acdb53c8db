// The sub-window's local preview: a VideoPlay that covers the area inside
// the pane's border while shown and plays the sub-window's channel (live)
// or the wall playback's session on the operator's screen.

#include "wall_pane.h"

#include "video/screen_ids.h"
#include "wall_panestatus.h"
#include "wall_screen.h"

#include "video/video_play.h"
#include "video/video_playbackmgr.h"


bool WallPane::IsPreviewVisible() const
{
    // Shown in the pane, whether or not the window is on screen.
    return m_pVideoPlay && !m_pVideoPlay->isHidden();
}

void WallPane::CreatePreview(bool bLive)
{
    if (m_pVideoPlay)
        return;
    m_pVideoPlay = new VideoPlay(bLive, 0, bLive ? ScreenId::kWallLive : ScreenId::kWallPlayback, this, m_nWallType);
    // The icons must show above the preview's native surface: a native
    // strip of their own from now on.
    m_pStatus = new WallPaneStatus(this, true);
    if (m_pCloseStatus)
        m_pCloseStatus->setAttribute(Qt::WA_NativeWindow);
    m_pVideoPlay->hide();
    m_pVideoPlay->SetWallPreview(true);
    m_pVideoPlay->SetWallMode(m_nSceneMode, m_pScreen && m_pScreen->HasAudioOut());
    m_pVideoPlay->installEventFilter(this);

    connect(m_pVideoPlay, &VideoPlay::close_wnd, this, &WallPane::OnHidePreview);
    if (m_pScreen)
        connect(m_pVideoPlay, &VideoPlay::screen_contextmenuevent, m_pScreen, &WallScreen::OnContextMenu);
    connect(m_pVideoPlay, &VideoPlay::click_pane, this, &WallPane::OnClickPreview);
    VideoPlaybackMgr* pMgr = m_pVideoPlay->GetPlaybackMgr();
    connect(pMgr, QOverload<>::of(&VideoPlaybackMgr::finish_playback), this, &WallPane::OnFinishPlayback);
    connect(pMgr, &VideoPlaybackMgr::refresh_play_time, this, &WallPane::OnRefreshPlayTime);
    connect(m_pVideoPlay, &VideoPlay::show_ptz, this, &WallPane::OnShowPtz);
    connect(m_pVideoPlay, &VideoPlay::show_WndInfo, this, &WallPane::OnWndInfo);
    connect(m_pVideoPlay, &VideoPlay::sig_Audio, this, &WallPane::OnAudio);
    RefreshStatus();
}

void WallPane::ShowPreview(int nScreen)
{
    m_pVideoPlay->setGeometry(InnerRect());
    m_pVideoPlay->SetScreen(nScreen, HasAudioOut());
    m_pVideoPlay->show();
}

void WallPane::OnHidePreview()
{
    if (!m_pVideoPlay)
        return;
    m_pVideoPlay->hide();
    update();
    emit show_ptz(false);
}

void WallPane::OnFinishPlayback()
{
    emit finish_playback(this);
}

void WallPane::OnRefreshPlayTime(N_TIME_T lTime, int /*nWndId*/)
{
    emit refresh_play_time(lTime, this);
}
