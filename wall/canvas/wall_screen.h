#pragma once
// One window opened on a video wall, as the wall canvas shows it: a child of
// the canvas placed over the window's area, with a thin title bar and one
// sub-window pane per decoder sub-window of the window's split layout. The
// window keeps its own copy of the service's window record; the canvas hands
// it every change (the window is never attached to a service event group).

#include "svc/video/beans_video.h"
#include "svc/wall/beans_wall.h"
#include "svc/observer.h"
#include "video/video_types.h"
#include "wall_panebase.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QRectF>
#include <QVector>

#include <list>

class QAction;
class QCheckBox;
class QEvent;
class QLabel;
class QMenu;
class QPushButton;
class WallPane;
class WallScene;

namespace Ui {
class WallScreen;
}

class WallScreen : public WallPaneBase, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    // One pane's block of a layout grid (rows and columns from 0).
    struct PaneCell
    {
        int nRow = 0;
        int nCol = 0;
        int nRowSpan = 1;
        int nColSpan = 1;
    };
    // The grid of a split layout: its size and the panes' blocks in pane
    // order (row by row of their top-left cells, left to right).
    struct LayoutGrid
    {
        int nRows = 0;
        int nCols = 0;
        QVector<PaneCell> lstCells;
    };
    // The grid of a layout value; false (and a 1 x 1 grid with one pane) for
    // a value without its own geometry (5, below 0, above 20).
    static bool GetLayoutGrid(int nLayout, LayoutGrid& oGrid);

    // bDeferPanes: the panes are built later (see ArePanesPending).
    WallScreen(const qint64* pMaxXPos, const qint64* pMaxYPos, qint64 lWallId, CVideoWallSceneWndBean& oBean,
               CRXCCapability* pCap, tagVideoWallType enWallType, int nSceneMode, QWidget* parent,
               bool bDeferPanes = false);
    ~WallScreen() override;

    // --- record ---
    // Takes a record from the canvas; keeps the window's own lock and full
    // flags. oBean's split index is overwritten unless its maximise state is 1.
    void SetWndBean(CVideoWallSceneWndBean& oBean);
    // Takes the same window's record from a newly set scene, keeping the
    // panes. False, and nothing changed, when the window's lock, full or
    // maximise state or the scene mode differs, or an alarm holds the
    // window: such a window gets a new screen. bDeferPanes: panes the new
    // record needs are built later. bOtherWnd: the record may be another
    // window's (a window of the old scene that the new one does not keep);
    // refused as well while a pane runs a task or shows a local preview.
    bool TakeSceneWnd(const CVideoWallSceneWndBean& oBean, int nSceneMode, bool bDeferPanes = false,
                      bool bOtherWnd = false);
    // Rebuilds the sub-window records from the panes (while they are
    // pending: as the panes will hold them); the window's own record.
    CVideoWallSceneWndBean* CollectWndBean();
    CVideoWallSceneWndBean& GetWndBean() { return m_oWndBean; }
    int GetWndId() const;
    VIDEO_LAYOUT_E GetLayout() const;
    int GetLayer() const;
    int GetWndNo() const;
    bool IsInPatrol() const;
    qint64 GetPatrolId() const;
    qint64 GetWallId() const { return m_lWallId; }
    tagVideoWallType GetWallType() const { return m_nWallType; }
    int GetSceneMode() const { return m_nSceneMode; }
    // One sub-window's new record and play result, handed to its pane.
    void UpdateSubWnd(CVideoWallSceneSubWndInfo* pInfo, int lErr);
    // Rebuilds the panes for the record's layout.
    void RefreshLayout();
    // Brings the panes to the layout's window count and places them.
    void ArrangePanes(VIDEO_LAYOUT_E enLayout);
    // The panes are not yet built for the record: the old ones (if any) show
    // what they showed and let the pointer through to the window. Whatever
    // reaches the panes through the window builds them first, and so does
    // the operator's input on the window.
    bool ArePanesPending() const { return m_bPanesPending; }
    // Builds pending panes; nothing when none are pending.
    void BuildPanes();
    // What building the pending panes costs, in pane updates (a new pane
    // counts as four): the canvas spreads its builds by it.
    int PendingWork() const;
    // Panes of a layout value, as the builder makes them.
    static int PaneCountOf(int nLayout);
    // Hidden panes a smaller layout left, kept for a bigger one.
    int SparePaneCount() const { return m_lstSparePane.size(); }

    // --- geometry and display ---
    void SetWndArea(const QRectF& oArea, bool bStore);
    void SetDrawing(bool bDrawing);
    bool IsDrawing() const { return m_bDrawing; }
    // Refreshes the title bar (coordinates or normal presentation).
    void UpdateCoord();
    void SetShowWndCode(bool bShow);
    void SetSelected(bool bSel);
    void SetKvmMode(bool bKvm);
    bool IsKvmMode() const { return m_bKvmMode; }
    void GetLockState(bool& bChecked, bool& bEnabled);
    void GetFullState(bool& bChecked, bool& bEnabled);
    void SetLockIcon(bool bLocked);
    WallScene* GetScene() const;
    QList<WallPane*>& GetPaneList() { return Panes(); }
    // The panes shown, each with its block of the pane grid, in pane order.
    const QVector<QPair<WallPane*, PaneCell>>& PlacedPanes() const { return m_lstPlaced; }
    // Rows and columns of the pane grid as the panes were last placed (0: emptied).
    int GridRows() const { return m_nGridRows; }
    int GridCols() const { return m_nGridCols; }
    WallPane* GetSelPane() const { return m_pSelPane; }

    // --- check box (picking windows for a sequence) and alarm icon ---
    void ShowCheckBox();
    void HideCheckBox();
    void ClearCheck();
    void SetChecked(bool bChecked);
    bool IsChecked() const;
    // Re-places the alarm icon and the check box after the alarm mark changed.
    void PlaceLabelIcons();

    // --- layout, lock, maximise, layer and menu: wall_screen_ops.cpp ---
    void SetLayout(VIDEO_LAYOUT_E enLayout);
    void ToggleLock();
    void UpdateMaxState(int nSplitIndex, tagZoomMode enZoom);
    bool GetLayoutItems(std::list<tagVideoLayout>& lstLayout);
    void SetLayer(int nLayer);
    void SetTop();
    void SetBottom();
    // Raises the window, then its sub-window panes in grid order.
    void RaiseAll();
    // Raises the placed panes in grid order (nothing when they already lie
    // so on top, spares hidden above them aside).
    void RaisePanes();
    // Sets the placed panes' geometry from their blocks and the pane area.
    void PlacePanes();
    // Every pane shows its last play result and its normal style again.
    void RefreshPanes();
    // Every pane takes the related (sequence border) or normal style and an
    // empty play result.
    void StylePanes(bool bRelated);

    // --- sequence bound to the window: wall_screen_patrol.cpp ---
    // Binds the sequence lSeqId to this window alone (the window leaves any
    // other binding first) and starts it.
    void StartPatrol(COMMON_ID lSeqId);
    // Joins the binding lBindId when the canvas keeps it, else binds the
    // sequence lSeqId anew (alarm recovery); false when the service refused.
    bool RejoinPatrol(qint64 lBindId, qint64 lSeqId);
    // Stops what the window plays (a sequence after the current event).
    void StopPlay();
    void PauseSeqDisplay(bool bPause);
    bool IsPatrolPaused();
    QString GetPatrolName();
