#include "cbxidtype.h"

CbxIdType::CbxIdType(QWidget* parent)
    : QComboBox(parent)
{
    addItem(tr("ID Card"), 0);
    addItem(tr("Passport"), 2);
    addItem(tr("Driver's License"), 3);
    addItem(tr("Other"), 99);
}

void CbxIdType::SetIdType(int nType)
{
    setCurrentIndex(findData(nType));
}

int CbxIdType::GetIdType() const
{
    return currentData().toInt();
}
