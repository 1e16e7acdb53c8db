#pragma once
// One decoder sub-window of a wall window: takes drops of cameras, local
// inputs and checked channel lists, and plays them in its sub-window through
// the service (VideoWallRealPlay in a WallDropPlayThread behind the pane's
// own wait overlay). It shows the channel's name and the last result on its
// label, its state in the status icons at its top-right corner and, while
// the window runs a sequence, the window's split lines. The pane paints its
// border, background, label, lines and icons itself (wall_pane_display.cpp):
// a wall holds thousands of panes, and child widgets per pane cost a paint
// event, a layout and a style sheet each.

#include "framework/waitingdlg.h"
#include "svc/video/beans_video.h"
#include "svc/view/beans_view.h"
#include "svc/wall/beans_wall.h"
#include "video/video_types.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStaticText>

struct CChannelBean;
class QContextMenuEvent;
class QMenu;
class QMovie;
class QAction;
class TaskThread;
class VideoPlay;
class WallPaneStatus;
class WallQueryRecord;
class WallScreen;

class WallPane : public WaitTaskWidget
{
    Q_OBJECT
public:
    // Built by the window's pane builder, which hides the pane and connects it.
    // nSceneMode 2 (alarm-to-wall task editor): no bind, stop or play call
    // reaches the service.
    WallPane(qint64 lWallId, int nWndId, int nSceneMode, WallScreen* pScreen);
    ~WallPane() override;

    // Takes a copy of the record (window layout builds, batch results).
    void SetSubWndInfo(CVideoWallSceneSubWndInfo* pInfo);
    // A hidden pane kept as a spare drops its record (sub-window -1) and
    // what it plays; its look is set with the next record it takes.
    void ClearRecord();
    CVideoWallSceneSubWndInfo& GetSubWndInfo() { return m_oSubWndInfo; }
    int GetSubWndIndex() const;
    WallScreen* GetScreen() const { return m_pScreen; }
    // Rights bits of the bound channel (bit 0 live, bit 1 playback); 0 unbound.
    int GetChnRights() const { return m_nChnRights; }
    // Reads the bound channel's rights again (a press on the pane): what the
    // service reports now, 0 when it does not know the channel, so a right
    // taken away since the bind is gone here too.
    void RefreshRights();
    QDate* GetPlaybackDate() { return &m_oPlaybackDate; }
    QMap<RECORD_SRC_E, RECORD_LIST>* GetRecordList(RECORD_SRC_E& enSrc);

    qint64 GetWallId() const { return m_lWallId; }
    int GetWndId() const { return m_nWndId; }
    // The window reused for another window record of the same wall.
    void SetWndId(int nWndId) { m_nWndId = nWndId; }
    int GetSceneMode() const { return m_nSceneMode; }
    int GetWallType() const { return m_nWallType; }
    bool HasPreviewCap() const { return m_bPreviewCap; }
    bool IsLocalInput() const { return m_bLocalInput; }
    bool IsAlarmLive() const { return m_bAlarmLive; }

    // Selection within the window.
    void SetSelected(bool bSel);
    bool IsSelected() const { return m_bSelected; }
    // Result code of the last play, for the pane's label.
    void SetErrCode(int nCode);
    int GetErrCode() const { return m_nErrCode; }
    // While the canvas draws a new window the pane ignores every event.
    void SetDrawing(bool bDrawing);
    bool IsDrawing() const { return m_bDrawing; }

