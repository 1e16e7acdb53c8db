#include "form_full_screen.h"
#include "framework/window_front.h"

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

} // namespace

void Activate(QWidget* pForm)
{
    WindowFront::Activate(pForm);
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
