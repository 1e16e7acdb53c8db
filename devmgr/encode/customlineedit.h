#pragma once
// Line edit of the OSD content rows: tells of every press before its own
// handling.

#include <QLineEdit>

class CustomLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    CustomLineEdit();
    ~CustomLineEdit() override;

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
