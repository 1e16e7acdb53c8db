#pragma once
// The recording timeline strip: one channel's recordings of one day in up to
// three rows (centre, device, backup) under a zoomable time scale, a date
// button with a month calendar, and a legend of record types. It owns what
// its view draws (records, tags, locks, play position, marked ranges), turns
// clicks into play requests and keeps the clock of synchronised playback.
//
// The playback page shows it under its panes; the wall control window and
// the wall's record query embed it with parts hidden.

#include "video/sync_clock.h"
#include "video/video_types.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QTimer>
#include <QWidget>

class CustomCalendar;
class RecordResultModel;
class TimelineView;

namespace Ui {
class PlayBackTimelineForm;
}

class PlayBackTimelineForm : public QWidget
{
    Q_OBJECT
public:
    explicit PlayBackTimelineForm(QWidget* parent = nullptr);
    ~PlayBackTimelineForm() override;

    // Back to today, level 24 h, no channel, no records, synchronised
    // playback off. Tags, locks and the sources keep their values.
    void ResetData();
    // Records, tags and locks emptied, nothing shown as playing.
    void ClearData();
    // Shows a copy of *pMap (the caller keeps its map; null shows nothing)
    // as the recordings of the channel on that day. A day other than the
    // date button's moves the window to 12:00 of that day and emits
    // date_changed once. nRecType is the search's record type (20 all).
    void SetRecordResult(CHN_ID lChnId, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pMap, int nRecType,
                         N_TIME_T nDownloadBegin);
    void SetTagList(CHN_ID lChnId, QDate oDate, RECORDTAG_LIST& lstTags);
    void SetLockList(CHN_ID lChnId, QDate oDate, RECORDLOCK_LIST& lstLocks);
    // The row of the source is shown as playing (while synchronised
    // playback runs, the sync source's row instead).
    void SetPlaySrc(RECORD_SRC_E enSrc);
    RECORD_SRC_E& GetPlaySrc() { return m_enPlaySrc; }
    // The play marker; -1 removes it. Ignored while synchronised playback is on.
    void SetPlayPos(N_TIME_T lTime);
    void GetPlayTime(N_TIME_T& lTime);
    // The window jumps to 12:00 of the day at level 24 h.
    void SetDate(QDate oDate);
    // The page's playback type: 300 (smart search) keeps the window in the
    // day and shows the "Smart" legend; anything else scrolls freely.
    void SetRecordType(int nType);
    // true: the window may leave the shown day; false: kept inside it.
    void SetFreeScroll(bool bFree);
    void SetRowsVisible(bool bCenter, bool bDevice, bool bBackup);
    void SetPanelVisible(bool bVisible);
    void SetTitleVisible(bool bVisible);
    void SetSearchVisible(bool bVisible);
    // The clock of synchronised playback: on or off, stopped (true) or
    // running (false; from the visible start when no time is set), its time
    // (0: none) and its speed.
    void SetSync(bool bSync);
    void SetSyncPaused(bool bPaused);
    void SetSyncTime(N_TIME_T lTime);
    void SetPlaySpeed(int nSpeed);
    // The sync clock now, for the panes to follow.
    CSyncPoint GetSyncPoint() const { return m_oSyncClock.Point(); }
    // Start of the visible window.
    N_TIME_T GetVisibleStart();

    // What the form shows, by source (a copy of the last SetRecordResult).
    const QMap<RECORD_SRC_E, RECORD_LIST>& GetRecordMap() const { return m_mapRecord; }
    CHN_ID GetChnId() const { return m_lChnId; }
    QDate GetDate() const;
    // The zoom level 0 (5 minutes) .. 10 (24 hours).
    int GetShowLevel() const;
    TimelineView* GetTimelineView() const;
    // The date button's pop-up (built on first use).
    CustomCalendar* GetCalendar() const;

    // Written and read directly by the playback page.
    N_TIME_T m_nDownloadBegin = -1;   // start of a download range being chosen; -1 none
    N_TIME_T m_nLockBegin = -1;     // highlighted lock range; -1 none; end 0 while choosing
    N_TIME_T m_nLockEnd = -1;
    RECORD_SRC_E m_enPlaySrc = RECORD_SRC_NONE;
    RECORD_SRC_E m_enSyncSrc = RECORD_SRC_NONE;

signals:
    void playRecord(N_TIME_T lTime, RECORD_SRC_E enSrc);
    void playSyncRecord(N_TIME_T lTime, RECORD_SRC_E enSrc);
    // Every second outside synchronised playback: answer with SetPlayPos.
    void get_play_time();
    // Every tick while the sync clock runs: its source, its time and the
    // drift in milliseconds a pane may have (one frame interval).
    void sync_play_time(RECORD_SRC_E enSrc, N_TIME_T lTime, N_TIME_T lTolerance);
    void date_changed(QDate oDate);
    void dateChanged(QDate oDate);
    void sig_strChnName(QString strName);
    void click_search();
    void time_changeslider(bool bClicked);
    void pop_calendar_daliyrec(QDate oDate);
    void show_lock(CPlaybackLockInfo* pInfo);
    void sig_bar_zoom_preview(QPoint oPos);
    void sig_bar_zoom_preview_hide();
    void play_record_zoom_preview(N_TIME_T lTime, RECORD_SRC_E enSrc);

public slots:
    void OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E enSrc);
    void OnHeaderDateChanged(QDate oDate);
    void OnEditDateChanged(QDate oDate);
    void OnCalendarPageChanged(int nYear, int nMonth);
    void OnSetChnName(QString strName);
    void on_btndateEdit_clicked();
    void OnShowLock(CPlaybackLockInfo* pInfo);
    void OnDelLock(CPlaybackLockInfo& oInfo);
    void on_pushButton_zoomin_clicked();
    void on_pushButton_zoomout_clicked();
    void on_verticalSlider_valueChanged(int nValue);
    void OnTimelineWheel(bool bUp);
    void OnSyncTimeOut();
    void OnPlayRecordViewChange(QPoint oPos);
    void OnPlayRecordViewHide();
    void OnPlayRecordViewZoom(N_TIME_T lTime, RECORD_SRC_E enSrc);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void UpdateChannelName();
    void UpdateRowLabels(RECORD_SRC_E enSrc);
    // The play marker on the scale and the rows; -1 none.
    void ShowPlayPos(N_TIME_T nPos);

    Ui::PlayBackTimelineForm* ui = nullptr;
    QTimer m_syncTimer;
    SyncClock m_oSyncClock;
    QMap<RECORD_SRC_E, RECORD_LIST> m_mapRecord;
    CHN_ID m_lChnId = -1;
    N_TIME_T m_nPlayPos = -1;
    RECORDTAG_LIST m_lstTags;
    RECORDLOCK_LIST m_lstLocks;
    RecordResultModel* m_pModel = nullptr;
    bool m_bSync = false;
    mutable CustomCalendar* m_pCalendar = nullptr;
};
