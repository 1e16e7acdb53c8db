/*
 * Shows the favourites as a tree of folders and cameras and passes edits of it to the service.
 * LoadModel rebuilds the whole tree from the service; the add, rename and delete handlers change
 * the service and leave the rows to a reload. Three flags steer that reload: m_bRefreshPending
 * merges notices, m_bEditing marks an open name editor, and m_bMissedRefresh remembers a notice
 * that came meanwhile. The tree is read on first use or on show, so the getters go through
 * EnsureModel. After a reload, TreeItem pointers taken earlier must not be used.
 */
#include "favourites/collect_panel.h"

#include "favourites/addchannel_dialog.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/device/beans_device.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "video/preview_widget.h"
#include "widgets/inputs/stream_names.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSpacerItem>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>
#include <map>

namespace {

// The favourites tree: folders below the root are edited in place.
class CollectTreeModel : public TreeModel
{
public:
    CollectTreeModel(QTreeView* pView, bool bCheckable) : TreeModel(pView, bCheckable) {}

    // A folder is editable only when the model is and the folder's parent is not the root item, so
    // the top favourites folder keeps its name. RenameFolder depends on this flag: without it the
    // view's edit() opens no editor.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = TreeModel::flags(index);
        const TreeItem* pItem = ItemOf(index);
        if (pItem && IsEditable() && pItem->Record().lNodeType == TREE_NODE_FOLDER && pItem->Parent()
            && !IsRootItem(pItem->Parent()))
            f |= Qt::ItemIsEditable;
        return f;
    }
};

// Tells the panel when an in-place editor opens.
class CollectDelegate : public TreeItemDelegate
{
public:
    CollectDelegate(QObject* parent, std::function<void(QWidget*)> fnOpened)
        : TreeItemDelegate(true, false, parent), m_fnOpened(std::move(fnOpened))
    {
    }

    // The view's edit() creates the editor before it returns, so RenameFolder can tell right after
    // the call whether one opened. A null editor is not reported and leaves m_bEditing false.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* pEditor = TreeItemDelegate::createEditor(parent, option, index);
        if (pEditor)
            m_fnOpened(pEditor);
        return pEditor;
    }

private:
    std::function<void(QWidget*)> m_fnOpened;
};

const char kCollectSource[] = "collect_panel";
const char kFolderIcon[] = ":/pic/widget/folder_expand.png";

} // namespace

