#include "decode_viewex.h"

DecodeViewEx::DecodeViewEx(QWidget* parent)
    : DevOpTableView(3, parent)
{
}
