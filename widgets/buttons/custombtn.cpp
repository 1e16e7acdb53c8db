/*
 * Passes the parent to QPushButton and adds no further behaviour.
 */
#include "custombtn.h"

CustomBtn::CustomBtn(QWidget* parent)
    : QPushButton(parent)
{
}
