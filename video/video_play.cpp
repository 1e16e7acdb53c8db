/*
 * Runs one video pane: it builds the widgets and helper parts, turns play, stop and stream calls
 * into signals and has a worker thread serve them. Requests reach the worker through queued
 * connections, and answers return the same way to the playback manager or the pane. The window
 * handle identifies the session for the parts and the service, so MoveToWindow renews it in all of
 * them. Pending flags bridge the time until a request shows in the state record. Closing goes
 * through BeginClose and WaitClosed before the parts are deleted; the destructor runs these steps
 * itself if needed.
 */
#include "video_play.h"

#include "action_manager.h"
#include "custom_slider.h"
#include "pane_mouseptz.h"
#include "pane_smartsearch.h"
#include "playing_channels.h"
#include "video_background.h"
#include "video_backthread.h"
#include "video_label.h"
#include "video_playbackmgr.h"
#include "video_playctrl.h"
#include "video_playmanualstatus.h"
#include "video_playstatus.h"
#include "video_playstatusbean.h"
#include "video_seqdisplay.h"

#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "video/screen_ids.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// How long the destructor waits for a worker whose owner did not close the
// pane beforehand; a worker still busy after that finishes on its own.
const int kDestructorWaitMs = 30;

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "video_play",
                            nLine, strText);
}

} // namespace

// Watches the video area for a re-created native window.
class VideoAreaWatcher : public QObject
{
public:
    // Parented to the pane, but the pane's destructor deletes it earlier, before the video area's
    // window goes away.
    explicit VideoAreaWatcher(VideoPlay* pPane)
        : QObject(pPane)
        , m_pPane(pPane)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only observes: the event still goes on to the video area through the base class's
        // answer.
        if (event->type() == QEvent::WinIdChange)
            m_pPane->OnVideoAreaWinIdChange();
        return QObject::eventFilter(watched, event);
    }

private:
    VideoPlay* m_pPane;
};

// The order of the steps matters: the handle must exist before the parts that are given it, the
// parts before SetScreen and the connections, and the connections before the worker's thread
// starts.
VideoPlay::VideoPlay(bool bLive, int nPaneIndex, int nScreen, QWidget* parent, int nPaneMode)
    : QWidget(parent)
{
    RegisterVideoMetaTypes();

    // 1. Form, native window, identity.
    BuildForm();
    setAttribute(Qt::WA_NativeWindow);
    m_nPaneIndex = nPaneIndex;
    m_nScreen = nScreen;
    m_bLive = bLive;
    m_nPaneMode = nPaneMode;
    // winId() creates the native window if there is none yet, so the parts built below receive a
    // valid handle.
    m_hWnd = reinterpret_cast<N_HWND>(m_pVideoArea->winId());

    // 2. Slider, timers, the three message areas.
    m_pSlider = new CustomSlider(Qt::Horizontal, m_pVideoFrame);
    m_pSlider->setObjectName(QStringLiteral("playbackInVideoSlider"));
    m_pSlider->setRange(0, 1000);
    m_pSlider->setPageStep(0);
    m_pSlider->hide();
    m_pConSnapTimer = new QTimer(this);
    m_pFrameBK->setFrameShape(QFrame::NoFrame);
    m_pRecordTimer = new QTimer(this);
    m_pRecordTimer->setInterval(1000);
    connect(m_pRecordTimer, &QTimer::timeout, this, &VideoPlay::Ondisplay);
    m_oRecordTime = QTime(0, 0, 0);
    m_pAlarmTimer = new QTimer(this);
    connect(m_pAlarmTimer, &QTimer::timeout, this, &VideoPlay::OnAlarmdisplay);
    m_pLabel->clear();

    // 3.
    setAcceptDrops(true);

    // 4. The parts, in this order.
    m_pPlayCtrl = new VideoPlayCtrl(m_hWnd, m_bLive, m_pVideoFrame);
    // Built before the play status, which takes a pointer to it; the status bean after them takes
    // all three.
    m_pManualStatus = new video_playmanualstatus(m_pVideoFrame);
    m_pPlayStatus = new VideoPlayStatus(m_pManualStatus, m_pVideoFrame);
    m_pStatusBean = new VideoPlayStatusBean(m_pPlayCtrl, m_pPlayStatus, m_pManualStatus);
    // Without a registered factory m_pPtzManager is not created, which is why later uses test it
    // for null.
    if (MousePtzFactory())
        m_pPtzManager = MousePtzFactory()(m_pStatusBean, m_hWnd, m_nPaneIndex, this);
    m_pActionManager = new ActionManager;
    m_pPlaybackMgr = new VideoPlaybackMgr(m_pStatusBean, m_hWnd, m_nPaneIndex);
    m_pSeqDisplay = new VideoSeqDisplay(this);
    m_pBackThread = new VideoBackThread(m_pSeqDisplay);
    m_pBackground = new VideoBackground;

    // 5.
    SetScreen(nScreen, false);

    // 6. Actions and buttons.
    WireActions();
    connect(m_pPlaybackMgr, &VideoPlaybackMgr::finish_setchannel, this, &VideoPlay::RefreshPlayStatus);

    // 7.
    ConnectParts();
    // Must follow ConnectParts. Qt calls slots in the order they were connected, so the worker's
    // slot is queued first and the count-down from CountUnserved lands behind it.
    TrackPlayRequests();

    // 8. The worker's thread. The sequence display is reset here, on the GUI
    // thread, before anything else can use it; its 30 s tick waits in the
    // thread's queue until the thread runs.
    m_pBackground->moveToThread(m_pBackThread);
    // The connections were made while the worker still belonged to the GUI thread. A queued call
    // looks up the receiver's thread when the signal is emitted, so requests from now on run on
    // the worker's thread.
    m_pBackThread->start(QThread::InheritPriority);
    m_pSeqDisplay->Stop();

    // 9.
    m_pPlayStatus->ShowCloseLater(false);
    RefreshToolTip();
    setMinimumSize(20, 20);
    m_pLabel->setMinimumSize(20, 20);
    // This filter and the two below must be removed in the destructor, as the widgets outlive it.
    m_pLabel->installEventFilter(this);
    m_pNoVideo->installEventFilter(this);
    m_pPlayRec->installEventFilter(this);
    m_pNoVideo->setMouseTracking(true);
    m_pPlayRec->setMouseTracking(true);
    m_pAreaWatcher = new VideoAreaWatcher(this);
    m_pVideoArea->installEventFilter(m_pAreaWatcher);

    // 10. Per-pane notices.
    connect(this, &VideoPlay::report_event, this, &VideoPlay::OnReportEvent, Qt::QueuedConnection);
    RefreshPlayStatus();
    // Attached at the end, so that no notice from the service meets a pane whose parts are not
    // built yet.
    CServiceManager::GetInstance()->AttachVideoPlayEvent(this, m_hWnd);
}

