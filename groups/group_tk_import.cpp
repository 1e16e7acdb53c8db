/*
 * Runs a dialog that files channels, or KVM walls, from a source tree on the left into groups on
 * the right. m_nOrgType picks the pair of fill methods, and OnRefresh rebuilds both trees
 * together. Edits go to the service and leave the rows alone; the trees follow when a service
 * event passes through Update, the queued report_event signal and the refresh timer. A refill can
 * therefore run while a modal dialog is open, so the handlers copy ids and texts out of the rows
 * before they open one.
 */
#include "group_tk_import.h"

#include "framework/user_rights.h"
#include "group_org_ops.h"
#include "group_side_panel.h"

#include "framework/demo_names.h"
#include "framework/mymessagbox.h"
#include "framework/txt_rc.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"
#include "svc/session/optable.h"
#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/panels/groupinfo.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The values must stay consecutive, with kBtnRenameGroup lowest and kBtnRemoveMember highest:
// on_pushTreeItemButton drops ids outside that range. A new button needs a value inside the tested
// range, a case there and a tip in OnMouseOverTreeButton.
enum
{
    kBtnRenameGroup = 100,
    kBtnDeleteGroup = 101,
    kBtnRenameChannel = 102,
    kBtnRemoveMember = 103
};

const char kEditIcon[] = ":/pic/button/edit_normal.png";
const char kDelIcon[] = ":/pic/button/del_normal.png";
const char kGroupIcon[] = ":/pic/tree_node/group_new_normal.png";

QString ChnIcon(bool bOnline)
{
    return bOnline ? QStringLiteral(":/pic/tree_node/chn_video.png") : QStringLiteral(":/pic/tree_node/chn_video_offline.png");
}

QString DevIcon(bool bOnline)
{
    return bOnline ? QStringLiteral(":/pic/tree_node/dev_nvr.png") : QStringLiteral(":/pic/tree_node/dev_nvr_offline.png");
}

} // namespace

// BuildForm must run first, as it creates the widgets that the connections use. The models come
// before OnRefresh, which fills them, and the service is attached last, when everything an event
// leads to exists.
GroupTkImport::GroupTkImport(QWidget* parent, int orgType)
    : DialogEx(parent)
    , m_nOrgType(orgType)
{
    BuildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_pGroupTree, &TreeViewEx::click_left_button, this, &GroupTkImport::on_pushTreeItemButton);
    connect(m_pGroupTree, &TreeViewEx::mouse_over_button, this, &GroupTkImport::OnMouseOverTreeButton);
    connect(m_pEncFilter, &SearchEdit::input_changed, this, &GroupTkImport::onFilterEnc);
    connect(m_pGroupFilter, &SearchEdit::input_changed, this, &GroupTkImport::onFilterGroup);
    // Queued, so the refresh timer is started from the event loop of this dialog's thread,
    // whichever thread called Update; a QTimer may only be started in its own thread.
    connect(this, &GroupTkImport::report_event, this, &GroupTkImport::OnReportEvent, Qt::QueuedConnection);
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    m_pRefreshTimer->setInterval(kRefreshDelayMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &GroupTkImport::OnRefresh, Qt::QueuedConnection);

    // Channel groups need the device management right, which the service
    // checks as well.
    m_bMayEdit = m_nOrgType == kOrgTypeKvm
                 || UserRights::Holds(SvcOps::kDevManage);
    // Disabling covers these three buttons only; the icons in the group tree's rows are still set
    // and are stopped by MayEdit.
    for (QPushButton* pBtn : {m_pBtnImportSel, m_pBtnImportAll, m_pBtnAddOrg}) {
        pBtn->setEnabled(m_bMayEdit);
        if (!m_bMayEdit)
            pBtn->setToolTip(tr("No Rights"));
    }

    m_pEncModel = new TreeModel(m_pEncTree, true, this);
    m_pEncTree->setItemDelegate(new TreeItemDelegate(false, false, m_pEncTree));
    m_pEncTree->setModel(m_pEncModel);
    m_pGroupModel = new TreeModel(m_pGroupTree, false, this);
    m_pGroupTree->setItemDelegate(new TreeItemDelegate(false, false, m_pGroupTree));
    m_pGroupTree->setModel(m_pGroupModel);
    OnRefresh();
    m_pEncModel->SetExpandAll(false);
    m_pGroupModel->SetExpandAll(false);

    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

