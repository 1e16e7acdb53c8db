#pragma once
// Delegate of the device lists: paints a cell without focus frame, keeping
// the row's status colour when selected, and in the operation column
// registers the cell with the view and draws its pictures (the last one, the
// channel name picture, 32 pixels high and 4 higher).

#include "framework/nofocusdelegate.h"

class DevOpTableView;

class DevOpDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    DevOpDelegate(DevOpTableView* pView, int nOpColumn, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DevOpTableView* m_pView;
    int m_nOpColumn;
};

// The delegates the lists name.
class DevManageDelegate : public DevOpDelegate
{
    Q_OBJECT
public:
    explicit DevManageDelegate(DevOpTableView* pView, QObject* parent = nullptr);
};

class DecoderDevItemDelegate : public DevOpDelegate
{
    Q_OBJECT
public:
    explicit DecoderDevItemDelegate(DevOpTableView* pView, QObject* parent = nullptr);
};
