#pragma once
// The "Zone" tab of the alarm control panel page: bypass and unbypass.

#include "alarmhost_tabform.h"

class AlarmHostChnForm : public AlarmHostTabForm
{
    Q_OBJECT
public:
    explicit AlarmHostChnForm(QWidget* parent = nullptr);

public slots:
    void on_btnBypass_clicked() { OnBatchCommand(ALARM_POINT_BYPASS); }
    void on_btnCancelBypass_clicked() { OnBatchCommand(ALARM_POINT_UNBYPASS); }
};
