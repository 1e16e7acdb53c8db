/*
 * Fills three QIcon objects, one per button state, from picture files or from StyleTable paths
 * looked up by id. Files pile up in the icons already held, while a style load swaps in new icons
 * and so drops files added before it; files added afterwards join the style pictures.
 */
#include "btn_icons.h"

#include "framework/style_table.h"
#include "widgets/pictures/picture_decode.h"

void CBtnIcons::AddFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled)
{
    // Read through the picture gate; a path that is no picture adds nothing.
    m_icoNormal.addPixmap(FilePixmap(strNormal), QIcon::Normal, QIcon::Off);
    m_icoActive.addPixmap(FilePixmap(strActive.isEmpty() ? strNormal : strActive), QIcon::Active, QIcon::Off);
    m_icoDisabled.addPixmap(FilePixmap(strDisabled.isEmpty() ? strNormal : strDisabled), QIcon::Disabled, QIcon::Off);
}

void CBtnIcons::SetStyleIds(int nNormal, int nActive, int nDisabled)
{
    m_nNormalId = nNormal;
    // The fallback is resolved when storing: SetStyleIds(12, 658, 658) keeps 12 three times, so
    // StyleId(Active) returns 12, not 658.
    m_nActiveId = nActive == kNoStyleId ? nNormal : nActive;
    m_nDisabledId = nDisabled == kNoStyleId ? nNormal : nDisabled;
    LoadStyleIcons();
}

void CBtnIcons::LoadStyleIcons()
{
    const StyleTable* pTable = StyleTable::GetInstance();
    // Built from empty icons, since addPixmap on the members would add to the old pictures instead
    // of replacing them.
    QIcon icoNormal, icoActive, icoDisabled;
    // An id without entry gives an empty path, which adds nothing.
    icoNormal.addPixmap(FilePixmap(pTable->GetStyle(m_nNormalId)), QIcon::Normal, QIcon::Off);
    icoActive.addPixmap(FilePixmap(pTable->GetStyle(m_nActiveId)), QIcon::Active, QIcon::Off);
    icoDisabled.addPixmap(FilePixmap(pTable->GetStyle(m_nDisabledId)), QIcon::Disabled, QIcon::Off);
    m_icoNormal = icoNormal;
    m_icoActive = icoActive;
    m_icoDisabled = icoDisabled;
}

const QIcon& CBtnIcons::Icon(Which which) const
{
    switch (which) {
    case Active:
        return m_icoActive;
    case Disabled:
        return m_icoDisabled;
    case Normal:
        break;
    }
    return m_icoNormal;
}

int CBtnIcons::StyleId(Which which) const
{
    switch (which) {
    case Active:
        return m_nActiveId;
    case Disabled:
        return m_nDisabledId;
    case Normal:
        break;
    }
    return m_nNormalId;
}
