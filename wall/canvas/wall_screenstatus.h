#pragma once
// The thin black title bar along the top of a wall window: a text label on
// the left, edit, lock and close buttons on the right. Passive: the window
// sets texts, tool tips and visibility, connects the clicks and filters the
// mouse events of the bar and its frame.

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace Ui {
class WallScreenStatus;
}

class WallScreenStatus : public QWidget
{
    Q_OBJECT

public:
    explicit WallScreenStatus(QWidget* parent = nullptr);
    ~WallScreenStatus() override;

    // The form's children, for the window that embeds the bar.
    QFrame* GetFrame() const;
    QLabel* GetLabel() const;            // "labelWndNo"
    QPushButton* GetEditButton() const;  // "EditIcon"
    QPushButton* GetLockButton() const;  // "LockIcon"
    QPushButton* GetCloseButton() const; // "CloseBtn3"
    Ui::WallScreenStatus* GetUi() const { return ui; }

private:
    Ui::WallScreenStatus* ui;
};
