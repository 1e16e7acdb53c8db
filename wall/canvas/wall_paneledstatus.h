#pragma once
// The title strip in the top right corner of an LED pane: disable/enable,
// edit and close buttons, or the LED's output-pixel coordinates.

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

class WallPaneLedStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallPaneLedStatus(QWidget* parent = nullptr);

    // Tool tip of the toggle: "Disable" while enabled, "Enable" while disabled.
    void SetEnableState(bool bEnabled);

    QLabel* AreaLabel() const { return m_pLabelArea; }
    QPushButton* DisableBtn() const { return m_pBtnDisable; }
    QPushButton* EditBtn() const { return m_pBtnEdit; }
    QPushButton* CloseBtn() const { return m_pBtnClose; }

private:
    QFrame* m_pFrame = nullptr;
    QLabel* m_pLabelArea = nullptr;
    QPushButton* m_pBtnDisable = nullptr;
    QPushButton* m_pBtnEdit = nullptr;
    QPushButton* m_pBtnClose = nullptr;
};
