#include "btn_icons.h"

#include "framework/style_table.h"

void CBtnIcons::AddFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled)
{
    m_icoNormal.addFile(strNormal, m_szPicture, QIcon::Normal, QIcon::Off);
    m_icoActive.addFile(strActive.isEmpty() ? strNormal : strActive, m_szPicture, QIcon::Active, QIcon::Off);
    m_icoDisabled.addFile(strDisabled.isEmpty() ? strNormal : strDisabled, m_szPicture, QIcon::Disabled, QIcon::Off);
}

void CBtnIcons::SetStyleIds(int nNormal, int nActive, int nDisabled)
{
    m_nNormalId = nNormal;
    m_nActiveId = nActive == kNoStyleId ? nNormal : nActive;
    m_nDisabledId = nDisabled == kNoStyleId ? nNormal : nDisabled;
    LoadStyleIcons();
}

void CBtnIcons::LoadStyleIcons()
{
    const StyleTable* pTable = StyleTable::GetInstance();
    QIcon icoNormal, icoActive, icoDisabled;
    // An id without entry gives an empty path, which adds nothing.
    icoNormal.addFile(pTable->GetStyle(m_nNormalId), m_szPicture, QIcon::Normal, QIcon::Off);
    icoActive.addFile(pTable->GetStyle(m_nActiveId), m_szPicture, QIcon::Active, QIcon::Off);
    icoDisabled.addFile(pTable->GetStyle(m_nDisabledId), m_szPicture, QIcon::Disabled, QIcon::Off);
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
