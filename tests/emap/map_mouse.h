#pragma once
// Mouse input on a map view's viewport, sent as the window system gives it.

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace emap_test {

// A double click: press, release, double click, release.
inline void DoubleClick(QWidget* pViewport, const QPoint& pt)
{
    for (QEvent::Type eType : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = eType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent oEvent(eType, pt, pViewport->mapToGlobal(pt), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(pViewport, &oEvent);
    }
}

} // namespace emap_test
