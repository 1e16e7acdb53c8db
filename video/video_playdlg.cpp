/*
 * Passes live, playback and stop requests on to a single pane, which is created in the constructor
 * and lives as long as the dialog. Only playback requests are checked here.
 */
#include "video_playdlg.h"

#include "video_play.h"
#include "video_playbackmgr.h"

#include "svc/servicemanager.h"
#include "video/screen_ids.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QThread>

namespace {

// The screen number under which the library keys the pane of this dialog.
const int kScreen = ScreenId::kPaneDialog;

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "video_playdlg", nLine, strText);
}

} // namespace

VideoPlayDlg::VideoPlayDlg(bool bLive, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VideoPlayDlg"));
    resize(400, 300);
    setWindowTitle(QString());
    m_pVideoPlay = new VideoPlay(bLive, 0, kScreen, this, 4);
    m_pVideoPlay->setAcceptDrops(false);
    // The pane's video area is a widget of its own and accepts drops separately; it may be null.
    if (QWidget* pArea = m_pVideoPlay->GetVideoArea())
        pArea->setAcceptDrops(false);
    setWindowFlags(Qt::FramelessWindowHint);
    m_pVideoPlay->setGeometry(rect());
}

VideoPlayDlg::~VideoPlayDlg()
{
    delete m_pVideoPlay;
    m_pVideoPlay = nullptr;
}

void VideoPlayDlg::PlayLive(CHN_ID lChnId)
{
    m_pVideoPlay->StopAndPlayLive(lChnId, VIDEO_STREAM_SUB);
}

void VideoPlayDlg::PlayRecords(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, RECORD_LIST lstRecord)
{
    // An end equal to the begin is accepted, and an empty record list is passed on unchecked. A
    // rejected request is logged and leaves the current video as it is.
    if (lChnId < 0 || lEnd < lBegin)
    {
        Log(3, __LINE__, QStringLiteral("Invalid playback of channel [%1] from %2 to %3")
                             .arg(lChnId)
                             .arg(lBegin)
                             .arg(lEnd));
        return;
    }
    m_pVideoPlay->GetPlaybackMgr()->InstantPlayback(lChnId, std::move(lstRecord), lBegin, lEnd);
}

void VideoPlayDlg::Stop()
{
    m_pVideoPlay->StopPlay();
}

void VideoPlayDlg::resizeEvent(QResizeEvent* event)
{
    // No layout manages the pane, so it has to follow each new size by hand.
    m_pVideoPlay->setGeometry(0, 0, event->size().width(), event->size().height());
    QDialog::resizeEvent(event);
}
