#include "alarmhistory_cond.h"

#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_level.h"

#include "svc/commonutil.h"

#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QEvent>
#include <QPushButton>

namespace AlarmHistoryCond {

void Append(CAlarmQueryCond& cond, int nKey, int nOperator, const QString& strValue)
{
    CAlarmQueryCondItem item;
    item.nKey = nKey;
    item.nOperator = nOperator;
    item.strValue = strValue.toStdString();
    cond.lstItem.push_back(item);
}

QDate Today()
{
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    return QDateTime::fromSecsSinceEpoch(now).date();
}

void SetRange(QDateTimeEdit* pStart, QDateTimeEdit* pEnd, int nDays)
{
    const QDate today = Today();
    pStart->setDateTime(QDateTime(today.addDays(-(nDays - 1)), QTime(0, 0, 0)));
    pEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void AppendTail(CAlarmQueryCond& cond, const QComboBox* pStatus, const AlarmRecordLevel* pLevel,
                const QDateTimeEdit* pStart, const QDateTimeEdit* pEnd)
{
    const int nStatus = pStatus->currentData().toInt();
    if (nStatus != 2)
        Append(cond, KEY_CONFIRMED, 0, QString::number(nStatus));
    if (!pLevel->IsSelectAll()) {
        QString strLevels;
        pLevel->GetSelectedLevels(strLevels);
        Append(cond, KEY_LEVEL, 9, strLevels);
    }
    const QString strEnd = QString::number(pEnd->dateTime().toSecsSinceEpoch());
    Append(cond, KEY_TIME, 3, QString::number(pStart->dateTime().toSecsSinceEpoch()));
    Append(cond, KEY_TIME, 4, strEnd);
    Append(cond, KEY_TIME, 7, strEnd);
}

void FillStatus(QComboBox* pStatus)
{
    pStatus->clear();
    pStatus->addItem(QObject::tr("All"), 2);
    pStatus->addItem(AlarmRecordForm::GetAlarmStatusText(false), 0);
    pStatus->addItem(AlarmRecordForm::GetAlarmStatusText(true), 1);
    pStatus->setCurrentIndex(0);
}

QuickRanges::QuickRanges(QPushButton* pToday, QPushButton* p3Days, QPushButton* p7Days, QDateTimeEdit* pStart,
                         QDateTimeEdit* pEnd, QObject* parent)
    : QObject(parent), m_pButtons{pToday, p3Days, p7Days}, m_pStart(pStart), m_pEnd(pEnd)
{
    for (QPushButton* pBtn : m_pButtons) {
        pBtn->setCheckable(true);
        pBtn->installEventFilter(this);
        // The button's own toggle is replaced by OnClicked.
        connect(pBtn, &QPushButton::clicked, this, [this, pBtn] { OnClicked(pBtn); });
    }
}

void QuickRanges::UncheckAll()
{
    for (QPushButton* pBtn : m_pButtons)
        pBtn->setChecked(false);
}

void QuickRanges::OnClicked(QPushButton* pClicked)
{
    for (QPushButton* pBtn : m_pButtons)
        pBtn->setChecked(pBtn == pClicked);
}

bool QuickRanges::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonPress) {
        const int kDays[] = {1, 3, 7};
        for (int i = 0; i < 3; ++i)
            if (pWatched == m_pButtons[i])
                SetRange(m_pStart, m_pEnd, kDays[i]);
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace AlarmHistoryCond
