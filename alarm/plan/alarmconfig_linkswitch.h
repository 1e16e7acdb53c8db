#pragma once
// "Alarm Output": the alarm outputs an alarm of the source triggers.

#include "alarmlink_tab.h"
#include "svc/alarm/beans_alarm.h"

class AlarmConfigLinkSwitch : public AlarmLinkTab
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkSwitch(QWidget* parent = nullptr);

    void SetLinkActions(const std::list<CLinkSwitchBean>& lstSwitch);
    void GetLinkActions(std::list<CLinkSwitchBean>& lstSwitch);

signals:
    void link_switch_changed(qint32& lOtherActionCount);

protected:
    qint32 OtherCount() override;
    void AddChnRow(int nRow, qint64 lChnId) override;
};
