#pragma once
// A common button of the button family, styled by the application style sheet
// through its class name.

#include "custombtn.h"

class CustomComBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomComBtn(QWidget* parent = nullptr);
};
