/*
 * Leaves all behaviour to CustomBtn; the constructor just forwards the parent.
 */
#include "customlinkbtn.h"

CustomLinkBtn::CustomLinkBtn(QWidget* parent)
    : CustomBtn(parent)
{
}
