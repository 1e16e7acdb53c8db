/*
 * Handles the mouse for the result table and paints it. A press in the fold box emits expand_row
 * and leaves the change of rows to the receiver. The delegate draws what the model holds, column 0
 * as an arrow and the others as centred, elided text, without the base delegate's painting.
 */
#include "face/task/taskresultinfo_view.h"

#include "face/task/task_rowpaint.h"
#include "face/task/taskresultinfo_model.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

TaskResultInfoTableView::TaskResultInfoTableView(QWidget* parent) : TableViewEx(parent)
{
    // Without tracking, moves arrive only while a button is held, and the hand cursor over the
    // fold column would not follow the mouse.
    setMouseTracking(true);
    verticalHeader()->setDefaultSectionSize(36);
}

void TaskResultInfoTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        TableViewEx::mousePressEvent(event);
        return;
    }
    const QModelIndex idx = indexAt(event->pos());
    if (!idx.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    viewport()->update();
    // 20 is the width of the drawn arrow. The row kind is not checked, so this is emitted for
    // member rows too, which draw no arrow.
    if (idx.column() == 0 && event->pos().x() < 20)
        emit expand_row(idx.row());
    // A slot may have folded rows away, so the row must still exist before the base class handles
    // the press.
    if (model() && idx.row() < model()->rowCount())
        TableViewEx::mousePressEvent(event);
}

void TaskResultInfoTableView::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    const QModelIndex idx = indexAt(event->pos());
    setCursor(idx.isValid() && idx.column() == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

TaskResultInfoViewDelegate::TaskResultInfoViewDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void TaskResultInfoViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool device = index.data(TaskResultInfoModelEx::kDeviceRowRole).toBool();
    painter->save();
    painter->setPen(QColor(0x2f, 0x36, 0x3c));
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->fillRect(r.adjusted(0, 0, 0, -1), index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(device ? TaskRowPaint::DeviceText() : QColor(Qt::white));
    if (index.column() == 0) {
        TaskRowPaint::DrawFoldArrow(painter, r, index.data(Qt::UserRole).toInt());
    } else {
        QRect text = r;
        // A device name keeps to the first 100 pixels or the cell's width, whichever is less: a
        // cell 300 wide elides at 96, one 80 wide at 76.
        if (index.column() == 1 && device)
            text.setWidth(qMin(100, r.width()));
        painter->drawText(text, Qt::AlignCenter,
                          QFontMetrics(option.font).elidedText(index.data(Qt::DisplayRole).toString(),
                                                               Qt::ElideRight, text.width() - 4));
    }
    painter->restore();
}
