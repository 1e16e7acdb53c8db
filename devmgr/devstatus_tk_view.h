#pragma once
// The table of the device status window: a press within 20 pixels of the
// left edge of a name cell toggles that device's camera rows; a press below
// the rows clears the current row.

#include "framework/tableviewex.h"

#include <QStyledItemDelegate>

class DevStatusTKTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit DevStatusTKTableView(QWidget* parent = nullptr);

signals:
    void expand_row(int nRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Paints a status row: a bottom line, the row background, the expand mark
// and indented name, the texts and the status picture with "Online" or
// "Offline".
class DevStatusTKViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DevStatusTKViewDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
