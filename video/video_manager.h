#pragma once
// The grid of video panes of one screen: creates up to 64 panes, hands their
// native window handles and the current layout to the service, arranges them
// through the layout engine, tracks the selected pane, maximises one pane
// with stepping controls, swaps panes dropped on each other and keeps the
// PTZ panel, the fisheye panel and the camera information beside the
// selected pane. It plays nothing itself: the panes' workers do.
//
// Teardown: the destructor stops every pane, asks every pane's worker to
// quit, then waits for all of them within one bound, so that a grid whose
// workers hang in a slow service call still closes promptly.

#include "fisheye_ex.h"
#include "video_types.h"
#include "svc/view/beans_view.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class DeferredBuild;
class GridPtzPanel;
class LayoutManager;
class QGridLayout;
class QLabel;
class QPushButton;
class QRect;
class QSize;
class QVBoxLayout;
class VideoCameraInfo;
class VideoPlay;
struct CViewBean;

class VideoManager : public QWidget
{
    Q_OBJECT
public:
    enum { MAX_PANES = 64, kPlaybackPanes = 16 };
    // How long the destructor waits, in all, for the panes' workers.
    enum { CLOSE_WAIT_MS = 500 };

    explicit VideoManager(QWidget* parent = nullptr);
    ~VideoManager() override;

    // Screen number, live (true) or playback grid, panes to create at once.
    // With bSparesLater the default layout's panes after pane 0 are only
    // promised (the page usually sets its own first layout before it shows):
    // such a pane is built when it is asked for by index, when the grid
    // shows it, or in the event-loop turns after the grid's first show.
    void Init(int nScreen, bool bLive, int nPaneCount, bool bSparesLater = false);

    void CloseAllPanes();
    void SetFullScreen(bool bFull);
    void SetPaneLayoutByNum(int nWndNum);
    void ClosePane(int nPane);
    void GetCurrentView(CViewBean& oView);
    // The selected pane; null when none is selected.
    VideoPlay* GetSelPane() const;
    // The pane a single live play goes to; null before Init.
    VideoPlay* GetPlayPane() const;

    // State, for the pages and tests.
    int GetScreen() const { return m_nScreen; }
    bool IsLive() const { return m_bLive; }
    int GetLayout() const { return m_nLayout; }
    bool IsMaxPane() const { return m_bMaxPane; }
    int GetSelPaneIndex() const { return m_nSelPane; }
    int GetLastStream() const { return m_nLastStream; }
    // Pane of an index (a promised one built now); null when not created or
    // outside 0..63.
    VideoPlay* GetPane(int nPane) const;
    int GetPaneCount() const;
    N_HWND GetPaneWnd(int nPane) const;
    LayoutManager* GetLayoutManager() const { return m_pLayoutManager; }
    QGridLayout* GetGridLayout() const { return m_pGridLayout; }
    // Null while no PTZ module registered its panel.
    GridPtzPanel* GetPtzPanel() const { return m_pPtz; }
    // The fisheye panel and the camera information pop-up, built on first
    // use; null before Init.
    CFisheyeEx* GetFisheyePanel();
    VideoCameraInfo* GetCameraInfo();
    QPushButton* GetPrevButton() const { return btnPrev; }
    QPushButton* GetNextButton() const { return btnNext; }
    QLabel* GetPerLabel() const { return PerLabel; }
    // The window count of a layout as the grid uses it (9 for a custom
    // layout the service reports 0 for).
    static int WndCountOf(int nLayout);

    // The panels that follow the selected pane.
    void UpdateSelPanels(int nPlayType);
    void UpdateCameraInfo(int nPane);
    void MovePtz(int nPane);
    void MoveFisheye(int nPane);
    // Global position for a panel of frame oFrame at pane nPane (PanelPlace
    // within the grid's window).
    void GetPopupPos(int nPane, const QRect& oFrame, QPoint& oPos) const;
    // Where a panel of szPanel goes for a pane (all global, lstOthers the
    // other shown panes), within rcArea: inside the pane at its bottom when
    // it fits, else where it covers least of the other panes (past the
    // grid's edge, beside the grid). Re-placed on every selection, layout
    // and size change.
    static QPoint PanelPlace(const QRect& rcPane, const QList<QRect>& lstOthers, const QRect& rcGrid,
                             const QRect& rcArea, const QSize& szPanel);

signals:
    void sel_chn(CHN_ID lChnId);
    void sel_patrol(int nPatrolId);
    void ptzOpened();
    void sig_full_screen();
    void playstatus_changed(VIDEO_PLAY_TYPE_E ePlayType, CHN_ID lChnId, N_HWND hWnd);
    void sel_pane_refresh();
    void close_all_panel();

public slots:
    void SetSelPane(int nPaneId);
    void OnDoubleClickPane(int nPane);
    void OnCloseAllInThread();
    void SetPaneLayout(VIDEO_LAYOUT_E nLayout);
    void OnSwapWnd(int nSrc, int nDes);
    void OnCloseWnd(int nWndId);
    void UpdatePaneSelStatus(int nPaneId);
    void OnPre();
    void OnNext();
    void OnMouseMoveInPane(QPoint pos);

