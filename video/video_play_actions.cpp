// VideoPlay: what the pane's buttons and actions do (snapshots, recording,
// instant playback, audio, zoom and linkage modes, display ratio, clipping,
// download, alarms, image settings, local files, the video wall).

#include "video/video_play.h"
#include "svc/core/picturegate.h"

#include "video/action_manager.h"
#include "video/pane_dialogs.h"
#include "video/pane_mouseptz.h"
#include "video/record_search.h"
#include "video/video_background.h"
#include "video/video_playbackmgr.h"
#include "video/video_playctrl.h"
#include "video/video_playstatus.h"
#include "video/video_playstatusbean.h"
#include "video/video_seqdisplay.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "video/record_cut.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/audio/beans_audio.h"
#include "svc/device/beans_device.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMetaMethod>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

namespace {

// The comparison in onClickRec is strict: a reading of 85 still lets local recording start, 86
// refuses it.
const int kMaxCpuForRecording = 85;     // percent
// Instant playback reaches back five and a half minutes. With the clock at 100000 the search runs
// from 99670 to 100000.
const int kInstantSpanSecs = 330;
const uint kAllSources = 0xFFFF;

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "video_play",
                            nLine, strText);
}

// The settings are read anew on each call and not cached, so a changed mode, format, count or
// interval applies from the next snapshot on.
CSnapshotParam ReadSnapshotParam()
{
    CSnapshotParam oParam;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_SNAPSHOT, oParam);
    return oParam;
}

} // namespace