// Takes the filters off, closes and waits if the owner did not, settles who deletes the worker,
// and only then deletes the parts. A worker that is still busy is handed over to its own thread's
// finished signal, so the GUI thread does not block on it.
VideoPlay::~VideoPlay()
{
    // The children outlive this destructor (QWidget deletes them later) and
    // their events, the video area's window going away among them, must not
    // reach this pane's filters any more.
    m_pVideoArea->removeEventFilter(m_pAreaWatcher);
    delete m_pAreaWatcher;
    m_pAreaWatcher = nullptr;
    m_pLabel->removeEventFilter(this);
    m_pNoVideo->removeEventFilter(this);
    m_pPlayRec->removeEventFilter(this);

    if (!m_bCloseBegun)
        BeginClose();
    // An owner that already waited is not made to wait again: 64 panes at 30 ms each would add
    // 1920 ms to the grid's bound of 500 ms.
    if (!m_bThreadDone && !m_bWaited)
        WaitClosed(kDestructorWaitMs);

    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Copied because the release lambda can run after the pane, and its members, are gone.
    const N_HWND hWnd = m_hWnd;
    if (m_bThreadDone)
    {
        // The thread has ended, so the worker can be deleted from the GUI thread. It goes before
        // its thread object.
        delete m_pBackground;
        delete m_pBackThread;
    }
    else
    {
        // The worker is still inside a blocking call. It is left to finish on
        // its own; then it and its thread go, and whatever session the call
        // opened meanwhile is stopped, so none outlives the pane.
        VideoBackground* pWorker = m_pBackground;
        VideoBackThread* pThread = m_pBackThread;
        Log(3, __LINE__, QStringLiteral("Pane [%1] closed while its worker is busy").arg(m_nPaneIndex));
        // Captures the worker and the handle by value and not the pane, which no longer exists
        // when this runs.
        const auto fnRelease = [pWorker, hWnd]() {
            delete pWorker;
            CServiceManager::GetInstance()->AvStopPlay(hWnd);
            CServiceManager::GetInstance()->DetachPlayCtrl(hWnd);
        };
        // The thread object is the context and belongs to the GUI thread, so this runs there, from
        // the event loop, after the worker's thread emitted finished.
        connect(pThread, &QThread::finished, pThread, [fnRelease, pThread]() {
            fnRelease();
            pThread->deleteLater();
        });
        // Finished already between the wait and the connection.
        if (pThread->isFinished())
        {
            // Keeps the release from running twice. The disconnect stops a later call, and
            // deleting the thread object drops a call already posted to it.
            pThread->disconnect(pThread);
            fnRelease();
            delete pThread;
        }
    }
    m_pBackground = nullptr;
    m_pBackThread = nullptr;
    pSvc->DetachPlayCtrl(hWnd);
    PlayingChannels::Instance()->Forget(hWnd);

    // The playback manager goes before the status bean it was built on, and the bean before the
    // play control and the two status parts it points to. Deleting a child widget also takes it
    // out of its parent, so QWidget does not delete it a second time.
    delete m_pSeqDisplay;
    delete m_pPlaybackMgr;
    delete m_pActionManager;
    delete m_pStatusBean;
    delete m_pPtzManager;
    delete m_pPlayCtrl;
    delete m_pPlayStatus;
    delete m_pManualStatus;
    delete m_pSlider;
}

// Starts the close without waiting, so that a grid can begin it on all its panes and let their
// workers finish side by side. A second call does nothing.
void VideoPlay::BeginClose()
{
    if (m_bCloseBegun)
        return;
    m_bCloseBegun = true;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The first step, so that the service's notices stop before the timers and the session do.
    pSvc->DetachVideoPlayEvent(m_hWnd);
    // Nothing more reaches the worker from this pane.
    disconnect(this, nullptr, m_pBackground, nullptr);
    if (m_pPlaybackMgr)
        disconnect(m_pPlaybackMgr, nullptr, m_pBackground, nullptr);
    // Stopped along with the timers below so that nothing periodic issues new work while the pane
    // closes.
    if (m_pSeqDisplay && m_pSeqDisplay->IsRunning())
        m_pSeqDisplay->Stop();
    if (m_pPlaybackMgr)
        m_pPlaybackMgr->StopSliderTimer();
    m_pRecordTimer->stop();
    m_pAlarmTimer->stop();
    m_pConSnapTimer->stop();
    // Called directly instead of through stop_play: a queued stop would wait behind the very call
    // that may be blocking the worker.
    pSvc->AvStopPlay(m_hWnd);
    // Only asks the event loop to end; the thread leaves it after the call it is in has returned,
    // which WaitClosed waits for.
    m_pBackThread->quit();
}

