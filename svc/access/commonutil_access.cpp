// Time helpers of the access-control searches.

#include "svc/commonutil.h"

// Both ends are local times on whole days, and today counts as the last one. Other types, 1 among
// them, leave start and end as the caller passed them.
void CCommonUtil::SetDateTimeByType(int type, QDateTime& start, QDateTime& end)
{
    int days = 0;
    switch (type) {
    case 0:
        days = 1;
        break;
    case 2:
        days = 7;
        break;
    case 3:
        days = 30;
        break;
    default:
        return;
    }
    N_TIME_T now = 0;
    GetCurTime(now);
    // The clock is read once, so both ends come from the same day even when the call runs across
    // midnight.
    const QDate today = QDateTime::fromSecsSinceEpoch(now, Qt::LocalTime).date();
    // Type 2 gives addDays(-6): on the 10th the range runs from the 4th 00:00:00 to the 10th
    // 23:59:59, seven days.
    start = QDateTime(today.addDays(1 - days), QTime(0, 0, 0), Qt::LocalTime);
    end = QDateTime(today, QTime(23, 59, 59), Qt::LocalTime);
}

// The text is local time, while t counts seconds since 1970 UTC.
std::string CCommonUtil::GetLocalTimeString3(N_TIME_T t)
{
    return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}
