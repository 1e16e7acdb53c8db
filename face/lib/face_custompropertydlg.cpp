#include "face/lib/face_custompropertydlg.h"

#include "recognition/common/face_notice.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FaceCustomPropertyDlg::FaceCustomPropertyDlg(CCustomProperty* pProperty, QWidget* parent)
    : DialogEx(parent)
{
    resize(320, 194);
    SetTitle(tr("Custom Attribute"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setContentsMargins(9, 30, 9, 9);
    pMain->addItem(new QSpacerItem(20, 41, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    pRow->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    auto* pForm = new QFormLayout;
    pForm->setObjectName(QStringLiteral("formLayout"));
    auto* pLabel = new QLabel(tr("Attribute Name"), this);
    pLabel->setObjectName(QStringLiteral("label"));
    m_pEdit = new CustomEdit(this);
    m_pEdit->setObjectName(QStringLiteral("lineEdit"));
    pForm->addRow(pLabel, m_pEdit);
    pRow->addLayout(pForm);
    pRow->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    pMain->addLayout(pRow);
    pMain->addItem(new QSpacerItem(20, 41, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pButtons = new QHBoxLayout;
    pButtons->setObjectName(QStringLiteral("horizontalLayout"));
    pButtons->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pButtons->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pMain->addLayout(pButtons);
    connect(m_pBtnOk, &QPushButton::clicked, this, &FaceCustomPropertyDlg::on_btnOK_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &FaceCustomPropertyDlg::on_btnCancel_clicked);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pEdit->SetInputLimit(1, 20, 1);
    TxtRc::SetDefaultButton(m_pBtnOk);
    if (pProperty)
        m_oProperty = *pProperty;
    m_pEdit->setText(QString::fromStdString(m_oProperty.m_strName));
}

void FaceCustomPropertyDlg::on_btnOK_clicked()
{
    if (m_pEdit->text().isEmpty()) {
        FaceNotice::Warn(tr("Please enter a name."));
        return;
    }
    m_oProperty.m_strName = m_pEdit->text().toStdString();
    const int nRet = CServiceManager::GetInstance()->FaceEditProperty(m_oProperty);
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return;
    }
    accept();
}

void FaceCustomPropertyDlg::on_btnCancel_clicked()
{
    reject();
}
