#pragma once
// The "System Permission" tab of the role editor: the four system permission
// groups of a role under "All Permission", each with the rights it holds
// (every right the pages and the service ask), checked by the operator,
// loaded from and collected into a role's rights and group flags.

#include "svc/session/beans_session.h"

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
    // Writes the checked rights (nRightsSet 1) and the four flags: 1 for a
    // group with a checked right, 0 for the others.
    void GetRoleBean(CRoleBean* out);

    // Every right the tab offers, with its group (1..4, the flags' order of
    // the tree), in the tree's order.
    struct Right
    {
        int nRight;
        int nGroup;
        const char* pszText;
    };
    static const QList<Right>& Rights();
    // Tree node value of a right.
    static qint64 RightNode(int nRight) { return kRightBase + nRight; }

    TreeModel* Model() const { return m_pModel; }
    // The default roles are shown, not changed.
    void SetEditable(bool bEditable);

private slots:
    void onFilterModel(QString str);

private:
    static constexpr qint64 kRightBase = 100;
    void BuildPermissionTree();

    TreeViewEx* m_pTree = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
};
