/*
 * Shows the alarm plans and runs the actions on them. Refresh reads plans and template names from
 * the service into the list the model works on. Adding and editing open the wizard, while
 * deleting, enabling and disabling send the checked ids as one batch and end in ReportBatch, which
 * shows the outcome and reloads.
 */
#include "alarmconfig_plan.h"

#include "alarmconfig_dialog.h"
#include "alarmconfig_planmodel.h"
#include "alarmconfig_listparts.h"
#include "plan_notice.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "svc/servicemanager.h"

namespace {

// Each name must match an on_<name>_clicked slot, or the button does nothing. Enable and Disable
// depend on the same right.
const AlarmConfigList::ButtonSpec kButtons[] = {
    {"btnAdd", QT_TRANSLATE_NOOP("AlarmConfigPlan", "Add"), "add", "AlarmAddPlan"},
    {"btnEdit", QT_TRANSLATE_NOOP("AlarmConfigPlan", "Edit"), "edit", "AlarmModifyPlan"},
    {"btnDel", QT_TRANSLATE_NOOP("AlarmConfigPlan", "Delete"), "del", "AlarmDelPlan"},
    {"btnEnable", QT_TRANSLATE_NOOP("AlarmConfigPlan", "Enable"), "enable", "AlarmEnablePlan"},
    {"btnDisable", QT_TRANSLATE_NOOP("AlarmConfigPlan", "Disable"), "disable", "AlarmEnablePlan"},
};

} // namespace

AlarmConfigPlan::AlarmConfigPlan(QWidget* parent) : AlarmConfigListPage(parent)
{
    setObjectName(QStringLiteral("AlarmConfigPlan"));
    resize(969, 623);
    Setup("AlarmConfigPlan", kButtons, sizeof(kButtons) / sizeof(kButtons[0]));
    // The model gets the address of m_lstPlan, so Refresh changes that list in place.
    m_pModel = new AlarmConfigPlanModel(Table(), &m_lstPlan);
    ShowModel(m_pModel);
}

void AlarmConfigPlan::Refresh()
{
    Reload([this] {
        // Cleared before the read, so a failed one leaves an empty list rather than old plans.
        m_lstPlan.clear();
        CServiceManager* pSvc = CServiceManager::GetInstance();
        std::list<CAlarmPlanInfo> lstPlan;
        const int nRet = pSvc->AlarmGetAllPlans(lstPlan);
        if (nRet != 0)
            return nRet;
        QHash<qint64, QString> mapTemplate;
        std::list<CPlanTemplateInfo> lstTemplate;
        // A failure here is not returned: the plans still show, with an empty name map.
        if (pSvc->TemplateGetAll(lstTemplate) == 0) {
            for (const CPlanTemplateInfo& oTpl : lstTemplate)
                mapTemplate.insert(oTpl.m_lId, QString::fromStdString(oTpl.m_strName));
        }
        m_lstPlan = QList<CAlarmPlanInfo>(lstPlan.begin(), lstPlan.end());
        m_pModel->SetTemplateNames(mapTemplate);
        return 0;
    });
}

void AlarmConfigPlan::OpenWizard(qint64 lPlanId)
{
    AlarmConfigDialog oDlg(lPlanId, this);
    RunEditor(oDlg, oDlg.LoadResult());
}

void AlarmConfigPlan::on_btnAdd_clicked()
{
    // No plan has been chosen, so -1 goes to the wizard in place of an id.
    OpenWizard(-1);
}

void AlarmConfigPlan::on_btnEdit_clicked()
{
    if (m_pModel->Checked().size() != 1) {
        PlanNotice::Warn(tr("Please select one item."));
        return;
    }
    // Goes through the loaded plans, so a checked id that is not among them opens nothing.
    for (const CAlarmPlanInfo& oPlan : m_lstPlan) {
        if (m_pModel->Checked().contains(oPlan.m_lPlanId)) {
            OpenWizard(oPlan.m_lPlanId);
            return;
        }
    }
}

void AlarmConfigPlan::ReportBatch(int nRet, std::list<CBatchTaskResult>& lstItem)
{
    // nRet covers the call as a whole, and the results of single items are shown only when it is
    // 0. The list is reloaded in both cases, which also unchecks the rows.
    if (nRet != 0)
        PlanNotice::WarnCode(nRet);
    else
        PopInfo::GetInstance()->ShowErrCode(lstItem, false);
    Refresh();
}

void AlarmConfigPlan::on_btnDel_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        PlanNotice::Warn(tr("Please select at least one item."));
        return;
    }
    // Any answer other than 1 leaves the plans alone.
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                             tr("Deleting the plan(s) may affect existing services. Continue?"))
        != 1)
        return;
    // A separate list, because the service call takes it by reference and ReportBatch then reads
    // the results from the same object.
    std::list<CBatchTaskResult> lstItem = CheckedItems();
    ReportBatch(CServiceManager::GetInstance()->AlarmDelPlan(lstItem), lstItem);
}

void AlarmConfigPlan::EnablePlans(int enable)
{
    if (m_pModel->Checked().isEmpty()) {
        PlanNotice::Warn(tr("Please select at least one item."));
        return;
    }
    std::list<CBatchTaskResult> lstItem = CheckedItems();
    ReportBatch(CServiceManager::GetInstance()->AlarmEnablePlan(enable, lstItem), lstItem);
}

void AlarmConfigPlan::on_btnEnable_clicked()
{
    EnablePlans(1);
}

void AlarmConfigPlan::on_btnDisable_clicked()
{
    EnablePlans(0);
}
