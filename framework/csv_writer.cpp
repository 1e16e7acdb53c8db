/*
 * Turns lists of fields into CSV bytes and streams them through a QSaveFile. WriteLine sends a row
 * through Line and Field to Write, which also takes the mark from Open. A failed write sets a flag
 * that refuses further writes and makes Commit discard the file. Open must succeed before rows are
 * written.
 */
#include "csv_writer.h"

#include <QSaveFile>

bool CsvWriter::Neutralised(const QStringRef& strField)
{
    // Apostrophes are skipped first, so '=1 counts like =1: Field writes ''=1, and the reader,
    // dropping one, returns '=1.
    int i = 0;
    while (i < strField.size() && strField.at(i) == QLatin1Char('\''))
        ++i;
    // An empty field, or one of apostrophes alone, has no sign to hide and gets no extra
    // apostrophe.
    if (i >= strField.size())
        return false;
    const QChar c = strField.at(i);
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
           || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

QString CsvWriter::Field(const QString& strField)
{
    QString strOut = strField;
    if (Neutralised(QStringRef(&strField)))
        strOut.prepend(QLatin1Char('\''));
    // Tested with the apostrophe already in place: -1,5 becomes '-1,5 and then "'-1,5", the
    // apostrophe inside the quotes.
    const bool bQuote = strOut.contains(QLatin1Char(',')) || strOut.contains(QLatin1Char('"'))
                        || strOut.contains(QLatin1Char('\n')) || strOut.contains(QLatin1Char('\r'))
                        || (!strOut.isEmpty() && (strOut.at(0).isSpace() || strOut.back().isSpace()));
    if (!bQuote)
        return strOut;
    strOut.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + strOut + QLatin1Char('"');
}

QByteArray CsvWriter::Line(const QStringList& lstField)
{
    QStringList lstOut;
    lstOut.reserve(lstField.size());
    for (const QString& strField : lstField)
        lstOut << Field(strField);
    return (lstOut.join(QLatin1Char(',')) + QLatin1String("\r\n")).toUtf8();
}

QByteArray CsvWriter::Bom()
{
    return QByteArrayLiteral("\xEF\xBB\xBF");
}

QString CsvWriter::FileName(const QString& strPath)
{
    if (strPath.isEmpty() || strPath.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return strPath;
    return strPath + QLatin1String(".csv");
}

namespace CsvWriter {

File::File(const QString& strPath) : m_strPath(FileName(strPath)), m_pFile(std::make_unique<QSaveFile>(m_strPath))
{
}

File::~File() = default;

bool File::Open()
{
    m_bFailed = false;
    if (!m_pFile->open(QIODevice::WriteOnly))
        return false;
    // Exports hold people's records: readable by their owner only.
    m_pFile->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return Write(Bom());
}

bool File::Write(const QByteArray& baData)
{
    // A short write counts as a failure too, since a row cut in the middle must not reach the
    // target. A write before Open also sets the flag, which Open clears.
    if (m_bFailed || !m_pFile->isOpen() || m_pFile->write(baData) != baData.size()) {
        m_bFailed = true;
        return false;
    }
    return true;
}

bool File::WriteLine(const QStringList& lstField)
{
    return Write(Line(lstField));
}

bool File::Commit()
{
    if (m_bFailed || !m_pFile->isOpen()) {
        Cancel();
        return false;
    }
    return m_pFile->commit();
}

void File::Cancel()
{
    if (!m_pFile->isOpen())
        return;
    // A cancelled commit removes the temporary file at once.
    m_pFile->cancelWriting();
    m_pFile->commit();
}

QString File::ErrorString() const
{
    return m_pFile->errorString();
}

QIODevice* File::Device() const
{
    return m_pFile.get();
}

} // namespace CsvWriter