// Returns true once the thread has ended and can be called again after false. It begins the close
// itself if nobody did, as waiting for a thread that was not told to quit would always run into
// the limit.
bool VideoPlay::WaitClosed(int nMsec)
{
    if (!m_bCloseBegun)
        BeginClose();
    // Set even when the wait fails, which tells the destructor not to spend more time on it.
    m_bWaited = true;
    if (m_bThreadDone)
        return true;
    // A negative time is raised to 0 first: cast to unsigned long, -1 would become the largest
    // value, which QThread takes as waiting without limit.
    if (!m_pBackThread->wait(static_cast<unsigned long>(qMax(0, nMsec))))
        return false;
    m_bThreadDone = true;
    // A request that was running while the pane began to close may have
    // opened a session after the stop.
    CServiceManager::GetInstance()->AvStopPlay(m_hWnd);
    return true;
}

// Nests the widgets as pane, frame, video area, background frame. The last holds the label, the
// no-video widget and the playback widget side by side, and these cover the area when shown.
void VideoPlay::BuildForm()
{
    setObjectName(QStringLiteral("VideoPlay"));
    resize(671, 445);
    setMouseTracking(true);
    setAutoFillBackground(true);

    QVBoxLayout* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pVideoFrame = new QFrame(this);
    m_pVideoFrame->setObjectName(QStringLiteral("VideoFrame"));
    m_pVideoFrame->setFrameShape(QFrame::Box);
    m_pVideoFrame->setFrameShadow(QFrame::Plain);
    pOuter->addWidget(m_pVideoFrame);

    QVBoxLayout* pFrameLayout = new QVBoxLayout(m_pVideoFrame);
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    // The widget whose native window handle becomes m_hWnd, so the video is drawn here and not in
    // the pane as a whole.
    m_pVideoArea = new QWidget(m_pVideoFrame);
    m_pVideoArea->setObjectName(QStringLiteral("oVideoPlayArea"));
    m_pVideoArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pVideoArea->setMouseTracking(false);
    m_pVideoArea->setAcceptDrops(true);
    pFrameLayout->addWidget(m_pVideoArea);

    QHBoxLayout* pAreaLayout = new QHBoxLayout(m_pVideoArea);
    pAreaLayout->setSpacing(0);
    pAreaLayout->setContentsMargins(0, 0, 0, 0);
    m_pFrameBK = new QFrame(m_pVideoArea);
    m_pFrameBK->setObjectName(QStringLiteral("frame_BK"));
    pAreaLayout->addWidget(m_pFrameBK);

    QHBoxLayout* pBKLayout = new QHBoxLayout(m_pFrameBK);
    // Sets only the left and right margins to 0; the top and bottom ones keep the style's default.
    pBKLayout->setContentsMargins(0, pBKLayout->contentsMargins().top(), 0, pBKLayout->contentsMargins().bottom());
    m_pLabel = new VideoLabel(m_pFrameBK);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setAlignment(Qt::AlignCenter);
    pBKLayout->addWidget(m_pLabel);
    m_pNoVideo = new QWidget(m_pFrameBK);
    m_pNoVideo->setObjectName(QStringLiteral("oNoVideo"));
    pBKLayout->addWidget(m_pNoVideo);
    m_pPlayRec = new QWidget(m_pFrameBK);
    m_pPlayRec->setObjectName(QStringLiteral("oPlayRec"));
    pBKLayout->addWidget(m_pPlayRec);

    QHBoxLayout* pNoVideoLayout = new QHBoxLayout(m_pNoVideo);
    m_pNoVideoLabel = new QLabel(m_pNoVideo);
    m_pNoVideoLabel->setObjectName(QStringLiteral("NoVideo"));
    pNoVideoLayout->addWidget(m_pNoVideoLabel, 0, Qt::AlignCenter);
    QHBoxLayout* pPlayRecLayout = new QHBoxLayout(m_pPlayRec);
    m_pResume = new QPushButton(m_pPlayRec);
    m_pResume->setObjectName(QStringLiteral("Resume"));
    pPlayRecLayout->addWidget(m_pResume, 0, Qt::AlignCenter);
    connect(m_pResume, &QPushButton::clicked, this, &VideoPlay::OnClickPlayRecord);
}

