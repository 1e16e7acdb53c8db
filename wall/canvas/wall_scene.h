#pragma once
// The wall canvas: one video wall drawn in proportion inside the widget, its
// screen cells, the window panes of the current scene, and the conversions
// between wall position units (10080 per screen column and row), widget
// pixels and the decoders' real output pixels.

#include "framework/waitingdlg.h"
#include "svc/device/beans_device.h"
#include "svc/wall/beans_wall.h"
#include "svc/observer.h"
#include "video/video_types.h"
#include "wall_audiochannel.h"
#include "wall_readscope.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <list>
#include <map>

class QPainter;
class QPaintEvent;
class QPixmap;
class QDialog;
class QDragEnterEvent;
class QDropEvent;
class QMouseEvent;
class QResizeEvent;
class QTimer;
class TaskThread;
class WallBaseMapPane;
class WallCustomScreen;
class WallLedPane;
class WallPane;
class WallScreen;

// An LED notice (code 50) handed to the GUI thread: LED id -> wall id, kind.
struct WallLedNotice
{
    std::map<COMMON_ID, COMMON_ID> mapLedToWall;
    int nKind = 0;
};
Q_DECLARE_METATYPE(WallLedNotice)

// One screen cell of the wall, row by row.
struct WallCell
{
    qint64 lBindChnId = 0;      // bound decoder output channel; 0 or less: unbound
    QRectF oPosRect;            // the cell in position units
};

class WallScene : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallScene(bool bLoadScene, QWidget* parent = nullptr);
    ~WallScene() override;

    // 1 wall operation (default), 0 picker dialogs, 2 alarm-to-wall task editor.
    void SetSceneMode(int nMode);
    int GetSceneMode() const { return m_nSceneMode; }
    void SetKvmMode(bool bKvm);
    bool IsKvmMode() const { return m_bKvmMode; }

    // Takes a wall: maximum positions, records, output size, cells; redraws.
    void SetWallInfo(CVideoWallInfo& oWall, CRXCCapability& oCap);
    // Total output size of the wall in real pixels (m_nRealWidth/Height).
    // A format whose pixel size is unknown leaves both at 0.
    void CalcRealSize();

    const CVideoWallInfo& GetWall() const { return m_oWallInfo; }
    void GetWallInfo(CVideoWallInfo& oWall, CRXCCapability& oCap, int& nSceneMode) const
    {
        oWall = m_oWallInfo;
        oCap = m_oCapability;
        nSceneMode = m_nSceneMode;
    }
    const CRXCCapability& GetCapability() const { return m_oCapability; }
    int GetShowType() const { return m_nShowType; }
    const QList<WallCell>& GetCellList() const { return m_lstCell; }
    const QList<WallScreen*>& GetScreenList() const { return m_lstScreen; }
    qint64 GetMaxXPos() const { return m_lMaxXPos; }
    qint64 GetMaxYPos() const { return m_lMaxYPos; }
    int GetRealWidth() const { return m_nRealWidth; }
    int GetRealHeight() const { return m_nRealHeight; }

    // The drawing area (lWidth x lHeight) at the widget's top-left: the wall
    // in the proportions of its real output; 0 x 0 without a usable wall.
    int GetDrawWidth() const;
    int GetDrawHeight() const;

    // Position units <-> widget pixels.
    double PosToScreenX(double dPos) const;
    double PosToScreenY(double dPos) const;
    double ScreenToPosX(double dX) const;
    double ScreenToPosY(double dY) const;
    QPointF PosToScreenPt(const QPointF& pt) const;
    QPointF ScreenToPosPt(const QPointF& pt) const;
    QRectF PosToScreenRect(const QRectF& rc) const;
    QRectF ScreenToPosRect(const QRectF& rc) const;

    // Minimum size of a window pane from the decoder's minimum window size.
    void SetPaneMinSize(QWidget* pPane);

    // Size and zoom. The container fixes the canvas to the base size itself.
    void SetBaseSize(int nWidth, int nHeight);
    void ResetSize();

