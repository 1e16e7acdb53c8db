#pragma once
// The thread of a video pane's session worker. It also hosts the timer of
// the pane's sequence display: the timer belongs to this thread, the display
// (GUI thread) starts and stops it through queued signals and its timeout
// reaches the display queued.
//
// The timer is made and wired when the thread object is built, so the pane
// can reset its display on the GUI thread before the thread runs; start
// requests sent before then wait in the thread's queue.

#include <QThread>

class QTimer;
class VideoSeqDisplay;

class VideoBackThread : public QThread
{
    Q_OBJECT
public:
    explicit VideoBackThread(VideoSeqDisplay* pSeqDisplay, QObject* parent = nullptr);
    ~VideoBackThread() override;

    // The sequence display's timer; it lives on this thread (read its state
    // from there, or after the thread has ended).
    QTimer* GetTimer() const { return m_pTimer; }

protected:
    void run() override;

private:
    QTimer* m_pTimer = nullptr;
};
