#pragma once
// The contact dialog: hotline, two messaging accounts with their QR codes
// and technical support, each in a framed panel.

#include "framework/dialogex.h"

namespace Ui {
class CustomerServiceDlg;
}

class CustomerServiceDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit CustomerServiceDlg(QWidget* parent = nullptr);
    ~CustomerServiceDlg() override;

    QWidget* Form(const char* pszName) const;

private:
    Ui::CustomerServiceDlg* m_pUi = nullptr;
};
