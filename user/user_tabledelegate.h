#pragma once
// Paints the user list's cells and the row icons of its operation column.

#include "framework/nofocusdelegate.h"

class UserTableView;

class UserTableDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit UserTableDelegate(UserTableView* pView);
    ~UserTableDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The cell painted the way the user and role lists paint theirs.
    static void PaintCell(const NoFocusDelegate* pDelegate, QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index);

private:
    UserTableView* m_pView;
};
