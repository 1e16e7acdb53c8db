#pragma once
// Combo box of the OSD content rows: tells of every press before its own
// handling and ignores the mouse wheel.

#include <QComboBox>

class CustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    CustomComboBox();
    ~CustomComboBox() override;

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
