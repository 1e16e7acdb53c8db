#pragma once
// Mouse geometry of a frameless dialog: which resize zone a cursor position
// falls in, the cursor that shows it, and the geometry a drag from a zone
// asks for, where a dialog or a notice opens. Pure functions over global
// coordinates, and PlaceOnOpen that applies one to a dialog.

#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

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

// Where a dialog opens: at least as large as its content (szContent, an
// invalid size for none), at most as large as the screen area rcAvailable,
// centred on the window rcAnchor (on rcAvailable when rcAnchor is not
// valid) and kept inside rcAvailable.
QRect OpeningGeometry(const QRect& rcAnchor, const QRect& rcAvailable, const QSize& szDialog,
                      const QSize& szContent);

// Top-left corner of a notice of size szNotice at the bottom-right corner of
// the window rcAnchor: beside its right edge, else below its bottom edge,
// when rcAvailable has room there, else nMargin pixels inside the corner;
// kept inside rcAvailable.
QPoint NoticeCorner(const QRect& rcAnchor, const QRect& rcAvailable, const QSize& szNotice, int nMargin);

// The area the top-level window of pWindow takes on the screen, the frame
// of its window manager included. QWidget::frameGeometry keeps the frame
// margins read when the window last moved or resized; read while the
// manager was still framing it (a 1 x 1 frame) they stay wrong until the
// window moves again. The platform window reads them again when the manager
// changes them; a rectangle that does not hold the window is no frame.
QRect ShownFrame(const QWidget* pWindow);

// Gives a top-level dialog that nobody has placed the geometry of
// OpeningGeometry over its parent's window (none: the window the operator
// works in, MyMessagBox::AnchorWindow, else the screen under the cursor), its layout's minimum size as its content.
// A fixed-size dialog keeps its size. Once placed (or moved) a dialog keeps
// its position at its next openings.
void PlaceOnOpen(QWidget* pDialog);

// The top-level dialog shown last, while it stays visible (null otherwise):
// the program's frameless dialogs bypass the window manager and may never
// get the focus, so the one open over the others is the one shown last.
// The first call starts following the dialogs that show.
QWidget* LastShownDialog();

} // namespace DialogGeometry
