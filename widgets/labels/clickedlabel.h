#pragma once
// A picture label that reacts to the mouse: a grey border while the pointer
// is over it, Clicked() on a mouse release over it, and on request a close
// button in the top-right corner while hovered, which emits sig_Close().

#include <QLabel>

class QPushButton;

class ClickedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickedLabel(QWidget* parent = nullptr);
    ~ClickedLabel() override;

    // Hover border and Clicked(); the close button is not affected.
    void SetClickable(bool clickable);
    void SetShowClose(bool show);

signals:
    void Clicked();
    void sig_Close();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_clickable = true;
    bool m_showClose = false;
    QPushButton* m_closeBtn;
};
