#include "widgets/groupinfo.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "widgets/customedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GroupInfo::GroupInfo(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("GroupInfo"));
    setWindowTitle(tr("Name"));
    SetCanMaximize(false);
    resize(360, 160);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(22, kTitleHeight + 20, 22, 18);
    auto* pRow = new QHBoxLayout;
    auto* pLabel = new QLabel(tr("Name"), this);
    pRow->addWidget(pLabel);
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("editName"));
    m_pName->SetInputLimit(1, kMaxNameLength, 1);
    pRow->addWidget(m_pName, 1);
    pMain->addLayout(pRow);
    pMain->addStretch();
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnOk->setObjectName(QStringLiteral("btnOK"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pMain->addLayout(pButtons);
    QMetaObject::connectSlotsByName(this);
    // The style sheet's name for the OK button.
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    TxtRc::SetDefaultButton(m_pBtnOk);
}

GroupInfo::~GroupInfo() = default;

QString GroupInfo::GetName()
{
    return m_pName->text();
}

void GroupInfo::SetName(QString strName)
{
    m_pName->setText(strName);
    m_pName->selectAll();
}

void GroupInfo::on_btnOK_clicked()
{
    if (m_pName->text().trimmed().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The name cannot be empty.")));
        return;
    }
    accept();
}

void GroupInfo::on_btnCancel_clicked()
{
    reject();
}
