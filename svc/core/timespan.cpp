/*
 * Checks spans and parses times against the range the service keeps, so that callers can calculate
 * with accepted values.
 */
#include "timespan.h"

#include "svc/resultcode.h"

#include <QString>

namespace TimeSpan {

int Check(N_TIME_T begin, N_TIME_T end, Order order, N_TIME_T maxLength)
{
    if (!InRange(begin) || !InRange(end))
        return SVC_ERR_INVALID_PARAM;
    // With begin and end both 100, EndNotBefore passes and EndAfter refuses; Any accepts even a
    // reversed span.
    if ((order == Order::EndNotBefore && end < begin) || (order == Order::EndAfter && end <= begin))
        return SVC_ERR_INVALID_PARAM;
    // Both within range: the length cannot overflow.
    if (maxLength > 0 && end > begin && end - begin > maxLength)
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

bool Read(const std::string& text, N_TIME_T& out)
{
    bool ok = false;
    const qint64 value = QString::fromStdString(text).trimmed().toLongLong(&ok);
    // Empty text, stray characters and 64-bit overflow clear ok; out keeps its old value on
    // failure.
    if (!ok || !InRange(value))
        return false;
    out = value;
    return true;
}

} // namespace TimeSpan