public slots:
    // Answers of the panes' conversion signals (direct connections only).
    void OnScreen2PosX(const int& nX, qint32& lPos);
    void OnScreen2PosY(const int& nY, qint32& lPos);
    void OnPos2Screen(const QRectF& oPos, QRectF& oScreen);
    void OnPos2Pixel(const QRectF& oPos, QRectF& oPixel);
    void OnPixel2Pos(const QRectF& oPixel, QRectF& oPos);
    // A size in output pixels (an LED font size) scaled to widget pixels.
    void OnCalRealPointSize(qint32 nSize, double& dSize);

    void on_enLargeBtn_clicked();
    void on_narrowBtn_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Draws the background picture now (DrawBackground asks for it).
    void RenderBackground();
    // The wall's columns and rows have pixel sizes of their own, with one
    // entry per column and per row.
    bool HasOwnSizes() const;
    void CalcDrawArea(int& lWidth, int& lHeight) const;
    double PosToScreen(double dPos, bool bX) const;
    double ScreenToPos(double dPix, bool bX) const;
    double PosToPixelEdge(double dPos, bool bX) const;
    double PixelToPosEdge(double dPix, bool bX) const;

    // ---- drawing and scene: wall_scene_draw.cpp, wall_scene_load.cpp ----
public:
    // The cells, grid and margins are drawn again at the next paint (a
    // burst of changes draws them once).
    void DrawBackground();
    QString GetCellText(CHN_ID lChnId);
    QString GetHintText();
    void SetDrawing(bool bRightDown);
    // Shows the scene. A big scene's panes are built over the next turns of
    // the event loop (a share per turn, see IsBuilding); its windows and
    // their records are the scene's at once.
    void SetScene(CVideoWallScene& oScene);
    // Fetches the wall's current scene and shows it. bKeepShown: a scene the
    // canvas shows already (ShowsScene) is left as it is, selection
    // included; for reloads that follow a change the canvas has applied.
    void LoadCurScene(bool bKeepShown = false);
    // Panes of the scene are still being built, or windows hidden with the
    // canvas are still to be shown again (see showEvent).
    bool IsBuilding() const { return !m_lstPendingPanes.isEmpty() || !m_lstUnrevealed.isEmpty(); }
    // Builds the rest of them, and shows the rest of the windows, now.
    void FinishBuild();
    // Whether a new scene reuses what the old one leaves (windows of other
    // ids, sub-window panes of smaller layouts); off, they are built anew.
    // On by default; off only for comparisons.
    static void SetReusePanes(bool bReuse);
    static bool IsReusingPanes();
    // Whether LoadCurScene leaves the canvas as it is when the service's
    // current scene is what the canvas shows already (the scene notice
    // after a switch the canvas has applied); off, it is set again. On by
    // default; off only for comparisons.
    static void SetKeepShownScene(bool bKeep);
    // True when oScene holds exactly the windows, sub-windows, LEDs,
    // pictures and sequence bindings the canvas shows.
    bool ShowsScene(const CVideoWallScene& oScene);
    CVideoWallScene& GetCurScene();
    void CollectScene();
    bool IsSceneEmpty();
    void ClearAllPanes();
    void ClearWndPanes();
    void ClearSelScreen();
    void SetShowType(int nType);
    void RefreshBackground();
    WallScreen* GetSelScreen();
    WallPane* GetSelPane();
    void StartPreviewAll();
    void StopPreviewAll();
    static bool LessByWndNo(WallScreen* a, WallScreen* b);
    static bool LessByPos(WallScreen* a, WallScreen* b);
    // Service notices of group 7, on a library thread.
    void Update(CEventBean* pData) override;

public slots:
    void OnScreenSelected(WallScreen* pScreen, bool bMulti);
    void OnUpdateWall();

