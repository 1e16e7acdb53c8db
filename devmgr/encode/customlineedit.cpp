#include "customlineedit.h"

CustomLineEdit::CustomLineEdit()
    : QLineEdit(nullptr)
{
}

CustomLineEdit::~CustomLineEdit() = default;

void CustomLineEdit::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    QLineEdit::mousePressEvent(event);
}
