#pragma once
// The state record of one video pane: a copy of the service's play status,
// the capability flags derived from the capability mask, and the pane's own
// flags. It decides which control-bar buttons show, which are checked and
// which tool tip each carries, switches the status overlays' indicators and
// composes the pane's menu.

#include "svc/video/beans_video.h"
#include "video/screen_ids.h"

#include <QObject>

class ActionManager;
class QMenu;
class VideoPlayCtrl;
class VideoPlayStatus;
class video_playmanualstatus;

// Capability flags of a pane, indexed as the capability table gives them.
struct PaneCapFlags
{
    enum Index
    {
        PTZ = 0,
        SPARE_1 = 1,
        SPARE_2 = 2,
        DIGITAL_ZOOM = 3,
        SNAPSHOT = 4,
        LOCAL_RECORD = 5,
        SPARE_6 = 6,
        CLIP = 7,
        INTERCOM_ENTRY = 8,
        ALARM_OUT = 9,
        SOUND = 10,
        INTERCOM = 11,
        INSTANT_PLAYBACK = 12,
        FISHEYE = 13,
        CENTRAL_RECORD = 14,
        VIDEO_SETTINGS = 15,
        FULL_FEATURE = 16,
        TRACKING = 17,
        LINK_BALL = 18,
        COUNT = 19
    };
    bool flags[COUNT] = {};

    bool& operator[](int nIndex) { return flags[nIndex]; }
    bool operator[](int nIndex) const { return flags[nIndex]; }
};

class VideoPlayStatusBean : public QObject
{
    Q_OBJECT
public:
    VideoPlayStatusBean(VideoPlayCtrl* pCtrl, VideoPlayStatus* pStatus, video_playmanualstatus* pManual,
                        QObject* parent = nullptr);
    ~VideoPlayStatusBean() override;

    void UpdateStatus(const CPlayStatusBean& status, bool bLive);
    void UpdateCapability(int nCaps, bool bLive, int nScreen);
    void UpdatePlayButtons(bool bLive, int nPlayType);

    void SetLocalRecording(bool bOn);
    void SetCentralRecording(bool bOn);
    bool SetDigitalZoom(bool bOn);
    void SetTrackingMode(bool bOn);
    void SetClipping(bool bOn);
    void SetSound(bool bOn);
    void SetIntercom(bool bOn);
    void SetRecordLocking(bool bOn) { m_bRecordLocking = bOn; }
    void SetWallSound(bool bSound, bool bWall);
    void SetWallWindow(int nValue, bool bFlag);
    void SetDisplayRatio(int nRatio) { m_oStatus.nDisplayRatio = nRatio; }

    CPlayStatusBean& GetPlayStatus() { return m_oStatus; }
    int GetPlayType() const { return m_oStatus.nPlayType; }
    bool IsIdle() const { return m_oStatus.nPlayType == PLAYTYPE_NONE; }
    bool IsPlaying() const { return m_oStatus.bPlaying != 0; }
    bool IsLocalRecording() const { return m_oStatus.bLocalRecord != 0; }
    bool IsCentralRecording() const { return m_oStatus.bManualRecord != 0; }
    bool IsClipping() const { return m_bClipping; }
    bool IsRecordLocking() const { return m_bRecordLocking; }
    PaneCapFlags* GetCapFlags() { return &m_oCaps; }
    int GetScreen() const { return m_nScreen; }

    bool IsFullFeatureScreen() const { return IsFullFeatureScreen(m_nScreen); }
    bool IsFisheyeScreen() const { return IsFullFeatureScreen(m_nScreen); }
    bool IsTrackingScreen() const { return IsFullFeatureScreen(m_nScreen) || m_nScreen == ScreenId::kPaneDialog; }
    bool IsPtzScreen() const { return IsFullFeatureScreen(m_nScreen) || m_nScreen == ScreenId::kWallLive; }
    static bool IsFullFeatureScreen(int nScreen);

    // Link type of the control bar for a video area mode.
    static int LinkTypeOfArea(int nVideoAreaStatus);

    // Adds the actions that apply to the pane's state to the menu.
    void ComposeMenu(QMenu* pMenu, ActionManager* pActions, bool bLive);

    // The pane's own flags, written by the pane.
    bool m_bMaximized = false;
    bool m_bFullScreen = false;
    bool m_bSmartSearch = false;

private:
    void AddStreamMenu(QMenu* pMenu, ActionManager* pActions);
    bool OffersCentralRecording() const;

    bool m_bClipping = false;
    bool m_bRecordLocking = false;
    bool m_bWall = false;
    bool m_bWallSound = false;
    bool m_bWallWindow = false;
    int m_nWallWindow = 0;
    int m_nScreen = -1;
    CPlayStatusBean m_oStatus;
    PaneCapFlags m_oCaps;
    VideoPlayCtrl* m_pCtrl = nullptr;
    VideoPlayStatus* m_pStatus = nullptr;
    video_playmanualstatus* m_pManual = nullptr;
};