// Call this once, after the action manager, the control bar, the status bar, the timer and the
// worker exist. The connections are not unique ones, so a second call would make each click run
// its slot twice. A menu action and its button mostly share a slot; where they don't, the button
// passes its checked state and the action works out the new state from the status bean.
void VideoPlay::WireActions()
{
    ActionManager* a = m_pActionManager;
    VideoPlayCtrl* c = m_pPlayCtrl;

    connect(a->m_actScale, &QAction::triggered, this, &VideoPlay::onScale);
    connect(a->m_actStretch, &QAction::triggered, this, &VideoPlay::OnStretch);
    connect(a->m_actMaximize, &QAction::triggered, this, &VideoPlay::OnMaximize);
    connect(a->m_actFullScreen, &QAction::triggered, this, &VideoPlay::full_screen);
    connect(a->m_actSnap, &QAction::triggered, this, &VideoPlay::onClickSnap);
    connect(c->btnSnap, &QPushButton::clicked, this, &VideoPlay::onClickSnap);
    connect(a->m_actContinuousSnap, &QAction::triggered, this, &VideoPlay::onClickContinuousSnap);
    connect(a->m_actSnapAll, &QAction::triggered, this, &VideoPlay::snap_all);
    connect(a->m_actLocalRecord, &QAction::triggered, this, &VideoPlay::OnRec);
    connect(c->btnRec, &QPushButton::clicked, this, &VideoPlay::onClickRec);
    connect(a->m_actCentralRecord, &QAction::triggered, this, &VideoPlay::OnManualRec);
    connect(a->m_actPtz, &QAction::triggered, this, &VideoPlay::onClickPtz);
    connect(c->btnPtz, &QPushButton::clicked, this, &VideoPlay::onClickPtz);
    connect(a->m_actFisheye, &QAction::triggered, this, &VideoPlay::onClickFisheye);
    connect(c->btnFisheye, &QPushButton::clicked, this, &VideoPlay::onClickFisheye);
    connect(a->m_actTracking, &QAction::triggered, this, &VideoPlay::onClick5ePTZ);
    connect(c->btn5ePTZ, &QPushButton::clicked, this, &VideoPlay::onClick5ePTZ);
    connect(a->m_actDigitalZoom, &QAction::triggered, this, &VideoPlay::onClickZoom);
    connect(c->btnZoom, &QPushButton::clicked, this, &VideoPlay::onClickZoom);
    connect(a->m_actSysConfig, &QAction::triggered, this, &VideoPlay::sys_config);
    connect(a->m_actClose, &QAction::triggered, this, &VideoPlay::OnClickClose);
    connect(m_pPlayStatus->btnClose, &QPushButton::clicked, this, &VideoPlay::OnClickClose);
    connect(a->m_actCloseAll, &QAction::triggered, this, &VideoPlay::close_all_inthread);
    // Both clip actions go to the same toggle. OnCut looks at the current clipping state, so it
    // doesn't matter which of the two was triggered.
    connect(a->m_actStartClip, &QAction::triggered, this, &VideoPlay::OnCut);
    connect(a->m_actStopClip, &QAction::triggered, this, &VideoPlay::OnCut);
    connect(c->btnCut, &QPushButton::clicked, this, &VideoPlay::onClickCut);
    connect(a->m_actDownload, &QAction::triggered, this, &VideoPlay::OnDownload);
    connect(a->m_actCameraInfo, &QAction::triggered, this, &VideoPlay::OnViewCameraInfo);
    connect(a->m_actPlayToWall, &QAction::triggered, this, &VideoPlay::OnPlayToVideoWall);
    connect(a->m_actInstantPlayback, &QAction::triggered, this, &VideoPlay::OnToggleInstant);
    connect(c->btnPlayBack, &QPushButton::clicked, this, &VideoPlay::OnClickPlayback);
    connect(c->btnStop, &QPushButton::clicked, this, &VideoPlay::OnStopClicked);
    connect(a->m_actIntercom, &QAction::triggered, this, &VideoPlay::OnToggleIntercom);
    connect(c, &VideoPlayCtrl::set_intercom, this, &VideoPlay::OnSetIntercom);
    connect(c, &VideoPlayCtrl::set_sound, this, &VideoPlay::OnSetSound);
    connect(a->m_actAlarmOut, &QAction::triggered, this, &VideoPlay::OnAlarmOut);
    connect(c->btnAlarmOut, &QPushButton::clicked, this, &VideoPlay::OnAlarmOut);
    connect(a->m_actMainStream, &QAction::triggered, this, &VideoPlay::OnClickMainStream);
    connect(a->m_actSubStream, &QAction::triggered, this, &VideoPlay::OnClickSubStream);
    connect(a->m_actThirdStream, &QAction::triggered, this, &VideoPlay::OnClickThirdStream);
    connect(a->m_actVideoSettings, &QAction::triggered, this, &VideoPlay::OnImageEnhance);
    connect(c->btnImageEnhance, &QPushButton::clicked, this, &VideoPlay::OnImageEnhance);
    connect(a->m_actVcaRule, &QAction::triggered, this, &VideoPlay::OnClickIva);
    connect(a->m_actPlayLocalRecord, &QAction::triggered, this, &VideoPlay::OnPlayLocalVideo);
    connect(a->m_actManualAlarm, &QAction::triggered, this, &VideoPlay::onClickAlarm);
    connect(a->m_actWndInfo, &QAction::triggered, this, &VideoPlay::OnWndInfo);
    connect(a->m_actAudio, &QAction::triggered, this, &VideoPlay::OnAudio);
    connect(a->m_actLinkAuto, &QAction::triggered, this, &VideoPlay::OnLinkAuto);
    connect(a->m_actLinkManual, &QAction::triggered, this, &VideoPlay::OnLinkManual);
    connect(a->m_actLinkClick, &QAction::triggered, this, &VideoPlay::OnLinkClick);
    connect(a->m_actLinkRect, &QAction::triggered, this, &VideoPlay::OnLinkRect);
    connect(c, &VideoPlayCtrl::sigSelLinkType, this, &VideoPlay::OnSelLinkType);
    connect(c->btnPlay, &QPushButton::clicked, this, &VideoPlay::OnPlayClicked);
    connect(c, &VideoPlayCtrl::setPlaySpeed, this, &VideoPlay::OnSetPlaySpeed);

    m_pConSnapTimer->setObjectName(QStringLiteral("conSnapTimer"));
    connect(m_pConSnapTimer, &QTimer::timeout, this, &VideoPlay::ClickConSnap);

    // The instant playback's search runs on the worker.
    connect(this, &VideoPlay::search_instant, m_pBackground, &VideoBackground::OnSearchInstant, Qt::QueuedConnection);
    // The answer is queued back to the pane, so the pane may have changed channel or mode by the
    // time it arrives. Queued arguments are copied, which means their types must be known to Qt's
    // meta-type system.
    connect(m_pBackground, &VideoBackground::finish_instant_search, this, &VideoPlay::OnFinishInstantSearch,
            Qt::QueuedConnection);
}

// This only hides and never shows again. The dialog hooks must be installed and the owner must
// have connected show_ptz before it runs, or the buttons stay hidden although a handler turns up
// later.
void VideoPlay::HideUnhookedButtons()
{
    if (!PaneDialogs::HasImageEnhance())
        m_pPlayCtrl->btnImageEnhance->hide();
    if (!PaneDialogs::HasAlarmOut())
        m_pPlayCtrl->btnAlarmOut->hide();
    if (!m_pPtzManager)
    {
        m_pPlayCtrl->btnZoom->hide();
        m_pPlayCtrl->btn5ePTZ->hide();
    }
    // No owner with a PTZ panel listens.
    if (!isSignalConnected(QMetaMethod::fromSignal(&VideoPlay::show_ptz)))
        m_pPlayCtrl->btnPtz->hide();
}

// ---- display ratio, maximise, streams ------------------------------------------------

