#pragma once
// The "Partition" tab of the alarm control panel page: arm and disarm.

#include "alarmhost_tabform.h"

class AlarmHostGroupForm : public AlarmHostTabForm
{
    Q_OBJECT
public:
    explicit AlarmHostGroupForm(QWidget* parent = nullptr);

    bool IsAllChecked() const;

public slots:
    void on_btnArm_clicked() { OnBatchCommand(ALARM_POINT_ARM); }
    void on_btnDisarm_clicked() { OnBatchCommand(ALARM_POINT_DISARM); }
    void checkAll(int col);
};
