#pragma once
// A main action button of the button family, styled by the application style sheet
// through its class name.

#include "custombtn.h"

class CustomMainBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomMainBtn(QWidget* parent = nullptr);
};
