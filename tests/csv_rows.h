#pragma once
// The records of a CSV text as RFC 4180 writes them, read apart from the
// program's own reader so that a test checks the writer against the format:
// quoted fields may hold commas, doubled quotes and line breaks; CR LF and LF
// end a record.

#include "framework/csv_reader.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace test_csv {

inline QList<QStringList> Rows(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            // CR LF ends the record with the LF
        } else if (c == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

// The records of a file as the program's own reader takes them back (as an
// import would); none when it cannot be read.
inline QList<QStringList> ProgramRows(const QString& strFile)
{
    QList<QStringList> rows;
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    CsvReader reader(&file);
    QStringList fields;
    while (reader.ReadRecord(fields))
        rows << fields;
    return rows;
}

} // namespace test_csv
