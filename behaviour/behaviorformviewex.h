#pragma once
// The behaviour list view: a press on a row asks for the recording and
// then the picture of that record.

#include "framework/tableviewex.h"

class BehaviorFormViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit BehaviorFormViewEx(QWidget* parent = nullptr);

signals:
    void linkPictureSignal(int lRow);
    void linkPlayBackSignal(int lRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
