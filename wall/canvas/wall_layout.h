#pragma once
// The bar of icon buttons under a wall's screen grid. In bind mode it offers
// unbind all and bind all, in splice mode splice and unsplice; the owner
// connects the buttons' clicked() signals and hands in the state to show.

#include <QWidget>

class QPushButton;

namespace Ui {
class WallLayout;
}

class WallLayout : public QWidget
{
    Q_OBJECT

public:
    explicit WallLayout(QWidget* parent = nullptr);
    ~WallLayout() override;

    // Unbind all and bind all shown, splice and unsplice hidden; enabled
    // states are left as they are.
    void SetBindMode();
    // Without bShow neither splice button shows (their enabled states are
    // left alone); with it the splice button shows when !bSpliced, the
    // unsplice button when bSpliced, both enabled per bEnable. The bind
    // buttons are hidden in either case.
    void SetSpliceState(bool bShow, bool bSpliced, bool bEnable);

    QPushButton* GetUnbindButton() const;   // "Unbind"
    QPushButton* GetBindAllButton() const;  // "BindAll"
    QPushButton* GetSpliceButton() const;   // "splice"
    QPushButton* GetUnspliceButton() const; // "unsplice"

private:
    Ui::WallLayout* ui;
};
