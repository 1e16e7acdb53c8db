/*
 * Emits ahead of the base call, while a direct slot can still refill the list.
 */
#include "presetcombobox_inptz.h"

PresetComboBoxInPtz::PresetComboBoxInPtz(QWidget* parent)
    : QComboBox(parent)
{
}

void PresetComboBoxInPtz::showPopup()
{
    emit showPresetList();
    QComboBox::showPopup();
}
