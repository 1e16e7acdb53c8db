#pragma once
// "Goto Preset": the PTZ cameras an alarm of the source turns to a preset.

#include "alarmlink_tab.h"
#include "svc/alarm/beans_alarm.h"

class AlarmConfigLinkPreset : public AlarmLinkTab
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkPreset(QWidget* parent = nullptr);

    void SetLinkActions(const std::list<CLinkPresetBean>& lstPreset);
    void GetLinkActions(std::list<CLinkPresetBean>& lstPreset);

signals:
    void link_preset_changed(qint32& lOtherActionCount);

protected:
    qint32 OtherCount() override;
    void AddChnRow(int nRow, qint64 lChnId) override;
    void AddChnRow(int nRow, qint64 lChnId, int nPresetNo);
};
