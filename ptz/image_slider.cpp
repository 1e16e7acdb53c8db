/*
 * Swallows wheel events, so scrolling neither moves the slider nor reaches its parent.
 */
#include "image_slider.h"

#include <QWheelEvent>

ImageSlider::ImageSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
}

void ImageSlider::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