CollectPanel::CollectPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CollectPanel"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);

    m_pFrame = new QFrame(this);
    auto* pBar = new QHBoxLayout(m_pFrame);
    pBar->setObjectName(QStringLiteral("horizontalLayout_2"));
    pBar->setSpacing(0);
    pBar->setContentsMargins(0, 0, 0, 0);
    auto* pButtons = new QHBoxLayout();
    pButtons->setObjectName(QStringLiteral("horizontalLayout"));
    pButtons->setSpacing(0);
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnAdd = new QPushButton(m_pFrame);
    m_pBtnDel = new QPushButton(m_pFrame);
    pButtons->addWidget(m_pBtnAdd);
    pButtons->addWidget(m_pBtnDel);
    pBar->addLayout(pButtons);
    pLayout->addWidget(m_pFrame);

    m_pFramePanel = new QFrame(this);
    m_pFramePanel->setObjectName(QStringLiteral("framePanel"));
    auto* pPanel = new QVBoxLayout(m_pFramePanel);
    pPanel->setObjectName(QStringLiteral("verticalLayout_3"));
    pPanel->setSpacing(5);
    pPanel->setContentsMargins(7, 7, 7, 9);
    m_pSearchEdit = new SearchEdit(m_pFramePanel);
    m_pSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    m_pTreeView = new TreeViewEx(m_pFramePanel);
    m_pTreeView->setFrameShape(QFrame::NoFrame);
    m_pTreeView->setTabKeyNavigation(false);
    m_pTreeView->setDropIndicatorShown(false);
    m_pTreeView->setDragEnabled(false);
    m_pTreeView->setRootIsDecorated(true);
    // Folders are renamed through their button (or F2), not by selecting
    // them: a restored current node must not open an editor.
    m_pTreeView->setEditTriggers(QAbstractItemView::EditKeyPressed);
    pPanel->addWidget(m_pSearchEdit);
    pPanel->addWidget(m_pTreeView);
    pLayout->addWidget(m_pFramePanel);

    // Names the style sheet knows.
    m_pBtnAdd->setObjectName(QStringLiteral("AddChannel"));
    m_pBtnAdd->setToolTip(tr("Add Channel"));
    m_pBtnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    m_pBtnDel->setToolTip(tr("Delete"));
    m_pFrame->setObjectName(QStringLiteral("ScenePanelFrame"));
    m_pTreeView->setObjectName(QStringLiteral("TreeShowLine"));

    connect(m_pBtnAdd, &QPushButton::clicked, this, &CollectPanel::OnOpenAddChnDialog);
    connect(m_pBtnDel, &QPushButton::clicked, this, &CollectPanel::OnMutiDeleteCollection);
    connect(m_pTreeView, &TreeViewEx::mouse_double_click, this, &CollectPanel::OnDoubleClickItem);
    connect(m_pTreeView, &TreeViewEx::click_left_button, this, &CollectPanel::OnLeftButtonClieck);
    connect(m_pTreeView, &TreeViewEx::click_left_button, this, &CollectPanel::click_left_button);
    connect(m_pTreeView, &TreeViewEx::mouse_over_button, this, &CollectPanel::OnMouseOverTreeButton);
    connect(m_pSearchEdit, &SearchEdit::input_changed, this, &CollectPanel::OnFilter);
    // Queued, so OnEventReport runs from the panel's own event loop and not inside the service's
    // call to Update.
    connect(this, &CollectPanel::report_event, this, &CollectPanel::OnEventReport, Qt::QueuedConnection);
    connect(m_pTreeView, &TreeViewEx::click_right_button, this, &CollectPanel::onTreeItemRightClicked);
    connect(m_pTreeView, &TreeViewEx::sigMouseLeaveBtn, this, &CollectPanel::slotHidePreview);
    connect(m_pTreeView, &TreeViewEx::sigPreviewChange, this, &CollectPanel::slotPreviewChange);

    m_pModel = new CollectTreeModel(m_pTreeView, m_bCheckable);
    m_pTreeView->setModel(m_pModel);
    connect(m_pModel, &TreeModel::text_changed, this, &CollectPanel::ChangeCollectName);
    connect(m_pModel, &TreeModel::check_changed, this, &CollectPanel::check_changed);
    m_pTreeView->SetHorizontalScroll();
    m_pTreeView->SetExpandAll(true);
    // Whichever way an editor closes, it is deleted: that ends the edit state.
    auto* pDelegate = new CollectDelegate(m_pTreeView, [this](QWidget* pEditor) {
        m_bEditing = true;
        // Queued, because destroyed is emitted while the editor is still being torn down;
        // OnEditorClosed then runs later, from the event loop.
        connect(pEditor, &QObject::destroyed, this, &CollectPanel::OnEditorClosed, Qt::QueuedConnection);
    });
    m_pTreeView->setItemDelegate(pDelegate);

    m_pActMain = new QAction(StreamNames::Name(STREAM_TYPE_MAIN), this);
    m_pActSub = new QAction(StreamNames::Name(STREAM_TYPE_SUB), this);
    m_pActThird = new QAction(StreamNames::Name(STREAM_TYPE_THIRD), this);
    connect(m_pActMain, &QAction::triggered, this, &CollectPanel::OnMain);
    connect(m_pActSub, &QAction::triggered, this, &CollectPanel::OnSub);
    connect(m_pActThird, &QAction::triggered, this, &CollectPanel::OnThird);
    // The tree is read when the panel is first shown or first asked about.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

CollectPanel::~CollectPanel()
{
    // Detached before the model goes. The null model pointer then stops ResetModel and OnFilter if
    // a child widget's signal still reaches them during teardown.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    m_pTreeView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
}

// ---- setters and queries ------------------------------------------------------

void CollectPanel::SetCheckable(bool bCheckable)
{
    m_bCheckable = bCheckable;
    m_pModel->SetCheckable(bCheckable);
}

