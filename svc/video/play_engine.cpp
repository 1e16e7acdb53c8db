/*
 * Keeps the play sessions of all windows behind one mutex, moves them along a real or manual
 * millisecond clock and tells observers about changes through an event bus. Methods that change a
 * session share one pattern: alter the maps under m_mutex, release it, then call the surface
 * listener and queue notices. The release matters because the notice methods take the same
 * non-recursive mutex again. A ticker thread calls Tick while the real clock runs; under the
 * manual clock the checks run from Advance, SetManualClock or a direct call.
 */
#include "play_engine.h"

#include "../commonutil.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMutexLocker>

#include <chrono>
#include <vector>

namespace {

// The handle's numeric value serves as the bus key, so one bus can serve all windows and still
// deliver per window.
long long keyOf(void* hwnd)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(hwnd));
}

// An unstarted QElapsedTimer has no defined elapsed time, and the first call may come from more
// than one thread, hence call_once.
QElapsedTimer& realClock()
{
    static QElapsedTimer timer;
    static std::once_flag once;
    std::call_once(once, [] { timer.start(); });
    return timer;
}

} // namespace

CPlayEngine& CPlayEngine::Instance()
{
    static CPlayEngine engine;
    return engine;
}

CPlayEngine::CPlayEngine()
{
    realClock();
    m_bus.Start();
    // Started last: the loop and Tick use the mutexes, the maps and the bus, which must be ready
    // by then.
    m_ticker = std::thread([this] { TickerLoop(); });
}

CPlayEngine::~CPlayEngine()
{
    {
        // Setting the flag under the ticker's mutex keeps the wake-up from falling between its
        // check of the flag and its wait.
        std::lock_guard<std::mutex> lock(m_tickMutex);
        m_tickStop = true;
    }
    m_tickWake.notify_all();
    if (m_ticker.joinable())
        m_ticker.join();
    // The bus stops after the ticker has been joined, since a last Tick may still publish to it.
    m_bus.Stop();
}

// ---- clock ----------------------------------------------------------------------

qint64 CPlayEngine::NowMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_manual ? m_manualMs : realClock().elapsed();
}

qint64 CPlayEngine::WallMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_manual ? m_manualWallBaseMs + m_manualMs : QDateTime::currentMSecsSinceEpoch();
}

// Switching keeps the distance between each session's anchor and the clock. Going back from manual
// 8000 to a real clock at 6000 moves the anchors by -2000, so the elapsed time since the anchor is
// unchanged.
void CPlayEngine::SetManualClock(bool manual, N_TIME_T wallSecs)
{
    {
        QMutexLocker lock(&m_mutex);
        const qint64 before = m_manual ? m_manualMs : realClock().elapsed();
        m_manual = manual;
        m_manualMs = manual ? before : 0;
        // The base makes WallMs start at wallSecs whatever the clock shows: with wallSecs 100 and
        // a clock of 5000 it is 95000, and 95000 + 5000 = 100000.
        m_manualWallBaseMs = wallSecs * 1000 - m_manualMs;
        // Sessions keep their media time across the switch.
        const qint64 after = manual ? m_manualMs : realClock().elapsed();
        for (auto& entry : m_sessions)
            entry.second.nAnchorClockMs += after - before;
    }
    Tick();
}

void CPlayEngine::Advance(qint64 ms)
{
    {
        QMutexLocker lock(&m_mutex);
        // Zero and negative steps are ignored, so manual time cannot run backwards here.
        if (!m_manual || ms <= 0)
            return;
        m_manualMs += ms;
    }
    Tick();
}

