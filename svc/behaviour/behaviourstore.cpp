#include "behaviourstore.h"

#include "svc/commonutil.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

const char* const kSource = "behaviourstore";

// " FROM alarms WHERE ..." with one placeholder per value, in order.
QString whereOf(const CBehaviourFilter& filter, QVariantList& values)
{
    QStringList marks;
    values.clear();
    values << filter.nType;
    for (qint64 chnId : filter.lstChnId) {
        marks << QStringLiteral("?");
        values << chnId;
    }
    values << filter.nFrom << filter.nTo;
    return QStringLiteral(" FROM alarms WHERE alarm_type = ? AND source_id IN (%1) AND alarm_time BETWEEN ? AND ?")
        .arg(marks.join(QLatin1Char(',')));
}

} // namespace

namespace BehaviourStore {

int Count(CStore& store, const CBehaviourFilter& filter, int& total)
{
    total = 0;
    QVariantList values;
    const QString sql = QStringLiteral("SELECT COUNT(*)") + whereOf(filter, values);
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q, sql, values))
        return rc;
    if (q.next())
        total = q.value(0).toInt();
    return SVC_OK;
}

int Page(CStore& store, const CBehaviourFilter& filter, quint32 start, quint32 count, std::list<CBehaviourHit>& page)
{
    page.clear();
    QVariantList values;
    const QString sql = QStringLiteral("SELECT id, alarm_type, source_id, chn_id, alarm_time, source_name, has_picture")
                        + whereOf(filter, values) + QStringLiteral(" ORDER BY alarm_time, id LIMIT ? OFFSET ?");
    values << static_cast<qint64>(count) << static_cast<qint64>(start);
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q, sql, values))
        return rc;
    ReadRows(q, page, [](const QSqlQuery& row) {
        CBehaviourHit hit;
        CAlarmBean& a = hit.alarm;
        a.lAlarmId = row.value(0).toLongLong();
        a.nAlarmType = row.value(1).toInt();
        a.lSourceId = row.value(2).toLongLong();
        a.lChnId = row.value(3).toLongLong();
        hit.time = row.value(4).toLongLong();
        a.strAlarmTime = CCommonUtil::GetLocalTimeString(hit.time);
        a.strSource = row.value(5).toString().toStdString();
        a.bHasPicture = row.value(6).toInt() != 0;
        return hit;
    });
    return SVC_OK;
}

} // namespace BehaviourStore
