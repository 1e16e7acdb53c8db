#pragma once
// The schedule arithmetic of the weekly grid and the period editor, free of
// widgets: quarter-hour slots, adding and erasing intervals on the 8
// periods of a day, packing them, holiday dates and the checks of typed
// periods.

#include "svc/recplan/beans_recplan.h"

#include <QList>
#include <QPair>
#include <QTime>
#include <array>
#include <list>

namespace PlanGrid {

using Sects = std::array<CTimeSectBean, 8>;

constexpr int kSlots = 96;
constexpr int kSlotSecs = 900;
constexpr int kDaySecs = 86400;
constexpr int kMaxHolidays = 16;

int Secs(const std::string& text);
bool IsEmpty(const CTimeSectBean& t);

// Display row of a day index (0 holiday schedule, 1..7 Monday..Sunday)
// and back; rows 0..7 only.
int RowOfDay(int day);
int DayOfRow(int row);

// The quarter hour under x in a bar starting at left and width pixels
// wide: floor((x - left) / width * 96); -1 left of the bar, 96 or more
// right of it.
int SlotAt(int x, int left, int width);
// The second under x, negative left of the bar.
int SecondAt(int x, int left, int width);
// Whether some period covers the second.
bool Occupied(const Sects& sects, int second);

enum AddResult {
    ADD_PLACED,   // the interval is in the day (extended, merged or new)
    ADD_COVERED,  // it was covered already
    ADD_FULL      // 8 periods and none to extend: refused
};
// Adds [a, b) to the periods, then packs them (not when covered or full).
AddResult AddInterval(Sects& sects, int a, int b);
// Erases [a, b) and packs the periods; false when a period would have to
// be split and no slot is free (the period stays whole).
bool EraseInterval(Sects& sects, int a, int b);
// Merges touching or overlapping periods and moves the non-empty ones to
// the front in order of start; only the times move, the other fields stay
// with their slots. An end of 86400 is written as "24:00:00".
void Normalise(Sects& sects);

// Inserts the date in date order; false (nothing changed) when it is
// listed already. Renumbers nIndex 1, 2, ...
bool InsertHoliday(std::list<CExPlanBean>& dates, const CExPlanBean& date);
void Renumber(std::list<CExPlanBean>& dates);
// A new date with 8 empty periods.
CExPlanBean NewHoliday(const QString& date);

// Checks typed periods (hours "24" read as 23:59:59): 0 passes; 1 period
// first is not earlier than its end; 2 periods first and second overlap or
// touch. Periods from 00:00 to 00:00 are empty and not checked.
int CheckPeriods(const QList<QPair<QTime, QTime>>& periods, int& first, int& second);

} // namespace PlanGrid
