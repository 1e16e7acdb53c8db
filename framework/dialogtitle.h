#pragma once
// The 30-pixel title bar of a frameless dialog: title, maximise/restore and
// close buttons. It drags its top-level window, except from its right-most
// 70 pixels, which belong to the buttons.

#include "framework/title_drag.h"

#include <QWidget>

class QPushButton;

namespace Ui {
class DialogTitle;
}

class DialogTitle : public QWidget
{
    Q_OBJECT
public:
    // Width at the right end of a title bar where presses neither drag nor
    // maximise.
    enum
    {
        kButtonArea = 70
    };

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

signals:
    void maxWdtSig();
    void closeWdtSig();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_videoMaxBtn_clicked();
    void on_closeBtn_clicked();

private:
    bool InButtonArea(int x) const;

    bool m_bMaximized = false;
    Ui::DialogTitle* m_pUi = nullptr;
    TitleDrag m_oDrag;
};