void CollectPanel::SetModuleType(int nModule)
{
    // Only stored: a tree already read keeps its channels until the next load. LoadFolder passes
    // the value as the mask of the channel query, the add dialog receives it, and the value 1 also
    // enables live play by double click and the stream menu.
    m_nModuleType = nModule;
}

void CollectPanel::HideAddButton()
{
    m_pBtnAdd->hide();
}

void CollectPanel::HideDeleteButton()
{
    m_pBtnDel->hide();
}

void CollectPanel::HideButtonBar()
{
    m_pFrame->hide();
    ReloadIfRead();
}

void CollectPanel::SetDragEnabled(bool bDrag, bool bOffline, bool bParent)
{
    m_pTreeView->SetDragEnabled(bDrag, bOffline, bParent, true);
    ReloadIfRead();
}

void CollectPanel::ReloadIfRead()
{
    // A tree not read yet is read with the new settings when it is.
    if (m_bModelRead)
        ResetModel();
}

void CollectPanel::EnsureModel() const
{
    // LoadModel and not ResetModel, so a getter that triggers the first read emits no
    // check_changed. The cast lets const getters do this late read.
    if (!m_bModelRead)
        const_cast<CollectPanel*>(this)->LoadModel();
}

TreeModel* CollectPanel::GetModel() const
{
    EnsureModel();
    return m_pModel;
}

TreeViewEx* CollectPanel::GetTreeView() const
{
    EnsureModel();
    return m_pTreeView;
}

void CollectPanel::SetShowPreviewBtn(bool bShow)
{
    // Takes effect at the next load, since LoadFolder attaches the preview button while it builds
    // the camera rows.
    m_bShowPreviewBtn = bShow;
}

bool CollectPanel::GetCheckedChnIds(QList<CHN_ID>& lstOut, bool bWarn)
{
    lstOut.clear();
    EnsureModel();
    QList<qint64> lstIds;
    m_pModel->GetCheckedIds(lstIds, TREE_NODE_CAMERA, true, false);
    for (qint64 lId : qAsConst(lstIds)) {
        // Drops a repeat only when it directly follows the same id: 5, 5, 7, 5 gives 5, 7, 5.
        if (lstOut.isEmpty() || lstOut.last() != lId)
            lstOut.append(lId);
    }
    if (lstOut.isEmpty() && bWarn)
        ShowNotice(PopMsg::Kind::Info, tr("Please select at least one channel."));
    return !lstOut.isEmpty();
}

qint64 CollectPanel::GetCurrentId(int nNodeType)
{
    EnsureModel();
    const TreeItem* pItem = m_pTreeView->GetCurrentItem();
    if (!pItem || pItem->Record().lNodeType != nNodeType)
        return -1;
    return pItem->Record().varId.toLongLong();
}

void CollectPanel::SetCheckedIds(QList<CHN_ID>& lstIds, int nNodeType)
{
    EnsureModel();
    m_pModel->SetCheckedIds(lstIds, nNodeType);
}

void CollectPanel::UncheckAll()
{
    EnsureModel();
    m_pModel->UncheckAll();
}

// ---- the tree -----------------------------------------------------------------

TreeItem* CollectPanel::AppendFolder(const COrgBean& oOrg, TreeItem* pParent)
{
    CTreeItemBean bean;
    bean.varId = qint64(oOrg.lOrgId);
    bean.strText = QString::fromStdString(oOrg.strName);
    bean.lNodeType = TREE_NODE_FOLDER;
    bean.nKind = oOrg.nOrgType;
    TreeItem proto;
    proto.SetBean(bean);
    proto.SetIcon(QLatin1String(kFolderIcon));
    // The numbers are what OnLeftButtonClieck and OnMouseOverTreeButton receive: 0 adds a
    // subfolder, 1 renames. The hover icons follow the order of the buttons, so both lists must
    // grow together. The top folder, appended with no parent, gets no rename button.
    QList<QPair<int, QString>> lstButtons{{0, QStringLiteral(":/pic/tree/add_folder_normal.png")}};
    QStringList lstHover{QStringLiteral(":/pic/tree/add_folder_active.png")};
    if (pParent) {
        lstButtons.append({1, QStringLiteral(":/pic/tree/edit_normal.png")});
        lstHover << QStringLiteral(":/pic/tree/edit_active.png");
    }
    proto.SetButtons(lstButtons);
    proto.SetHoverIcons(lstHover);
    return m_pModel->AppendItem(&proto, pParent);
}

