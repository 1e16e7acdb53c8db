#pragma once
// Item delegate of the server list: a hovered item shows a small close mark
// at its right end; pressing the mark asks for the item's removal.

#include <QModelIndex>
#include <QStyledItemDelegate>

class LoginCbxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum
    {
        kMarkSize = 13,
        kItemWidth = 114,
        kItemHeight = 25
    };

    explicit LoginCbxDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The close mark of an item drawn in rcItem.
    static QRect MarkRect(const QRect& rcItem);

signals:
    void deleteItem(QModelIndex index);
};
