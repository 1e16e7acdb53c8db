/*
 * Sets up the painting of the cloud lists' cells. Two delegates just hand their operation column
 * to DevOpDelegate, while the other two share one paint() that adjusts a copy of the style option,
 * draws the line and leaves the cell to Qt.
 */
#include "cloud_delegates.h"

#include "decode_manager_viewex.h"

#include <QPainter>

DecodeCloudDelegate::DecodeCloudDelegate(DecodeManagerViewEx* pView, QObject* parent)
    : DevOpDelegate(pView, 7, parent)
{
}

DecodeCloudShareDelegate::DecodeCloudShareDelegate(DecodeManagerViewEx* pView, QObject* parent)
    : DevOpDelegate(pView, 8, parent)
{
}

CloudManageDelegate::CloudManageDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CloudManageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant fg = index.data(Qt::ForegroundRole);
    // Selected text is painted in HighlightedText, so the model's foreground colour has to be put
    // there to survive a selection.
    if (fg.canConvert<QColor>())
        opt.palette.setColor(QPalette::HighlightedText, fg.value<QColor>());
    const QPen oldPen = painter->pen();
    painter->setPen(QColor(0x2F, 0x36, 0x3C));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    // The view uses the same painter for further cells, so the pen is put back.
    painter->setPen(oldPen);
    QStyledItemDelegate::paint(painter, opt, index);
}

QSize CloudManageDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = option.rect.size();
    if (index.row() == 0)
        size.setHeight(24);
    return size;
}

CloudShareManageDelegate::CloudShareManageDelegate(QObject* parent)
    : CloudManageDelegate(parent)
{
}
