#pragma once
// A transparent picture button that takes the size of its normal picture
// (button size and icon size). A picture that cannot be read leaves both
// sizes as they were.

#include "custompicbtn.h"

class CustomTranPicBtn : public CustomPicBtn
{
    Q_OBJECT
public:
    explicit CustomTranPicBtn(QWidget* parent = nullptr);

    void SetStyleIds(int nNormal, int nActive, int nDisabled);
    void SetIconFiles(const QString& strNormal, const QString& strActive, const QString& strDisabled);

private:
    void FitToPicture(const QString& strNormalPath);
};
