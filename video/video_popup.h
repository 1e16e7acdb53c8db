#pragma once
// Base of the pop-ups of a pane's control bar: a frameless dialog filled by
// one frame that carries the pop-up background style. Hides itself when it
// loses activation.

#include <QWidget>

class QFrame;

class VideoPopup : public QWidget
{
    Q_OBJECT
public:
    ~VideoPopup() override;

protected:
    explicit VideoPopup(QWidget* parent);

    // The frame the pop-up's controls go in.
    QFrame* Frame() const { return m_pFrame; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* m_pFrame = nullptr;
};
