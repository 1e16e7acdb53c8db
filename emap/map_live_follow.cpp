/*
 * Reports a view's Show and Hide events as viewShown, and shows or hides a live window to match
 * through Follow.
 */
#include "map_live_follow.h"

#include <QEvent>
#include <QWidget>

MapLiveFollow::MapLiveFollow(QWidget* pView)
    : QObject(pView)
{
    pView->installEventFilter(this);
}

bool MapLiveFollow::Follow(QWidget* pWnd, bool bViewShown)
{
    if (!pWnd)
        return false;
    if (!bViewShown)
        pWnd->hide();
    else if (pWnd->isHidden())
        pWnd->show();
    return !pWnd->isHidden();
}

bool MapLiveFollow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::Show)
            emit viewShown(true);
        else if (event->type() == QEvent::Hide)
            emit viewShown(false);
    }
    // The event is only observed; the view still gets it.
    return QObject::eventFilter(watched, event);
}
