/*
 * Steps a pane through the channels of a stored sequence and, while none is loaded, uses the timer
 * tick to replay the pane's live view. Start loads a sequence; Next, Prev and OnTimeout move the
 * index and leave it to PlayCurrent to wrap it and hand the channel to the pane. OnTimeout doesn't
 * arm the timer again, so it relies on a repeating one.
 */
#include "video_seqdisplay.h"

#include "video_play.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "video_play",
                            nLine, strText);
}

} // namespace

VideoSeqDisplay::VideoSeqDisplay(VideoPlay* pPane, QObject* parent)
    : QObject(parent)
    , m_pPane(pPane)
{
    m_oPatrol.lId = -1;
}

VideoSeqDisplay::~VideoSeqDisplay() = default;

QString VideoSeqDisplay::WndText() const
{
    const quintptr nWnd = m_pPane ? reinterpret_cast<quintptr>(m_pPane->GetHwnd()) : 0;
    return QString::number(nWnd, 16);
}

void VideoSeqDisplay::Start(qint64 lId)
{
    // Read into a local bean, so that on failure Stop still logs the sequence that was loaded
    // before.
    CPatrolBean oPatrol;
    const int nRet = CServiceManager::GetInstance()->PatrolGetElement(lId, oPatrol);
    if (nRet != 0 || oPatrol.vecRes.empty())
    {
        Stop();
        return;
    }
    m_oPatrol = oPatrol;
    // A sequence counts as loaded only with a positive id.
    m_oPatrol.lId = lId;
    m_bPaused = false;
    m_nIndex = 0;
    Log(2, __LINE__, QStringLiteral("Start wnd [%1] seq display [%2][%3]")
                         .arg(WndText(), QString::fromStdString(m_oPatrol.strName), QString::number(m_oPatrol.lId)));
    PlayCurrent();
    emit start_timer(StayMs());
}

void VideoSeqDisplay::Stop()
{
    Log(2, __LINE__, QStringLiteral("Stop wnd [%1] seq display [%2][%3]")
                         .arg(WndText(), QString::fromStdString(m_oPatrol.strName), QString::number(m_oPatrol.lId)));
    // The id alone marks the sequence as gone; name and steps stay in m_oPatrol. From here on
    // OnTimeout takes the live branch.
    m_oPatrol.lId = -1;
    m_nIndex = 0;
    m_bPaused = false;
    emit start_timer(RETRY_MS);
}

void VideoSeqDisplay::Next()
{
    if (!IsRunning())
        return;
    ++m_nIndex;
    PlayCurrent();
    if (!m_bPaused)
        emit start_timer(StayMs());
}

void VideoSeqDisplay::Prev()
{
    if (!IsRunning())
    {
        Log(3, __LINE__, QStringLiteral("Invalid res [%1]").arg(m_oPatrol.lId));
        return;
    }
    --m_nIndex;
    PlayCurrent();
    if (!m_bPaused)
        emit start_timer(StayMs());
}

void VideoSeqDisplay::TogglePause()
{
    if (!IsRunning())
    {
        Log(3, __LINE__, QStringLiteral("Invalid res [%1]").arg(m_oPatrol.lId));
        return;
    }
    // Resuming gives the current step a full stay time again.
    m_bPaused = !m_bPaused;
    if (m_bPaused)
        emit stop_timer();
    else
        emit start_timer(StayMs());
}

void VideoSeqDisplay::OnTimeout()
{
    if (IsRunning())
    {
        ++m_nIndex;
        PlayCurrent();
        return;
    }
    if (m_pPane)
        m_pPane->ReplayLive();
}

void VideoSeqDisplay::PlayCurrent()
{
    if (!IsRunning())
    {
        Log(3, __LINE__, QStringLiteral("Invalid res [%1]").arg(m_oPatrol.lId));
        return;
    }
    const int nCount = static_cast<int>(m_oPatrol.vecRes.size());
    // With 4 steps, Prev from 0 gives -1, which becomes 3, and Next from 3 gives 4, which becomes
    // 0. Start refuses empty sequences, so nCount is at least 1.
    if (m_nIndex < 0)
        m_nIndex = nCount - 1;
    else if (m_nIndex >= nCount)
        m_nIndex = 0;
    CViewRes oRes;
    oRes.nResType = VIEWRES_CHANNEL;
    oRes.oChnRes = m_oPatrol.vecRes[static_cast<size_t>(m_nIndex)];
    if (m_pPane)
        m_pPane->PlayRes(oRes);
}
