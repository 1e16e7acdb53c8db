#pragma once
// "Holiday": picks the date of a new holiday in a calendar.

#include "framework/dialogex.h"

class QCalendarWidget;
class QDate;
class QLabel;

class AddHolidayDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AddHolidayDlg(QWidget* parent = nullptr);

    QString GetDate() const { return m_strDate; }
    // Year, month and day joined by "-", month and day with two digits.
    QString FormatDate(const QDate& date);
    QCalendarWidget* Calendar() const { return m_pCalendar; }

signals:
    void date_sig(QString);

public slots:
    void setDate_slot();
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    QString m_strDate;
    QCalendarWidget* m_pCalendar = nullptr;
    QLabel* m_pTimeLabel = nullptr;
};
