/*
 * Chooses which icon of m_icons the button shows and passes it to setIcon() when hover, the
 * checked or enabled state or the pictures change. A disabled button shows the disabled icon
 * whatever its other states are. The menu flag is read in ApplyLeaveRule(), which runs when the
 * pointer leaves or the menu hides; the other paths do not look at it.
 */
#include "customiconbtn.h"

#include <QEvent>

CustomIconBtn* CustomIconBtn::MakeToolButton(const char* szName, const QString& strText, const char* szIcon,
                                             QWidget* parent)
{
    auto* pBtn = new CustomIconBtn(parent);
    pBtn->setObjectName(QLatin1String(szName));
    pBtn->setText(strText);
    pBtn->setFixedHeight(30);
    pBtn->setIconSize(QSize(24, 24));
    const QString strBase = QStringLiteral(":/pic/button/%1_").arg(QLatin1String(szIcon));
    // With szIcon "add" the files are ":/pic/button/add_normal.png" and
    // ":/pic/button/add_active.png". No disabled picture is named.
    pBtn->SetIconFiles(strBase + QStringLiteral("normal.png"), strBase + QStringLiteral("active.png"), QString());
    return pBtn;
}

CustomIconBtn::CustomIconBtn(QWidget* parent)
    : CustomBtn(parent)
{
    // toggled() is also emitted for setChecked() calls, so the icon follows changes that no click
    // caused.
    connect(this, &CustomIconBtn::toggled, this, &CustomIconBtn::slotCheckStatusChange);
}

void CustomIconBtn::ShowIcon(CBtnIcons::Which which)
{
    setIcon(m_icons.Icon(which));
}

void CustomIconBtn::SetIconFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled)
{
    m_icons.AddFiles(strNormal, strActive, strDisabled);
    ShowIcon(isEnabled() ? CBtnIcons::Normal : CBtnIcons::Disabled);
}

void CustomIconBtn::SetStyleIds(int nNormal, int nActive, int nDisabled)
{
    m_icons.SetStyleIds(nNormal, nActive, nDisabled);
    ShowIcon(!isEnabled() ? CBtnIcons::Disabled : (isChecked() ? CBtnIcons::Active : CBtnIcons::Normal));
}

void CustomIconBtn::LoadStyleIcons()
{
    m_icons.LoadStyleIcons();
    ShowIcon(!isEnabled() ? CBtnIcons::Disabled : (isChecked() ? CBtnIcons::Active : CBtnIcons::Normal));
}

void CustomIconBtn::slotShowMenu()
{
    // The icon stays as it is; the flag matters once the pointer moves off the button and
    // leaveEvent() applies the rule.
    m_bMenuShown = true;
}

void CustomIconBtn::slotHideMenu()
{
    // Cleared first, since ApplyLeaveRule() would otherwise still choose the active icon.
    m_bMenuShown = false;
    ApplyLeaveRule();
}

void CustomIconBtn::slotCheckStatusChange()
{
    if (!isEnabled())
        return;
    // A button unchecked by a click still has the pointer over it, so it keeps the active icon
    // until leaveEvent().
    ShowIcon(isChecked() || underMouse() ? CBtnIcons::Active : CBtnIcons::Normal);
}

void CustomIconBtn::ApplyLeaveRule()
{
    if (!isEnabled())
        ShowIcon(CBtnIcons::Disabled);
    else if (m_bMenuShown || isChecked())
        ShowIcon(CBtnIcons::Active);
    else
        ShowIcon(CBtnIcons::Normal);
}

void CustomIconBtn::enterEvent(QEvent* event)
{
    if (isEnabled())
        ShowIcon(CBtnIcons::Active);
    CustomBtn::enterEvent(event);
}

void CustomIconBtn::leaveEvent(QEvent* event)
{
    ApplyLeaveRule();
    CustomBtn::leaveEvent(event);
}

void CustomIconBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Enabled-change handling ignores the menu flag.
        if (!isEnabled())
            ShowIcon(CBtnIcons::Disabled);
        else
            ShowIcon(isChecked() ? CBtnIcons::Active : CBtnIcons::Normal);
    }
    CustomBtn::changeEvent(event);
}
