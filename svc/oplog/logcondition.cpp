/*
 * Turns a log filter text into an SQL condition with ? marks and a list of values to bind.
 * LogCondition::Parse loops over terms joined by AND, logParseTerm handles one term, and LogReader
 * is the cursor both share. Column names come from a fixed table and operators from literals, so
 * text from the filter reaches the SQL only as bound values. For example, fl_log_type = 1 AND
 * fl_log_user LIKE 'a%' becomes (log_type = ?) AND (user_name LIKE ?) with the values 1 and a%.
 */
#include "logcondition.h"

#include <QHash>

namespace {

// The kind decides which operators a column takes. All accept = and !=; LIKE and IN need text,
// BETWEEN needs time.
enum LogColumnKind { LogKindInt, LogKindText, LogKindTime };

struct LogColumn
{
    const char* sql;
    LogColumnKind kind;
};

// The only names a filter may use, matched with exact case. A name not listed here fails the whole
// parse.
const QHash<QString, LogColumn>& logColumns()
{
    static const QHash<QString, LogColumn> map = {
        {QStringLiteral("fl_log_type"), {"log_type", LogKindInt}},
        {QStringLiteral("fl_log_module"), {"module", LogKindInt}},
        {QStringLiteral("fl_log_result"), {"result", LogKindInt}},
        {QStringLiteral("fl_log_user"), {"user_name", LogKindText}},
        {QStringLiteral("fl_log_devname"), {"dev_name", LogKindText}},
        {QStringLiteral("fl_log_time"), {"log_time", LogKindTime}},
    };
    return map;
}

constexpr int kLogMaxLength = 65536;
// Counts per IN list, not per filter: item 2000 is accepted and item 2001 fails.
constexpr int kLogMaxListItems = 2000;

// Keeps a reference to the text, which must outlive the reader. Keyword and Symbol consume only
// blanks when they do not match, so alternatives can be tried in turn. Quoted and Integer may have
// moved on before they fail, so the caller has to give up then.
class LogReader
{
public:
    explicit LogReader(const QString& text) : m_text(text) {}

    bool AtEnd()
    {
        SkipBlanks();
        return m_pos >= m_text.size();
    }

    void SkipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(' '))
            ++m_pos;
    }

    // Stops at the first character that is not an ASCII letter, digit or underscore. The result
    // may be empty, which no column matches.
    QString Word()
    {
        SkipBlanks();
        const int start = m_pos;
        while (m_pos < m_text.size()
               && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == QLatin1Char('_'))
               && m_text[m_pos].unicode() < 128)
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    // Case matters, so "and" is not AND. The test of the next character keeps IN from matching the
    // start of INX, while IN( still matches.
    bool Keyword(const char* word)
    {
        SkipBlanks();
        const QString w = QString::fromLatin1(word);
        if (!m_text.midRef(m_pos).startsWith(w))
            return false;
        const int end = m_pos + w.size();
        // A keyword ends at a blank, a quote, a bracket or the end.
        if (end < m_text.size() && (m_text[end].isLetterOrNumber() || m_text[end] == QLatin1Char('_')))
            return false;
        m_pos = end;
        return true;
    }

    bool Symbol(const char* symbol)
    {
        SkipBlanks();
        const QString s = QString::fromLatin1(symbol);
        if (!m_text.midRef(m_pos).startsWith(s))
            return false;
        m_pos += s.size();
        return true;
    }

    bool PeekQuote()
    {
        SkipBlanks();
        return m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\'');
    }

    bool Quoted(QString& out)
    {
        SkipBlanks();
        out.clear();
        if (m_pos >= m_text.size() || m_text[m_pos] != QLatin1Char('\''))
            return false;
        ++m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (c != QLatin1Char('\'')) {
                out += c;
                continue;
            }
            // Two quotes in a row stand for one quote in the value: 'a''b' is read as a'b. A
            // single quote ends the value, and reaching the end of the text without one is an
            // error.
            if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\'')) {
                out += c;
                ++m_pos;
                continue;
            }
            return true;
        }
        return false;
    }

    bool Integer(qint64& out)
    {
        SkipBlanks();
        const int start = m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('-'))
            ++m_pos;
        const int digits = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= QLatin1Char('0') && m_text[m_pos] <= QLatin1Char('9'))
            ++m_pos;
        // Needs 1 to 10 digits after an optional minus, so a lone "-" fails and the value fits
        // easily into qint64.
        if (m_pos == digits || m_pos - digits > 10)
            return false;
        bool ok = false;
        out = m_text.mid(start, m_pos - start).toLongLong(&ok);
        return ok;
    }

