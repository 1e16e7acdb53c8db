#pragma once
// The alarms of the pop-up view: source, type and time of each.

#include "framework/modelex.h"
#include "svc/alarm/beans_alarm.h"

#include <QList>

class AlarmSrcDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmSrcDevModelEx(QAbstractItemView* pView, const QList<CAlarmBean>* pList, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const QList<CAlarmBean>* m_pList = nullptr;
};
