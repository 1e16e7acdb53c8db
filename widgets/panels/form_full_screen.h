#pragma once
// A page's own full screen (TabFullScreen builds on it): the form leaves
// its page as a frameless window over the screen that shows its parent,
// and returns into the page's
// layout. Enter first, ShowOverScreen after a short delay (the window must
// exist first), Leave to return.

class QWidget;

namespace FormFullScreen {

// Makes the form a frameless top-level window (not shown yet).
void Enter(QWidget* pForm);
// Shows it full screen over the screen of its parent (the primary screen
// without one).
void ShowOverScreen(QWidget* pForm);
// Back into the parent's layout, shown normally.
void Leave(QWidget* pForm);

} // namespace FormFullScreen