// Appends the folder's cameras, then its subfolders, and calls itself for each subfolder, so a
// branch ends at a folder without any. The node that AppendFolder returns is the parent for the
// next level.
void CollectPanel::LoadFolder(ORG_ID lOrgId, TreeItem* pFolder)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CChannelBean> lstChn;
    pSvc->OrgGetLogicChnList(lOrgId, CHANNEL_TYPE_VIDEO, static_cast<unsigned>(m_nModuleType), lstChn);
    for (const CChannelBean& oListed : lstChn) {
        CChannelBean oChn;
        // The listing supplies the ids; name, state and icon come from this second query. A
        // channel whose details can't be read is left out and the rest still load.
        if (pSvc->GetChnInfo(oListed.lChnId, oChn) != 0)
            continue;
        CTreeItemBean bean;
        bean.varId = qint64(oChn.lChnId);
        bean.strText = QString::fromStdString(oChn.strName);
        bean.lNodeType = TREE_NODE_CAMERA;
        bean.nState = oChn.nStatus;
        TreeItem proto;
        proto.SetBean(bean);
        proto.SetIcon(TxtRc::ResourceIconPath(oChn));
        if (m_bShowPreviewBtn) {
            proto.SetButtons({{TreeViewEx::BUTTON_PREVIEW, QStringLiteral(":/pic/button/picture_preview.png")}});
            proto.SetHoverIcons({QStringLiteral(":/pic/button/picture_preview.png")});
        }
        m_pModel->AppendItem(&proto, pFolder);
    }
    std::list<COrgBean> lstSub;
    pSvc->OrgGetSubOrgList(lOrgId, lstSub, ORG_TYPE_FAVORITE);
    for (const COrgBean& oSub : lstSub) {
        TreeItem* pSub = AppendFolder(oSub, pFolder);
        LoadFolder(oSub.lOrgId, pSub);
    }
}

void CollectPanel::ResetModel()
{
    if (!m_pModel)
        return;
    LoadModel();
    emit check_changed();
}

void CollectPanel::LoadModel()
{
    // Set before the read, so that a getter called while the tree fills does not start a second
    // load through EnsureModel.
    m_bModelRead = true;
    m_pModel->BeginReload(true, true);
    qint64 lRoot = -1;
    // When the root can't be read the tree gets no nodes, but EndReload still closes what
    // BeginReload opened and the flags are still cleared.
    if (CServiceManager::GetInstance()->GetCollectRoot(lRoot) == 0) {
        COrgBean oRoot;
        oRoot.lOrgId = lRoot;
        oRoot.lParentId = -1;
        oRoot.nOrgType = ORG_TYPE_FAVORITE;
        oRoot.strName = tr("My Favorites").toStdString();
        TreeItem* pRoot = AppendFolder(oRoot, nullptr);
        LoadFolder(lRoot, pRoot);
    }
    m_pModel->EndReload(true, true);
    m_bRefreshPending = false;
    m_bMissedRefresh = false;
}

// Counts the steps up to the item that has no parent: that item is 0, its children 1, their
// children 2. Null gives 0 as well. Rename and delete need a folder of level 2 or more; NewFolder
// compares with kMaxFolderLevel.
int CollectPanel::NodeLevel(const TreeItem* pItem)
{
    int nLevel = 0;
    for (const TreeItem* p = pItem; p && p->Parent(); p = p->Parent())
        ++nLevel;
    return nLevel;
}

// Finds the lowest free number among the names of the direct children, cameras included. With
// children My Favorites1 and My Favorites3, n stops at 2 and the result is My Favorites2.
QString CollectPanel::DefaultFolderName(const TreeItem* pParent) const
{
    const QString strBase = tr("My Favorites");
    QSet<QString> setUsed;
    if (pParent) {
        for (const TreeItem* pChild : pParent->Children())
            setUsed.insert(pChild->GetText());
    }
    int n = 1;
    while (setUsed.contains(strBase + QString::number(n)))
        ++n;
    return strBase + QString::number(n);
}

