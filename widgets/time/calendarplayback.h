#pragma once
// The day grid of CustomCalendar: paints every cell itself and marks the days
// of the held month for which recordings exist (status 1 and status 2 in two
// colours). Dates run from 1 January 2001 to 31 December 2036.

#include "svc/video/beans_video.h"

#include <QCalendarWidget>

class CalendarPlayback : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit CalendarPlayback(QWidget* parent = nullptr);

    void SetRecMonthResult(const CRecMonthResult& oResult);
    void ClearRecMonthResult();
    const CRecMonthResult& GetRecMonthResult() const { return m_oRecMonthResult; }

    // Fill colour of a day cell under a month result: a mark colour when the
    // result describes the date's month and the day's status is 1 or 2,
    // otherwise the plain cell colour.
    static QColor MarkColor(const CRecMonthResult& oResult, const QDate& date);

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    CRecMonthResult m_oRecMonthResult;
};