// Ties the pane, the playback manager and the worker together. Connections to and from the worker
// are queued explicitly, so its slots run on its own thread one after another, in the order
// requested, and its answers run on the GUI thread.
void VideoPlay::ConnectParts()
{
    const Qt::ConnectionType q = Qt::QueuedConnection;
    using M = VideoPlaybackMgr;
    using B = VideoBackground;
    VideoPlaybackMgr* m = m_pPlaybackMgr;
    VideoBackground* b = m_pBackground;

    connect(m_pPlayStatus, &VideoPlayStatus::size_changed, this, &VideoPlay::ResizeCtrlStatus);
    connect(m_pManualStatus, &video_playmanualstatus::size_changed, this, &VideoPlay::ResizeCtrlManual);
    connect(m_pLabel, &VideoLabel::mouseMoveSig, this, &VideoPlay::mouseMoveSlot);

    connect(m, &M::record_cut, this, &VideoPlay::OnRecordCut);
    connect(m, &M::set_err_msg, this, &VideoPlay::setErrMsg);
    connect(m, &M::reset_panel, this, &VideoPlay::ResetPanel);
    connect(m, &M::sig_norecord, this, &VideoPlay::OnNoRecord);
    connect(m, &M::refresh_slider, this, &VideoPlay::OnRefreshSlider);
    connect(m, &M::smartplay_success, this, &VideoPlay::OnOpenSmartAreaDrea);

    // Playback state requests to the worker.
    connect(m, &M::search_and_playback, b, &B::OnSearchAndPlayback, q);
    connect(m, &M::search_record, b, &B::OnStartSearch, q);
    connect(m, &M::search_record_local, b, &B::OnStartSearchLocalRec, q);
    connect(m, &M::search_picture, b, &B::OnStartSearchPic, q);
    connect(m, &M::search_alarmrec, b, &B::OnAlarmRecordSearch, q);
    connect(m, QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, uint, int, N_HWND, int, bool>::of(&M::play_record), b,
            QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, uint, int, N_HWND, int, bool>::of(&B::OnPlayback), q);
    connect(m, QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, N_HWND, int>::of(&M::play_record), b,
            QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, N_HWND, int>::of(&B::OnPlayback), q);
    connect(m, QOverload<const RecordPair&, N_TIME_T, N_HWND, int>::of(&M::play_record), b,
            QOverload<const RecordPair&, N_TIME_T, N_HWND, int>::of(&B::OnPlayback), q);
    connect(m, &M::get_play_time, b, &B::OnGetPlayTime, q);
    connect(m, &M::sync_play_time, b, &B::OnSyncPlayTime, q);
    connect(m, &M::set_play_speed, b, &B::OnSetPlaySpeed, q);
    connect(m, &M::sigPlayRecordByFile, b, &B::OnPlaybackByFile, q);
    connect(m, &M::set_play_pos, b, &B::OnSetPlayPos, q);
    connect(m, &M::pause_play, b, &B::OnPausePlay, q);
    connect(m, &M::record_smartsearch, b, &B::OnSmartSearch, q);
    connect(m, &M::add_tag, b, &B::OnAddTag, q);
    connect(m, QOverload<const QList<CHN_ID>&, N_TIME_T, N_TIME_T, uint, QString>::of(&M::search_tags), b,
            &B::OnSearchRecordTags, q);
    connect(m, &M::modify_del_tag, b, &B::OnModifyOrDelTag, q);
    connect(m, QOverload<CHN_ID, QDate, uint>::of(&M::search_tags), b, &B::OnSearchOneChnIdTag, q);
    connect(m, &M::sig_setsync, b, &B::OnSetSync, q);
    connect(m, &M::searchrec_dailystatus, b, &B::OnSearchRecDailyStatus, q);
    connect(m, QOverload<CHN_ID, QDate, uint>::of(&M::search_locks), b, &B::OnSearchOneChnLock, q);
    connect(m, &M::add_lock, b, &B::OnAddLock, q);
    connect(m, &M::del_lock, b, &B::OnDelLock, q);
    connect(m, QOverload<const QList<CHN_ID>&, N_TIME_T, N_TIME_T, uint>::of(&M::search_locks), b,
            &B::OnSearchRecordLocks, q);

    // Worker answers to the playback state; those of the pane's session
    // pass only while it is the one the worker serves.
    connect(m, &M::end_session, b, &B::OnEndSession, q);
    // Returns through the same queue as the other answers, so the manager sees the end of a
    // session after the answers the worker gave before it.
    connect(b, &B::session_ended, m, &M::OnSessionEnded, q);
    connect(b, &B::finish_recsearch, m, m->OfSession(&M::OnFinishRecSearch), q);
    connect(b, QOverload<const ChnRecordMap&>::of(&B::finish_search), m,
            QOverload<const ChnRecordMap&>::of(&M::OnFinishSearch), q);
    connect(b, QOverload<const ChnSnapMap&>::of(&B::finish_search), m,
            QOverload<const ChnSnapMap&>::of(&M::OnFinishSearch), q);
    connect(b, QOverload<const RecordPair&>::of(&B::finish_search), m,
            QOverload<const RecordPair&>::of(&M::OnFinishSearch), q);
    connect(b, &B::finish_alarmrec_search, m, &M::OnFinishAlarmSearch, q);
    connect(b, &B::finish_playback, m, m->OfSession(&M::OnFinishPlayback), q);
    connect(b, &B::finish_fileplayback, m, m->OfSession(&M::OnFinishRecFilePlayback), q);
    connect(b, &B::finish_playfile, m, &M::OnFinishPlayFile, q);
    connect(b, &B::finish_get_play_time, m, &M::OnFinishGetPlayTime, q);
    connect(b, &B::finish_smartsearch, m, m->OfSession(&M::OnFinishSmartSearch), q);
    connect(b, &B::finish_smartplay, m, m->OfSession(&M::OnFinishSmartPlay), q);
    connect(b, QOverload<int, QDate, const RECORDTAG_LIST&>::of(&B::finish_tagsearch), m,
            m->OfSession(&M::OnFinishTagSearch), q);
    connect(b, QOverload<const ChnTagMap&>::of(&B::finish_tagsearch), m, &M::OnFinishTagsSearch,
            q);
    connect(b, &B::finish_addtag, m, &M::OnFinishAddTag, q);
    connect(b, QOverload<int, QDate, const CPlaybackTagInfo&, bool>::of(&B::finish_modify_del), m,
            QOverload<int, QDate, const CPlaybackTagInfo&, bool>::of(&M::OnFinishModifyDelTag), q);
    connect(b, QOverload<int, const CPlaybackTagInfo&, bool>::of(&B::finish_modify_del), m,
            QOverload<int, const CPlaybackTagInfo&, bool>::of(&M::OnFinishModifyDelTag), q);
    connect(b, &B::finish_rec_dailystatus, m, &M::OnFinshRecDailyStatus, q);
    connect(b, QOverload<int, QDate, const RECORDLOCK_LIST&>::of(&B::finish_locksearch), m,
            m->OfSession(QOverload<int, QDate, const RECORDLOCK_LIST&>::of(&M::OnFinishLockSearch)), q);
    connect(b, QOverload<const ChnLockMap&>::of(&B::finish_locksearch), m,
            QOverload<const ChnLockMap&>::of(&M::OnFinishLockSearch), q);
    connect(b, &B::finish_addlock, m, &M::OnFinishAddLock, q);
    connect(b, &B::finish_dellock, m, &M::OnFinishDelLock, q);
    connect(b, &B::finish_onsetplaypos, m, &M::finish_setplaypos, q);

    // Worker answers to the pane.
    connect(b, &B::sig_norecord, this, &VideoPlay::OnNoRecord, q);
    connect(b, &B::sigShowMessage, this, &VideoPlay::slotShowMessage, q);
    connect(b, &B::finish_changestream, this, &VideoPlay::OnFinishChangeStream, q);
    connect(b, &B::finish_playsound, this, &VideoPlay::OnFinishPlaySound, q);

    // The pane's own requests.
    connect(this, QOverload<N_HWND>::of(&VideoPlay::start_intercom), b,
            QOverload<N_HWND>::of(&B::OnStartIntercom), q);
    connect(this, QOverload<CHN_ID>::of(&VideoPlay::start_intercom), b,
            QOverload<CHN_ID>::of(&B::OnStartIntercom), q);
    connect(this, &VideoPlay::stop_intercom, b, &B::OnStopIntercom, q);
    connect(this, &VideoPlay::start_sound, b, &B::OnStartSound, q);
    connect(this, &VideoPlay::stop_sound, b, &B::OnStopSound, q);
    connect(this, &VideoPlay::play_live, b, &B::OnPlayLive, q);
    connect(this, &VideoPlay::change_stream, b, &B::OnChangeStream, q);
    connect(this, &VideoPlay::stop_play, b, &B::OnStopPlay, q);
    connect(this, &VideoPlay::goto_preset, b, &B::OnGotoPreset, q);
    connect(this, &VideoPlay::play_trans, b, &B::OnPlayTrans, q);
    connect(this, &VideoPlay::step_back, b, &B::OnStepBack, q);
    connect(this, &VideoPlay::step_forward, b, &B::OnStepForward, q);
    connect(this, &VideoPlay::play_event, b, &B::OnPlayEvent, q);
    connect(this, &VideoPlay::play_file, b, &B::OnPlayFile, q);
    // Runs inside the emit and without the OfSession check, because this result comes from the
    // pane itself and not from the worker.
    connect(this, &VideoPlay::finished_search, m, &M::OnFinishRecSearch, Qt::DirectConnection);

    // The time slider.
    connect(m_pSlider, &CustomSlider::moveToPos, m, &M::OnSetPlayPos);
    // QSlider emits sliderMoved while the user drags, not on setValue, so SeekBySlider can set the
    // position without causing another seek here.
    connect(m_pSlider, &QSlider::sliderMoved, m, &M::OnSetPlayPos);
    connect(m_pSlider, &CustomSlider::sliderTimeout, m, &M::SliderTimeOut);
    connect(m_pSlider, &CustomSlider::mousemove, m, &M::MouseOnSliderMove);
}

