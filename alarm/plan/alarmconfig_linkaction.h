#pragma once
// "Trigger Actions", the third step of the alarm plan wizard: the plan's
// sources on the left, the actions of the selected one in tabs on the
// right. One rule per source; a source's edits move into its rule when
// another is selected, when the plan is saved and before a copy.

#include "alarmsrc_model.h"
#include "svc/alarm/beans_alarm.h"

#include <QWidget>

class AlarmConfigLinkLive;
class AlarmConfigLinkPreset;
class AlarmConfigLinkSwitch;
class AlarmConfigLinkWall;
class AlarmConfigSrcList;
class QPushButton;
class QTabWidget;

class AlarmConfigLinkAction : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkAction(QWidget* parent = nullptr);
    ~AlarmConfigLinkAction() override;

    void SetLinkRules(std::list<CAlarmLinkRule>& lstRule);
    void SyncAlarmSrcs(QList<CAlarmSrcBean>& lstSrc);
    void GetLinkRules(std::list<CAlarmLinkRule>& lstRule);

    // Copies the shown source's actions of the chosen kinds to the targets,
    // in their order, within 256 actions of a kind per plan.
    void CopyLinkActions(const QList<CAlarmSrcItem>& lstTarget, bool bLive, bool bPreset, bool bSwitch, bool bWall);

    AlarmConfigSrcList* SrcList() const { return m_pSrcList; }
    AlarmConfigLinkLive* LiveTab() const { return m_pLive; }
    AlarmConfigLinkPreset* PresetTab() const { return m_pPreset; }
    AlarmConfigLinkSwitch* SwitchTab() const { return m_pSwitch; }
    AlarmConfigLinkWall* WallTab() const { return m_pWall; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QPushButton* CopyButton() const { return m_pBtnCopy; }
    const CAlarmSrcBean& CurrentSource() const { return m_oCurAlarmSrc; }
    const std::list<CAlarmLinkRule>& Rules() const { return m_lstLinkRule; }

public slots:
    void OnSelAlarmSrc(CAlarmSrcBean& oAlarmSrc);
    void OnLinkLiveActionChanged(qint32& lOtherActionCount);
    void OnLinkPresetActionChanged(qint32& lOtherActionCount);
    void OnLinkSwitchActionChanged(qint32& lOtherActionCount);
    void slotCopyTo();

private:
    void ShowLinkRule(const CAlarmLinkRule& oRule);
    void StoreLinkRule(CAlarmLinkRule& oRule);
    CAlarmLinkRule* RuleOf(const CAlarmSrcBean& oSrc);
    template <typename Count>
    qint32 OthersOf(Count count) const;

    CAlarmSrcBean m_oCurAlarmSrc;
    std::list<CAlarmLinkRule> m_lstLinkRule;
    QList<CAlarmSrcItem> m_lstCopySrc;
    AlarmConfigSrcList* m_pSrcList = nullptr;
    QTabWidget* m_pTabs = nullptr;
    AlarmConfigLinkLive* m_pLive = nullptr;
    AlarmConfigLinkPreset* m_pPreset = nullptr;
    AlarmConfigLinkSwitch* m_pSwitch = nullptr;
    AlarmConfigLinkWall* m_pWall = nullptr;
    QPushButton* m_pBtnCopy = nullptr;
};
