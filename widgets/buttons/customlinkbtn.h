#pragma once
// A link-like button of the button family, styled by the application style sheet
// through its class name.

#include "custombtn.h"

class CustomLinkBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomLinkBtn(QWidget* parent = nullptr);
};