// Listens to the pane's and the manager's own play signals, so a request is noted whichever method
// emitted it. The notes let LiveChannel answer before the state record has caught up.
void VideoPlay::TrackPlayRequests()
{
    using M = VideoPlaybackMgr;
    VideoPlaybackMgr* m = m_pPlaybackMgr;
    // Shared because each queued count-down holds its own reference, which keeps the counter alive
    // even if the pane is deleted first.
    m_pUnservedPlays = std::make_shared<PlayCount>();
    // Each request is noted, with the latest live one, for a session that
    // moves to a new window before its request was seen served.
    connect(this, &VideoPlay::play_live, this, [this](N_HWND, CHN_ID lChnId, int nStream) {
        m_lRequestedLive = lChnId;
        m_nRequestedStream = nStream;
        // A new live request makes the message of an earlier refusal obsolete.
        ForgetRefusal();
        NotePlayRequest();
    });
    // For playback, file and transcoded requests: -1 records that the newest request is not live,
    // so LiveChannel will not report the channel of an older one.
    auto onOtherPlay = [this]() {
        m_lRequestedLive = -1;
        NotePlayRequest();
    };
    connect(this, &VideoPlay::play_trans, this, onOtherPlay);
    connect(this, &VideoPlay::play_file, this, onOtherPlay);
    connect(m, &M::search_and_playback, this, onOtherPlay);
    connect(m, QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, uint, int, N_HWND, int, bool>::of(&M::play_record), this,
            onOtherPlay);
    connect(m, QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, N_HWND, int>::of(&M::play_record), this, onOtherPlay);
    connect(m, QOverload<const RecordPair&, N_TIME_T, N_HWND, int>::of(&M::play_record), this, onOtherPlay);
    connect(m, &M::sigPlayRecordByFile, this, onOtherPlay);
}

// The newest request decides: a play cancels a pending stop, as NoteStopRequest does the other way
// round. The two flags are therefore not set together.
void VideoPlay::NotePlayRequest()
{
    m_bPlayPending = true;
    m_bStopPending = false;
    CountUnserved();
}

void VideoPlay::NoteStopRequest()
{
    m_bPlayPending = false;
    m_bStopPending = true;
    CountUnserved();
}

