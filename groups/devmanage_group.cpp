/*
 * Builds the tool bar and the tree and keeps both in step with the service. Service notices enter
 * through Update, which does no more than emit report_event; that signal starts a one-shot timer,
 * and the timer runs LoadTree, which reads the groups level by level. A click stores the group's
 * id in m_lCurrent, and the button states and the add, edit and delete slots all work from that
 * id. Those slots do not touch the tree themselves: a change shows up when the service's notice
 * comes back round.
 */
#include "devmanage_group.h"

#include "framework/user_rights.h"
#include "group_org_ops.h"
#include "group_tk_import.h"

#include "svc/servicemanager.h"
#include "svc/session/optable.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/buttons/customiconbtn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {


} // namespace

DevManageGroup::DevManageGroup(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DevManageGroup"));
    setMinimumWidth(260);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);
    auto* pBar = new QFrame(this);
    pBar->setObjectName(QStringLiteral("ToolPanel"));
    auto* pBarLayout = new QHBoxLayout(pBar);
    pBarLayout->setContentsMargins(6, 0, 6, 0);
    pBarLayout->setSpacing(4);
    auto makeButton = [this, pBar, pBarLayout](const QString& strName, const QString& strText, const QString& strIcon) {
        auto* pBtn = new CustomIconBtn(pBar);
        pBtn->setObjectName(strName);
        pBtn->setText(strText);
        pBtn->setFixedHeight(30);
        pBtn->setIconSize(QSize(24, 24));
        pBtn->SetIconFiles(strIcon, QString(), QString());
        // Room for the icon and the whole text.
        pBtn->setMinimumWidth(pBtn->fontMetrics().horizontalAdvance(strText) + 24 + 22);
        pBarLayout->addWidget(pBtn);
        return pBtn;
    };
    m_pBtnAdd = makeButton(QStringLiteral("oOrgAddBtn"), tr("Add"), QStringLiteral(":/pic/button/add_normal.png"));
    m_pBtnEdit = makeButton(QStringLiteral("oOrgEditBtn"), tr("Edit"), QStringLiteral(":/pic/button/edit_normal.png"));
    m_pBtnDel = makeButton(QStringLiteral("oOrgDelBtn"), tr("Delete"), QStringLiteral(":/pic/button/del_normal.png"));
    // The stretch takes the spare width, which keeps the buttons together at the left.
    pBarLayout->addStretch(1);
    pMain->addWidget(pBar);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("oOrgTree"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    pMain->addWidget(m_pTree, 1);
    m_pModel = new TreeModel(m_pTree, false, this);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, false, m_pTree));
    m_pTree->setModel(m_pModel);

    // Starting a running QTimer restarts it, so the reload comes 500 ms after the last notice of a
    // burst: notices at 0, 200 and 400 ms give one LoadTree at about 900 ms.
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    m_pRefreshTimer->setInterval(kRefreshDelayMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &DevManageGroup::LoadTree, Qt::QueuedConnection);
    // A QTimer must be started in the thread it lives in. The queued connection sees to that
    // whichever thread calls Update, and lets Update return at once.
    connect(this, &DevManageGroup::report_event, m_pRefreshTimer, QOverload<>::of(&QTimer::start),
            Qt::QueuedConnection);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &DevManageGroup::OnItemClicked);
    connect(m_pBtnAdd, &QPushButton::clicked, this, &DevManageGroup::OnAdd);
    connect(m_pBtnEdit, &QPushButton::clicked, this, &DevManageGroup::OnEdit);
    connect(m_pBtnDel, &QPushButton::clicked, this, &DevManageGroup::OnDelete);
    UpdateButtons();
    // Attached last, when the timer and its connections exist, so that a notice arriving straight
    // away already leads to a reload.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

DevManageGroup::~DevManageGroup()
{
    // Pairs with the attach in the constructor; without it the service would go on notifying an
    // object that is gone.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
}

void DevManageGroup::Update(CEventBean* pEvent)
{
    if (pEvent && (pEvent->nType == EVENT_ORGS_CHANGED || pEvent->nType == EVENT_CHANNELS_CHANGED))
        emit report_event();
}

void DevManageGroup::UpdatePermission()
{
    // Must be set before UpdateButtons, which reads it. The constructor neither loads the tree nor
    // grants the right, so until this call the buttons stay disabled and only a notice would fill
    // the tree.
    m_bMayEdit = UserRights::Holds(SvcOps::kDevManage);
    UpdateButtons();
    LoadTree();
}

