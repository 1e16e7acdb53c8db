#pragma once
// Painter of the tag list: channel rows (node type 2) show a fold icon and
// the channel name; tag rows show the tag name above the time text (the last
// "$"-separated part of the row's value). Text is white on a selected row,
// the highlight colour on a marked row (node state 1), the normal colour
// otherwise; a selected or hovered row shows its buttons from the right edge.

#include "trees/parentdelegate.h"

class RecordTagDelegate : public ParentDelegate
{
    Q_OBJECT

public:
    explicit RecordTagDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
