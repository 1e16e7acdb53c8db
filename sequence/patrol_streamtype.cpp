#include "patrol_list.h"

#include <QCoreApplication>

// Kept in a library of its own (sequence_streams): the widget library names
// streams with it and sits below the step table.
QString PatrolList::StreamTypeName(int nStream)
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
