#pragma once
// A page's own full screen (TabFullScreen builds on it): the form leaves
// its page as a frameless window over the screen that shows its parent,
// and returns into the page's
// layout. Enter first, ShowOverScreen after a short delay (the window must
// exist first), Leave to return.

#include <functional>

class QWidget;

namespace FormFullScreen {

// Makes the form a frameless top-level window (not shown yet).
void Enter(QWidget* pForm);
// Shows it full screen over the screen of its parent (the primary screen
// without one), and activates it once its window is exposed.
void ShowOverScreen(QWidget* pForm);
// Activates the form's window: at once when it is exposed, else at its
// first exposure if the form has not been hidden meanwhile (a window left
// before it was mapped is never focused), see WindowFront::Activate.
void Activate(QWidget* pForm);
// Back into the parent's layout, shown normally. A window that a window
// manager framed is withdrawn first and goes back once the manager has let
// it go (at most a second later): placed back at once, it would be taken
// out of the page again by the manager's late handling of the withdrawal
// (unmapped, or made a top-level of its own). Entering again before that
// cancels the return. fnBack, if given, runs once the form is back.
void Leave(QWidget* pForm, std::function<void()> fnBack = {});

} // namespace FormFullScreen
