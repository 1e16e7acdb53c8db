#pragma once
// Shows the QR code that leads to the help videos. Opened modally from the
// title bar menu ("Help The Video"); fixed at 400 x 300.

#include "framework/dialogex.h"

namespace Ui {
class HelpVideoDlg;
}

class HelpVideoDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit HelpVideoDlg(QWidget* parent = nullptr);
    ~HelpVideoDlg() override;

private:
    Ui::HelpVideoDlg* m_pUi = nullptr;
};
