#include "csv_writer.h"

QString CsvWriter::Field(const QString& strField)
{
    QString strOut = strField;
    if (!strOut.isEmpty()) {
        const QChar c = strOut.at(0);
        if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
            || c == QLatin1Char('\t') || c == QLatin1Char('\r'))
            strOut.prepend(QLatin1Char('\''));
    }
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