GroupTkImport::~GroupTkImport()
{
    // Undoes the constructor's attach with the same event group, so the service is not left with a
    // pointer to a destroyed dialog.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
}

void GroupTkImport::BuildForm()
{
    resize(880, 592);
    setWindowTitle(tr("Group Management"));
    SetTitle(tr("Group Management"));
    QHBoxLayout* pRow = MakeGroupDialogRow(this, QStringLiteral("verticalLayout_5"));

    const GroupSidePanel oEnc = MakeGroupSidePanel(this, QStringLiteral("oDevLabel"), tr("Encoding Device"),
                                                   QStringLiteral("oEncFilter"), QStringLiteral("oEncTree"), 5);
    oEnc.pTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    oEnc.pHeader->addStretch(1);
    m_pEncFilter = oEnc.pFilter;
    m_pEncTree = oEnc.pTree;
    pRow->addWidget(oEnc.pFrame, 1);

    // The column has no stretch of its own, so the two side frames at stretch 1 share the spare
    // width equally. The expanding spacers above and below keep the two buttons centred.
    auto* pMiddle = new QVBoxLayout;
    pMiddle->setObjectName(QStringLiteral("verticalLayout_2"));
    pMiddle->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_pBtnImportSel = new QPushButton(tr("Import Selected"), this);
    m_pBtnImportAll = new QPushButton(tr("Import All"), this);
    for (QPushButton* pBtn : {m_pBtnImportSel, m_pBtnImportAll}) {
        pBtn->setObjectName(QStringLiteral("btnTKImport"));
        pBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        pBtn->setMinimumHeight(24);
        pMiddle->addWidget(pBtn);
    }
    pMiddle->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pRow->addLayout(pMiddle);

    const GroupSidePanel oGroup = MakeGroupSidePanel(this, QStringLiteral("oGroupLabel"), tr("Group"),
                                                     QStringLiteral("oGroupFilter"), QStringLiteral("oGroupTree"), 5);
    oGroup.pTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    oGroup.pHeader->addStretch(1);
    m_pGroupFilter = oGroup.pFilter;
    m_pGroupTree = oGroup.pTree;
    pRow->addWidget(oGroup.pFrame, 1);
    QHBoxLayout* pRightHeader = oGroup.pHeader;
    m_pBtnAddOrg = new QPushButton(this);
    m_pBtnAddOrg->setObjectName(QStringLiteral("btnAddOrg"));
    m_pBtnAddOrg->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pBtnAddOrg->setIcon(QIcon(QStringLiteral(":/pic/button/add_normal.png")));
    pRightHeader->addWidget(m_pBtnAddOrg);
    auto* pAddLabel = new QLabel(tr("Add Group"), this);
    pAddLabel->setObjectName(QStringLiteral("label"));
    pAddLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pRightHeader->addWidget(pAddLabel);

    connect(m_pBtnAddOrg, &QPushButton::clicked, this, &GroupTkImport::on_btnAddOrg_clicked);
    connect(m_pBtnImportAll, &QPushButton::clicked, this, &GroupTkImport::on_btnImportAll_clicked);
    connect(m_pBtnImportSel, &QPushButton::clicked, this, &GroupTkImport::on_btnImportSel_clicked);
}

// Touches no widget and no tree: it only emits the signal whose connection is queued. A null event
// and other event types are ignored.
void GroupTkImport::Update(CEventBean* pEvent)
{
    if (pEvent && (pEvent->nType == EVENT_CHANNELS_CHANGED || pEvent->nType == EVENT_ORGS_CHANGED))
        emit report_event();
}

void GroupTkImport::OnReportEvent()
{
    // A burst of notices refills once, after the last.
    m_pRefreshTimer->start();
}

// Failures met while m_bRefilling is set are gathered by ReportFailure and shown as one notice
// after both trees are done. The filters go last, because they have to act on the new rows.
void GroupTkImport::OnRefresh()
{
    m_bRefilling = true;
    m_nRefillFailure = 0;
    if (m_nOrgType == kOrgTypeKvm) {
        InitWallTree();
        InitKvmGroupTree();
    } else {
        InitEncTree();
        InitGroupTree();
    }
    m_bRefilling = false;
    ++m_nRefills;
    if (m_nRefillFailure != 0)
        GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(m_nRefillFailure));
    ReapplyFilters();
}

