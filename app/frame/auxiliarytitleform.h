#pragma once
// The title bar of an auxiliary screen window: the window's page tab bar, a
// maximise/restore button and a close button. Dragging it moves the window
// (not while maximised); a double click toggles maximisation.

#include "framework/title_drag.h"

#include <QWidget>

class CCustomTabWidget;

namespace Ui {
class AuxiliaryTitleForm;
}

class AuxiliaryTitleForm : public QWidget
{
    Q_OBJECT
public:
    explicit AuxiliaryTitleForm(QWidget* parent = nullptr);
    ~AuxiliaryTitleForm() override;

    CCustomTabWidget* GetTabWidget() const { return m_pTabWidget; }
    bool IsMaximized() const { return m_bMax; }
    // Mirrors the window's state: the flag and the maximise button's check.
    void SetMaxState(bool bMax);
    QWidget* MaxButton() const;
    QWidget* CloseButton() const;

signals:
    void showMax(bool bMax);
    void closeWnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CCustomTabWidget* m_pTabWidget = nullptr;
    Ui::AuxiliaryTitleForm* m_pUi = nullptr;
    TitleDrag m_oDrag;
    bool m_bMax = false;
};
