#pragma once
// Paints the history alarm rows: the level as text with a square in its
// colour and the picture icon of the preview column, whose cell it hands
// to the view for the mouse. Icons are loaded once; nothing is asked of the
// service while painting.

#include "framework/nofocusdelegate.h"
#include "svc/alarm/beans_alarm.h"

#include <QList>
#include <QPixmap>

class AlarmRecordHistoryViewEx;

class AlarmHistoryDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    AlarmHistoryDelegate(AlarmRecordHistoryViewEx* pView, QList<CAlarmBean>* pList, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    AlarmRecordHistoryViewEx* m_pView = nullptr;
    QList<CAlarmBean>* m_pAlarmList = nullptr;
    QPixmap m_pixPicture;
    QPixmap m_pixHover;
    QPixmap m_pixNone;
};