// During a refill only the first code is kept, so a service that stops answering does not bring
// one notice for each group and channel type. Outside a refill the notice appears at once. Callers
// pass nonzero codes only, as 0 in m_nRefillFailure stands for no failure.
void GroupTkImport::ReportFailure(int nRet)
{
    if (!m_bRefilling) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(nRet));
        return;
    }
    if (m_nRefillFailure == 0)
        m_nRefillFailure = nRet;
}

void GroupTkImport::ReapplyFilters()
{
    if (!m_pEncFilter->GetText().isEmpty())
        m_pEncModel->FilterItems(m_pEncFilter->GetText());
    if (!m_pGroupFilter->GetText().isEmpty())
        m_pGroupModel->FilterItems(m_pGroupFilter->GetText());
}

// ---- source tree, channel groups ----

void GroupTkImport::AppendSignalSources(qint64 orgId, TreeItem* pParent, QSet<qint64>& setListed)
{
    // The caller owns setListed and may share it between calls: ids already in it are skipped and
    // new ones are added, so two calls with one set list no source twice.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CChannelBean> lstChn;
    pSvc->OrgGetExtChnList(orgId, tagChannelType(11), 0, lstChn);
    for (const CChannelBean& oChn : lstChn) {
        // An input node is a signal source too: listed once.
        if (setListed.contains(oChn.lChnId))
            continue;
        setListed.insert(oChn.lChnId);
        CDeviceBean oDev;
        pSvc->DevGetElement(oChn.nDevId, oDev);
        CTreeItemBean bean;
        bean.varId = qint64(oChn.lChnId);
        bean.strText = QString::fromStdString(oChn.strName);
        bean.lNodeType = TREE_NODE_LOCAL_INPUT;
        bean.nState = oChn.nStatus;
        bean.varExtra = QString::fromStdString(oChn.nDevId != 0 ? oDev.strIp : oDev.strName);
        m_pEncModel->AppendNode(pParent, std::move(bean), TxtRc::ResourceIconPath(oChn));
    }
}

// The device map is read before BeginReload, so a failed read leaves the rows as they were.
// Sources go under the category rows, channels of IPC kinds under the IPC row, and the cameras of
// other devices under their device.
void GroupTkImport::InitEncTree()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::map<qint64, std::list<CCameraInfo>> mapCamera;
    if (pSvc->DevGetAllDevAndCameraMap(mapCamera) != 0)
        return;
    m_pEncModel->BeginReload(true, true);
    auto category = [this](qint64 lId, const QString& strText, const QString& strIcon) {
        CTreeItemBean bean;
        bean.varId = lId;
        bean.strText = strText;
        return m_pEncModel->AppendNode(nullptr, std::move(bean), strIcon);
    };
    TreeItem* pParent = category(1, tr("Signal Source"), QStringLiteral(":/pic/tree_node/dev_dc.png"));
    QSet<qint64> setListed;
    AppendSignalSources(1, pParent, setListed);
    CVideoWallInfo oNoWall;
    CRXCCapability oCap;
    pSvc->VideoWallGetCap(oNoWall, oCap);
    // In node mode the input nodes have their own row, and clearing the set lets a source appear
    // under both. Otherwise they join the signal sources without doubles. With 7 and 8 in
    // organisation 1 and 8 and 9 in organisation 3, node mode lists 7, 8 and then 8, 9; without it
    // one row lists 7, 8, 9.
    if (oCap.bNodeMode != 0)
        pParent = category(3, tr("Input Node"), QStringLiteral(":/pic/tree_node/dev_dc.png"));
    if (oCap.bNodeMode != 0)
        setListed.clear();
    AppendSignalSources(3, pParent, setListed);
    TreeItem* pIpc = category(2, tr("IPC"), QStringLiteral(":/pic/widget/folder_expand.png"));

    for (const auto& entry : mapCamera) {
        CDeviceBean oDev;
        if (pSvc->DevGetElement(entry.first, oDev) != 0)
            continue;
        const QStringList lstOverlay = GroupDevOverlay(oDev.nDevType);
        if (IsGroupIpcKind(oDev.nDevType)) {
            // An IPC camera is listed by its channels under "IPC" only.
            std::list<CChannelBean> lstChn;
            pSvc->DevGetChannelList(oDev.lDevId, CHANNEL_TYPE_VIDEO, 0, lstChn);
            for (const CChannelBean& oChn : lstChn) {
                CTreeItemBean bean;
                bean.varId = qint64(oChn.lChnId);
                bean.strText = QString::fromStdString(oChn.strName);
                bean.lNodeType = TREE_NODE_CAMERA;
                bean.varExtra = QString::fromStdString(oDev.strIp);
                m_pEncModel->AppendNode(pIpc, std::move(bean), ChnIcon(oChn.nStatus == 1), lstOverlay);
            }
            continue;
        }
        if (oDev.nDevType == 16)
            continue;
        CTreeItemBean devBean;
        devBean.varId = qint64(oDev.lDevId);
        devBean.strText = QString::fromStdString(oDev.strName);
        TreeItem* pDevRow = m_pEncModel->AppendNode(nullptr, std::move(devBean), DevIcon(oDev.nStatus != 0));
        // The cameras of a device only ever go under its own row.
        for (const CCameraInfo& oCam : entry.second) {
            CTreeItemBean bean;
            // This id is stored as text, unlike the qint64 ids of the other rows. The import
            // methods read both kinds through toLongLong, which turns the text 1001 into the
            // number 1001.
            bean.varId = QString::fromStdString(oCam.strId);
            bean.strText = QString::fromStdString(oCam.strName);
            bean.lNodeType = TREE_NODE_CAMERA;
            bean.varExtra = QString::fromStdString(oDev.strIp);
            m_pEncModel->AppendNode(pDevRow, std::move(bean), ChnIcon(oCam.nStatus == 1), lstOverlay);
        }
    }
    m_pEncModel->EndReload(false, true);
}

