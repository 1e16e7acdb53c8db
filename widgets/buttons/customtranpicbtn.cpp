/*
 * Loads the icons through CustomPicBtn, then fixes the button to the size of the normal picture;
 * the active and disabled pictures have no say in the size.
 */
#include "customtranpicbtn.h"
#include "svc/core/picturegate.h"

#include "framework/style_table.h"


CustomTranPicBtn::CustomTranPicBtn(QWidget* parent)
    : CustomPicBtn(parent)
{
}

// Hides the base method, which is not virtual: a call through a CustomPicBtn pointer sets the
// icons but leaves the size alone. The same holds for SetIconFiles().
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
    // An unreadable file gives an empty size.
    const QSize szPicture = strNormalPath.isEmpty() ? QSize() : CPictureGate::DecodeFile(strNormalPath, QSize()).size();
    // A default QSize counts as empty, so an empty path ends here as well.
    if (szPicture.isEmpty())
        return;
    setFixedSize(szPicture);
    setIconSize(szPicture);
}