void VideoPlay::CountUnserved()
{
    // Queued behind the request in the worker's queue; runs on its thread.
    ++m_pUnservedPlays->n;
    QMetaObject::invokeMethod(m_pBackground, [pCount = m_pUnservedPlays]() { --pCount->n; }, Qt::QueuedConnection);
}

// Gives the channel the pane is meant to show live, or -1. A pending stop outranks a pending play,
// and both outrank the state record. The stream is written only if pStream is given, and is left
// alone when a stop is pending or the record is not live.
CHN_ID VideoPlay::LiveChannel(int* pStream) const
{
    if (m_bStopPending)
        return -1;
    if (m_bPlayPending)
    {
        if (pStream)
            *pStream = m_nRequestedStream;
        return m_lRequestedLive;
    }
    const CPlayStatusBean& oStatus = m_pStatusBean->GetPlayStatus();
    // A live session that lost its connection still counts, so it is opened again after a change
    // of window.
    if (oStatus.nPlayType != PLAYTYPE_LIVE && oStatus.nPlayType != PLAYTYPE_LIVE_LOST)
        return -1;
    // An automatic stream is reported as VIDEO_STREAM_ADAPT and not as the stream in use, so that
    // reopening does not fix it to the current one.
    if (pStream)
        *pStream = oStatus.bAutoStream ? VIDEO_STREAM_ADAPT : oStatus.nStream;
    return oStatus.lChnId;
}

void VideoPlay::OnVideoAreaWinIdChange()
{
    // internalWinId() does not create a window, unlike winId(). It gives 0 while the old window is
    // gone and the new one is not there yet, which the next test skips.
    const N_HWND hNew = reinterpret_cast<N_HWND>(m_pVideoArea->internalWinId());
    if (!hNew || hNew == m_hWnd || m_bCloseBegun)
        return;
    // The pane's native ancestors keep the video area's window when the pane
    // moves between top-level windows; a new one means it was re-created.
    Log(3, __LINE__, QStringLiteral("Pane [%1] window handle changed from [%2] to [%3]")
                         .arg(m_nPaneIndex)
                         .arg(reinterpret_cast<quintptr>(m_hWnd), 0, 16)
                         .arg(reinterpret_cast<quintptr>(hNew), 0, 16));
    MoveToWindow(hNew);
    // Sent after the move, so a listener that asks the pane for its handle gets the new one.
    emit hwnd_changed(m_nPaneIndex);
}

// Queues a stop for the old handle, its detach and a play for the new handle, in that order on one
// worker queue. The members are switched in between, so the signals have to carry the right handle
// themselves. Playback is not reopened; only a live channel is.
void VideoPlay::MoveToWindow(N_HWND hNew)
{
    // The library draws into the window a handle names: the session of the
    // old window ends and a live one opens again in the new window.
    const N_HWND hOld = m_hWnd;
    const CPlayStatusBean oStatus = m_pStatusBean->GetPlayStatus();
    // A request not seen served yet is newer than the state record.
    int nStream = VIDEO_STREAM_MAIN;
    // Read before anything is emitted, as the play sent at the end rewrites the pending request.
    const CHN_ID lChnId = LiveChannel(&nStream);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    pSvc->DetachVideoPlayEvent(hOld);
    // The pending flag covers a session that is still opening and so has no play type in the
    // record yet.
    if (oStatus.nPlayType != PLAYTYPE_NONE || m_bPlayPending)
        emit stop_play(hOld);
    // Behind the stop in the worker's queue.
    QMetaObject::invokeMethod(
        m_pBackground, [hOld]() { CServiceManager::GetInstance()->DetachPlayCtrl(hOld); }, Qt::QueuedConnection);
    PlayingChannels::Instance()->Forget(hOld);

    // From here on the pane and each part that keeps its own copy of the handle must agree, or
    // their calls would go to the ended session.
    m_hWnd = hNew;
    m_pPlayCtrl->SetHwnd(hNew);
    m_pPlaybackMgr->SetHwnd(hNew);
    if (m_pPtzManager)
        m_pPtzManager->SetHwnd(hNew);
    if (m_pSmartSearch)
        m_pSmartSearch->SetPane(m_pStatusBean, hNew);
    pSvc->AttachVideoPlayEvent(this, hNew);
    pSvc->AvSetPlayAreaRect(hNew, contentsRect());
    UpdatePlayingMarks();
    // This signal also passes through TrackPlayRequests, so the reopened session counts as the
    // pending request.
    if (lChnId > 0)
        emit play_live(hNew, lChnId, nStream);
    else
        RefreshPlayStatus();
}

// ---- operations ---------------------------------------------------------------------

void VideoPlay::PlayLive(CHN_ID lChnId, int nStream)
{
    // Returns at once. The channel shows in the state record only after the worker has served the
    // signal; until then the pending flag stands for it.
    emit play_live(m_hWnd, lChnId, nStream);
}

void VideoPlay::StopAndPlayLive(CHN_ID lChnId, int nStream)
{
    // The stop is queued before the play, so the worker ends the old session before it opens the
    // next.
    StopPlay();
    PlayLive(lChnId, nStream);
}

void VideoPlay::StopPlay()
{
    if (m_pSeqDisplay->IsRunning())
        m_pSeqDisplay->Stop();
    m_pPlaybackMgr->StopSliderTimer();
    // A session still opening is not in the state record yet; the worker
    // serves the stop after the queued play.
    if (m_pStatusBean->GetPlayType() != PLAYTYPE_NONE || m_bPlayPending)
    {
        // Emitted before NoteStopRequest, so that the count-down queued there lies behind the stop
        // and not in front of it.
        emit stop_play(m_hWnd);
        NoteStopRequest();
        m_pPlayStatus->SetAlarm(false);
    }
    m_strMessage.clear();
    ForgetRefusal();
    setCursor(Qt::ArrowCursor);
}

