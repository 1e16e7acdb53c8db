#include "calendarplayback.h"

#include "framework/color_define.h"

#include <QPainter>

namespace {
const char* const kNavigationButtons[] = {"qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_monthbutton",
                                          "qt_calendar_yearbutton"};
} // namespace

CalendarPlayback::CalendarPlayback(QWidget* parent)
    : QCalendarWidget(parent)
{
    setMinimumDate(QDate(2001, 1, 1));
    setMaximumDate(QDate(2036, 12, 31));
    setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The owner's title bar navigates; the grid's own bar stays out of sight.
    for (const char* pszName : kNavigationButtons) {
        if (QWidget* pButton = findChild<QWidget*>(QLatin1String(pszName)))
            pButton->hide();
    }
    setNavigationBarVisible(false);
}

void CalendarPlayback::SetRecMonthResult(const CRecMonthResult& oResult)
{
    m_oRecMonthResult = oResult;
    updateCells();
}

void CalendarPlayback::ClearRecMonthResult()
{
    m_oRecMonthResult = CRecMonthResult();
    updateCells();
}

QColor CalendarPlayback::MarkColor(const CRecMonthResult& oResult, const QDate& date)
{
    if (!date.isValid() || date.year() != oResult.oMonthInfo.nYear || date.month() != oResult.oMonthInfo.nMonth)
        return CLR_CAL_CELL;
    switch (oResult.arrDayStatus[date.day() - 1]) {
    case 1:
        return CLR_CAL_MARK1;
    case 2:
        return CLR_CAL_MARK2;
    default:
        return CLR_CAL_CELL;
    }
}

void CalendarPlayback::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    painter->save();
    painter->fillRect(rect, CLR_CAL_CELL);
    const QRect rcInner = rect.adjusted(1, 1, -1, -1);
    painter->fillRect(rcInner, MarkColor(m_oRecMonthResult, date));

    if (date == selectedDate()) {
        painter->setPen(QPen(CLR_CAL_SELECTED, 2, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rcInner);
    }

    const bool bShownMonth = date.year() == yearShown() && date.month() == monthShown();
    painter->setPen(bShownMonth ? CLR_CAL_DAY : CLR_CAL_OTHER_MONTH);
    QFont font;
    font.setBold(date == QDate::currentDate());
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}
