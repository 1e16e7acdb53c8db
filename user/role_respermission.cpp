/*
 * Fills a checkable tree with channels, cameras and walls from the service manager, copies chosen
 * branches into a second tree and collects a role's three permission maps from that copy.
 * BuildResourceTree also enters each listed id in m_roleBean at level 0. Import and SetRoleBean
 * both add to the right tree through AddToSelected, and GetRoleBean reads it back. Channel and
 * organisation events pass through Update and a queued signal to rebuild the left tree; the right
 * tree is not touched by that.
 */
#include "role_respermission.h"

#include "role_tree_node.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"
#include "svc/wall/beans_wall.h"
#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/buttons/customiconbtn.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QSet>
#include <QVBoxLayout>

namespace {

const QString kFolderIcon = QStringLiteral(":/pic/widget/folder_expand.png");
const QString kCloudMark = QStringLiteral(":/pic/status/cloud_sign.png");

// Both ends are included. 36868 therefore counts as a cloud device as well as taking the
// single-camera path in BuildResourceTree.
bool isCloudDevice(int nType)
{
    return nType >= 36867 && nType <= 36871;
}

QString cameraIcon(bool bOnline)
{
    return bOnline ? QStringLiteral(":/pic/tree_node/chn_video.png")
                   : QStringLiteral(":/pic/tree_node/chn_video_offline.png");
}

// emplace inserts only when the id is absent, so a rebuild of the tree adds new resources at 0 and
// leaves known ones alone: an id already held at level 2 stays at 2.
void keepEntry(std::map<qint64, int>& levels, qint64 id)
{
    levels.emplace(id, 0);
}

CustomIconBtn* shuttleButton(const char* name, const QString& normal, const QString& hover, QWidget* parent)
{
    auto* p = new CustomIconBtn(parent);
    p->setObjectName(QLatin1String(name));
    p->setFixedSize(24, 24);
    p->setIconSize(QSize(24, 24));
    p->SetIconFiles(normal, hover, QString());
    return p;
}

// A column of the tab: a header strip, a keyword box and a tree.
QFrame* treeColumn(const char* frameName, const char* stripName, SearchEdit*& pSearch, const char* searchName,
                   TreeViewEx*& pTree, const char* treeName, QWidget* pStripExtra, QWidget* parent)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(QLatin1String(frameName));
    auto* pLayout = new QVBoxLayout(pFrame);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pStrip = new QFrame(pFrame);
    pStrip->setObjectName(QLatin1String(stripName));
    auto* pStripRow = new QHBoxLayout(pStrip);
    pStripRow->setContentsMargins(4, 2, 4, 2);
    // The label takes the stretch, which pushes the optional extra widget to the right end of the
    // strip.
    pStripRow->addWidget(new QLabel(pStrip), 1);
    if (pStripExtra) {
        // The extra widget may arrive without a parent; from here on the strip owns and deletes
        // it.
        pStripExtra->setParent(pStrip);
        pStripRow->addWidget(pStripExtra);
    }
    // The keyword box and the tree go back to the caller through the reference parameters, so the
    // constructor's members are set once this function returns.
    pSearch = new SearchEdit(pFrame);
    pSearch->setObjectName(QLatin1String(searchName));
    pSearch->setMinimumHeight(25);
    pTree = new TreeViewEx(pFrame);
    pTree->setObjectName(QLatin1String(treeName));
    pLayout->addWidget(pStrip);
    pLayout->addWidget(pSearch);
    pLayout->addWidget(pTree);
    return pFrame;
}

} // namespace

