#include "keyboard/keyboard_buttonrow.h"

#include "framework/txt_rc.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

void KeyboardButtonRow::Add(QWidget* pDlg, QBoxLayout* pLayout, QPushButton*& pOk, QPushButton*& pCancel)
{
    auto* pButtons = new QHBoxLayout();
    pButtons->setObjectName(QStringLiteral("horizontalLayout"));
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pOk = new QPushButton(tr("OK"), pDlg);
    pCancel = new QPushButton(tr("Cancel"), pDlg);
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
    pOk->setObjectName(QStringLiteral("btnPublic"));
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(pOk);
}
