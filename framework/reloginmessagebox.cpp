#include "framework/reloginmessagebox.h"

#include "framework/dialogtitle.h"

#include "ui_reloginmessagebox.h"

ReloginMessageBox* ReloginMessageBox::s_pInstance = nullptr;

ReloginMessageBox::ReloginMessageBox(QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::ReloginMessageBox)
{
    m_pUi->setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::Dialog | Qt::FramelessWindowHint);
    // Only the box's own button answers it.
    m_pTitle->SetMaxBtnVisible(false);
    m_pTitle->SetCloseBtnHidden(true);
    m_pUi->icon->setObjectName(QStringLiteral("PopIcon"));
    m_pUi->label->setObjectName(QStringLiteral("Poplabel"));
    m_pUi->btnOK->setObjectName(QStringLiteral("btnOk"));
    m_pUi->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_pUi->btnCancel, &QPushButton::clicked, this, &ReloginMessageBox::sigCancelClicked);
    connect(m_pUi->btnOK, &QPushButton::clicked, this, &ReloginMessageBox::sigOKClicked);
}

ReloginMessageBox::~ReloginMessageBox()
{
    delete m_pUi;
}

ReloginMessageBox* ReloginMessageBox::GetInstance()
{
    if (!s_pInstance)
        s_pInstance = new ReloginMessageBox;
    return s_pInstance;
}

void ReloginMessageBox::ReleaseInstance()
{
    if (!s_pInstance)
        return;
    ReloginMessageBox* pBox = s_pInstance;
    s_pInstance = nullptr;
    pBox->hide();
    pBox->deleteLater();
}

void ReloginMessageBox::ShowMsg(int nKind, const QString& strText)
{
    ReloginMessageBox* pBox = GetInstance();
    pBox->SetMsg(nKind, strText);
    pBox->show();
}

void ReloginMessageBox::SetMsg(int nKind, const QString& strText)
{
    m_pUi->label->setText(strText);
    if (nKind == KindCancel) {
        m_pUi->btnOK->hide();
        m_pUi->btnCancel->show();
    } else if (nKind == KindOk) {
        m_pUi->btnOK->show();
        m_pUi->btnCancel->hide();
    }
}
