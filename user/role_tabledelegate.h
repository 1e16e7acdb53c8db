#pragma once
// Paints the role list's cells and, in rows of roles above 3, the edit and
// delete icons of its operation column.

#include "framework/nofocusdelegate.h"

class RoleTableView;

class RoleTableDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit RoleTableDelegate(RoleTableView* pView);
    ~RoleTableDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    RoleTableView* m_pView;
};
