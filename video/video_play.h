#pragma once
// One video pane: a widget whose video area hands its native window handle
// to the service library, which draws live video, recordings or a played
// file into it. The pane owns everything of one play session: the worker on
// a thread of its own, the playback state, the state record and action set,
// the control bar and status overlays, the sequence display and the time
// slider. Lives on the GUI thread; the worker is reached only through queued
// signals.
//
// Closing: owners that close many panes at once call BeginClose() on all of
// them, then WaitClosed() on all, then delete them, so that no pane waits
// for its worker without a limit. The destructor does both on its own when
// the owner did not.

#include "video_types.h"

#include "svc/observer.h"
#include "svc/view/beans_view.h"

#include <QDate>
#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QTime>
#include <QWidget>

#include <atomic>
#include <list>
#include <memory>

class ActionManager;
class CustomSlider;
class PaneMousePtz;
class PaneSmartSearch;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class VideoBackThread;
class VideoBackground;
class VideoLabel;
class VideoPlayCtrl;
class VideoPlayStatus;
class VideoPlayStatusBean;
class VideoPlaybackMgr;
class VideoSeqDisplay;
class video_playmanualstatus;
struct CViewRes;
struct PaneCapFlags;

class VideoPlay : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    VideoPlay(bool bLive, int nPaneIndex, int nScreen, QWidget* parent = nullptr, int nPaneMode = 4);
    ~VideoPlay() override;

    // Per-pane service notices (library thread): codes 66..70 are copied and
    // queued to OnReportEvent.
    void Update(CEventBean* pData) override;

    // The native handle of the video area; keys every session call.
    N_HWND GetHwnd() const { return m_hWnd; }

    void PlayLive(CHN_ID lChnId, int nStream);
    void StopAndPlayLive(CHN_ID lChnId, int nStream);
    void StopPlay();
    // The channel the pane plays live as its requests stand (the state
    // record shows a request only once it is answered): the latest live
    // request's, none after a stop, else the record's live channel; -1 when
    // none. pStream, when given, gets its stream (10: adaptive).
    CHN_ID LiveChannel(int* pStream = nullptr) const;
    void ChangeStream(int nStream, bool bTip);
    void PlayRes(const CViewRes& oRes);
    // Leaves oRes untouched when nothing plays and no sequence is loaded.
    void GetPaneRes(CViewRes& oRes);
    void GotoPreset(CHN_ID lChnId, int nPreset);
    void PlayTrans(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint ulSrc, uint ulSession);
    void StepBack();
    void StepForward();
    void StartSeqDisplay(qint64 lSeqId);
    void ReplayLive();
    void StartIntercom();
    void StartChannelIntercom(CHN_ID lChnId);
    void StopIntercom();
    void StartSound();
    void StopSound();
    void Close();

    void SetPaneIndex(int nPaneIndex);
    int GetPaneIndex() const { return m_nPaneIndex; }
    void SetScreen(int nScreen, bool bSound);
    int GetScreen() const { return m_nScreen; }
    bool IsLive() const { return m_bLive; }
    void SetLive(bool bLive);
    // A wall sub-window's local preview: its menu offers "Window Info" and,
    // outside scene mode 2 and with wall audio outputs, "Audio".
    void SetWallPreview(bool bPreview);
    bool IsWallPreview() const { return m_bWallPreview; }
    void SetWallMode(int nSceneMode, bool bAudio);
    int GetWallSceneMode() const { return m_nWallSceneMode; }
    bool HasWallAudio() const { return m_bWallAudio; }
    bool GetSoundState() const { return m_bWallSound; }
    int GetPaneMode() const { return m_nPaneMode; }
    void SetSoundState(bool bSound);
    void SetWallState(int nValue, bool bFlag);
    void SetMaximized(bool bMax);
    void SetFullScreen(bool bFull);
    bool IsSupportPtz();
    PaneCapFlags* GetCapFlags();
    bool IsRecordLocking();
    CPlayStatusBean& GetPlayStatus();
    VideoPlaybackMgr* GetPlaybackMgr() const { return m_pPlaybackMgr; }
    VideoSeqDisplay* GetSeqDisplay() const { return m_pSeqDisplay; }
    // Null while no PTZ module registered its manager factory.
    PaneMousePtz* GetPtzManager() const { return m_pPtzManager; }
    void SetManualSnapMode(bool bManual);
    bool IsManualSnapMode() const { return m_bManualSnap; }
    void SetSmartSearch(bool bAttach, PaneSmartSearch* pSmartSearch);
    PaneSmartSearch* GetSmartSearch() const { return m_pSmartSearch; }
    void SetSmartAreaStatus(bool bOn);
    void SetFisheyeMode(int nPaneIndex, int nFixMode, int nPtzMode);
    void ResetMouseMode();
    void SeekBySlider(int* pSeconds);
    void HideOverlays();
    void ShowAlarmFlag();

    // The parts of the pane, for its owners and tests.
    VideoPlayStatusBean* GetStatusBean() const { return m_pStatusBean; }
    ActionManager* GetActionManager() const { return m_pActionManager; }
    VideoPlayCtrl* GetPlayCtrl() const { return m_pPlayCtrl; }
    VideoPlayStatus* GetStatusOverlay() const { return m_pPlayStatus; }
    video_playmanualstatus* GetManualStatus() const { return m_pManualStatus; }
    CustomSlider* GetSlider() const { return m_pSlider; }
    VideoBackground* GetBackground() const { return m_pBackground; }
    VideoBackThread* GetBackThread() const { return m_pBackThread; }
    QWidget* GetVideoArea() const { return m_pVideoArea; }
    // The message text (unelided) and which area of the pane shows it.
    QString GetMessageText() const { return m_strMessage; }
    VideoLabel* GetMessageLabel() const { return m_pLabel; }
    QWidget* GetNoVideoArea() const { return m_pNoVideo; }
    QWidget* GetResumeArea() const { return m_pPlayRec; }
    QPushButton* GetResumeButton() const { return m_pResume; }
    QTimer* GetAlarmTimer() const { return m_pAlarmTimer; }
    QTimer* GetRecordTimer() const { return m_pRecordTimer; }
    QTime GetRecordTime() const { return m_oRecordTime; }

    // First step of closing, never blocks: stops the notices, the sequence
    // display and the session and asks the worker thread to quit; requests
    // still queued are not served. The pane stays usable as a widget.
    void BeginClose();
    // Waits at most nMsec for the worker thread; true once it has ended
    // (its session, if the worker opened one meanwhile, is stopped then).
    bool WaitClosed(int nMsec);
    bool IsClosing() const { return m_bCloseBegun; }

