#include "role_tree_node.h"

#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treemodel.h"

TreeItem* AppendRoleTreeNode(TreeModel* pModel, TreeItem* pParent, const QVariant& value, int nNodeType,
                             const QString& strText, const QString& strIcon, const QStringList& lstOverlay,
                             int nStatus)
{
    CTreeItemBean bean;
    bean.varId = value;
    bean.lNodeType = nNodeType;
    bean.strText = strText;
    bean.nState = nStatus;
    return pModel->AppendNode(pParent, std::move(bean), strIcon, lstOverlay);
}
