#pragma once
// Side panel with the installation's organisations, devices and channels as
// one tree, a keyword box and an expand/collapse button. Base of the
// modules' channel panels, which specialise it through the virtual hooks
// (which devices and channels to show, their hover buttons, the channel
// kinds asked for, clicks). The tree is rebuilt from the service whenever it
// reports devices (33) or channels (34) changed; bursts of reports end in
// one rebuild, and a hidden panel rebuilds once when it is shown again.
//
// Every rebuild makes a whole new tree apart from the model and swaps it in
// with one reset. A panel that builds asynchronously (SetAsyncBuild) makes
// it on a worker thread: the old tree stays until the new one is ready, a
// request made meanwhile stops the running build and one build for all
// such requests follows, and tree_refresh tells when the tree is in.

#include "framework/waitingdlg.h"
#include "svc/device/beans_device.h"
#include "svc/observer.h"
#include "trees/tree_node_type.h"

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <thread>

class QTimer;
class TaskThread;
class TreeItem;
class TreeModel;

namespace Ui {
class DevicePanel;
}

class DevicePanel : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit DevicePanel(QWidget* parent = nullptr);
    ~DevicePanel() override;

    void InitTree(bool bCheckable, bool bDrag, bool bDragOpt1, bool bDragOpt2);
    // Empties the keyword box and builds the tree from scratch.
    void ResetTree();
    bool GetCheckedDevIds(QList<qint64>& lstId, bool bWarn);
    bool GetCheckedChnIds(QList<qint64>& lstId, bool bWarn, bool bUnique);
    void SetCheckedIds(const QList<qint64>& lstId, int nNodeType);
    void UncheckAll();
    // Replaces the model (the panel owns it and deletes the previous one);
    // null is ignored.
    void SetModel(TreeModel* pModel);
    TreeModel* GetModel() const { return m_pModel; }
    // The current node's id when it has that node type, else -1.
    qint64 GetCurrentId(int nNodeType);

    // Service notices (library thread): marks or schedules a rebuild only.
    void Update(CEventBean* pData) override;

    // Whether an asynchronous build runs or its tree is not in yet.
    bool IsBuilding() const { return m_buildThread.joinable(); }

protected:
    // Hooks of the derived panels. The base shows every device and channel
    // and gives them no buttons.
    virtual bool FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode);
    virtual bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon);
    virtual bool GetChnButtons(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn, QStringList& lstBtnIcon);
    virtual bool GetDevButtons(const CDeviceBean& oDev, QList<QPair<int, QString>>& lstBtn, QStringList& lstBtnIcon);
    // Channels of a domain organisation, of every kind in m_setChnType.
    virtual void GetOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn);
    // Channels of several devices, of every kind in m_setChnType, by device.
    virtual void GetDevChannels(const QSet<qint64>& setDevId, std::map<qint64, std::list<CChannelBean>>& mapChn);

public:
    // The channel kinds (and capability mask) asked for; rebuilds the tree.
    virtual void SetChnTypes(const QSet<tagChannelType>& setType, uint ulAbility);
    virtual void SetChnType(tagChannelType eType, uint ulAbility);

protected slots:
    virtual void onTreeItemLeftClicked(long nBtn, QModelIndex& index);
    virtual void onTreeItemDoubleClicked(QModelIndex& index);
    virtual void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos);
    virtual void OnMouseOverTreeButton(int nBtn);

