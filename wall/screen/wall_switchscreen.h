#pragma once
// "Configure Time": the weekly plan that switches the displays of one wall on
// and off, per weekday and for holidays, with copying of the shown day to
// other days. It edits the caller's plan record in place and, on OK, checks
// the plan, copies, sends the whole record to the service and closes only
// when the service took it. Undo is the caller's (keep a copy; restore it
// when exec() does not answer Accepted).

#include "framework/dialogex.h"
#include "svc/wall/beans_wall.h"

#include <map>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QTimeEdit;

class WallSwitchScreen : public DialogEx
{
    Q_OBJECT
public:
    // plan must outlive the dialog.
    WallSwitchScreen(qint64 wallId, CVideoWallTimingSwitchPlanInfo* plan, QWidget* parent = nullptr);
    ~WallSwitchScreen() override;

    int GetCurDay() const { return m_nCurDay; }
    QButtonGroup* GetDayGroup() const { return m_pWeekBtnGroup; }
    // The copy-to box of a day 1..8; null for others.
    QCheckBox* GetDayChk(int nDay) const;

    // The time a stored text names ("h:mm:ss", also "hh:mm:ss"); invalid
    // when it names none.
    static QTime ParseTime(const std::string& strTime);
    // Both switches on at the same time of day.
    static bool SameTimes(const CVideoWallTimingSwitchInfo& oDay);

private slots:
    void slotWeekBtnClicked(int lIndex);
    void slotCbxOnClicked();
    void slotCbxOffClicked();
    void slotTimeEditOnChanged();
    void slotTimeEditOffChanged();
    void slotCbxChoseAllClicked();
    void slotCbxChoseClicked();
    void slotBtnOkClicked();
    void slotBtnCancelClicked();

private:
    void SetupForm();
    void ShowDay(int lIndex);
    CVideoWallTimingSwitchInfo& Day(int nDay);

    qint64 m_lWallId = -1;
    int m_nCurDay = 8;
    CVideoWallTimingSwitchPlanInfo* m_pPlanInfo = nullptr;
    std::map<int, QCheckBox*> m_mapDayChk;
    QButtonGroup* m_pWeekBtnGroup = nullptr;

    QCheckBox* m_pCbxOnTime = nullptr;
    QCheckBox* m_pCbxOffTime = nullptr;
    QTimeEdit* m_pTimeEditOn = nullptr;
    QTimeEdit* m_pTimeEditOff = nullptr;
    QCheckBox* m_pCbxChoseAll = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
