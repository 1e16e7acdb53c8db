#pragma once
// The table view of the cloud device lists: three painted operation buttons
// per row in the operation column (Edit, Delete, Remote). Press and hover
// share one zone table taken from the painted positions; the per-row state
// grows with the rows.

#include "devmgr/dev_optableview.h"

class DecodeManagerViewEx : public DevOpTableView
{
    Q_OBJECT
public:
    explicit DecodeManagerViewEx(QWidget* parent = nullptr);
};