void VideoPlay::ForgetRefusal()
{
    // Returns early so that other messages on the label survive; only the text of a refused live
    // play is cleared.
    if (!m_bRefusedLive)
        return;
    m_bRefusedLive = false;
    m_strMessage.clear();
    m_pLabel->clear();
    ResetPanel();
}

void VideoPlay::ChangeStream(int nStream, bool bTip)
{
    // Adaptive mode applies only to a shown pane playing live, with no sequence and no recording
    // running; otherwise the request is dropped silently. A fixed stream is passed on without
    // these tests.
    if (nStream == VIDEO_STREAM_ADAPT)
    {
        if (m_pSeqDisplay->IsRunning() || isHidden() || m_pStatusBean->IsLocalRecording()
            || m_pStatusBean->IsCentralRecording() || m_pStatusBean->GetPlayType() != PLAYTYPE_LIVE)
            return;
    }
    emit change_stream(m_hWnd, nStream, bTip);
}

// A type other than VIEWRES_CHANNEL is taken as a sequence. A channel id of 0 or less is ignored.
void VideoPlay::PlayRes(const CViewRes& oRes)
{
    if (oRes.nResType != VIEWRES_CHANNEL)
    {
        StartSeqDisplay(oRes.nPatrolId);
        return;
    }
    if (oRes.oChnRes.lChnId <= 0)
        return;
    PlayLive(oRes.oChnRes.lChnId, oRes.oChnRes.nStream);
    // The preset goes into the same worker queue behind the play, so it is served after it.
    if (oRes.oChnRes.nPreset > 0)
        GotoPreset(oRes.oChnRes.lChnId, oRes.oChnRes.nPreset);
}

// A running sequence comes before the channel it happens to show, so that a saved view restarts
// the sequence. An idle pane leaves oRes unchanged, and no preset is reported.
void VideoPlay::GetPaneRes(CViewRes& oRes)
{
    if (m_pSeqDisplay->IsRunning())
    {
        oRes.nResType = VIEWRES_SEQUENCE;
        oRes.nPatrolId = m_pSeqDisplay->GetPatrolId();
        return;
    }
    const CPlayStatusBean& oStatus = m_pStatusBean->GetPlayStatus();
    if (oStatus.nPlayType == PLAYTYPE_NONE)
        return;
    oRes.nResType = VIEWRES_CHANNEL;
    oRes.oChnRes.lChnId = oStatus.lChnId;
    oRes.oChnRes.nStream = oStatus.bAutoStream ? VIDEO_STREAM_ADAPT : oStatus.nStream;
}

void VideoPlay::GotoPreset(CHN_ID lChnId, int nPreset)
{
    emit goto_preset(lChnId, nPreset);
}

void VideoPlay::PlayTrans(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint ulSrc, uint ulSession)
{
    emit play_trans(m_hWnd, lChnId, lBegin, lEnd, ulSrc, ulSession);
}

void VideoPlay::StepBack()
{
    emit step_back(m_hWnd);
}

void VideoPlay::StepForward()
{
    emit step_forward(m_hWnd);
}

void VideoPlay::StartSeqDisplay(qint64 lSeqId)
{
    m_pSeqDisplay->Start(lSeqId);
}

void VideoPlay::ReplayLive()
{
    // Acts only on a lost live session in a live pane, so calling it on a running or stopped pane
    // changes nothing.
    if (!m_bLive || m_pStatusBean->GetPlayType() != PLAYTYPE_LIVE_LOST)
        return;
    const CPlayStatusBean& oStatus = m_pStatusBean->GetPlayStatus();
    emit play_live(m_hWnd, oStatus.lChnId, oStatus.bAutoStream ? VIDEO_STREAM_ADAPT : oStatus.nStream);
}

void VideoPlay::StartIntercom()
{
    emit start_intercom(m_hWnd);
}

void VideoPlay::StartChannelIntercom(CHN_ID lChnId)
{
    // The argument's type picks the overload: a channel id starts intercom with that channel,
    // while StartIntercom passes the window handle.
    emit start_intercom(lChnId);
}

void VideoPlay::StopIntercom()
{
    emit stop_intercom();
}

void VideoPlay::StartSound()
{
    emit start_sound(m_hWnd);
}

void VideoPlay::StopSound()
{
    emit stop_sound();
}

void VideoPlay::Close()
{
    OnClickClose();
}

void VideoPlay::SetPaneIndex(int nPaneIndex)
{
    // The range matches the grid's 64 panes. A bad index is logged and the old one kept.
    if (nPaneIndex < 0 || nPaneIndex > 63)
    {
        Log(3, __LINE__, QStringLiteral("Invalid pane [%1]").arg(nPaneIndex));
        return;
    }
    m_nPaneIndex = nPaneIndex;
    RefreshToolTip();
    // The PTZ part and the playback manager received the index when they were built, so each has
    // to be told about a change.
    if (m_pPtzManager)
        m_pPtzManager->SetPaneIndex(nPaneIndex);
    m_pPlaybackMgr->SetPaneIndex(nPaneIndex);
}

void VideoPlay::SetScreen(int nScreen, bool bSound)
{
    m_nScreen = nScreen;
    // Both conditions are needed: a wall screen alone does not make a wall pane unless the pane
    // was built with mode 1.
    m_bWall = (nScreen == ScreenId::kWallLive || nScreen == ScreenId::kWallPlayback) && m_nPaneMode == 1;
    m_bWallSound = bSound;
    // Only the live wall screen passes the sound state on here; SetSoundState does so on any
    // screen.
    if (nScreen == ScreenId::kWallLive)
        m_pStatusBean->SetWallSound(bSound, m_bWall);
}

