/*
 * Lets the user pick a day and a start time of one channel's recordings, preview them and confirm
 * with OK. SetChannel or a new calendar date starts a search, whose answer fills the timeline.
 * Play requests from the timeline, the play button and the video pane meet in OnPlayRecord, where
 * CheckTime tests them against the timeline's records. OK copies those records and the preview's
 * session id before it closes the dialog, because hiding the dialog closes the preview. The caller
 * reads the copies afterwards through the getters.
 */
#include "wall_queryrecord.h"
#include "ui_wall_queryrecord.h"

#include "video/screen_ids.h"
#include "wall/wall_log.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"

#include "video/timeline/playbacktimelineform.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "widgets/time/custom_calendar.h"

#include <QDateTime>
#include <QHideEvent>

namespace {

// Speed codes of the slider positions 0..19.
const int kSpeedCodes[WallQueryRecord::kSpeedCount] = {308, 307, 306, 305, 304, 303, 302, 104, 103, 1,
                                                       2,   3,   4,   202, 203, 204, 205, 206, 207, 208};
const int kAllSources = RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP;
const int kMonthQueryKind = 2;

} // namespace

WallQueryRecord::WallQueryRecord(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallQueryRecord)
{
    ui->setupUi(this);
    SetTitle(tr("Search Recording"));
    ui->oSearchResult->SetPanelVisible(false);
    ui->oSearchResult->SetFreeScroll(false);
    // The day is searched in all three sources: each gets its row.
    ui->oSearchResult->SetRowsVisible(true, true, true);

    ui->oPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oPlayCtrl->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnPlay->setObjectName(QStringLiteral("Resume"));
    ui->btnPause->setObjectName(QStringLiteral("Pause"));
    ui->btnStop->setObjectName(QStringLiteral("CloseOne"));
    ui->horizontalSlider->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->oTimePanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->timeEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->frameBottom->setObjectName(QStringLiteral("PanelBackgroud8"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(ui->btnOK);

    // Has to exist before RefreshStatus and PlaybackMgr below, which both go through it.
    m_pVideoPlay = new VideoPlay(false, 0, ScreenId::kSinglePane, nullptr, 4);
    m_pVideoPlay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->verticalLayout->insertWidget(1, m_pVideoPlay, 1);

    ui->timeEdit->setTime(QTime(0, 0, 0));
    RefreshStatus();
    ui->horizontalSlider->setRange(0, kSpeedCount - 1);
    SetSpeed(PLAY_SPEED_NORMAL);
    ui->label_speed->setText(TxtRc::PlaySpeedText(PLAY_SPEED_NORMAL) + QStringLiteral("x"));
    m_oDate = QDate::currentDate();
    m_enSrc = RECORD_SRC_DEVICE;
    m_lChnId = -1;
    m_lStartTime = 0;

    // Connected after the initial values are set, so that setting the slider above does not send a
    // speed to the player.
    connect(ui->oCalendar, &CustomCalendar::selection_changed, this, &WallQueryRecord::OnDateChanged);
    connect(ui->oCalendar, &CustomCalendar::currentpage_changed, this,
            &WallQueryRecord::OnCalendarCurrentPageChanged);
    VideoPlaybackMgr* pMgr = PlaybackMgr();
    connect(pMgr, &VideoPlaybackMgr::refresh_dailyrecresult, this, &WallQueryRecord::OnRefreshDailyRecResult);
    connect(pMgr, QOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>::of(&VideoPlaybackMgr::refresh_record), this,
            &WallQueryRecord::OnRefreshRecord);
    connect(ui->oSearchResult, &PlayBackTimelineForm::playRecord, this, &WallQueryRecord::OnPlayRecord);
    connect(ui->oSearchResult, &PlayBackTimelineForm::get_play_time, this, &WallQueryRecord::OnGetPlayTime);
    connect(pMgr, &VideoPlaybackMgr::refresh_play_time, this, &WallQueryRecord::OnSetPlayPos);
    connect(m_pVideoPlay, &VideoPlay::play_record, this, &WallQueryRecord::OnPlayWndRecord);
    connect(m_pVideoPlay, &VideoPlay::refresh_status, this, &WallQueryRecord::RefreshStatus);
    connect(ui->btnPlay, &QPushButton::clicked, this, &WallQueryRecord::OnClickPlay);
    connect(ui->btnPause, &QPushButton::clicked, this, &WallQueryRecord::OnClickPause);
    connect(ui->btnStop, &QPushButton::clicked, this, &WallQueryRecord::OnClickStop);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &WallQueryRecord::OnSpeedPlay);
    connect(pMgr, QOverload<RECORD_SRC_E, int>::of(&VideoPlaybackMgr::finish_playback), this,
            &WallQueryRecord::OnFinshRecPlay);
    connect(pMgr, &VideoPlaybackMgr::finish_close_playback, this, &WallQueryRecord::OnFinishClosePlayback);
}

WallQueryRecord::~WallQueryRecord()
{
    delete ui;
}

PlayBackTimelineForm* WallQueryRecord::GetTimeline() const
{
    return ui->oSearchResult;
}

CustomCalendar* WallQueryRecord::GetCalendar() const
{
    return ui->oCalendar;
}

VideoPlaybackMgr* WallQueryRecord::PlaybackMgr() const
{
    return m_pVideoPlay->GetPlaybackMgr();
}

// Position 0 gives 308, 9 gives 1 and 19 gives 208; a position outside the slider's range gives 0.
int WallQueryRecord::SpeedCodeAt(int nPos)
{
    return nPos >= 0 && nPos < kSpeedCount ? kSpeedCodes[nPos] : 0;
}

int WallQueryRecord::SpeedPosOf(int nCode)
{
    for (int i = 0; i < kSpeedCount; ++i) {
        if (kSpeedCodes[i] == nCode)
            return i;
    }
    return -1;
}

// A code missing from the table leaves slider and label as they are. Moving the slider also runs
// OnSpeedPlay, which passes the speed to the player.
void WallQueryRecord::SetSpeed(int nCode)
{
    const int nPos = SpeedPosOf(nCode);
    if (nPos < 0)
        return;
    ui->horizontalSlider->setValue(nPos);
    // Written here as well, because a slider already at nPos emits no valueChanged.
    ui->label_speed->setText(TxtRc::PlaySpeedText(nCode) + QStringLiteral("x"));
}

void WallQueryRecord::SetChannel(CHN_ID lChnId)
{
    // Stored first, as both searches below read it.
    m_lChnId = lChnId;
    if (lChnId > 0) {
        int nYear = 0, nMonth = 0;
        ui->oCalendar->GetCurYearMonth(nYear, nMonth);
        OnCalendarCurrentPageChanged(nYear, nMonth);
    } else {
        WallLog("wall_queryrecord", 3, __LINE__, QStringLiteral("Invalid chn [%1]").arg(lChnId));
    }
    // Also runs for an invalid channel: it closes the preview and empties the timeline, so nothing
    // of the previous channel stays on show.
    OnDateChanged(ui->oCalendar->GetSelectedDate());
}

void WallQueryRecord::OnCalendarCurrentPageChanged(int nYear, int nMonth)
{
    // Paging through the calendar before a channel is set asks for nothing.
    if (m_lChnId <= 0)
        return;
    CRecMonthInfo oInfo;
    oInfo.lstChnId.push_back(m_lChnId);
    oInfo.nYear = nYear;
    oInfo.nMonth = nMonth;
    oInfo.nRequester = kMonthQueryKind;
    PlaybackMgr()->SearchRecDailyStatus(kAllSources, oInfo);
}

void WallQueryRecord::OnRefreshDailyRecResult(CRecMonthResult& oRecMonthResult)
{
    ui->oCalendar->SetRecMonthResult(oRecMonthResult);
}

void WallQueryRecord::OnDateChanged(QDate oDate)
{
    // The preview plays the previous day or channel, so it is closed before the new search starts.
    m_pVideoPlay->Close();
    m_oDate = oDate;
    ui->timeEdit->setTime(QTime(0, 0, 0));
    // What the timeline showed belongs to the previous day or channel: OK
    // and play requests must not check against it while the search runs.
    ui->oSearchResult->ClearData();
    PlaybackMgr()->SearchRecord(m_lChnId, kAllSources, RECORD_TYPE_NORMAL, oDate);
}

void WallQueryRecord::OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pResult, int nWndId)
{
    Q_UNUSED(nWndId);
    // An answer to an earlier day's search arriving late is not shown.
    if (oDate != m_oDate)
        return;
    ui->oSearchResult->SetRecordResult(m_lChnId, oDate, pResult, RECORD_TYPE_NORMAL, -1);
}

