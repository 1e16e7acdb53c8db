#pragma once
// The window control bar, page 0 of the wall control panel: the controls of
// the selected sub-window and of its window (split layout, decoding, audio,
// order, lock, full screen, close, live view / playback, sequence stepping),
// the playback timeline and the step list of what the sub-window shows.
//
// Every button becomes a signal that the panel turns into an operation; only
// the step list acts on the sub-window itself. SetCurPane is the one refresh:
// it derives the mode (sequence, playback, live, idle) from the window and
// sub-window and sets the controls by it.

#include "svc/video/beans_video.h"
#include "svc/wall/beans_wall.h"
#include "video/video_types.h"

#include <QList>
#include <QWidget>

class PatrolList;
class PlayBackTimelineForm;
class PlayCtrlLayout;
class QPushButton;
class WallAudioVolume;
class WallPane;
class WallScreen;

typedef void* N_LPVOID;

namespace Ui {
class WallCtrlWindow;
}

class WallCtrlWindow : public QWidget
{
    Q_OBJECT
public:
    // Play types as the bar uses them.
    enum {
        PLAYTYPE_NONE = 0,
        PLAYTYPE_LIVE = 2,
        PLAYTYPE_PLAYBACK = 4,
        PLAYTYPE_PATROL = ::PLAYTYPE_SEQUENCE,
        PLAYTYPE_LINK_LIVE = 10,
        PLAYTYPE_LIVE_ALARM = 11
    };
    // Number of slider positions of the speed table.
    enum { SPEED_STEPS = 20 };

    explicit WallCtrlWindow(QWidget* parent = nullptr);
    ~WallCtrlWindow() override;

    // The refresh: the window of pPane (none for null) and the sub-window.
    void SetCurPane(WallPane* pPane);
    // Which window buttons this wall offers; nSceneMode 0 picker, 1 wall
    // operation, 2 alarm-to-wall task editor.
    void SetWndCtrl(bool bFull, bool bRoaming, bool bAudio, int nSceneMode);
    // The decoder's playback support; shown from the next refresh on.
    void SetPlaybackSupport(bool bSupport);
    // Moves the timeline's play marker.
    void SetPlayTime(const N_TIME_T& lTime);
    void SetAudioVisible(bool bVisible);
    // Puts the speed slider on the code's position; unknown codes are ignored.
    void SetSpeed(PLAYBACK_SPEED_E enSpeed);

    // The playback-support flag of a decoder capability: wall playback runs
    // with the sub-window's local preview, so the preview capability.
    static bool PlaybackSupportOf(const CRXCCapability& oCap);
    // The speed table: code and label of a slider position (0..19).
    static PLAYBACK_SPEED_E SpeedCode(int nPos);
    static QString SpeedLabel(int nPos);

    // Read access for the panel and tests.
    int GetPlayType() const { return m_nPlayType; }
    bool IsInPatrol() const { return m_bInPatrol; }
    int GetSceneMode() const { return m_nSceneMode; }
    bool IsPlaybackSupport() const { return m_bPlaybackSupport; }
    const CAudioOutInfo& GetAudioOut() const { return m_oAudioOut; }
    // The playback timeline, made on first use (it shows only for playback).
    PlayBackTimelineForm* GetTimeline() const;
    PatrolList* GetStepList() const;
    PlayCtrlLayout* GetLayoutPop() const { return m_pLayoutPop; }
    // The volume pop-up of the audio button, made on first use.
    WallAudioVolume* GetAudioPop() const;

signals:
    void set_layout(VIDEO_LAYOUT_E enLayout);
    void set_bottom();
    void set_top();
    void set_lock();
    // true asks to pause.
    void pause_play(bool bPause);
    void stop_play();
    void live_view();
    void play_back();
    void speed_play(PLAYBACK_SPEED_E enSpeed);
    void close_wnd();
    void maximize();
    void play_record(N_TIME_T lTime, RECORD_SRC_E enSrc);
    void get_play_time();
    // true asks to pause the window's sequence.
    void patrol_pause(bool bPause);
    void patrol_prev();
    void patrol_next();
    void sig_Audio();
    void set_Sound(bool bOn);
    void set_SoundVolume(int nVolume);
    void onlin_changeslider(bool bClicked);

public slots:
    void on_btn1_clicked();
    void on_btn4_clicked();
    void on_btn9_clicked();
    void on_btn16_clicked();
    void on_btnLayout_clicked();
    void on_btnPlay_clicked();
    void OnChangeStream(N_LPVOID pItem, int nStream);
    void OnChangePreset(N_LPVOID pItem, CHN_ID lChnId, int nPreset);
    void OnDeleteAll(N_LPVOID pItem);
    void on_btnBottom_clicked();
    void on_btnTop_clicked();
    void on_btnLock_clicked();
    void OnSpeedChanged(int nPos);
    void on_btnAudio_clicked();
    void on_btn_PatrolPause_clicked();
    void OnlinemousePressEvent(bool bClicked);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void RefreshScreen(WallScreen* pScreen);
    void RefreshPane(WallScreen* pScreen, WallPane* pPane);
    void RefreshLayoutBtns(const QList<int>& lstLayout);
    void ShowPatrolMode(WallScreen* pScreen);
    void ShowPlaybackMode(WallPane* pPane);
    void ShowLiveMode(WallPane* pPane);
    void ShowIdleMode(WallPane* pPane);
    void ShowDecodeButtons(int nRight, bool bPlayEnabled, bool bStopEnabled);
    void ShowPlaybackButton(bool bShow, bool bEnabled);
    void SetPatrolButtonsVisible(bool bVisible);
    void HideSpeed();
    void ShowTimelineRows(int nRecordSrc);
    void HideTimeline();
    bool IsTimelineShown() const;
    void RefreshPlayTip();
    void RefreshLockTip();
    void RefreshPatrolTips();
    void LogWarn(const char* pszText);

    Ui::WallCtrlWindow* ui = nullptr;
    mutable PlayBackTimelineForm* m_pTimeline = nullptr;
    // Whether the timeline is to show (it shows until the first refresh).
    bool m_bTimelineWanted = true;
    PlayCtrlLayout* m_pLayoutPop = nullptr;
    int m_nSceneMode = 1;
    int m_nPlayType = PLAYTYPE_NONE;
    bool m_bInPatrol = false;
    mutable WallAudioVolume* m_pAudioPop = nullptr;
    CAudioOutInfo m_oAudioOut;
    bool m_bPlaybackSupport = false;
};
