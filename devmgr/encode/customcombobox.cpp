#include "customcombobox.h"

CustomComboBox::CustomComboBox()
    : QComboBox(nullptr)
{
}

CustomComboBox::~CustomComboBox() = default;

void CustomComboBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    QComboBox::mousePressEvent(event);
}

void CustomComboBox::wheelEvent(QWheelEvent* /*event*/)
{
}
