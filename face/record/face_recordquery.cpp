/*
 * Turns the inputs of the two record pages into query conditions and does their range, paging and
 * column arithmetic. The functions keep no state, so they can be called in any order. Both
 * condition builders share one shape: bounds on the time, optional filters, a closing item with an
 * empty value, then the first page's start and size.
 */
#include "face_recordquery.h"

#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QCoreApplication>

#include <limits>

namespace FaceRecordQuery {

namespace {

CAlarmQueryCondItem item(int nKey, int nOperator, const std::string& strValue)
{
    CAlarmQueryCondItem it;
    it.nKey = nKey;
    it.nOperator = nOperator;
    it.strValue = strValue;
    return it;
}

} // namespace

// A time before 1970 becomes "0" and one past 4294967295 seconds becomes that maximum.
std::string TimeValue(const QDateTime& time)
{
    const qint64 secs = qBound<qint64>(0, time.toSecsSinceEpoch(), std::numeric_limits<quint32>::max());
    return std::to_string(secs);
}

CAlarmQueryCond AlarmCondition(const AlarmInputs& in)
{
    CAlarmQueryCond cond;
    cond.lstItem.push_back(item(FaceKey::kRecordKind, CondOp::kEqual, in.nAlarmKind == kNotMatchAlarm ? "909" : "911"));
    cond.lstItem.push_back(item(FaceKey::kTime, CondOp::kFrom, TimeValue(in.start)));
    cond.lstItem.push_back(item(FaceKey::kTime, CondOp::kTo, TimeValue(in.end)));
    // The extra conditions belong to match alarms only.
    if (in.bMoreOption && in.nAlarmKind == kMatchAlarm) {
        if (!in.strName.isEmpty())
            cond.lstItem.push_back(item(FaceKey::kName, CondOp::kContains, in.strName.toStdString()));
        if (!in.strSource.isEmpty())
            cond.lstItem.push_back(item(FaceKey::kCamera, CondOp::kContains, in.strSource.toStdString()));
        if (in.nGender != kGenderAll)
            cond.lstItem.push_back(item(FaceKey::kGender, CondOp::kEqual, std::to_string(in.nGender)));
        if (!in.strIdNo.isEmpty())
            cond.lstItem.push_back(item(FaceKey::kIdNumber, CondOp::kContains, in.strIdNo.toStdString()));
    }
    cond.lstItem.push_back(item(FaceKey::kTime, CondOp::kClosing, std::string()));
    cond.nStart = 0;
    // At least 1 before the cast: a size of -1 would otherwise turn into 4294967295.
    cond.nCount = quint32(qMax(1, in.nPageSize));
    return cond;
}

CAlarmQueryCond PassCondition(const QDateTime& start, const QDateTime& end, const QString& strSource,
                              int nPageSize)
{
    CAlarmQueryCond cond;
    cond.lstItem.push_back(item(FaceKey::kTime, CondOp::kFrom, TimeValue(start)));
    cond.lstItem.push_back(item(FaceKey::kTime, CondOp::kTo, TimeValue(end)));
    if (!strSource.isEmpty())
        cond.lstItem.push_back(item(FaceKey::kCamera, CondOp::kContains, strSource.toStdString()));
    cond.lstItem.push_back(item(FaceKey::kTime, CondOp::kClosing, std::string()));
    cond.nStart = 0;
    cond.nCount = quint32(qMax(1, nPageSize));
    return cond;
}

// Equal times are refused too, so a range is never empty.
bool RangeValid(const QDateTime& start, const QDateTime& end)
{
    return start < end;
}

// Today counts as one of the days, hence 6 and 29. For 10 March, the 7 day range runs from 4 March
// 00:00:00 to 10 March 23:59:59.
void RangeOf(QuickRange range, const QDate& today, QDateTime& start, QDateTime& end)
{
    const int back = range == kToday ? 0 : (range == kLast7Days ? 6 : 29);
    start = QDateTime(today.addDays(-back), QTime(0, 0, 0));
    end = QDateTime(today, QTime(23, 59, 59));
}

// Rounds up: 33 records at 16 a page give (33 + 15) / 16 = 3 pages. The sum is done in 64 bits, as
// a total near the 32-bit limit would wrap; no records still make one page.
int PageCount(quint32 total, int nPageSize)
{
    if (nPageSize <= 0)
        return 1;
    const quint64 pages = (quint64(total) + quint64(nPageSize) - 1) / quint64(nPageSize);
    return int(qBound<quint64>(1, pages, quint64(std::numeric_limits<int>::max())));
}

int ClampPage(int nPage, int nPageCount)
{
    return qBound(1, nPage, qMax(1, nPageCount));
}

// nStart counts from 0, the label from 1: start 16 with 5 rows of 21 reads "17 - 21 Total 21".
QString RangeText(quint32 nStart, int nReturned, quint32 total)
{
    if (nReturned <= 0)
        return QCoreApplication::translate("FaceRecordPage", "Total 0");
    return QCoreApplication::translate("FaceRecordPage", "%1 - %2 Total %3")
        .arg(quint64(nStart) + 1)
        .arg(quint64(nStart) + quint64(nReturned))
        .arg(total);
}

int PassColumns(int nWidth)
{
    // A column for a remainder over 40 pixels, as first laid down, makes
    // the grid wider than the table: a horizontal scroll bar at most widths.
    return qMax(4, qMax(0, nWidth) / 260);
}

int AlarmColumnWidth(int nAlarmKind)
{
    // A card's pictures, its margins of 20 and the gap of 10 to the next.
    return nAlarmKind == kNotMatchAlarm ? 20 + 230 + 10 : 20 + 2 * 154 + 10;
}

// A width of 1000 holds 1000 / 338 = 2 match cards or 1000 / 260 = 3 others.
int AlarmColumns(int nAlarmKind, int nWidth)
{
    return qMax(1, qMax(0, nWidth) / AlarmColumnWidth(nAlarmKind));
}

} // namespace FaceRecordQuery
