/*
 * Passes the parent on to CustomBtn and sets nothing else.
 */
#include "widgets/customcombtn.h"

CustomComBtn::CustomComBtn(QWidget* parent)
    : CustomBtn(parent)
{
}
