#pragma once
// "Alarm Plan": the wizard that adds or edits one plan in three steps
// (Basic Info, Alarm Source, Trigger Actions) and stores it in one call.

#include "framework/dialogex.h"
#include "svc/alarm/beans_alarm.h"

class AlarmConfigLinkAction;
class AlarmConfigLinkInfo;
class AlarmConfigSource;
class QLabel;
class QPushButton;
class QStackedWidget;

class AlarmConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    // lPlanId -1 adds a plan; any other value edits that plan.
    AlarmConfigDialog(qint64 lPlanId, QWidget* parent = nullptr);

    // 0, or the code of the failed read of the plan to edit: the wizard has
    // no steps then and must not run.
    int LoadResult() const { return m_nLoadResult; }
    bool ShowStep(int step);
    bool CollectSources();

    bool IsAdd() const { return m_bAdd; }
    int CurrentStep() const;
    CAlarmPlanBean& Plan() { return m_oPlan; }
    AlarmConfigLinkInfo* InfoStep() const { return m_pInfo; }
    AlarmConfigSource* SourceStep() const { return m_pSource; }
    AlarmConfigLinkAction* ActionStep() const { return m_pAction; }
    QPushButton* PrevButton() const { return m_pPrev; }
    QPushButton* NextButton() const { return m_pNext; }
    QPushButton* OkButton() const { return m_pOk; }

public slots:
    void on_btnGlobal_clicked();
    void on_btnSrc_clicked();
    void on_btnLink_clicked();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    bool m_bAdd = true;
    CAlarmPlanBean m_oPlan;
    AlarmConfigLinkAction* m_pAction = nullptr;
    AlarmConfigLinkInfo* m_pInfo = nullptr;
    AlarmConfigSource* m_pSource = nullptr;
    int m_nLoadResult = 0;
    QStackedWidget* m_pStack = nullptr;
    QPushButton* m_pStepBtn[3] = {nullptr, nullptr, nullptr};
    QLabel* m_pStepLabel[3] = {nullptr, nullptr, nullptr};
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pOk = nullptr;
};
