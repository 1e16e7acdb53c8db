#include "framework/title_bar.h"

#include <QMouseEvent>

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent)
{
}

bool TitleBar::InButtonArea(int x) const
{
    return x + kButtonArea >= width();
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (InButtonArea(event->pos().x()))
        return;
    m_oDrag.Press(event);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_oDrag.Release();
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!InButtonArea(event->pos().x()))
        emit maxWdtSig();
}

void TitleBar::on_videoMaxBtn_clicked()
{
    emit maxWdtSig();
}

void TitleBar::on_closeBtn_clicked()
{
    emit closeWdtSig();
}
