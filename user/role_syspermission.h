#pragma once
// The "System Permission" tab of the role editor: the four system permission
// groups of a role under "All Permission", shown read-only, loaded from and
// collected into a role's flags.

#include "svc/beans.h"

#include <QWidget>

class SearchEdit;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class CRoleSysPermission : public QWidget
{
    Q_OBJECT
public:
    explicit CRoleSysPermission(QWidget* parent = nullptr);
    ~CRoleSysPermission() override;

    void SetRoleBean(CRoleBean role);
    // Writes the four flags: 1 for a checked group, 0 for the others.
    void GetRoleBean(CRoleBean* out);

    TreeModel* Model() const { return m_pModel; }

private slots:
    void onFilterModel(QString str);

private:
    void BuildPermissionTree();

    TreeViewEx* m_pTree = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
};
