#pragma once
// "Alarm Triggered Live Video": the window that pops up when an alarm whose
// plan links live video arrives (group 4 code 42). It lists the alarms,
// newest first and at most 300, and plays the linked channels of the alarm
// in view, each for its play time; layout and view locks, map location and
// full screen. Channel ids are kept whole (64-bit). An acknowledged alarm
// (here, or anywhere: code 121) leaves the list, and the window closes when
// none is left. Its minimise button folds it to its title bar until a click;
// the play times wait while it is folded, waits to pop up or its
// acknowledging dialog is open, and run whole again when it pops up, the
// operator opens it or leaves the dialog. New alarms update an open window
// in place. It is a tool window that never takes the focus, and it waits to
// pop up while a mouse button is down (a click or drag on the page below) or
// a modal dialog is open. The table shows the list as of the last refresh,
// so its highlighted row and the linked channels always belong to one alarm.
// Without a session (SetActive(false)) it hears no alarms, plays nothing and
// stays hidden.

#include "svc/alarm/beans_alarm.h"
#include "svc/observer.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <list>

class AlarmLinkDevModelEx;
class AlarmSrcDevModelEx;
class CustomCheck;
class LiveVideoManager;
class PlayCtrlLayout;
class QPushButton;
class QSplitter;
class QTimer;
class TableViewEx;
class WidgetTitle;

// What Update() hands to the GUI thread, by value: a notice still queued when
// the window goes is freed with the queue.
struct AlarmViewNotice
{
    int nType = 0;
    qint64 lAlarmId = 0;            // code 121: the acknowledged alarm
    CAlarmBean oAlarm;              // code 42: the alarm and its linked channels
    QList<CLinkLiveBean> lstLink;
};
Q_DECLARE_METATYPE(AlarmViewNotice)

class AlarmViewWidget : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kMaxAlarms = 300,
        kMaxPanes = 64,
        kRefreshDelayMs = 1000,
        kPopUpRetryMs = 200,
        kCollapsedWidth = 360
    };

    AlarmViewWidget(int nScreen, QWidget* parent = nullptr);
    ~AlarmViewWidget() override;

    // Library thread: code 42 copied and handed on.
    void Update(CEventBean* pEvent) override;

    void AddAlarm(const CAlarmBean& oAlarm, const QList<CLinkLiveBean>& lstLink);
    void ScheduleRefresh(bool bReload);
    void LoadLinkedVideo(const QList<CLinkLiveBean>& lstLink);
    void RemoveAlarms(const QList<qint64>& lstIds);
    // Asks the main window to show the hidden view (show_alarm_view) now, or
    // once the operator's mouse buttons are up and no modal dialog is open.
    // An open view is left as it is.
    void RequestPopUp();
    // A session begins (true) or ends (false): the alarm subscription, and
    // without one no alarm, no video and no window.
    void SetActive(bool bActive);
    bool IsActive() const { return m_bActive; }
    // Folds the open view to its title bar (nothing while hidden, full
    // screen or folded).
    void Fold();
    // Where the folded bar of a size goes (its top left); without one it
    // stays where the window was.
    void SetFoldDock(std::function<QPoint(const QSize&)> fnDock) { m_fnDock = std::move(fnDock); }
    // Where the whole window stands (also while folded or maximised).
    QRect WholeGeometry() const;
    // Tests: what tells a press in progress, and the acknowledging dialog.
    void SetBusyCheck(std::function<bool()> fnBusy) { m_fnBusy = std::move(fnBusy); }
    void SetConfirmHandler(std::function<bool(const std::list<qint64>&)> fn) { m_fnConfirm = std::move(fn); }
    QPushButton* ConfirmButton() const { return m_pBtnConfirm; }

    bool m_bShowView = true;
    bool m_bFullScreen = false;

    const QList<CAlarmBean>& Alarms() const { return m_listAlarm; }
    // The rows of the alarm table, as of the last refresh.
    const QList<CAlarmBean>& ShownAlarms() const { return m_listShown; }
    const CAlarmBean& CurrentAlarm() const { return m_oCurAlarm; }
    const QList<CHN_ID>& LinkedChannels() const { return m_lstLinkChn; }
    const QList<int>& PlayTimes() const { return m_lstPlayTime; }
    int Elapsed() const { return m_nElapsed; }
    bool IsAutoMode() const { return m_bAuto; }
    bool IsRefreshPending() const { return m_bRefreshPending; }
    LiveVideoManager* VideoGrid() const { return m_pVideo; }
    TableViewEx* AlarmTable() const { return m_pSrcTable; }
    TableViewEx* LinkTable() const { return m_pDestTable; }
    QTimer* Tick() const { return m_pTick; }
    CustomCheck* LockLayoutCheck() const { return m_pCkLock; }
    CustomCheck* LockViewCheck() const { return m_pCkRefresh; }
    QPushButton* MapButton() const { return m_pBtnGotoMap; }
    QPushButton* RecordButton() const { return m_pBtnGotoRecord; }
    // Minimised: folded to its title bar (the minimise button, a click on
    // the bar, the maximise button, closing or a new pop-up open it again).
    bool IsCollapsed() const { return m_bCollapsed; }
    WidgetTitle* Title() const { return m_pTitle; }

