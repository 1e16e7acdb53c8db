#pragma once
// The video wall operation page: the resource area on the left (side bar and
// resource panels) and the wall area on the right (wall list bar, one canvas
// per wall, control panel). It is the hub: panels and the wall area signal
// the page, the page calls the service, the current canvas and the panels.
//
// The implementation is split by topic:
//   wall_operateform.cpp         construction, rights, notices, side bar
//   wall_operateform_walls.cpp   wall list, switching, adding, editing, deleting
//   wall_operateform_play.cpp    channels to the selected window, preview, PTZ
//   wall_operateform_patrol.cpp  sequences on the wall
//   wall_operateform_scene.cpp   scenes, scene sequence plans, window codes

#include "framework/pageform.h"
#include "svc/encode/beans_encode.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/wall/beans_wall.h"
#include "video/video_types.h"
#include "wall/page/sidebar.h"
#include "wall/page/wall_noticerelay.h"

#include <QHash>

#include <list>
#include <map>

namespace Ui {
class WallOperateForm;
}
class CollectPanel;
class DeferredBuild;
class PatrolPanel;
class Sidebar;
class WaitWidget;
class WallAddWallBtn;
class WallLocalChn;
class WallPane;
class WallPatrolProgress;
class WallScene;
class WallScenePanel;
class WallScreen;
class WallTkPtz;
class WallVideoWall;
class QTimer;

class WallOperateForm : public PageForm
{
    Q_OBJECT
public:
    explicit WallOperateForm(QWidget* parent = nullptr);
    ~WallOperateForm() override;

    // Rights and capabilities of the logged-in user, then the walls.
    void InitPage() override;
    // Follows SessionEvents' hide_collect and hide_chn_col_btn (the main
    // window's page factory asks it).
    void ConnectSessionEvents();

    WALL_ID GetCurWallId() const { return m_lCurWallId; }
    bool CanOperate() const { return m_bOperate; }
    bool CanEditWalls() const { return m_bWallEdit; }
    bool HasOsdCap() const { return m_bOsdCap; }
    bool IsPatrolBarShown() const { return m_bPatrolShown != 0; }
    bool IsWaitingStop() const { return m_bWaitStop != 0; }
    WallAddWallBtn* GetWallBtn(WALL_ID lWallId) const { return m_mapWallBtn.value(lWallId, nullptr); }
    int GetWallBtnCount() const { return m_mapWallBtn.size(); }
    WallPatrolProgress* GetPatrolProgress() const { return m_pPatrolProgress; }
    WallPatrolProgress* GetScenePlanProgress() const { return m_pScenePlanProgress; }
    // The PTZ pop-up, made on first use.
    WallTkPtz* GetTkPtz() const;
    Sidebar* GetSidebar() const { return m_pSidebar; }
    WaitWidget* GetWaitWidget() const { return m_pWaitWidget; }

signals:
    // A wall notice copied on the library thread, handled on the GUI thread.
    void report_event(WallNotice oNotice);

public slots:
    // Page (construction, notices, side bar).
    void OnReportEvent(WallNotice oNotice);
    void OnRefreshChn();
    void OnDecChnUpdate();
    void slotSidebarClick(SIDEBAR_BTN_E eBtn);
    void OnHideShowCollectPanel(bool bShow);
    void OnOpenCollectDialog(CHN_ID lChnId);
    void OnWallGroupManage();

    // Wall list, switching and editing.
    void OnSwitchWall(CVideoWallInfo oWall);
    void RefreshTvwallModel(bool IsDecodeSupported);
    void OnAddWallDC();
    void OnAddWallGH();
    void OnAddWallCard();
    void OnEditWall(WALL_ID lWallId);
    void OnDelWall(WALL_ID lWallId);
    void OnDelWallBtn(WALL_ID lWallId);
    void OnEditWallBtn(CVideoWallInfo oWall);
    void OnRefreshCtrlpanel(WALL_ID lWallId);

    // Channels to the selected window, local preview and PTZ.
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnDoublePlayToSelScreenn(CHN_ID lChnId);
    void OnPlayStream(CHN_ID lChnId, int lStream);
    void OnPlayback(CHN_ID lChnId);
    void OnPlayRecord(N_TIME_T tTime, RECORD_SRC_E enSrc);
    void OnGetPlayTime();
    void OnSelChanged();
    void OnSelCamera(CHN_ID lChnId);
    void OnSupportPtz(WallScreen* pScreen);
    void OnShowPtz(WallScreen* pScreen, bool bShow);

    // Sequences on the wall.
    void OnPlayPatrol(COMMON_ID lResId);
    void OnPatrolToSelScreen();
    void OnPatrolToWall();
    void OnCheckAll(bool bIsChecked);
    void OnHideCheckBox();
    void OnClearCheckBox();
    void OnPlayWndsPatrol();
    void OnPausePatrol(bool bPause);
    void OnStopPatrol();
    void OnRefreshScreen();

