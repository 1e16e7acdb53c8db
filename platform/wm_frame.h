#pragma once
// Whether a window manager holds a top-level window in a frame of its own.
// A window the program withdraws stays in that frame until the manager
// handles the withdrawal; whoever places the window elsewhere first must
// wait for that, or the manager's late reparenting and unmapping undo it.

#include <QPoint>
#include <QtGlobal>

namespace WmFrame {

// True while the X window wid is a child of a window other than the root
// (a manager's frame). False off X11, for an unknown window, or for a window
// that is not a top-level of the root.
bool IsFramed(quintptr wid);

// Where the X server has the top-left corner of window wid, in root
// coordinates (Qt's own figure can lag behind the manager's placing).
// False off X11 or for an unknown window.
bool RootPosition(quintptr wid, QPoint& pt);

} // namespace WmFrame
