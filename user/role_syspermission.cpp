/*
 * Shows a fixed set of rights as a checkable tree and converts between its checks and a role's
 * rights list with four group flags. Rights() is the table behind all of it: the tree is built
 * from it, group flags are expanded through it and checks are collected by walking it. A right
 * number missing from the table is therefore neither shown nor written back.
 */
#include "role_syspermission.h"

#include "role_tree_node.h"

#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QLabel>
#include <QVBoxLayout>

CRoleSysPermission::CRoleSysPermission(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CRoleSysPermission"));
    resize(389, 543);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(11, 11, 11, 11);
    auto* pLabel = new QLabel(this);
    pLabel->setObjectName(QStringLiteral("lblSystemPermission"));
    m_pSearch = new SearchEdit(this);
    m_pSearch->setObjectName(QStringLiteral("oSearchEidit"));
    m_pSearch->setMinimumHeight(25);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    pLayout->addWidget(pLabel);
    pLayout->addWidget(m_pSearch);
    pLayout->addWidget(m_pTree);

    m_pModel = new TreeModel(m_pTree, true, this);
    m_pModel->SetEditable(false);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    m_pTree->setItemDelegate(m_pDelegate);
    connect(m_pSearch, &SearchEdit::input_changed, this, &CRoleSysPermission::onFilterModel);
    // Needs the model created above; the tree is built once, since its content does not depend on
    // a role.
    BuildPermissionTree();
}

CRoleSysPermission::~CRoleSysPermission() = default;

// Built on the first call and kept, so the returned reference stays valid. QT_TR_NOOP merely marks
// the texts for translation; BuildPermissionTree applies tr() when it makes the nodes. nGroup must
// stay within 1 to 4, because both role methods index a four-element array with nGroup - 1.
const QList<CRoleSysPermission::Right>& CRoleSysPermission::Rights()
{
    // Group 1 device management, 2 user management, 3 video wall
    // management, 4 operator management.
    static const QList<Right> s_lstRights = {
        {32, 1, QT_TR_NOOP("Device Management")},
        {2, 1, QT_TR_NOOP("Alarm Configuration")},
        {34, 1, QT_TR_NOOP("Recording Schedule")},
        {14, 1, QT_TR_NOOP("Arm and Disarm Partitions")},
        {15, 1, QT_TR_NOOP("Bypass Zones")},
        {33, 2, QT_TR_NOOP("User Management")},
        {7, 3, QT_TR_NOOP("Video Wall Management")},
        {8, 3, QT_TR_NOOP("Video Wall Operation")},
        {12, 3, QT_TR_NOOP("Scene Sequence Plans")},
        {0, 4, QT_TR_NOOP("Live View")},
        {1, 4, QT_TR_NOOP("Playback")},
        {3, 4, QT_TR_NOOP("Edit E-map")},
        {4, 4, QT_TR_NOOP("View E-map")},
        {5, 4, QT_TR_NOOP("Two-way Audio")},
        {6, 4, QT_TR_NOOP("Broadcast")},
        {9, 4, QT_TR_NOOP("Edit Views")},
        {10, 4, QT_TR_NOOP("Show Views")},
        {11, 4, QT_TR_NOOP("Edit Sequences")},
        {13, 4, QT_TR_NOOP("People Counting")},
        {16, 4, QT_TR_NOOP("Door Control")},
        {17, 4, QT_TR_NOOP("Access Records")},
        {18, 4, QT_TR_NOOP("Access Permission Groups")},
        {19, 4, QT_TR_NOOP("Visitors")},
        {20, 4, QT_TR_NOOP("Face Libraries")},
        {21, 4, QT_TR_NOOP("Face Monitoring")},
        {22, 4, QT_TR_NOOP("Face Records")},
        {23, 4, QT_TR_NOOP("Face Search")},
        {24, 4, QT_TR_NOOP("Face Statistics")},
        {25, 4, QT_TR_NOOP("Vehicle Libraries")},
        {26, 4, QT_TR_NOOP("Vehicle Monitoring")},
        {27, 4, QT_TR_NOOP("Vehicle Records")},
        {28, 4, QT_TR_NOOP("Vehicle Search")},
        {29, 4, QT_TR_NOOP("Vehicle Statistics")},
        {30, 4, QT_TR_NOOP("Mixed-Traffic Live View")},
        {31, 4, QT_TR_NOOP("Mixed-Traffic Records")},
        {35, 4, QT_TR_NOOP("Alarm Acknowledgement")},
        {36, 4, QT_TR_NOOP("Client Configuration")},
        {38, 4, QT_TR_NOOP("Behavior Search")},
    };
    return s_lstRights;
}

