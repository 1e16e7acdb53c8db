#pragma once
// The KVM wall operation page (page 26): operator walls (wall type 3) picked
// from the tree of KVM groups on the right, shown on their canvases in the
// centre with the scene-saving control panel, cameras played into the
// selected window by double click from the channel tree on the left, the
// walls' scenes kept and switched, and KVM walls and groups managed.

#include "framework/pageform.h"
#include "svc/device/beans_device.h"
#include "svc/wall/beans_wall.h"
#include "wall/page/sidebar.h"
#include "wall/page/wall_noticerelay.h"

#include <list>

class DeferredBuild;
class QFrame;
class QPushButton;
class QLabel;
class QSplitter;
class QStackedWidget;
class QModelIndex;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;
class WallAddWallBtn;
class WallArea;
class WallChnPanel;
class WallCtrlPanel;
class WallScenePanel;
class WallVideoWall;

class KVM_WallOperateForm : public PageForm
{
    Q_OBJECT
public:
    explicit KVM_WallOperateForm(QWidget* parent = nullptr);
    ~KVM_WallOperateForm() override;

    void InitPage() override;

    void ReloadWalls();
    void ReloadKvmGroupTree();
    void RefreshWallPanels();
    void SetSidePanelsVisible(bool bVisible);

    bool IsEditable() const { return m_bEditable; }
    bool IsRefreshPending() const { return m_bRefreshPending; }
    WallArea* GetWallArea() const { return m_pWallArea; }
    WallCtrlPanel* GetCtrlPanel() const { return m_pCtrlPanel; }
    // The scene panel, made when first shown or asked for (else after the
    // page shows).
    WallScenePanel* GetScenePanel() const;
    WallChnPanel* GetChnPanel() const { return m_pChnPanel; }
    WallAddWallBtn* GetWallMenuBtn() const { return m_pWallMenu; }
    TreeModel* GetKvmModel() const { return m_pKVMModel; }
    TreeViewEx* GetKvmTree() const { return m_pKvmTree; }
    Sidebar* GetSidebar() const { return m_pSidebar; }
    QWidget* GetAddPanel() const { return m_pAddPanel; }
    QPushButton* GetAddWallBtn() const { return m_pBtnAddWallRXC; }
    QPushButton* GetAddWallGroudBtn() const { return m_pBtnAddWallgroud; }
    QStackedWidget* GetStack() const { return m_pStack; }
    // The current wall's id, -1 without one.
    WALL_ID GetCurWallId() const;

signals:
    void report_event1(WallNotice oNotice);

public slots:
    void slotSidebarClick(SIDEBAR_BTN_E eBtn);
    void RefreshTvwallModel(bool IsDecodeSupported);
    void OnReportEvent(WallNotice oNotice);
    void OnSwitchWall(CVideoWallInfo oWall);
    void OnAddKVMWall();
    void OnBtnKVMGroupClick();
    void OnWallGroupManage();
    void OnWallUpdate(WALL_ID lWallId, int enOpMode);
    void onKVMTreeCheck_changed(long nBtn, QModelIndex& index);
    void OnSaveScene();
    void OnAddScene(COMMON_ID lCount);
    void OnEditScene(COMMON_ID lSceneId);
    void OnDelScene(COMMON_ID lSceneId);
    void OnSwitchscene(COMMON_ID lSceneId);
    void OnEditWall(WALL_ID lWallId);
    void OnDelWall(WALL_ID lWallId);
    void OnRefreshChn();
    void onFilterKVMModel(QString strText);
    void OnDoublePlayToSelScreenn(CHN_ID lChnId);

protected:
    void OnTaskResult(int nRet, TaskThread* pThread) override;

private:
    void SetupForm();
    void AddKvmWall(CVideoWallInfo oWall);
    void AfterKvmWallAdded(CVideoWallInfo oWall);
    void AfterSceneSwitch(WALL_ID lWallId);
    void AddKvmGroupNode(const COrgBean& oOrg, TreeItem* pParent, int nDepth);
    void AddKvmWallNode(const CVideoWallInfo& oWall, TreeItem* pParent);
    WallVideoWall* CurVideoWall() const;

    Sidebar* m_pSidebar = nullptr;
    std::list<tagEventGroup> m_lstEventGroup;
    WallNoticeRelay* m_pRelay = nullptr;
    TreeModel* m_pKVMModel = nullptr;
    bool m_bEditable = false;
    bool m_bRefreshPending = false;

    QSplitter* m_pSplitter = nullptr;
    QFrame* m_pLeftFrame = nullptr;
    QStackedWidget* m_pStack = nullptr;
    mutable WallScenePanel* m_pScenePanel = nullptr;
    // What the scene panel shows once made (-1: not set yet).
    int m_nSceneBtns = -1;
    WALL_ID m_lSceneWallId = -1;
    DeferredBuild* m_pDeferred = nullptr;
    WallChnPanel* m_pChnPanel = nullptr;
    QWidget* m_pAddPanel = nullptr;
    QPushButton* m_pBtnAddWallRXC = nullptr;
    QFrame* m_pOperateGround = nullptr;
    WallAddWallBtn* m_pWallMenu = nullptr;
    QPushButton* m_pBtnAddWallgroud = nullptr;
    QWidget* m_pVideoWallPanel = nullptr;
    WallArea* m_pWallArea = nullptr;
    WallCtrlPanel* m_pCtrlPanel = nullptr;
    QPushButton* m_pBtnGroupManage = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pKvmTree = nullptr;
};