signals:
    void double_click_pane(int nPaneIndex);
    void click_pane(int nPaneIndex);
    void show_ptz(int nPaneIndex);
    void set_panestyle(int nPaneIndex);
    void show_fisheye(int nPaneIndex);
    void mouse_move_in_pane(QPoint pt);
    void full_screen();
    void sys_config();
    void close_all_inthread();
    void snap_all();
    void show_WndInfo();
    void sig_Audio();
    void close_wnd(int nPaneIndex);
    void swap_wnd(int nFrom, int nTo);
    void view_CameraInfo(int nPaneIndex);
    void size_changed(int nPaneIndex);
    void play_videochn(int nPaneIndex, CHN_ID lChnId);
    void play_group(std::list<CHN_ID>& lstChn);
    void play_audio(CHN_ID lChnId);
    void play_record(int nPaneIndex);
    void refresh_status(int nPaneIndex);
    void report_event(const CEventBean& oEvent);
    void play_event(N_HWND hWnd, const CEventBean& oEvent);
    void snap_finished(QString& strFile);
    void record_cut(bool bStart, int nPaneIndex);
    void start_intercom(N_HWND hWnd);
    void start_intercom(CHN_ID lChnId);
    void stop_intercom();
    void start_sound(N_HWND hWnd);
    void stop_sound();
    void play_live(N_HWND hWnd, CHN_ID lChnId, int nStream);
    void change_stream(N_HWND hWnd, int nStream, bool bTip);
    void stop_play(N_HWND hWnd);
    void goto_preset(CHN_ID lChnId, int nPreset);
    void play_trans(N_HWND hWnd, CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint ulSrc, uint ulSession);
    void step_back(N_HWND hWnd);
    void step_forward(N_HWND hWnd);
    void play_file(N_HWND hWnd, QString strFile);
    void download_event(N_TIME_T lBegin, N_TIME_T lEnd);
    void playstatus_changed(VIDEO_PLAY_TYPE_E ePlayType, CHN_ID lChnId, N_HWND hWnd);
    void finished_search(CHN_ID lChnId, int lRet, QDate oDate, const SrcRecordMap& mapResult);
    void sigGetMultiSeqStatus(N_BOOL& bRunning, N_BOOL& bPaused);
    void sigSetMultiSeqStatus(N_BOOL bRunning, N_BOOL bPaused);
    void screen_contextmenuevent(QMenu& oMenu);
    // The video area's native window was re-created, so the window the
    // service draws into (GetHwnd()) is no longer the one shown. Moving the
    // pane's page between top-level windows keeps the window (the pane and
    // its ancestors are native), so this only reports an unexpected case;
    // it is also written to the service log.
    void hwnd_changed(int nPaneIndex);

