#pragma once
// Draws the sessions' pictures on the GUI thread. For each window with an
// open session it finds the window from its handle and attaches a child
// QRasterWindow surface over it (not a child widget: panes switch widget
// updates off while a session is open). The surface is shown only while the
// session is open, follows the window's size and goes with the window.
// Pictures are made on a 25 fps timer, only for visible surfaces; the last
// picture of each window is kept for snapshots and frame grabs.
//
// Finding a window: by default the QWindow among the application's windows
// whose winId() is the handle (native widgets have one); the program or a
// test may install its own resolver.

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <map>
#include <set>

class CVideoSurface;
struct CPlaySession;

class CSurfaceHub : public QObject
{
public:
    // The hub of the application (made on first use), null without a
    // QGuiApplication.
    static CSurfaceHub* Instance();

    static void SetWindowResolver(std::function<QWindow*(WId)> resolver);

    // From any thread. Closing on the GUI thread removes the surface before
    // it returns.
    void SessionOpened(void* hwnd);
    void SessionClosed(void* hwnd);

    // The last picture drawn for the window; false when none was drawn.
    bool LastFrame(void* hwnd, QImage& out) const;
    bool HasSurface(void* hwnd) const;
    // Frames drawn since start (all surfaces).
    qint64 FramesDrawn() const;
    // GUI thread: draws every visible surface now.
    void RenderAllNow();
    // Frame period in ms (default 40).
    void SetFramePeriod(int ms);

    // Called by a surface when it paints.
    void PaintSurface(CVideoSurface* surface, QPainter& painter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSurfaceHub();
    ~CSurfaceHub() override;

    void Attach(void* hwnd);
    void Remove(void* hwnd);
    void OnTick();
    void Place(void* hwnd);

    struct Entry
    {
        QPointer<QWindow> window;
        QPointer<CVideoSurface> surface;
        bool bRemapDue = false; // its window was shown again
    };
    static bool Visible(const Entry& entry);
    // Shows the surface while the session has a picture, hides it else.
    static void ShowFor(Entry& entry, const CPlaySession& session);
    // Maps the surface again after its window was shown again.
    static void RemapIfDue(Entry& entry);

    std::map<void*, Entry> m_entries;       // GUI thread only
    std::set<void*> m_pending;              // sessions whose window was not found yet
    class QTimer* m_timer = nullptr;

    mutable QMutex m_frameMutex;
    std::map<void*, QImage> m_lastFrames;
    qint64 m_framesDrawn = 0;
};
