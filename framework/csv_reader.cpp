#include "csv_reader.h"

#include "framework/csv_cells.h"
#include "framework/csv_writer.h"

#include <QIODevice>

namespace {

// The fields of one record, fed a line at a time: each character is looked
// at once, however many lines a quoted field spans.
class RecordParser
{
public:
    // Parses strLine, line nLine, on from where the last line left off.
    void Feed(const QString& strLine, int nLine)
    {
        const int nLen = strLine.size();
        int i = 0;
        while (i < nLen) {
            if (m_bQuoted) {
                const int nQuote = strLine.indexOf(QLatin1Char('"'), i);
                if (nQuote < 0) {
                    m_strField.append(strLine.midRef(i));
                    break;
                }
                m_strField.append(strLine.midRef(i, nQuote - i));
                if (nQuote + 1 < nLen && strLine.at(nQuote + 1) == QLatin1Char('"')) {
                    m_strField += QLatin1Char('"');
                    i = nQuote + 2;
                } else {
                    m_bQuoted = false;
                    i = nQuote + 1;
                }
                continue;
            }
            const QChar c = strLine.at(i++);
            if (c == QLatin1Char(',')) {
                m_lstField << CsvReader::Unneutralise(m_strField);
                m_strField.clear();
                m_bFieldStart = true;
                continue;
            }
            if (c == QLatin1Char('"') && m_bFieldStart) {
                m_bQuoted = true;
                m_bFieldStart = false;
                m_nQuoteLine = nLine;
                m_nQuoteFields = m_lstField.size();
                continue;
            }
            m_bFieldStart = false;
            m_strField += c;
        }
        // What the record holds at the end of the line its open quote began on.
        if (m_bQuoted && m_nQuoteLine == nLine)
            m_strQuoteCell = m_strField;
    }
    // A line break inside the quoted field.
    void AddBreak(const QString& strEnd) { m_strField += strEnd; }
    bool Quoted() const { return m_bQuoted; }
    int QuoteLine() const { return m_nQuoteLine; }
    int FieldSize() const { return m_strField.size(); }
    void Finish(QStringList& lstField)
    {
        m_lstField << CsvReader::Unneutralise(m_strField);
        lstField.swap(m_lstField);
    }
    // The record up to the end of the line where its open quote began.
    void FinishAtQuote(QStringList& lstField)
    {
        lstField = m_lstField.mid(0, m_nQuoteFields);
        lstField << CsvReader::Unneutralise(m_strQuoteCell);
    }

private:
    QStringList m_lstField;
    QString m_strField;
    bool m_bQuoted = false;
    bool m_bFieldStart = true;
    int m_nQuoteLine = 0;
    int m_nQuoteFields = 0;
    QString m_strQuoteCell;
};

// UTF-16 without its byte order mark: a sample of text whose zero bytes
// stand (nearly) all at odd offsets (little-endian: the high bytes of
// ASCII) or all at even ones (big-endian). 0 for neither, 1 little, 2 big.
int Utf16Order(const QByteArray& baSample)
{
    int nEven = 0, nOdd = 0;
    const int nPairs = baSample.size() / 2;
    for (int i = 0; i < 2 * nPairs; ++i) {
        if (baSample.at(i) == '\0')
            ++(i % 2 ? nOdd : nEven);
    }
    if (nPairs == 0)
        return 0;
    if (4 * nOdd >= nPairs && 4 * nEven <= nOdd)
        return 1;
    if (4 * nEven >= nPairs && 4 * nOdd <= nEven)
        return 2;
    return 0;
}

} // namespace

CsvReader::CsvReader(QIODevice* pDevice, int nMaxCell)
    : m_pDevice(pDevice), m_nMaxCell(nMaxCell > 0 ? nMaxCell : CsvCells::kLineMax)
{
}

bool CsvReader::SourceAtEnd() const
{
    if (m_bUtf16)
        return m_nPos >= m_strText.size();
    return m_nBufPos >= m_baBuf.size() && (m_pDevice == nullptr || m_pDevice->atEnd());
}

bool CsvReader::AtEnd() const
{
    return m_lstAgain.empty() && SourceAtEnd();
}

