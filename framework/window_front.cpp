/*
 * Decides which window a new one opens over and gets it raised and activated. OpenOver asks
 * FrontFor for the front window, sets parent and flags to suit and installs a RaiseFilter; each
 * show then runs Raise, which calls Activate at once and again from a zero timer. Activate acts
 * directly or leaves an ActivateOnExpose waiting on a window that is visible but not yet exposed.
 * Both helper objects are children of their window and are found again by object name.
 */
#include "framework/window_front.h"

#include "framework/mymessagbox.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace WindowFront {

namespace {

class RaiseFilter : public QObject
{
public:
    explicit RaiseFilter(QObject* parent)
        : QObject(parent)
    {
        // The class has no Q_OBJECT, so findChild cannot tell its type from any other QObject. The
        // name alone identifies it and must match the one in RaiseOnShow.
        setObjectName(QStringLiteral("WindowFrontRaise"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            Raise(static_cast<QWidget*>(watched));
        return false;
    }
};

// Waits on a window for its first exposure and activates it then; a hide of
// the widget (or of its window) first cancels. One per window.
class ActivateOnExpose : public QObject
{
public:
    ActivateOnExpose(QWidget* pWidget, QWindow* pWindow)
        : QObject(pWidget), m_pWindow(pWindow)
    {
        setObjectName(QStringLiteral("WindowFrontActivate"));
        pWidget->installEventFilter(this);
        pWindow->installEventFilter(this);
    }
    ~ActivateOnExpose() override
    {
        if (m_pWindow)
            m_pWindow->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            // deleteLater, because this object's own filter is running. The filters come off at
            // once so that no further event acts before the deletion.
            deleteLater();
            parent()->removeEventFilter(this);
            if (m_pWindow)
                m_pWindow->removeEventFilter(this);
            m_pWindow = nullptr;
        } else if (event->type() == QEvent::Expose && watched == m_pWindow && m_pWindow->isExposed()) {
            auto* pWidget = static_cast<QWidget*>(parent());
            deleteLater();
            pWidget->removeEventFilter(this);
            m_pWindow->removeEventFilter(this);
            m_pWindow = nullptr;
            if (pWidget->isVisible())
                pWidget->activateWindow();
        }
        return false;
    }

private:
    QPointer<QWindow> m_pWindow;
};

} // namespace

void Activate(QWidget* pWidget)
{
    if (!pWidget)
        return;
    QWidget* pWindow = pWidget->window();
    QWindow* pHandle = pWindow->windowHandle();
    // Three cases: no native window yet or already exposed activates now, hidden does nothing, and
    // visible but unexposed waits.
    if (!pHandle || (pWindow->isVisible() && pHandle->isExposed())) {
        pWindow->activateWindow();
        return;
    }
    if (!pWindow->isVisible())
        return;
    if (pWindow->findChild<ActivateOnExpose*>(QStringLiteral("WindowFrontActivate"), Qt::FindDirectChildrenOnly))
        return;
    new ActivateOnExpose(pWindow, pHandle);
}

QWidget* Current()
{
    return MyMessagBox::AnchorWindow();
}

bool Bypasses(const QWidget* pWidget)
{
    return pWidget && pWidget->window()->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

QWidget* FrontFor(const QWidget* pWindow, QWidget* pOpener)
{
    QWidget* pModal = QApplication::activeModalWidget();
    // pWindow itself is excluded at each step, so the result can serve as its parent. Null means
    // no other window was found.
    if (pModal && pModal != pWindow && pModal->isVisible())
        return pModal;
    if (pOpener && pOpener->window() != pWindow)
        return pOpener->window();
    QWidget* pCurrent = Current();
    return pCurrent != pWindow ? pCurrent : nullptr;
}

void OpenOver(QWidget* pWindow, QWidget* pOpener)
{
    if (!pWindow)
        return;
    QWidget* pFront = FrontFor(pWindow, pOpener);
    Qt::WindowFlags flags = pWindow->windowFlags();
    // Without a window type, a widget given a parent would be embedded in it instead of opening as
    // a window.
    if (!(flags & Qt::Window))
        flags |= Qt::Dialog;
    // Sets or clears the flag, so a window reused over a managed front loses an earlier bypass.
    flags.setFlag(Qt::X11BypassWindowManagerHint, Bypasses(pFront));
    // A parent inside the front window keeps it (its window is the front).
    QWidget* pParent = pWindow->parentWidget();
    if (!pParent || pParent->window() != pFront)
        pParent = pFront;
    // setParent hides the widget, so it is skipped when nothing would change.
    if (pWindow->parentWidget() != pParent || pWindow->windowFlags() != flags)
        pWindow->setParent(pParent, flags);
    RaiseOnShow(pWindow);
}

void RaiseOnShow(QWidget* pWindow)
{
    if (!pWindow || pWindow->findChild<RaiseFilter*>(QStringLiteral("WindowFrontRaise"), Qt::FindDirectChildrenOnly))
        return;
    pWindow->installEventFilter(new RaiseFilter(pWindow));
}

void Raise(QWidget* pWindow)
{
    if (!pWindow)
        return;
    pWindow->raise();
    Activate(pWindow);
    QPointer<QWidget> guard(pWindow);
    // The window as context drops the timer if it is destroyed first; the visibility check covers
    // one hidden meanwhile.
    QTimer::singleShot(0, pWindow, [guard] {
        if (guard && guard->isVisible()) {
            guard->raise();
            Activate(guard);
        }
    });
}

} // namespace WindowFront