void CRoleSysPermission::BuildPermissionTree()
{
    m_pModel->BeginReload(true, true);
    TreeItem* pAll = AppendRoleTreeNode(m_pModel, nullptr, 0, TREE_NODE_CATEGORY, tr("All Permission"));
    const QString texts[4] = {tr("Device Management"), tr("User Management"), tr("Video Wall Management"),
                              tr("Operator Management")};
    for (int i = 0; i < 4; ++i) {
        // Groups take ids 1 to 4 and share the category type with the rights, so only the
        // RightNode offset tells them apart: right 2 becomes node 102, whereas a plain 2 would be
        // the User Management group.
        TreeItem* pGroup = AppendRoleTreeNode(m_pModel, pAll, i + 1, TREE_NODE_CATEGORY, texts[i]);
        for (const Right& right : Rights()) {
            if (right.nGroup == i + 1)
                AppendRoleTreeNode(m_pModel, pGroup, RightNode(right.nRight), TREE_NODE_CATEGORY,
                                   tr(right.pszText));
        }
    }
    m_pModel->EndReload(false, true);
    m_pModel->SetExpandAll(true);
}

void CRoleSysPermission::SetRoleBean(CRoleBean role)
{
    // The role's rights; a record without any (a new role, or one built from
    // its groups alone) shows every right of its granted groups.
    const int flags[4] = {role.nDevManage, role.nUserManage, role.nWallManage, role.nOperatorManage};
    QList<qint64> ids;
    // An empty list with nRightsSet set means that no right was granted, and nothing gets checked
    // even if a group flag is 1. With nRightsSet 0 and nDevManage 1, the same empty list checks
    // rights 32, 2, 34, 14 and 15.
    if (!role.lstRights.empty() || role.nRightsSet) {
        for (int nRight : role.lstRights)
            ids << RightNode(nRight);
    } else {
        for (const Right& right : Rights()) {
            if (flags[right.nGroup - 1] > 0)
                ids << RightNode(right.nRight);
        }
    }
    m_pModel->SetCheckedIds(ids, TREE_NODE_CATEGORY);
}

void CRoleSysPermission::GetRoleBean(CRoleBean* out)
{
    if (!out)
        return;
    QList<qint64> ids;
    // Group nodes have the same type, but an id of theirs in the result does no harm: the loop
    // below asks only for the ids of rights.
    m_pModel->GetCheckedIds(ids, TREE_NODE_CATEGORY, false, false);
    int flags[4] = {0, 0, 0, 0};
    out->lstRights.clear();
    for (const Right& right : Rights()) {
        if (ids.contains(RightNode(right.nRight))) {
            out->lstRights.push_back(right.nRight);
            // A single checked right raises its group's flag; right 7 alone gives nWallManage 1.
            flags[right.nGroup - 1] = 1;
        }
    }
    // The table follows display order, not number: checking 32, 2 and 14 collects them in that
    // order and stores 2, 14, 32.
    out->lstRights.sort();
    // Lets SetRoleBean tell a deliberately empty list from a record that has only group flags.
    out->nRightsSet = 1;
    // Only the rights and flags are written and the rest of *out is kept. When the same record
    // also goes through CRoleResPermission::GetRoleBean, which replaces all of it, this method has
    // to run second.
    out->nDevManage = flags[0];
    out->nUserManage = flags[1];
    out->nWallManage = flags[2];
    out->nOperatorManage = flags[3];
}

void CRoleSysPermission::SetEditable(bool bEditable)
{
    // Disables the whole view, so scrolling and expanding by mouse stop along with checking.
    m_pTree->setEnabled(bEditable);
}

void CRoleSysPermission::onFilterModel(QString str)
{
    m_pModel->FilterItems(str);
}
