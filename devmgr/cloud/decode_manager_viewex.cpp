/*
 * Gives the table four button positions, numbered 0 to 3.
 */
#include "decode_manager_viewex.h"

DecodeManagerViewEx::DecodeManagerViewEx(QWidget* parent)
    : DevOpTableView(4, parent)
{
    SetButtons({0, 1, 2, 3});
}
