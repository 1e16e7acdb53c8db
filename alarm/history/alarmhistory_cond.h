#pragma once
// What the two alarm history search forms share: the condition entries,
// the quick time ranges of their three buttons and "today" by the
// library's clock.

#include "svc/core/beans_core.h"

#include <QDate>
#include <QObject>
#include <QString>

class AlarmRecordHistoryRecordInfo;
class AlarmRecordLevel;
class QComboBox;
class QDateTimeEdit;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace AlarmHistoryCond {


void Append(CAlarmQueryCond& cond, int nKey, int nOperator, const QString& strValue);
// The library clock's date.
QDate Today();
// Start today - (nDays - 1) 00:00:00, end today 23:59:59.
void SetRange(QDateTimeEdit* pStart, QDateTimeEdit* pEnd, int nDays);
// The status entry (unless "All"), the level entry (unless every level),
// then the time range with its closing item.
void AppendTail(CAlarmQueryCond& cond, const QComboBox* pStatus, const AlarmRecordLevel* pLevel,
                const QDateTimeEdit* pStart, const QDateTimeEdit* pEnd);
// The status box's items: "All" 2, "Not Acknowledged" 0, "Acknowledged" 1.
void FillStatus(QComboBox* pStatus);

// "Search Time", the two time edits and the three quick buttons.
QHBoxLayout* TimeRow(QWidget* parent, QDateTimeEdit*& pStart, QDateTimeEdit*& pEnd, QPushButton* quick[3]);
// Search and Reset at the right, a line, and the results taking the rest.
AlarmRecordHistoryRecordInfo* AddSearchTail(QVBoxLayout* pLayout, QWidget* parent, QPushButton*& pQuery,
                                            QPushButton*& pReset);

// The three quick range buttons of a form: a press sets the range before
// the button handles it; a click checks the button and unchecks the others.
class QuickRanges : public QObject
{
    Q_OBJECT
public:
    QuickRanges(QPushButton* pToday, QPushButton* p3Days, QPushButton* p7Days, QDateTimeEdit* pStart,
                QDateTimeEdit* pEnd, QObject* parent);
    void UncheckAll();
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void OnClicked(QPushButton* pClicked);

private:
    QPushButton* m_pButtons[3];
    QDateTimeEdit* m_pStart;
    QDateTimeEdit* m_pEnd;
};

} // namespace AlarmHistoryCond
