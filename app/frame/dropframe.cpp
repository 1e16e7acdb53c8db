/*
 * Turns a tile dropped on the frame into one of two signals. The tile's group name and number
 * travel as dynamic properties of the mime data, and HandleDrop alone decides between reordering,
 * moving and refusing.
 */
#include "dropframe.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

DropFrame::DropFrame(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setAcceptDrops(true);
}

int DropFrame::HandleDrop(const QMimeData* pData, bool bEmit)
{
    if (!pData)
        return 0;
    const QVariant vType = pData->property("type");
    bool bOk = false;
    const int nId = pData->property("id").toInt(&bOk);
    // A number that is absent or unreadable leaves bOk false, so the cast sees values from 0 to
    // PAGE_BTN_COUNT - 1.
    if (!bOk || nId < 0 || nId >= PAGE_BTN_COUNT)
        return 0;
    const auto enId = static_cast<PAGE_BTN_E>(nId);
    if (vType == QVariant(objectName())) {
        if (bEmit)
            emit drop_start_changepos(enId);
        return 1;
    }
    const QString strType = vType.toString();
    if (vType.type() == QVariant::String
        && (strType == QLatin1String("NormalCentralFrameBg") || strType == QLatin1String("BaseCentralFrameBg"))) {
        if (bEmit)
            emit drop_start(enId);
        return 2;
    }
    return 0;
}

void DropFrame::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void DropFrame::dropEvent(QDropEvent* event)
{
    if (HandleDrop(event->mimeData(), true) != 0)
        event->acceptProposedAction();
    else
        event->ignore();
}
