#include "patrol_list.h"

QString PatrolList::StreamTypeName(unsigned nType)
{
    switch (nType) {
    case 0:
        return tr("Main");
    case 1:
        return tr("Sub");
    case 2:
        return tr("Third");
    case 10:
        return tr("AutoStream");
    default:
        return QString();
    }
}