// ---- group tree, channel groups ----

QString GroupTkImport::GetOrgName(const COrgBean& org)
{
    // Ids are tested before codes, and the stored name is used only when neither matches. The
    // fixed groups thus show a translated name whatever name the service holds for them.
    if (org.lOrgId == 1)
        return tr("Signal Source");
    if (org.lOrgId == 2)
        return tr("IPC");
    if (org.strCode == "$$ORG_KVMIN")
        return tr("Input Node");
    if (org.strCode == "$$ORG_Favorite")
        return tr("Favorites");
    if (org.strCode == "$$ORG_TVWall")
        return tr("TVWall");
    return DemoNames::Shown(org.strName);
}

// Serves channel groups and KVM groups alike through AppendOrgItem. The default organisations get
// an empty list, so their rows offer neither rename nor delete.
void GroupTkImport::SetOrgButtons(const COrgBean& org, TreeItem& item)
{
    if (org.lOrgId > kLastDefaultOrgId)
        item.SetButtons({{kBtnRenameGroup, QLatin1String(kEditIcon)}, {kBtnDeleteGroup, QLatin1String(kDelIcon)}});
    else
        item.SetButtons({});
}

void GroupTkImport::InitGroupTree()
{
    if (!m_pGroupModel) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "group_tk_import",
                                __LINE__, "pModel is null");
        return;
    }
    BuildGroupTree();
}

// Reads the top level before BeginReload: on failure the old rows stay and the code goes to
// ReportFailure. AddOrgNode then builds each group with what lies below it.
void GroupTkImport::BuildGroupTree()
{
    // The channel groups only: the service's top level also lists the
    // physical organisations and the KVM groups.
    std::list<COrgBean> lstOrg;
    const int nRet = CServiceManager::GetInstance()->OrgGetSubOrgList(0, lstOrg, kOrgTypeChannel);
    if (nRet != 0) {
        ReportFailure(nRet);
        return;
    }
    m_pGroupModel->BeginReload(true, true);
    for (const COrgBean& oOrg : lstOrg) {
        if (oOrg.lOrgId == 0 || oOrg.strCode == "$$ORG_Favorite" || oOrg.strCode == "$$ORG_TVWall")
            continue;
        // Only top-level rows carry the counts, and these include the sub-groups. A group with 2
        // channels, 1 of them online, and a sub-group with 3 online channels shows (4/5).
        // RenameGroup takes the name from the service, so this suffix does not get into its
        // dialog.
        int nOnline = 0;
        int nTotal = 0;
        TreeItem* pItem = AddOrgNode(oOrg, nullptr, nOnline, nTotal);
        if (pItem)
            pItem->SetText(pItem->GetText() + QStringLiteral("(%1/%2)").arg(nOnline).arg(nTotal));
    }
    m_pGroupModel->EndReload(false, true);
}

