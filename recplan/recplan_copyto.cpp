#include "recplan_copyto.h"

#include "recplan_copypanel.h"

#include "okcancel_row.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

RecPlanCopyTo::RecPlanCopyTo(QList<qint64> ids, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("RecPlanCopyTo"));
    resize(305, 495);
    setWindowTitle(tr("Copy To"));
    RecPlanCopyPanel::SourceIds() = ids;
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(11, 11, 11, 11);
    pLayout->addSpacing(30);
    m_pPanel = new RecPlanCopyPanel(this);
    m_pPanel->setObjectName(QStringLiteral("oGroupPanel"));
    m_pPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pLayout->addWidget(m_pPanel);
    const auto buttons = OkCancelRow::Add(this, pLayout);
    QPushButton* pOk = buttons.first;
    QPushButton* pCancel = buttons.second;
    connect(pOk, &QPushButton::clicked, this, &RecPlanCopyTo::on_btnOk_clicked);
    connect(pCancel, &QPushButton::clicked, this, &RecPlanCopyTo::on_btnCancel_clicked);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    pOk->setObjectName(QStringLiteral("btnPublic"));
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(pOk);
}

void RecPlanCopyTo::GetSelectedChnIds(QList<qint64>& out)
{
    out.clear();
    QList<qint64> lstChecked;
    m_pPanel->GetCheckedChnIds(lstChecked, true, false);
    for (qint64 id : lstChecked) {
        if (!out.contains(id))
            out << id;
    }
}

void RecPlanCopyTo::on_btnOk_clicked()
{
    QList<qint64> lstChecked;
    if (m_pPanel->GetCheckedChnIds(lstChecked, true, false)) {
        accept();
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select a record.")));
}

void RecPlanCopyTo::on_btnCancel_clicked()
{
    reject();
}
