/*
 * Shifts a window's corner so that the window lies within the available area of its screen.
 */
#include "map_types.h"

#include <QGuiApplication>
#include <QScreen>

namespace MapLimits {

QPoint InsideScreen(const QRect& rcWnd)
{
    QScreen* pScreen = QGuiApplication::screenAt(rcWnd.topLeft());
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return rcWnd.topLeft();
    const QRect rcAvail = pScreen->availableGeometry();
    // QRect::right() is left + width - 1, hence the + 1. On a screen from 0 to 1919 a window 400
    // wide at 1700 moves to 1520. The outer max keeps the left edge visible when the window is too
    // wide.
    const int nX = std::max(rcAvail.left(), std::min(rcWnd.left(), rcAvail.right() + 1 - rcWnd.width()));
    const int nY = std::max(rcAvail.top(), std::min(rcWnd.top(), rcAvail.bottom() + 1 - rcWnd.height()));
    return QPoint(nX, nY);
}

} // namespace MapLimits