signals:
    void select_changed();
    void closeCamSignal();
    void finish_playback(WallPane* pPane);
    void refresh_play_time(N_TIME_T tTime, WallPane* pPane);
    void sel_chn(CHN_ID lChnId);
    void support_ptz(WallScreen* pScreen);
    void show_ptz(WallScreen* pScreen, bool bShow);
    void alarm_screen_changed();
    void show_screen_coord(bool bShow);
    void sel_patrol(qint64 lPatrolId);
    void sig_SelectScreen(WallScreen* pPrev, WallScreen* pScreen);
    void sig_UpdateBindInfo(CEventBean oEvent);
    void sig_WallUpdate();
    void sig_preview_all(bool bPreview);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A canvas of many windows hides most of them when it is hidden and
    // shows them again a batch per turn once it is shown: no single paint
    // of the whole wall.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows the next batch of windows hidden with the canvas.
    void RevealNext();
    // Shows every window hidden with the canvas; with bShow false, only
    // forgets them (their visibility is being set anew).
    void FinishReveal(bool bShow = true);
    QList<QPointer<WallScreen>> m_lstUnrevealed;
    QTimer* m_pRevealTimer = nullptr;   // zero-time single shot: the next batch
    void DrawCells(QPainter& painter);
    void DrawGrid(QPainter& painter);
    void DrawMargins(QPainter& painter);
    void DrawWndBoxes(QPainter& painter);
    void DrawHint(QPainter& painter);
    // Label of a looked-up decoder output channel.
    QString CellLabel(const CChannelBean& oChn);
    // Window panes of a newly set scene, in layer order.
    void BuildScenePanes();
    // Builds pending panes of the windows in the build list, up to a turn's
    // share; the rest follows on the next turn.
    void BuildPendingPanes();
    // Windows whose panes are still to be built, in scene order.
    QList<QPointer<WallScreen>> m_lstPendingPanes;
    QTimer* m_pBuildTimer = nullptr;    // zero-time single shot: the next share
    // The audio output list and capabilities the build's turns share;
    // dropped when the build ends and when the service tells of a change.
    WallReadScope::Kept m_oBuildReads;
    // ---- end of drawing and scene ----


    // ---- mouse input: wall_scene_mouse.cpp ----
public:
    // Whether a right-drag may open a window (notices its refusal).
    bool CanOpenWnd();
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
private:
    bool m_bDragRefusalShown = false;   // this right-drag's refusal was noticed
    // ---- end of mouse input ----

    // ---- window notices: wall_scene_notice.cpp ----
public:
    bool UpdateWnds(std::map<COMMON_ID, COMMON_ID>& wndToWall, int nChangeType);
    bool RefreshWnd(COMMON_ID lWndId, int nChangeType);
    // A window brought in step with the service: changed when shown, added
    // when not (a burst that added and changed it, or deleted and re-added it).
    enum { WND_CHANGE_SYNC = 3 };
    // Applies one change per window (0 added, 1 deleted, 2 changed,
    // WND_CHANGE_SYNC) and rebuilds the window list once; true when a window
    // of this canvas changed.
    bool ApplyWndChanges(const std::map<COMMON_ID, int>& mapWndChange);
    // Whether the canvas reads the wall's current scene itself (LoadCurScene).
    bool LoadsScene() const { return m_bLoadScene && m_nSceneMode != 2; }
private:
    // One window's change; bSort / bShow: the layers / the show type need
    // applying afterwards.
    bool ApplyWndChange(COMMON_ID lWndId, int nChangeType, bool& bSort, bool& bShow);
    // The wall's window list of a batch of changes, read when the first of
    // them needs a record (changes that need none read nothing).
    struct WndBatchReads
    {
        std::map<int, CVideoWallSceneWndBean> mapWnd;
        bool bTried = false;
        bool bRead = false;
    };
    // VideoWallGetSceneWnd, answered from the wall's window list while a
    // batch of changes holds one (m_pWndReads); a window not listed is not
    // found. When the list cannot be read, each window is read on its own.
    int ReadWnd(int nWndId, CVideoWallSceneWndBean& oWnd) const;
    WndBatchReads* m_pWndReads = nullptr;
    // ---- end of window notices ----

    // ---- opening and editing windows: wall_scene_open.cpp ----
