#include "recplan_template_rename.h"

#include "okcancel_row.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "widgets/inputs/customedit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

RecPlanTemplateRename::RecPlanTemplateRename(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("RecPlanTemplateRename"));
    resize(288, 108);
    setWindowTitle(tr("Rename Template"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addSpacing(30);
    m_pEdit = new CustomEdit(this);
    m_pEdit->setObjectName(QStringLiteral("lineEdit"));
    pLayout->addWidget(m_pEdit);
    const auto buttons = OkCancelRow::Add(this, pLayout);
    QPushButton* pOk = buttons.first;
    QPushButton* pCancel = buttons.second;
    connect(pOk, &QPushButton::clicked, this, &RecPlanTemplateRename::on_oOkBtn_clicked);
    connect(pCancel, &QPushButton::clicked, this, &RecPlanTemplateRename::on_oCancelBtn_clicked);
    pOk->setObjectName(QStringLiteral("btnPublic"));
    pCancel->setObjectName(QStringLiteral("btnPublic"));
    m_pEdit->SetInputLimit(1, 64, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultButton(pOk);
}

void RecPlanTemplateRename::SetName(const QString& strName)
{
    m_pEdit->setText(strName);
}

QString RecPlanTemplateRename::GetName() const
{
    return m_pEdit->text();
}

void RecPlanTemplateRename::on_oOkBtn_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    // A template needs a name: an empty one is refused here, and the dialog stays.
    if (m_pEdit->text().trimmed().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please enter a template name.")));
        return;
    }
    accept();
}

void RecPlanTemplateRename::on_oCancelBtn_clicked()
{
    close();
}
