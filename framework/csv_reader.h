#pragma once
// Reads CSV records one at a time: fields separated by commas, a field that
// begins with a double quote runs to its closing quote (doubled quotes stand
// for one, commas and line breaks inside belong to the field), lines ended
// by CR LF, LF or CR alone, UTF-8 with or without the byte order mark, or
// UTF-16 (either order) with its byte order mark or without (told by where
// the zero bytes of its first characters stand). A quote inside a field that
// does not begin with one is an ordinary character. The leading apostrophe
// that the writer puts before a field it neutralises (CsvWriter::Neutralised)
// is dropped: what the writer wrote reads back as it was given. Nothing is cut: a NUL stays in its field and bytes that are no
// text in the file's encoding read as U+FFFD, for the cell rules (CsvCells)
// to refuse.
//
// A quoted field still open after nMaxCell characters, or at the end of the
// data, ends its record at the line where its quote opened (OpenQuoteLine),
// and reading goes on at the next line. Whether such a quote closes further
// on (a cell longer than nMaxCell) or never is told apart
// (OpenQuoteClosesLater). Reading stays linear: a line is looked at a few
// times at most, however many quotes are left open.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <deque>

class QIODevice;

class CsvReader
{
public:
    enum Encoding { Utf8, Utf16Le, Utf16Be };

    // The device must be open for reading; the reader does not own it.
    // nMaxCell: the longest quoted field (0: the longest cell an import takes).
    explicit CsvReader(QIODevice* pDevice, int nMaxCell = 0);

    // The next record into lstField; false at the end of the data.
    bool ReadRecord(QStringList& lstField);
    bool AtEnd() const;
    // Bytes consumed so far, for progress (never less than before).
    qint64 BytesRead() const { return m_nBytes; }
    // The encoding found at the first read.
    Encoding FileEncoding() const { return m_eEncoding; }
    // The line (1 and up) the last record began on.
    int RecordLine() const { return m_nRecordLine; }
    // 0, or the line whose quote the last record left open: the record then
    // holds its fields up to that line's end, and the next one begins on the
    // line after it.
    int OpenQuoteLine() const { return m_nOpenQuoteLine; }
    // Whether that quote closes on a later line: its cell is longer than
    // MaxCell(), not unclosed.
    bool OpenQuoteClosesLater() const { return m_bQuoteClosesLater; }
    int MaxCell() const { return m_nMaxCell; }
    // A blank line, which imports skip: every field blank, and no quote left
    // open (a lone quote is a row to refuse, not a blank one).
    bool BlankRecord(const QStringList& lstField) const;

    // Splits one record held in a string (no device).
    static QStringList SplitRecord(const QString& strRecord);
    // The field without the apostrophe that neutralised it.
    static QString Unneutralise(const QString& strField);

private:
    struct Line
    {
        QString strText;
        QString strEnd;
    };

    // The next line: one given back first, then the data's.
    bool NextLine(Line& line);
    bool ReadLine(QString& strLine, QString& strEnd);
    bool ReadTextLine(QString& strLine, QString& strEnd);
    bool ReadByteLine(QByteArray& baLine, QString& strEnd);
    bool SourceAtEnd() const;
    // The rest of the device as UTF-16 after nSkip bytes.
    void ReadUtf16(int nSkip, bool bLittle);
    // Whether a line read inside a quoted field closes it.
    static bool ClosesQuote(const QString& strLine);

    // Bytes looked at to tell UTF-16 without its mark.
    static constexpr int kSampleBytes = 512;
    static constexpr int kChunkBytes = 65536;

    QIODevice* m_pDevice;
    int m_nMaxCell;
    qint64 m_nBytes = 0;
    bool m_bFirst = true;
    // UTF-16 data, decoded whole at the first read, and the next line's start.
    bool m_bUtf16 = false;
    Encoding m_eEncoding = Utf8;
    QString m_strText;
    int m_nPos = 0;
    // UTF-8 data read ahead of the lines taken.
    QByteArray m_baBuf;
    int m_nBufPos = 0;
    // Lines read past a quote left open, read again.
    std::deque<Line> m_lstAgain;
    int m_nLine = 0;
    int m_nRecordLine = 0;
    int m_nOpenQuoteLine = 0;
    bool m_bQuoteClosesLater = false;
};