public:
    // bDeferPanes: the window's panes are built later (WallScreen::BuildPanes).
    WallScreen* CreateScreen(CVideoWallSceneWndBean& oBean, bool bDeferPanes = false);
    // Shows the window over its area, or over what its maximise state covers.
    void PlaceScreen(WallScreen* pScreen);
    void SortByLayer();
    void ApplyMinSize(QRectF& oArea);
    bool IsOnUnboundCell(QRectF& oArea);
    // The screens a window area touches; the whole wall.
    QRectF GetCoveredScreens(const QRectF& oArea) const;
    QRectF GetWholeWall() const;
    bool OpenWnd(QRectF& oArea, COMMON_ID lDevId, bool bExact);
    void OpenWndByDrag(QPointF& p1, QPointF& p2);
    void OpenWndByCoord();
    void SplitScene(VIDEO_LAYOUT_E enLayout);
    void OpenWnds(QList<QRectF>& lstArea, COMMON_ID& lDevId);
    void EditWndArea(CVideoWallSceneWndInfo& oWnd, bool bExact);
    bool CheckLayoutWndCount(WallScreen* pScreen, VIDEO_LAYOUT_E enNew);
    int GetSubWndCount();
    // Fits a band to the decoder's opening mode (area and device); false
    // when nothing may open there.
    bool PlaceWnd(QRectF& oArea, COMMON_ID& lDevId);
    // Corners within 500 units of a screen edge land on it.
    void SnapToCells(QRectF& oArea);
    static void SnapPoint(const QRectF& oCell, QPointF& pt);
    // Keeps the area on the wall.
    void ClampToWall(QRectF& oArea);
    // One block of a rows x cols grid over the drawn wall, in position units.
    QRectF GetLayoutRect(int nRows, int nCols, int nRow, int nCol, int nRowSpan, int nColSpan);
    // Edges within 108 units of one of the first eight screen boundaries
    // land on it.
    void SnapToScreens(QList<QRectF>& lstArea);
    static void SnapEdges(QList<QRectF>& lstArea, int n);
    // Smallest window number that no window of the canvas uses.
    int GetFreeWndNo();
    // Runs the canvas's modal dialogs (coordinates, custom split) and gives
    // their result; exec() unless replaced (tests answer them with it).
    typedef std::function<int(QDialog*)> DialogRunner;
    void SetDialogRunner(const DialogRunner& fnRun) { m_fnRunDialog = fnRun; }
public slots:
    void OnScreenMoved(CVideoWallSceneWndInfo& oWnd);
    void OnEditScreen(CVideoWallSceneWndInfo& oWnd);
    void OnWndAreaChanged(QRect& oArea);
protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
private:
    int RunDialog(QDialog* pDlg);
    // Runs the coordinates dialog with the preview frame; true and the area
    // in position units when it was accepted.
    bool AskWndArea(const QRectF* pPreset, QRectF& oArea);
    DialogRunner m_fnRunDialog;
    // ---- end of opening and editing windows ----

    // ---- window operations and batch tasks: wall_scene_ops.cpp ----
public:
    void MaximizeWnd(WallScreen* pScreen);
    // Closes every window. False when the service refused the request
    // (nothing changed) or kept a window (its pane stays).
    bool DeleteAllWnds();
    // Asks "Close all windows on this wall?" and closes them on yes; false
    // when the operator said no or not every window could be closed.
    bool AskDeleteAllWnds();
    // Replaces the yes/no question box (1 = yes); an empty function restores it.
    static void SetQuestionHandler(std::function<int(const QString&)> fnHandler);
    void StopAll();
    void PlayAll();
    void LockAll();
    void UnlockAll();
    void SortByPos();
    void SetShowWndCode(bool bShow);
    WallScreen* FindScreen(int nWndId);
    void RefreshAllPanes();
    void ApplyWndZoom(WallScreen* pScreen);
    void SetWndLayer(WallScreen* pScreen, int nLayer);
public slots:
    void OnScreenClosed(WallScreen* pScreen);
    void OnScreenToTop(WallScreen* pScreen);
    void OnScreenToBottom(WallScreen* pScreen);
    void OnBatchPlay(WallScreen* pStart, COMMON_ID lStartSub, QList<CHN_ID>& lstChn, int nStream, bool bOnlyThis);
    void OnPaneDoubleClicked(WallScreen* pScreen);
    void OnOperateFinished(const CVideoWallSceneSubWndInfo& oSub, int nWndId, int nErr);
    void OnOperateFinished(const CVideoWallSceneWndInfo& oInfo);
    void OnStopPlayFinished(int nWndId, int nSubWnd);
    void OnStartPreview();
    void OnSupportPtz(WallScreen* pScreen);
    void OnShowPtz(WallScreen* pScreen, bool bShow);
    void OnMaxWnd(WallScreen* pScreen);
    void OnRefreshAllDelay();
protected:
    void OnTaskResult(int nRet, TaskThread* pThread) override;
