/*
 * Replaces the usual mouse editing of a date-time field with a pop-up calendar. A press hands the
 * field's value to the calendar and places it on screen; the calendar's two result signals bring
 * the choice back as the new value.
 */
#include "customdatetimeedit.h"

#include "commondatetimeedit.h"
#include "custom_calendar.h"

#include <QMouseEvent>

CustomDateTimeEdit::CustomDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
    , m_pCalendar(new CustomCalendar(this))
{
    // The popup flag makes the calendar a window of its own, although the field remains its parent
    // and deletes it.
    m_pCalendar->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_pCalendar->setFixedSize(285, 240);
    setMinimumDateTime(CommonDateTimeEdit::RangeStart());
    setMaximumDateTime(CommonDateTimeEdit::RangeEnd());
    connect(m_pCalendar, &CustomCalendar::calendar_clicked, this, &CustomDateTimeEdit::OnEditDateChanged);
    connect(m_pCalendar, &CustomCalendar::selected_datetime, this, &CustomDateTimeEdit::OnSelectedDateTime);
}

void CustomDateTimeEdit::SetPopupAbove(bool bAbove)
{
    m_bPopupAbove = bAbove;
}

void CustomDateTimeEdit::SetCalendarMode(int nMode)
{
    m_nCalendarMode = nMode;
    m_pCalendar->SetCalendarMode(nMode);
}

void CustomDateTimeEdit::SetTimeFormat(int nFormat)
{
    m_pCalendar->SetTimeFormat(nFormat);
}

void CustomDateTimeEdit::OnEditDateChanged(QDate oDate)
{
    setDate(oDate);
}

void CustomDateTimeEdit::OnSelectedDateTime(QDateTime oDateTime)
{
    setDateTime(oDateTime);
}

void CustomDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    // The press belongs to the pop-up alone: no section or arrow handling.
    event->accept();
    // Done at every press, so a calendar left on its year page opens on the page of its mode
    // again.
    m_pCalendar->SetCalendarMode(m_nCalendarMode);
    if (!m_pCalendar->isVisible()) {
        m_pCalendar->ShowDateTime(dateTime());
        // Works for a field without parent widget too.
        const QPoint ptTopLeft = mapToGlobal(QPoint(0, 0));
        // The fixed size makes height() right even before the first show. With the field's top at
        // 500 and a height of 30, the 240 high calendar opens at 260 above or 530 below.
        const int nY = m_bPopupAbove ? ptTopLeft.y() - m_pCalendar->height() : ptTopLeft.y() + height();
        m_pCalendar->move(ptTopLeft.x(), nY);
        m_pCalendar->show();
        m_pCalendar->raise();
    } else {
        m_pCalendar->hide();
    }
}