void VideoPlay::SetRenderScale(int nScale)
{
    // The player is asked first and the bean follows only on success, so the stored ratio is the
    // one the player accepted. The PTZ manager then refreshes its rectangles, which
    // MergeZoomSnapshot also depends on.
    const int nRet = CServiceManager::GetInstance()->AvSetRenderScale(m_hWnd, nScale);
    if (nRet != 0)
    {
        ShowErrorNotice(nRet);
        return;
    }
    m_pStatusBean->SetDisplayRatio(nScale);
    if (m_pPtzManager)
        m_pPtzManager->UpdateRect();
}

void VideoPlay::onScale()
{
    SetRenderScale(1);
}

void VideoPlay::OnStretch()
{
    SetRenderScale(0);
}

// Maximising goes out as a double click on the pane, so the owner handles both in one place.
void VideoPlay::OnMaximize()
{
    emit double_click_pane(m_nPaneIndex);
}

void VideoPlay::OnClickMainStream()
{
    ChangeStream(VIDEO_STREAM_MAIN, true);
}

void VideoPlay::OnClickSubStream()
{
    ChangeStream(VIDEO_STREAM_SUB, true);
}

void VideoPlay::OnClickThirdStream()
{
    ChangeStream(VIDEO_STREAM_THIRD, true);
}

void VideoPlay::onClickPtz()
{
    emit show_ptz(m_nPaneIndex);
}

void VideoPlay::onClickFisheye()
{
    emit show_fisheye(m_nPaneIndex);
}

void VideoPlay::OnViewCameraInfo()
{
    emit view_CameraInfo(m_nPaneIndex);
}

void VideoPlay::OnWndInfo()
{
    emit show_WndInfo();
}

void VideoPlay::OnAudio()
{
    emit sig_Audio();
}

// ---- snapshots -------------------------------------------------------------------

void VideoPlay::RunSnapGallery(int nFormat, void (VideoPlay::*pfnStart)())
{
    // The gallery gets the stored picture format as its mode and the pane
    // takes its snapshots with the manual flag; the stored settings are never
    // rewritten for it.
    std::unique_ptr<IManualSnapGallery> pGallery =
        PaneDialogs::ManualSnap()(this, nFormat, [this, pfnStart] { (this->*pfnStart)(); });
    // No gallery means no snapshot either: the start callback was handed to the gallery and is not
    // called from here.
    if (!pGallery)
        return;
    // Snap reads this flag at each shot, so it must be set before Exec and stay set until the
    // gallery has closed.
    m_bManualSnap = true;
    IManualSnapGallery* pRaw = pGallery.get();
    // The lambda holds a bare pointer to the gallery, which dies at the end of this method. The
    // connection must therefore be cut below, or the next snapshot would call into a deleted
    // object.
    const QMetaObject::Connection oFeed =
        connect(this, &VideoPlay::snap_finished, this, [pRaw](QString& strFile) { pRaw->OnGetSnapItem(strFile); });
    pGallery->Exec();
    disconnect(oFeed);
    // A continuous series may still be running when the gallery closes. Without this stop its
    // remaining shots would go on after the manual flag is cleared and be taken as ordinary
    // snapshots.
    m_pConSnapTimer->stop();
    m_bManualSnap = false;
}

// Mode 1 needs the gallery hook as well. If none is installed, the snapshot is taken directly,
// just as in the other modes.
void VideoPlay::onClickSnap()
{
    const CSnapshotParam oParam = ReadSnapshotParam();
    if (oParam.nSnapMode == 1 && PaneDialogs::HasManualSnap())
        RunSnapGallery(oParam.nPicFormat, &VideoPlay::Snap);
    else
        Snap();
}

void VideoPlay::onClickContinuousSnap()
{
    const CSnapshotParam oParam = ReadSnapshotParam();
    if (oParam.nSnapMode == 1 && PaneDialogs::HasManualSnap())
        RunSnapGallery(oParam.nPicFormat, &VideoPlay::ClickContinuousSnap);
    else
        ClickContinuousSnap();
}