private:
    // Re-reads the record from the service keeping the window's lock flag
    // (not in the task editor, nor when the read fails); the binding id
    // becomes lBindId. Then the panes are rebuilt and the first one selected.
    void ReloadAfterPatrol(qint64 lBindId);
    // Sequence starts so far: a stop deferred by StopPlay is dropped when a
    // start followed it.
    int m_nPatrolStarts = 0;
public:

    // --- audio output: wall_screen_audio.cpp ---
    void SetAudioOut(CVideoWallAudioOut& oOut);
    qint64 GetAudioChn();
    bool HasAudioChn();
    bool HasAudioOut();
    bool ChooseAudioChannel(qint64& lChn);

    // --- alarm window: wall_screen_alarm.cpp ---
    void SetAlarmScreen(bool bAlarm);
    bool IsAlarmScreen() const { return m_bAlarmScreen; }
    bool IsAlarmTakeover() const { return m_bAlarmTakeover; }
    void NotifyAlarmScreen();
    void CancelAlarmScreen();
    // Saves what the window shows and plays lChn alone in sub-window 0.
    void TakeOverForAlarm(qint64 lChn);
    void RecoverAlarmScreen();
    void ClearAlarmTakeover();
    void RestoreFull();
    void ReloadWndBean();
private:
    // Whether the alarm-link store names this window (its fields as read last).
    bool IsStoreWindow() const;
    // Saves layout, sequence and sub-windows once per alarm.
    void SaveAlarmRecover();
    // What to save of the binding lBindId: the sequence id when the window is
    // alone in it, else lBindId; nKind says which, lSeqId the sequence.
    qint64 GetRecoverGroupId(qint64 lBindId, int& nKind, qint64& lSeqId);
    // Every pane takes its saved record and plays its bound channel again.
    void RecoverPanes();