void CPlayEngine::Tick()
{
    // Notices are collected under the lock and sent after it, because NotifyStatus locks m_mutex
    // itself.
    std::vector<std::pair<void*, CEventBean>> events;
    std::vector<void*> changed;
    {
        QMutexLocker lock(&m_mutex);
        const qint64 now = m_manual ? m_manualMs : realClock().elapsed();
        const qint64 wall = m_manual ? m_manualWallBaseMs + m_manualMs : QDateTime::currentMSecsSinceEpoch();
        for (auto& entry : m_sessions) {
            CPlaySession& s = entry.second;
            if (s.bConnecting && now >= s.nConnectAtMs) {
                s.bConnecting = false;
                changed.push_back(entry.first);
            }
            // Live sessions have no end to reach, and bEnded keeps an end from being reported
            // again at the next tick.
            if (!s.IsRecorded() || s.bEnded || s.bPaused || s.nPlayType == PLAYTYPE_NONE)
                continue;
            const qint64 media = s.MediaMs(now, wall);
            const bool forward = s.IsForward();
            // The last second of the span counts in full: nSpanEnd 100 ends at 100999 ms, exactly
            // the upper limit MediaMs clamps to. Backward play ends at the first millisecond of
            // nSpanBegin.
            const bool atEnd = forward ? media >= s.nSpanEnd * 1000 + 999 : media <= s.nSpanBegin * 1000;
            if (!atEnd)
                continue;
            // Must come before bEnded is set: MediaMs stops adding elapsed time for an ended
            // session and would fall back to the old anchor.
            s.Anchor(now, wall);
            s.bEnded = true;
            const int code = s.eKind == CPlaySession::Record ? EVENT_PLAY_SPAN_END : EVENT_PLAY_END;
            events.emplace_back(entry.first,
                                CEventBean(code, s.lChnId, forward ? s.nSpanEnd : s.nSpanBegin, s.nSpeed));
            changed.push_back(entry.first);
        }
    }
    // The end event goes to the bus ahead of the status notice for the same window.
    for (const auto& e : events)
        Publish(e.first, e.second);
    for (void* hwnd : changed)
        NotifyStatus(hwnd);
}

void CPlayEngine::TickerLoop()
{
    std::unique_lock<std::mutex> lock(m_tickMutex);
    while (!m_tickStop) {
        // The wait releases m_tickMutex; an early wake-up does no harm, it just runs the checks
        // sooner.
        m_tickWake.wait_for(lock, std::chrono::milliseconds(40));
        if (m_tickStop)
            break;
        bool manual;
        {
            QMutexLocker stateLock(&m_mutex);
            manual = m_manual;
        }
        if (!manual) {
            // Tick runs without m_tickMutex, so the destructor can set the stop flag meanwhile;
            // the loop condition sees it after relocking.
            lock.unlock();
            Tick();
            lock.lock();
        }
    }
}

// ---- configuration ------------------------------------------------------------

void CPlayEngine::SetConnectDelay(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_connectDelay = qMax(0, ms);
}

int CPlayEngine::ConnectDelay() const
{
    QMutexLocker lock(&m_mutex);
    return m_connectDelay;
}

// ---- sessions -------------------------------------------------------------------

quint32 CPlayEngine::Open(void* hwnd, CPlaySession session)
{
    quint32 id;
    {
        QMutexLocker lock(&m_mutex);
        // Numbers start at 1, which differs from the default 0 of a session that was not opened.
        id = ++m_nextId;
        session.nId = id;
        // A replaced session gets no closing report; the listener just sees another opening for
        // the window.
        m_sessions[hwnd] = session;
    }
    ReportOpenClose(hwnd, true);
    NotifyStatus(hwnd);
    return id;
}

bool CPlayEngine::Close(void* hwnd)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_sessions.erase(hwnd))
            return false;
    }
    ReportOpenClose(hwnd, false);
    NotifyStatus(hwnd);
    return true;
}

int CPlayEngine::Modify(void* hwnd, const std::function<int(CPlaySession&)>& fn, bool notify)
{
    int rc;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_sessions.find(hwnd);
        if (it == m_sessions.end())
            return 8;
        // fn runs with the non-recursive lock held, so it must not call back into the engine. What
        // it changed stays even when it returns an error; the error merely suppresses the notice.
        rc = fn(it->second);
    }
    if (rc == 0 && notify)
        NotifyStatus(hwnd);
    return rc;
}

bool CPlayEngine::Get(void* hwnd, CPlaySession& out) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_sessions.find(hwnd);
    if (it == m_sessions.end())
        return false;
    out = it->second;
    return true;
}

std::map<void*, CPlaySession> CPlayEngine::All() const
{
    QMutexLocker lock(&m_mutex);
    return m_sessions;
}

void CPlayEngine::Forget(void* hwnd)
{
    bool had;
    {
        QMutexLocker lock(&m_mutex);
        had = m_sessions.erase(hwnd) > 0;
        m_screenOf.erase(hwnd);
        m_statusQueued.erase(hwnd);
    }
    if (had)
        ReportOpenClose(hwnd, false);
}

