#pragma once
// The sequence display of one video pane: plays a stored sequence (ordered
// channel steps with a stay time) in the pane, one step after the other.
// While no sequence is loaded its timer ticks every 30 s and drives the
// pane's live retry. Lives on the GUI thread; its timer lives on the pane's
// worker thread (VideoBackThread) and is driven by start_timer/stop_timer.

#include "svc/sequence/beans_sequence.h"

#include <QObject>

class VideoPlay;

class VideoSeqDisplay : public QObject
{
    Q_OBJECT
public:
    enum { RETRY_MS = 30000 };

    explicit VideoSeqDisplay(VideoPlay* pPane, QObject* parent = nullptr);
    ~VideoSeqDisplay() override;

    // Loads and starts a sequence (replacing a running one); a sequence that
    // cannot be read or has no steps ends stopped.
    void Start(qint64 lId);
    // Forgets the sequence and arms the 30 s retry tick.
    void Stop();
    void Next();
    void Prev();
    void TogglePause();

    bool IsRunning() const { return m_oPatrol.lId > 0; }
    bool IsPaused() const { return m_bPaused; }
    // The loaded sequence's id, -1 when none.
    qint64 GetPatrolId() const { return m_oPatrol.lId; }
    int GetStepIndex() const { return m_nIndex; }
    const CPatrolBean& GetPatrol() const { return m_oPatrol; }
    // The stay time of a step in ms.
    int StayMs() const { return m_oPatrol.nInterval * 1000; }

signals:
    void start_timer(int nMsec);
    void stop_timer();

public slots:
    void OnTimeout();

private:
    void PlayCurrent();
    QString WndText() const;

    CPatrolBean m_oPatrol;
    int m_nIndex = 0;
    bool m_bPaused = false;
    VideoPlay* m_pPane = nullptr;  // not owned
};
