#pragma once
// The user management page (page 21): a narrow tab tree with "User" and
// "Role" beside a stack of the user list and the role list.

#include "framework/pageform.h"

class CRoleForm;
class CUserItemDelegate;
class QSplitter;
class QStackedWidget;
class TreeItem;
class TreeModel;
class TreeViewEx;
class UserForm;

class CUserManageForm : public PageForm
{
    Q_OBJECT
public:
    explicit CUserManageForm(QWidget* parent = nullptr);
    ~CUserManageForm() override;

    void InitPage() override;

    TreeViewEx* TabTree() const { return m_pTabTree; }
    QStackedWidget* Stack() const { return m_pStack; }
    UserForm* UserPage() const { return m_pUserForm; }
    CRoleForm* RolePage() const { return m_pRoleForm; }

private slots:
    void onClickShowTab(long nButton, QModelIndex& index);

private:
    TreeItem* AddTabNode(int nValue, int nNodeType, const QString& strText, TreeItem* pParent);

    TreeViewEx* m_pTabTree = nullptr;
    QStackedWidget* m_pStack = nullptr;
    UserForm* m_pUserForm = nullptr;
    CRoleForm* m_pRoleForm = nullptr;
    TreeModel* m_pTabModel = nullptr;
    CUserItemDelegate* m_pDelegate = nullptr;
};