    // --- display: label, colours, status icons and split lines ---
    // The border drawn: 1 px black, 2 px orange (selected) or 2 px dotted
    // orange (the sequence binding the canvas highlights).
    enum BORDER_E
    {
        BORDER_PLAIN = 0,
        BORDER_SELECTED = 1,
        BORDER_RELATED = 2
    };
    int GetBorder() const { return m_nBorder; }
    // Background inside the border (transparent in the alarm task editor).
    QColor GetBackColor() const { return m_oBack; }
    // The label: the channel's or sequence's name and the last result.
    QString GetText() const { return m_strText; }
    // Sets the label's text and tooltip (the next SetErrCode replaces it).
    void SetLabel(const QString& strText);
    // The play-state icon's file under :/pic/status/, empty when none shows.
    QString GetStateIcon() const { return m_bShowState ? m_strStateIcon : QString(); }
    // The icons lie on the dark strip of a playback.
    bool IsStripTinted() const { return m_bStripTinted; }
    // The alarm animation shows.
    bool IsAlarmShown() const { return m_bAlarmLive; }
    // The dotted split lines of a window that runs a sequence.
    bool IsDrawingLines() const { return m_bDrawLines; }
    int GetLinesLayout() const { return m_nLinesLayout; }
    // Where the status icons lie (pane pixels; 1 pixel wide when none shows).
    QRect GetIndicatorRect() const;
    void RefreshErrText();
    // bRelated: the pane belongs to the sequence binding the canvas highlights.
    void RefreshStyle(bool bRelated);
    void RefreshAudioOut();
    // Shows the strips' items by the flags and places the strips at the
    // top-right corner.
    void RefreshStatus();
    QString GetDisplayName();
    // A sequence runs in the window or a channel is bound.
    bool HasContent();
    // A pane of the alarm task editor's canvas (scene mode 2).
    bool IsAlarmTaskPane() const;
    // The strip of the close button shown while hovering, made on first
    // use: an alien widget until the pane has a native video surface (its
    // local preview), then a native window, so that it shows above it.
    WallPaneStatus* GetCloseStrip();
    // Over a local preview the status icons are a native strip of their own
    // (null without a preview).
    WallPaneStatus* GetIndicatorStrip() const { return m_pStatus; }
    bool IsHover() const { return m_bHover; }
    bool IsStateIconShown() const { return m_bShowState; }
    bool IsAudioIconShown() const { return m_bShowAudio; }

    // --- local preview (wall_pane_preview.cpp) ---
    // Creates the preview on first use (live: screen 13, else 14); kept
    // until the pane goes.
    void CreatePreview(bool bLive);
    VideoPlay* GetPreview() const { return m_pVideoPlay; }
    bool IsPreviewVisible() const;
    // Live only, with a visible preview whose channel supports PTZ.
    bool IsPreviewSupportPtz();
    // The visible preview's native window, else 0.
    N_HWND GetPreviewHwnd() const;

    // --- sub-window operations (wall_pane_ops.cpp) ---
    // Recalls a preset (not in scene mode 2); the record keeps it either way.
    void GotoPreset(CHN_ID lChnId, int nPreset);
    // The service takes over the live session of hWnd (a pane on the
    // operator's screen) for this sub-window.
    void PlayTransByWnd(N_HWND hWnd);
    // What the sub-window shows, as a view resource.
    void GetViewRes(CViewRes& oRes);
    // Audio output of the sub-window.
    bool HasAudioOut() const;
    int SetAudioEnabled(bool bOn);
    void SetAudioVolume(int nVolume);
    // The volume the wall's list gives lOutputId; 50 when not listed.
    int GetAudioVolume(qint64 lOutputId);
    void UpdateAudioOut(int nWndId, CVideoWallAudioOut& oOut);
    // The context menu's actions, made on first use.
    QAction* GetPreviewAction() { CreateActions(); return m_pActPreview; }
    QAction* GetPtzAction() { CreateActions(); return m_pActPtz; }
    QAction* GetSetAlarmAction() { CreateActions(); return m_pActSetAlarm; }
    QAction* GetCancelAlarmAction() { CreateActions(); return m_pActCancelAlarm; }
    QAction* GetRecoverAction() { CreateActions(); return m_pActRecover; }
    QAction* GetWndInfoAction() { CreateActions(); return m_pActWndInfo; }
    QAction* GetAudioAction() { CreateActions(); return m_pActAudio; }

