#pragma once
// Creates or edits one scene or view sequence plan: name, mode (interval or
// 24-hour timetable), items picked from the scene/view picker into the item
// table, remarks. OK checks and stores the plan through the service.

#include "framework/dialogex.h"
#include "svc/sequence/beans_sequence.h"

#include <map>

class CustomEdit;
class MulitLineEdit;
class PatrolPlanCheckPanel;
class PatrolPlanList;
class QPushButton;
class QRadioButton;

class PatrolPlanDlg : public DialogEx
{
    Q_OBJECT
public:
    PatrolPlanDlg(const CPatrolPlanInfo* pPlan, qint64 lWallId, const std::map<int, CPatrolPlanInfo>* pPlans,
                  QWidget* parent = nullptr, int nPlanType = 0, bool bHideOk = false);
    ~PatrolPlanDlg() override;

    CPatrolPlanInfo GetPlanInfo() const { return m_planInfo; }

    // The form, for tests.
    CustomEdit* NameEdit() const { return oNameEdit; }
    CustomEdit* IntervalEdit() const { return lineEdit_2; }
    QRadioButton* IntervalRadio() const { return radioButton; }
    QRadioButton* PlanRadio() const { return radioButton_2; }
    PatrolPlanCheckPanel* Picker() const { return oChn; }
    PatrolPlanList* List() const { return oList; }
    QPushButton* CaptionButton() const { return btnVideoChannel; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnAdd_clicked();
    void SelectModeChanged();
    void on_DbClick_Item(int nId, QString& strName);

private:
    void ShowPlanInfo();
    void SavePlanInfo();
    bool CheckStartTimes();
    bool IsNameExist();
    void AddItems(const std::list<std::pair<int, QString>>& lstItems, bool bReportLimit);
    int CurrentMode() const;

    CustomEdit* oNameEdit = nullptr;
    QRadioButton* radioButton = nullptr;
    QRadioButton* radioButton_2 = nullptr;
    CustomEdit* lineEdit_2 = nullptr;
    QPushButton* btnVideoChannel = nullptr;
    PatrolPlanCheckPanel* oChn = nullptr;
    QPushButton* btnAdd = nullptr;
    PatrolPlanList* oList = nullptr;
    MulitLineEdit* oDescEdit = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    bool m_bAdd = true;
    qint64 m_lWallId = -1;
    CPatrolPlanInfo m_planInfo;
    int m_nPlanType = 0;
    std::map<int, CPatrolPlanInfo> m_mapPlans;
    // The mode the table shows now; a click on the checked radio changes
    // nothing.
    int m_nShownMode = 0;
};
