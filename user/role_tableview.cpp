/*
 * Turns a left press on a role's edit or delete icon into sigRoleEdit or sigRoleDel.
 */
#include "role_tableview.h"

#include <QMouseEvent>

RoleTableView::RoleTableView(QWidget* parent) : IconTableView(2, 2, parent) {}

RoleTableView::~RoleTableView() = default;

QString RoleTableView::GetIconPath(int, int nKind)
{
    if (nKind == 0)
        return QStringLiteral(":/pic/button/edit_diable.png");
    if (nKind == 5)
        return QStringLiteral(":pic/button/del_disabled.png");
    return QString();
}

// Applies the same default-role test as the delegate, so a press counts only in rows where icons
// are drawn.
bool RoleTableView::RowShowsIcons(int nRow) const
{
    return model() && !IsDefaultRole(model()->index(nRow, 0).data(Qt::UserRole).toLongLong());
}

void RoleTableView::mousePressEvent(QMouseEvent* event)
{
    // Base handling comes first; the signals carry no row, so a listener must learn the role from
    // elsewhere.
    TableViewEx::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || index.column() != OperColumn() || !RowShowsIcons(index.row()))
        return;
    const int nIcon = IconAt(index.row(), event->pos());
    if (nIcon == IconEdit)
        emit sigRoleEdit();
    else if (nIcon == IconDelete)
        emit sigRoleDel();
}