// ---- notices ------------------------------------------------------------------

void CollectPanel::Update(CEventBean* pData)
{
    // Notices are dropped while the panel is hidden, because showEvent reloads in full anyway.
    // Only the flag is read here and a signal emitted; work on the widgets is left to the queued
    // slot.
    if (!pData || !m_bShown.load())
        return;
    if (pData->nType == EVENT_CHANNELS_CHANGED || pData->nType == EVENT_ORGS_CHANGED)
        emit report_event();
}

void CollectPanel::OnEventReport()
{
    // An open editor would be closed by a reload: the reload waits for it.
    if (m_bEditing) {
        m_bMissedRefresh = true;
        return;
    }
    // The first notice starts the delay and later ones within it are absorbed: three notices in a
    // row give one reload, kRefreshDelayMs after the first. LoadModel clears the flag.
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, &CollectPanel::ResetModel);
}

void CollectPanel::OnEditorClosed()
{
    m_bEditing = false;
    // Cleared before OnEventReport is called, since that method would otherwise return without
    // starting the timer for the missed notice.
    m_bRefreshPending = false;
    if (m_bMissedRefresh) {
        m_bMissedRefresh = false;
        OnEventReport();
    }
}

void CollectPanel::showEvent(QShowEvent* event)
{
    // Raised before the reload, so a change reported while the tree is being read is not dropped
    // by Update and leads to another reload.
    m_bShown = true;
    m_pTreeView->SetHoverWholeRow(true);
    QWidget::showEvent(event);
    ResetModel();
}

void CollectPanel::hideEvent(QHideEvent* event)
{
    m_bShown = false;
    QWidget::hideEvent(event);
}

// ---- node buttons and folders -------------------------------------------------

