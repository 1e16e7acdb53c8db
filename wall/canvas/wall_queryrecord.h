#pragma once
// "Search Recording": the modal dialog a wall sub-window pane opens to play
// one of its channel's recordings on the wall. A month calendar marks the
// days with recordings, the timeline shows the chosen day's recordings, a
// local preview pane plays them (play, pause, stop, speed) and OK checks the
// start time: a recording of the source must run at or after it on that
// day; a time in a gap moves to the next recording's start. The opener then
// reads the date, the start time, the source, the day's recordings and the
// preview's session.

#include "framework/dialogex.h"
#include "video/video_types.h"

#include <QDate>
#include <QMap>

class CustomCalendar;
class PlayBackTimelineForm;
class VideoPlay;
class VideoPlaybackMgr;

namespace Ui {
class WallQueryRecord;
}

class WallQueryRecord : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kSpeedCount = 20,
        kNormalSpeedPos = 11
    };

    explicit WallQueryRecord(QWidget* parent = nullptr);
    ~WallQueryRecord() override;

    // Sets the channel, asks for the month marks and searches the
    // calendar's selected day. Called before every exec().
    void SetChannel(CHN_ID lChnId);
    CHN_ID GetChannel() const { return m_lChnId; }

    // The results after exec() returned 1.
    QDate GetDate() const { return m_oDate; }
    N_TIME_T GetStartTime() const { return m_lStartTime; }
    RECORD_SRC_E GetSource() const { return m_enSrc; }
    // The day's recordings and their source; both unchanged (and a log
    // line) while the source is 0.
    void GetRecord(QMap<RECORD_SRC_E, RECORD_LIST>& oRecords, RECORD_SRC_E& enSrc);
    // The preview's play session: the one it has now, else the one it had
    // when OK closed the dialog; 0 after Stop or a refused play request.
    unsigned int GetPlaySessionId();

    // Checks t against the recordings of enSrc that the timeline shows:
    // true with t moved to the next recording's start when it falls into a
    // gap (and kept as the start time); false with the notice "No recording
    // for the specified time." when no recording of that day runs at or
    // after t.
    bool CheckTime(N_TIME_T& t, RECORD_SRC_E enSrc);

    // The speed table: the code at a slider position (0 outside the table)
    // and the position of a code (-1 for a code not in the table).
    static int SpeedCodeAt(int nPos);
    static int SpeedPosOf(int nCode);
    // Moves the slider to the code's position; unknown codes change nothing.
    void SetSpeed(int nCode);

    VideoPlay* GetPreview() const { return m_pVideoPlay; }
    PlayBackTimelineForm* GetTimeline() const;
    CustomCalendar* GetCalendar() const;

public slots:
    void OnDateChanged(QDate oDate);
    void OnCalendarCurrentPageChanged(int nYear, int nMonth);
    void OnRefreshDailyRecResult(CRecMonthResult& oRecMonthResult);
    void OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pResult, int nWndId);
    void OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E enSrc);
    void OnGetPlayTime();
    void OnSetPlayPos(N_TIME_T lTime, int nId);
    void OnPlayWndRecord(int nPaneId);
    void RefreshStatus();
    void OnClickPlay();
    void OnClickPause();
    void OnClickStop();
    void OnSpeedPlay(int nPos);
    void OnFinshRecPlay(RECORD_SRC_E enPlaySrc, int nPanelId);
    void OnFinishClosePlayback();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    VideoPlaybackMgr* PlaybackMgr() const;
    // The start from the dialog's date and the time edit.
    N_TIME_T EditedStart() const;
    // Play request from the edited start in the source the playback state
    // picks for the date.
    void PlayFromEdit();
    // The preview's session as the service reports it now; false without one.
    bool ReadSessionId(unsigned int& nSession);

    Ui::WallQueryRecord* ui = nullptr;
    VideoPlay* m_pVideoPlay = nullptr;      // the local preview, a child
    CHN_ID m_lChnId = -1;
    QDate m_oDate;
    N_TIME_T m_lStartTime = 0;
    RECORD_SRC_E m_enSrc = RECORD_SRC_DEVICE;
    QMap<RECORD_SRC_E, RECORD_LIST> m_mapRecord;
    unsigned int m_nSessionId = 0;
};