public slots:
    void RefreshPlayStatus();
    void OnReportEvent(const CEventBean& oEvent);
    void setErrMsg(int nCode);
    void ResetPanel();
    void resetErrorMsg();
    void OnNoRecord();
    void OnRefreshSlider(int nPos);
    void OnOpenSmartAreaDrea();
    void OnFinishChangeStream(int nStream);
    void OnFinishPlaySound(int nCode);
    void slotShowMessage(int nCode);
    void ResizeCtrlStatus();
    void ResizeCtrlManual();
    void OnClickPlayRecord();
    void OnClickClose();
    void Ondisplay();
    void OnAlarmdisplay();

    // ---------------------------------------------------------------------
    // input: video_play_input.cpp (mouse, wheel, hover, resize, drag and drop)
    // ---------------------------------------------------------------------
public slots:
    void mouseMoveSlot(QPoint pt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // Fills the menu with the actions that apply to the pane's state, minus
    // those whose receiver or dialog is missing; the right-click shows it.
    void BuildContextMenu(QMenu* pMenu);

private:
    // Mouse events go to the smart-search object while it draws.
    bool IsSmartSearchDrawing() const;
    void StartPaneDrag();
    // Plays a ".ts" or ".mp4" file through the playback state; any other
    // file gets a notice. Dropped files and "Play Local Recording" meet here.
    void PlayLocalFile(const QString& strFile);
    // end of input block

    // ---------------------------------------------------------------------
    // actions: video_play_actions.cpp (buttons and actions)
    // ---------------------------------------------------------------------
public slots:
    void onScale();
    void OnStretch();
    void OnMaximize();
    void onClickSnap();
    void onClickContinuousSnap();
    void OnRec();
    void onClickRec(bool bStart);
    void OnManualRec();
    void onClickPtz();
    void onClickFisheye();
    void onClick5ePTZ();
    void onClickZoom();
    void OnCut();
    void onClickCut(bool bStart);
    void OnDownload();
    void OnViewCameraInfo();
    void OnPlayToVideoWall();
    void OnToggleInstant(bool bOn);
    void OnClickPlayback();
    void OnStopClicked();
    void OnToggleIntercom(bool bOn);
    void OnSetIntercom(bool bOn);
    void OnSetSound(bool bOn);
    void OnAlarmOut();
    void OnClickMainStream();
    void OnClickSubStream();
    void OnClickThirdStream();
    void OnImageEnhance();
    void OnClickIva();
    void OnPlayLocalVideo();
    void onClickAlarm();
    void OnWndInfo();
    void OnAudio();
    void OnLinkAuto();
    void OnLinkManual();
    void OnLinkClick();
    void OnLinkRect();
    void OnSelLinkType(VIDEO_LINK_BALL_E eType);
    void OnPlayClicked(bool bChecked);
    void OnSetPlaySpeed(int nSpeed);
    void Snap();
    void ClickContinuousSnap();
    void ClickConSnap();
    void OnRecordCut(N_TIME_T lBegin, N_TIME_T lEnd);
    void do3DZoom(QPoint ptStart, QPoint ptStop);

private:
    // Wires the actions, the control-bar and status-overlay buttons, the
    // bar's set_sound/set_intercom/setPlaySpeed/sigSelLinkType and the
    // continuous-snapshot timer to the handlers above (construction step 6).
    void WireActions();

public:
    // Puts the zoom region rcZoom of the pane rectangle rcPane, enlarged to
    // the picture's height, to the right of the snapshot file's picture and
    // frames the region on it; the file is replaced only when all succeeded.
    static bool MergeZoomSnapshot(const QString& strFile, const QRect& rcPane, const QRect& rcZoom);
    // Hides the control-bar buttons whose dialog or manager is missing;
    // run after every refresh of the buttons.
    void HideUnhookedButtons();
    // Whether the instant playback's search is under way on the worker.
    bool IsInstantSearching() const { return m_bInstantSearching; }

signals:
    void search_instant(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint ulSrc);

private slots:
    void OnFinishInstantSearch(CHN_ID lChnId, int nRet, N_TIME_T lBegin, N_TIME_T lEnd,
                               const RECORD_LIST& lstResult);

private:
    void SetRenderScale(int nScale);
    // Runs the snapshot gallery for fnStart (single or continuous snapshots).
    void RunSnapGallery(int nFormat, void (VideoPlay::*pfnStart)());
    // Whether sound or two-way audio may start now (asks the operator).
    bool VoiceCheck();

    bool m_bInstantSearching = false;
    bool m_bGridSeqPaused = false;          // instant playback paused the grid's sequence
    // end of actions block

private:
    friend class VideoAreaWatcher;

    void BuildForm();
    void ConnectParts();
    // The channel of the pane's message and tooltip: the status record's in
    // a live pane, the playback state's in a playback pane.
    CHN_ID MessageChannel() const;
    void RefreshToolTip();
    void UpdatePlayingMarks();
    // A notice of the library's text for a code (kind 0, warning).
    void ShowErrorNotice(int nCode);
    // The video area's native window was re-created.
    void OnVideoAreaWinIdChange();
    // Moves the pane and its live session to its re-created video window.
    void MoveToWindow(N_HWND hNew);
    // Wires the bookkeeping of play requests (after the worker connections,
    // so that each mark is queued behind its request).
    void TrackPlayRequests();
    // A request that opens a session left the pane for the worker.
    void NotePlayRequest();
    // Clears the message of a refused live request, if one shows.
    void ForgetRefusal();
    // A stop left the pane for the worker.
    void NoteStopRequest();
    // Counts a request until the worker has come to it.
    void CountUnserved();

    // The form "VideoPlay".
    QFrame* m_pVideoFrame = nullptr;        // "VideoFrame"
    QWidget* m_pVideoArea = nullptr;        // "oVideoPlayArea"
    QFrame* m_pFrameBK = nullptr;           // "frame_BK"
    VideoLabel* m_pLabel = nullptr;         // "label"
    QWidget* m_pNoVideo = nullptr;          // "oNoVideo"
    QLabel* m_pNoVideoLabel = nullptr;      // "NoVideo"
    QWidget* m_pPlayRec = nullptr;          // "oPlayRec"
    QPushButton* m_pResume = nullptr;       // "Resume"
    QObject* m_pAreaWatcher = nullptr;      // filters the video area

    int m_nPaneIndex = 0;
    int m_nScreen = -1;
    bool m_bLive = true;
    QPoint m_oPressPoint;                   // last press of a non-right button
    QElapsedTimer m_oChildResizeTime;       // since the last resize of a filtered child
    CHN_ID m_lReturnChnId = -1;             // instant playback: live channel to return to
    int m_nReturnStream = VIDEO_STREAM_ADAPT;
    QTimer* m_pConSnapTimer = nullptr;      // continuous snapshots
    int m_nConSnapCounter = 0;
    int m_nConSnapCount = 0;
    int m_nConSnapInterval = 0;             // seconds
    bool m_bManualSnap = false;
    bool m_bWall = false;
    bool m_bWallPreview = false;
    bool m_bWallSound = false;
    bool m_bWallAudio = false;
    int m_nWallSceneMode = 1;
    int m_nPaneMode = 4;
    VideoPlayCtrl* m_pPlayCtrl = nullptr;
    video_playmanualstatus* m_pManualStatus = nullptr;
    VideoPlayStatus* m_pPlayStatus = nullptr;
    VideoPlayStatusBean* m_pStatusBean = nullptr;
    PaneMousePtz* m_pPtzManager = nullptr;
    ActionManager* m_pActionManager = nullptr;
    VideoPlaybackMgr* m_pPlaybackMgr = nullptr;
    VideoSeqDisplay* m_pSeqDisplay = nullptr;
    VideoBackThread* m_pBackThread = nullptr;
    VideoBackground* m_pBackground = nullptr;
    CustomSlider* m_pSlider = nullptr;      // "playbackInVideoSlider"
    PaneSmartSearch* m_pSmartSearch = nullptr;  // not owned
    QString m_strMessage;
    QTimer* m_pRecordTimer = nullptr;       // local recording, 1 s
    QTime m_oRecordTime;                    // elapsed local recording time
    QTimer* m_pAlarmTimer = nullptr;        // hides the alarm indicator

    N_HWND m_hWnd = nullptr;
    // A play request was sent and no refresh has shown its result yet, so a
    // stop must go to the worker even while the state record shows nothing.
    bool m_bPlayPending = false;
    // A stop was sent (after the latest play) and no refresh has shown its
    // result yet: the state record may still show the session.
    bool m_bStopPending = false;
    // The channel and stream of the latest live request (-1: the latest was
    // not live).
    CHN_ID m_lRequestedLive = -1;
    int m_nRequestedStream = 0;
    // The latest live request was refused before a session opened: the
    // message says why in place of the no-video area, until the next
    // request or stop.
    bool m_bRefusedLive = false;
    // Play and stop requests queued to the worker and not yet served; the
    // worker's thread counts them down. A type of our own: a library the
    // program loads exports the shared-pointer block of a bare atomic int,
    // built without type information, which the sanitizer's type check
    // rejects.
    struct PlayCount {
        std::atomic<int> n{0};
    };
    std::shared_ptr<PlayCount> m_pUnservedPlays;
    bool m_bCloseBegun = false;
    bool m_bWaited = false;
    bool m_bThreadDone = false;
};
