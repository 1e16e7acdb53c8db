#include "tab_full_screen.h"
#include "form_full_screen.h"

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
        FormFullScreen::Enter(m_pPage);
        QTimer::singleShot(100, this, &TabFullScreen::FinishEnter);
        return;
    }
    m_bFull = false;
    if (m_pSide)
        m_pSide->show();
    FormFullScreen::Leave(m_pPage);
    emit changed(false);
}

void TabFullScreen::FinishEnter()
{
    if (!m_bFull || !m_pPage)
        return;
    // Escape reaches the page only while it has the focus.
    FormFullScreen::ShowOverScreen(m_pPage);
    m_pPage->setFocus();
    emit changed(true);
}
