#include "dev_okcancel.h"

#include "framework/txt_rc.h"

#include <QBoxLayout>
#include <QPushButton>

QHBoxLayout* DevOkCancel::AddRow(QBoxLayout* pLayout, QPushButton* pOk, QPushButton* pCancel)
{
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    pOk->setObjectName(QStringLiteral("btnPublic"));
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
    TxtRc::SetDefaultButton(pOk);
    return pButtons;
}
