#include "stream_names.h"

#include <QCoreApplication>

namespace StreamNames {

// The texts keep the context of the sequence step table that showed them first.
QString Name(int nStream)
{
    switch (nStream) {
    case 0:
        return QCoreApplication::translate("PatrolList", "Main");
    case 1:
        return QCoreApplication::translate("PatrolList", "Sub");
    case 2:
        return QCoreApplication::translate("PatrolList", "Third");
    case 10:
        return QCoreApplication::translate("PatrolList", "AutoStream");
    default:
        return QString();
    }
}

} // namespace StreamNames
