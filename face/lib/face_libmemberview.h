#pragma once
// The face member table's view: its Operation column is column 10.

#include "widgets/tables/optable_view.h"

class FaceLibMemberViewEx : public OpTableViewEx
{
    Q_OBJECT
public:
    enum { OPERATION_COLUMN = 10 };

    explicit FaceLibMemberViewEx(QWidget* parent = nullptr)
        : OpTableViewEx(OPERATION_COLUMN, parent)
    {
    }
};
