#pragma once
// A dimmed overlay that plays the celebration animation over the whole
// covered widget; a click anywhere hides it.

#include "waitwidget.h"

class Celebrate : public WaitWidget
{
    Q_OBJECT
public:
    Celebrate();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
};
