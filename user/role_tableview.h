#pragma once
// The role list's view: the edit and delete icons of the operation column,
// shown and acting only in rows of roles above 3.

#include "icontableview.h"

class RoleTableView : public IconTableView
{
    Q_OBJECT
public:
    enum { IconEdit = 0, IconDelete = 1 };

    explicit RoleTableView(QWidget* parent = nullptr);
    ~RoleTableView() override;

    // Kinds 0 edit, 5 delete; "" for any other kind.
    static QString GetIconPath(int nRow, int nKind);
    static bool IsDefaultRole(qint64 lRoleId) { return lRoleId <= 3; }

signals:
    void sigRoleEdit();
    void sigRoleDel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool RowShowsIcons(int nRow) const override;
};
