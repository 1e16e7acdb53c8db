/*
 * Runs the path from a session's opening to its painted frames. Open and close notices are brought
 * to the GUI thread, where Attach and Remove change m_entries; a handle whose window is not found
 * waits in m_pending for the next tick. A tick only asks for an update: the surface's paint event
 * then calls PaintSurface, which reads the session from the play engine, draws it and stores the
 * picture. g_hubMutex guards the hub pointer and the resolver, m_frameMutex the stored pictures
 * and the frame count.
 */
#include "osd_overlay.h"
#include "surface_hub.h"

#include "file_player.h"
#include "frame_painter.h"
#include "play_engine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QPainter>
#include <QRasterWindow>
#include <QThread>
#include <QTimer>

// The surface drawn over a pane's window.
class CVideoSurface : public QRasterWindow
{
public:
    CVideoSurface(CSurfaceHub* hub, void* hwnd, QWindow* parent)
        : QRasterWindow(parent), m_hub(hub), m_hwnd(hwnd)
    {
        // The surface covers the whole window, so mouse input has to pass through it to the window
        // beneath.
        setFlag(Qt::WindowTransparentForInput, true);
    }
    void* Hwnd() const { return m_hwnd; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_hub->PaintSurface(this, painter);
    }

private:
    CSurfaceHub* m_hub;
    void* m_hwnd;
};

namespace {

QMutex g_hubMutex;
CSurfaceHub* g_hub = nullptr;
std::function<QWindow*(WId)> g_resolver;

QWindow* findWindow(WId id)
{
    // Copied under the lock but called after its release: a resolver that uses Instance() or
    // SetWindowResolver() would otherwise deadlock on this non-recursive mutex.
    std::function<QWindow*(WId)> resolver;
    {
        QMutexLocker lock(&g_hubMutex);
        resolver = g_resolver;
    }
    if (resolver)
        return resolver(id);
    for (QWindow* w : QGuiApplication::allWindows()) {
        // handle() is tested first because winId() would create a native window where there is
        // none yet.
        if (w->handle() && w->winId() == id && !dynamic_cast<CVideoSurface*>(w))
            return w;
    }
    return nullptr;
}

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

CSurfaceHub* CSurfaceHub::Instance()
{
    QMutexLocker lock(&g_hubMutex);
    if (g_hub)
        return g_hub;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    g_hub = new CSurfaceHub;
    // The first caller may be on another thread, but queued calls run on the thread the hub
    // belongs to.
    g_hub->moveToThread(app->thread());
    // The hub goes with the application, also when no event loop ran
    // after it was made.
    QObject::connect(app, &QObject::destroyed, [] {
        // The pointer is taken out under the lock and deleted after it, since the destructor locks
        // g_hubMutex itself.
        CSurfaceHub* pHub = nullptr;
        {
            QMutexLocker l(&g_hubMutex);
            pHub = g_hub;
            g_hub = nullptr;
        }
        delete pHub;
    });
    return g_hub;
}

void CSurfaceHub::SetWindowResolver(std::function<QWindow*(WId)> resolver)
{
    QMutexLocker lock(&g_hubMutex);
    g_resolver = std::move(resolver);
}

CSurfaceHub::CSurfaceHub() = default;

CSurfaceHub::~CSurfaceHub()
{
    for (auto& entry : m_entries)
        delete entry.second.surface.data();
    QMutexLocker lock(&g_hubMutex);
    if (g_hub == this)
        g_hub = nullptr;
}

void CSurfaceHub::SessionOpened(void* hwnd)
{
    if (onGuiThread())
        Attach(hwnd);
    else
        QMetaObject::invokeMethod(this, [this, hwnd] { Attach(hwnd); }, Qt::QueuedConnection);
}

void CSurfaceHub::SessionClosed(void* hwnd)
{
    if (onGuiThread())
        Remove(hwnd);
    else
        QMetaObject::invokeMethod(this, [this, hwnd] { Remove(hwnd); }, Qt::QueuedConnection);
}

void CSurfaceHub::Attach(void* hwnd)
{
    // The session may have ended while this was queued.
    CPlaySession session;
    if (!CPlayEngine::Instance().Get(hwnd, session))
        return;
    // Made here and not in the constructor, which may run on another thread: a timer must be
    // started on its own thread.
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(40);
        QObject::connect(m_timer, &QTimer::timeout, this, [this] { OnTick(); });
        m_timer->start();
    }
    Entry& entry = m_entries[hwnd];
    if (!entry.window)
        entry.window = findWindow(reinterpret_cast<WId>(hwnd));
    if (!entry.window) {
        // Takes out the empty entry that operator[] has just made; the reference to it is dead
        // from here on.
        m_entries.erase(hwnd);
        m_pending.insert(hwnd);
        return;
    }
    m_pending.erase(hwnd);
    if (!entry.surface) {
        entry.surface = new CVideoSurface(this, hwnd, entry.window);
        entry.window->installEventFilter(this);
        QObject::connect(entry.window.data(), &QObject::destroyed, this, [this, hwnd] {
            // The window and with it its child surface are gone.
            m_entries.erase(hwnd);
            QMutexLocker lock(&m_frameMutex);
            m_lastFrames.erase(hwnd);
        });
    }
    Place(hwnd);
    ShowFor(entry, session);
}

