/*
 * Delivers the pair of ticks from which the idle time is computed, from the first source that
 * answers: a replacement function, the X server, or the application's own input events. For the
 * last one, a filter on the application object stores the tick of each input event in an atomic,
 * and Current() installs that filter when it is not there yet. Both ticks of that path come from
 * one clock, so their difference is meaningful.
 */
#include "idle_time.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QPointer>


namespace {

QMutex g_mutex;
std::function<IdleTime::Sample()> g_fnSource;

QElapsedTimer& tickClock()
{
    static QElapsedTimer s_timer;
    if (!s_timer.isValid())
        s_timer.start();
    return s_timer;
}

// 0 is the start of the clock: before any input, the idle time counts from there.
QAtomicInteger<quint32> g_lastInput{0};

quint32 nowTick()
{
    // The cast keeps the low 32 bits, so the tick wraps after about 49.7 days.
    return static_cast<quint32>(tickClock().elapsed());
}

class InputFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            g_lastInput.storeRelaxed(nowTick());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<InputFilter> g_pFilter;

} // namespace

// X11 defines KeyPress and friends as macros: included after the filter.
#ifdef WC_HAVE_XSS
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#endif

namespace {

#ifdef WC_HAVE_XSS
// The display is opened once and kept; null when there is no X server or
// no screen-saver extension.
Display* xDisplay()
{
    // The initializer runs once, so a failed attempt is remembered too and not repeated.
    static Display* s_pDisplay = [] {
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen" || qEnvironmentVariableIsEmpty("DISPLAY"))
            return static_cast<Display*>(nullptr);
        Display* pDisplay = XOpenDisplay(nullptr);
        int nEvent = 0, nError = 0;
        if (pDisplay && !XScreenSaverQueryExtension(pDisplay, &nEvent, &nError)) {
            XCloseDisplay(pDisplay);
            pDisplay = nullptr;
        }
        return pDisplay;
    }();
    return s_pDisplay;
}
#endif

} // namespace

IdleTime::Sample IdleTime::Current()
{
    {
        // The source runs with the mutex held: it must not call SetSource() or Current(), which
        // would deadlock.
        QMutexLocker lock(&g_mutex);
        if (g_fnSource)
            return g_fnSource();
    }
    Sample sample;
#ifdef WC_HAVE_XSS
    if (Display* pDisplay = xDisplay()) {
        QMutexLocker lock(&g_mutex);
        XScreenSaverInfo* pInfo = XScreenSaverAllocInfo();
        if (pInfo && XScreenSaverQueryInfo(pDisplay, DefaultRootWindow(pDisplay), pInfo)) {
            // The server gives a duration, not a time: 5000 ms idle becomes 5000 - 0 = 5000.
            sample.nTick = static_cast<quint32>(pInfo->idle);
            sample.nLastInput = 0;
            XFree(pInfo);
            return sample;
        }
        if (pInfo)
            XFree(pInfo);
    }
#endif
    InstallInputFilter();
    sample.nTick = nowTick();
    sample.nLastInput = g_lastInput.loadRelaxed();
    return sample;
}

void IdleTime::SetSource(std::function<Sample()> fnSource)
{
    QMutexLocker lock(&g_mutex);
    g_fnSource = std::move(fnSource);
}

void IdleTime::InstallInputFilter()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp || g_pFilter)
        return;
    tickClock();
    // The application owns the filter; when it is destroyed the QPointer becomes null, and a later
    // application can get a new filter.
    g_pFilter = new InputFilter(pApp);
    pApp->installEventFilter(g_pFilter);
}

bool IdleTime::HasX11Idle()
{
#ifdef WC_HAVE_XSS
    return xDisplay() != nullptr;
#else
    return false;
#endif
}
