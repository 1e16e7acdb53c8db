#pragma once
// The pane grid of the pages that show live video: plays one channel, a
// list of channels, a saved view, a sequence, dropped and history channels,
// and the pages of the two sequence displays.

#include "video_manager.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/view/beans_view.h"

#include <QList>

#include <list>

class CustomVideoSeqDisplay;
class DefaultVideoSeqDisplay;
struct CAlarmBean;

class LiveVideoManager : public VideoManager
{
    Q_OBJECT
public:
    explicit LiveVideoManager(QWidget* parent = nullptr);
    ~LiveVideoManager() override;

    // How many panes, from index 0, group, view, list and sequence play may
    // fill or stop (64; 4 on the face and vehicle pages, 2 on the
    // mixed-traffic page).
    void SetMaxPaneNum(int nCount);
    int GetMaxPaneNum() const;

    // Plays the channels in the panes from index 0 with the adaptive
    // stream and stops the panes after the last one (up to the maximum);
    // a pane's own running sequence is stopped first.
    void PlayChannelList(const QList<CHN_ID>& lstChnId);

    bool IsSeqRunning() const;
    bool IsSeqPaused() const;
    void NextSeq();
    void PrevSeq();
    void TogglePauseSeq();
    void StopSeqDisplays();

    // Refreshes the shown panes and marks those that play the alarm's
    // channel for a few seconds; while a pane is maximised that pane is the
    // one shown. An alarm without channel (-1) only refreshes.
    void ReportAlarm(const CAlarmBean* pAlarm);

    DefaultVideoSeqDisplay* GetDefaultSeqDisplay() const;
    CustomVideoSeqDisplay* GetCustomSeqDisplay() const;

signals:
    void record_history(std::list<CHN_ID>& lstChnId);
    void setCurPlayView(CViewBean oView);

public slots:
    void OnPlayHistory(CHN_ID lChnId);
    void OnPlayStream(CHN_ID lChnId, int lStream);
    void OnPlayGroup(std::list<CHN_ID>& oChnList);
    void OnPlayView(CViewBean& oBean);
    void OnPlayPatrol(COMMON_ID lPatrolId);
    void OnPlayDragVideoChn(int nPane, CHN_ID lChnId);
    void OnPlayCustomViewSeq(QList<COMMON_ID>& lstViewId, int nInterval);
    void OnPlayDefaultViewSeq(CViewBean& oBean, int nInterval);
    void OnPlayCustomSeqView(CViewBean oViewBean);
    void OnPlayDefaultSeqView(CViewBean oBean, std::list<CHN_ID> lstChn);
    void GetMultiSeqStatus(N_BOOL& bRunning, N_BOOL& bPaused);
    void SetMultiSeqStatus(N_BOOL bRun, N_BOOL bPause);

protected:
    void ConnectPane(int nPane) override;
    void ResetPanes() override;

private:
    void PlayDefaultView(CViewBean oBean);
    // Plays the resources of a custom view in the panes below the maximum:
    // a window with a sequence or a channel plays it, every other window
    // (none, channel 0, beyond the layout) is stopped.
    void PlayCustomView(const CViewBean& oBean);
    // Layout of the view and the view as the screen's last state.
    void ApplyViewLayout(const CViewBean& oBean);
    // Stops the pane's own sequence when it runs.
    void StopPaneSeq(int nPane);
    // Stops every created pane below the maximum.
    void StopPanesBelowLimit();
    // m_nMaxPaneNum within 0..64.
    int PaneLimit() const;

    CustomVideoSeqDisplay* m_pCustomSeq = nullptr;
    DefaultVideoSeqDisplay* m_pDefaultSeq = nullptr;
    int m_nMaxPaneNum = 64;
};
