/*
 * Signals first, so a directly connected slot can fill the popup.
 */
#include "presetcmb_intabwgt.h"

PresetCmbInTabWgt::PresetCmbInTabWgt(QWidget* parent)
    : QComboBox(parent)
{
}

void PresetCmbInTabWgt::showPopup()
{
    emit showPresetList();
    QComboBox::showPopup();
}
