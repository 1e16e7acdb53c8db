#pragma once
// Reads CSV records one at a time: fields separated by commas, a field that
// begins with a double quote runs to its closing quote (doubled quotes stand
// for one, commas and line breaks inside belong to the field), lines ended
// by CR LF or LF, UTF-8 with or without the byte order mark, or UTF-16 (either
// order) with its byte order mark or without (told by where the zero bytes
// of its first characters stand). A quote inside a field that does not begin
// with one is an ordinary character. The leading apostrophe that the writer
// puts before "=", "+", "-", "@", a tab or a carriage return is dropped.
// Nothing is cut: a NUL stays in its field and bytes that are no text in the
// file's encoding read as U+FFFD, for the cell rules (CsvCells) to refuse.

#include <QString>
#include <QStringList>

class QIODevice;

class CsvReader
{
public:
    enum Encoding { Utf8, Utf16Le, Utf16Be };

    // The device must be open for reading; the reader does not own it.
    explicit CsvReader(QIODevice* pDevice);

    // The next record into lstField; false at the end of the data.
    bool ReadRecord(QStringList& lstField);
    bool AtEnd() const;
    // Bytes consumed so far, for progress.
    qint64 BytesRead() const { return m_nBytes; }
    // The encoding found at the first read.
    Encoding FileEncoding() const { return m_eEncoding; }

    // Splits one record held in a string (no device).
    static QStringList SplitRecord(const QString& strRecord);
    // The field without the apostrophe that neutralised a formula.
    static QString Unneutralise(const QString& strField);

private:
    bool ReadLine(QString& strLine, QString& strEnd);

    bool ReadTextLine(QString& strLine, QString& strEnd);
    // The rest of the device as UTF-16 after nSkip bytes.
    void ReadUtf16(int nSkip, bool bLittle);

    // Bytes looked at to tell UTF-16 without its mark.
    static constexpr int kSampleBytes = 512;

    QIODevice* m_pDevice;
    qint64 m_nBytes = 0;
    bool m_bFirst = true;
    // UTF-16 data, decoded whole at the first read, and the next line's start.
    bool m_bUtf16 = false;
    Encoding m_eEncoding = Utf8;
    QString m_strText;
    int m_nPos = 0;
};
