#pragma once
// Paints the cells of the task page's detail table: fold icon, name, state
// with its picture and the operation buttons.

#include <QStyledItemDelegate>

class TaskConInfoTableView;

class TaskConInfoViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TaskConInfoViewDelegate(TaskConInfoTableView* view, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TaskConInfoTableView* m_pView;
};