protected:
    // bReset: a fresh tree; otherwise checks, expanded nodes, scroll position,
    // current node and keyword survive the rebuild.
    virtual void ReloadTree(bool bReset);
    // Builds on a worker thread from here on. The building hooks (BuildTree,
    // the Add*Node functions, the filters, buttons and channel queries)
    // then run on it: what they read must not change meanwhile, or be safe
    // to read from that thread, and they must not touch widgets. The
    // derived panel calls StopBuild first in its destructor, as its hooks
    // go with it.
    void SetAsyncBuild(bool bAsync);
    // Stops the running build and waits for it (and for the freeing of the
    // tree replaced last); its tree is dropped.
    void StopBuild();
    // Whether the running build is to stop (its tree is dropped); building
    // loops stop early on it.
    bool BuildCancelled() const;
    // Appends the favourite star of a channel node: button 0 adds the
    // channel to the favourites, 1 (an orange star) takes it out.
    static void AddFavouriteButton(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn,
                                   QStringList& lstBtnIcon);
    // Fills the tree being built: the physical organisation tree.
    virtual void BuildTree();
    // Null when the channel is left out.
    virtual TreeItem* AddChnNode(const CChannelBean& oChn, TreeItem* pParent);
    // Null when nothing is below the organisation.
    virtual TreeItem* AddOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal);

    // One organisation while its subtree is built: its node, the
    // organisations, devices and channels below it, the counts so far.
    struct OrgFrame
    {
        COrgBean oOrg;
        TreeItem* pParent = nullptr;
        TreeItem* pItem = nullptr;
        std::list<COrgBean> lstSub;
        std::list<COrgBean>::const_iterator itNext;
        std::list<CDeviceBean> lstDev;
        std::list<CChannelBean> lstChn;
        int nOnline = 0;
        int nTotal = 0;
    };
    // Builds the subtree of oOrg below pParent without recursion (the
    // organisation chain may be deep): fnOpen reads what is below an
    // organisation into the frame and makes and appends its node (false: no
    // node, nothing below it is built); the sub-organisations follow in
    // list order; then fnLeaves adds the organisation's own devices or
    // channels to its node and counts them. A node left without children is
    // taken out again; the others get their counts. Null when oOrg's node is
    // not kept.
    TreeItem* BuildOrgSubtree(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal,
                              const std::function<bool(OrgFrame&)>& fnOpen,
                              const std::function<void(OrgFrame&)>& fnLeaves);

    void AddDevNode(const CDeviceBean& oDev, TreeItem* pParent, const std::list<CChannelBean>& lstChn, int& nOnline,
                    int& nTotal);
    // The tree being built: appends a node made with new below pParent (null:
    // the top level), and takes one out and deletes it.
    TreeItem* AppendNode(TreeItem* pItem, TreeItem* pParent);
    void RemoveNode(TreeItem* pItem, TreeItem* pParent);
    // Sub-organisations and devices (or, for a domain, channels) below an
    // organisation; false when a query failed (already reported).
    bool GetOrgContent(const COrgBean& oOrg, std::list<COrgBean>& lstOrg, std::list<CDeviceBean>& lstDev,
                       std::list<CChannelBean>& lstChn);
    // A failing query of the tree building. During a rebuild the failures
    // are gathered into one notice shown after it; otherwise shown at once.
    void ReportQueryFailure(int nCode);
    // Appends "(online/total)" to the node's text when counts are on.
    void AppendCounts(TreeItem* pItem, int nOnline, int nTotal);

    // The refresh of all devices reports a failure.
    void OnTaskResult(int nRet, TaskThread* pThread) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

signals:
    void report_event();
    void check_changed();
    void sel_changed();
    void open_collect_dialog(CHN_ID lChnId);
    void del_collect_chn(CHN_ID lChnId);
    // A rebuild finished and its tree is in the model.
    void tree_refresh();
    void refresh_device_chn(DEV_ID lDevId);
    void sigHideChnPreview();
    void sigPreviewChange(QPoint pos, QModelIndex& index);
    void sigSelChanged(ORG_ID lOrgId);
    void sigEditMoreChange(CHN_ID lChnId, QString strText);
    void sigDoublePlayToSelScreen(CHN_ID lChnId);

public slots:
    void OnSetSelectChn(CHN_ID lChnId);
    // Schedules one delayed rebuild (pages call it after changing data the
    // tree shows).
    void RefreshTree();

private slots:
    void onEventReport();
    void OnRefreshTree();
    void onExpandNode(bool bExpand);
    void onRefreshBtn();
    void slotClickRefresh();

private:
    // Keyword box changes; connected directly (a name-based slot would be
    // looked for by the form).
    void on_Filter(QString str);

    struct BuildCache;
    // The owning device's address (or, for device id 0, the record's name)
    // and the channel's icon; cached for the duration of a rebuild.
    // bCloud: the channel's device is a cloud device.
    void ChannelDeviceInfo(const CChannelBean& oChn, QString& strExtra, QString& strIcon, bool& bCloud);
    // A fresh build state with the panel's settings copied.
    void PrepareBuild(bool bReset);
    void StartBuild(bool bReset);
    // The worker of build nGen ended (queued to the GUI thread).
    void OnBuildDone(quint64 nGen);
    // Swaps the built tree in, then keyword, expanding and failure notice.
    void ApplyBuild();
    // Frees a tree the model let go (asynchronous panels: on a worker).
    void DisposeTree(std::unique_ptr<TreeItem> pOld);
    // Stops the builds of every asynchronous panel (the service is cleaned
    // up, the program ends).
    static void StopAllBuilds();

protected:
    Ui::DevicePanel* ui = nullptr;
    QString m_strFilter;
    std::atomic<bool> m_bNeedRefresh{false};
    bool m_bShowCount = true;
    TreeModel* m_pModel = nullptr;
    std::atomic<bool> m_bShown{false};
    int m_nExpandState = 2;
    QSet<tagChannelType> m_setChnType;
    uint m_ulAbility = 0;
    QTimer* m_pEventTimer = nullptr;

private:
    std::unique_ptr<BuildCache> m_pCache;
    bool m_bAsyncBuild = false;
    std::thread m_buildThread;
    // Frees the tree a swap replaced.
    std::thread m_disposeThread;
    // Counts the asynchronous builds started: a late report of a stopped
    // one is known by its number.
    quint64 m_nBuildGen = 0;
    // Requests made while a build ran.
    bool m_bBuildPending = false;
    bool m_bPendingReset = false;
};
