#pragma once
// CSV lines as RFC 4180 has them, in UTF-8: fields separated by commas, a
// field holding a comma, a double quote, a line break or a leading or
// trailing blank enclosed in double quotes with its quotes doubled, lines
// ended by CR LF. A field that a spreadsheet would read as a formula (it
// begins with "=", "+", "-", "@", a tab or a carriage return) is written
// with a leading apostrophe, so that it stays text.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace CsvWriter {

// The field as it is written (neutralised, quoted where needed).
QString Field(const QString& strField);
// One line of fields, UTF-8, with its CR LF.
QByteArray Line(const QStringList& lstField);
// The UTF-8 byte order mark that starts a file, for spreadsheet programs.
QByteArray Bom();

} // namespace CsvWriter
