#pragma once
// The times a caller may hand the service, and the one check of a span that
// every call taking one makes before it computes anything from it.

#include "svc/core/beans_core.h"

#include <QtGlobal>

#include <string>

namespace TimeSpan {

// Seconds since 1970 the service keeps: from 1970-01-01 to the last second
// of 9999 (UTC). Milliseconds, days and sums of such times stay far inside
// 64 bits.
constexpr N_TIME_T kEarliest = 0;
constexpr N_TIME_T kLatest = Q_INT64_C(253402300799);
// Their years, for calls that take a calendar date.
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;

constexpr bool InRange(N_TIME_T t)
{
    return t >= kEarliest && t <= kLatest;
}

enum class Order
{
    Any,            // an end before the begin spans nothing
    EndNotBefore,   // begin <= end
    EndAfter        // begin < end
};

// SVC_OK, or SVC_ERR_INVALID_PARAM for a bound outside kEarliest..kLatest,
// bounds out of the order asked, or (maxLength > 0) a begin more than
// maxLength seconds before the end.
int Check(N_TIME_T begin, N_TIME_T end, Order order, N_TIME_T maxLength = 0);

// A time of a search criterion: a decimal number (an optional '-', digits,
// blanks around) within kEarliest..kLatest; false otherwise.
bool Read(const std::string& text, N_TIME_T& out);

} // namespace TimeSpan
