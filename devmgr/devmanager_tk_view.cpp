#include "devmanager_tk_view.h"

DevManagerTKView::DevManagerTKView(QWidget* parent)
    : DevOpTableView(4, parent)
{
}

QString DevManagerTKView::ZoneTip(int nZone) const
{
    switch (nZone) {
    case 1:
        return tr("Edit");
    case 2:
        return tr("Delete");
    case 3:
        return tr("Remote");
    case 4:
        return tr("Channel Name");
    default:
        return QString();
    }
}
