/*
 * Passes the parent on to QPushButton and sets nothing else.
 */
#include "widgets/custombtn.h"

CustomBtn::CustomBtn(QWidget* parent)
    : QPushButton(parent)
{
}
