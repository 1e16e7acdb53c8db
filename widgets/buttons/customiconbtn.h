#pragma once
// The icon button of the tool rows above lists: shows one of three whole
// icons (normal, active, disabled) by hover, checked and enabled state, and
// keeps the active icon while a pop-up menu opened from it is shown
// (slotShowMenu / slotHideMenu connected to the menu's show and hide).

#include "btn_icons.h"
#include "custombtn.h"

class CustomIconBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomIconBtn(QWidget* parent = nullptr);

    // A tool-row button of a page: 30 pixels high, 24 x 24 icon from
    // ":/pic/button/<icon>_normal.png" and "_active.png", with the text.
    static CustomIconBtn* MakeToolButton(const char* szName, const QString& strText, const char* szIcon,
                                         QWidget* parent);

    // Adds the pictures to the icons held (once per button); shows the
    // normal icon when enabled, else the disabled one, whatever the checked
    // state.
    void SetIconFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled);
    // Replaces the icons; shows the disabled, active (checked) or normal icon.
    void SetStyleIds(int nNormal, int nActive, int nDisabled);
    void LoadStyleIcons();

public slots:
    void slotShowMenu();
    void slotHideMenu();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotCheckStatusChange();

private:
    void ShowIcon(CBtnIcons::Which which);
    // Disabled icon, else active when the menu is shown or the button
    // checked, else normal.
    void ApplyLeaveRule();

    CBtnIcons m_icons;
    bool m_bMenuShown = false;
};
