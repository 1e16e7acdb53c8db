#include "okcancel_row.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPushButton>

QPair<QPushButton*, QPushButton*> OkCancelRow::Add(QWidget* pDialog, QBoxLayout* pLayout)
{
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    auto* pOk = new QPushButton(QCoreApplication::translate("OkCancelRow", "OK"), pDialog);
    auto* pCancel = new QPushButton(QCoreApplication::translate("OkCancelRow", "Cancel"), pDialog);
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
    return qMakePair(pOk, pCancel);
}
