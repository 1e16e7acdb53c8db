#pragma once
// Mouse input on a map view's viewport, sent as the window system gives it.

#include "emap/mapgraphicsitem.h"
#include "emap/mapwidget.h"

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

// A drag from a to b in ten steps.
inline void Drag(QWidget* pViewport, const QPoint& a, const QPoint& b)
{
    auto send = [pViewport](QEvent::Type eType, const QPoint& pt, Qt::MouseButton btn, Qt::MouseButtons held) {
        QMouseEvent oEvent(eType, pt, pViewport->mapToGlobal(pt), btn, held, Qt::NoModifier);
        QApplication::sendEvent(pViewport, &oEvent);
    };
    send(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i)
        send(QEvent::MouseMove, a + (b - a) * i / 10, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

// The centre of the spot's icon on the view's viewport.
inline QPoint ViewPosOf(MapWidget* pView, MapGraphicsItem* pItem)
{
    return pView->mapFromScene(pItem->scenePos()) + pItem->IconRect().center();
}

} // namespace emap_test
