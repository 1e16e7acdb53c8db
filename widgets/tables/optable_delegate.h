#pragma once
// Paints the Edit and Delete icons of the Operation column of an OpTableViewEx
// and tells the view where the cell was painted.

#include "framework/nofocusdelegate.h"

class OpTableViewEx;

class OpTableDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    OpTableDelegate(OpTableViewEx* pView, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    OpTableViewEx* m_pView = nullptr;
};
