#include "framework/demo_names.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {

const char* const kContext = "DemoNames";

// Only these names are translated: a name the user gives stays as typed.
const char* const kNames[] = {
    QT_TRANSLATE_NOOP("DemoNames", "Remote Domain"),
};

} // namespace

QString DemoNames::Shown(const std::string& strName)
{
    for (const char* pszName : kNames) {
        if (strName == pszName)
            return QCoreApplication::translate(kContext, pszName);
    }
    return QString::fromStdString(strName);
}
