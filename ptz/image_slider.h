#pragma once
// The slider of the image adjustment dialog: horizontal, deaf to the wheel.

#include <QSlider>

class ImageSlider : public QSlider
{
    Q_OBJECT
public:
    explicit ImageSlider(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
