#pragma once
// Painter of the recording and locked-recording lists: column 0 of each row
// from its tree node (background by state, fold arrow of channel rows with
// children, icon with status icons, the text split at "~" into start and end
// lines for rows with an icon, and the row buttons from the right edge on a
// hovered or selected row). Rows are 48 pixels high, 34 without an icon.

#include "trees/parentdelegate.h"

class FileItemDelegate : public ParentDelegate
{
    Q_OBJECT

public:
    explicit FileItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