    // --- recorded video on the sub-window (wall_pane_playback.cpp) ---
    // Record query of chn and playback on the wall: the same refusals as
    // OnSearchRecord (no channel, no playback right); the dialog's result
    // (0 after a playback was asked for).
    int SearchRecord(CHN_ID lChnId);
    // Plays the dialog's channel back on the sub-window from its start
    // time and shows the local preview of the same session. Nothing starts
    // when the stop of what plays fails. The service's code, 1 without a
    // dialog.
    int PlaybackByTime(WallQueryRecord* pDlg);
    // Seeks the wall playback to the seek time (PlayPreviewAt), with the
    // date, recordings and source of the dialog the playback came from.
    void SeekWallPlayback();
    // The operator picked t on the wall page's timeline: the preview seeks.
    void PlayPreviewAt(N_TIME_T lTime);
    // Speed of the playback: the wall's and the preview's.
    void SetPreviewSpeed(int nSpeedCode);
    // The sub-window's playback was paused here and not resumed since.
    bool IsPlaybackPaused() const { return m_bPlaybackPaused; }
    // Asks the preview for its play time (answered by refresh_play_time).
    void RefreshPlayTime();
    WallQueryRecord* GetQueryDialog() const { return m_pQueryDlg; }
    N_TIME_T GetSeekTime() const { return m_lSeekTime; }
    N_TIME_T GetPlaybackStart() const { return m_lPlaybackStart; }

    // Fills the context menu: preview and PTZ of a live sub-window, the
    // window's entries (screen_contextmenuevent), then audio and window
    // info on an RXC wall. contextMenuEvent runs the result.
    void BuildContextMenu(QMenu& oMenu);

    // Playing (GUI thread; the result comes back through OnTaskResult).
    // PlayStream stops what plays and then plays the channel; nChnType 8
    // marks a decoder's local input.
    void PlayStream(CHN_ID lChnId, int nStream, int nChnType);
    // Builds the request and starts the worker; called by PlayStream.
    void PlayChannel(CHN_ID lChnId, int nStream, int nChnType);
    void PlayLocalInput(CHN_ID lChnId);
    // Alarm-linked live, on the GUI thread; 1 without a window, else 0.
    int StartLinkLive(CHN_ID lChnId);
    // Plays the record's channel again with its stream and channel type.
    void Replay();
    // The same, only when a channel is bound.
    void ReplayBound();
    // Hands a sequence to the window.
    void StartSequence(qint64 lSequenceId);
    // Asks the window to fill this and the following sub-windows.
    void BatchPlay(QList<CHN_ID>& lstChn, int nStream, bool bScreen);

    // Releases the bound channel.
    void UnbindChannel();
    // Stops and, when the stop succeeded, releases the channel.
    int CloseSubWnd();

public slots:
    // Stops what the sub-window plays; the channel stays bound. Non-zero:
    // the service's code (shown as a notice), the record is unchanged.
    int OnStop();
    // The close button: stops and releases the sub-window.
    void OnClose();
    // Decoding status of the sub-window ("Window Info").
    void OnWndInfo();
    // Pause / resume the window's sequence or the preview's playback.
    int OnPause();
    int OnResume();
    // Local live preview of the bound channel (play types 2, 10, 11).
    void OnPreview();
    // On: preview on the sub stream; off: close the preview.
    void OnPreviewAll(bool bOn);
    void OnSetAlarmWnd();
    void OnCancelAlarmWnd();
    void OnClickPreview();
    void OnShowPtz();
    // Switches the sub-window's audio output on or off.
    void OnAudio();
    // Record query of the bound channel and playback on the wall.
    void OnSearchRecord();
    // Takes the preview out of the grid and shows the video area again.
    void OnHidePreview();
    // The preview's playback ended / reported its play time.
    void OnFinishPlayback();
    void OnRefreshPlayTime(N_TIME_T lTime, int nWndId);

signals:
    void pane_selected(WallPane* pPane, bool bMultiSel);
    void show_ptz(bool bShow);
    void support_ptz();
    void sel_chn(CHN_ID lChnId);
    void start_preview();
    void pane_double_click();
    void finish_playback(WallPane* pPane);
    void refresh_play_time(N_TIME_T lTime, WallPane* pPane);
    void batch_play(COMMON_ID lSubWndId, QList<CHN_ID>& lstChn, int nStream, bool bScreen);
    void recover_play();
    void screen_contextmenuevent(QMenu& oMenu);
    void refresh_audioInfo();

protected:
    void OnTaskResult(int nRet, TaskThread* pThread) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The record query of a channel with these rights and, when accepted,
    // its playback on the wall; the dialog's result, 0 after a playback was
    // asked for or a refusal (logged).
    int RunRecordQuery(CHN_ID lChnId, int nRights);
    // Puts the preview into the grid in the video area's place and shows it.
    void ShowPreview(int nScreen);
    // Live preview of the record's channel with nStream.
    void StartLivePreview(int nStream);
    void CreateActions();
    // The label layouts the panes share (wall_pane_display.cpp) are kept
    // while a pane lives, and dropped with the last one, before the
    // application's fonts go.
    static void KeepTexts(bool bKeep);
    void ReadChnRights(CHN_ID lChnId);
    bool IsInPatrol() const;
    // Pauses or resumes the wall playback and the preview's.
    int PausePlayback(bool bPause);
    // Moves the strips to the top-right corner.
    void PlaceStrips();
    // The area inside the border.
    QRect InnerRect() const;
    // The native indicator strip follows the painted icons' state.
    void SyncIndicatorStrip();
    // The alarm animation runs while it shows on a shown pane.
    void RunAlarmMovie();
    int IndicatorCount() const;
    // The name shown, with the bound channel read into oChn (left as it is
    // when none is bound or the read fails).
    QString ReadDisplayName(CChannelBean& oChn);

