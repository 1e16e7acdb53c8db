#pragma once
// Pastes into a line edit are taken whole or refused whole: a paste that the
// edit's length limit or validator would cut or reject changes nothing and
// shows a notice naming the rule, from the keyboard and from the right-click
// menu alike. CustomEdit does this itself; Install gives it to a plain
// QLineEdit.

#include <QString>

#include <functional>

class QLineEdit;
class QMenu;

namespace PasteGuard {

// Whether pasting strText at the edit's cursor (over its selection) keeps all
// of it: within maxLength() and not refused by the validator.
bool Fits(const QLineEdit* pEdit, const QString& strText);
// The edit's standard context menu, whose paste checks the clipboard first and
// calls onRefused instead of pasting when it does not fit. The caller owns it.
QMenu* CreateMenu(QLineEdit* pEdit, const std::function<void()>& onRefused);
// "Enter at most %1 characters." for the edit's maxLength().
QString LengthRule(const QLineEdit* pEdit);
// Guards the paste keys and the context menu of pEdit; a refusal shows
// strRule (the length rule when empty).
void Install(QLineEdit* pEdit, const QString& strRule = QString());

} // namespace PasteGuard
