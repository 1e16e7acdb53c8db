#include "alarmconfig_plan.h"

#include "alarmconfig_dialog.h"
#include "alarmconfig_planmodel.h"
#include "alarmconfig_listparts.h"
#include "plan_notice.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/tableviewex.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const AlarmConfigList::ButtonSpec kButtons[] = {
    {"btnAdd", QT_TRANSLATE_NOOP("AlarmConfigPlan", "Add"), "add", "AlarmAddPlan"},
    {"btnEdit", QT_TRANSLATE_NOOP("AlarmConfigPlan", "Edit"), "edit", "AlarmModifyPlan"},
    {"btnDel", QT_TRANSLATE_NOOP("AlarmConfigPlan", "Delete"), "del", "AlarmDelPlan"},
    {"btnEnable", QT_TRANSLATE_NOOP("AlarmConfigPlan", "Enable"), "enable", "AlarmEnablePlan"},
    {"btnDisable", QT_TRANSLATE_NOOP("AlarmConfigPlan", "Disable"), "disable", "AlarmEnablePlan"},
};

} // namespace

AlarmConfigPlan::AlarmConfigPlan(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigPlan"));
    resize(969, 623);
    const AlarmConfigList::Parts parts =
        AlarmConfigList::Build(this, "AlarmConfigPlan", kButtons, sizeof(kButtons) / sizeof(kButtons[0]));
    m_pSearch = parts.pSearch;
    m_pTable = parts.pTable;
    QMetaObject::connectSlotsByName(this);

    m_pModel = new AlarmConfigPlanModel(m_pTable, &m_lstPlan);
    m_pTable->setModel(m_pModel);
    m_pTable->setColumnWidth(0, 20);
    m_pTable->setColumnWidth(1, 150);
    m_pTable->setColumnWidth(2, 150);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    connect(m_pTable, &QAbstractItemView::entered, this, &AlarmConfigPlan::mouseEnterEncView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigPlan::onAlarmTableViewHeaderClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AlarmConfigPlan::onFilter);
}

AlarmConfigPlan::~AlarmConfigPlan()
{
    m_pTable->setModel(nullptr);
    delete m_pModel;
}

CustomIconBtn* AlarmConfigPlan::Button(const char* name) const
{
    return findChild<CustomIconBtn*>(QLatin1String(name));
}

void AlarmConfigPlan::Refresh()
{
    const int nScroll = m_pTable->verticalScrollBar()->value();
    m_lstPlan.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CAlarmPlanInfo> lstPlan;
    const int nRet = pSvc->AlarmGetAllPlans(lstPlan);
    if (nRet != 0) {
        // Nothing is shown, so nothing stays checked either.
        m_pModel->Checked().clear();
        m_pModel->Refresh();
        PlanNotice::WarnCode(nRet);
        return;
    }
    QHash<qint64, QString> mapTemplate;
    std::list<CPlanTemplateInfo> lstTemplate;
    if (pSvc->TemplateGetAll(lstTemplate) == 0) {
        for (const CPlanTemplateInfo& oTpl : lstTemplate)
            mapTemplate.insert(oTpl.m_lId, QString::fromStdString(oTpl.m_strName));
    }
    m_lstPlan = QList<CAlarmPlanInfo>(lstPlan.begin(), lstPlan.end());
    m_pModel->SetTemplateNames(mapTemplate);
    m_pModel->Refresh();
    m_pModel->Checked().clear();
    m_pTable->verticalScrollBar()->setValue(nScroll);
}

void AlarmConfigPlan::onAlarmTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->CheckAll();
}

void AlarmConfigPlan::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmConfigPlan::onFilter(QString str)
{
    m_pModel->Filter(str);
}

void AlarmConfigPlan::OpenWizard(qint64 lPlanId)
{
    AlarmConfigDialog oDlg(lPlanId, this);
    if (oDlg.LoadResult() != 0) {
        PlanNotice::WarnCode(oDlg.LoadResult());
        return;
    }
    if (oDlg.exec() == QDialog::Accepted)
        Refresh();
}

void AlarmConfigPlan::on_btnAdd_clicked()
{
    OpenWizard(-1);
}

void AlarmConfigPlan::on_btnEdit_clicked()
{
    if (m_pModel->Checked().size() != 1) {
        PlanNotice::Warn(tr("Please select one item."));
        return;
    }
    for (const CAlarmPlanInfo& oPlan : m_lstPlan) {
        if (m_pModel->Checked().contains(oPlan.m_lPlanId)) {
            OpenWizard(oPlan.m_lPlanId);
            return;
        }
    }
}

void AlarmConfigPlan::ReportBatch(int nRet, std::list<CBatchTaskResult>& lstItem)
{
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
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                             tr("Deleting the plan(s) may affect existing services. Continue?"))
        != 1)
        return;
    std::list<CBatchTaskResult> lstItem;
    for (qint64 lId : m_pModel->Checked()) {
        CBatchTaskResult oItem;
        oItem.lId = lId;
        lstItem.push_back(oItem);
    }
    ReportBatch(CServiceManager::GetInstance()->AlarmDelPlan(lstItem), lstItem);
}

void AlarmConfigPlan::EnablePlans(int enable)
{
    if (m_pModel->Checked().isEmpty()) {
        PlanNotice::Warn(tr("Please select at least one item."));
        return;
    }
    std::list<CBatchTaskResult> lstItem;
    for (qint64 lId : m_pModel->Checked()) {
        CBatchTaskResult oItem;
        oItem.lId = lId;
        lstItem.push_back(oItem);
    }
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
