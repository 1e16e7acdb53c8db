#pragma once
// The look of the program's dialogs for dialogs that are not DialogEx (Qt's
// file choosers and colour pickers, plain QDialogs): no frame of the window
// manager, the program's title bar (DialogTitle) across the top 30 pixels
// with the dialog's window title and a close button that rejects it, the
// content below it, the style sheet's dialog background ("DialogBK" unless
// it has a name of its own). Dragged by the title bar.

class DialogTitle;
class QDialog;
class QWidget;

namespace DialogLook {

// Before the dialog shows; a second call changes nothing.
void Apply(QDialog* pDialog);

// The title bar Apply gave the dialog; null without one.
DialogTitle* TitleOf(const QDialog* pDialog);

// A drop shadow below and right of a frameless window: a window of its own
// that follows it (shown, moved, resized, hidden with it), shaped to the
// strip outside the window, which takes no input and no focus. Apply and
// DialogEx give it to every frameless dialog; a second call changes nothing.
void AddShadow(QWidget* pWindow);

// The shadow's window; null without one.
QWidget* ShadowOf(const QWidget* pWindow);

} // namespace DialogLook
