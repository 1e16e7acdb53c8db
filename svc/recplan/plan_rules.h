#pragma once
// Rules of recording schedules the service applies: checking a schedule
// before it is stored, its text form in the store, and which seconds of a
// local day a schedule records.

#include "svc/recplan/beans_recplan.h"
#include "svc/video/beans_video.h"

#include <QString>

class QDate;
#include <utility>
#include <vector>

namespace PlanRules {

constexpr int kMaxHolidays = 16;
constexpr int kMaxTemplateId = 19;

// 0, or 2 when a period is malformed (start not before end, outside the
// day, overlapping or touching another non-empty period of its day), a
// holiday date is not a "yyyy-MM-dd" date, is listed twice or there are
// more than 16.
int Check(const CPlanBean& plan);

// The schedule as JSON text and back (false for text that is no schedule;
// an empty text is the empty schedule).
QString ToText(const CPlanBean& plan);
bool FromText(const QString& text, CPlanBean& plan);

// The recorded spans [start, end) in seconds since local midnight of the
// day with that date: its holiday date's periods when the date is listed,
// otherwise the periods of its weekday.
std::vector<std::pair<int, int>> DaySpans(const CPlanBean& plan, const QDate& date);

// The parts of the recordings [start, end] (seconds since 1970, inclusive
// ends) of a local day that lie in the spans; a recording cut by a span
// boundary is shortened, one spanning a gap is split.
void ClipToSpans(std::vector<CRecordBean>& records, qint64 dayStart, const std::vector<std::pair<int, int>>& spans);

// The built-in templates: 1 every day all day, 2 Monday to Friday 08:00
// to 18:00.
CPlanBean AllDay();
CPlanBean WorkDay();

} // namespace PlanRules
