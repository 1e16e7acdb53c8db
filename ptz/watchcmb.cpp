#include "watchcmb.h"

WatchCmb::WatchCmb(QWidget* parent)
    : QComboBox(parent)
{
}

void WatchCmb::showPopup()
{
    if (m_nMode == 0)
        emit showPresetList();
    else if (m_nMode == 1)
        emit showCruiseList();
    QComboBox::showPopup();
}
