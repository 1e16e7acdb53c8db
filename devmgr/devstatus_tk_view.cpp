#include "devstatus_tk_view.h"

#include "devstatus_tk_model.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

DevStatusTKTableView::DevStatusTKTableView(QWidget* parent)
    : TableViewEx(parent)
{
}

void DevStatusTKTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        TableViewEx::mousePressEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        viewport()->update();
        return;
    }
    viewport()->update();
    if (index.column() == 0 && event->pos().x() < 20)
        emit expand_row(index.row());
    TableViewEx::mousePressEvent(event);
}

DevStatusTKViewDelegate::DevStatusTKViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void DevStatusTKViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QRect rc = option.rect;
    const bool bDevice = index.data(DevStatusTKModel::DeviceRowRole).toBool();
    painter->save();
    painter->setPen(QColor(QStringLiteral("#2f363c")));
    painter->drawLine(rc.bottomLeft(), rc.bottomRight());
    painter->fillRect(QRect(rc.topLeft(), QSize(rc.width(), rc.height() - 1)),
                      index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->setFont(index.data(Qt::FontRole).value<QFont>());
    const int nFlags = Qt::AlignLeft | Qt::AlignVCenter;
    switch (index.column()) {
    case 0: {
        const int nState = index.data(DevStatusTKModel::ExpandRole).toInt();
        if (nState == 1 || nState == 2) {
            const QPixmap pix(nState == 1 ? QStringLiteral(":/pic/tree/tree_unfold.png")
                                          : QStringLiteral(":/pic/tree/tree_fold.png"));
            painter->drawPixmap(rc.left(), rc.top() + (rc.height() - 20) / 2, pix);
        }
        painter->drawText(rc.adjusted(bDevice ? 25 : 45, 0, 0, 0), nFlags, index.data().toString());
        break;
    }
    case 3: {
        const bool bOnline = index.data().toBool();
        const QPixmap pix(bOnline ? QStringLiteral(":/pic/status/online.png")
                                  : QStringLiteral(":/pic/status/offline.png"));
        painter->drawPixmap(rc.left(), rc.top() + (rc.height() - 16) / 2, pix);
        painter->drawText(rc.adjusted(20, 0, 0, 0), nFlags, bOnline ? tr("Online") : tr("Offline"));
        break;
    }
    default:
        painter->drawText(rc, nFlags, index.data().toString());
        break;
    }
    painter->restore();
}

QSize DevStatusTKViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize sz = option.rect.size();
    if (index.row() == 0)
        sz.setHeight(24);
    return sz;
}