void CollectPanel::OnLeftButtonClieck(long nBtn, QModelIndex& index)
{
    if (!index.isValid())
        return;
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem) {
        Log(__LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // Type and id are read before a button acts: NewFolder reloads the tree, after which pItem may
    // point to a deleted node, while select_chn still needs both values.
    const int nType = pItem->Record().lNodeType;
    const qint64 lId = pItem->Record().varId.toLongLong();
    if (nType == TREE_NODE_FOLDER) {
        if (nBtn == 0)
            NewFolder(pItem);
        else if (nBtn == 1 && NodeLevel(pItem) > 1)
            RenameFolder(m_pModel->IndexOf(pItem));
    }
    emit select_chn(nType == TREE_NODE_CAMERA ? lId : -1);
}

void CollectPanel::OnMouseOverTreeButton(int nBtn)
{
    if (nBtn == 0)
        QToolTip::showText(QCursor::pos(), tr("New Folder"));
    else if (nBtn == 1)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
}

void CollectPanel::NewFolder(TreeItem* pItem)
{
    // The level tested is the parent's: a folder at kMaxFolderLevel takes no subfolder, so folders
    // made here reach at most that level.
    if (NodeLevel(pItem) >= kMaxFolderLevel) {
        ShowNotice(PopMsg::Kind::Info, tr("The level of folders reached the upper limit."));
        return;
    }
    COrgBean oOrg;
    oOrg.strName = DefaultFolderName(pItem).toStdString();
    oOrg.lParentId = pItem->Record().varId.toLongLong();
    oOrg.nOrgType = ORG_TYPE_FAVORITE;
    const int nRet = CServiceManager::GetInstance()->AddOrgInfo(oOrg);
    if (nRet != 0) {
        ShowError(nRet);
        return;
    }
    // Reloaded at once instead of waiting for a notice, because the new node must exist before it
    // can be selected and edited. pItem is stale from here on; the new node is looked up by the id
    // in oOrg.
    ResetModel();
    m_pModel->SetCurrentItem(QVariant(qint64(oOrg.lOrgId)), TREE_NODE_FOLDER);
    const TreeItem* pNew = m_pModel->FindItem(QVariant(qint64(oOrg.lOrgId)), TREE_NODE_FOLDER);
    if (pNew)
        RenameFolder(m_pModel->IndexOf(pNew));
}

void CollectPanel::RenameFolder(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Marks a reload as pending though none is scheduled here, which keeps OnEventReport from
    // starting one. Once an editor is open, the mark is cleared by OnEditorClosed, by the reload
    // after a rename or by the early exits of ChangeCollectName.
    m_bRefreshPending = true;
    m_pTreeView->setCurrentIndex(index);
    m_pTreeView->edit(index);
    // No editor opened (the view is hidden): nothing to wait for.
    if (!m_bEditing)
        m_bRefreshPending = false;
}

void CollectPanel::ChangeCollectName(const QModelIndex& index, QVariant value)
{
    const TreeItem* pItem = index.isValid() ? TreeModel::ItemOf(index) : nullptr;
    // For exits that leave the service untouched: no reload follows them, so the mark set by
    // RenameFolder has to be cleared by hand.
    const auto fnUnchanged = [this] { m_bRefreshPending = false; };
    if (!pItem) {
        fnUnchanged();
        return;
    }
    QString strName = value.toString();
    if (strName.isEmpty()) {
        ShowNotice(PopMsg::Kind::Failure, tr("The name cannot be empty."));
        fnUnchanged();
        return;
    }
    // Cut before the comparisons, so the unchanged and duplicate tests see the very name that
    // would be sent. A name of exactly kMaxNameLength characters passes whole.
    if (strName.size() >= kMaxNameLength)
        strName = strName.left(kMaxNameLength);
    if (strName == pItem->GetText()) {
        fnUnchanged();
        return;
    }
    if (const TreeItem* pParent = pItem->Parent()) {
        for (const TreeItem* pSibling : pParent->Children()) {
            // Only sibling folders count, and case matters: a camera in the same folder, or a
            // folder elsewhere, may carry the same name.
            if (pSibling != pItem && pSibling->Record().lNodeType == TREE_NODE_FOLDER && pSibling->GetText() == strName) {
                ShowNotice(PopMsg::Kind::Failure, tr("The folder already exists. Please try another one."));
                fnUnchanged();
                return;
            }
        }
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    COrgBean oOrg;
    // The stored record is read and only its name replaced, so the other fields go back as they
    // were read.
    int nRet = pSvc->OrgGetLogicOrgBean(pItem->Record().varId.toLongLong(), oOrg);
    if (nRet != 0) {
        ShowError(nRet);
        fnUnchanged();
        return;
    }
    oOrg.strName = strName.toStdString();
    nRet = pSvc->ModifyOrgInfo(oOrg);
    // No return on failure: the reload below still runs and shows the name the service holds.
    if (nRet != 0)
        ShowError(nRet);
    // Not inside the model's setData: the view still holds the editor.
    QTimer::singleShot(0, this, &CollectPanel::ResetModel);
}

void CollectPanel::OnMutiDeleteCollection()
{
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_bCheckable) {
        QList<TreeItem*> lstChn;
        m_pModel->CollectCheckedItems(lstChn, TREE_NODE_CAMERA, nullptr);
        // Grouped because the service call takes one folder with its channels: camera 7 ticked in
        // folders 20 and 21 makes two entries, hence two calls. An error in one is shown and the
        // next still runs.
        std::map<qint64, QSet<qint64>> mapByFolder;
        for (const TreeItem* pChn : qAsConst(lstChn)) {
            if (pChn->Parent() && !m_pModel->IsRootItem(pChn->Parent()))
                mapByFolder[pChn->Parent()->Record().varId.toLongLong()].insert(pChn->Record().varId.toLongLong());
        }
        for (const auto& entry : mapByFolder) {
            const int nRet = pSvc->AvDelChnsByOrg(entry.first, entry.second);
            if (nRet != 0)
                ShowError(nRet);
        }
        // Cameras go before folders. This method starts no reload itself, so the nodes can still
        // be collected here; the rows leave the tree at the next reload.
        QList<TreeItem*> lstFolders;
        m_pModel->CollectCheckedItems(lstFolders, TREE_NODE_FOLDER, nullptr);
        DeleteFolders(lstFolders);
        return;
    }
    TreeItem* pItem = m_pTreeView->GetCurrentItem();
    if (!pItem) {
        ShowNotice(PopMsg::Kind::Failure, tr("Please select at least one item."));
        return;
    }
    if (pItem->Record().lNodeType == TREE_NODE_FOLDER)
        DeleteFolders({pItem});
    else
        DeleteChannelNode(pItem);
}

// Picks out the folders that may go and sends them in one call. A folder with subfolders is
// refused with a notice, even when those subfolders are in the list too, and the others continue.
// A folder holding only cameras passes.
void CollectPanel::DeleteFolders(const QList<TreeItem*>& lstFolders)
{
    std::list<qint64> lstIds;
    for (const TreeItem* pFolder : lstFolders) {
        bool bHasFolder = false;
        for (const TreeItem* pChild : pFolder->Children())
            bHasFolder = bHasFolder || pChild->Record().lNodeType == TREE_NODE_FOLDER;
        if (bHasFolder) {
            ShowNotice(PopMsg::Kind::Failure, tr("The organization contains other organization(s) and cannot be deleted."));
            continue;
        }
        if (NodeLevel(pFolder) <= 1)
            continue;
        lstIds.push_back(pFolder->Record().varId.toLongLong());
    }
    if (lstIds.empty())
        return;
    const int nRet = CServiceManager::GetInstance()->BatchDeleteOrgInfo(lstIds);
    if (nRet != 0)
        ShowError(nRet);
}

void CollectPanel::DeleteChannelNode(TreeItem* pItem)
{
    if (pItem->Record().lNodeType != TREE_NODE_CAMERA || !pItem->Parent())
        return;
    const int nRet = CServiceManager::GetInstance()->AvDelChnsByOrg(pItem->Parent()->Record().varId.toLongLong(),
                                                                     QSet<qint64>{pItem->Record().varId.toLongLong()});
    if (nRet != 0)
        ShowError(nRet);
}

void CollectPanel::OnFilter(QString strKey)
{
    // Nothing read yet: the read shows every node, as a read after a filter
    // does. None while the panel goes (its edit loses the focus).
    if (!m_pModel || !m_bModelRead)
        return;
    m_pModel->FilterItems(strKey);
}

// ---- channels -----------------------------------------------------------------

void CollectPanel::OnOpenAddChnDialog()
{
    const TreeItem* pItem = m_pTreeView->GetCurrentItem();
    if (!pItem || pItem->Record().lNodeType != TREE_NODE_FOLDER) {
        ShowNotice(PopMsg::Kind::Failure, tr("Please select one folder."));
        return;
    }
    // The folder id goes in as a number before exec(), whose event loop may run a reload and
    // delete the node behind pItem. The picked channels come back through add_channels.
    AddChannelDialog oDlg(pItem->Record().varId.toLongLong(), m_nModuleType, parentWidget());
    connect(&oDlg, &AddChannelDialog::add_channels, this, &CollectPanel::OnMultiAddChns);
    oDlg.exec();
}

void CollectPanel::OnMultiAddChns(ORG_ID lOrgId, QList<CHN_ID>& oChnList)
{
    if (oChnList.isEmpty()) {
        Log(__LINE__, QStringLiteral("collected chn size is zero"));
        return;
    }
    // The set drops repeats: 5, 5, 7 is sent as two channels.
    const QSet<qint64> setIds(oChnList.begin(), oChnList.end());
    const int nRet = CServiceManager::GetInstance()->AvAddChnsByOrg(lOrgId, setIds);
    if (nRet != 0)
        ShowError(nRet);
}

void CollectPanel::OnAddOneChn(CHN_ID lChnId)
{
    const TreeItem* pItem = m_pTreeView->GetCurrentItem();
    if (!pItem)
        return;
    // With a camera current, the channel goes to the folder that holds it.
    if (pItem->Record().lNodeType != TREE_NODE_FOLDER)
        pItem = pItem->Parent();
    if (!pItem || m_pModel->IsRootItem(pItem))
        return;
    const int nRet = CServiceManager::GetInstance()->AvAddChnsByOrg(pItem->Record().varId.toLongLong(),
                                                                     QSet<qint64>{lChnId});
    if (nRet != 0)
        ShowError(nRet);
}

void CollectPanel::OnDeleteOneChn(CHN_ID lChnId)
{
    // Unlike DeleteChannelNode, this call names no folder. A negative id stands for no channel, as
    // in select_chn.
    if (lChnId < 0)
        return;
    const int nRet = CServiceManager::GetInstance()->AvDelOneChn(lChnId);
    if (nRet != 0)
        ShowError(nRet);
}

void CollectPanel::OnDoubleClickItem(QModelIndex& index)
{
    if (m_nModuleType == 1)
        emit connect_live(index);
}

void CollectPanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos)
{
    if (m_nModuleType != 1 || eType != TREE_NODE_CAMERA)
        return;
    const CHN_ID lChnId = id.toLongLong();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    // The state is asked from the service at the click, because the tree's copy dates from the
    // last load. The menu opens only for a channel whose nStatus is 1.
    if (pSvc->GetChnInfo(lChnId, oChn) != 0 || oChn.nStatus != 1)
        return;
    pSvc->ReserveSupportStream(oChn);
    QMenu oMenu(this);
    for (const CVideoStreamDetailInfo& oStream : oChn.lstStream) {
        switch (oStream.nStreamType) {
        case 0: oMenu.addAction(m_pActMain); break;
        case 1: oMenu.addAction(m_pActSub); break;
        case 2: oMenu.addAction(m_pActThird); break;
        default: break;
        }
    }
    // Set before exec(): the chosen action fires inside it, and PlayFromMenu reads the id from
    // here because the action itself carries none.
    m_lMenuChnId = lChnId;
    oMenu.exec(pos);
}

