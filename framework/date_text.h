#pragma once
// The program's date format, one for the pages and the exports: a day as
// "yyyy/MM/dd".

#include <QString>

#include <string>

class QDate;

namespace DateText {

QString Format();
// The day as the pages show it; empty for an invalid date.
QString Date(const QDate& date);
// A stored date of birth ("yyyyMMdd", "yyyy/M/d" or "yyyy-M-d") as the
// pages show it; empty for empty or a text of no date.
QString Birthday(const std::string& strStored);

} // namespace DateText
