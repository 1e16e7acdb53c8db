#pragma once
// The window in front and the windows opened over it. Every message box,
// file dialog and picker opens as a transient child of the window the
// operator works in (the active modal dialog when there is one), is raised
// above it and takes the keyboard. The program's own dialogs bypass the
// window manager, and a window the manager stacks cannot stand above one
// that bypasses it: a window opened over such a dialog bypasses the manager
// as well.

class QWidget;

namespace WindowFront {

// The window the operator works in: the active modal dialog, else the
// window with the keyboard, the dialog shown last, the active window, the
// main window; null when none shows.
QWidget* Current();

// True when the window of pWidget bypasses the window manager.
bool Bypasses(const QWidget* pWidget);

// The window a new top-level window of pOpener opens over: the active modal
// dialog when there is one (other than pWindow), else pOpener's window, else
// Current().
QWidget* FrontFor(const QWidget* pWindow, QWidget* pOpener);

// Before pWindow (a top-level window, not shown yet) shows: makes it the
// transient child of FrontFor(pWindow, pOpener), with its own window flags
// and the manager bypassed as its front window does, and raises and
// activates it each time it shows (RaiseOnShow).
void OpenOver(QWidget* pWindow, QWidget* pOpener = nullptr);

// Each time pWindow shows, it is raised and activated, and once more when
// mapped (a window manager may have stacked it by then). Installed once.
void RaiseOnShow(QWidget* pWindow);

// Raises and activates pWindow now and once more after the events queued.
void Raise(QWidget* pWindow);

// Activates the window of pWidget: at once when it shows and is exposed,
// else at its first exposure if it has not been hidden in the meantime.
// Asked before the window is mapped, Qt defers the X activation to the map
// notice, and a window hidden or closed before that notice is handled would
// get the input focus while unmapped (BadMatch). Every activation of ours
// goes through here.
void Activate(QWidget* pWidget);

} // namespace WindowFront
