/*
 * Hands the parent to CustomBtn and adds no behaviour of its own.
 */
#include "customcombtn.h"

CustomComBtn::CustomComBtn(QWidget* parent)
    : CustomBtn(parent)
{
}
