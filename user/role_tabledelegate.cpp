/*
 * Draws each cell through UserTableDelegate::PaintCell and then, in the operation column of a
 * non-default role, lays the edit and delete icons over it.
 */
#include "role_tabledelegate.h"

#include "role_tableview.h"
#include "user_tabledelegate.h"

RoleTableDelegate::RoleTableDelegate(RoleTableView* pView) : NoFocusDelegate(nullptr), m_pView(pView) {}

RoleTableDelegate::~RoleTableDelegate() = default;

void RoleTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    UserTableDelegate::PaintCell(this, painter, option, index);
    if (index.column() != m_pView->OperColumn() || RoleTableView::IsDefaultRole(index.data(Qt::UserRole).toLongLong()))
        return;
    // The painted cell's rectangle is handed to the view here, since painting is where its current
    // position is known.
    m_pView->SetIconRect(index.row(), option.rect);
    IconTableView::DrawIcon(painter, option.rect, RoleTableView::IconEdit, RoleTableView::GetIconPath(index.row(), 0));
    IconTableView::DrawIcon(painter, option.rect, RoleTableView::IconDelete, RoleTableView::GetIconPath(index.row(), 5));
}