void CPlayEngine::Reset()
{
    // The windows are noted before the map is cleared, so that their closing can be reported
    // outside the lock. Observers, the journal, the session counter and the clock mode survive a
    // reset.
    std::vector<void*> windows;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& entry : m_sessions)
            windows.push_back(entry.first);
        m_sessions.clear();
        m_screenOf.clear();
        m_screenWnds.clear();
        m_screenWndCalls.clear();
        m_layouts.clear();
        m_lastState.clear();
        m_connectDelay = 0;
    }
    for (void* hwnd : windows)
        ReportOpenClose(hwnd, false);
}

void CPlayEngine::SetScreenWnds(int screen, void* const* hwnds, int count)
{
    QMutexLocker lock(&m_mutex);
    // Windows that left the screen must lose their entry first, or they would go on taking their
    // stream from this screen's layout.
    for (auto it = m_screenOf.begin(); it != m_screenOf.end();) {
        if (it->second == screen)
            it = m_screenOf.erase(it);
        else
            ++it;
    }
    std::vector<void*>& kept = m_screenWnds[screen];
    // The kept list preserves null handles and their positions, while m_screenOf below skips them.
    kept.clear();
    if (hwnds)
        kept.assign(hwnds, hwnds + qMax(0, count));
    ++m_screenWndCalls[screen];
    for (int i = 0; hwnds && i < count; ++i) {
        if (hwnds[i])
            m_screenOf[hwnds[i]] = screen;
    }
}

std::vector<void*> CPlayEngine::ScreenWnds(int screen) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_screenWnds.find(screen);
    return it == m_screenWnds.end() ? std::vector<void*>() : it->second;
}

int CPlayEngine::ScreenWndCalls(int screen) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_screenWndCalls.find(screen);
    return it == m_screenWndCalls.end() ? 0 : it->second;
}

void CPlayEngine::SetLayout(int screen, int layout)
{
    QMutexLocker lock(&m_mutex);
    m_layouts[screen] = layout;
}

int CPlayEngine::Layout(int screen) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_layouts.find(screen);
    return it == m_layouts.end() ? -1 : it->second;
}

void CPlayEngine::SetLastScreenState(int screen, int layout, qint64 viewId)
{
    QMutexLocker lock(&m_mutex);
    m_lastState[screen] = std::make_pair(layout, viewId);
}

bool CPlayEngine::LastScreenState(int screen, int& layout, qint64& viewId) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_lastState.find(screen);
    if (it == m_lastState.end())
        return false;
    layout = it->second.first;
    viewId = it->second.second;
    return true;
}

int CPlayEngine::ResolveAutoStream(void* hwnd) const
{
    QMutexLocker lock(&m_mutex);
    auto screen = m_screenOf.find(hwnd);
    if (screen == m_screenOf.end())
        return 0;
    auto layout = m_layouts.find(screen->second);
    if (layout == m_layouts.end())
        return 0;
    // Few windows get the main stream, many a smaller one: 4 windows give 0, 9 give 1, 25 give 2.
    // A layout with a count of 0 is treated as 9 windows and so gives 1; a window without a known
    // screen or layout gets 0.
    int count = CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(layout->second));
    if (count == 0)
        count = 9;
    return count <= 4 ? 0 : count <= 16 ? 1 : 2;
}

// ---- notices ----------------------------------------------------------------------

void CPlayEngine::Attach(IObserver<CEventBean>* observer, void* hwnd)
{
    if (!observer)
        return;
    IObserver<CEventBean>* previous = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_observers.find(hwnd);
        if (it != m_observers.end())
            previous = it->second;
        m_observers[hwnd] = observer;
    }
    // A window has one observer, so the previous one is detached. This happens outside the lock:
    // detaching waits for running callbacks, and such a callback may itself need m_mutex.
    if (previous && previous != observer)
        m_bus.Detach(previous, {keyOf(hwnd)});
    m_bus.Attach(observer, {keyOf(hwnd)});
}

void CPlayEngine::Detach(void* hwnd)
{
    IObserver<CEventBean>* observer = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_observers.find(hwnd);
        if (it == m_observers.end())
            return;
        observer = it->second;
        // Taken out of the map under the lock, so a second Detach for the window finds nothing and
        // returns.
        m_observers.erase(it);
    }
    // Returns once no callback for this window runs or will run.
    m_bus.Detach(observer, {keyOf(hwnd)});
}

