#pragma once
// The alarm plans of the alarm configuration page: the "Alarm Plan" tab
// with the plan list, refreshed when the service reports the plans changed
// (group 12, codes 75 and 76), and the "Alarm to Video Wall Task" tab with
// the task list (code 77).

#include "framework/pageform.h"
#include "svc/core/beans_core.h"
#include "svc/observer.h"

class AlarmConfigPlan;
class AlarmConfigWall;
class QTabWidget;

class AlarmConfigForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit AlarmConfigForm(QWidget* parent = nullptr);
    ~AlarmConfigForm() override;

    void InitPage() override;
    void Update(CEventBean* pEvent) override;

    AlarmConfigPlan* PlanList() const { return m_pPlan; }
    AlarmConfigWall* TaskList() const { return m_pWall; }

signals:
    void report_event(const CEventBean& oEvent);

public slots:
    void OnReportEvent(const CEventBean& oEvent);

private:
    QTabWidget* m_pTabWidget = nullptr;
    AlarmConfigPlan* m_pPlan = nullptr;
    AlarmConfigWall* m_pWall = nullptr;
};
