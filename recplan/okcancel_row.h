#pragma once
// The button row of the schedule dialogs: a stretch, "OK" and "Cancel".

#include <QPair>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace OkCancelRow {

// Appends the row to the layout; the buttons are children of the dialog.
QPair<QPushButton*, QPushButton*> Add(QWidget* pDialog, QBoxLayout* pLayout);

} // namespace OkCancelRow
