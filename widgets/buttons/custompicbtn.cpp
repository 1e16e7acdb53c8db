/*
 * Keeps the pictures in m_icons and shows the active one while the pointer is over an enabled
 * button, else the resting one. Loading new pictures ends with ShowRestingIcon(), because the
 * button holds the icon last given to setIcon() and does not follow m_icons by itself.
 */
#include "custompicbtn.h"

#include <QEvent>

CustomPicBtn::CustomPicBtn(QWidget* parent)
    : CustomBtn(parent)
{
}

void CustomPicBtn::SetIconFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled)
{
    m_icons.AddFiles(strNormal, strActive, strDisabled);
    ShowRestingIcon();
}

void CustomPicBtn::SetStyleIds(int nNormal, int nActive, int nDisabled)
{
    m_icons.SetStyleIds(nNormal, nActive, nDisabled);
    ShowRestingIcon();
}

void CustomPicBtn::LoadStyleIcons()
{
    m_icons.LoadStyleIcons();
    ShowRestingIcon();
}

void CustomPicBtn::ShowRestingIcon()
{
    setIcon(m_icons.Icon(isEnabled() ? CBtnIcons::Normal : CBtnIcons::Disabled));
}

void CustomPicBtn::enterEvent(QEvent* event)
{
    if (isEnabled())
        setIcon(m_icons.Icon(CBtnIcons::Active));
    CustomBtn::enterEvent(event);
}

void CustomPicBtn::leaveEvent(QEvent* event)
{
    ShowRestingIcon();
    CustomBtn::leaveEvent(event);
}

void CustomPicBtn::changeEvent(QEvent* event)
{
    // isEnabled() already gives the new state when this event arrives.
    if (event->type() == QEvent::EnabledChange)
        ShowRestingIcon();
    CustomBtn::changeEvent(event);
}
