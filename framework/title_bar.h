#pragma once
// What the frameless title bars share: the maximise and close signals (from
// the buttons named "videoMaxBtn" and "closeBtn", bound by name), dragging by
// the bar and maximising by a double click, except in the right-most
// kButtonArea pixels, which belong to the buttons. Subclasses say in
// mouseMoveEvent() which window a drag moves.

#include "framework/title_drag.h"

#include <QWidget>

class TitleBar : public QWidget
{
    Q_OBJECT
public:
    // Width at the right end of a title bar where presses neither drag nor
    // maximise.
    enum
    {
        kButtonArea = 70
    };

signals:
    void maxWdtSig();
    void closeWdtSig();

protected:
    explicit TitleBar(QWidget* parent = nullptr);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    TitleDrag m_oDrag;

private slots:
    void on_videoMaxBtn_clicked();
    void on_closeBtn_clicked();

private:
    bool InButtonArea(int x) const;
};
