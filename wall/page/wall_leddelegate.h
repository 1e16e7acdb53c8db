#pragma once
// Delegate of the LED list: no focus frame, the highlighted text keeps the
// item's colour, and a #3E3E3E line along the bottom of each cell.

#include "framework/nofocusdelegate.h"

class WallLedDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit WallLedDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