private:
    const QString& m_text;
    int m_pos = 0;
};

bool logParseTerm(LogReader& r, QString& sql, QVariantList& values)
{
    const auto it = logColumns().constFind(r.Word());
    if (it == logColumns().constEnd())
        return false;
    const QString col = QString::fromLatin1(it->sql);
    const LogColumnKind kind = it->kind;
    QString text;
    bool notEqual = false;
    if ((notEqual = r.Symbol("!=")) || r.Symbol("=")) {
        const QString op = notEqual ? QStringLiteral(" != ?") : QStringLiteral(" = ?");
        if (kind == LogKindInt) {
            qint64 value = 0;
            if (!r.Integer(value))
                return false;
            values << value;
        } else {
            if (!r.Quoted(text))
                return false;
            values << text;
        }
        sql += col + op;
        return true;
    }
    if (r.Keyword("LIKE")) {
        if (kind != LogKindText || !r.Quoted(text))
            return false;
        QString escape;
        if (r.Keyword("ESCAPE")) {
            // Only a single backslash is accepted, which lets the ESCAPE clause below be a fixed
            // text.
            if (!r.Quoted(escape) || escape != QLatin1String("\\"))
                return false;
        }
        sql += col + (escape.isEmpty() ? QStringLiteral(" LIKE ?") : QStringLiteral(" LIKE ? ESCAPE '\\'"));
        values << text;
        return true;
    }
    if (r.Keyword("BETWEEN")) {
        QString to;
        // This AND belongs to BETWEEN and is consumed here, so the loop in Parse never takes it
        // for the start of another term.
        if (kind != LogKindTime || !r.Quoted(text) || !r.Keyword("AND") || !r.Quoted(to))
            return false;
        sql += col + QStringLiteral(" BETWEEN ? AND ?");
        values << text << to;
        return true;
    }
    if (r.Keyword("IN")) {
        if (kind != LogKindText || !r.Symbol("("))
            return false;
        QStringList marks;
        if (!r.Symbol(")")) {
            do {
                // One mark and one value are added per item, keeping both in the same order and
                // number.
                if (!r.Quoted(text) || marks.size() >= kLogMaxListItems)
                    return false;
                marks << QStringLiteral("?");
                values << text;
            } while (r.Symbol(","));
            if (!r.Symbol(")"))
                return false;
        }
        // An empty list matches nothing.
        sql += marks.isEmpty() ? QStringLiteral("0") : col + QStringLiteral(" IN (") + marks.join(',') + ')';
        return true;
    }
    return false;
}

} // namespace

// On failure sql and values are both empty. Check the return value: an empty sql means a rejected
// text, not a filter that matches everything.
bool LogCondition::Parse(const QString& text, QString& sql, QVariantList& values)
{
    sql.clear();
    values.clear();
    if (text.size() > kLogMaxLength)
        return false;
    LogReader r(text);
    if (r.AtEnd()) {
        // A blank filter yields a condition that is always true, so the caller can place sql in a
        // WHERE clause without a special case.
        sql = QStringLiteral("1");
        return true;
    }
    // Collected locally because a term may have added text or values before the parse fails.
    QString out;
    QVariantList binds;
    for (;;) {
        out += '(';
        if (!logParseTerm(r, out, binds))
            return false;
        out += ')';
        if (r.AtEnd())
            break;
        if (!r.Keyword("AND"))
            return false;
        out += QStringLiteral(" AND ");
    }
    sql = out;
    values = binds;
    return true;
}
