#include "trees/keywordedit.h"

#include <QKeyEvent>

KeywordEdit::KeywordEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void KeywordEdit::keyPressEvent(QKeyEvent* event)
{
    // QLineEdit reports returnPressed and lets the key go on to the dialog.
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}
