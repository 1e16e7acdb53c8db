#pragma once
// Base of the program's push-button family. Its look comes from the
// application style sheet.

#include <QPushButton>

class CustomBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomBtn(QWidget* parent = nullptr);
};