CRoleResPermission::CRoleResPermission(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CRoleResPermission"));
    resize(786, 591);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(6);

    // Created without a parent because the strip that will hold it is made later, inside the
    // treeColumn call for the right column.
    m_pBtnClear = shuttleButton("btnClear", QStringLiteral(":/pic/button/clear_normal.png"),
                                QStringLiteral(":/pic/button/clear_active.png"), nullptr);
    m_pBtnClear->setToolTip(tr("Clear"));
    QFrame* pLeft = treeColumn("frameResPermission", "ImportLeftFrame", m_pSearchRes, "oResPermission", m_pTreeRes,
                               "treeResource", nullptr, this);

    auto* pMiddle = new QFrame(this);
    pMiddle->setObjectName(QStringLiteral("frame_3"));
    auto* pMid = new QVBoxLayout(pMiddle);
    pMid->addStretch();
    auto* pLevelLabel = new QLabel(tr("Input Node"), pMiddle);
    pLevelLabel->setObjectName(QStringLiteral("lblECPermission"));
    m_pLevel = new QComboBox(pMiddle);
    m_pLevel->setObjectName(QStringLiteral("comboxECPermiss"));
    m_pLevel->setView(new QListView(m_pLevel));
    // The item data is the level that import stores in a channel's nPermission, so it runs from 1
    // while the index runs from 0: the preselected index 0 means level 1. Level 0 is not offered,
    // since it stands for "not selected" in the maps.
    m_pLevel->addItem(tr("Visible"), 1);
    m_pLevel->addItem(tr("Controllable"), 2);
    m_pLevel->addItem(tr("Fully Controllable"), 3);
    m_pLevel->setCurrentIndex(0);
    pMid->addWidget(pLevelLabel);
    pMid->addWidget(m_pLevel);
    m_pBtnImport = shuttleButton("btnImport", QStringLiteral(":/picwhite/button/shuttle_right_normal.png"),
                                 QStringLiteral(":/picwhite/button/shuttle_right_hover.png"), pMiddle);
    m_pBtnExport = shuttleButton("btnExport", QStringLiteral(":/picwhite/button/shuttle_left_normal.png"),
                                 QStringLiteral(":/picwhite/button/shuttle_left_hover.png"), pMiddle);
    for (CustomIconBtn* pBtn : {m_pBtnImport, m_pBtnExport}) {
        auto* pBtnFrame = new QFrame(pMiddle);
        pBtnFrame->setObjectName(QStringLiteral("PanelBackgroud"));
        auto* pRow = new QHBoxLayout(pBtnFrame);
        pBtn->setParent(pBtnFrame);
        pRow->addWidget(pBtn);
        pMid->addWidget(pBtnFrame);
    }
    pMid->addStretch();
    QFrame* pRight = treeColumn("frameSelResource", "ImporRightFrame", m_pSearchSel, "oSearchSelResource",
                                m_pTreeSel, "treeSelResource", m_pBtnClear, this);
    pLayout->addWidget(pLeft, 1);
    pLayout->addWidget(pMiddle);
    pLayout->addWidget(pRight, 1);
    // Binds the on_btnImport_clicked, on_btnExport_clicked and on_btnClear_clicked slots by object
    // name. The three buttons must already be named and be descendants of this widget, so this
    // call has to follow the two treeColumn calls and the button loop; a renamed button would lose
    // its slot without a build error.
    QMetaObject::connectSlotsByName(this);
    pMiddle->setObjectName(QStringLiteral("PanelBackgroud"));

    m_pResModel = new TreeModel(m_pTreeRes, true, this);
    m_pTreeRes->setModel(m_pResModel);
    m_pResDelegate = new TreeItemDelegate(false, false, this);
    m_pTreeRes->setItemDelegate(m_pResDelegate);
    // Needs m_pResModel but not the selection model, which is created just below.
    BuildResourceTree();
    m_pSelModel = new TreeModel(m_pTreeSel, true, this);
    m_pSelModel->SetColumnCount(2);
    m_pTreeSel->setModel(m_pSelModel);
    m_pSelDelegate = new TreeItemDelegate(false, false, this);
    m_pTreeSel->setItemDelegate(m_pSelDelegate);
    m_pTreeSel->setColumnWidth(0, 250);

    // Queued, so Update returns to the service at once and the rebuild runs later from this
    // widget's event loop, in the widget's own thread.
    connect(this, &CRoleResPermission::report_event, this, &CRoleResPermission::OnReportEvent, Qt::QueuedConnection);
    connect(m_pSearchRes, &SearchEdit::input_changed, this, &CRoleResPermission::onFilterResResource);
    connect(m_pSearchSel, &SearchEdit::input_changed, this, &CRoleResPermission::onFilterSelResource);
    // Attached last, when the models that an event leads to exist.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

CRoleResPermission::~CRoleResPermission()
{
    // Without this the service would keep an observer pointer to a destroyed widget.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
}

void CRoleResPermission::Update(CEventBean* pEvent)
{
    // Other device events, and a null one, cause no rebuild.
    if (pEvent && (pEvent->nType == EVENT_CHANNELS_CHANGED || pEvent->nType == EVENT_ORGS_CHANGED))
        emit report_event();
}

void CRoleResPermission::OnReportEvent()
{
    BuildResourceTree();
}

void CRoleResPermission::BuildResourceTree()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::map<qint64, std::list<CCameraInfo>> mapCamera;
    // Leaving before BeginReload keeps the previous tree on screen when the device query fails.
    if (pSvc->DevGetAllDevAndCameraMap(mapCamera) != 0)
        return;
    TreeModel* m = m_pResModel;
    m->BeginReload(true, true);
    TreeItem* pSource = AppendRoleTreeNode(m, nullptr, 0, TREE_NODE_CATEGORY, tr("Signal Source"), kFolderIcon);
    TreeItem* pEncode = AppendRoleTreeNode(m, pSource, 1, TREE_NODE_CATEGORY, tr("Encode"),
                                           QStringLiteral(":/pic/tree_node/dev_dc.png"));
    std::list<CChannelBean> inputs, more;
    pSvc->OrgGetExtChnList(1, CHANNEL_TYPE_SIGNAL_SOURCE, 0, inputs);
    pSvc->OrgGetExtChnList(3, CHANNEL_TYPE_SIGNAL_SOURCE, 0, more);
    // The organisation 1 entries stay in front, so for a channel present in both lists it is their
    // record that is shown. splice moves the nodes and leaves the second list empty.
    inputs.splice(inputs.end(), more);
    // Organisation 1 answers every signal source, those of the input node
    // too, and with them the decoders' own local inputs, which only their
    // decoder's walls show: each input-node channel once.
    QSet<qint64> setListed;
    for (const CChannelBean& chn : inputs) {
        if (chn.nChnType != CHANNEL_TYPE_LOCAL_INPUT_2 || setListed.contains(chn.lChnId))
            continue;
        setListed.insert(chn.lChnId);
        AppendRoleTreeNode(m, pEncode, chn.lChnId, TREE_NODE_PERMISSION_CHN, QString::fromStdString(chn.strName),
                           TxtRc::ResourceIconPath(chn), {}, chn.nStatus);
        keepEntry(m_roleBean.mapChnPermission, chn.lChnId);
    }
    TreeItem* pIpc = AppendRoleTreeNode(m, pSource, 2, TREE_NODE_CATEGORY, tr("IPC"), kFolderIcon);
    TreeItem* pDevNode = nullptr;
    for (const auto& entry : mapCamera) {
        CDeviceBean dev;
        // A device whose record cannot be read is left out together with its cameras.
        if (pSvc->DevGetElement(entry.first, dev) != 0)
            continue;
        const bool bCloud = isCloudDevice(dev.nDevType);
        const QStringList overlay = bCloud ? QStringList{kCloudMark} : QStringList();
        // These two types get no device node: their video channels are queried separately and hang
        // directly under IPC, and the camera list in the map entry is not used for them.
        if (dev.nDevType == 2 || dev.nDevType == 36868) {
            std::list<CChannelBean> chns;
            pSvc->DevGetChannelList(dev.lDevId, CHANNEL_TYPE_VIDEO, 0, chns);
            for (const CChannelBean& chn : chns) {
                AppendRoleTreeNode(m, pIpc, chn.lChnId, TREE_NODE_CAMERA, QString::fromStdString(chn.strName),
                                   cameraIcon(chn.nStatus == 1), dev.nDevType == 36868 ? overlay : QStringList());
                keepEntry(m_roleBean.mapChnPermission, chn.lChnId);
            }
            continue;
        }
        // Devices of type 16 add neither a node nor a permission entry.
        if (dev.nDevType == 16)
            continue;
        // The node is added before its cameras are looked at, so a device with an empty camera
        // list still appears. Being a category node, it is passed over when GetRoleBean collects
        // permissions.
        pDevNode = AppendRoleTreeNode(m, pSource, dev.lDevId, TREE_NODE_CATEGORY, QString::fromStdString(dev.strName),
                                      dev.nOnline ? QStringLiteral(":/pic/tree_node/dev_nvr.png")
                                                  : QStringLiteral(":/pic/tree_node/dev_nvr_offline.png"));
        for (const CCameraInfo& cam : entry.second) {
            // The id as its 64-bit value: text through int would cut it.
            bool bOk = false;
            const qint64 lId = QString::fromStdString(cam.strId).toLongLong(&bOk);
            // An id that is not a number would come out as 0, so the camera is skipped instead of
            // being filed under a false id.
            if (!bOk)
                continue;
            AppendRoleTreeNode(m, pDevNode, lId, TREE_NODE_CAMERA, QString::fromStdString(cam.strName),
                               cameraIcon(cam.nStatus == 1), overlay);
            keepEntry(m_roleBean.mapChnPermission, lId);
        }
    }
    TreeItem* pTvWall = AppendRoleTreeNode(m, nullptr, 2, TREE_NODE_CATEGORY, tr("TV Wall"), kFolderIcon);
    TreeItem* pOperator = AppendRoleTreeNode(m, nullptr, 2, TREE_NODE_CATEGORY, tr("Operator"), kFolderIcon);
    std::list<CVideoWallInfo> walls;
    pSvc->VideoWallGetList(walls);
    for (const CVideoWallInfo& wall : walls) {
        // One test decides parent, node type and map together. They must agree, because
        // SetRoleBean looks up each map's ids by node type and GetRoleBean picks the map from that
        // type.
        const bool bOperator = wall.nType == VIDEOWALL_TYPE_KVM;
        AppendRoleTreeNode(m, bOperator ? pOperator : pTvWall, wall.lWallId,
                           bOperator ? TREE_NODE_OPERATOR_WALL : TREE_NODE_PERMISSION_WALL,
                           QString::fromStdString(wall.strName), kFolderIcon);
        keepEntry(bOperator ? m_roleBean.mapOperatorPermission : m_roleBean.mapWallPermission, wall.lWallId);
    }
    m->EndReload(false, true);
    m->SetExpandAll(true);
}

