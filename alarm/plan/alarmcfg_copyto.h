#pragma once
// "Copy To": which of the plan's other sources receive which of the shown
// source's actions. Only collects the choice; the trigger actions step
// copies.

#include "alarmsrc_model.h"
#include "framework/dialogex.h"

class AlarmConfigSrcList;
class CustomCheck;

class AlarmCfgCopyTo : public DialogEx
{
    Q_OBJECT
public:
    AlarmCfgCopyTo(const QList<CAlarmSrcBean>& lstSrc, QWidget* parent = nullptr);

    void GetSelectedSrcs(QList<CAlarmSrcItem>& lstSel) const;
    bool IsLiveChecked() const;
    bool IsPresetChecked() const;
    bool IsSwitchChecked() const;
    bool IsWallChecked() const;

    AlarmConfigSrcList* SrcList() const { return m_pList; }
    CustomCheck* LiveCheck() const { return m_pLive; }
    CustomCheck* PresetCheck() const { return m_pPreset; }
    CustomCheck* SwitchCheck() const { return m_pSwitch; }

public slots:
    void slotBtnOk();
    void slotBtnCancel();

private:
    AlarmConfigSrcList* m_pList = nullptr;
    CustomCheck* m_pLive = nullptr;
    CustomCheck* m_pPreset = nullptr;
    CustomCheck* m_pSwitch = nullptr;
    CustomCheck* m_pWall = nullptr;
};