// A pane without the snapshot capability returns silently. Otherwise the order is: take the
// picture, add the zoomed part, announce the file, then show the notice. Timer ticks of a
// continuous series come through here too.
void VideoPlay::Snap()
{
    if (!(*m_pStatusBean->GetCapFlags())[PaneCapFlags::SNAPSHOT])
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QString strFile;
    const int nRet = pSvc->AvSnapshot(m_hWnd, m_bManualSnap ? 1 : 0, strFile);
    tagVideoAreaStatus enArea = VIDEOAREA_NORMAL;
    const int nAreaRet = pSvc->AvGetVideoAreaStatus(m_hWnd, enArea);
    // The snapshot's own error goes first, so a failure of both calls gives one notice and not
    // two.
    if (nRet != 0)
    {
        ShowErrorNotice(nRet);
        return;
    }
    if (nAreaRet != 0)
    {
        ShowErrorNotice(nAreaRet);
        return;
    }
    // The merge rewrites the same file, so it has to happen before snap_finished hands the name to
    // listeners. Its result is not needed: if it fails, the plain picture is still there and is
    // announced.
    if (enArea == VIDEOAREA_ZOOM_SHOWN && m_pPtzManager)
        MergeZoomSnapshot(strFile, m_pPtzManager->GetPaneRect(), m_pPtzManager->GetZoomRect());
    emit snap_finished(strFile);

    // In fisheye mode with a nonzero PTZ mode a second name is announced. The suffix goes in front
    // of the last dot, so "cam.1.jpg" becomes "cam.1_fisheye.jpg"; a name without a dot is
    // skipped.
    if (m_pStatusBean->GetPlayStatus().nVideoAreaStatus == VIDEOAREA_FISHEYE)
    {
        tagFisheyePlayerPtzMode enPtz = FISHEYE_PTZ_ORIGINAL;
        tagFisheyePlayerfFixMode enFix = FISHEYE_FIX_CEILING;
        pSvc->AvGetFishEyePtzFixMode(m_hWnd, enPtz, enFix);
        const int nDot = strFile.lastIndexOf(QLatin1Char('.'));
        if (enPtz != 0 && nDot >= 0)
        {
            QString strFisheye = strFile;
            strFisheye.insert(nDot, QLatin1String("_fisheye"));
            emit snap_finished(strFisheye);
        }
    }

    QString strText = tr("Snapshot succeeded (%1).").arg(CCommonUtil::GetFileName(strFile));
    // Only the displayed text is changed. The path handed to the notice further down keeps the
    // real file name.
    strText.replace(QLatin1String("$"), QLatin1String(" $"));
    QString strSelect;
    CCommonUtil::ConvertFolderPath(strFile, strSelect);
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::File, strText, CCommonUtil::GetFilePath(strFile), -1, strSelect));
}

// Puts the whole picture, with the zoomed region framed, to the left of that region enlarged to
// full height. Example: a 1920x1080 picture, a 960x540 pane and a zoom rectangle of 240x135 at
// (100,50) give a region of 480x270 at (200,100). It is scaled to 1920x1080, and the result is
// 3840x1080.
bool VideoPlay::MergeZoomSnapshot(const QString& strFile, const QRect& rcPane, const QRect& rcZoom)
{
    QImage oPicture = CPictureGate::DecodeFile(strFile, QSize(), CPictureGate::LargestWall());
    // Besides an unreadable picture this catches a pane without a size, which would lead to a
    // division by zero below.
    if (oPicture.isNull() || rcPane.width() <= 0 || rcPane.height() <= 0)
        return false;
    const int nW = oPicture.width();
    const int nH = oPicture.height();
    // Pane coordinates become picture coordinates. Multiplying before dividing keeps the integer
    // result accurate, and the intersection cuts off what lies outside the picture, which copy()
    // would otherwise fill with blank pixels.
    const QRect rcRegion = QRect(rcZoom.x() * nW / rcPane.width(), rcZoom.y() * nH / rcPane.height(),
                                 rcZoom.width() * nW / rcPane.width(), rcZoom.height() * nH / rcPane.height())
                               .intersected(oPicture.rect());
    if (rcRegion.isEmpty())
        return false;
    // The region is copied from the untouched picture, so the yellow frame drawn later does not
    // show up in the enlarged half. The width is derived from the full height to keep the region's
    // proportions; its height can't be zero after the check above.
    const QImage oCopy = oPicture.copy(rcRegion);
    const QImage oScaled = oCopy.scaled(oCopy.width() * nH / oCopy.height(), nH, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation);

    // QPainter can't draw on palette images, so the picture is converted to a format it supports.
    QImage oFull = oPicture.convertToFormat(QImage::Format_RGB32);
    {
        QPainter oPainter(&oFull);
        oPainter.setPen(QPen(QColor(255, 255, 0), 2, Qt::SolidLine));
        oPainter.drawRect(rcRegion);
    }
    QImage oMerged(nW + oScaled.width(), nH, QImage::Format_RGB32);
    oMerged.fill(Qt::black);
    {
        // The inner block ends this painter before the image is saved; an image should not be read
        // while a painter is still active on it.
        QPainter oPainter(&oMerged);
        oPainter.drawImage(0, 0, oFull);
        oPainter.drawImage(nW, 0, oScaled);
    }
    // QSaveFile replaces the snapshot only at commit. If encoding or writing fails, the original
    // picture stays intact. The format follows the file's suffix, so the content keeps matching
    // the name.
    QSaveFile oOut(strFile);
    const QByteArray strFormat = QFileInfo(strFile).suffix().toLatin1();
    return oOut.open(QIODevice::WriteOnly) && oMerged.save(&oOut, strFormat.isEmpty() ? nullptr : strFormat.constData(), 100)
           && oOut.commit();
}

