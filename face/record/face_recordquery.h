#pragma once
// What the two face record pages share outside their widgets: the
// conditions they send, the quick time ranges, the paging arithmetic and
// labels, the tile columns and the picture names of an export.

#include "svc/core/beans_core.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace FaceRecordQuery {

enum { kExportBlock = 32 };

// The alarm page's monitoring type.
enum { kMatchAlarm = 0, kNotMatchAlarm = 1 };
// Gender choice of the alarm page; the condition's codes.
enum { kGenderAll = -1, kGenderMale = 0, kGenderFemale = 1, kGenderUnidentified = 2 };
enum QuickRange { kToday = 0, kLast7Days = 1, kLast30Days = 2 };

struct AlarmInputs
{
    int nAlarmKind = kMatchAlarm;
    QDateTime start;
    QDateTime end;
    bool bMoreOption = false;   // name, ID number, gender and source take part
    QString strName;
    QString strIdNo;
    QString strSource;
    int nGender = kGenderAll;
    int nPageSize = 16;
};

// The decimal seconds of a time edit, clamped to what 32 bits hold.
std::string TimeValue(const QDateTime& time);
CAlarmQueryCond AlarmCondition(const AlarmInputs& in);
CAlarmQueryCond PassCondition(const QDateTime& start, const QDateTime& end, const QString& strSource,
                              int nPageSize);

// start before end.
bool RangeValid(const QDateTime& start, const QDateTime& end);
void RangeOf(QuickRange range, const QDate& today, QDateTime& start, QDateTime& end);

// At least 1.
int PageCount(quint32 total, int nPageSize);
// page clamped to 1 .. pageCount.
int ClampPage(int nPage, int nPageCount);
// "%1 - %2 Total %3" or "Total 0".
QString RangeText(quint32 nStart, int nReturned, quint32 total);

// Tile columns of the pass-through grid for a table width: as many columns
// of 260 as fit, at least 4.
int PassColumns(int nWidth);
// The width of an alarm card's column: a match card (snapshot and library
// picture) 338, a no-match card 260, with the gap.
int AlarmColumnWidth(int nAlarmKind);
// Tile columns of the alarm grid for a table width: as many cards as fit, at
// least one.
int AlarmColumns(int nAlarmKind, int nWidth);

} // namespace FaceRecordQuery
