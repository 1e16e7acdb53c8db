#pragma once
// The table view of the decoder list: three operation pictures per row
// (Edit, Delete, Remote), no tool tips.

#include "dev_optableview.h"

class DecodeViewEx : public DevOpTableView
{
    Q_OBJECT
public:
    explicit DecodeViewEx(QWidget* parent = nullptr);
};