private:
    // The delayed-refresh timer and the types of the task threads' signals
    // (constructor).
    void SetUpOps();
    // Takes the panes of a window out of the list and deletes them later.
    void RemoveScreens(int nWndId);
    // Removes the panes of the windows the service deleted and logs the others;
    // false when any was kept.
    bool RemoveDeletedScreens(const std::list<CBatchTaskResult>& lstItem);
    // Walks the window's sub-windows fnPick picks: in the task editor their
    // play type becomes nEditorPlayType in one record update, else each goes
    // to fnRequest with its id.
    void ForPickedSubWnds(WallScreen* pScreen, const std::function<bool(const CVideoWallSceneSubWndInfo&)>& fnPick,
                          int nEditorPlayType,
                          const std::function<void(int, const CVideoWallSceneSubWndInfo&)>& fnRequest);
    // Plays the requests on a task thread; nothing when there are none.
    void StartBatchPlay(const QList<CVideoWallLiveParam>& lstParam);

    QTimer* m_pRefreshTimer = nullptr;              // single shot, 200 ms
    QPointer<WallScreen> m_pDelayRefreshScreen;     // cleared when the window goes
    // ---- end of window operations ----

    // ---- audio outputs: wall_scene_audio.cpp ----
public:
    // Reads the wall's audio output channels and rebuilds the channel map
    // (SetScene).
    void LoadAudioChannels();
    // Refreshes the sub-windows' audio and the in-use marks.
    void UpdateAudioOut();
    // "Audio Management": the operator picks the wall's output channel.
    void OpenAudioManager();
    // The same for a sub-window's audio entry: true when a new channel was
    // applied; lChn receives the choice.
    bool ChooseAudioChannel(qint64& lChn);
    // Frees the wall's channel from other walls.
    void ReclaimAudioChannel();
    bool HasAudioOut() const { return m_bHasAudioOut; }
    qint64 GetAudioChn() const { return m_lAudioChn; }
    bool HasAudioChn() const { return m_lAudioChn > 0; }
    const std::map<qint64, WallAudioChannel>& GetAudioChannelMap() const { return m_mapAudioChn; }
public slots:
    void OnRefreshAudioInfo();
private slots:
    void OnOperateFinished(int nOp);
private:
    qint64 m_lAudioChn = 0;
    bool m_bHasAudioOut = true;
    std::list<qint64> m_lstAudioChnId;
    std::list<CAudioPortInfo> m_lstAudioPort;
    std::map<qint64, WallAudioChannel> m_mapAudioChn;
    qint64 m_lAudioChnWall = 0;     // the wall m_lAudioChn was chosen on
    // The ids of the channel list in use (ports widened to channel ids).
    std::list<qint64> AudioChannelIds() const;
    void BuildAudioChannelMap();
    void MarkAudioChannel(const qint64& lChn);
    // Who sends sound to the channel: a sub-window of this wall first, then
    // of another wall.
    bool FindAudioOut(const qint64& lChn, CAudioOutInfo& oOut);
    bool FindAudioOutInWnds(const qint64& lChn, CVideoWallAudioOut& oOut);
    bool FindAudioOutInOtherWall(const qint64& lChn, CVideoWallAudioOut& oOut);
    // Moves (1) or removes (0) every sub-window's output on a task thread.
    void BatchOperateAudio(int nOp);
    // ---- end of audio outputs ----

    // ---- sequences bound to windows: wall_scene_patrol.cpp ----
