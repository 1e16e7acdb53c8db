#pragma once
// A secondary button of the button family, styled by the application style sheet
// through its class name.

#include "custombtn.h"

class CustomSecBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomSecBtn(QWidget* parent = nullptr);
};