void CollectPanel::PlayFromMenu(int nStream)
{
    emit play_stream(m_lMenuChnId, nStream);
}

void CollectPanel::OnMain()
{
    PlayFromMenu(0);
}

void CollectPanel::OnSub()
{
    PlayFromMenu(1);
}

void CollectPanel::OnThird()
{
    PlayFromMenu(2);
}

QRect CollectPanel::PreviewRect(const QPoint& ptGlobal, int nScreenHeight)
{
    // The popup goes 20 below the cursor when at least 280 pixels remain, otherwise above it. On a
    // height of 1080, y 700 leaves 380 and the top is 720; y 850 leaves 230 and the top is 690, so
    // the 160 high popup ends at 850.
    const int nY = nScreenHeight - ptGlobal.y() >= 280 ? ptGlobal.y() + 20 : ptGlobal.y() - 160;
    return QRect(ptGlobal.x() + 20, nY, 280, 160);
}

void CollectPanel::slotPreviewChange(QPoint pos, QModelIndex& index)
{
    const TreeItem* pItem = index.isValid() ? TreeModel::ItemOf(index) : nullptr;
    if (!pItem)
        return;
    const CHN_ID lChnId = pItem->Record().varId.toLongLong();
    // Repeated hover signals for one camera leave its preview alone. slotHidePreview resets the id
    // to -1, so hovering over the same camera again opens it anew.
    if (lChnId == m_lPreviewChnId)
        return;
    m_lPreviewChnId = lChnId;
    const QScreen* pScreen = screen();
    const QRect rc = PreviewRect(pos, pScreen ? pScreen->geometry().height() : 1080);
    PreviewWidget::Popup(m_pPreview)->PlayAt(rc, lChnId);
}

void CollectPanel::slotHidePreview()
{
    PreviewWidget::ClosePopup(m_pPreview.get());
    m_lPreviewChnId = -1;
}

// ---- notices to the operator --------------------------------------------------

void CollectPanel::ShowError(int nCode)
{
    ShowNotice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode));
}

void CollectPanel::ShowNotice(PopMsg::Kind nKind, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText));
}

// The line comes from the caller's __LINE__, so an entry points to the place that logged and not
// to this helper.
void CollectPanel::Log(int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kCollectSource, nLine,
                            strText);
}
