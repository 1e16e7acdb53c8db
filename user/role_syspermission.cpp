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
    BuildPermissionTree();
}

CRoleSysPermission::~CRoleSysPermission() = default;

void CRoleSysPermission::BuildPermissionTree()
{
    m_pModel->BeginReload(true, true);
    TreeItem* pAll = AppendRoleTreeNode(m_pModel, nullptr, 0, TREE_NODE_CATEGORY, tr("All Permission"));
    const QString texts[4] = {tr("Device Management"), tr("User Management"), tr("Video Wall Management"),
                              tr("Operator Management")};
    for (int i = 0; i < 4; ++i)
        AppendRoleTreeNode(m_pModel, pAll, i + 1, TREE_NODE_CATEGORY, texts[i]);
    m_pModel->EndReload(false, true);
    m_pModel->SetExpandAll(true);
}

void CRoleSysPermission::SetRoleBean(CRoleBean role)
{
    QList<qint64> ids;
    if (role.nDevManage > 0)
        ids << 1;
    if (role.nUserManage > 0)
        ids << 2;
    if (role.nWallManage > 0)
        ids << 3;
    if (role.nOperatorManage > 0)
        ids << 4;
    m_pModel->SetCheckedIds(ids, TREE_NODE_CATEGORY);
}

void CRoleSysPermission::GetRoleBean(CRoleBean* out)
{
    if (!out)
        return;
    QList<qint64> ids;
    m_pModel->GetCheckedIds(ids, TREE_NODE_CATEGORY, false, false);
    out->nDevManage = ids.contains(1) ? 1 : 0;
    out->nUserManage = ids.contains(2) ? 1 : 0;
    out->nWallManage = ids.contains(3) ? 1 : 0;
    out->nOperatorManage = ids.contains(4) ? 1 : 0;
}

void CRoleSysPermission::onFilterModel(QString str)
{
    m_pModel->FilterItems(str);
}