public:

    // The window is never attached to a service event group.
    void Update(CEventBean* pData) override;

signals:
    void ScreenSelected(WallScreen* pScreen, bool bMultiSel);
    void finish_playback(WallPane* pPane);
    void refresh_play_time(N_TIME_T tTime, WallPane* pPane);
    void screen_moved(CVideoWallSceneWndInfo& oWnd);
    void close_screen(WallScreen* pScreen);
    void edit_screen(CVideoWallSceneWndInfo& oWnd);
    void wnd_to_top(WallScreen* pScreen);
    void wnd_to_bottom(WallScreen* pScreen);
    void batch_play(WallScreen* pScreen, COMMON_ID lSubWndId, QList<CHN_ID>& oChnList, int lStream, bool bScreen);
    void pane_double_click(WallScreen* pScreen);
    void sel_chn(CHN_ID lChnId);
    void start_preview();
    void support_ptz(WallScreen* pScreen);
    void show_ptz(WallScreen* pScreen, bool bShow);
    void alarm_screen_changed();
    void maximize_wnd(WallScreen* pScreen);
    void refresh_audioInfo();
    void sig_preview_all(bool bPreview);

public slots:
    void onPaneSelected(WallPane* pPane, bool bMultiSel);
    void OnScreenMoved(QRect& oArea);
    void OnShowCoord(bool bShow);
    void OnClose();
    void OnEdit();
    void OnBatchPlay(COMMON_ID lSubWndId, QList<CHN_ID>& oChnList, int lStream, bool bScreen);
    void OnPaneDoubleClicked();
    void OnShowPtz(bool bShow);
    void OnSupportPtz();
    void OnContextMenu(QMenu& oMenu);
    void OnSetTop();
    void OnSetBottom();
    void OnSetLock();
    void MaxScreen();
    // Takes the window out of its sequence; always 0.
    int OnStopPatrol();
    void OnRecoverPlay();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The panes, built first when pending.
    QList<WallPane*>& Panes();
    // Marks the panes pending; the old ones let the pointer through.
    void DeferPanes();
    // A new pane, connected to the window; a spare one when there is one.
    WallPane* TakePane();
    // Keeps a pane the layout no longer needs as a spare, or deletes it.
    void DropPane(WallPane* pPane);
    // Whether the wall decoder lets windows move and resize freely.
    bool IsRoaming() const;
    // Shows or hides the whole title bar.
    void ShowTitle(bool bShow);

    Ui::WallScreen* ui = nullptr;
    WallPane* m_pSelPane = nullptr;
    int m_nSceneMode = 1;
    qint64 m_lWallId = 0;
    CVideoWallSceneWndBean m_oWndBean;
    CRXCCapability* m_pCapability = nullptr;
    tagVideoWallType m_nWallType;
    bool m_bDrawing = false;
    QLabel* m_pLabelWndNo = nullptr;
    QCheckBox* m_pCheckBox = nullptr;
    QList<WallPane*> m_lstPane;
    // Emptied hidden panes, at most kMaxSparePanes (wall_screen_layout.cpp).
    QList<WallPane*> m_lstSparePane;
    bool m_bPanesPending = false;
    bool m_bAcceptedDrops = false;     // the window's own drop setting while panes are pending
    // Rows and columns of the grid as the panes were last placed (0: emptied).
    int m_nGridRows = 0;
    int m_nGridCols = 0;
    QVector<QPair<WallPane*, PaneCell>> m_lstPlaced;
    bool m_bShowCoord = false;
    bool m_bAlarmScreen = false;
    bool m_bAlarmTakeover = false;      // an alarm took the window over since its state was saved
    QPushButton* m_pBtnAlarm = nullptr;
    bool m_bKvmMode = false;
    bool m_bShowWndCode = false;
    QAction* m_pActTop = nullptr;
    QAction* m_pActBottom = nullptr;
    QAction* m_pActLock = nullptr;
    QAction* m_pActFull = nullptr;
};
