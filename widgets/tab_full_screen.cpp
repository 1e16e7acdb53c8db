#include "tab_full_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

TabFullScreen::TabFullScreen(QWidget* pPage, QWidget* pSide) : QObject(pPage), m_pPage(pPage), m_pSide(pSide)
{
}

void TabFullScreen::Toggle()
{
    if (!m_pPage)
        return;
    if (!m_bFull) {
        m_bFull = true;
        if (m_pSide)
            m_pSide->hide();
        m_pPage->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(100, this, &TabFullScreen::FinishEnter);
        return;
    }
    m_bFull = false;
    if (m_pSide)
        m_pSide->show();
    m_pPage->setWindowFlags(Qt::SubWindow);
    m_pPage->setWindowFlags(m_pPage->windowFlags() & ~Qt::FramelessWindowHint);
    m_pPage->showNormal();
    emit changed(false);
}

void TabFullScreen::FinishEnter()
{
    if (!m_bFull || !m_pPage)
        return;
    m_pPage->showFullScreen();
    QWidget* pParent = m_pPage->parentWidget();
    QScreen* pScreen = pParent ? pParent->screen() : QGuiApplication::primaryScreen();
    if (pScreen)
        m_pPage->setGeometry(pScreen->geometry());
    // Escape reaches the page only while it has the focus.
    m_pPage->activateWindow();
    m_pPage->setFocus();
    emit changed(true);
}
