#include "usermanage_form.h"

#include "role_tree_node.h"
#include "roleform.h"
#include "useritem_delegate.h"
#include "userform.h"

#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QStackedWidget>

CUserManageForm::CUserManageForm(QWidget* parent) : PageForm(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CUserManageForm"));
    resize(386, 394);
    setWindowTitle(tr("CUserManageForm"));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pSplitter->setObjectName(QStringLiteral("UserSplitter"));
    pSplitter->setHandleWidth(1);
    pSplitter->setLineWidth(1);
    m_pTabTree = new TreeViewEx(pSplitter);
    m_pTabTree->setObjectName(QStringLiteral("treeViewEx"));
    m_pStack = new QStackedWidget(pSplitter);
    m_pStack->setObjectName(QStringLiteral("oUserManageList"));
    m_pUserForm = new UserForm(nullptr);
    m_pUserForm->setObjectName(QStringLiteral("oPageUser"));
    m_pRoleForm = new CRoleForm(nullptr);
    m_pRoleForm->setObjectName(QStringLiteral("oPageRole"));
    m_pStack->addWidget(m_pUserForm);
    m_pStack->addWidget(m_pRoleForm);
    pSplitter->addWidget(m_pTabTree);
    pSplitter->addWidget(m_pStack);
    pSplitter->setStretchFactor(0, 0);
    pSplitter->setStretchFactor(1, 1);
    pLayout->addWidget(pSplitter);
    m_pStack->setCurrentIndex(0);

    m_pTabModel = new TreeModel(m_pTabTree, false, this);
    m_pTabTree->setObjectName(QStringLiteral("TabTreeView"));
    m_pTabTree->setModel(m_pTabModel);
    m_pDelegate = new CUserItemDelegate(false);
    m_pDelegate->setParent(this);
    m_pTabTree->setItemDelegate(m_pDelegate);
    connect(m_pTabTree, &TreeViewEx::click_left_button, this, &CUserManageForm::onClickShowTab);
    m_pTabTree->SetDragEnabled(false, false, false, true);
    m_pTabTree->SetExpandable(true);
    m_pTabTree->setItemsExpandable(false);
    m_pTabTree->setRootIsDecorated(false);

    m_pTabModel->BeginReload(true, true);
    AddTabNode(0, TREE_NODE_HEADER, tr("User"), nullptr);
    AddTabNode(1, TREE_NODE_HEADER, tr("Role"), nullptr);
    m_pTabModel->EndReload(false, true);
}

CUserManageForm::~CUserManageForm() = default;

TreeItem* CUserManageForm::AddTabNode(int nValue, int nNodeType, const QString& strText, TreeItem* pParent)
{
    return AppendRoleTreeNode(m_pTabModel, pParent, nValue, nNodeType, strText);
}

void CUserManageForm::onClickShowTab(long, QModelIndex& index)
{
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (pItem && pItem->Record().varId.isValid())
        m_pStack->setCurrentIndex(pItem->Record().varId.toInt());
}

void CUserManageForm::InitPage()
{
    m_pUserForm->InitPage();
    m_pRoleForm->InitPage();
}