    qint64 m_lWallId = 0;
    int m_nWndId = 0;
    int m_nSceneMode = 1;
    WallScreen* m_pScreen = nullptr;    // the parent window, not owned
    int m_nWallType = 0;                // tagVideoWallType of the window
    CVideoWallSceneSubWndInfo m_oSubWndInfo;
    int m_nChnRights = 0;
    bool m_bSelected = false;
    bool m_bAlarmLive = false;
    bool m_bPreviewCap = false;         // the wall's decoders offer a local preview
    bool m_bLocalInput = false;         // the next request takes the local-input form
    bool m_bDrawing = false;
    bool m_bHover = false;              // the mouse is over the pane
    bool m_bShowState = false;          // the indicator strip shows the play-state icon
    bool m_bShowAudio = false;          // the indicator strip shows the audio-output icon
    int m_nErrCode = 0;
    // What the pane paints.
    int m_nBorder = BORDER_PLAIN;
    QColor m_oBack;
    QString m_strText;
    QStaticText m_oText;                // laid out once per text and font, shared by the panes
    bool m_bTextPrepared = false;
    QString m_strStateIcon;
    bool m_bStripTinted = false;
    bool m_bDrawLines = false;
    int m_nLinesLayout = 0;
    QMovie* m_pAlarmMovie = nullptr;           // made on the first alarm
    WallPaneStatus* m_pStatus = nullptr;       // indicator strip over a preview, owned
    WallPaneStatus* m_pCloseStatus = nullptr;  // close strip, owned
    // Wall playback state.
    QDate m_oPlaybackDate;
    QMap<RECORD_SRC_E, RECORD_LIST> m_mapRecord;
    int m_nRecordSrc = 0;
    VideoPlay* m_pVideoPlay = nullptr;         // local preview, owned
    WallQueryRecord* m_pQueryDlg = nullptr;    // record query, owned, created on first use
    QPointer<WallQueryRecord> m_pPlayDlg;      // the dialog the running playback came from
    N_TIME_T m_lSeekTime = 0;                  // set by PlayPreviewAt
    N_TIME_T m_lPlaybackStart = 0;
    N_TIME_T m_lNowTime = 0;                   // time of the last seek request
    bool m_bPlaybackPaused = false;            // the wall playback is paused
    QAction* m_pActPreview = nullptr;
    QAction* m_pActPtz = nullptr;
    QAction* m_pActSetAlarm = nullptr;
    QAction* m_pActCancelAlarm = nullptr;
    QAction* m_pActRecover = nullptr;
    QAction* m_pActWndInfo = nullptr;
    QAction* m_pActAudio = nullptr;
};