// Looks for a recording of enSrc that covers t or, failing that, the first in the list that ends
// later, and moves t to its start. With 08:00-09:00 and 10:00-11:00, 08:30 stays, 09:30 becomes
// 10:00 and 11:30 is refused. Taking the first match relies on the list being in time order. On
// failure the user gets a message, and t and m_lStartTime keep their values.
bool WallQueryRecord::CheckTime(N_TIME_T& t, RECORD_SRC_E enSrc)
{
    const QMap<RECORD_SRC_E, RECORD_LIST>& mapRecord = ui->oSearchResult->GetRecordMap();
    bool bFound = false;
    N_TIME_T lTime = t;
    const auto it = mapRecord.constFind(enSrc);
    if (it != mapRecord.constEnd()) {
        for (const CRecordBean& oRec : it.value()) {
            if (oRec.nEndTime >= lTime) {
                if (lTime < oRec.nStartTime)
                    lTime = oRec.nStartTime;
                bFound = true;
                break;
            }
        }
    }
    // Moving forward may reach a recording that starts after midnight; that is not part of the
    // chosen day.
    if (bFound && QDateTime::fromSecsSinceEpoch(lTime).date() != m_oDate)
        bFound = false;
    if (!bFound) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("No recording for the specified time.")));
        return false;
    }
    t = lTime;
    m_lStartTime = lTime;
    return true;
}

