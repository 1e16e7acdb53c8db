#pragma once
// The section titles of the screen control forms: a short vertical line
// followed by the title text.

class QHBoxLayout;
class QString;
class QWidget;

// A new row holding the line and the label (object names as given) and a
// stretch; parent owns the widgets.
QHBoxLayout* NewSectionTitle(QWidget* parent, const char* lineName, const char* labelName, const QString& strText);
