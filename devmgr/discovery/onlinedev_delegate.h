#pragma once
// Paints the online device list: the device icon in column 0 and the
// "Added" mark in column 2, vertically centred, without a focus frame.

#include "framework/nofocusdelegate.h"

class QAbstractItemView;

class OnLineDevDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit OnLineDevDelegate(QAbstractItemView* pView);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractItemView* m_pView;
};