public:
    void AddPatrolBindInfo(CPatrolSceneWndsBindInfo& oBind);
    void UpdatePatrolBindInfo(CPatrolSceneWndsBindInfo& oBind);
    // 0 and a copy when a binding with that id is stored, -1 otherwise.
    int GetPatrolBindInfo(qint64 lBindId, CPatrolSceneWndsBindInfo& oBind);
    // The binding that lists the window; -1 when none.
    qint64 FindPatrolOfWnd(int nWndId);
    void GetRelatedWnds(WallScreen* pScreen, QList<WallScreen*>& lstOut);
    void FillPatrolBindWnds(CPatrolSceneWndsBindInfo& oBind, QList<WallScreen*>& lstWnd);
    void SetPatrolOfWnds(qint64 lBindId, QList<WallScreen*>& lstWnd);
    void DeletePatrolBindInfo(qint64 lBindId);
    void ClearPatrolBindInfo();
    QList<WallScreen*>& GetCheckedWnds();
    void FindScreens(QList<int>& lstId, QList<WallScreen*>& lstOut);
    // Takes the windows out of their bindings; a binding left with windows
    // is re-sent and restarted, an empty one deleted.
    void RemoveWndsFromPatrol(QList<WallScreen*>& lstWnd);
    void ShowRelatedWnds(WallScreen* pScreen, bool bSelect);
    void RefreshPatrolBinds();
    void SetShowCheckBox(bool bShow);
    void ShowWndCheckBoxes();
    void HideWndCheckBoxes();
    void ClearWndCheckBoxes();
    void CheckAllWnds(bool bChecked);
    void NextPatrol(WallScreen* pScreen);
    void PreviousPatrol(WallScreen* pScreen);
    void PausePatrol(WallScreen* pScreen, bool bPause);
    // Whole-wall sequence.
    bool SetGroupPatrolStatus(bool bOn);
    bool StartSeqDisplay(COMMON_ID lResId);
    void PauseSeqDisplay(bool bPause);
    bool StopSeqDisplay();
    static void SortWndsByNo(QList<WallScreen*>& lstWnd);
    // The yes/no question box (1 = yes), or the handler set with
    // SetQuestionHandler.
    static int AskYesNo(const QString& strText);
public slots:
    void UpdateBindInfo(CEventBean oEvent);
    void OnDrawRelatedWnds(WallScreen* pOld, WallScreen* pNew);
private:
    // Takes the window out of the first binding listing it; that binding's
    // id, -1 when none lists it.
    qint64 TakeWndFromPatrolBind(int nWndId);
    bool HasPatrolBindInfo(qint64 lBindId);
    void DeleteBindsOfPatrol(qint64 lSeqId);
    void RestartBindsOfPatrol(qint64 lSeqId);
    void GetBindsOfPatrol(qint64 lSeqId, std::list<CPatrolSceneWndsBindInfo>& lstOut);
    // Orders the binding's windows by number; ids without a pane drop out.
    void SortPatrolBindWnds(CPatrolSceneWndsBindInfo& oBind, QList<WallScreen*>& lstWnd);
    // Drops the ids of windows the canvas no longer shows from the stored
    // binding; its window count afterwards.
    int PruneBindWnds(qint64 lBindId);
    // Sends a play command for the window's binding; false after a notice.
    bool SendPatrolCommand(WallScreen* pScreen, int nCommand);
    QList<WallScreen*> m_lstCheckedScreen;
    // ---- end of sequences ----

    // ---- background pictures: wall_scene_basemap.cpp ----
public:
    // A copy of the scene's picture list.
    QList<CVideoWallBaseMapStatus> GetBaseMapList() const { return m_oScene.m_lstBaseMap; }
    WallBaseMapPane* GetBaseMapPane() const { return m_pBaseMapPane; }
    void OpenBaseMapByDrag(QPointF& p1, QPointF& p2);
    // A picture notice (picture id -> wall id); true when this canvas took it.
    bool UpdateBaseMaps(std::map<COMMON_ID, COMMON_ID>& mapToWall, int nChangeType);
    void ShowBaseMap(CVideoWallBaseMapStatus& oBaseMap);
    int GetAllBaseMapCount();
    // The local file a picture of this wall is fetched into.
    QString BaseMapCacheFile(qint64 lMapId) const;
public slots:
    void OnAddBaseMap(QRectF& oArea);
    void OnEditBaseMap(CVideoWallBaseMapStatus& oBaseMap);
    void OnDeleteBaseMap(COMMON_ID lMapId);
    void OnGetBaseMap(int nIndex);
    void OnEnableBaseMap(COMMON_ID lMapId, bool bEnable);
    void OnCloseBaseMap(COMMON_ID lMapId);
private:
    void CreateBaseMapPane();
    // Shows the first enabled picture of the scene; hides the pane when
    // none is enabled.
    void ShowEnabledBaseMap();
    // Whether the picture pane shows in the current show type.
    void ApplyBaseMapShowType();
    WallBaseMapPane* m_pBaseMapPane = nullptr;  // child of the canvas
    // ---- end of background pictures ----
    // ---- virtual LEDs: wall_scene_led.cpp ----