// Copies an item to the right tree along with the ancestors missing there, and returns the right
// tree's node. For a first camera under Signal Source and IPC, the recursion climbs to Signal
// Source, appends it at the top, then IPC below it, then the camera. A second IPC camera finds IPC
// present and only adds itself.
TreeItem* CRoleResPermission::AddToSelected(TreeItem* pItem)
{
    // Goes in as the left tree's item and, on a match, comes back as the right tree's node.
    TreeItem* pFound = pItem;
    if (m_pSelModel->FindItemByBean(pFound))
        return pFound;
    TreeItem* pParent = pItem->Parent();
    // The left model's root is not copied; an item directly below it becomes a top item on the
    // right.
    if (!pParent || m_pResModel->IsRootItem(pParent))
        return m_pSelModel->AppendItem(pItem, nullptr);
    return m_pSelModel->AppendItem(pItem, AddToSelected(pParent));
}

void CRoleResPermission::on_btnImport_clicked()
{
    QList<TreeItem*> items;
    m_pResModel->GetCheckedItems(items, TREE_NODE_NONE);
    m_pSelModel->BeginReload(false, false);
    for (TreeItem* pItem : items) {
        // The level must be in the item before AddToSelected appends it. Only input-node channels
        // take the combo's level; cameras and walls are either selected or not.
        if (pItem->Record().lNodeType == TREE_NODE_PERMISSION_CHN) {
            CTreeItemBean bean = pItem->Record();
            bean.nPermission = m_pLevel->currentData().toInt();
            pItem->SetBean(bean);
        }
        AddToSelected(pItem);
    }
    m_pSelModel->EndReload(false, true);
    m_pSelModel->SetExpandAll(true);
}