// Asks once for each channel type from 0 to 10 and joins the answers in type order. A type that
// fails is reported and skipped, so the list can be incomplete but keeps what the other types
// gave.
void GroupTkImport::GetOrgChannels(qint64 orgId, std::list<CChannelBean>& channels)
{
    channels.clear();
    for (int nType = 0; nType <= 10; ++nType) {
        std::list<CChannelBean> lstPart;
        const int nRet = CServiceManager::GetInstance()->OrgGetLogicChnList(orgId, tagChannelType(nType), 0, lstPart);
        if (nRet != 0) {
            ReportFailure(nRet);
            continue;
        }
        channels.splice(channels.end(), lstPart);
    }
}

// Builds the row of a group for either tree. The prototype is a local that ends with this method,
// so callers go on with the returned item only. GroupOfRow relies on the TREE_NODE_ORG set here to
// tell groups from members, and the operations read the group's id back from varId.
TreeItem* GroupTkImport::AppendOrgItem(const COrgBean& org, const QString& strText, TreeItem* pParent,
                                       TreeModel* pModel)
{
    CTreeItemBean bean;
    bean.varId = qint64(org.lOrgId);
    bean.strText = strText;
    bean.lNodeType = TREE_NODE_ORG;
    bean.nKind = org.nOrgType;
    TreeItem oProto;
    oProto.SetBean(std::move(bean));
    oProto.SetIcon(QLatin1String(kGroupIcon));
    SetOrgButtons(org, oProto);
    return pModel->AppendItem(&oProto, pParent);
}

// Adds to nOnline and nTotal without resetting them, so callers pass zeros. Each sub-group gets
// fresh counters, whose results are then added to this group's own. The nDepth test ends the
// recursion at kMaxLevel, even if the groups formed a cycle. Sub-groups are appended before
// channels, which puts them first under the row.
TreeItem* GroupTkImport::AddOrgNode(const COrgBean& org, TreeItem* pParent, int& nOnline, int& nTotal, int nDepth)
{
    std::list<CChannelBean> lstChn;
    GetOrgChannels(org.lOrgId, lstChn);
    std::list<COrgBean> lstSub;
    if (nDepth < kMaxLevel)
        CServiceManager::GetInstance()->OrgGetSubOrgList(org.lOrgId, lstSub, kOrgTypeChannel);

    TreeItem* pItem = AppendOrgItem(org, GetOrgName(org), pParent, m_pGroupModel);

    for (const COrgBean& oSub : lstSub) {
        int nSubOnline = 0;
        int nSubTotal = 0;
        AddOrgNode(oSub, pItem, nSubOnline, nSubTotal, nDepth + 1);
        nOnline += nSubOnline;
        nTotal += nSubTotal;
    }
    for (const CChannelBean& oChn : lstChn) {
        AddChnNode(oChn, pItem, org.lOrgId);
        if (oChn.nStatus == 1)
            ++nOnline;
        ++nTotal;
    }
    return pItem;
}

// Returns null and adds no row when the channel's type has no tree node type. The caller needs no
// result, as a channel row has no children here.
TreeItem* GroupTkImport::AddChnNode(const CChannelBean& channel, TreeItem* pParent, qint64 lGroupId)
{
    const int nNodeType = TreeNodeTypeOfChannel(channel.nChnType);
    if (nNodeType == TREE_NODE_NONE)
        return nullptr;
    CDeviceBean oDev;
    CServiceManager::GetInstance()->DevGetElement(channel.nDevId, oDev);
    CTreeItemBean bean;
    bean.varId = qint64(channel.lChnId);
    bean.strText = QString::fromStdString(channel.strName);
    bean.lNodeType = nNodeType;
    bean.nState = channel.nStatus;
    bean.nState2 = channel.nSignalState;
    bean.varExtra = QString::fromStdString(channel.nDevId != 0 ? oDev.strIp : oDev.strName);
    QList<QPair<int, QString>> lstButtons{{kBtnRenameChannel, QLatin1String(kEditIcon)}};
    // Members of groups 1 and 2 can be renamed but get no remove button.
    if (lGroupId > 2)
        lstButtons.append({kBtnRemoveMember, QLatin1String(kDelIcon)});
    return m_pGroupModel->AppendNode(pParent, std::move(bean), TxtRc::ResourceIconPath(channel), QStringList(),
                                     lstButtons);
}