void CPlayEngine::Publish(void* hwnd, const CEventBean& event)
{
    m_bus.Publish(event, {keyOf(hwnd)});
}

void CPlayEngine::NotifyStatus(void* hwnd)
{
    {
        QMutexLocker lock(&m_mutex);
        // A window already in the set has a notice waiting, so a burst of changes costs one
        // notice.
        if (!m_statusQueued.insert(hwnd).second)
            return;
    }
    // Changes made before delivery starts are covered by this notice: the
    // observer reads the state when it gets it.
    m_bus.Post([this, hwnd] {
        // Runs ahead of the notice queued behind it. A change made from here on can insert the
        // window again and queues another notice, so it does not go unreported.
        QMutexLocker lock(&m_mutex);
        m_statusQueued.erase(hwnd);
    });
    m_bus.Publish(CEventBean(EVENT_PLAY_STATUS, 0, 0, 0), {keyOf(hwnd)});
}

bool CPlayEngine::WaitIdle(int timeoutMs)
{
    return m_bus.WaitIdle(timeoutMs);
}

void CPlayEngine::ChannelOffline(CHN_ID chnId, int code)
{
    std::vector<std::pair<void*, CHN_ID>> lost;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& entry : m_sessions) {
            CPlaySession& s = entry.second;
            // A session already marked as lost no longer matches, so repeated offline reports
            // produce no further events. The session itself stays on the window.
            if (s.eKind == CPlaySession::Live && s.lChnId == chnId && s.nPlayType == PLAYTYPE_LIVE) {
                s.nPlayType = PLAYTYPE_LIVE_LOST;
                s.bLocalRecord = false;
                lost.emplace_back(entry.first, chnId);
            }
        }
    }
    for (const auto& l : lost) {
        Publish(l.first, CEventBean(EVENT_PLAY_ERROR, l.second, code, 0));
        NotifyStatus(l.first);
    }
}

void CPlayEngine::SourceFailed(int src, int code)
{
    std::vector<std::pair<void*, CHN_ID>> failed;
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_sessions.begin(); it != m_sessions.end();) {
            const CPlaySession& s = it->second;
            // src is a set of flags: one shared bit is enough. Live and file sessions are left
            // alone.
            if ((s.eKind == CPlaySession::Record || s.eKind == CPlaySession::Transfer) && (s.nRecordSrc & src)) {
                failed.emplace_back(it->first, s.lChnId);
                it = m_sessions.erase(it);
            } else {
                ++it;
            }
        }
    }
    // These sessions are already gone from the map, so an observer that reads the state on the
    // notice finds none.
    for (const auto& f : failed) {
        ReportOpenClose(f.first, false);
        Publish(f.first, CEventBean(EVENT_PLAY_ERROR, f.second, code, 0));
        NotifyStatus(f.first);
    }
}

void CPlayEngine::SetSurfaceListener(std::function<void(void*, bool)> listener)
{
    QMutexLocker lock(&m_mutex);
    m_surfaceListener = std::move(listener);
}

void CPlayEngine::ReportOpenClose(void* hwnd, bool open)
{
    std::function<void(void*, bool)> listener;
    {
        QMutexLocker lock(&m_mutex);
        // The copy lets the listener call the engine without a deadlock and stays valid if another
        // thread replaces it meanwhile.
        listener = m_surfaceListener;
    }
    if (listener)
        listener(hwnd, open);
}

// ---- journal ---------------------------------------------------------------------

void CPlayEngine::Journal(const char* operation, void* hwnd)
{
    QMutexLocker lock(&m_mutex);
    // Holds at most 10000 entries; the oldest gives way to the newest.
    if (m_journal.size() >= 10000)
        m_journal.removeFirst();
    m_journal.append(QStringLiteral("%1 %2").arg(QLatin1String(operation)).arg(reinterpret_cast<quintptr>(hwnd)));
}

QStringList CPlayEngine::JournalEntries() const
{
    QMutexLocker lock(&m_mutex);
    return m_journal;
}

void CPlayEngine::ClearJournal()
{
    QMutexLocker lock(&m_mutex);
    m_journal.clear();
}
