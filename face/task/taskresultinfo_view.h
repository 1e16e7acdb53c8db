#pragma once
// The view of the deployment result table: a press on a device row's fold
// icon folds or unfolds it; the delegate paints the rows.

#include "framework/tableviewex.h"

#include <QStyledItemDelegate>

class TaskResultInfoTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit TaskResultInfoTableView(QWidget* parent = nullptr);

signals:
    void expand_row(int row);
    void row_sel_changed(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class TaskResultInfoViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TaskResultInfoViewDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