signals:
    void report_event(const AlarmViewNotice& oNotice);
    void show_alarm_view();
    void show_alarm_record();
    void locate_chn_on_map(qint64 lChnId);
    // The window was hidden (closed, emptied or the session ended).
    void sigHidden();

public slots:
    void on_btnLayout_clicked();
    void on_btnFullScreen_clicked();
    void on_btnGotoMap_clicked();
    void on_btnGotoRecord_clicked();
    void on_btnConfirm_clicked();
    void OnReportEvent(const AlarmViewNotice& oNotice);
    void OnLockWindow(bool bLock);
    void OnAutoRefreshWindow(bool bNotAuto);
    void RefreshWindow(const QModelIndex& index);
    void OnTimeout();
    void OnMaximize();
    void OnMinimize();
    void Expand();
    void OnFullScreen();
    void OnRefresh();
    // The refresh timer: the burst's refresh, or the end of a quiet second.
    void OnRefreshDue();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildForm(int nScreen);
    bool HasCurrent() const { return m_oCurAlarm.lAlarmId > 0; }
    bool OperatorBusy() const;
    void CloseView();
    // The operator's step on the alarm (opening the folded view, leaving the
    // acknowledging dialog): the running play times count again from 0.
    void RestartPlayTimes();
    // The view held back from popping up is seen (it pops up, or was opened
    // meanwhile): its play times count from now.
    void EndHold();

    QList<CAlarmBean> m_listAlarm;
    QList<CAlarmBean> m_listShown;
    QMap<qint64, QList<CLinkLiveBean>> m_mapLink;
    CAlarmBean m_oCurAlarm;
    QList<CHN_ID> m_lstLinkChn;
    QList<int> m_lstPlayTime;
    int m_nMaxPlayTime = -1;
    int m_nElapsed = 0;
    bool m_bAuto = true;
    bool m_bActive = true;
    bool m_bLayoutLocked = false;
    bool m_bRefreshPending = false;
    bool m_bReloadVideo = false;
    bool m_bBurst = false;          // alarms came since the last refresh
    bool m_bAsking = false;         // the acknowledging dialog is open
    bool m_bHeldBack = false;       // waits to pop up (a press or a modal dialog)
    bool m_bMaximized = false;
    QPoint m_ptSaved;
    QRect m_rcSaved{0, 0, 1160, 680};
    QRect m_rcBeforeFull;
    bool m_bCollapsed = false;
    QRect m_rcBeforeCollapse;
    QSize m_szMinBeforeCollapse;
    QPoint m_ptTitlePress;

    WidgetTitle* m_pTitle = nullptr;
    QSplitter* m_pSplitter = nullptr;
    TableViewEx* m_pSrcTable = nullptr;
    TableViewEx* m_pDestTable = nullptr;
    LiveVideoManager* m_pVideo = nullptr;
    QPushButton* m_pBtnLayout = nullptr;
    CustomCheck* m_pCkLock = nullptr;
    CustomCheck* m_pCkRefresh = nullptr;
    QPushButton* m_pBtnGotoMap = nullptr;
    QPushButton* m_pBtnGotoRecord = nullptr;
    QPushButton* m_pBtnFullScreen = nullptr;
    QPushButton* m_pBtnConfirm = nullptr;
    QTimer* m_pPopUpTimer = nullptr;
    std::function<bool()> m_fnBusy;
    std::function<QPoint(const QSize&)> m_fnDock;
    std::function<bool(const std::list<qint64>&)> m_fnConfirm;
    QTimer* m_pTick = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    PlayCtrlLayout* m_pLayoutPicker = nullptr;
    AlarmSrcDevModelEx* m_pSrcModel = nullptr;
    AlarmLinkDevModelEx* m_pLinkModel = nullptr;
};
