#pragma once
// The latest alarms: every alarm the service reports, newest first, at most
// 300, in a table filtered by level; acknowledgement of the checked alarms,
// the alarm sound switch and "Display Link Video". Each new alarm and each
// change after an acknowledgement goes to the alarm notifier; the table is
// refreshed at most once a second, and only while shown. An alarm
// acknowledged elsewhere (code 121) leaves the list as well.

#include "svc/alarm/beans_alarm.h"
#include "svc/observer.h"

#include <QList>
#include <QWidget>
#include <atomic>

class ALarmRecordModelEx;
class AlarmDelegate;
class AlarmLevelCheck;
class AlarmRecordViewEx;
class CustomCheck;
class QPushButton;
class QTimer;

class AlarmRecordLatest : public QWidget,
                          public IObserver<CAlarmBean>,
                          public IObserver<int>,
                          public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kMaxAlarms = 300,
        kRefreshDelayMs = 1000
    };

    explicit AlarmRecordLatest(QWidget* parent = nullptr);
    ~AlarmRecordLatest() override;

    // Library threads: copy and hand on (by value: an alarm queued for a
    // list that is gone is freed with the queue).
    void Update(CAlarmBean* pAlarm) override;
    void Update(int* pState) override;
    void Update(CEventBean* pEvent) override;

    void ResetList();
    void ScrollToTop();

    const QList<CAlarmBean>& Alarms() const { return m_listAlarm; }
    const QList<CAlarmBean>& ShownAlarms() const { return m_listShow; }
    ALarmRecordModelEx* Model() const { return m_pModel; }
    AlarmRecordViewEx* View() const { return m_pView; }
    CustomCheck* CheckAll() const { return m_pCheckAll; }
    AlarmLevelCheck* LevelCheck(int nLevel) const { return m_lstLevelChecks.value(nLevel); }
    CustomCheck* LinkViewCheck() const { return m_pCheckLinkView; }
    QPushButton* ConfirmButton() const { return m_pConfirmBtn; }
    QPushButton* SoundButton() const { return m_pSoundBtn; }
    QTimer* RefreshTimer() const { return m_pRefreshTimer; }
    bool IsSoundOn() const { return m_bSoundOn.load(); }
    int RefreshCount() const { return m_nRefreshCount; }

signals:
    void alarm_report(CAlarmBean oAlarm);
    void alarmSound_changed();
    void alarm_checked(qint64 lAlarmId);
    void sigAlarmLive(bool bShow);

public slots:
    void OnRefreshAllDelay();
    void OnAlarmReport(const CAlarmBean& oAlarm);
    void slotShowLink(bool bShow);
    void latestConfirmBtn_slot();
    void doubleClickedLatest_slot(const QModelIndex& index);
    void removeData_slot();
    // An alarm acknowledged anywhere: out of the list, and the notifier told.
    void OnAlarmChecked(qint64 lAlarmId);
    void onLateViewHeaderClicked(int nColumn);
    void OnClickAlarmSound();
    void UpdateAlarmSound();
    void mouseEnterLatestTableView(const QModelIndex& index);
    void OnSelectLevelAll();
    void OnSelectLevel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Opens the acknowledgement for the ids; true when the service took them.
    bool Confirm(const std::list<qint64>& lstIds);
    void NotifyNewest();

    QList<CAlarmBean> m_listAlarm;
    QList<CAlarmBean> m_listShow;
    std::atomic<bool> m_bSoundOn{false};
    bool m_bRefreshPending = false;
    int m_nHeaderColumn = 1;
    int m_nRefreshCount = 0;
    ALarmRecordModelEx* m_pModel = nullptr;
    AlarmRecordViewEx* m_pView = nullptr;
    AlarmDelegate* m_pDelegate = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    CustomCheck* m_pCheckAll = nullptr;
    QList<AlarmLevelCheck*> m_lstLevelChecks;
    CustomCheck* m_pCheckLinkView = nullptr;
    QPushButton* m_pConfirmBtn = nullptr;
    QPushButton* m_pSoundBtn = nullptr;
};
