#pragma once
// Edits one weekly schedule with its holiday dates: the weekly grid, the
// template menu, holiday dates and "Clear". Page mode (0) serves the
// recording schedule page; template mode (1) edits the service's templates
// inside the template dialog, which saves them in answer to click_ok.

#include "plan_model.h"

#include "svc/recplan/beans_recplan.h"

#include <QWidget>
#include <array>

class QActionGroup;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class CustomIconBtn;
class RecPlanTableViewEx;

class RecPlanEdit : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MAX_TEMPLATE_NUM = 20;
    static constexpr int MAX_HOLIDAY_NUM = 16;

    explicit RecPlanEdit(QWidget* parent = nullptr);
    ~RecPlanEdit() override;

    void SetMode(int nMode);
    int Mode() const { return m_nMode; }
    void SetPlan(const CPlanBean& plan);
    void GetPlan(CPlanBean& plan) const;
    void ResetPlan();
    void EnableEdit(bool bEnable);
    void SetHolidaySupport(bool bSupport);
    // Template mode: whether the edited template differs from the loaded one.
    bool IsTemplateChanged() const { return m_editTemplate != m_curTemplate; }
    // Template mode: saves the edited template through click_ok; true when
    // the receiver stored it.
    bool SaveTemplate();

    // The menu text of a template.
    static QString TemplateText(const CPlanTemplateBean& tpl);

    RecPlanTableViewEx* Grid() const { return m_pGrid; }
    QPushButton* SelectButton() const { return m_pSelBtn; }
    QAction* TemplateAction(int nId) const { return nId >= 0 && nId < MAX_TEMPLATE_NUM ? m_arrAction[nId] : nullptr; }
    const QList<PlanRow>& Rows() const { return m_lstRows; }

    CPlanTemplateBean m_curTemplate;
    CPlanTemplateBean m_editTemplate;

signals:
    void click_ok(bool& bResult);

public slots:
    void on_oAddHolidayBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oClearBtn_clicked();
    void OnDelRow();
    void on_oEditTemp_clicked();
    void on_oSaveBtn_clicked();
    void OnActionTriggered(QAction* pAction);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadTemplateMenu();
    bool LoadTemplate(qint64 lId);
    void RefreshRows();
    void UpdateHolidayBtn(bool bFlag);
    int GetActionIndex(QAction* pAction) const;
    void ShowError(int nCode);

    int m_nMode = 0;
    QList<PlanRow> m_lstRows;
    QActionGroup* m_pActionGroup = nullptr;
    std::array<QAction*, MAX_TEMPLATE_NUM> m_arrAction{};
    int m_nCurAction = 0;
    bool m_bHoliday = true;
    PlanModel* m_pModel = nullptr;

    QPushButton* m_pSelBtn = nullptr;
    QPushButton* m_pRenameBtn = nullptr;
    QPushButton* m_pEditTempBtn = nullptr;
    CustomIconBtn* m_pClearBtn = nullptr;
    RecPlanTableViewEx* m_pGrid = nullptr;
    QPushButton* m_pHolidayBtn = nullptr;
    QCheckBox* m_pStartPlan = nullptr;
    QPushButton* m_pSaveBtn = nullptr;
};