    // Panels and snapshots.
    void OnShowPtz(int nId);
    void onShowFisheye(int nId);
    void OnRefreshPlayStatus(int nId);
    void resetPtzPos(int paneId);
    void resetPtzPos();
    void OnSetFisheyeFixPtzMode(int lWndId, FISHEYE_FIX_MODE_E lFixMode, FISHEYE_PTZ_MODE_E lPtzMode, bool bisFisheye);
    void OnViewCameraInfo(int nId);
    void OnClickSnapAll();
    void SnapAll();
    void OnSysCfg();

    // A pane's video area got a new native window: the service gets the
    // new handle array.
    void OnPaneHwndChanged(int nPane);

protected:
    virtual void ConnectPane(int nPane);
    virtual void ResetPanes();

    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // True for 0..63 with a created (or promised, built now) pane; logs
    // "Invalid pane [%1]" otherwise.
    bool IsValidPane(int nPane) const;
    void CreatePane(int nPane);
    void CreatePanes(int nCount);
    // After panes were created: the service's handles, the layout's panes,
    // and the layout again where a new pane took a stand-in's cell.
    void PanesAdded();
    // Builds the promised pane nPane; false when it is not promised.
    bool BuildPromised(int nPane);
    // The pane alone, for a caller that ends with PanesAdded.
    bool BuildPromisedPane(int nPane);
    // Builds the first promised pane; false when none is left.
    bool BuildNextPromised();
    // A pane is still only promised.
    bool HasPromised() const;
    // One step of the deferred build: a promised pane, then the next step.
    void AddSpareStep();
    void UpdateLayoutPanes();
    void SendLayout();
    // The layout the service is told: 0 while a single pane is shown.
    int ServiceLayout() const;
    // Maximises the pane nStep after the selected one, round the layout.
    void StepMaxPane(int nStep);
    void SetDefaultLayout();
    void LeaveMaximize();
    void PromotePaneStream(int nPane, bool bTip);
    void RestorePaneStream(int nPane, bool bTip);
    void ShowPrevNext(bool bShow);
    void MovePrevNext();
    // False when the PTZ panel refused the pane's channel.
    bool SetPtzPane(int nPane);
    // Fill the panel for pane nPane when it is open and the pane's play
    // (nPlayType) suits it; false when the panel is to hide.
    bool FillPtz(int nPane, int nPlayType);
    bool FillFisheye(int nPane, int nPlayType);
    void SetFisheyePane(int nPane);
    void SetPerLabel(int nPane, int nCount, int nExtra);
    void InitHelpers();
    // Stops every pane, lets every worker quit and waits for all of them
    // within nMsec in all; true when every worker ended.
    bool ClosePanes(int nMsec);

    VideoPlay* m_pPanes[MAX_PANES] = {};
    N_HWND m_hPaneWnds[MAX_PANES] = {};
    // Stand-ins in the layout for promised panes, null once built.
    QWidget* m_pHolders[MAX_PANES] = {};
    bool m_bPromising = false;      // Init's default layout builds pane 0 only
    bool m_bHolderPlaced = false;   // a built pane replaced a placed stand-in
    bool m_bFullScreen = false;
    DeferredBuild* m_pSpares = nullptr;
    int m_nSelPane = -1;
    int m_nScreen = -1;
    int m_nLayout = -1;
    bool m_bMaxPane = false;
    bool m_bLive = true;
    int m_nLastStream = VIDEO_STREAM_ADAPT;

    LayoutManager* m_pLayoutManager = nullptr;
    GridPtzPanel* m_pPtz = nullptr;
    QWidget* m_pPtzWidget = nullptr;
    int m_nPtzPane = -1;            // pane the PTZ panel was last filled for
    CFisheyeEx* m_pFisheye = nullptr;
    VideoCameraInfo* m_pCameraInfo = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QLabel* PerLabel = nullptr;

    // The form "VideoManager".
    QVBoxLayout* m_pVLayout = nullptr;
    QGridLayout* m_pGridLayout = nullptr;
};