bool CsvReader::ReadTextLine(QString& strLine, QString& strEnd)
{
    const int nLen = m_strText.size();
    if (m_nPos >= nLen)
        return false;
    const QChar* p = m_strText.constData();
    int i = m_nPos;
    while (i < nLen && p[i] != QLatin1Char('\n') && p[i] != QLatin1Char('\r'))
        ++i;
    strLine = m_strText.mid(m_nPos, i - m_nPos);
    int nEnd = i;
    strEnd.clear();
    if (i < nLen) {
        if (p[i] == QLatin1Char('\r') && i + 1 < nLen && p[i + 1] == QLatin1Char('\n')) {
            strEnd = QStringLiteral("\r\n");
            nEnd = i + 2;
        } else {
            strEnd = QString(p[i]);
            nEnd = i + 1;
        }
    }
    m_nBytes += 2 * qint64(nEnd - m_nPos);
    m_nPos = nEnd;
    return true;
}

bool CsvReader::ReadByteLine(QByteArray& baLine, QString& strEnd)
{
    int nScan = m_nBufPos;
    for (;;) {
        const int nLen = m_baBuf.size();
        const char* p = m_baBuf.constData();
        int i = nScan;
        while (i < nLen && p[i] != '\n' && p[i] != '\r')
            ++i;
        const bool bMore = m_pDevice && !m_pDevice->atEnd();
        // A CR at the end of what is read: an LF may follow.
        if (i < nLen && !(p[i] == '\r' && i + 1 == nLen && bMore)) {
            baLine = m_baBuf.mid(m_nBufPos, i - m_nBufPos);
            int nEnd = i + 1;
            if (p[i] == '\r' && i + 1 < nLen && p[i + 1] == '\n') {
                strEnd = QStringLiteral("\r\n");
                nEnd = i + 2;
            } else {
                strEnd = p[i] == '\n' ? QStringLiteral("\n") : QStringLiteral("\r");
            }
            m_nBytes += nEnd - m_nBufPos;
            m_nBufPos = nEnd;
            return true;
        }
        if (!bMore) {
            if (m_nBufPos >= nLen)
                return false;
            baLine = m_baBuf.mid(m_nBufPos);
            strEnd.clear();
            m_nBytes += nLen - m_nBufPos;
            m_nBufPos = nLen;
            return true;
        }
        // The line goes on past what is read: keep its start, read more.
        nScan = i - m_nBufPos;
        m_baBuf.remove(0, m_nBufPos);
        m_nBufPos = 0;
        const QByteArray baMore = m_pDevice->read(kChunkBytes);
        if (baMore.isEmpty()) {
            // Nothing more to be had now: the line ends with the data.
            baLine = m_baBuf;
            strEnd.clear();
            m_nBytes += m_baBuf.size();
            m_nBufPos = m_baBuf.size();
            return !baLine.isEmpty();
        }
        m_baBuf.append(baMore);
    }
}

void CsvReader::ReadUtf16(int nSkip, bool bLittle)
{
    // Read whole: a line break is two bytes here.
    m_bUtf16 = true;
    const QByteArray baAll = m_pDevice->readAll();
    const int nUnits = (baAll.size() - nSkip) / 2;
    m_strText.resize(nUnits);
    const uchar* p = reinterpret_cast<const uchar*>(baAll.constData()) + nSkip;
    for (int i = 0; i < nUnits; ++i, p += 2)
        m_strText[i] = QChar(bLittle ? ushort(p[0] | (p[1] << 8)) : ushort((p[0] << 8) | p[1]));
    // An odd last byte is no character: it reads as one that cannot be decoded.
    const bool bOdd = (baAll.size() - nSkip) % 2 != 0;
    if (bOdd)
        m_strText.append(QChar::ReplacementCharacter);
    m_nBytes = nSkip - (bOdd ? 1 : 0);
}

