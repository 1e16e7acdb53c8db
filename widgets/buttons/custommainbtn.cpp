/*
 * Takes its whole behaviour from CustomBtn and passes the parent on.
 */
#include "custommainbtn.h"

CustomMainBtn::CustomMainBtn(QWidget* parent)
    : CustomBtn(parent)
{
}
