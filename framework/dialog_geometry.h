#pragma once
// Mouse geometry of a frameless dialog: which resize zone a cursor position
// falls in, the cursor that shows it, and the geometry a drag from a zone
// asks for. Pure functions over global coordinates.

#include <QRect>
#include <QSize>
#include <Qt>

namespace DialogGeometry {

enum Zone
{
    ZoneNone = 0,
    ZoneTopLeft,
    ZoneBottomRight,
    ZoneBottomLeft,
    ZoneTopRight,
    ZoneLeft,
    ZoneRight,
    ZoneTop,
    ZoneBottom
};

// How far (inclusive) a cursor may be from the reference line one pixel
// inside each edge to count as on it: the outer 5 pixels of the dialog.
constexpr int kZoneTolerance = 3;

// The zone of a global cursor position over a dialog with the global
// geometry rcFrame; ZoneNone when the dialog cannot be resized.
Zone ZoneAt(const QRect& rcFrame, const QPoint& ptGlobal, bool bResizable);

Qt::CursorShape CursorOf(Zone zone);

// The geometry after the cursor has been dragged to ptGlobal from zone:
// each dragged edge follows the cursor, one pixel outside it. When the new
// width reaches a limit (>= maximum or <= minimum) the left edge stays where
// it is, likewise the top edge for the height; the size is then kept within
// the limits as QWidget::resize would.
QRect DraggedGeometry(const QRect& rcFrame, Zone zone, const QPoint& ptGlobal, const QSize& szMin,
                      const QSize& szMax);

} // namespace DialogGeometry
