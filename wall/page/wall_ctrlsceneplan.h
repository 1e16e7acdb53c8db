#pragma once
// The read-only status page of a scene sequence plan on the wall control
// panel: the plan's name, how it sequences, its interval, the scene shown
// now and the plan's table of scenes or start times.
#include "svc/sequence/beans_sequence.h"

#include <QString>
#include <QWidget>

class PatrolPlanList;
class QFrame;
class QLabel;

class WallCtrlScenePlan : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlScenePlan(QWidget* parent = nullptr);
    ~WallCtrlScenePlan() override;

    // The wall whose scene names the plan table shows.
    void SetWallId(qint64 nWallId);
    void SetCurSceneName(QString strName);
    void SetPlanInfo(const CPatrolPlanInfo& plan);

    QString PlanName() const { return m_strPlanName; }

private:
    QString m_strPlanName;
    QFrame* frame = nullptr;
    QWidget* widget = nullptr;
    QWidget* widget_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* oPlanName = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* oModel = nullptr;
    QLabel* label = nullptr;
    QLabel* oInterval = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* osceneName = nullptr;
    PatrolPlanList* oScenePlan = nullptr;
};
