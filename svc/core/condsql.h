#pragma once
// Search criteria into a WHERE clause with bound values: one LIKE escaper
// and one key table per search.

#include "svc/core/beans_core.h"
#include "svc/core/timespan.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstddef>
#include <limits>

namespace CondSql {

// text with the LIKE wildcards and the escape character taken literally,
// for "LIKE ? ESCAPE '\'".
QString EscapeLike(const QString& text);
// A pattern that matches text anywhere.
QString Contains(const QString& text);
// The test that goes with Contains.
extern const char kLikeTest[];
// "?,?,..." for n values.
QString Marks(int n);

enum class Value
{
    Number,     // decimal, within [lMin, lMax]
    Text
};

// One criterion a search accepts: key and operator, the column it tests and
// the kind of its value. Equal tests "= ?", from ">= ?", to and the closing
// item "<= ?", contains the LIKE pattern, in list "IN (?, ...)" (numbers).
struct Key
{
    int nKey;
    int nOperator;
    const char* szColumn;
    Value eValue;
    qint64 lMin;
    qint64 lMax;
};

constexpr Key NumberKey(int nKey, int nOperator, const char* szColumn, qint64 lMin = 0,
                        qint64 lMax = std::numeric_limits<qint64>::max())
{
    return Key{nKey, nOperator, szColumn, Value::Number, lMin, lMax};
}
// A time: within the times the service keeps (TimeSpan).
constexpr Key TimeKey(int nKey, int nOperator, const char* szColumn)
{
    return NumberKey(nKey, nOperator, szColumn, TimeSpan::kEarliest, TimeSpan::kLatest);
}
constexpr Key TextKey(int nKey, int nOperator, const char* szColumn)
{
    return Key{nKey, nOperator, szColumn, Value::Text, 0, 0};
}

struct Limits
{
    std::size_t nMaxTextBytes = 256;    // of a text value; number lists are held by nMaxListItems
    int nMaxListItems = 1000;
};

// The tests found so far, joined by AND, and their values in order.
struct Where
{
    QStringList lstParts;
    QVariantList lstValues;

    // " WHERE a AND b", empty without a test.
    QString Clause(const QString& strLead = QStringLiteral(" WHERE ")) const;
};

// Reads a decimal (an optional '-' then digits, nothing else) within [lMin, lMax].
bool ReadNumber(const QString& text, qint64 lMin, qint64 lMax, qint64& out);

// The row of table for the item's key and operator, or null.
const Key* Find(const Key* pBegin, const Key* pEnd, int nKey, int nOperator);

// Adds the item's test by its row: SVC_OK, or SVC_ERR_INVALID_PARAM for a
// value the row refuses.
int Add(const Key& key, const CAlarmQueryCondItem& item, Where& where, const Limits& limits = Limits());

// Every item by its row; nRefused for an item whose key and operator have
// no row (the search's own refusal).
int Translate(const CAlarmQueryCond& cond, const Key* pBegin, const Key* pEnd, int nRefused, Where& where,
              const Limits& limits = Limits());
template <std::size_t N>
int Translate(const CAlarmQueryCond& cond, const Key (&table)[N], int nRefused, Where& where,
              const Limits& limits = Limits())
{
    return Translate(cond, table, table + N, nRefused, where, limits);
}

} // namespace CondSql
