#include "form_full_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace FormFullScreen {

void Enter(QWidget* pForm)
{
    pForm->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void ShowOverScreen(QWidget* pForm)
{
    pForm->showFullScreen();
    QScreen* pScreen = pForm->parentWidget() ? pForm->parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (pScreen)
        pForm->setGeometry(pScreen->geometry());
}

void Leave(QWidget* pForm)
{
    pForm->setWindowFlags(Qt::SubWindow);
    pForm->setWindowFlags(pForm->windowFlags() & ~Qt::FramelessWindowHint);
    pForm->showNormal();
}

} // namespace FormFullScreen
