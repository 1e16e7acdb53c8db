/*
 * Declares the search page and the accessors to its controls. The page owns the conditions only as
 * the state of its widgets: GetQueryCond reads them afresh for every search, and nothing is cached
 * between searches. The results widget receives the finished condition and does the paging by
 * itself. The control pointers are set while the page is constructed, except for the sub type
 * picker.
 */
#pragma once
// "Device History Alarm": the search of the alarms the devices reported by
// source name, main type and types, acknowledged state and user, level and
// time range, with the results below it.

#include "svc/core/beans_core.h"

#include <QList>
#include <QPair>
#include <QWidget>

class AlarmRecordHistoryRecordInfo;
class AlarmRecordLevel;
class AlarmSubType;
class CustomCheck;
class CustomCheckManager;
class CustomEdit;
class CustomIconBtn;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QPushButton;
class UserComboBox;

namespace AlarmHistoryCond {
class QuickRanges;
}

class AlarmRecordHistory : public QWidget
{
    Q_OBJECT
public:
    // ALARMRECORD_MAIN_TYPE
    enum ALARMRECORD_MAIN_TYPE
    {
        // These values are stored as item data in the main type box and are not positions in it.
        // TypeGroupOf translates them to the groups of the service, so the two numberings must not
        // be mixed.
        MAIN_TYPE_DEVICE = 0,
        MAIN_TYPE_CHANNEL = 1,
        MAIN_TYPE_VCA = 2,
        MAIN_TYPE_ALARM_INPUT = 3,
        MAIN_TYPE_DETECTOR = 4,
        MAIN_TYPE_EVENT = 5,
        // Searches without a type condition and hides all type controls.
        MAIN_TYPE_ALL = 6
    };

    explicit AlarmRecordHistory(QWidget* parent = nullptr);

    // Restores the default conditions, reloads the type grid and empties the results; no search is
    // started.
    void RefreshPage();
    // The condition of the controls; false (and the notice) when the start
    // is not earlier than the end.
    bool GetQueryCond(CAlarmQueryCond& cond);
    // Empty for a value outside the enum.
    static QString GetMainTypeText(int nType);
    // 0 when the main type has no group of its own.
    static int TypeGroupOf(int nMainType);

    // The accessors hand out widgets that stay owned by the page; callers must not delete them.
    AlarmRecordHistoryRecordInfo* Results() const { return m_pResults; }
    CustomEdit* SourceEdit() const { return m_pDevNameEdit; }
    QDateTimeEdit* StartEdit() const { return m_pStartEdit; }
    QDateTimeEdit* EndEdit() const { return m_pEndEdit; }
    QComboBox* MainTypeCombo() const { return m_pMainType; }
    CustomCheck* CheckAll() const { return m_pCheckAll; }
    CustomCheckManager* TypeGrid() const { return m_pTypeGrid; }
    CustomIconBtn* SubTypeButton() const { return m_pBtnSubType; }
    QComboBox* StatusCombo() const { return m_pStatusCombo; }
    UserComboBox* UserCombo() const { return m_pUserCombo; }
    QFrame* UserFrame() const { return m_pFrameUserAck; }
    AlarmRecordLevel* LevelFilter() const { return m_pLevel; }
    QPushButton* QueryButton() const { return m_pQueryBtn; }
    QPushButton* ResetButton() const { return m_pResetBtn; }
    QPushButton* TodayButton() const { return m_pBtnToday; }
    QPushButton* Last3DaysButton() const { return m_pBtnLast3; }
    QPushButton* Last7DaysButton() const { return m_pBtnLast7; }
    // Null until the sub type button was pressed for the first time.
    AlarmSubType* SubTypePicker() const { return m_pSubType; }

public slots:
    void queryBtn_slot();
    void resetBtn_slot();
    void subTypeBtn_slot();
    // The index is ignored; the type comes from the current item of the main type box.
    void OnChangeAlarmType(int lIndex);
    // Only switches and resets the type controls; loading the grid is left to OnChangeAlarmType.
    void UpdateCheckAllStatus(int nMainType);

private:
    void InitControls();
    void ResetCondition();
    void GetAlarmTypeCond(int nMainType, QString& strTypes) const;
    static void GetAlarmTypes(int nMainType, QList<QPair<int, QString>>& lstTypes);

    // Created by subTypeBtn_slot, so every use checks it for null.
    AlarmSubType* m_pSubType = nullptr;
    AlarmRecordHistoryRecordInfo* m_pResults = nullptr;
    AlarmHistoryCond::QuickRanges* m_pQuick = nullptr;
    CustomEdit* m_pDevNameEdit = nullptr;
    QDateTimeEdit* m_pStartEdit = nullptr;
    QDateTimeEdit* m_pEndEdit = nullptr;
    QPushButton* m_pBtnToday = nullptr;
    QPushButton* m_pBtnLast3 = nullptr;
    QPushButton* m_pBtnLast7 = nullptr;
    QComboBox* m_pMainType = nullptr;
    CustomCheck* m_pCheckAll = nullptr;
    CustomIconBtn* m_pBtnSubType = nullptr;
    CustomCheckManager* m_pTypeGrid = nullptr;
    QComboBox* m_pStatusCombo = nullptr;
    QFrame* m_pFrameUserAck = nullptr;
    UserComboBox* m_pUserCombo = nullptr;
    AlarmRecordLevel* m_pLevel = nullptr;
    QPushButton* m_pQueryBtn = nullptr;
    QPushButton* m_pResetBtn = nullptr;
};
