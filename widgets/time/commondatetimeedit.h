#pragma once
// A plain date-time field: 2001-01-01 00:00:00 to 2036-12-31 23:59:59, shown
// as "yyyy/MM/dd HH:mm:ss", starting at the current date and time.

#include <QDateTimeEdit>

class CommonDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CommonDateTimeEdit(QWidget* parent = nullptr);

    // Today at 00:00:00 and at 23:59:59.
    void SetTodayStart();
    void SetTodayEnd();

    // The range shared by the program's date-time fields.
    static QDateTime RangeStart();
    static QDateTime RangeEnd();
};
