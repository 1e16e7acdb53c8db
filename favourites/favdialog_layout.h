#pragma once
// The frame of the favourites selection dialogs: 328 x 380, below the title a
// "frame_1" with a 14-pixel margin round the frame of the dialog's panel,
// then the styled button bar.

class DialogEx;
class QFrame;

namespace FavDialogLayout {

// Gives pDialog its layout and body; returns the panel's frame, whose
// layout (no margins) takes the panel.
QFrame* AddPanelFrame(DialogEx* pDialog);
// Appends the empty button bar "frame_2" below the body.
QFrame* AddButtonBar(DialogEx* pDialog);

} // namespace FavDialogLayout
