#include "login_cbx_delegate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

LoginCbxDelegate::LoginCbxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QRect LoginCbxDelegate::MarkRect(const QRect& rcItem)
{
    return QRect(rcItem.width() - 15, rcItem.top() + (rcItem.height() - kMarkSize) / 2, kMarkSize, kMarkSize);
}

void LoginCbxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (option.state & QStyle::State_MouseOver) {
        static const QPixmap pixClose(QStringLiteral(":/pic/tab/maintab_close_hover.png"));
        const QRect rc = MarkRect(option.rect);
        painter->drawPixmap(rc.topLeft(), pixClose);
    }
}

QSize LoginCbxDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const
{
    return QSize(kItemWidth, kItemHeight);
}

bool LoginCbxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* pMouse = static_cast<QMouseEvent*>(event);
        if (MarkRect(option.rect).contains(pMouse->pos()))
            emit deleteItem(index);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