// Takes the first shot at once and leaves the rest to the timer. With a count of 5 and an interval
// of 2, shots come at 0, 2, 4, 6 and 8 seconds. Count and interval are copied at the start, so
// changing the settings does not affect a running series; starting again begins a new one.
void VideoPlay::ClickContinuousSnap()
{
    const CSnapshotParam oParam = ReadSnapshotParam();
    m_nConSnapCount = oParam.nSnapCount;
    // A zero interval would fire without pause; one second is the least.
    m_nConSnapInterval = qMax(1, oParam.nSnapInterval);
    m_nConSnapCounter = 0;
    m_pConSnapTimer->start(m_nConSnapInterval * 1000);
    Snap();
}

void VideoPlay::ClickConSnap()
{
    // The timer is started even for a single shot, so its first tick only has to stop it.
    if (m_nConSnapCount <= 1)
    {
        m_pConSnapTimer->stop();
        return;
    }
    Snap();
    ++m_nConSnapCounter;
    // The first shot was not counted, hence the minus one: with a count of 5 the timer stops after
    // its fourth tick. Attempts are counted, so a failed snapshot is not made up for.
    if (m_nConSnapCounter >= m_nConSnapCount - 1)
        m_pConSnapTimer->stop();
}

// ---- local and central recording -------------------------------------------------------

void VideoPlay::OnRec()
{
    onClickRec(!m_pStatusBean->IsLocalRecording());
}

// Starting and stopping both change the bean only to what the player confirmed. The menu action
// reaches this through OnRec, the button directly with its checked state.
void VideoPlay::onClickRec(bool bStart)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (!bStart)
    {
        const int nRet = pSvc->AvStopRecord(m_hWnd);
        if (nRet != 0)
        {
            ShowErrorNotice(nRet);
            // After a failed stop the recording still counts as running: the flag keeps its value
            // and the elapsed time goes on.
            m_pStatusBean->SetLocalRecording(m_pStatusBean->IsLocalRecording());
            return;
        }
        m_pRecordTimer->stop();
        m_pStatusBean->SetLocalRecording(false);
        return;
    }
    int nRate = 0;
    pSvc->QueryCpuUtilization(&nRate);
    if (nRate > kMaxCpuForRecording)
    {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Failed to start local recording due to insufficient CPU resources."));
        Log(3, __LINE__, QStringLiteral("CPU rate too high (rate: %1)").arg(nRate));
        m_pStatusBean->SetLocalRecording(false);
        return;
    }
    const int nRet = pSvc->AvStartRecord(m_hWnd);
    if (nRet != 0)
    {
        ShowErrorNotice(nRet);
        m_pStatusBean->SetLocalRecording(false);
        return;
    }
    // The label is set here because the timer's first tick comes only after a second; until then
    // it would show the time of the previous recording.
    m_oRecordTime = QTime(0, 0, 0);
    m_pPlayStatus->labelRecTime->setText(m_oRecordTime.toString(QStringLiteral("hh:mm:ss")));
    m_pRecordTimer->start(1000);
    m_pStatusBean->SetLocalRecording(true);
}

// A toggle driven by the bean's flag, which changes only when the service reports success. Unlike
// local recording it has neither a processor check nor an elapsed time.
void VideoPlay::OnManualRec()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const bool bWasOn = m_pStatusBean->IsCentralRecording();
    const int nRet = bWasOn ? pSvc->AvStopManualRec(m_hWnd) : pSvc->AvStartManualRec(m_hWnd);
    if (nRet != 0)
    {
        ShowErrorNotice(nRet);
        return;
    }
    m_pStatusBean->SetCentralRecording(!bWasOn);
    PopInfo::Notify(PopMsg::Kind::Info, bWasOn ? tr("Central recording stopped.") : tr("Central recording started."));
}

// ---- instant playback ------------------------------------------------------------------

void VideoPlay::OnToggleInstant(bool bOn)
{
    if (bOn)
        OnClickPlayback();
    else
        OnStopClicked();
}

void VideoPlay::OnClickPlayback()
{
    // One search at a time; the answer continues in OnFinishInstantSearch.
    if (m_bInstantSearching)
        return;
    const CPlayStatusBean& oStatus = m_pStatusBean->GetPlayStatus();
    if (oStatus.nPlayType != PLAYTYPE_LIVE || oStatus.lChnId <= 0)
        return;
    // The library's clock: the local time, or the one a test sets.
    N_TIME_T lNow = 0;
    CCommonUtil::GetCurTime(lNow);
    // Only OnFinishInstantSearch clears this flag. The worker must therefore answer each search,
    // failed ones included, or instant playback can't be started again.
    m_bInstantSearching = true;
    emit search_instant(oStatus.lChnId, lNow - kInstantSpanSecs, lNow, kAllSources);
}

