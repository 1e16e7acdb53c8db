#include "celebrate.h"

#include <QLabel>
#include <QMouseEvent>
#include <QMovie>

Celebrate::Celebrate()
    : WaitWidget(new QMovie(QStringLiteral(":/pic/gif/celebrate.gif")), true)
{
}

void Celebrate::mousePressEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
    hide();
}

void Celebrate::showEvent(QShowEvent* pEvent)
{
    WaitWidget::showEvent(pEvent); // places the label at (0, 0), full size
    // Every show starts the animation from its first frame.
    m_pMovie->stop();
    m_pMovie->start();
}
