#pragma once
// Paints the two tab entries of the user management page: the entry's text
// on the selected colour, the hover colour or 0x303030, without fold arrow.

#include "trees/treeitemdelegate.h"

class CUserItemDelegate : public TreeItemDelegate
{
    Q_OBJECT
public:
    explicit CUserItemDelegate(bool bDrawBranch);
    ~CUserItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
