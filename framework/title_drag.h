#pragma once
// Moves a window by its title bar: a left-button press on the bar starts the
// drag, each move shifts the window by the distance the pointer went, the
// release ends it.

#include <QPoint>

class QMouseEvent;
class QWidget;

class TitleDrag
{
public:
    void Press(const QMouseEvent* event);
    void Release() { m_bPressed = false; }
    // Shifts pWnd after a press while the left button is held, unless
    // bLocked (a maximised window stays where it is).
    void Move(QWidget* pWnd, const QMouseEvent* event, bool bLocked);

private:
    QPoint m_ptLast;
    bool m_bPressed = false;
};
