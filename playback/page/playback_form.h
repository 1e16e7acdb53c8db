#pragma once
// The playback page (module page 5): channels from the channel tree, the
// favourites or a saved view; recordings from the devices or the client's
// own local store; a record type and a day or a time range. Day searches
// show on the timeline and play in up to 16 panes, alone or synchronised on
// the timeline's clock; range searches fill the right panel's lists. Tags,
// locks and clips are made on the playing panes.
//
// The page plays nothing itself: each pane's playback manager queues the
// request to the pane's worker and answers with signals the page follows.

#include "framework/pageform.h"
#include "framework/popmsg.h"
#include "playback/page/playback_rules.h"
#include "svc/video/beans_video.h"
#include "svc/view/beans_view.h"
#include "video/screen_ids.h"
#include "video/video_types.h"

#include <QDate>
#include <QList>
#include <QMetaObject>
#include <QSet>

class CollectPanel;
class CShowPictureWidget;
class CSmartSearch;
class CustomCalendar;
class CustomDateTimeEdit;
class PanelCtrlBtn;
class PanelCtrlBtnGroup;
class PlayBackTimelineForm;
class PlaybackPlayctrl;
class PlaybackRightPanel;
class PlaybackVideoChnPanel;
class PlaybackVideoManager;
class QButtonGroup;
class QFrame;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTimer;
class RcdTypeComboBox;
class VideoPlay;
class VideoPlaybackMgr;
class ViewPanel;
class ZoomPreviewWidget;
class DeferredBuild;

class PlayBackForm : public PageForm
{
    Q_OBJECT
public:
    explicit PlayBackForm(int nScreen, QWidget* parent = nullptr);
    ~PlayBackForm() override;

    void InitPage() override;
    void OnPageClose() override;
    // Follows SessionEvents' hide_collect and hide_chn_col_btn.
    void ConnectSessionEvents();
    // Checks the channels in the channel tree and keeps them as selected.
    void SelectChannels(const QList<CHN_ID>& lstChn);

    // State and parts, for the main window, the e-map and tests.
    int GetSource() const { return m_nSource; }
    int GetPlaybackType() const { return m_nPlaybackType; }
    bool IsSync() const { return m_bSync; }
    bool IsSyncPaused() const { return m_bSyncPaused; }
    int GetSyncSpeed() const { return m_nSyncSpeed; }
    QDate GetPageDate() const { return m_oPageDate; }
    const QList<CHN_ID>& GetSelChannels() const { return m_lstSelChn; }
    int SelPane() const;
    VideoPlay* Pane(int nPane) const;
    VideoPlaybackMgr* PaneMgr(int nPane) const;
    PlaybackVideoManager* VideoGrid() const { return oVideoPlay; }
    PlaybackVideoChnPanel* ChannelPanel() const { return oGroupPanel; }
    // The favourites and views panels (built on first use: their button or
    // a question).
    CollectPanel* FavouritesPanel() const;
    ViewPanel* ViewsPanel() const;
    PlayBackTimelineForm* Timeline() const { return oSearchResult; }
    PlaybackPlayctrl* PlayCtrl() const { return oPlayCtrl; }
    PlaybackRightPanel* RightPanel() const { return oRightPanel; }
    RcdTypeComboBox* RecordTypeBox() const { return oRcdType; }
    CustomCalendar* Calendar() const { return oCalendar; }
    // The range edits (built on first use).
    CustomDateTimeEdit* StartEdit() const;
    CustomDateTimeEdit* EndEdit() const;
    QPushButton* QueryButton() const { return btnQuery; }
    QPushButton* DeviceButton() const { return btnDeviceRecord; }
    QPushButton* LocalButton() const { return btnLocalRecord; }
    QRadioButton* PictureRadio() const { return radioBtnPicture; }
    QRadioButton* RecordRadio() const { return radioBtnRecord; }
    QWidget* TimeRangePanel() const;
    QWidget* PicturePanel() const;
    // The previews over the timeline, one per storage (see SrcOfPreview).
    ZoomPreviewWidget* ZoomPreview(int nIndex) const;
    QTimer* ZoomTimer() const { return m_pZoomTimer; }

