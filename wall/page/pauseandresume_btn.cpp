#include "wall/page/pauseandresume_btn.h"

#include <QMouseEvent>

PauseAndResumeBtn::PauseAndResumeBtn(QWidget* parent)
    : QPushButton(parent)
{
    // no keyboard clicks: the state changes through the owner alone
    setFocusPolicy(Qt::NoFocus);
}

void PauseAndResumeBtn::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit btn_left_clicked(!isChecked());
}

void PauseAndResumeBtn::nextCheckState()
{
}
