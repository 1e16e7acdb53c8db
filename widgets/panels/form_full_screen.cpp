#include "form_full_screen.h"

#include "platform/wm_frame.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace FormFullScreen {

namespace {

// Counts the form's turns in and out, so that a return still waiting for
// the window manager knows when it is out of date.
const char* const kTurn = "wcFullScreenTurn";
const int kPollMs = 10;
const int kMaxPolls = 100;

int NextTurn(QWidget* pForm)
{
    const int nTurn = pForm->property(kTurn).toInt() + 1;
    pForm->setProperty(kTurn, nTurn);
    return nTurn;
}

const QStackedLayout* StackIn(QLayout* pLayout)
{
    if (!pLayout)
        return nullptr;
    if (auto* pStack = qobject_cast<QStackedLayout*>(pLayout))
        return pStack;
    for (int i = 0; i < pLayout->count(); ++i) {
        if (const QStackedLayout* pStack = StackIn(pLayout->itemAt(i)->layout()))
            return pStack;
    }
    return nullptr;
}

// A stack (a tab widget's, the main window's pages) shows only its current
// widget: a form whose stack went to another one, or that left its stack,
// while it was away stays hidden until the stack shows it.
bool IsToBeSeen(const QWidget* pForm)
{
    const QWidget* pParent = pForm->parentWidget();
    const QStackedLayout* pStack = pParent ? StackIn(pParent->layout()) : nullptr;
    return !pStack || pStack->currentWidget() == pForm;
}

void BackIntoPage(QWidget* pForm, const std::function<void()>& fnBack)
{
    // Put in a page meanwhile by someone else (a closed page): left there.
    if (pForm->isWindow()) {
        pForm->setWindowFlags(Qt::SubWindow);
        pForm->setWindowFlags(pForm->windowFlags() & ~Qt::FramelessWindowHint);
        if (IsToBeSeen(pForm))
            pForm->showNormal();
        else
            pForm->setWindowState(pForm->windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized
                                                           | Qt::WindowMinimized));
    }
    if (fnBack)
        fnBack();
}

void BackWhenReleased(QPointer<QWidget> pForm, int nTurn, quintptr wid, int nPolls, std::function<void()> fnBack)
{
    if (!pForm || pForm->property(kTurn).toInt() != nTurn)
        return;
    if (nPolls >= kMaxPolls || !WmFrame::IsFramed(wid)) {
        BackIntoPage(pForm, fnBack);
        return;
    }
    QTimer::singleShot(kPollMs, pForm, [pForm, nTurn, wid, nPolls, fnBack] {
        BackWhenReleased(pForm, nTurn, wid, nPolls + 1, fnBack);
    });
}

// Activates the form's window at its first exposure, if it is still the
// shown window of the same turn then. Asked before the window is mapped, X
// activation is only deferred by Qt to the map notice: a form hidden in the
// meantime (left at once, before that notice was handled) would then get
// the input focus on an unmapped window (BadMatch).
class ActivateOnExpose : public QObject
{
public:
    ActivateOnExpose(QWidget* pForm, QWindow* pWindow)
        : QObject(pWindow), m_pForm(pForm), m_nTurn(pForm->property(kTurn).toInt())
    {
        pWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Expose && static_cast<QWindow*>(pWatched)->isExposed()) {
            if (m_pForm && m_pForm->property(kTurn).toInt() == m_nTurn && m_pForm->isWindow() && m_pForm->isVisible())
                m_pForm->activateWindow();
            deleteLater();
            pWatched->removeEventFilter(this);
        }
        return false;
    }

private:
    QPointer<QWidget> m_pForm;
    int m_nTurn;
};

} // namespace

void Activate(QWidget* pForm)
{
    QWindow* pWindow = pForm->isWindow() ? pForm->windowHandle() : nullptr;
    if (!pWindow || pWindow->isExposed()) {
        pForm->activateWindow();
        return;
    }
    new ActivateOnExpose(pForm, pWindow);
}

void Enter(QWidget* pForm)
{
    NextTurn(pForm);
    pForm->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void ShowOverScreen(QWidget* pForm)
{
    // QWidget::showFullScreen, with the activation left to the exposure.
    pForm->ensurePolished();
    pForm->setWindowState((pForm->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowFullScreen);
    pForm->setVisible(true);
    Activate(pForm);
    QScreen* pScreen = pForm->parentWidget() ? pForm->parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (pScreen)
        pForm->setGeometry(pScreen->geometry());
}

void Leave(QWidget* pForm, std::function<void()> fnBack)
{
    const int nTurn = NextTurn(pForm);
    const quintptr wid = pForm->isWindow() ? quintptr(pForm->internalWinId()) : 0;
    if (!WmFrame::IsFramed(wid)) {
        BackIntoPage(pForm, fnBack);
        return;
    }
    pForm->hide();
    BackWhenReleased(pForm, nTurn, wid, 0, std::move(fnBack));
}

} // namespace FormFullScreen
