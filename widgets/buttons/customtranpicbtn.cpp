#include "customtranpicbtn.h"

#include "framework/style_table.h"

#include <QImageReader>

CustomTranPicBtn::CustomTranPicBtn(QWidget* parent)
    : CustomPicBtn(parent)
{
}

void CustomTranPicBtn::SetStyleIds(int nNormal, int nActive, int nDisabled)
{
    CustomPicBtn::SetStyleIds(nNormal, nActive, nDisabled);
    FitToPicture(StyleTable::GetInstance()->GetStyle(nNormal));
}

void CustomTranPicBtn::SetIconFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled)
{
    CustomPicBtn::SetIconFiles(strNormal, strActive, strDisabled);
    FitToPicture(strNormal);
}

void CustomTranPicBtn::FitToPicture(const QString& strNormalPath)
{
    // The header is enough to learn the size; an unreadable file gives an
    // invalid (empty) size.
    const QSize szPicture = strNormalPath.isEmpty() ? QSize() : QImageReader(strNormalPath).size();
    if (szPicture.isEmpty())
        return;
    setFixedSize(szPicture);
    setIconSize(szPicture);
}
