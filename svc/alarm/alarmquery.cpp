#include "alarmquery.h"

#include "alarmtypes.h"

#include "svc/resultcode.h"

#include <QStringList>

namespace {

enum ValueKind
{
    kNumber,
    kText,
    kFlag
};

struct KeyRule
{
    int nKey;
    const char* szColumn;
    ValueKind eKind;
    qint64 lMin;
    qint64 lMax;
};

// The keys the alarm pages send.
const KeyRule kRules[] = {
    {5, "alarm_time", kNumber, 0, Q_INT64_C(0x7fffffffffff)},
    {6, "alarm_type", kNumber, 0, 100000},
    {7, "source_name", kText, 0, 0},
    {8, "level", kNumber, 0, 4},
    {9, "confirmed", kFlag, 0, 1},
    {10, "confirm_user", kText, 0, 0},
    {14, "sub_type", kNumber, -0x80000000LL, 0x7fffffffLL},
};

const KeyRule* ruleOf(int nKey)
{
    for (const KeyRule& r : kRules)
        if (r.nKey == nKey)
            return &r;
    return nullptr;
}

bool readNumber(const QString& text, const KeyRule& rule, qint64& out)
{
    bool ok = false;
    out = text.toLongLong(&ok);
    return ok && !text.contains(QLatin1Char('+')) && out >= rule.lMin && out <= rule.lMax;
}

QString escapeLike(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('%'), QLatin1String("\\%"));
    text.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return text;
}

QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

} // namespace

int AlarmQuery::Parse(const CAlarmQueryCond& cond, CAlarmFilter& filter)
{
    filter = CAlarmFilter();
    QStringList clauses;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        const QString value = QString::fromStdString(item.strValue);
        if (item.nKey == 0) {
            if (item.nOperator != 0 || (value != QLatin1String("0") && value != QLatin1String("1")))
                return SVC_ERR_INVALID_PARAM;
            const std::list<qint64> server = AlarmTypes::GroupTypes(ALARM_GROUP_SYSTEM);
            clauses << QStringLiteral("alarm_type %1 IN (%2)")
                           .arg(value == QLatin1String("1") ? QString() : QStringLiteral("NOT"),
                                placeholders(static_cast<int>(server.size())));
            for (qint64 t : server)
                filter.lstValues << t;
            continue;
        }
        const KeyRule* rule = ruleOf(item.nKey);
        if (!rule)
            return SVC_ERR_INVALID_PARAM;
        const QString column = QString::fromLatin1(rule->szColumn);
        if (rule->eKind == kText) {
            if (item.strValue.size() > kMaxTextBytes)
                return SVC_ERR_INVALID_PARAM;
            if (item.nOperator == 0) {
                clauses << column + QStringLiteral(" = ?");
                filter.lstValues << value;
            } else if (item.nOperator == 5) {
                // Source names: the same LIKE over the few distinct names,
                // then the alarms of those names from their index.
                const QString like = item.nKey == 7
                                         ? QStringLiteral(" IN (SELECT name FROM alarm_source_names"
                                                          " WHERE name LIKE ? ESCAPE '\\')")
                                         : QStringLiteral(" LIKE ? ESCAPE '\\'");
                clauses << column + like;
                filter.lstValues << QStringLiteral("%") + escapeLike(value) + QStringLiteral("%");
            } else {
                return SVC_ERR_INVALID_PARAM;
            }
            continue;
        }
        if (item.nKey == 5) {
            qint64 t = 0;
            if (!readNumber(value, *rule, t))
                return SVC_ERR_INVALID_PARAM;
            if (item.nOperator == 3)
                clauses << QStringLiteral("alarm_time >= ?");
            else if (item.nOperator == 4 || item.nOperator == 7)
                clauses << QStringLiteral("alarm_time <= ?");
            else
                return SVC_ERR_INVALID_PARAM;
            filter.lstValues << t;
            continue;
        }
        if (item.nOperator == 0) {
            qint64 n = 0;
            if (!readNumber(value, *rule, n))
                return SVC_ERR_INVALID_PARAM;
            clauses << column + QStringLiteral(" = ?");
            filter.lstValues << n;
            continue;
        }
        if (item.nOperator != 9 || rule->eKind == kFlag)
            return SVC_ERR_INVALID_PARAM;
        // An empty list matches nothing: no value was chosen.
        if (value.isEmpty()) {
            clauses << QStringLiteral("0");
            continue;
        }
        const QStringList parts = value.split(QLatin1Char(','));
        if (parts.size() > kMaxListItems)
            return SVC_ERR_INVALID_PARAM;
        for (const QString& part : parts) {
            qint64 n = 0;
            if (!readNumber(part, *rule, n))
                return SVC_ERR_INVALID_PARAM;
            filter.lstValues << n;
        }
        clauses << QStringLiteral("%1 IN (%2)").arg(column, placeholders(parts.size()));
    }
    if (!clauses.isEmpty())
        filter.strWhere = QStringLiteral(" WHERE ") + clauses.join(QStringLiteral(" AND "));
    return SVC_OK;
}
