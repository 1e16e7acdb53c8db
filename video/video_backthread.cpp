#include "video_backthread.h"

#include "video_seqdisplay.h"

#include <QTimer>

VideoBackThread::VideoBackThread(VideoSeqDisplay* pSeqDisplay, QObject* parent)
    : QThread(parent)
    , m_pTimer(new QTimer)
    , m_pSeqDisplay(pSeqDisplay)
{
    m_pTimer->moveToThread(this);
    if (m_pSeqDisplay)
    {
        connect(m_pTimer, &QTimer::timeout, m_pSeqDisplay, &VideoSeqDisplay::OnTimeout);
        connect(m_pSeqDisplay, &VideoSeqDisplay::start_timer, m_pTimer, qOverload<int>(&QTimer::start));
        connect(m_pSeqDisplay, &VideoSeqDisplay::stop_timer, m_pTimer, &QTimer::stop);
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
    m_pTimer->stop();
    delete m_pTimer;
    m_pTimer = nullptr;
}
