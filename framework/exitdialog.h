#pragma once
// One-button notice that the program is already running.

#include "framework/dialogex.h"

namespace Ui {
class ExitDialog;
}

class ExitDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit ExitDialog(QWidget* parent = nullptr);
    ~ExitDialog() override;

private slots:
    void on_btnOK_clicked();

private:
    Ui::ExitDialog* m_pUi = nullptr;
};
