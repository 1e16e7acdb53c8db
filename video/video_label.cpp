/*
 * Reports the mouse position even with no button held, which needs mouse tracking switched on.
 */
#include "video_label.h"

#include <QMouseEvent>

VideoLabel::VideoLabel(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true);
}

VideoLabel::~VideoLabel() = default;

void VideoLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoveSig(event->pos());
    QLabel::mouseMoveEvent(event);
}
