/*
 * Turns the criteria of an alarm search into one WHERE clause with placeholders and the list of
 * values bound to them. Parse takes the criteria in turn; each adds a clause part and, in step,
 * its values, so placeholders and values keep the same order. Two kinds of criterion build their
 * SQL by hand, the others are looked up in kKeys by key and operator. The first criterion that
 * fails ends the parse with its code.
 */
#include "alarmquery.h"

#include "alarmtypes.h"

#include "svc/core/condsql.h"
#include "svc/core/searchtexts.h"
#include "svc/resultcode.h"
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QStringList>

#include <iterator>

namespace {

// The keys the alarm pages send.
const CondSql::Key kKeys[] = {
    CondSql::TimeKey(AlarmKey::kTime, CondOp::kFrom, "alarm_time"),
    CondSql::TimeKey(AlarmKey::kTime, CondOp::kTo, "alarm_time"),
    CondSql::TimeKey(AlarmKey::kTime, CondOp::kClosing, "alarm_time"),
    CondSql::NumberKey(AlarmKey::kType, CondOp::kEqual, "alarm_type", 0, 100000),
    CondSql::NumberKey(AlarmKey::kType, CondOp::kInList, "alarm_type", 0, 100000),
    CondSql::TextKey(AlarmKey::kSourceName, CondOp::kEqual, "source_name"),
    CondSql::NumberKey(AlarmKey::kLevel, CondOp::kEqual, "level", 0, 4),
    CondSql::NumberKey(AlarmKey::kLevel, CondOp::kInList, "level", 0, 4),
    CondSql::NumberKey(AlarmKey::kConfirmed, CondOp::kEqual, "confirmed", 0, 1),
    CondSql::TextKey(AlarmKey::kConfirmUser, CondOp::kEqual, "confirm_user"),
    CondSql::TextKey(AlarmKey::kConfirmUser, CondOp::kContains, "confirm_user"),
    CondSql::NumberKey(AlarmKey::kSubType, CondOp::kEqual, "sub_type", -0x80000000LL, 0x7fffffffLL),
    CondSql::NumberKey(AlarmKey::kSubType, CondOp::kInList, "sub_type", -0x80000000LL, 0x7fffffffLL),
};

} // namespace

int AlarmQuery::Parse(const CAlarmQueryCond& cond, CAlarmFilter& filter)
{
    // An empty filter selects every alarm, and that is what the caller holds after an error, so
    // the return code must be checked before the filter is used.
    filter = CAlarmFilter();
    if (const int rc = CheckSearchNul(cond))
        return rc;
    CondSql::Limits limits;
    limits.nMaxTextBytes = kMaxTextBytes;
    limits.nMaxListItems = kMaxListItems;
    CondSql::Where where;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        const QString value = QString::fromStdString(item.strValue);
        if (item.nKey == AlarmKey::kServer) {
            if (item.nOperator != CondOp::kEqual || (value != QLatin1String("0") && value != QLatin1String("1")))
                return SVC_ERR_INVALID_PARAM;
            // The marks must number as many as the types, because the loop below adds one value
            // for each. "1" gives IN, "0" gives NOT IN over the same types.
            const std::list<qint64> server = AlarmTypes::GroupTypes(ALARM_GROUP_SYSTEM);
            where.lstParts << QStringLiteral("alarm_type %1 IN (%2)")
                                  .arg(value == QLatin1String("1") ? QString() : QStringLiteral("NOT"),
                                       CondSql::Marks(static_cast<int>(server.size())));
            for (qint64 t : server)
                where.lstValues << t;
            continue;
        }
        if (item.nKey == AlarmKey::kSourceName && item.nOperator == CondOp::kContains) {
            // This branch does not reach CondSql::Add, which gets the limits, so the length is
            // checked here. It counts bytes, not characters: 256 pass, 257 are refused.
            if (item.strValue.size() > kMaxTextBytes)
                return SVC_ERR_INVALID_PARAM;
            // Source names: the same LIKE over the few distinct names, then
            // the alarms of those names from their index.
            where.lstParts << QStringLiteral("source_name IN (SELECT name FROM alarm_source_names WHERE name%1)")
                                  .arg(QLatin1String(CondSql::kLikeTest));
            where.lstValues << CondSql::Contains(value);
            continue;
        }
        // A key counts only together with its operator: the level with kContains has no entry and
        // is refused.
        const CondSql::Key* key = CondSql::Find(std::begin(kKeys), std::end(kKeys), item.nKey, item.nOperator);
        if (!key)
            return SVC_ERR_INVALID_PARAM;
        if (const int rc = CondSql::Add(*key, item, where, limits))
            return rc;
    }
    filter.strWhere = where.Clause();
    filter.lstValues = where.lstValues;
    return SVC_OK;
}
