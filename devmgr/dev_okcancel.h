#pragma once
// The OK/Cancel row of the device dialogs: a stretch, then OK ("btnPublic",
// the default button) and Cancel ("btnCancel").

class QBoxLayout;
class QHBoxLayout;
class QPushButton;

namespace DevOkCancel {

// Appends the row of the two buttons to pLayout; returns the row.
QHBoxLayout* AddRow(QBoxLayout* pLayout, QPushButton* pOk, QPushButton* pCancel);

} // namespace DevOkCancel