// ---- KVM groups ----

void GroupTkImport::InitWallTree()
{
    // The root row is added before the walls are read, so the tree has it even after a failed
    // read. That path ends the reload too, because each BeginReload here is paired with an
    // EndReload.
    m_pEncModel->BeginReload(true, true);
    CTreeItemBean rootBean;
    rootBean.varId = qint64(0);
    rootBean.strText = QStringLiteral("ROOT");
    rootBean.lNodeType = TREE_NODE_ORG;
    TreeItem* pRoot = m_pEncModel->AppendNode(nullptr, std::move(rootBean), QLatin1String(kGroupIcon));
    std::list<CVideoWallInfo> lstWall;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetList(lstWall);
    if (nRet != 0) {
        ReportFailure(nRet);
        m_pEncModel->EndReload(false, true);
        return;
    }
    for (const CVideoWallInfo& oWall : lstWall) {
        if (oWall.nType == VIDEOWALL_TYPE_KVM)
            AddKvmWallNode(oWall, pRoot, m_pEncModel);
    }
    m_pEncModel->EndReload(false, true);
}

// Unlike BuildGroupTree, this opens the reload before it reads the groups, so the early return has
// to close it.
void GroupTkImport::InitKvmGroupTree()
{
    m_pGroupModel->BeginReload(true, true);
    std::list<COrgBean> lstOrg;
    const int nRet = CServiceManager::GetInstance()->OrgGetSubOrgList(0, lstOrg, kOrgTypeKvm);
    if (nRet != 0) {
        ReportFailure(nRet);
        m_pGroupModel->EndReload(false, true);
        return;
    }
    for (const COrgBean& oOrg : lstOrg) {
        if (oOrg.lOrgId != 0)
            AddKvmOrgNode(oOrg, nullptr, m_pGroupModel);
    }
    m_pGroupModel->EndReload(false, true);
}

// The KVM counterpart of AddOrgNode: walls take the place of channels, and no counts are kept. The
// nDepth test bounds the recursion in the same way.
TreeItem* GroupTkImport::AddKvmOrgNode(const COrgBean& org, TreeItem* pParent, TreeModel* pModel, int nDepth)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> lstWall;
    pSvc->OrgGetKVMWallList(org.lOrgId, lstWall);
    std::list<COrgBean> lstSub;
    if (nDepth < kMaxLevel)
        pSvc->OrgGetSubOrgList(org.lOrgId, lstSub, kOrgTypeKvm);
    const QString strName = org.strCode == "$$ORG_TVWall" ? tr("Root") : QString::fromStdString(org.strName);
    TreeItem* pItem = AppendOrgItem(org, strName, pParent, pModel);
    for (const COrgBean& oSub : lstSub)
        AddKvmOrgNode(oSub, pItem, pModel, nDepth + 1);
    for (const CVideoWallInfo& oWall : lstWall)
        AddKvmWallNode(oWall, pItem, pModel);
    return pItem;
}

TreeItem* GroupTkImport::AddKvmWallNode(const CVideoWallInfo& wall, TreeItem* pParent, TreeModel* pModel)
{
    CTreeItemBean bean;
    bean.varId = qint64(wall.lWallId);
    bean.strText = QString::fromStdString(wall.strName);
    bean.lNodeType = TREE_NODE_OPERATOR_WALL;
    QList<QPair<int, QString>> lstButtons;
    // One method serves both trees, so the model is compared: a wall in the source tree gets no
    // remove button, and neither does one directly under a default organisation.
    if (pModel == m_pGroupModel && pParent && pParent->Record().varId.toLongLong() > kLastDefaultOrgId)
        lstButtons.append({kBtnRemoveMember, QLatin1String(kDelIcon)});
    return pModel->AppendNode(pParent, std::move(bean), QStringLiteral(":/pic/tree_node/wall.png"), QStringList(),
                  lstButtons);
}

