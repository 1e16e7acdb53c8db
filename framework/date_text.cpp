/*
 * Formats days through one shared pattern; stored birthdays are parsed by CCommonUtil first, and
 * an invalid date gives empty text.
 */
#include "framework/date_text.h"

#include "svc/commonutil.h"

#include <QDate>

namespace DateText {

QString Format()
{
    return QStringLiteral("yyyy/MM/dd");
}

QString Date(const QDate& date)
{
    return date.isValid() ? date.toString(Format()) : QString();
}

QString Birthday(const std::string& strStored)
{
    return Date(CCommonUtil::GetDateByStr(QString::fromStdString(strStored)));
}

} // namespace DateText
