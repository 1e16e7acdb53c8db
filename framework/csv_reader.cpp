#include "csv_reader.h"

#include <QIODevice>

namespace {

// Splits strText into fields; returns false while a quoted field
// is still open at the end of the text (more text is needed).
bool ParseRecord(const QString& strText, QStringList& lstField)
{
    lstField.clear();
    QString strField;
    bool bQuoted = false;   // inside a quoted field
    bool bFieldStart = true;
    const int nLen = strText.size();
    for (int i = 0; i < nLen; ++i) {
        const QChar c = strText.at(i);
        if (bQuoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < nLen && strText.at(i + 1) == QLatin1Char('"')) {
                    strField += c;
                    ++i;
                } else {
                    bQuoted = false;
                }
            } else {
                strField += c;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            lstField << CsvReader::Unneutralise(strField);
            strField.clear();
            bFieldStart = true;
            continue;
        }
        if (c == QLatin1Char('"') && bFieldStart) {
            bQuoted = true;
            bFieldStart = false;
            continue;
        }
        bFieldStart = false;
        strField += c;
    }
    lstField << CsvReader::Unneutralise(strField);
    return !bQuoted;
}

} // namespace

CsvReader::CsvReader(QIODevice* pDevice)
    : m_pDevice(pDevice)
{
}

bool CsvReader::AtEnd() const
{
    if (m_bUtf16)
        return m_nPos >= m_strText.size();
    return m_pDevice == nullptr || m_pDevice->atEnd();
}

bool CsvReader::ReadTextLine(QString& strLine, QString& strEnd)
{
    if (AtEnd())
        return false;
    const int nBreak = m_strText.indexOf(QLatin1Char('\n'), m_nPos);
    const int nEnd = nBreak < 0 ? m_strText.size() : nBreak + 1;
    strLine = m_strText.mid(m_nPos, nEnd - m_nPos);
    m_nBytes += 2 * qint64(nEnd - m_nPos);
    m_nPos = nEnd;
    strEnd.clear();
    if (strLine.endsWith(QLatin1Char('\n'))) {
        strLine.chop(1);
        strEnd = QStringLiteral("\n");
        if (strLine.endsWith(QLatin1Char('\r'))) {
            strLine.chop(1);
            strEnd = QStringLiteral("\r\n");
        }
    }
    return true;
}

namespace {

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
    if (AtEnd())
        return false;
    QByteArray baLine = m_pDevice->readLine();
    m_nBytes += baLine.size();
    strEnd.clear();
    if (baLine.endsWith('\n')) {
        baLine.chop(1);
        strEnd = QStringLiteral("\n");
        if (baLine.endsWith('\r')) {
            baLine.chop(1);
            strEnd = QStringLiteral("\r\n");
        }
    }
    // By its size: a NUL byte stays in the line, it does not end it. Bytes
    // that are no UTF-8 read as U+FFFD.
    strLine = QString::fromUtf8(baLine.constData(), baLine.size());
    return true;
}

bool CsvReader::ReadRecord(QStringList& lstField)
{
    lstField.clear();
    QString strRecord;
    QString strEnd;
    if (!ReadLine(strRecord, strEnd))
        return false;
    // A line break inside quotes continues the record on the next line.
    while (!ParseRecord(strRecord, lstField)) {
        QString strMore;
        const QString strBreak = strEnd;
        if (!ReadLine(strMore, strEnd))
            break; // an unclosed quote runs to the end of the data
        strRecord += strBreak + strMore;
    }
    return true;
}

QStringList CsvReader::SplitRecord(const QString& strRecord)
{
    QStringList lstField;
    ParseRecord(strRecord, lstField);
    return lstField;
}

QString CsvReader::Unneutralise(const QString& strField)
{
    if (strField.size() >= 2 && strField.at(0) == QLatin1Char('\'')) {
        const QChar c = strField.at(1);
        if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
            || c == QLatin1Char('\t') || c == QLatin1Char('\r'))
            return strField.mid(1);
    }
    return strField;
}