N_TIME_T WallQueryRecord::EditedStart() const
{
    // The date and the edited time are combined as local time and then turned into epoch seconds.
    return QDateTime(m_oDate, ui->timeEdit->time()).toSecsSinceEpoch();
}

void WallQueryRecord::OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E enSrc)
{
    // The time edit follows the requested time, also when it came from a click in the timeline, so
    // that a later OK starts from the same point.
    const QString strTime = QString::fromStdString(CCommonUtil::GetLocalTimeString(lTime));
    const QDateTime oShown = QDateTime::fromString(strTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (oShown.isValid())
        ui->timeEdit->setTime(oShown.time());
    m_lStartTime = lTime;

    // The check works on a copy: the player is given lTime itself, while m_lStartTime holds the
    // time CheckTime found.
    N_TIME_T lChecked = lTime;
    if (CheckTime(lChecked, enSrc)) {
        VideoPlaybackMgr* pMgr = PlaybackMgr();
        pMgr->SetSync(false);
        pMgr->PlayRecord(lTime, enSrc, SpeedCodeAt(ui->horizontalSlider->value()), false, false, false);
        // Remembered only after a successful check; OK later tests the edited time against this
        // source.
        m_enSrc = enSrc;
    } else {
        // A refused request also ends a preview that is still running, and its session id is
        // dropped with it.
        m_pVideoPlay->StopPlay();
        m_nSessionId = 0;
    }
}

void WallQueryRecord::PlayFromEdit()
{
    int nSrc = RECORD_SRC_NONE;
    QDate oDate = m_oDate;
    // nSrc stays RECORD_SRC_NONE unless the manager fills it in. A source with no entry in the
    // timeline's map fails CheckTime, which ends in the message and a stopped preview.
    PlaybackMgr()->FindRecordSrc(oDate, nSrc);
    OnPlayRecord(EditedStart(), static_cast<RECORD_SRC_E>(nSrc));
}

void WallQueryRecord::OnClickPlay()
{
    const CPlayStatusBean& oStatus = m_pVideoPlay->GetPlayStatus();
    // A paused preview goes on from where it stands; in any other state playback starts anew from
    // the edited time.
    if (oStatus.bPlaying && oStatus.bPause)
        PlaybackMgr()->PausePlay(false);
    else
        PlayFromEdit();
    RefreshStatus();
}

void WallQueryRecord::OnPlayWndRecord(int nPaneId)
{
    Q_UNUSED(nPaneId);
    PlayFromEdit();
}

void WallQueryRecord::OnClickPause()
{
    PlaybackMgr()->PausePlay(true);
    RefreshStatus();
}

void WallQueryRecord::OnClickStop()
{
    m_pVideoPlay->StopPlay();
    // Forgotten here so that GetPlaySessionId does not hand out the id of the stopped preview.
    m_nSessionId = 0;
}

// Runs for the user's moves of the slider and for those SetSpeed makes.
void WallQueryRecord::OnSpeedPlay(int nPos)
{
    const int nCode = SpeedCodeAt(nPos);
    ui->label_speed->setText(TxtRc::PlaySpeedText(nCode) + QStringLiteral("x"));
    PlaybackMgr()->SetPlaySpeed(nCode);
}

void WallQueryRecord::RefreshStatus()
{
    const CPlayStatusBean& oStatus = m_pVideoPlay->GetPlayStatus();
    const bool bOpen = oStatus.bPlaying != 0;
    const bool bPaused = bOpen && oStatus.bPause != 0;
    // Play and pause share one place: closed or paused shows play, running shows pause.
    ui->btnPlay->setVisible(!bOpen || bPaused);
    ui->btnPause->setVisible(bOpen && !bPaused);
    ui->btnStop->setEnabled(bOpen);
    ui->horizontalSlider->setEnabled(bOpen);
    // The next preview starts at normal speed, whatever the last one used.
    if (!bOpen)
        SetSpeed(PLAY_SPEED_NORMAL);
}

void WallQueryRecord::OnGetPlayTime()
{
    // Returns nothing to the timeline: the position arrives through refresh_play_time and
    // OnSetPlayPos.
    PlaybackMgr()->GetPlayTime();
}

void WallQueryRecord::OnSetPlayPos(N_TIME_T lTime, int nId)
{
    Q_UNUSED(nId);
    ui->oSearchResult->SetPlayPos(lTime);
}

void WallQueryRecord::OnFinshRecPlay(RECORD_SRC_E enPlaySrc, int nPanelId)
{
    Q_UNUSED(nPanelId);
    ui->oSearchResult->SetPlaySrc(enPlaySrc);
}

void WallQueryRecord::OnFinishClosePlayback()
{
    ui->oSearchResult->SetPlaySrc(RECORD_SRC_NONE);
}

// Writes nSession only when the service reports a nonzero session. On failure the old value stays,
// which GetPlaySessionId relies on and OK has to undo by hand.
bool WallQueryRecord::ReadSessionId(unsigned int& nSession)
{
    unsigned int nNow = 0;
    if (CServiceManager::GetInstance()->AvGetPlaySessioID(PlaybackMgr()->GetHwnd(), nNow) != 0 || nNow == 0)
        return false;
    nSession = nNow;
    return true;
}

unsigned int WallQueryRecord::GetPlaySessionId()
{
    // Once OK has closed the preview the session is gone from the service:
    // the one read at OK stays.
    ReadSessionId(m_nSessionId);
    return m_nSessionId;
}

void WallQueryRecord::GetRecord(QMap<RECORD_SRC_E, RECORD_LIST>& oRecords, RECORD_SRC_E& enSrc)
{
    // Both output arguments stay untouched in this case, so the caller should give them defaults.
    if (m_enSrc == RECORD_SRC_NONE) {
        WallLog("wall_queryrecord", 4, __LINE__, QStringLiteral("Invalid record src[%1]").arg(m_enSrc));
        return;
    }
    // Filled by OK; before that the map is empty or dates from an earlier OK.
    oRecords = m_mapRecord;
    enSrc = m_enSrc;
}

void WallQueryRecord::on_btnOK_clicked()
{
    // The recordings the timeline shows for the date: the playback state's
    // cache may not hold the date (its search answered another date first).
    m_mapRecord = ui->oSearchResult->GetRecordMap();
    N_TIME_T lStart = EditedStart();
    m_lStartTime = lStart;
    // The dialog stays open after a failed check so that another time can be entered. On success
    // m_lStartTime may have moved forward to the start of a recording.
    if (!CheckTime(lStart, m_enSrc))
        return;
    // Closing the dialog closes the preview and its session with it.
    if (!ReadSessionId(m_nSessionId))
        m_nSessionId = 0;
    // Must come last: it hides the dialog, and hideEvent then closes the preview whose session id
    // was just read.
    accept();
}

void WallQueryRecord::on_btnCancel_clicked()
{
    reject();
}

void WallQueryRecord::hideEvent(QHideEvent* event)
{
    // OK, Cancel and any other way of hiding the dialog pass through here, so no preview goes on
    // playing in a hidden dialog.
    if (m_pVideoPlay)
        m_pVideoPlay->Close();
    DialogEx::hideEvent(event);
}
