#pragma once
// The live view page of one screen (0 the main screen, 2, 3, 4 the
// auxiliary ones): channel, favourites and history panels and the sequence
// tree beside the screen's pane grid, with the play control bar, the title
// of a running view sequence, view saving and full screen. Service notices
// (groups 13 and 30: recordings written, central recording stopped, a view
// plan switching this screen's view) are copied on the library's thread and
// handled here.

#include "framework/pageform.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/observer.h"

#include <QFrame>
#include <QMetaObject>
#include <QString>

#include <list>

class CollectPanel;
class HistoryPanel;
class LivePlayCtrl;
class LiveVideoChnPanel;
class LiveVideoManager;
class PanelCtrlBtn;
class PanelCtrlBtnGroup;
class PanelCtrlBtnGroupPanel;
class PatrolPanel;
class QFrame;
class QLabel;
class QSplitter;
class QStackedWidget;
class QTimer;
class ViewPanel;
class ViewPlanPanel;
struct CAlarmBean;

class LiveForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kFullScreenDelayMs = 100
    };

    explicit LiveForm(qint64 lLiveId, int nReserved = 0, QWidget* parent = nullptr);
    ~LiveForm() override;

    qint64 GetScreen() const { return m_lLiveId; }
    void GetCurView(CViewBean& oView);
    void RecoverHistory(std::list<CHN_ID>& lstChn);
    void AlarmReport(CAlarmBean* pAlarm);
    // Follows SessionEvents' hide_collect and hide_chn_col_btn.
    void ConnectSessionEvents();

    void InitPage() override;
    void OnPageClose() override;
    void Update(CEventBean* pEvent) override;

    // Parts, for the main window, benchmarks and tests.
    LiveVideoManager* GetVideoManager() const { return oVideoPlay; }
    LiveVideoChnPanel* GetChannelPanel() const { return oGroup; }
    HistoryPanel* GetHistoryPanel() const { return oHistory; }
    CollectPanel* GetCollectPanel() const { return oCollect; }
    PatrolPanel* GetPatrolPanel() const { return oPatrol; }
    ViewPanel* GetViewPanel() const { return oView; }
    ViewPlanPanel* GetViewPlanPanel() const { return oViewPlan; }
    LivePlayCtrl* GetPlayCtrl() const { return oPlayCtrl; }
    bool IsFullScreen() const { return m_bFullScreen; }
    qint64 GetCurViewId() const { return m_lCurViewId; }
    QString GetViewSeqName() const { return m_strViewSeqName; }
    QWidget* GetTitleBar() const { return oTitle; }
    QLabel* GetTitleLabel() const { return oTitleText; }
    QWidget* GetBlankFrame() const;
    QWidget* GetLeftPanel() const;
    PanelCtrlBtn* GetButton(const char* szDesignerName) const;

signals:
    // strPath: the recording's file (code 72).
    void report_event(const CEventBean& oEvent, const QString& strPath);
    void recover_history(std::list<CHN_ID>& lstChn);

public slots:
    void OnPlayView(CViewBean& oView);
    void OnFullScreen();
    void OnFullScreenTimeout();
    void onSaveAsView();
    void OnPrev();
    void OnNext();
    void OnPause();
    void OnResume();
    void updatePlayCtrl();
    void on_btnGroup_clicked();
    void on_btnView_clicked();
    void OnReportEvent(const CEventBean& oEvent, const QString& strPath = QString());
    void OnDeleteView(qint64 nViewId);
    void OnOpenCollectDialog(CHN_ID lChnId);
    void OnHideShowCollectPanel(bool bShow);
    void OnRefreshDeviceChn(DEV_ID lDevId);
    void OnViewPlanStart(int lLiveID, CPatrolPlanInfo& oPlan);
    void OnViewPlanStop(int lLiveID, COMMON_ID lPlanId);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void ConnectParts();
    bool IsOurScreen(qint64 lScreen) const { return static_cast<qint32>(lScreen) == m_lLiveId; }
    // The running sequence: the grid's sequence display, else the selected
    // pane's; answers false when neither runs.
    bool SeqState(bool& bPaused) const;
    void TogglePauseRunning();
    // The views and view plan panels (live_form_views.cpp).
    void BuildViewPanels();
    void BindViewButtons();
    void ConnectViewPanels();
    void InitViewPanels();

    qint64 m_lLiveId = 0;
    bool m_bFullScreen = false;
    qint64 m_lCurViewId = -1;
    Qt::WindowFlags m_oSavedBarFlags;
    QString m_strViewSeqName;
    QTimer* m_pFullTimer = nullptr;
    QMetaObject::Connection m_connHideCollect;
    QMetaObject::Connection m_connHideColBtn;

    QSplitter* splitter = nullptr;
    QWidget* oLeftPanel = nullptr;
    QFrame* oLeftframe = nullptr;
    QFrame* up_frame = nullptr;
    QFrame* bottom_frame = nullptr;
    PanelCtrlBtnGroup* channel_collect_history = nullptr;
    PanelCtrlBtnGroup* view_patrol = nullptr;
    PanelCtrlBtn* btnGroup = nullptr;
    PanelCtrlBtn* btnCollect = nullptr;
    PanelCtrlBtn* btnHistory = nullptr;
    PanelCtrlBtn* btnPatrol = nullptr;
    PanelCtrlBtn* btnView = nullptr;
    PanelCtrlBtn* btnViewPlan = nullptr;
    ViewPanel* oView = nullptr;
    ViewPlanPanel* oViewPlan = nullptr;
    PanelCtrlBtn* point1 = nullptr;
    PanelCtrlBtn* point2 = nullptr;
    QStackedWidget* up_stackedWidget = nullptr;
    QStackedWidget* bottom_stackedWidget = nullptr;
    HistoryPanel* oHistory = nullptr;
    CollectPanel* oCollect = nullptr;
    LiveVideoChnPanel* oGroup = nullptr;
    PatrolPanel* oPatrol = nullptr;
    QWidget* oRightPanel = nullptr;
    QFrame* oTitle = nullptr;
    QLabel* oTitleText = nullptr;
    QFrame* frame = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QFrame* blankFrame = nullptr;
    LivePlayCtrl* oPlayCtrl = nullptr;
    PanelCtrlBtnGroupPanel* m_pGroupPanel = nullptr;
};
