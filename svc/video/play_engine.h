#pragma once
// Play sessions keyed by window handle. Thread-safe: the operations come from
// pane worker threads and the GUI thread. Per-window notices go out on a
// delivery thread of the engine's own; the engine never calls out while it
// holds its lock.
//
// Time: a millisecond clock drives media time (real by default; tests switch
// to a manual clock and advance it), and a wall time gives live pictures
// their time. A ticker ends connection delays and reports the end of
// recorded spans (68 for recordings, 69 for files and transfers).

#include "svc/core/eventbus.h"
#include "play_session.h"

#include <QMutex>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class CPlayEngine
{
public:
    static CPlayEngine& Instance();

    CPlayEngine();
    ~CPlayEngine();

    // ---- clock ----
    qint64 NowMs() const;           // the engine clock
    qint64 WallMs() const;          // wall time of live pictures, ms since 1970
    // Manual clock for tests: time stands still until Advance; the wall time
    // starts at wallSecs. false returns to the real clock.
    void SetManualClock(bool manual, N_TIME_T wallSecs = 0);
    void Advance(qint64 ms);
    // Runs the ticker's checks once now.
    void Tick();

    // ---- configuration ----
    void SetConnectDelay(int ms);   // live connection delay (default 0)
    int ConnectDelay() const;

    // ---- sessions ----
    // Installs a new session on the window (replacing any) and reports 66.
    quint32 Open(void* hwnd, CPlaySession session);
    // Ends the window's session; false when there was none. Reports 66.
    bool Close(void* hwnd);
    // Runs fn on the window's session under the lock. 8 when the window has
    // no session; otherwise fn's result. notify: report 66 when fn answered 0.
    int Modify(void* hwnd, const std::function<int(CPlaySession&)>& fn, bool notify);
    // A copy of the window's session; false when none.
    bool Get(void* hwnd, CPlaySession& out) const;
    // Copies of all sessions with their windows.
    std::map<void*, CPlaySession> All() const;
    // Forgets the window entirely (session, observer, screen).
    void Forget(void* hwnd);
    // Ends every session.
    void Reset();

    // Screens and layouts (adaptive stream).
    void SetScreenWnds(int screen, void* const* hwnds, int count);
    // The handles of the screen's latest SetScreenWnds (empty when none) and
    // how many it got since the last Reset.
    std::vector<void*> ScreenWnds(int screen) const;
    int ScreenWndCalls(int screen) const;
    void SetLayout(int screen, int layout);
    int Layout(int screen) const;
    void SetLastScreenState(int screen, int layout, qint64 viewId);
    bool LastScreenState(int screen, int& layout, qint64& viewId) const;
    // The stream that stream 10 stands for in this window (by its screen's layout).
    int ResolveAutoStream(void* hwnd) const;

    // ---- notices ----
    void Attach(IObserver<CEventBean>* observer, void* hwnd);
    void Detach(void* hwnd);
    void Publish(void* hwnd, const CEventBean& event);
    // Queues one 66 for the window unless one is queued already.
    void NotifyStatus(void* hwnd);
    bool WaitIdle(int timeoutMs);

    // Sessions on a channel (live: lost when offline) or a source (failing).
    void ChannelOffline(CHN_ID chnId, int code);
    void SourceFailed(int src, int code);

    // Opening and closing of sessions, for the drawing side (called outside
    // the lock, on the calling thread).
    void SetSurfaceListener(std::function<void(void*, bool)> listener);

    // Call journal.
    void Journal(const char* operation, void* hwnd);
    QStringList JournalEntries() const;
    void ClearJournal();

private:
    void TickerLoop();
    void ReportOpenClose(void* hwnd, bool open);

    mutable QMutex m_mutex;
    std::map<void*, CPlaySession> m_sessions;
    std::map<void*, IObserver<CEventBean>*> m_observers;
    std::map<void*, int> m_screenOf;
    std::map<int, std::vector<void*>> m_screenWnds;
    std::map<int, int> m_screenWndCalls;
    std::map<int, int> m_layouts;
    std::map<int, std::pair<int, qint64>> m_lastState;
    std::set<void*> m_statusQueued;
    quint32 m_nextId = 0;
    int m_connectDelay = 0;

    bool m_manual = false;
    qint64 m_manualMs = 0;
    qint64 m_manualWallBaseMs = 0;

    std::function<void(void*, bool)> m_surfaceListener;
    QStringList m_journal;

    CEventBus<CEventBean, long long> m_bus;

    std::mutex m_tickMutex;
    std::condition_variable m_tickWake;
    bool m_tickStop = false;
    std::thread m_ticker;
};
