#pragma once
// The date-time field of the record searches: a press on it opens a month
// calendar (CustomCalendar) as a pop-up above or below the field; a day
// clicked, or a date and time confirmed, in the calendar becomes the value.
// Range 2001-01-01 00:00:00 to 2036-12-31 23:59:59; the value and the display
// format are left to the owner.

#include <QDateTimeEdit>

class CustomCalendar;

class CustomDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CustomDateTimeEdit(QWidget* parent = nullptr);

    // true (the default): the calendar opens above the field.
    void SetPopupAbove(bool bAbove);
    // Calendar mode (CustomCalendar): 2 day page with time row, 3 month page,
    // anything else the day page without time row. Applied at once and again
    // at every press.
    void SetCalendarMode(int nMode);
    // Time row format of the calendar: 1 "HH:mm", 2 "HH", else "HH:mm:ss".
    void SetTimeFormat(int nFormat);

    bool IsPopupAbove() const { return m_bPopupAbove; }
    int GetCalendarMode() const { return m_nCalendarMode; }
    CustomCalendar* Calendar() const { return m_pCalendar; }

public slots:
    // A day clicked: the date changes, the time of day stays.
    void OnEditDateChanged(QDate oDate);
    // A date and time confirmed.
    void OnSelectedDateTime(QDateTime oDateTime);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CustomCalendar* m_pCalendar = nullptr;
    bool m_bPopupAbove = true;
    int m_nCalendarMode = 0;
};
