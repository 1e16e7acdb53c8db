#pragma once
// The "Role" page of the user management page: every role in a table with
// check, name and row icons; add, edit and delete roles. Reloads 500 ms
// after a request (page initialisation, notice 117), bursts merged into one
// reload, and relays every 117 as 118 for the user list.

#include "svc/core/beans_core.h"
#include "svc/session/beans_session.h"
#include "svc/observer.h"

#include <QList>
#include <QWidget>

class CustomIconBtn;
class RoleModel;
class RoleTableView;
class SearchEdit;

class CRoleForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit CRoleForm(QWidget* parent = nullptr);
    ~CRoleForm() override;

    void InitPage();
    void Update(CEventBean* pEvent) override;
    void LoadRoleList();

    RoleTableView* View() const { return m_pTableView; }
    RoleModel* Model() const { return m_pRoleModel; }
    const QList<CRoleBean>& Roles() const { return m_lstRole; }
    bool IsRefreshPending() const { return m_bRefreshPending; }

signals:
    void refresh_all();

private slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_tableView_doubleClicked(QModelIndex index);
    void on_sigRoleEdit();
    void on_sigRoleDel();
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int column);
    void onFilter(QString str);
    void OnRePortRefresh();
    void OnRefresh();

private:
    // The checked ids of roles still listed.
    std::list<qint64> ListedCheckedIds() const;
    void DeleteRoles(std::list<qint64> ids);

    QList<CRoleBean> m_lstRole;
    RoleModel* m_pRoleModel = nullptr;
    RoleTableView* m_pTableView = nullptr;
    CustomIconBtn* m_pBtnAdd = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
    bool m_bRefreshPending = false;
};