void VideoPlay::OnFinishInstantSearch(CHN_ID lChnId, int nRet, N_TIME_T lBegin, N_TIME_T lEnd,
                                      const RECORD_LIST& lstResult)
{
    if (!m_bInstantSearching)
        return;
    // Cleared before the checks below, so that each early return leaves the pane ready for another
    // search.
    m_bInstantSearching = false;
    const CPlayStatusBean& oStatus = m_pStatusBean->GetPlayStatus();
    // The pane went on to something else while the search ran.
    if (oStatus.nPlayType != PLAYTYPE_LIVE || oStatus.lChnId != lChnId)
        return;
    if (nRet != 0)
    {
        ShowErrorNotice(nRet);
        return;
    }
    if (lstResult.empty())
    {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Instant playback failed."));
        return;
    }

    // Channel, stream and intercom state are saved before playback starts, because oStatus refers
    // to the live bean, which playback may change. A pane on automatic stream choice returns to
    // automatic and not to the stream it happened to use.
    m_lReturnChnId = oStatus.lChnId;
    m_nReturnStream = oStatus.bAutoStream ? VIDEO_STREAM_ADAPT : oStatus.nStream;
    const bool bIntercom = oStatus.bIntercom != 0;

    N_BOOL bRunning = 0;
    N_BOOL bPaused = 0;
    // The listener fills in both values, which works only over a direct connection. If nobody
    // listens they stay 0 and the grid's sequence is left alone.
    emit sigGetMultiSeqStatus(bRunning, bPaused);
    if (bRunning && !bPaused)
    {
        emit sigSetMultiSeqStatus(bRunning, 1);
        // Remembers that this pane paused the grid's sequence, so OnStopClicked does not resume
        // one that was paused by other means.
        m_bGridSeqPaused = true;
    }
    // TogglePause flips the state, so it may be called only after checking that the sequence runs
    // and is not paused already.
    if (m_pSeqDisplay->IsRunning() && !m_pSeqDisplay->IsPaused())
        m_pSeqDisplay->TogglePause();

    m_pPlaybackMgr->InstantPlayback(lChnId, lstResult, lBegin, lEnd);
    emit show_ptz(-1);
    // An intercom that was on before is started again once playback has taken over the window.
    if (bIntercom)
        emit start_intercom(m_hWnd);
}

// Ends playback and goes back to the saved live channel. Without a saved channel no live picture
// is requested, but the slider timer still stops and the sequences are still looked at.
void VideoPlay::OnStopClicked()
{
    if (m_lReturnChnId > 0)
        emit play_live(m_hWnd, m_lReturnChnId, m_nReturnStream);
    m_pPlaybackMgr->StopSliderTimer();
    if (m_pSeqDisplay->IsRunning() && m_pSeqDisplay->IsPaused())
        m_pSeqDisplay->TogglePause();
    // The grid's sequence that the instant playback paused goes on as well.
    if (m_bGridSeqPaused)
    {
        m_bGridSeqPaused = false;
        N_BOOL bRunning = 0;
        N_BOOL bPaused = 0;
        // The state is asked for again, since the grid's sequence may have been stopped or resumed
        // during playback. Only one that still runs and is paused goes on.
        emit sigGetMultiSeqStatus(bRunning, bPaused);
        if (bRunning && bPaused)
            emit sigSetMultiSeqStatus(bRunning, 0);
    }
}

// ---- play, pause, speed ---------------------------------------------------------------

void VideoPlay::OnPlayClicked(bool bChecked)
{
    // A checked play button means playing, hence the negation. Setting the check mark below keeps
    // the button right for other callers too and causes no loop, as setChecked does not emit
    // clicked.
    m_pPlaybackMgr->PausePlay(!bChecked);
    m_pPlayCtrl->btnPlay->setChecked(bChecked);
    RefreshPlayStatus();
}

void VideoPlay::OnSetPlaySpeed(int nSpeed)
{
    // The speed display changes only when the player took the new speed. A failure is logged
    // without a notice to the user.
    const int nRet = CServiceManager::GetInstance()->AvSpeedPlay(m_hWnd, static_cast<tagPlaybackSpeed>(nSpeed));
    if (nRet == 0)
        m_pPlayCtrl->SetSpeed(nSpeed);
    else
        Log(3, __LINE__, QStringLiteral("AvSpeedPlay failed (ret: %1)").arg(nRet));
}

// ---- sound and two-way audio -----------------------------------------------------------