bool CsvReader::ReadLine(QString& strLine, QString& strEnd)
{
    if (m_bFirst && m_pDevice) {
        m_bFirst = false;
        const QByteArray baMark = m_pDevice->peek(2);
        if (baMark == "\xFF\xFE" || baMark == "\xFE\xFF") {
            m_eEncoding = baMark == "\xFF\xFE" ? Utf16Le : Utf16Be;
            ReadUtf16(2, m_eEncoding == Utf16Le);
        } else if (const int nOrder = Utf16Order(m_pDevice->peek(kSampleBytes))) {
            m_eEncoding = nOrder == 1 ? Utf16Le : Utf16Be;
            ReadUtf16(0, m_eEncoding == Utf16Le);
        } else if (m_pDevice->peek(3) == "\xEF\xBB\xBF") {
            m_nBytes = m_pDevice->read(3).size();
        }
    }
    if (m_bUtf16)
        return ReadTextLine(strLine, strEnd);
    QByteArray baLine;
    if (!ReadByteLine(baLine, strEnd))
        return false;
    // By its size: a NUL byte stays in the line, it does not end it. Bytes
    // that are no UTF-8 read as U+FFFD.
    strLine = QString::fromUtf8(baLine.constData(), baLine.size());
    return true;
}

bool CsvReader::NextLine(Line& line)
{
    if (!m_lstAgain.empty()) {
        line = std::move(m_lstAgain.front());
        m_lstAgain.pop_front();
    } else if (!ReadLine(line.strText, line.strEnd)) {
        return false;
    }
    ++m_nLine;
    return true;
}

bool CsvReader::ReadRecord(QStringList& lstField)
{
    lstField.clear();
    m_nOpenQuoteLine = 0;
    m_bQuoteClosesLater = false;
    Line line;
    if (!NextLine(line))
        return false;
    m_nRecordLine = m_nLine;
    RecordParser parser;
    parser.Feed(line.strText, m_nLine);
    // The lines read after the one where the open quote began.
    std::deque<Line> lstSince;
    while (parser.Quoted()) {
        if (parser.QuoteLine() == m_nLine)
            lstSince.clear();
        Line next;
        const bool bTooLong = parser.FieldSize() > m_nMaxCell;
        if (bTooLong || !NextLine(next)) {
            // No such field: the record ends with the quote's line, and the
            // lines after it are read again. Past the longest cell, the
            // lines up to the quote's close tell whether it closes at all.
            if (bTooLong) {
                while (!m_bQuoteClosesLater && NextLine(next)) {
                    m_bQuoteClosesLater = ClosesQuote(next.strText);
                    lstSince.push_back(std::move(next));
                }
            }
            parser.FinishAtQuote(lstField);
            m_nOpenQuoteLine = parser.QuoteLine();
            m_nLine = m_nOpenQuoteLine;
            m_lstAgain.insert(m_lstAgain.begin(), std::make_move_iterator(lstSince.begin()),
                              std::make_move_iterator(lstSince.end()));
            return true;
        }
        parser.AddBreak(line.strEnd);
        line = std::move(next);
        lstSince.push_back(line);
        parser.Feed(line.strText, m_nLine);
    }
    parser.Finish(lstField);
    return true;
}

bool CsvReader::ClosesQuote(const QString& strLine)
{
    // Inside a quoted field: a quote not doubled closes it.
    const int nLen = strLine.size();
    for (int i = strLine.indexOf(QLatin1Char('"')); i >= 0; i = strLine.indexOf(QLatin1Char('"'), i + 2)) {
        if (i + 1 >= nLen || strLine.at(i + 1) != QLatin1Char('"'))
            return true;
    }
    return false;
}

bool CsvReader::BlankRecord(const QStringList& lstField) const
{
    if (m_nOpenQuoteLine != 0)
        return false;
    for (const QString& str : lstField) {
        if (!str.trimmed().isEmpty())
            return false;
    }
    return true;
}

QStringList CsvReader::SplitRecord(const QString& strRecord)
{
    RecordParser parser;
    parser.Feed(strRecord, 1);
    QStringList lstField;
    parser.Finish(lstField);
    return lstField;
}

QString CsvReader::Unneutralise(const QString& strField)
{
    // The writer's rule read backwards: an apostrophe before a field it
    // neutralises is the writer's own.
    if (strField.startsWith(QLatin1Char('\'')) && CsvWriter::Neutralised(strField.midRef(1)))
        return strField.mid(1);
    return strField;
}