void CRoleResPermission::on_btnExport_clicked()
{
    QList<TreeItem*> items;
    m_pSelModel->CollectCheckedItems(items, TREE_NODE_NONE, nullptr);
    m_pSelModel->BeginReload(false, false);
    // Runs backwards so that, where a parent was collected ahead of its children, the children go
    // first and no later step reads an item whose parent has already been removed.
    for (int i = items.size() - 1; i >= 0; --i)
        m_pSelModel->RemoveItem(items.at(i), items.at(i)->Parent());
    m_pSelModel->EndReload(false, true);
}

void CRoleResPermission::on_btnClear_clicked()
{
    // The clearing is this call alone: its second argument is true here and where SetRoleBean
    // replaces the selection, but false where import and export alter the existing one.
    m_pSelModel->BeginReload(false, true);
    m_pSelModel->EndReload(false, false);
}

void CRoleResPermission::onFilterResResource(QString str)
{
    m_pResModel->FilterItems(str);
}

void CRoleResPermission::onFilterSelResource(QString str)
{
    m_pSelModel->FilterItems(str);
}

void CRoleResPermission::SetRoleBean(CRoleBean role)
{
    QList<TreeItem*> chosen;
    // Finds the left tree's item for each granted id and stores the role's level in it, so
    // AddToSelected later appends it with that level. Levels of 0 or less mean not granted. An id
    // with no item in the left tree is dropped, so the tree has to be filled before a role is
    // loaded.
    auto pick = [this, &chosen](const std::map<qint64, int>& levels, std::initializer_list<int> types) {
        for (const auto& e : levels) {
            if (e.second <= 0)
                continue;
            for (int nType : types) {
                if (TreeItem* pItem = m_pResModel->FindItem(QVariant(e.first), nType)) {
                    CTreeItemBean bean = pItem->Record();
                    bean.nPermission = e.second;
                    pItem->SetBean(bean);
                    chosen.append(pItem);
                    // One item per id: once the first type matches, the remaining types are not
                    // tried.
                    break;
                }
            }
        }
    };
    // This map mixes input-node channels and cameras, so each id is tried as a channel first, then
    // as a camera.
    pick(role.mapChnPermission, {TREE_NODE_PERMISSION_CHN, TREE_NODE_CAMERA});
    pick(role.mapWallPermission, {TREE_NODE_PERMISSION_WALL});
    pick(role.mapOperatorPermission, {TREE_NODE_OPERATOR_WALL});
    m_pSelModel->BeginReload(false, true);
    for (TreeItem* pItem : chosen)
        AddToSelected(pItem);
    m_pSelModel->EndReload(false, true);
    m_pSelModel->SetExpandAll(true);
}

