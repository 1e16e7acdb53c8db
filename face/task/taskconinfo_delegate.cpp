/*
 * Paints the detail table's cells without calling the base delegate, so selection and focus leave
 * no mark of their own. Row kind, shade, fold state, text and status come from the model through
 * its roles, while the hover state of the buttons comes from the view. In the operation column
 * data also flows back, as painting tells the view where the cell lies. The button squares come
 * from the view's static functions, whose arithmetic matches its hit test, so what is drawn and
 * what reacts stay together.
 */
#include "face/task/taskconinfo_delegate.h"

#include "face/task/task_rowpaint.h"
#include "face/task/taskconinfo_model.h"
#include "face/task/taskconinfo_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

// The view is kept but not owned, and the operation column uses it unchecked, so it must be there
// for as long as cells are painted.
TaskConInfoViewDelegate::TaskConInfoViewDelegate(TaskConInfoTableView* view, QObject* parent)
    : QStyledItemDelegate(parent), m_pView(view)
{
}

void TaskConInfoViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool device = index.data(TaskConInfoModelEx::kDeviceRowRole).toBool();
    painter->save();
    // The separator goes on the bottom pixel row first; the fill then stops one pixel short and
    // leaves it visible.
    painter->setPen(QColor(0x2F, 0x36, 0x3C));
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->fillRect(r.adjusted(0, 0, 0, -1), index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(device ? TaskRowPaint::DeviceText() : QColor(Qt::white));
    switch (index.column()) {
    case 0: {
        TaskRowPaint::DrawFoldArrow(painter, r, index.data(Qt::UserRole).toInt());
        break;
    }
    case 1: {
        // The whole cell, elided: a name cut to 61 pixels is unreadable.
        const QString text = QFontMetrics(option.font).elidedText(index.data(Qt::DisplayRole).toString(),
                                                                  Qt::ElideRight, r.width() - 4);
        painter->drawText(r, Qt::AlignCenter, text);
        break;
    }
    case 2: {
        const bool active = index.data(Qt::DisplayRole).toBool();
        const QString text = active ? tr("Active") : tr("Inactive");
        const int w = QFontMetrics(QApplication::font()).horizontalAdvance(text);
        // The text is centred in a cell that starts 20 pixels late, which moves it 10 to the
        // right, while the picture is placed from the unshifted centre. With a cell 120 wide and a
        // text 40 wide, the picture covers 20 to 35 and the text starts at 50.
        painter->drawPixmap(QRect(r.left() + (r.width() - w) / 2 - 20, r.top() + (r.height() - 16) / 2 - 2, 16, 16),
                            QPixmap(active ? QStringLiteral(":/pic/status/status_open.png")
                                           : QStringLiteral(":/pic/status/status_close.png")));
        painter->drawText(r.adjusted(20, 0, 0, 0), Qt::AlignCenter, text);
        break;
    }
    case 3: {
        m_pView->SetOperRect(index.row(), r, device);
        const int state = m_pView->BtnState(index.row());
        if (!device) {
            const QRect b = TaskConInfoTableView::DetailRect(r);
            if (state == TaskConInfoTableView::kBtnDetail)
                painter->fillRect(b, QColor(0x50, 0x98, 0xE0));
            painter->drawPixmap(b, QPixmap(state == TaskConInfoTableView::kBtnDetail
                                               ? QStringLiteral(":/pic/button/detail_active.png")
                                               : QStringLiteral(":/pic/button/detail_normal.png")));
        }
        // Status 0, not active, brings the activate button on member and device rows alike; on a
        // device row the left place stays empty.
        if (index.data(Qt::DisplayRole).toInt() == 0) {
            const QRect b = TaskConInfoTableView::ActivateRect(r);
            if (state == TaskConInfoTableView::kBtnActivate)
                painter->fillRect(b, QColor(0x50, 0x98, 0xE0));
            painter->drawPixmap(b, QPixmap(state == TaskConInfoTableView::kBtnActivate
                                               ? QStringLiteral(":/pic/button/re-monitor-hover.png")
                                               : QStringLiteral(":/pic/button/re-monitor.png")));
        }
        break;
    }
    default:
        break;
    }
    painter->restore();
}
