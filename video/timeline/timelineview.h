#pragma once
// The table of the recording timeline: one row per record source (centre,
// device, backup) under the time scale. It paints through the row painter
// from pointers to the timeline form's data and turns mouse actions into
// requests: a click plays from the clicked instant and source, a pointer
// resting on a recording asks for a zoomed preview, the wheel zooms, and a
// click on the scale picks the lock whose flag lies there.

#include "video/video_types.h"

#include <QPoint>
#include <QTableView>
#include <QTimer>

class PlayBackTimelineDelegate;
class TimeLineViewHeader;

class TimelineView : public QTableView
{
    Q_OBJECT
public:
    enum { kHoverMs = 750 };

    explicit TimelineView(QWidget* parent = nullptr);

    void SetRecordData(QMap<RECORD_SRC_E, RECORD_LIST>* pMap, CHN_ID* pChnId, N_TIME_T* pPlayPos, N_TIME_T* pDownloadBegin);
    void SetRecordType(int nType);
    void SetTagList(RECORDTAG_LIST* pTags);
    void SetLockList(RECORDLOCK_LIST* pLocks);
    void SetLockRange(N_TIME_T* pBegin, N_TIME_T* pEnd);
    void SetPlaySrc(const RECORD_SRC_E* pSrc);

    // Source of a row: row 1 device, row 2 backup, any other centre.
    static RECORD_SRC_E RowToSrc(int nRow);

    TimeLineViewHeader* GetHeader() const { return m_pHeader; }
    PlayBackTimelineDelegate* GetDelegate() const { return m_pDelegate; }

public slots:
    void onTimeLineChanged(long lCenterTime, long lShowTime);
    void OnHeaderClicked();
    void OnTimeOut();

signals:
    void playRecordView(N_TIME_T lTime, RECORD_SRC_E enSrc);
    // Wheel: true for a turn away from the user.
    void time_line_change(bool bUp);
    void date_changed(QDate oDate);
    void time_change(bool bClicked);
    void show_lock(CPlaybackLockInfo* pInfo);
    void play_record_view_change(QPoint oGlobal);
    void play_record_view_hide();
    void play_record_view_zoom(N_TIME_T lTime, RECORD_SRC_E enSrc);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void ClearCurrent();

    PlayBackTimelineDelegate* m_pDelegate = nullptr;
    TimeLineViewHeader* m_pHeader = nullptr;
    QMap<RECORD_SRC_E, RECORD_LIST>* m_pRecordMap = nullptr;
    RECORDLOCK_LIST* m_pLockList = nullptr;
    QTimer m_timer;
    QPoint m_ptGlobal;
    RECORD_SRC_E m_enHoverSrc = RECORD_SRC_CENTER;
};