// ---- operations ----

bool GroupTkImport::MayEdit()
{
    // Asked at the start of each operation that changes groups or members, since the icons in the
    // rows do not depend on the disabled buttons. A refusal shows its notice here, so callers just
    // return.
    if (m_bMayEdit)
        return true;
    GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(SVC_ERR_NO_PERMISSION));
    return false;
}

// Maps a row to the group it stands for: a group row gives itself, a channel or wall row its
// parent, and null stays null. A top-level row has no group above it and is returned unchanged.
TreeItem* GroupTkImport::GroupOfRow(TreeItem* pItem) const
{
    if (pItem && !m_pGroupModel->IsRootItem(pItem->Parent()) && pItem->Record().lNodeType != TREE_NODE_ORG)
        return pItem->Parent();
    return pItem;
}

void GroupTkImport::on_btnImportAll_clicked()
{
    if (!MayEdit())
        return;
    QList<TreeItem*> lstItems;
    m_pEncModel->GetAllItems(lstItems);
    // A set, because in node mode the same input can be listed under both Signal Source and Input
    // Node and must be sent once.
    QSet<qint64> setIds;
    for (TreeItem* pItem : lstItems) {
        const int nType = pItem->Record().lNodeType;
        const bool bTake = m_nOrgType == kOrgTypeKvm ? nType == TREE_NODE_OPERATOR_WALL
                                                      : (nType == TREE_NODE_LOCAL_INPUT || nType == TREE_NODE_CAMERA);
        if (bTake)
            setIds.insert(pItem->Record().varId.toLongLong());
    }
    m_pEncModel->UncheckAll();
    ImportChannels(setIds);
}

void GroupTkImport::on_btnImportSel_clicked()
{
    if (!MayEdit())
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Doubles fall together here: when one id resolves to a device with channels 5 and 6 and
    // another to channel 6, the set holds 5 and 6. KVM walls need no lookup, so their row ids go
    // in directly.
    QSet<qint64> setIds;
    QList<TreeItem*> lstChecked;
    m_pEncModel->GetCheckedItems(lstChecked, TREE_NODE_NONE);
    for (TreeItem* pItem : lstChecked) {
        const int nType = pItem->Record().lNodeType;
        if (nType == TREE_NODE_NONE)
            continue;
        const qint64 lId = pItem->Record().varId.toLongLong();
        if (m_nOrgType == kOrgTypeKvm) {
            if (nType == TREE_NODE_OPERATOR_WALL)
                setIds.insert(lId);
            continue;
        }
        if (lId <= 0)
            continue;
        // A device row files its channels (recorders and cloud NVRs stay
        // out); a channel row files the channel itself.
        CDeviceBean oDev;
        if (pSvc->DevGetElement(lId, oDev) == 0 && oDev.nDevType != 1 && oDev.nDevType != 36869) {
            std::list<CChannelBean> lstChn;
            if (pSvc->DevGetChannelList(oDev.lDevId, CHANNEL_TYPE_VIDEO, 0, lstChn) == 0) {
                for (const CChannelBean& oChn : lstChn)
                    setIds.insert(oChn.lChnId);
            }
        }
        CChannelBean oChn;
        if (pSvc->GetChnInfo(lId, oChn) == 0)
            setIds.insert(oChn.lChnId);
    }
    // The ids are already copied. The marks are cleared before the target is checked, so they are
    // gone even when ImportChannels refuses the group.
    m_pEncModel->UncheckAll();
    ImportChannels(setIds);
}

// The common end of both import methods. The target is the group of the current row in the right
// tree, and its id decides: the default organisations are refused, and for the others the whole
// set goes out in one call with one result. Wall ids take the same path as channel ids.
void GroupTkImport::ImportChannels(QSet<qint64>& ids)
{
    if (ids.isEmpty()) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Info, tr("Please select a channel."));
        return;
    }
    TreeItem* pTarget = GroupOfRow(m_pGroupModel->GetCurrentItem());
    if (!pTarget) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Info, tr("Please select a group."));
        return;
    }
    const qint64 lOrgId = pTarget->Record().varId.toLongLong();
    if (lOrgId < kLastDefaultOrgId) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Info, tr("Cannot import to the Signal Source and IPC groups."));
        return;
    }
    if (lOrgId == kLastDefaultOrgId) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Info, tr("Cannot import to the default group."));
        return;
    }
    const int nRet = CServiceManager::GetInstance()->AvAddChnsByOrg(lOrgId, ids);
    GroupOrgOps::ShowNotice(PopMsg::Kind::Info, nRet == 0 ? tr("Imported successfully.") : tr("Import failed."));
}

