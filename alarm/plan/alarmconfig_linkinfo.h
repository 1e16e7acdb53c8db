#pragma once
// "Basic Info", the first step of the alarm plan wizard: name, time
// template, alarm sound, alarm content with its expressions, enabling and
// remarks. Expressions are shown by name (${Alarm Time}) and stored by
// number (${3}).

#include "svc/alarm/beans_alarm.h"

#include <QMap>
#include <QWidget>

class CustomCheck;
class CustomEdit;
class MulitLineEdit;
class QAction;
class QButtonGroup;
class QComboBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
class SoundTextEdit;

class AlarmConfigLinkInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkInfo(QWidget* parent = nullptr);
    ~AlarmConfigLinkInfo() override;

    void LoadPlan(CAlarmPlanBean& record);
    void SavePlan(CAlarmPlanBean& record);
    // False, with a notice, for a name that is empty after trimming.
    bool CheckInput();
    // True, with a notice, when the service refuses the name for the plan.
    bool IsNameUsed(qint64 lPlanId);
    int GetTemplateIndex() const;
    void ClearTemplate();

    // Between the stored (${3}) and the shown (${Alarm Time}) form.
    void ConvertExpressions(bool bToStored, QString& text) const;

    CustomEdit* NameEdit() const { return m_pNameEdit; }
    QComboBox* TemplateBox() const { return m_pTemplate; }
    QTextEdit* TemplateDesc() const { return m_pTempDesc; }
    SoundTextEdit* ContentEdit() const { return m_pSoundText; }
    QMenu* ExpressionMenu() const { return m_pMenu; }
    QRadioButton* SoundOn() const { return m_pSoundOn; }
    QRadioButton* SoundOff() const { return m_pSoundOff; }
    CustomCheck* EnableCheck() const { return m_pEnable; }
    MulitLineEdit* RemarksEdit() const { return m_pRemarks; }

public slots:
    void OnActiveTemplate();
    void OnSoundTextChanged();
    void OnTriggered(QAction* action);

private:
    void LoadTemplates();
    void RebuildExpressionMenu();

    QButtonGroup* m_pSoundGroup = nullptr;
    QMap<int, QString> m_mapExpression;
    QMenu* m_pMenu = nullptr;
    CustomEdit* m_pNameEdit = nullptr;
    QComboBox* m_pTemplate = nullptr;
    QTextEdit* m_pTempDesc = nullptr;
    QRadioButton* m_pSoundOn = nullptr;
    QRadioButton* m_pSoundOff = nullptr;
    SoundTextEdit* m_pSoundText = nullptr;
    QPushButton* m_pExpression = nullptr;
    CustomCheck* m_pEnable = nullptr;
    MulitLineEdit* m_pRemarks = nullptr;
    bool m_bTemplateConnected = false;
};
