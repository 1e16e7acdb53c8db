#pragma once
// The texts of a record search, checked once at the service's door.

#include "svc/core/beans_core.h"

// No searchable text of the stores is longer than this many characters.
constexpr int kSearchTextCap = 128;

// 2 when a text of cond holds a NUL (it would end the text early, or stand
// for no filter), else 0.
int CheckSearchNul(const CAlarmQueryCond& cond);

// CheckSearchNul; then each text is cut at cap characters and 0 returned.
int CheckSearchTexts(CAlarmQueryCond& cond, int cap = kSearchTextCap);