void CSurfaceHub::ShowFor(Entry& entry, const CPlaySession& session)
{
    // A lost stream has no picture: the window's owner shows its state.
    const bool bPicture = session.nPlayType != PLAYTYPE_LIVE_LOST;
    // This runs on every tick, so it acts only on a change. The update request brings the first
    // picture without waiting for the next tick.
    if (bPicture && !entry.surface->isVisible()) {
        entry.surface->show();
        entry.surface->requestUpdate();
    } else if (!bPicture && entry.surface->isVisible()) {
        entry.surface->hide();
    }
}

void CSurfaceHub::Remove(void* hwnd)
{
    // A session closed before its window was found has no entry, only its place in m_pending.
    m_pending.erase(hwnd);
    auto it = m_entries.find(hwnd);
    if (it == m_entries.end())
        return;
    if (it->second.window)
        it->second.window->removeEventFilter(this);
    // QPointer does not own its object: erasing the entry alone would leave the surface alive as
    // the window's child.
    delete it->second.surface.data();
    m_entries.erase(it);
    QMutexLocker lock(&m_frameMutex);
    m_lastFrames.erase(hwnd);
}

void CSurfaceHub::Place(void* hwnd)
{
    auto it = m_entries.find(hwnd);
    if (it == m_entries.end() || !it->second.window || !it->second.surface)
        return;
    // A child's position is in its parent's coordinates, so a 640 x 360 window gives (0, 0, 640,
    // 360) wherever it stands.
    it->second.surface->setGeometry(QRect(QPoint(0, 0), it->second.window->size()));
}

bool CSurfaceHub::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        for (auto& entry : m_entries) {
            if (entry.second.window == watched) {
                Place(entry.first);
                // Only noted here, as the window may not be exposed yet; a later tick does the
                // mapping.
                if (event->type() == QEvent::Show)
                    entry.second.bRemapDue = true;
                break;
            }
        }
    }
    // The hub only watches: false lets the window handle the event as usual.
    return false;
}

void CSurfaceHub::OnTick()
{
    if (!m_pending.empty()) {
        // Iterates over a copy because Attach inserts into and erases from m_pending.
        const std::set<void*> pending = m_pending;
        for (void* hwnd : pending)
            Attach(hwnd);
    }
    CPlayEngine& engine = CPlayEngine::Instance();
    for (auto& entry : m_entries) {
        CPlaySession session;
        if (entry.second.surface && engine.Get(entry.first, session))
            ShowFor(entry.second, session);
        RemapIfDue(entry.second);
        if (Visible(entry.second))
            entry.second.surface->update();
    }
}