void VideoPlay::SetSoundState(bool bSound)
{
    m_bWallSound = bSound;
    m_pStatusBean->SetWallSound(bSound, m_bWall);
}

void VideoPlay::SetLive(bool bLive)
{
    m_bLive = bLive;
}

void VideoPlay::SetWallPreview(bool bPreview)
{
    m_bWallPreview = bPreview;
}

void VideoPlay::SetWallMode(int nSceneMode, bool bAudio)
{
    m_nWallSceneMode = nSceneMode;
    m_bWallAudio = bAudio;
    m_pStatusBean->SetWallWindow(nSceneMode, bAudio);
}

// Makes the same call on the status bean as SetWallMode, but leaves the pane's own remembered mode
// and audio flag as they are.
void VideoPlay::SetWallState(int nValue, bool bFlag)
{
    m_pStatusBean->SetWallWindow(nValue, bFlag);
}

void VideoPlay::SetMaximized(bool bMax)
{
    m_pStatusBean->m_bMaximized = bMax;
}

void VideoPlay::SetFullScreen(bool bFull)
{
    m_pStatusBean->m_bFullScreen = bFull;
}

bool VideoPlay::IsSupportPtz()
{
    return (*m_pStatusBean->GetCapFlags())[PaneCapFlags::PTZ];
}

PaneCapFlags* VideoPlay::GetCapFlags()
{
    return m_pStatusBean->GetCapFlags();
}

bool VideoPlay::IsRecordLocking()
{
    // A lock that begins at 0 counts as running; only a negative value means that none was begun.
    return m_pPlaybackMgr->GetLockBegin() >= 0;
}

CPlayStatusBean& VideoPlay::GetPlayStatus()
{
    // Returns the live record by reference, so a caller that keeps it sees later changes.
    // MoveToWindow takes a copy for that reason.
    return m_pStatusBean->GetPlayStatus();
}

void VideoPlay::SetManualSnapMode(bool bManual)
{
    m_bManualSnap = bManual;
}

// Attaching a null pointer is the same as detaching. The pane does not own the object and does not
// delete it.
void VideoPlay::SetSmartSearch(bool bAttach, PaneSmartSearch* pSmartSearch)
{
    if (bAttach && pSmartSearch)
    {
        m_pSmartSearch = pSmartSearch;
        m_pSmartSearch->SetPane(m_pStatusBean, m_hWnd);
    }
    else
    {
        m_pSmartSearch = nullptr;
    }
    m_pStatusBean->m_bSmartSearch = bAttach && pSmartSearch;
}

void VideoPlay::SetSmartAreaStatus(bool bOn)
{
    if (!m_pSmartSearch)
    {
        Log(3, __LINE__, QStringLiteral("SmartSearch is null"));
        return;
    }
    m_pSmartSearch->SetDrawing(bOn);
    CServiceManager::GetInstance()->AvSetSmartAreaStatus(m_hWnd, bOn ? 1 : 0);
    // The drawing rectangle follows the pane's current size each time drawing is turned on.
    if (bOn)
        m_pSmartSearch->SetRect(rect());
}

void VideoPlay::SetFisheyeMode(int nPaneIndex, int nFixMode, int nPtzMode)
{
    // A request meant for another pane is ignored, so one signal may reach several panes.
    if (nPaneIndex != m_nPaneIndex)
        return;
    m_pPlayCtrl->btnZoom->setVisible(!m_pStatusBean->GetPlayStatus().IsPlayerAjust());
    HideUnhookedButtons();
    emit set_panestyle(nPaneIndex);
    // The buttons and style change before this call and are not undone when it fails; the user
    // then sees the error text.
    const int nRet = CServiceManager::GetInstance()->AvSetFishEyePtzFixMode(
        m_hWnd, static_cast<tagFisheyePlayerPtzMode>(nPtzMode), static_cast<tagFisheyePlayerfFixMode>(nFixMode));
    if (nRet != 0)
        ShowErrorNotice(nRet);
}

void VideoPlay::ResetMouseMode()
{
    // Does nothing unless the player is in an adjusting state. The point the service fills in is
    // not used.
    if (!m_pStatusBean->GetPlayStatus().IsPlayerAjust())
        return;
    QPoint oPoint;
    CServiceManager::GetInstance()->AvMoveMouseEvent(m_hWnd, static_cast<tagMouseMoveMode>(0), 0, 0, oPoint);
}

void VideoPlay::SeekBySlider(int* pSeconds)
{
    if (!pSeconds)
        return;
    int nPos = m_pSlider->value();
    // nPos goes in as the current slider value and comes back as the new one, which is then shown.
    m_pPlaybackMgr->StepSliderTime(*pSeconds, &nPos);
    m_pSlider->setValue(nPos);
}

void VideoPlay::HideOverlays()
{
    m_pPlayRec->hide();
    m_pLabel->hide();
    m_pPlayCtrl->hide();
    m_pPlayStatus->hide();
    m_pManualStatus->hide();
    m_pSlider->hide();
    // repaint() draws immediately, whereas update() would wait for the event loop and leave the
    // overlays visible until then.
    repaint();
}

void VideoPlay::ShowAlarmFlag()
{
    m_pPlayStatus->SetAlarm(true);
    // Starting a running timer begins its 5000 ms anew: alarms at 0 s and 3 s make it fire at 8 s,
    // not at 5 s.
    m_pAlarmTimer->start(5000);
}

void VideoPlay::ShowErrorNotice(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}