public:
    // The LED records of the scene (stored LEDs, plus the preview of a new
    // one while the editor runs) and their panes.
    const std::list<CVideoWallLEDBean>& GetLedList() const { return m_oScene.m_lstLed; }
    const QList<WallLedPane*>& GetLedPanes() const { return m_lstLedPane; }
    WallLedPane* FindLedPane(COMMON_ID lLedId) const;
    // The LED is a playing alarm task's text (shown in every show type).
    bool IsAlarmText(COMMON_ID lLedId) const;
    void RaiseAlarmText();
    void OpenLedByDrag(QPointF& p1, QPointF& p2);
    void SetAllLedEnable(bool bEnable);
    void DeleteAllLeds();
    bool UpdateLeds(std::map<COMMON_ID, COMMON_ID>& ledToWall, int nChangeType);
    bool RefreshLed(COMMON_ID lLedId, int nChangeType);
    void UpdateLedPane(CVideoWallLEDBean& oBean);
    WallLedPane* CreateLedPane(CVideoWallLEDBean& oBean);
    bool RemoveLedPane(COMMON_ID lLedId);
    bool CheckLedArea(COMMON_ID lLedId, QRectF& oArea);
    bool IsLedOverlapped(COMMON_ID lLedId, QRectF& oArea);
    int GetScrollLedPaneCount() const;
public slots:
    void OnAddLed(QRectF& oArea);
    void OnEditlLed(COMMON_ID lLedId);
    // Asks first; deletes through the service on yes.
    void OnDellLed(COMMON_ID lLedId);
    void OnEnablelLed(COMMON_ID lLedId, bool bEnable);
    void OnCalcAutoSize(CVideoWallLEDBean& oBean);
private slots:
    void onLedPaneMoved(COMMON_ID lLedId, QRect& oVmsArea);
    void OnCheckLedArea(COMMON_ID lLedId, QRectF& oArea, bool& bOk);
    void OnDLedCount(qint32& nDCount, qint32& nCount);
    void slotGetTimeLedNum(qint32& nCount, COMMON_ID lLedId);
    void slotShowLEDScreneTemp(CVideoWallLEDBean oBean);
    void OnLedNotice(WallLedNotice oNotice);
signals:
    void show_led_coord(bool bShow);
    // The LED list changed after a service notice.
    void led_list_changed();
    void sig_LedNotice(WallLedNotice oNotice);
private:
    // Free LED places of the wall; "No more LEDs allowed." when none.
    bool HasFreeLed();
    // Runs the LED editor on the record; true when it stored the LED.
    bool RunLedEditor(CVideoWallLEDBean& oBean, bool bEdit);
    // The wall's stored LEDs into the scene read from the service.
    void LoadLedList(CVideoWallScene& oScene);
    void BuildLedPanes();
    void ClearLedPanes();
    void ShowLedPanes(bool bShow);
    void UpdateLedLayouts();
    bool ReadLed(COMMON_ID lLedId);
    QList<WallLedPane*> m_lstLedPane;   // owned
    // ---- end of virtual LEDs ----

    // ---- alarm window: wall_scene_ops.cpp ----
public:
    // Unmarks every window; a window an alarm took over is given back.
    void ClearAlarmScreens();
    // ---- end of alarm window ----

private:
    CVideoWallInfo m_oWallInfo;
    CVideoWallScene m_oScene;
    CRXCCapability m_oCapability;
    int m_nSceneMode = 1;
    qint64 m_lMaxXPos = 10080;
    qint64 m_lMaxYPos = 10080;
    int m_nNextLayer = 1024;
    int m_nRealWidth = 0;
    int m_nRealHeight = 0;
    QList<WallCell> m_lstCell;
    QList<WallScreen*> m_lstScreen;     // layer order; owned
    WallScreen* m_pSelScreen = nullptr;
    int m_nShowType = 0;                // 0 windows, 1 virtual LEDs, 2 background pictures
    bool m_bLoadScene = false;
    bool m_bKvmMode = false;
    bool m_bCheckBoxMode = false;
    bool m_bShowWndCode = false;
    bool m_bOsdWndCode = false;
    bool m_bRightDown = false;
    bool m_bBand = false;
    bool m_bDragOpen = false;
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    QPoint m_ptBandEnd;
    WallCustomScreen* m_pPreview = nullptr;     // preview frame of the coordinates dialog; owned
    bool m_bLedEditing = false;
    QPixmap* m_pBackground = nullptr;   // owned
    bool m_bBackgroundStale = false;    // drawn again at the next paint
    QSize m_oBaseSize;
};
