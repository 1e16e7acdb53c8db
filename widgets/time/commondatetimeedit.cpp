/*
 * Fixes the limits, the starting value and the display format once in the constructor, so a new
 * field is ready to use. The range functions are static, so other fields can share the limits
 * without creating one.
 */
#include "commondatetimeedit.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

CommonDateTimeEdit::CommonDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
{
    // The limits go in before the value, so the current time set next is already held within them.
    setMinimumDateTime(RangeStart());
    setMaximumDateTime(RangeEnd());
    setDateTime(QDateTime::currentDateTime());
    setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

void CommonDateTimeEdit::SetTodayStart()
{
    setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
}

void CommonDateTimeEdit::SetTodayEnd()
{
    setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
}

QDateTime CommonDateTimeEdit::RangeStart()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0));
}

QDateTime CommonDateTimeEdit::RangeEnd()
{
    return QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59));
}
