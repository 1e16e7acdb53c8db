#pragma once
// "System History Alarm": the search of the server's own alarms (group
// 5001) by type, acknowledged state, level and time range, with the
// results below it (no pictures).

#include "svc/core/beans_core.h"

#include <QWidget>

class AlarmRecordHistoryRecordInfo;
class AlarmRecordLevel;
class CustomCheck;
class CustomCheckManager;
class QComboBox;
class QDateTimeEdit;
class QPushButton;

namespace AlarmHistoryCond {
class QuickRanges;
}

class AlarmRecordServer : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordServer(QWidget* parent = nullptr);

    void RefreshPage();
    // The condition of the controls; false (and the notice) when the start
    // is not earlier than the end.
    bool GetQueryCond(CAlarmQueryCond& cond);

    AlarmRecordHistoryRecordInfo* Results() const { return m_pResults; }
    QDateTimeEdit* StartEdit() const { return m_pStartEdit; }
    QDateTimeEdit* EndEdit() const { return m_pEndEdit; }
    CustomCheck* SelectAll() const { return m_pSelectAll; }
    CustomCheckManager* TypeGrid() const { return m_pTypeGrid; }
    QComboBox* StatusCombo() const { return m_pStatusCombo; }
    AlarmRecordLevel* LevelFilter() const { return m_pLevel; }
    QPushButton* QueryButton() const { return m_pQueryBtn; }
    QPushButton* ResetButton() const { return m_pResetBtn; }

public slots:
    void OnQueryServerAlarmLogs();
    void OnResetQuery();

private:
    void InitControls();
    void LoadTypes();
    void ResetCondition();

    AlarmRecordHistoryRecordInfo* m_pResults = nullptr;
    AlarmHistoryCond::QuickRanges* m_pQuick = nullptr;
    QDateTimeEdit* m_pStartEdit = nullptr;
    QDateTimeEdit* m_pEndEdit = nullptr;
    QPushButton* m_pBtnToday = nullptr;
    QPushButton* m_pBtnLast3 = nullptr;
    QPushButton* m_pBtnLast7 = nullptr;
    CustomCheck* m_pSelectAll = nullptr;
    CustomCheckManager* m_pTypeGrid = nullptr;
    QComboBox* m_pStatusCombo = nullptr;
    AlarmRecordLevel* m_pLevel = nullptr;
    QPushButton* m_pQueryBtn = nullptr;
    QPushButton* m_pResetBtn = nullptr;
};
