/*
 * Swallows pointer input to widgets that wait for a task, using one event filter on the whole
 * application. SetRefused keeps the list of waiting widgets and installs or removes the filter as
 * that list fills or empties. The filter passes each event to Refuses, which lets through the
 * overlay's own input and the release of buttons pressed earlier, then asks Covers whether the
 * receiver lies in a listed widget.
 */
#include "wait_input_blocker.h"

#include "waitwidget.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

bool IsPointerInput(QEvent::Type eType)
{
    switch (eType) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// The overlay itself (and a celebration over it) takes its own clicks.
bool InsideOverlay(const QWidget* pWidget)
{
    // The window itself is still tested before the walk stops, so a parent beyond the window
    // boundary does not count.
    for (const QWidget* p = pWidget; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        if (qobject_cast<const WaitWidget*>(p))
            return true;
    }
    return false;
}

} // namespace

WaitInputBlocker* WaitInputBlocker::Instance()
{
    // Goes with the application; a later one gets its own.
    static QPointer<WaitInputBlocker> s_pBlocker;
    if (!s_pBlocker && QCoreApplication::instance()) {
        s_pBlocker = new WaitInputBlocker;
        s_pBlocker->setParent(QCoreApplication::instance());
    }
    return s_pBlocker;
}

// Calls are not counted: refusing a widget twice keeps one entry, and a single call with false
// takes it out. Callers with several reasons to refuse must combine them first.
void WaitInputBlocker::SetRefused(QWidget* pWidget, bool bRefuse)
{
    WaitInputBlocker* pSelf = Instance();
    if (!pSelf || !pWidget)
        return;
    // Entries of deleted widgets have turned null; left in, they would keep the list non-empty and
    // the filter installed.
    pSelf->m_lstRefused.removeAll(QPointer<QWidget>());
    const int nIndex = pSelf->m_lstRefused.indexOf(pWidget);
    if (bRefuse && nIndex < 0) {
        // Taken only when the first widget is listed; widgets added during the same wait share
        // this set of buttons.
        if (pSelf->m_lstRefused.isEmpty())
            pSelf->m_eHeld = QGuiApplication::mouseButtons();
        pSelf->m_lstRefused.append(pWidget);
    } else if (!bRefuse && nIndex >= 0) {
        pSelf->m_lstRefused.removeAt(nIndex);
    }
    const bool bNeeded = !pSelf->m_lstRefused.isEmpty();
    if (bNeeded != pSelf->m_bInstalled) {
        pSelf->m_bInstalled = bNeeded;
        if (bNeeded)
            qApp->installEventFilter(pSelf);
        else
            qApp->removeEventFilter(pSelf);
    }
}

bool WaitInputBlocker::IsRefused(const QWidget* pWidget)
{
    WaitInputBlocker* pSelf = Instance();
    return pSelf && pSelf->Covers(pWidget);
}

bool WaitInputBlocker::Refuses(QObject* pReceiver, const QEvent* pEvent)
{
    WaitInputBlocker* pSelf = Instance();
    if (!pSelf || !pSelf->m_bInstalled || !pReceiver || !pReceiver->isWidgetType() || !IsPointerInput(pEvent->type()))
        return false;
    // Each held button gets one release. With the left button down at the start, its release
    // passes and clears the bit; a later left press and its release are both refused. Asking about
    // such a release therefore changes m_eHeld.
    if (pEvent->type() == QEvent::MouseButtonRelease
        && (static_cast<const QMouseEvent*>(pEvent)->button() & pSelf->m_eHeld)) {
        // Pressed before the wait began: the widget may finish its click.
        pSelf->m_eHeld &= ~static_cast<const QMouseEvent*>(pEvent)->button();
        return false;
    }
    const auto* pWidget = static_cast<const QWidget*>(pReceiver);
    return !InsideOverlay(pWidget) && pSelf->Covers(pWidget);
}

bool WaitInputBlocker::Covers(const QWidget* pWidget) const
{
    if (!pWidget)
        return false;
    for (const QPointer<QWidget>& pRefused : m_lstRefused) {
        if (pRefused && (pRefused == pWidget || pRefused->isAncestorOf(pWidget)))
            return true;
    }
    return false;
}

bool WaitInputBlocker::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (Refuses(pWatched, pEvent)) {
        const QEvent::Type eType = pEvent->type();
        // A refused drag shows as not droppable; the rest is taken here and
        // not passed on to the parents.
        if (eType == QEvent::DragEnter || eType == QEvent::DragMove || eType == QEvent::Drop)
            pEvent->ignore();
        else
            pEvent->accept();
        return true;
    }
    return QObject::eventFilter(pWatched, pEvent);
}
