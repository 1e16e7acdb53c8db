#pragma once
// The plan list of "Alarm Plan": every plan with its template and status;
// add and edit through the wizard, delete, enable and disable the checked
// plans in one call each.

#include "svc/alarm/beans_alarm.h"

#include "alarmconfig_listpage.h"

#include <QList>

class AlarmConfigPlanModel;

class AlarmConfigPlan : public AlarmConfigListPage
{
    Q_OBJECT
public:
    explicit AlarmConfigPlan(QWidget* parent = nullptr);
    void Refresh() override;
    void EnablePlans(int enable);

    const QList<CAlarmPlanInfo>& Plans() const { return m_lstPlan; }
    AlarmConfigPlanModel* Model() const { return m_pModel; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();

private:
    // Runs the wizard for a plan (-1 a new one); refreshes when accepted.
    void OpenWizard(qint64 lPlanId);
    void ReportBatch(int nRet, std::list<CBatchTaskResult>& lstItem);

    QList<CAlarmPlanInfo> m_lstPlan;
    AlarmConfigPlanModel* m_pModel = nullptr;
};
