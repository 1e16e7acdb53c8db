#pragma once
// The scene sequence plans of one wall as a filtered list with play/pause
// and stop buttons per plan, and Add, Edit and Delete. The panel starts,
// pauses, resumes and stops plans through the service and tells its page by
// signals which plan runs, is paused or has stopped. It reloads on every
// scene-plan notice (114).
//
// One rule names the current plan: the first plan, in id order, that runs
// or is paused; a plan started, paused or resumed here stays current until
// it is stopped. A wall runs one plan at a time.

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

class ScenePlanPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit ScenePlanPanel(QWidget* parent = nullptr);
    ~ScenePlanPanel() override;

    void Update(CEventBean* pEvent) override;

    void SetWallId(WALL_ID lWallId, int nMaxPlan);
    // True when no plan is current.
    bool IsIdle() const;
    // Each acts on the current plan; without one they call nothing and
    // answer false.
    bool StopScenePlan();
    bool PauseScenePlan();
    bool ResumeScenePlan();

    // For tests.
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return treeView; }
    qint64 CurPlanId() const { return m_lCurPlanId; }

signals:
    void signal_PlayScenePlan(WALL_ID lWallId, CPatrolPlanInfo plan);
    void signal_PauseScenePlan(CPatrolPlanInfo plan);
    void signal_StopScenePlan(WALL_ID lWallId);
    void report_event(const CEventBean& oEvent);

private slots:
    void on_pushTreeItemButton(long nBtn, QModelIndex& index);
    void onTreeItemDoubleClicked(QModelIndex& index);
    void on_Filter(QString str);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnMouseOverTreeButton(int nBtn, QModelIndex& index);
    void ResetModel();
    void OnEventReport(const CEventBean& oEvent);

private:
    bool StartScenePlan(qint64 lPlanId);
    void LoadPlanList();
    void NotifyPlanState();
    void AddPlanItem(const CPatrolPlanInfo& plan);
    // Sends a control of the current plan: false (with the warning) on
    // failure, and false without a call when no plan is current.
    bool ControlCurrent(int nCtrl, const QString& strFailure);
    // Play button or double-click on the plan of a row.
    void PlayOrPause(qint64 lRowId);
    bool HasCurrent() const { return m_lCurPlanId > 0; }
    bool IsCurrent(qint64 lRowId) const { return HasCurrent() && int(m_lCurPlanId) == int(lRowId); }
    CPatrolPlanInfo* Listed(qint64 lPlanId);
    // The plan's id as the service knows it (the listed plan's full id).
    qint64 FullId(qint64 lPlanId);
    // The row under the tree's cursor: its plan id, or a warning and false.
    bool CurrentRow(qint64& lRowId);

    std::map<int, CPatrolPlanInfo> m_mapPlan;
    QFrame* frame = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDel = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
    QString m_strFilter;
    WALL_ID m_lWallId = -1;
    qint64 m_lCurPlanId = -1;
    int m_nMaxPlan = 0;
};
