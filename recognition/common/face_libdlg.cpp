#include "recognition/common/face_libdlg.h"

#include "recognition/common/face_notice.h"
#include "framework/txt_rc.h"
#include "widgets/inputs/customedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FaceLibDlg::FaceLibDlg(bool bVehicle, const QString& strName, QWidget* parent)
    : DialogEx(parent)
{
    resize(318, 192);
    setMinimumSize(318, 192);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setContentsMargins(9, 30, 9, 9);
    pMain->addItem(new QSpacerItem(20, 29, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    pRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pForm = new QFormLayout;
    pForm->setObjectName(QStringLiteral("formLayout"));
    pForm->setVerticalSpacing(10);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QStringLiteral("label_2"));
    m_pEdit = new CustomEdit(this);
    m_pEdit->setObjectName(QStringLiteral("lineEdit"));
    pForm->addRow(m_pLabel, m_pEdit);
    pRow->addLayout(pForm);
    pRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pMain->addLayout(pRow);
    pMain->addItem(new QSpacerItem(20, 29, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pButtons = new QHBoxLayout;
    pButtons->setObjectName(QStringLiteral("horizontalLayout"));
    pButtons->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pMain->addLayout(pButtons);
    connect(m_pBtnOk, &QPushButton::clicked, this, &FaceLibDlg::on_btnOK_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &FaceLibDlg::on_btnCancel_clicked);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));

    m_pEdit->SetInputLimit(1, 20, 1);
    TxtRc::SetDefaultButton(m_pBtnOk);
    if (bVehicle) {
        SetTitle(tr("Vehicle Library"));
        m_pLabel->setText(tr(" Library Name"));
    } else {
        SetTitle(tr("Face Library"));
        m_pLabel->setText(tr("Library Name"));
    }
    m_pEdit->setText(strName);
}

QString FaceLibDlg::GetName() const
{
    return m_pEdit->text();
}

void FaceLibDlg::on_btnOK_clicked()
{
    if (m_pEdit->text().isEmpty()) {
        FaceNotice::Warn(tr("Please enter a name."));
        return;
    }
    accept();
}

void FaceLibDlg::on_btnCancel_clicked()
{
    reject();
}
