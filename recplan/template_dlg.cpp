/*
 * Hosts one RecPlanEdit and stores its template through the service. The editor's click_ok passes
 * a bool by reference, and OnClickOk answers through it, so that connection has to stay direct: a
 * queued call could not hand the result back. Escape is routed to OnCloseWindow and so meets the
 * same question about unsaved edits.
 */
#include "template_dlg.h"

#include "recplan_edit.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TemplateDlg::TemplateDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("TemplateDlg"));
    resize(672, 370);
    setWindowTitle(tr("Template Info"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(11, 11, 11, 11);
    pLayout->addSpacing(30);
    m_pEdit = new RecPlanEdit(this);
    m_pEdit->setObjectName(QStringLiteral("widget"));
    pLayout->addWidget(m_pEdit);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumWidth(1100);
    connect(m_pEdit, &RecPlanEdit::click_ok, this, &TemplateDlg::OnClickOk);
    m_pEdit->SetMode(1);
}

void TemplateDlg::OnClickOk(bool& bResult)
{
    const int rc = CServiceManager::GetInstance()->TempModifyElement(m_pEdit->m_editTemplate);
    if (rc == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Configuration succeeded")));
        bResult = true;
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc)));
    bResult = false;
}

// An unchanged template closes without a question, and any answer other than 1 drops the edits and
// closes. SaveTemplate runs last in the chain, so it is called only for changed edits the operator
// chose to keep.
void TemplateDlg::OnCloseWindow()
{
    // Unsaved edits are not lost unasked; a failed save keeps the dialog open.
    if (m_pEdit->IsTemplateChanged()
        && MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                                tr("The recording schedule has been changed. Save the settings?"))
            == 1
        && !m_pEdit->SaveTemplate())
        return;
    DialogEx::OnCloseWindow();
}

void TemplateDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        OnCloseWindow();
        return;
    }
    DialogEx::keyPressEvent(event);
}
