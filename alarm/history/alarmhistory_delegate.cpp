#include "alarmhistory_delegate.h"

#include "alarmhistory_model.h"
#include "alarmhistory_view.h"

#include "alarm/alarmrecord_form.h"

#include <QPainter>

AlarmHistoryDelegate::AlarmHistoryDelegate(AlarmRecordHistoryViewEx* pView, QList<CAlarmBean>* pList,
                                           QObject* parent)
    : NoFocusDelegate(parent),
      m_pView(pView),
      m_pAlarmList(pList),
      m_pixPicture(QStringLiteral(":/pic/button/picture_normal.png")),
      m_pixHover(QStringLiteral(":/pic/button/picture_active.png")),
      m_pixNone(QStringLiteral(":/pic/button/nopicture.png"))
{
}

void AlarmHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (!index.isValid() || index.row() >= m_pAlarmList->size())
        return;
    const QRect rc = option.rect;
    if (index.column() == ALarmHistoryModelEx::kPreviewColumn) {
        m_pView->SetIconRect(index, rc);
        const QPixmap* pPix = &m_pixNone;
        if (index.data(Qt::UserRole).toBool())
            pPix = &m_pixPicture;
        else if (m_pView->HoverIconRow() == index.row())
            pPix = &m_pixHover;
        painter->drawPixmap(rc.left(), rc.top() + (rc.height() - 16) / 2, *pPix);
    } else if (index.column() == 4) {
        const int nLevel = m_pAlarmList->at(index.row()).nLevel;
        const QString strText = AlarmRecordForm::GetAlarmLevelText(nLevel);
        const int w = AlarmRecordForm::GetTextWidth(painter, strText);
        const int cx = (rc.left() + rc.right()) / 2;
        const int top = rc.top() + (rc.height() - 12) / 2;
        painter->drawText(cx - w - 11, top + 11, strText);
        const QPen oPen = painter->pen();
        painter->setPen(QColor(255, 255, 255, 255));
        painter->setBrush(AlarmRecordForm::GetAlarmLevelColor(nLevel));
        painter->drawRoundedRect(QRect(cx - 6, top, 12, 12), 2, 2);
        painter->setPen(oPen);
    }
}
