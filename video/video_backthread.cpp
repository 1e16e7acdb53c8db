/*
 * Gives the sequence display a timer that ticks on this thread, for as long as run() keeps the
 * event loop going.
 */
#include "video_backthread.h"

#include "video_seqdisplay.h"

#include <QTimer>

VideoBackThread::VideoBackThread(VideoSeqDisplay* pSeqDisplay, QObject* parent)
    : QThread(parent)
    , m_pTimer(new QTimer)
{
    m_pTimer->moveToThread(this);
    if (pSeqDisplay)
    {
        connect(m_pTimer, &QTimer::timeout, pSeqDisplay, &VideoSeqDisplay::OnTimeout);
        connect(pSeqDisplay, &VideoSeqDisplay::start_timer, m_pTimer, qOverload<int>(&QTimer::start));
        connect(pSeqDisplay, &VideoSeqDisplay::stop_timer, m_pTimer, &QTimer::stop);
    }
}

VideoBackThread::~VideoBackThread()
{
    // Only when the thread never ran; run() deletes the timer otherwise.
    delete m_pTimer;
}

void VideoBackThread::run()
{
    exec();
    // Stopped and deleted here because a QTimer must be stopped from its own thread; the null
    // leaves the destructor nothing to delete twice.
    m_pTimer->stop();
    delete m_pTimer;
    m_pTimer = nullptr;
}
