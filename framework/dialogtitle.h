#pragma once
// The 30-pixel title bar of a frameless dialog: title, maximise/restore and
// close buttons. It drags its top-level window, except from its right-most
// 70 pixels, which belong to the buttons.

#include "framework/title_bar.h"

class QPushButton;

namespace Ui {
class DialogTitle;
}

class DialogTitle : public TitleBar
{
    Q_OBJECT
public:
    explicit DialogTitle(QWidget* parent = nullptr);
    ~DialogTitle() override;

    void SetTitle(const QString& strTitle);
    QString GetTitle() const;
    void SetMaxBtnVisible(bool bVisible);
    void SetCloseBtnHidden(bool bHidden);
    void SetMaxChecked(bool bChecked);
    QPushButton* GetMaxBtn() const;

    // Mirrors the owning dialog's state; written by the owner only.
    bool IsMaximized() const { return m_bMaximized; }
    void SetMaximized(bool bMaximized) { m_bMaximized = bMaximized; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_bMaximized = false;
    Ui::DialogTitle* m_pUi = nullptr;
};
