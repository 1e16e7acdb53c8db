#include "decode_manager_viewex.h"

DecodeManagerViewEx::DecodeManagerViewEx(QWidget* parent)
    : DevOpTableView(3, parent)
{
}