bool VideoPlay::VoiceCheck()
{
    // Returns whether the caller may start sound or intercom. It only asks the user; it does not
    // stop the running conversation itself. A broadcast is looked at only if no intercom is
    // active, and an unknown channel passes without a question.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const CHN_ID lChnId = m_pStatusBean->GetPlayStatus().lChnId;
    CChannelBean oChannel;
    if (pSvc->GetChnInfo(lChnId, oChannel) != 0)
        return true;
    CVoiceStateInfo oVoice;
    pSvc->AvGetVoiceStatus(oVoice);
    QString strQuestion;
    if (oVoice.oIntercom.IsIntercom())
    {
        CChannelBean oTalking;
        if (pSvc->GetChnInfo(oVoice.oIntercom.lChnId, oTalking) == 0)
        {
            const QString strName = QString::fromStdString(oTalking.strName);
            // A conversation with this pane's own channel can't be replaced from here: the user is
            // told to stop it first. For another channel the user may choose to end it.
            if (oVoice.oIntercom.lChnId == lChnId)
            {
                MyMessagBox::ShowMsg(MyMessagBox::KindOk,
                                     tr("Two-way audio is in use with channel %1. Please stop it first.").arg(strName));
                return false;
            }
            strQuestion = tr("Two-way audio is in use with channel %1. Stop now?").arg(strName);
        }
    }
    else if (oVoice.oBroadcast.IsBroadcast())
    {
        strQuestion = tr("Broadcast is in use. Stop now?");
    }
    // No question means nothing stands in the way. This is also the result when the details of the
    // talking channel can't be read.
    if (strQuestion.isEmpty())
        return true;
    return MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, strQuestion) == 1;
}

// Switching off needs no check. If the user declines, the bean is set back to off because no sound
// was started.
void VideoPlay::OnSetSound(bool bOn)
{
    if (!bOn)
    {
        emit stop_sound();
        return;
    }
    if (VoiceCheck())
        emit start_sound(m_hWnd);
    else
        m_pStatusBean->SetSound(false);
}

void VideoPlay::OnSetIntercom(bool bOn)
{
    if (!bOn)
    {
        emit stop_intercom();
        return;
    }
    if (VoiceCheck())
        emit start_intercom(m_hWnd);
    else
        m_pStatusBean->SetIntercom(false);
}

void VideoPlay::OnToggleIntercom(bool bOn)
{
    OnSetIntercom(bOn);
}

// ---- zoom, tracking, linkage, analysis rules --------------------------------------------

void VideoPlay::onClickZoom()
{
    // The new mode is decided before anything changes. The area is switched first and the
    // rectangles are refreshed after it; the cursor timer starts again only when zoom is left.
    const bool bZoom = !m_pStatusBean->GetPlayStatus().IsDigitalZoom();
    CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, bZoom ? VIDEOAREA_DIGITAL_ZOOM : VIDEOAREA_NORMAL);
    if (m_pPtzManager)
    {
        m_pPtzManager->UpdateRect();
        if (!bZoom)
            m_pPtzManager->StartCursorTimer();
    }
    RefreshPlayStatus();
    // This comes after the refresh, so the mode just chosen is what the bean ends up with.
    m_pStatusBean->SetDigitalZoom(bZoom);
}

void VideoPlay::onClick5ePTZ()
{
    // Only an active tracking mode is switched back to normal. From any other mode, digital zoom
    // included, the click goes to tracking.
    const bool bTracking = m_pStatusBean->GetPlayStatus().nVideoAreaStatus == VIDEOAREA_TRACKING;
    CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, bTracking ? VIDEOAREA_NORMAL : VIDEOAREA_TRACKING);
}

// Manual, click and rectangle linkage each have an area mode of their own. Automatic linkage falls
// to the default and uses the normal area, the one case in which the cursor timer is started
// again.
void VideoPlay::OnSelLinkType(VIDEO_LINK_BALL_E eType)
{
    tagVideoAreaStatus enArea = VIDEOAREA_NORMAL;
    switch (eType)
    {
    case VIDEO_LINK_MANUAL:
        enArea = VIDEOAREA_TRACK;
        break;
    case VIDEO_LINK_CLICK:
        enArea = VIDEOAREA_LINK;
        break;
    case VIDEO_LINK_RECT:
        enArea = VIDEOAREA_DRAG_ZOOM;
        break;
    default:
        break;
    }
    const int nRet = CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, enArea);
    if (nRet != 0)
    {
        ShowErrorNotice(nRet);
        return;
    }
    if (enArea == VIDEOAREA_NORMAL && m_pPtzManager)
        m_pPtzManager->StartCursorTimer();
}

void VideoPlay::OnLinkAuto()
{
    OnSelLinkType(VIDEO_LINK_AUTO);
}

void VideoPlay::OnLinkManual()
{
    OnSelLinkType(VIDEO_LINK_MANUAL);
}

void VideoPlay::OnLinkClick()
{
    OnSelLinkType(VIDEO_LINK_CLICK);
}

void VideoPlay::OnLinkRect()
{
    OnSelLinkType(VIDEO_LINK_RECT);
}