void CRoleResPermission::GetRoleBean(CRoleBean* out)
{
    // Resets the levels but keeps the ids, so a resource taken out of the selection is reported as
    // 0 instead of vanishing. With 11 and 12 known and only 12 selected at level 2, the result is
    // 11 at 0 and 12 at 2.
    for (auto* pMap : {&m_roleBean.mapChnPermission, &m_roleBean.mapWallPermission,
                       &m_roleBean.mapOperatorPermission}) {
        for (auto& e : *pMap)
            e.second = 0;
    }
    QList<TreeItem*> items;
    m_pSelModel->GetAllItems(items);
    for (const TreeItem* pItem : items) {
        const TreeItem* pParent = pItem->Parent();
        // Top items with children are mere containers. Category nodes further down get past this
        // test and end in the default branch.
        const bool bTopWithChildren = (!pParent || m_pSelModel->IsRootItem(pParent)) && pItem->HasChildren();
        if (bTopWithChildren)
            continue;
        const qint64 lId = pItem->Record().varId.toLongLong();
        switch (pItem->Record().lNodeType) {
        case TREE_NODE_PERMISSION_CHN:
            // The index operator also inserts, so a selected channel whose id is not yet in the
            // map is still recorded.
            m_roleBean.mapChnPermission[lId] = pItem->Record().nPermission;
            break;
        case TREE_NODE_CAMERA:
            // Cameras and walls are stored as plain 1, whatever level was loaded for them.
            m_roleBean.mapChnPermission[lId] = 1;
            break;
        case TREE_NODE_PERMISSION_WALL:
            m_roleBean.mapWallPermission[lId] = 1;
            break;
        case TREE_NODE_OPERATOR_WALL:
            m_roleBean.mapOperatorPermission[lId] = 1;
            break;
        default:
            break;
        }
    }
    // The whole record is assigned, so fields of *out outside the three maps are replaced as well.
    // Whatever a caller wants to set there must be written after this call.
    if (out)
        *out = m_roleBean;
}

void CRoleResPermission::SetEditable(bool bEditable)
{
    m_pResModel->SetEditable(bEditable);
    m_pSelModel->SetEditable(bEditable);
    // Clear works without any checked row, so making the trees read-only would not stop it; the
    // button itself has to be disabled.
    m_pBtnClear->setEnabled(bEditable);
}
