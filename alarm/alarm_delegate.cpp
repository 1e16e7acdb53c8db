/*
 * Paints a cell the standard way and then adds a separator line and, in column 4, the alarm level.
 * The level comes from the list and not from the model, so both must keep the same row order.
 */
#include "alarm_delegate.h"

#include "alarmrecord_form.h"
#include "alarmrecord_view.h"

#include <QPainter>

// Both pointers are borrowed. pView may be null; pListShow may not, and it must outlive the
// delegate's painting.
AlarmDelegate::AlarmDelegate(AlarmRecordViewEx* pView, const QList<CAlarmBean>* pListShow, QObject* parent)
    : QStyledItemDelegate(parent), m_pView(pView), m_pListShow(pListShow)
{
}

void AlarmDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    // Selected text keeps the row's own colour.
    opt.palette.setColor(QPalette::HighlightedText, index.data(Qt::ForegroundRole).value<QColor>());
    QStyledItemDelegate::paint(painter, opt, index);
    const QRect rc = option.rect;
    painter->save();
    painter->setPen(QColor(47, 54, 60));
    painter->drawLine(rc.bottomLeft(), rc.bottomRight());
    painter->restore();
    // Painting also tells the view where the column 6 cell now lies.
    if (index.column() == 6 && m_pView)
        m_pView->SetPreviewRect(index, rc);
    if (index.column() == 4 && index.row() < m_pListShow->size()) {
        const int nLevel = m_pListShow->at(index.row()).nLevel;
        const QString strText = AlarmRecordForm::GetAlarmLevelText(nLevel);
        const int w = AlarmRecordForm::GetTextWidth(painter, strText);
        // The square is centred, and the text ends 5 pixels left of it.
        const int cx = (rc.left() + rc.right()) / 2;
        const int top = rc.top() + (rc.height() - 12) / 2;
        painter->save();
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        painter->drawText(cx - 6 - w - 5, top + 11, strText);
        painter->setPen(Qt::white);
        painter->setBrush(AlarmRecordForm::GetAlarmLevelColor(nLevel));
        painter->drawRoundedRect(QRect(cx - 6, top, 12, 12), 2, 2);
        painter->restore();
    }
}