    // Scenes, scene sequence plans and window codes.
    void OnSaveScene();
    void OnAddScene(COMMON_ID lCount);
    void OnEditScene(COMMON_ID lSceneId);
    void OnDelScene(COMMON_ID lSceneId);
    void OnSwitchscene(COMMON_ID lSceneId);
    void OnSplitJoint();
    void OnSortByPos();
    void slotSetWindowBorder();
    void OnPlayScenesPlan(WALL_ID lWallId, CPatrolPlanInfo oInfo);
    void OnStopScenesPlan(WALL_ID lWallId);
    void OnPauseScenesPlan(CPatrolPlanInfo oInfo);
    void OnProcessScenePlanStop();
    void OnProcessScenePlanPause(bool bPause);

protected:
    void hideEvent(QHideEvent* event) override;
    void OnTaskResult(int nRet, TaskThread* pThread) override;

private:
    // The resource panels other than the channel tree and the scene plans,
    // made when first shown or needed, else in steps after the page shows;
    // each gets the page's settings for it when made.
    PatrolPanel* Patrols();
    WallScenePanel* Scenes();
    CollectPanel* Collect();
    // nWhich 0: the signal sources, 1: the spare list of them.
    WallLocalChn* LocalChn(int nWhich);
    DeferredBuild* m_pDeferred = nullptr;
    PatrolPanel* m_pPatrol = nullptr;
    WallScenePanel* m_pScenes = nullptr;
    CollectPanel* m_pCollect = nullptr;
    WallLocalChn* m_arrLocalChn[2] = {nullptr, nullptr};
    // -1: not set yet.
    int m_nPatrolEdit = -1;
    int m_nPatrolBtnsEnabled = -1;
    int m_nSceneBtns = -1;
    qint64 m_lSelPatrol = -1;

    // Shared helpers.
    // bKeepShown: a current scene the canvas shows already is left as it is.
    void RefreshCurWall(bool bKeepShown = false);
    WallVideoWall* CurVideoWall() const;
    WallScene* CurScene() const;

    // Wall list.
    void LoadWalls();
    void ClearWalls();
    // bCanvas false: the wall's canvas is made later (AddPendingWall).
    void AddWallButton(const CVideoWallInfo& oWall, bool bCanvas = true);
    // The canvases of walls other than the first are made in steps after
    // the page shows, or now for whoever needs one: switching to the wall,
    // editing it, a notice.
    void AddPendingWall(WALL_ID lWallId);
    void AddPendingWalls();
    // Those a notice concerns.
    void AddPendingWallsFor(const WallNotice& oNotice);
    // Walls on the page, their canvases made or not.
    int WallCount() const;
    std::list<WALL_ID> m_lstPendingWalls;
    void AddWallAndSwitch(const CVideoWallInfo& oWall);
    void UpdateWallPanels();
    void SetResourceAreaVisible(bool bShow);
    void OnWallChanged(WALL_ID lWallId, int nKind);
    bool CheckWallLimit();
    void SetLocalChnWall(WALL_ID lWallId);
    void RunAddWallDialog(int nWallType);
    // Before a wall's container goes (-1: every wall): the control panel lets
    // go of its canvas and sub-window, the PTZ pop-up hides.
    void DetachFromWall(WALL_ID lWallId);

    // Channels and PTZ.
    void PlayCheckedChannels(bool bScreen);
    void RefreshSelPane(WallPane* pPane);
    void HidePtz(bool bForget);
    bool IsPtzShown() const;
    void PlacePtz(WallScreen* pScreen, WallPane* pPane);

    // Sequences.
    void ShowPatrolBar(bool bShow);
    void UpdatePatrolBar(bool bRunning, int nStatus);
    // A scene notice of the wall (kind 2: its scene was set). nHeard: the
    // notice's WallNoticeRelay::Heard(), 0 when it did not come through the
    // relay.
    void ReloadWallScene(WALL_ID lWallId, int nKind, quint64 nHeard = 0);
    void SetOtherWallsVisible(WALL_ID lWallId, bool bShow);
    bool StartPatrolBinding(WallScene* pScene, CPatrolSceneWndsBindInfo& oBind);
    bool PlayPatrolBinding(qint64 lBindId);
    // The current canvas when it has windows; null otherwise, after the
    // diagnostic for a missing canvas (bLogNoScene) or the notice "Please
    // open window(s) first." for an empty one.
    WallScene* SceneWithWindows(bool bLogNoScene);
    // Ends the busy overlay after a whole-wall sequence was stopped.
    static constexpr int kStopWaitMs = 5000;
    QTimer* m_pStopWaitTimer = nullptr;

    // Scenes and window codes.
    void LoadWindowCodeState();
    void SetWallEditable(WALL_ID lWallId, bool bEdit);
    void ShowWindowCodeState(bool bShown);
    // The page's copy of each wall's window-code display (OSD content).
    std::map<WALL_ID, tagOsdContent> m_mapWndCode;

    Ui::WallOperateForm* ui = nullptr;
    bool m_bOperate = true;
    bool m_bWallEdit = true;
    QHash<qint64, WallAddWallBtn*> m_mapWallBtn;
    WallPatrolProgress* m_pPatrolProgress = nullptr;
    WallPatrolProgress* m_pScenePlanProgress = nullptr;
    int m_bPatrolShown = 0;
    WALL_ID m_lCurWallId = -1;
    // The wall whose scene the running switch task changes (-1: none), and
    // whether that wall's scene notice was shown meanwhile.
    WALL_ID m_lSwitchWallId = -1;
    bool m_bSwitchNoticeShown = false;
    // The wall whose scene the end of the last switch read in full, and
    // WallNoticeRelay::Heard() before that read: the wall's scene notices
    // heard by then are in it.
    WALL_ID m_lSwitchReadWallId = -1;
    quint64 m_nSwitchReadHeard = 0;
    WaitWidget* m_pWaitWidget = nullptr;
    int m_bWaitStop = 0;
    mutable WallTkPtz* m_pTkPtz = nullptr;
    int m_bChnRefresh = 0;
    int m_bDecChnRefresh = 0;
    std::list<tagEventGroup> m_lstEventGroup;
    bool m_bOsdCap = false;
    Sidebar* m_pSidebar = nullptr;
    WallNoticeRelay* m_pRelay = nullptr;
    QMetaObject::Connection m_connHideCollect;
    QMetaObject::Connection m_connHideColBtn;
};