void DevManageGroup::UpdateButtons()
{
    // Ids of 0 or below mean that no group is chosen. Add works without a choice, while edit and
    // delete need one and are also closed for group 1.
    const bool bChosen = m_lCurrent > 0;
    m_pBtnAdd->setEnabled(m_bMayEdit);
    m_pBtnEdit->setEnabled(m_bMayEdit && bChosen && m_lCurrent != 1);
    m_pBtnDel->setEnabled(m_bMayEdit && bChosen && m_lCurrent != 1);
    for (CustomIconBtn* pBtn : {m_pBtnAdd, m_pBtnEdit, m_pBtnDel})
        pBtn->setToolTip(m_bMayEdit ? QString() : tr("No Rights"));
}

void DevManageGroup::LoadTree()
{
    std::list<COrgBean> lstOrg;
    // The top level is fetched before BeginReload, so when this query fails the tree on screen
    // stays as it was.
    const int nRet = CServiceManager::GetInstance()->OrgGetSubOrgList(0, lstOrg, GroupOrgOps::kOrgTypeChannel);
    if (nRet != 0) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(nRet));
        return;
    }
    m_pModel->BeginReload(true, true);
    for (const COrgBean& oOrg : lstOrg) {
        // Entries with id 0 and the two special codes are left out. The test applies to the top
        // level; AddGroupNode takes sub-groups as they come.
        if (oOrg.lOrgId == 0 || oOrg.strCode == "$$ORG_Favorite" || oOrg.strCode == "$$ORG_TVWall")
            continue;
        AddGroupNode(oOrg, nullptr, 1);
    }
    m_pModel->EndReload(false, true);
    // The group shown may have gone.
    if (m_lCurrent > 0 && !m_pModel->SetCurrentItem(QVariant(qint64(m_lCurrent)), TREE_NODE_ORG)) {
        // Forgetting the id keeps edit and delete from acting on a group that is no longer in the
        // tree.
        m_lCurrent = -1;
        UpdateButtons();
    }
}

// Adds one group and then, by calling itself, everything below it. Each node above the depth limit
// costs one service query.
void DevManageGroup::AddGroupNode(const COrgBean& org, TreeItem* pParent, int nDepth)
{
    CTreeItemBean bean;
    bean.varId = qint64(org.lOrgId);
    bean.strText = GroupTkImport::GetOrgName(org);
    bean.lNodeType = TREE_NODE_ORG;
    bean.nKind = org.nOrgType;
    TreeItem oProto;
    oProto.SetBean(std::move(bean));
    oProto.SetIcon(QStringLiteral(":/pic/tree_node/group_new_normal.png"));
    // The node returned here, not the local oProto, is the parent for the next level, so it has to
    // be added before the sub-groups are read.
    TreeItem* pItem = m_pModel->AppendItem(&oProto, pParent);
    // Bounded: a parent cycle in the service's answers ends here.
    if (nDepth >= GroupOrgOps::kMaxLevel)
        return;
    // The top level counts as depth 1, so a group at depth kMaxLevel is still shown but its
    // sub-groups are not asked for.
    std::list<COrgBean> lstSub;
    CServiceManager::GetInstance()->OrgGetSubOrgList(org.lOrgId, lstSub, GroupOrgOps::kOrgTypeChannel);
    for (const COrgBean& oSub : lstSub)
        AddGroupNode(oSub, pItem, nDepth + 1);
}

void DevManageGroup::OnItemClicked(long nBtn, QModelIndex& index)
{
    Q_UNUSED(nBtn);
    Q_UNUSED(index);
    TreeItem* pItem = m_pTree->GetCurrentItem();
    if (!pItem)
        return;
    // AddGroupNode stored the id as a qint64, so this reads it back unchanged. UpdateButtons
    // depends on the new value.
    m_lCurrent = pItem->Record().varId.toLongLong();
    UpdateButtons();
    emit sendGroupId(m_lCurrent);
}

void DevManageGroup::OnAdd()
{
    // With no group chosen the parent is 0, the same id under which LoadTree asks for the
    // top-level groups.
    GroupOrgOps::AddGroup(this, m_lCurrent > 0 ? m_lCurrent : 0, GroupOrgOps::kOrgTypeChannel,
                          GroupOrgOps::AddRule::OrgTree);
}

void DevManageGroup::OnEdit()
{
    if (m_lCurrent > 0)
        GroupOrgOps::RenameGroup(this, m_lCurrent);
}

void DevManageGroup::OnDelete()
{
    if (m_lCurrent > 0)
        GroupOrgOps::DeleteGroup(m_lCurrent, GroupOrgOps::kOrgTypeChannel);
}
