#pragma once
// A picture button: shows one of three whole icons (normal, active,
// disabled) by hover and enabled state. The pictures come from files of the
// compiled-in resources or from StyleTable style ids.

#include "btn_icons.h"
#include "custombtn.h"

class CustomPicBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit CustomPicBtn(QWidget* parent = nullptr);

    // Adds the pictures to the icons held (once per button); an empty
    // active or disabled name uses the normal picture.
    void SetIconFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled);
    // 658 as active or disabled id means "as the normal id". Replaces the
    // icons held.
    void SetStyleIds(int nNormal, int nActive, int nDisabled);
    void LoadStyleIcons();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The normal icon when enabled, else the disabled one.
    void ShowRestingIcon();

    CBtnIcons m_icons;
};
