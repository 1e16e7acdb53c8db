/*
 * Sets the inherited edit up once, in its constructor; the maximum goes before the minimum.
 */
#include "devaddredit.h"

DevAddrEdit::DevAddrEdit(QWidget* parent)
    : CustomEdit(parent)
{
    SetInputLimit(1, 128, 1);
}