// With no current row the parent id is 0, which adds a top-level group. AddGroup's default rule
// applies, so a parent among the default organisations is refused there.
void GroupTkImport::on_btnAddOrg_clicked()
{
    if (!MayEdit())
        return;
    // The parent is taken before the name dialog runs (a refill may empty
    // the tree meanwhile); a member row stands for its group.
    TreeItem* pParent = GroupOfRow(m_pGroupModel->GetCurrentItem());
    GroupOrgOps::AddGroup(this, pParent ? pParent->Record().varId.toLongLong() : 0, m_nOrgType);
}

// Works on the group tree's current row and does not read index. Ids outside the enum's range are
// dropped before MayEdit, so an unknown button brings no permission notice.
void GroupTkImport::on_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    Q_UNUSED(index);
    TreeItem* pItem = m_pGroupModel->GetCurrentItem();
    if (!pItem)
        return;
    if (nBtn < kBtnRenameGroup || nBtn > kBtnRemoveMember)
        return;
    if (!MayEdit())
        return;
    // Everything the operation needs, copied before any dialog runs.
    const qint64 lId = pItem->Record().varId.toLongLong();
    const QString strText = pItem->GetText();
    // The value -1 marks a top-level row. Only the remove case uses it, and remove buttons are put
    // only on rows below a group, so that case gets a real group id.
    const qint64 lParentId = !m_pGroupModel->IsRootItem(pItem->Parent()) && pItem->Parent()
                                 ? pItem->Parent()->Record().varId.toLongLong()
                                 : -1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    switch (nBtn) {
    case kBtnRenameGroup:
        GroupOrgOps::RenameGroup(this, lId);
        return;
    case kBtnDeleteGroup:
        GroupOrgOps::DeleteGroup(lId, m_nOrgType);
        return;
    case kBtnRenameChannel: {
        GroupInfo oDlg(this);
        oDlg.setWindowTitle(tr("Channel Info"));
        oDlg.SetName(strText);
        if (oDlg.exec() != QDialog::Accepted)
            return;
        // The whole stored record with the new name: the service replaces
        // everything the channel keeps with what it is sent.
        CChannelBean oChn;
        // Read after the dialog has closed, so changes made to the channel while it was open are
        // kept and only the name is replaced.
        int nRet = pSvc->GetChnInfo(lId, oChn);
        if (nRet == 0) {
            oChn.strName = oDlg.GetName().trimmed().toStdString();
            nRet = pSvc->ModifyChnInfo(oChn);
        }
        if (nRet != 0)
            GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(nRet));
        return;
    }
    case kBtnRemoveMember: {
        if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
            return;
        const int nRet = pSvc->AvDelChnsByOrg(lParentId, QSet<qint64>{lId});
        GroupOrgOps::ShowNotice(PopMsg::Kind::Info, nRet == 0 ? tr("Deleted successfully.") : tr("Failed to delete."));
        return;
    }
    default:
        return;
    }
}

void GroupTkImport::OnMouseOverTreeButton(int nBtn)
{
    QString strTip;
    if (nBtn == kBtnRenameGroup || nBtn == kBtnRenameChannel)
        strTip = tr("Rename");
    else if (nBtn == kBtnDeleteGroup || nBtn == kBtnRemoveMember)
        strTip = tr("Delete");
    if (!strTip.isEmpty())
        QToolTip::showText(QCursor::pos(), strTip);
}

// Both filter handlers pass on each change of the text, the empty text included; ReapplyFilters
// repeats the call after a refill.
void GroupTkImport::onFilterEnc(QString str)
{
    m_pEncModel->FilterItems(str);
}

void GroupTkImport::onFilterGroup(QString str)
{
    m_pGroupModel->FilterItems(str);
}
