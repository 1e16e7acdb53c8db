/*
 * Passes the parent on to CustomBtn and sets nothing else.
 */
#include "widgets/customsecbtn.h"

CustomSecBtn::CustomSecBtn(QWidget* parent)
    : CustomBtn(parent)
{
}