// Replays a drag as a press at the start and a release at the end, so a zoom requested by code
// takes the same path as one drawn with the mouse. The order matters, and no move is sent in
// between.
void VideoPlay::do3DZoom(QPoint ptStart, QPoint ptStop)
{
    if (!m_pPtzManager)
        return;
    m_pPtzManager->MousePress(ptStart.x(), ptStart.y());
    m_pPtzManager->MouseRelease(ptStop.x(), ptStop.y());
}

void VideoPlay::OnClickIva()
{
    // This is a reference into the bean, so the assignments below change the pane's stored state
    // directly.
    CPlayStatusBean& oStatus = m_pStatusBean->GetPlayStatus();
    const int bShow = oStatus.bIvaShow ? 0 : 1;
    const int nRet = CServiceManager::GetInstance()->AvSetIvaState(m_hWnd, bShow);
    if (nRet != 0)
    {
        // After a failure the rules count as hidden, so the next click asks to show them.
        oStatus.bIvaShow = 0;
        ShowErrorNotice(nRet);
        return;
    }
    oStatus.bIvaShow = bShow;
}

// ---- clipping and download ---------------------------------------------------------------

void VideoPlay::OnCut()
{
    // Clipping is only requested here; the owner reacts to the signal. The menu derives the new
    // state from the bean, while the button in onClickCut passes its own.
    emit record_cut(!m_pStatusBean->IsClipping(), m_nPaneIndex);
}

void VideoPlay::onClickCut(bool bStart)
{
    emit record_cut(bStart, m_nPaneIndex);
}

void VideoPlay::OnRecordCut(N_TIME_T lBegin, N_TIME_T lEnd)
{
    CHN_ID lChnId = m_pStatusBean->GetPlayStatus().lChnId;
    // When the play status has no channel, the playback manager's channel is used for the dialog.
    if (lChnId <= 0)
        lChnId = m_pPlaybackMgr->GetChannel();
    RecordCut oDialog(lChnId, lBegin, lEnd, m_pPlaybackMgr->GetPlaySrc(), m_pPlaybackMgr->GetRecordType(), this);
    oDialog.exec();
}

// Offers the whole day that is being played back, not just the part seen so far. Without a valid
// play date nothing is sent.
void VideoPlay::OnDownload()
{
    const QDate oDate = m_pPlaybackMgr->GetPlayDate();
    if (!oDate.isValid())
        return;
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    RecordSearch::DayRange(oDate, lBegin, lEnd);
    emit download_event(lBegin, lEnd);
}

// ---- alarms, image settings ---------------------------------------------------------------

void VideoPlay::OnAlarmOut()
{
    // Hiding the button does not cover the menu action, which also leads here, so the hook is
    // checked again before it is called.
    if (PaneDialogs::HasAlarmOut())
        PaneDialogs::AlarmOut()(this, m_pStatusBean->GetPlayStatus().lChnId);
}

void VideoPlay::OnImageEnhance()
{
    if (PaneDialogs::HasImageEnhance())
        PaneDialogs::ImageEnhance()(this, m_pStatusBean->GetPlayStatus().lChnId);
}

void VideoPlay::onClickAlarm()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CPlayStatusBean oStatus;
    // The player is asked for the current status instead of using the bean, so the alarm is raised
    // for the channel the window reports at this moment.
    int nRet = pSvc->AvPlayGetStatus(m_hWnd, oStatus);
    if (nRet != 0)
    {
        ShowErrorNotice(nRet);
        return;
    }
    nRet = pSvc->AlarmTriggerEmergency(oStatus.lChnId);
    if (nRet != 0)
        ShowErrorNotice(nRet);
}

// ---- local files and the video wall ---------------------------------------------------------

void VideoPlay::OnPlayLocalVideo()
{
    CRecordCfgParam oRecordCfg;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, oRecordCfg);
    // The dialog opens in the configured recording folder. An empty result means no file was
    // chosen, and the pane keeps what it is showing.
    const QString strFile = PaneDialogs::ChooseFile()(this, tr("Select Recording"), oRecordCfg.strLocalRecPath,
                                                      tr("video file(*.ts *.mp4)"));
    if (strFile.isEmpty())
        return;
    PlayLocalFile(strFile);
}

void VideoPlay::OnPlayToVideoWall()
{
    if (!PaneDialogs::HasWallPicker())
        return;
    const PaneDialogs::WallPick oPick = PaneDialogs::WallSelect()();
    if (!oPick.bAccepted)
        return;
    // The picker can be accepted without a usable wall pane. The callback is then empty and must
    // not be called, so this is logged and nothing is played.
    if (!oPick.fnPlayTransByWnd)
    {
        Log(4, __LINE__, QStringLiteral("Select pane is null"));
        return;
    }
    const int nRet = oPick.fnPlayTransByWnd(m_hWnd);
    if (nRet != 0)
        ShowErrorNotice(nRet);
}
