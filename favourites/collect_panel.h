#pragma once
// The favourites side panel: a tree of favourite channels sorted into
// folders ("My Favorites" and its sub-folders, organisations of type 3 kept
// by the service). The tree is rebuilt from the service on show and 500 ms
// after a burst of organisation or channel notices; folders are added,
// renamed and deleted and channels filed and unfiled only through the
// service. The module number chosen by the host selects which channels the
// service lists and whether double click and the stream menu play video.

#include "framework/popmsg.h"
#include "svc/device/beans_device.h"
#include "svc/observer.h"
#include "trees/tree_node_type.h"

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <memory>

class PreviewWidget;
class QAction;
class QFrame;
class QPushButton;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;

class CollectPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kMaxFolderLevel = 10,   // the root is level 1
        kMaxNameLength = 20,
        kRefreshDelayMs = 500
    };

    explicit CollectPanel(QWidget* parent = nullptr);
    ~CollectPanel() override;

    void SetCheckable(bool bCheckable);
    // 1 live view, 2 playback (Select Favorites dialog), 3 wall operation,
    // 4 download, 6 playback page; effective from the next reload.
    void SetModuleType(int nModule);
    int GetModuleType() const { return m_nModuleType; }
    void HideAddButton();
    void HideDeleteButton();
    void HideButtonBar();
    void SetDragEnabled(bool bDrag, bool bOffline, bool bParent);
    void SetShowPreviewBtn(bool bShow);
    // The checked channels in tree order (a repeat only dropped right after
    // the same id); with none and bWarn, "Please select at least one channel.".
    bool GetCheckedChnIds(QList<CHN_ID>& lstOut, bool bWarn);
    // The current node's id when it has that node type, else -1.
    qint64 GetCurrentId(int nNodeType);
    void SetCheckedIds(QList<CHN_ID>& lstIds, int nNodeType);
    void UncheckAll();

    // Service notices (library thread): only 34 and 35, only while shown.
    void Update(CEventBean* pData) override;

    // For tests and hosts that look inside.
    // (The tree read first if it is still to be read.)
    TreeModel* GetModel() const;
    TreeViewEx* GetTreeView() const;
    // Whether the tree has been read from the service (on first show or
    // first question).
    bool IsModelRead() const { return m_bModelRead; }
    bool IsRefreshPending() const { return m_bRefreshPending; }
    bool IsEditing() const { return m_bEditing; }
    // The name a new folder below the node gets: "My Favorites" followed by
    // the smallest number no folder child uses.
    QString DefaultFolderName(const TreeItem* pParent) const;
    // The level of a folder node: 1 for the root.
    static int NodeLevel(const TreeItem* pItem);
    // Where the preview of a pointer at ptGlobal goes on a screen
    // nScreenHeight pixels high.
    static QRect PreviewRect(const QPoint& ptGlobal, int nScreenHeight);

signals:
    void connect_live(QModelIndex& index);
    void click_left_button(long nBtn, QModelIndex& index);
    void report_event();
    void select_chn(CHN_ID lChnId);
    void check_changed();
    void play_stream(CHN_ID lChnId, int nStream);

public slots:
    void ResetModel();
    void OnMutiDeleteCollection();
    void OnLeftButtonClieck(long nBtn, QModelIndex& index);
    void ChangeCollectName(const QModelIndex& index, QVariant value);
    void OnEventReport();
    void OnFilter(QString strKey);
    void OnMouseOverTreeButton(int nBtn);
    // Channel commands.
    void OnOpenAddChnDialog();
    void OnMultiAddChns(ORG_ID lOrgId, QList<CHN_ID>& oChnList);
    void OnAddOneChn(CHN_ID lChnId);
    void OnDeleteOneChn(CHN_ID lChnId);
    void OnDoubleClickItem(QModelIndex& index);
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos);
    void OnMain();
    void OnSub();
    void OnThird();
    void slotHidePreview();
    void slotPreviewChange(QPoint pos, QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    // The in-place editor closed, committed or not.
    void OnEditorClosed();

private:
    // Reads the tree from the service (ResetModel without the signal).
    void LoadModel();
    void EnsureModel() const;
    // Reads the tree again when it has been read already.
    void ReloadIfRead();
    TreeItem* AppendFolder(const COrgBean& oOrg, TreeItem* pParent);
    void LoadFolder(ORG_ID lOrgId, TreeItem* pFolder);
    void NewFolder(TreeItem* pItem);
    void RenameFolder(const QModelIndex& index);
    void DeleteFolders(const QList<TreeItem*>& lstFolders);
    void DeleteChannelNode(TreeItem* pItem);
    void ShowError(int nCode);
    void ShowNotice(PopMsg::Kind nKind, const QString& strText);
    void Log(int nLine, const QString& strText);
    // Runs the stream menu for the channel (tests replace the running).
    void PlayFromMenu(int nStream);

    QFrame* m_pFrame = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
    QPushButton* m_pBtnDel = nullptr;
    QFrame* m_pFramePanel = nullptr;
    SearchEdit* m_pSearchEdit = nullptr;
    TreeViewEx* m_pTreeView = nullptr;
    TreeModel* m_pModel = nullptr;

    std::atomic<bool> m_bShown{false};
    bool m_bModelRead = false;
    bool m_bRefreshPending = false;
    bool m_bEditing = false;
    bool m_bMissedRefresh = false;
    bool m_bCheckable = false;
    int m_nModuleType = 1;
    bool m_bShowPreviewBtn = false;

    QAction* m_pActMain = nullptr;
    QAction* m_pActSub = nullptr;
    QAction* m_pActThird = nullptr;
    CHN_ID m_lMenuChnId = -1;
    std::unique_ptr<PreviewWidget> m_pPreview;
    CHN_ID m_lPreviewChnId = -1;
};
