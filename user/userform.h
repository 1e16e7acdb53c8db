#pragma once
// The "User" page of the user management page: every user in a table with
// check, name, role and row icons; add, rename and change role, reset the
// password and delete. Reloads on page initialisation, before the add
// dialog and on every notice 118 of group 33.

#include "framework/pageform.h"
#include "svc/core/beans_core.h"
#include "svc/session/beans_session.h"
#include "svc/observer.h"

#include <QList>

class CustomIconBtn;
class SearchEdit;
class UserModel;
class UserTableView;

class UserForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit UserForm(QWidget* parent = nullptr);
    ~UserForm() override;

    void InitPage() override;
    void Update(CEventBean* pEvent) override;

    // For the page and the tests.
    UserTableView* View() const { return m_pTableView; }
    UserModel* Model() const { return m_pUserModel; }
    const QList<CUserBean>& Users() const { return m_lstUser; }

signals:
    void refreshInfo();

private slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int column);
    void onFilter(QString str);
    void RefreshUserList();
    void on_sigUserEdit();
    void on_sigPasswordReset();
    void on_sigUserDel();

private:
    // The one checked user (copied into out); false with the notice.
    bool OneCheckedUser(CUserBean& out);

    QList<CUserBean> m_lstUser;
    UserModel* m_pUserModel = nullptr;
    UserTableView* m_pTableView = nullptr;
    CustomIconBtn* m_pBtnAdd = nullptr;
    CustomIconBtn* m_pBtnEdit = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
};
