#pragma once
// "Add Alarm Type": the sub-types of one family (alarm control panels, or
// door access control) with the ones its group offers checked; OK makes the
// checked set the group's list and leaves the other group as it was.

#include "framework/dialogex.h"

class TreeModel;
class TreeViewEx;
class SearchEdit;

class AlarmConfigSubType : public DialogEx
{
    Q_OBJECT
public:
    AlarmConfigSubType(bool bAlarmHost, QWidget* parent = nullptr);
    ~AlarmConfigSubType() override;

    // Door access codes are 100400..100999; every other code is an alarm
    // control panel's.
    static bool IsDoorSubType(qint64 code) { return code >= 100400 && code <= 100999; }

    TreeModel* Model() const { return m_pSubTypeModel; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_FilterAlarm(QString str);

private:
    bool m_bAlarmHost = true;
    TreeModel* m_pSubTypeModel = nullptr;
    TreeViewEx* m_pTree = nullptr;
};
