#pragma once
// Paints the Edit and Delete icons of the face member table.

#include "widgets/tables/optable_delegate.h"

class FaceLibMemberViewEx;

class FaceLibMemberDelegate : public OpTableDelegate
{
    Q_OBJECT
public:
    using OpTableDelegate::OpTableDelegate;
};