    enum
    {
        kZoomPreviews = 3,
        kPanes = 16, // the grid's panes (VideoManager::kPlaybackPanes)
        kZoomDelayMs = 1000
    };
    // Preview index of a source (1, 2, 4 give 0, 1, 2; others -1) and back.
    static int PreviewOfSrc(RECORD_SRC_E enSrc);
    static RECORD_SRC_E SrcOfPreview(int nIndex);

    // The download request for a span of a pane; false (with the notice)
    // when that pane's channel may not be downloaded.
    bool BuildDownloadRequest(int nPane, N_TIME_T lBegin, N_TIME_T lEnd, PlaybackRules::DownloadRequest& oOut);
    // The time "today" starts from: the library's clock.
    static QDate Today();

signals:
    // A download was asked for with the request the download dialog gets.
    void download_requested(const PlaybackRules::DownloadRequest& oRequest);

public slots:
    // Search (playback_form.cpp).
    void on_btnQuery_clicked();
    QList<CHN_ID> GetSelIdList();
    void OnSetPlaybackType(int nIndex);
    void OnBtnDeviceRecordClicked();
    void OnBtnLocalRecordClicked();
    void OnRadioBtnClicked();
    void OnChnCheckedChanged();
    void OnColCheckedChanged();
    void GetSelSmartChn(CHN_ID lChnId);
    void OnViewRecordSearch(CViewBean& oView);
    void OnBtnSelGroup();
    void OnBtnSelView();
    void OnOpenCollectDialog(CHN_ID lChnId);
    void OnHideShowCollectPanel(bool bShow);
    void on_oDivider_clicked();
    void OnCurDateChanged(QDate oDate);
    void OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int nPane);
    void OnRefreshRecord(std::map<CHN_ID, RECORD_LIST>& mapRecords);
    void OnRefreshPicture(std::map<CHN_ID, SNAP_LIST>& mapPictures);
    void OnRefreshAlarmRec(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> >* pRecords);
    void OnRefreshRecordTag(QDate oDate, RECORDTAG_LIST& lstTags, int nPane);
    void OnRefreshRecordLock(QDate oDate, RECORDLOCK_LIST& lstLocks, int nPane);
    void OnRefreshDailyRecResult(CRecMonthResult& oResult);
    void OnCalendarCurrentPageChanged(int nYear, int nMonth);
    void OnPopCalendarDailyRec(QDate oDate);
    void OnCloseAll();

    // Playing (playback_form_play.cpp).
    void OnPlayRecord(N_TIME_T lPlayTime, RECORD_SRC_E enSrc);
    void OnPlaySyncRecord(N_TIME_T lPlayTime, RECORD_SRC_E enPlaySrc);
    void OnSyncPlayTime(RECORD_SRC_E enPlaySrc, N_TIME_T lStdTime, N_TIME_T lThreshold);
    void OnGetPlayTime();
    void OnSetPlayPos(N_TIME_T lTime, int nId);
    void OnSyncPlay(bool bSync);
    void OnPausePlay(bool bPlay);
    void OnChangeSpeed(PLAYBACK_SPEED_E enSpeed);
    void OnStop();
    void OnStepBack();
    void OnStepForward();
    void OnBack30s();
    void OnForward30s();
    void OnFullScreen();
    void OnFullScreenTimeout();
    void OnSelPaneRefresh();
    void OnPlayWndRecord(int nPaneId);
    void OnMouseMoveInPane();
    void OnShowPanelTimeout();
    void slotPlayRecordByTime(CRecordBean* pRecord);
    void slotPlayRecordByFile(CRecordBean* pRecFile);
    void OnFinshRecPlay(RECORD_SRC_E enSrc, int nPanelId);
    void OnFinishClosePlayBack();
    void OnDrawSmartArea(bool bDraw);
    void OnClearOrFullScreenDraw(bool bFull);
    void OnSmartRecordSearch(bool bSmartOnly);
    void OnBarZoomPreview(QPoint oPos);
    void OnBarZoomPreviewHide();
    void OnPlayRecordZoomPreview(N_TIME_T lTime, RECORD_SRC_E enSrc);
    void OnPlayBackPreview(N_TIME_T lTime, QPoint oPos);
    void OnZoomTimeOut();

    // Tags, locks, clips and download (playback_form_marks.cpp).
    void OnQuickTag();
    void OnDetailTag();
    void OnPlayTagTime(N_TIME_T lTime, int nAdvance);
    void OnModifyOrDelTag(CPlaybackTagInfo& oTag, bool bDel);
    void OnFinishAddTag(CPlaybackTagInfo& oTagInfo, int nPaneId);
    void OnLockRecord(bool bStart);
    void OnSetRecordLockStartTime(N_TIME_T lTime, int nPane);
    void OnSetRecordLock(N_TIME_T lBegin, N_TIME_T lEnd);
    void OnFinishAddLock(CPlaybackLockInfo& oLockInfo, int nPaneId);
    void OnUnlockRecord(CPlaybackLockInfo* pLockInfo);
    void OnFinishDelLock(int nPaneId, CPlaybackLockInfo& oInfo);
    void OnShowLock(CPlaybackLockInfo* pLockInfo);
    void OnRecordDownload();
    void OnRecordCut(bool bCutting, int nId);
    void OnSetDowStartTime(N_TIME_T lTime, int nPane);
    void OnSetDowEndTime(int nPane);
    void OnDownloadRecrod(int nPane, N_TIME_T lBegin, N_TIME_T lEnd);
    // Runs the download dialog over what the request offers.
    void OnRunDownloadDialog(const PlaybackRules::DownloadRequest& oRequest);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void ConnectParts();
    void ConnectPane(int nPane);
    // Builds the spare panes and the previews now if they are still to come.
    void BuildRest() const;
    // The range's labels and edits, on the range day.
    void BuildTimeRange() const;
    void ResetTimeRange() const;
    void BuildSparePanes(int nCount);
    // Checkable now, or once the favourites panel is built.
    void SetFavouritesCheckable(bool bCheckable);
    void UpdatePanels();
    void RefreshRightPanel();
    void ApplyPlaybackType(int nType);
    void SetLayoutForType(int nType);
    void SetSmartMode(bool bOn);
    void ClearRecordData();
    void ClearPictures();
    void RefreshBoundChannels();
    void SetSelChannels(const QList<CHN_ID>& lstIds, bool bFromTree);
    void RefreshMonthStatus();
    void QueryMonthStatus(CRecMonthInfo& oInfo);
    void Dispatch(QList<CHN_ID>& lstIds);
    void SearchNormal(QList<CHN_ID>& lstIds);
    // Stops the pane and searches the channel's day in it (and plays it
    // unless in sync).
    void SearchInPane(int nPane, CHN_ID lChnId, uint nSources, int nRecordType, const QDate& oDate);
    // The shown panes' channels searched again on the calendar's day; false
    // when no pane holds one.
    bool SearchShownPanesAgain();
    void SearchSmart();
    void SearchAlarm(QList<CHN_ID>& lstIds);
    void SearchLocal(QList<CHN_ID>& lstIds, bool bPicture);
    void MarkSearched(const QList<CHN_ID>& lstIds);
    void ShowDayResult(const QDate& oDate);
    CHN_ID GetTreeCurChannel();
    void SmartSearch(bool bSmartOnly, int nSrc);
    void RefreshPlayCtrl();
    void SeekBy(int nSeconds);
    // Every pane with a session gets the sync clock as it is now.
    void SendSyncClock();
    // A pane searched while synchronised playback is on joins the clock
    // once its day is in.
    void JoinSyncClock(int nPane);
    bool IsSyncOrPanePaused();
    void AddTag(const QString& strName, N_TIME_T lTime);
    bool CanTag();
    bool ValidPane(int nPane, int nLevel);
    int PaneState(int nPane) const;
    int WndCountOfLayout() const;
    void ShowNotice(const QString& strText, PopMsg::Kind nKind = PopMsg::Kind::Info);
    N_TIME_T TimelinePlayPos();
    // The time a lock or clip mark of the pane takes: the pane's own play
    // time, else in sync the timeline's; false: the manager reads it.
    bool MarkTimeOf(int nPane, N_TIME_T& lTime);
    // Every preview follows the pane for its own source.
    void PreviewsFollow(VideoPlay* pPane);

    int m_nScreen = ScreenId::kPlayback;
    int m_nSource = PlaybackRules::kSourceDevice;
    int m_nPlaybackType = 0;
    bool m_bRightPanelShown = true;
    CSmartSearch* m_pSmartSearch = nullptr;
    QTimer* m_pPanelTimer = nullptr;
    QTimer* m_pZoomTimer = nullptr;
    ZoomPreviewWidget* m_arrZoom[kZoomPreviews] = {};
    // The panes beyond the first layout and the previews, built after the
    // page is shown.
    DeferredBuild* m_pDeferred = nullptr;
    bool m_arrConnected[kPanes] = {};
    int m_nHideCount = 0;
    bool m_bFullScreen = false;
    bool m_bPanelsShown = false;
    bool m_bSync = false;
    int m_nSyncSpeed = PLAY_SPEED_NORMAL;
    bool m_bSyncPaused = true;
    bool m_bViewMode = false;
    QDate m_oPageDate;
    QList<CHN_ID> m_lstSelChn;
    QSet<int> m_setSyncJoin;    // panes searched in sync, waiting for their day
    QMetaObject::Connection m_connHideCollect;
    QMetaObject::Connection m_connHideColBtn;

    // The form.
    QFrame* SearchType = nullptr;
    QPushButton* btnDeviceRecord = nullptr;
    QPushButton* btnLocalRecord = nullptr;
    QButtonGroup* m_pSourceGroup = nullptr;
    QSplitter* splitter = nullptr;
    QFrame* oLeftPanel = nullptr;
    QFrame* frame = nullptr;
    QFrame* oFrameRcdType = nullptr;
    RcdTypeComboBox* oRcdType = nullptr;
    PanelCtrlBtnGroup* channel_collect = nullptr;
    PanelCtrlBtn* btnGroup = nullptr;
    PanelCtrlBtn* btnCollect = nullptr;
    PanelCtrlBtn* btnView = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    PlaybackVideoChnPanel* oGroupPanel = nullptr;
    mutable CollectPanel* oCollect = nullptr;
    mutable ViewPanel* oView = nullptr;
    bool m_bCollectCheckable = true;
    int m_bViewEdit = -1;       // the views panel's edit buttons: -1 not set yet
    QPushButton* btnTime = nullptr;
    QFrame* oTimePanel = nullptr;
    CustomCalendar* oCalendar = nullptr;
    QFrame* oTimeRange = nullptr;
    mutable CustomDateTimeEdit* oStartTime = nullptr;
    mutable CustomDateTimeEdit* oEndTime = nullptr;
    QDate m_oRangeDay;          // the day the range edits start on
    QFrame* oRadioBtnPanel = nullptr;
    QRadioButton* radioBtnRecord = nullptr;
    QRadioButton* radioBtnPicture = nullptr;
    QPushButton* btnQuery = nullptr;
    QFrame* frame_tagKeyWords = nullptr;
    QWidget* oRightWidtPanel = nullptr;
    CShowPictureWidget* oPicturePanel = nullptr;
    PlaybackVideoManager* oVideoPlay = nullptr;
    QPushButton* oDivider = nullptr;
    PlaybackRightPanel* oRightPanel = nullptr;
    PlaybackPlayctrl* oPlayCtrl = nullptr;
    PlayBackTimelineForm* oSearchResult = nullptr;
};
