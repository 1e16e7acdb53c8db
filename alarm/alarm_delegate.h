#pragma once
// Paints the rows of the latest alarms: no focus frame, a line under each
// cell, and the level as text with a square in its colour.

#include "svc/alarm/beans_alarm.h"

#include <QList>
#include <QStyledItemDelegate>

class AlarmRecordViewEx;

class AlarmDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    AlarmDelegate(AlarmRecordViewEx* pView, const QList<CAlarmBean>* pListShow, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    AlarmRecordViewEx* m_pView = nullptr;
    const QList<CAlarmBean>* m_pListShow = nullptr;
};
