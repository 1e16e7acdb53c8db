#pragma once
// The user list's view: the edit, reset-password and delete icons of the
// operation column. The reset icon shows and acts only while the logged-in
// user has role 1; rows of role-1 users offer no edit and no delete.

#include "icontableview.h"

class UserTableView : public IconTableView
{
    Q_OBJECT
public:
    enum { IconEdit = 0, IconLock = 1, IconDelete = 2 };

    explicit UserTableView(QWidget* parent = nullptr);
    ~UserTableView() override;

    // Kinds 0 edit, 6 reset password, 5 delete; "" for any other kind.
    static QString GetIconPath(int nRow, int nKind);

signals:
    void sigUserEdit();
    void sigUserPasswordReset();
    void sigUserDel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
