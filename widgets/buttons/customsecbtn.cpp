/*
 * Adds nothing to CustomBtn but a class name of its own.
 */
#include "customsecbtn.h"

CustomSecBtn::CustomSecBtn(QWidget* parent)
    : CustomBtn(parent)
{
}
