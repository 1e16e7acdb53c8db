#pragma once
// The eye button of the password field: 23 x 23, no border. Reports a left
// press (true) and a left release (false) through sigmouseEvent.

#include <QPushButton>

class CPswdBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit CPswdBtn(QWidget* parent = nullptr);

    // Open eye (password shown) or closed eye.
    void SetEyeOpen(bool bOpen);

signals:
    void sigmouseEvent(bool bPressed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
