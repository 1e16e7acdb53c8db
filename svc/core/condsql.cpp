/*
 * Turns the criteria of a search into SQL tests and a matching list of values to bind. Translate
 * looks up each criterion in the search's key table with Find and hands the row to Add, which
 * appends the test and its values to a shared Where. Column names come from the table and values
 * go in through question marks, so the two lists must keep the same order. After a refusal the
 * Where may be partly filled and should be dropped.
 */
#include "condsql.h"

#include "svc/resultcode.h"

namespace CondSql {

// The SQL text receives a single backslash. SQLite has no escape character for LIKE unless the
// ESCAPE clause names one, so patterns from Contains depend on this ending.
const char kLikeTest[] = " LIKE ? ESCAPE '\\'";

QString EscapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // The backslash needs escaping too, or one in the text would act on the character after
        // it. "5%_a" becomes "5\%\_a".
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString Contains(const QString& text)
{
    return QLatin1Char('%') + EscapeLike(text) + QLatin1Char('%');
}

QString Marks(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// Without a test even the lead is left out, so the statement stays valid. A caller whose SQL
// already has a WHERE can pass " AND " as the lead.
QString Where::Clause(const QString& strLead) const
{
    return lstParts.isEmpty() ? QString() : strLead + lstParts.join(QStringLiteral(" AND "));
}

bool ReadNumber(const QString& text, qint64 lMin, qint64 lMax, qint64& out)
{
    out = 0;
    const int nFirst = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Refuses empty text and a lone minus sign.
    if (text.size() <= nFirst)
        return false;
    // toLongLong alone would also take blanks around the number and a plus sign, so each character
    // is tested first. Overflow is left to its ok flag.
    for (int i = nFirst; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    out = text.toLongLong(&ok);
    // out may already hold a number outside the range, so it counts just when the result is true.
    return ok && out >= lMin && out <= lMax;
}

const Key* Find(const Key* pBegin, const Key* pEnd, int nKey, int nOperator)
{
    for (const Key* p = pBegin; p != pEnd; ++p) {
        if (p->nKey == nKey && p->nOperator == nOperator)
            return p;
    }
    return nullptr;
}

int Add(const Key& key, const CAlarmQueryCondItem& item, Where& where, const Limits& limits)
{
    // Measured in UTF-8 bytes before the conversion, so a letter outside ASCII counts more than
    // once.
    if (key.eValue == Value::Text && item.strValue.size() > limits.nMaxTextBytes)
        return SVC_ERR_INVALID_PARAM;
    const QString column = QString::fromLatin1(key.szColumn);
    const QString value = QString::fromStdString(item.strValue);
    if (key.nOperator == CondOp::kContains) {
        where.lstParts << column + QLatin1String(kLikeTest);
        where.lstValues << Contains(value);
        return SVC_OK;
    }
    if (key.nOperator == CondOp::kInList) {
        // An empty list matches nothing: no value was chosen.
        if (value.isEmpty()) {
            where.lstParts << QStringLiteral("0");
            return SVC_OK;
        }
        const QStringList parts = value.split(QLatin1Char(','));
        // The limit keeps the number of bound values in one statement bounded. An empty item, as
        // in "1,,2", counts here and is then refused as a number.
        if (parts.size() > limits.nMaxListItems)
            return SVC_ERR_INVALID_PARAM;
        for (const QString& part : parts) {
            qint64 n = 0;
            if (key.eValue == Value::Number) {
                if (!ReadNumber(part, key.lMin, key.lMax, n))
                    return SVC_ERR_INVALID_PARAM;
                where.lstValues << n;
            } else {
                where.lstValues << part;
            }
        }
        where.lstParts << QStringLiteral("%1 IN (%2)").arg(column, Marks(parts.size()));
        return SVC_OK;
    }
    // Contains and list have returned above; an operator not named here tests for equality.
    const char* test = key.nOperator == CondOp::kFrom ? " >= ?"
                       : key.nOperator == CondOp::kTo || key.nOperator == CondOp::kClosing ? " <= ?"
                                                                                             : " = ?";
    if (key.eValue == Value::Number) {
        qint64 n = 0;
        if (!ReadNumber(value, key.lMin, key.lMax, n))
            return SVC_ERR_INVALID_PARAM;
        where.lstValues << n;
    } else {
        where.lstValues << value;
    }
    where.lstParts << column + QLatin1String(test);
    return SVC_OK;
}

// Stops at the first criterion that fails. One without a row gives nRefused, a bad value gives the
// code from Add. No criteria at all gives SVC_OK and adds no test, so the search is not narrowed.
int Translate(const CAlarmQueryCond& cond, const Key* pBegin, const Key* pEnd, int nRefused, Where& where,
              const Limits& limits)
{
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        const Key* key = Find(pBegin, pEnd, item.nKey, item.nOperator);
        if (!key)
            return nRefused;
        if (const int rc = Add(*key, item, where, limits))
            return rc;
    }
    return SVC_OK;
}

} // namespace CondSql
