#include "form_full_screen.h"

#include "platform/wm_frame.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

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

void BackIntoPage(QWidget* pForm, const std::function<void()>& fnBack)
{
    pForm->setWindowFlags(Qt::SubWindow);
    pForm->setWindowFlags(pForm->windowFlags() & ~Qt::FramelessWindowHint);
    pForm->showNormal();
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

void Enter(QWidget* pForm)
{
    NextTurn(pForm);
    pForm->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void ShowOverScreen(QWidget* pForm)
{
    pForm->showFullScreen();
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