void CSurfaceHub::RemapIfDue(Entry& entry)
{
    // A window shown again in another place (full screen and back, another
    // parent) may leave its child surface unmapped at the X server while Qt
    // counts it shown and exposed: map it again once the window is back.
    if (!entry.bRemapDue || !entry.surface || !entry.window || !entry.window->isExposed())
        return;
    entry.bRemapDue = false;
    // A hidden surface needs no remapping, as its next show() maps it anyway.
    if (!entry.surface->isVisible())
        return;
    entry.surface->hide();
    entry.surface->show();
}

bool CSurfaceHub::Visible(const Entry& entry)
{
    return entry.surface && entry.window && entry.surface->isVisible() && entry.window->isVisible()
           && entry.window->isExposed() && entry.surface->isExposed();
}

void CSurfaceHub::RenderAllNow()
{
    for (auto& entry : m_entries) {
        if (Visible(entry.second))
            entry.second.surface->update();
    }
    // update() only asks for a paint. This delivers the update requests already posted, for any
    // receiver, before returning to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void CSurfaceHub::SetFramePeriod(int ms)
{
    if (m_timer)
        m_timer->setInterval(qMax(1, ms));
}

void CSurfaceHub::PaintSurface(CVideoSurface* surface, QPainter& painter)
{
    CPlayEngine& engine = CPlayEngine::Instance();
    CPlaySession session;
    // A paint can still arrive after the session has ended; it gives black and is neither stored
    // nor counted.
    if (!engine.Get(surface->Hwnd(), session)) {
        painter.fillRect(QRect(QPoint(0, 0), surface->size()), Qt::black);
        return;
    }
    // Both clocks are read once, so the frame state and the file position belong to the same
    // moment.
    const qint64 now = engine.NowMs();
    const qint64 wall = engine.WallMs();
    const CFrameState state = CFramePainter::StateOf(session, now, wall);
    QImage picture;
    if (session.eKind == CPlaySession::File && session.bVideoFile) {
        // The file's picture as decoded so far (black until the first one).
        const QSize size = CFramePainter::PictureSize(state, surface->size());
        CFilePlayer::Picture(surface->Hwnd(), session.nId, session.strFilePath, session.MediaMs(now, wall), size,
                             picture);
        CFramePainter::PaintPicture(painter, surface->size(), state, picture);
    } else {
        picture = CFramePainter::PaintTarget(painter, surface->size(), state);
    }
    // Drawn on the surface after the picture was made, so the stored picture does not contain the
    // overlay.
    COsdOverlay::Paint(surface->Hwnd(), painter);
    // Locked only after the drawing, so that a thread asking for the last frame does not wait for
    // a whole paint.
    QMutexLocker lock(&m_frameMutex);
    m_lastFrames[surface->Hwnd()] = picture;
    ++m_framesDrawn;
}

bool CSurfaceHub::LastFrame(void* hwnd, QImage& out) const
{
    QMutexLocker lock(&m_frameMutex);
    auto it = m_lastFrames.find(hwnd);
    // A stored picture may be null, when the file player filled in none; that counts as no frame.
    if (it == m_lastFrames.end() || it->second.isNull())
        return false;
    // QImage shares its data until written to, so this copy is cheap and stays unchanged when the
    // next frame replaces the stored one.
    out = it->second;
    return true;
}

bool CSurfaceHub::HasSurface(void* hwnd) const
{
    // m_entries has no lock, so this belongs on the GUI thread. A surface hidden for a lost stream
    // counts as none.
    auto it = m_entries.find(hwnd);
    return it != m_entries.end() && it->second.surface && it->second.surface->isVisible();
}

qint64 CSurfaceHub::FramesDrawn() const
{
    QMutexLocker lock(&m_frameMutex);
    return m_framesDrawn;
}
