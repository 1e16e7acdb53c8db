#pragma once
// The view sequence plans of one live page: each row shows a plan with its
// state on this page (running, paused, stopped) and buttons to start, pause,
// resume and stop it there; Add, Edit and Delete above. The service runs the
// plans and switches the page's views; the panel tells its page which plan
// runs. It reloads when it learns the page's live id and on every view-plan
// notice (group 28, code 111). Plans are kept by their whole 64-bit ids.

#include "svc/sequence/beans_sequence.h"
#include "svc/observer.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <map>

class QFrame;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class ViewPlanPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kMaxPlans = 999999
    };

    explicit ViewPlanPanel(QWidget* parent = nullptr);
    ~ViewPlanPanel() override;

    void Update(CEventBean* pEvent) override;

    // Sets the page's live id and loads the plans with their state there.
    void SetLiveId(qint64 lLiveId);
    qint64 GetLiveId() const { return m_lLiveId; }
    // Stops the current plan on the page: true, and no current plan, once
    // the service took the command.
    bool StopPlan();
    bool StartPlan(qint64 lPlanId);
    bool PausePlan();
    bool ResumePlan();

    // For tests.
    qint64 CurPlanId() const { return m_lCurPlanId; }
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return treeView; }
    const std::map<qint64, CPatrolPlanInfo>& Plans() const { return m_mapPlan; }

signals:
    void signal_PlayViewPlan(int lLiveId, CPatrolPlanInfo& oPlan);
    void signal_StopViewPlan(int lLiveId, COMMON_ID lPlanId);
    void report_event();

public slots:
    void on_pushTreeItemButton(long nBtn, QModelIndex& index);
    void on_Filter(QString str);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnMouseOverTreeButtonItem(int nBtn, QModelIndex& index);
    void ResetModel();
    void OnEventReport();

private:
    void LoadPlans();
    void SyncRunningPlan();
    void AddPlanNode(const CPatrolPlanInfo& oPlan);
    int StateOf(qint64 lPlanId) const;
    bool SendCtrl(qint64 lPlanId, int nCtrl, const QString& strFailure);
    CPatrolPlanInfo PlanCopy(qint64 lPlanId) const;
    // The row's plan id, or the notice and false.
    bool CurrentRow(qint64& lPlanId);
    // The plans keyed as the plan editor takes them.
    std::map<int, CPatrolPlanInfo> EditorPlans() const;

    std::map<qint64, CPatrolPlanInfo> m_mapPlan;
    QFrame* frame = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDel = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
    QString m_strFilter;
    qint64 m_lCurPlanId = -1;
    qint64 m_lLiveId = 0;
};
