#include "framework/title_drag.h"

#include <QMouseEvent>
#include <QWidget>

void TitleDrag::Press(const QMouseEvent* event)
{
    m_ptLast = event->globalPos();
    m_bPressed = true;
}

void TitleDrag::Move(QWidget* pWnd, const QMouseEvent* event, bool bLocked)
{
    if ((event->buttons() & Qt::LeftButton) && m_bPressed && !bLocked) {
        pWnd->move(pWnd->pos() + event->globalPos() - m_ptLast);
        m_ptLast = event->globalPos();
    }
}
