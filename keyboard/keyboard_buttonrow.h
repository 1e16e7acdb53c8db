#pragma once
// The OK and Cancel row at the foot of the keyboard's dialogs.

#include <QCoreApplication>

class QBoxLayout;
class QPushButton;
class QWidget;

class KeyboardButtonRow
{
    Q_DECLARE_TR_FUNCTIONS(KeyboardButtonRow)
public:
    // Adds the row (a spacer, "OK", "Cancel") to the layout; OK is the
    // dialog's default button and carries the style sheet's name of the
    // main button.
    static void Add(QWidget* pDlg, QBoxLayout* pLayout, QPushButton*& pOk, QPushButton*& pCancel);
};
