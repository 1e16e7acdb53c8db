#pragma once
// Number to narrow text, for the query conditions that record searches hand
// to the service library (combo-box selections, times in seconds).

#include <string>

// The plain decimal text of value: no digit grouping and no fill, whatever
// the global locale; a leading minus sign for negative values.
// Instantiated for int and unsigned int.
template<typename T>
std::string ToStdString(const T& value);

extern template std::string ToStdString<int>(const int& value);
extern template std::string ToStdString<unsigned int>(const unsigned int& value);
