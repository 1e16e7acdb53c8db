#include "framework/exitdialog.h"

#include "framework/txt_rc.h"

#include "ui_exitdialog.h"

ExitDialog::ExitDialog(QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::ExitDialog)
{
    m_pUi->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    TxtRc::SetDefaultButton(m_pUi->btnOK);
    m_pUi->icon->setObjectName(QStringLiteral("PopIcon"));
    m_pUi->label->setObjectName(QStringLiteral("Poplabel"));
    m_pUi->btnOK->setObjectName(QStringLiteral("btnOk"));
}

ExitDialog::~ExitDialog()
{
    delete m_pUi;
}

void ExitDialog::on_btnOK_clicked()
{
    accept();
}
