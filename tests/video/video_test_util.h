#pragma once
// Helpers shared by the video tests: times of a fixed day in local time and
// segment lists written as text.

#include "svc/video/beans_video.h"

#include <QDateTime>
#include <QStringList>

namespace video_test {

inline QDate Day()
{
    return QDate(2026, 12, 10);
}

// "hh:mm:ss" on the fixed day; a leading "-1 " or "+1 " moves it a day.
inline N_TIME_T T(const QString& strText)
{
    QString strTime = strText.trimmed();
    int nDays = 0;
    if (strTime.startsWith(QLatin1String("-1 ")) || strTime.startsWith(QLatin1String("+1 ")))
    {
        nDays = strTime.startsWith(QLatin1Char('-')) ? -1 : 1;
        strTime = strTime.mid(3);
    }
    const QTime oTime = QTime::fromString(strTime, QStringLiteral("hh:mm:ss"));
    Q_ASSERT(oTime.isValid());
    return QDateTime(Day().addDays(nDays), oTime).toSecsSinceEpoch();
}

// "begin~end/key/type/src;..." with begin and end as for T(); key, type and
// source are optional (1, 0, 2).
inline RECORD_LIST Segments(const QString& strText)
{
    RECORD_LIST lstRecord;
    const QStringList lstItems = strText.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& strItem : lstItems)
    {
        const QStringList lstParts = strItem.split(QLatin1Char('/'));
        const QStringList lstSpan = lstParts.at(0).split(QLatin1Char('~'));
        Q_ASSERT(lstSpan.size() == 2);
        CRecordBean oRec;
        oRec.lChnId = 1;
        oRec.nStartTime = T(lstSpan.at(0));
        oRec.nEndTime = T(lstSpan.at(1));
        oRec.nRunKey = lstParts.size() > 1 ? lstParts.at(1).toInt() : 1;
        oRec.nRecordType = lstParts.size() > 2 ? lstParts.at(2).toInt() : 0;
        oRec.nRecordSrc = lstParts.size() > 3 ? lstParts.at(3).toInt() : 2;
        lstRecord.push_back(oRec);
    }
    return lstRecord;
}

inline QString Text(N_TIME_T lTime)
{
    const QDateTime oTime = QDateTime::fromSecsSinceEpoch(lTime);
    const int nDays = static_cast<int>(Day().daysTo(oTime.date()));
    const QString strTime = oTime.time().toString(QStringLiteral("hh:mm:ss"));
    if (nDays == 0)
        return strTime;
    return QStringLiteral("%1%2 ").arg(nDays > 0 ? QStringLiteral("+") : QString()).arg(nDays) + strTime;
}

} // namespace video_test
