// Dates of birth of the face records.

#include "svc/commonutil.h"

#include <QRegularExpression>

QDate CCommonUtil::GetDateByStr(const QString& text)
{
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    // The \2 demands the same separator twice: 1990/3/7 matches, 1990/3-7 doesn't.
    static const QRegularExpression separated(QStringLiteral("^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
    const QString t = text.trimmed();
    QRegularExpressionMatch m = compact.match(t);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    m = separated.match(t);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    // An invalid QDate, which is also what an impossible date such as 19900231 gives above.
    return QDate();
}
