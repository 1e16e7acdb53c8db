#pragma once
// Reads CSV records one at a time: fields separated by commas, a field that
// begins with a double quote runs to its closing quote (doubled quotes stand
// for one, commas and line breaks inside belong to the field), lines ended
// by CR LF or LF, UTF-8 with or without the byte order mark, or UTF-16 (either
// order) after its byte order mark. A quote inside a
// field that does not begin with one is an ordinary character. The leading
// apostrophe that the writer puts before "=", "+", "-" or "@" is dropped.

#include <QString>
#include <QStringList>

class QIODevice;

class CsvReader
{
public:
    // The device must be open for reading; the reader does not own it.
    explicit CsvReader(QIODevice* pDevice);

    // The next record into lstField; false at the end of the data.
    bool ReadRecord(QStringList& lstField);
    bool AtEnd() const;
    // Bytes consumed so far, for progress.
    qint64 BytesRead() const { return m_nBytes; }

    // Splits one record held in a string (no device).
    static QStringList SplitRecord(const QString& strRecord);
    // The field without the apostrophe that neutralised a formula.
    static QString Unneutralise(const QString& strField);

private:
    bool ReadLine(QString& strLine, QString& strEnd);

    bool ReadTextLine(QString& strLine, QString& strEnd);

    QIODevice* m_pDevice;
    qint64 m_nBytes = 0;
    bool m_bFirst = true;
    // UTF-16 data, decoded whole at the first read, and the next line's start.
    bool m_bUtf16 = false;
    QString m_strText;
    int m_nPos = 0;
};
