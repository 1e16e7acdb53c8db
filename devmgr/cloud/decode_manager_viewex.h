#pragma once
// The table view of the cloud device lists on the page. The operation cell
// has four positions: rename (button 0) and remote configuration (button 2)
// carry pictures; positions 1 and 3 carry none and so are no buttons.

#include "devmgr/dev_optableview.h"

class DecodeManagerViewEx : public DevOpTableView
{
    Q_OBJECT
public:
    explicit DecodeManagerViewEx(QWidget* parent = nullptr);
};
