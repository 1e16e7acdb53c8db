/*
 * Fills the pop-up with the presets of the channel set by SetChnId.
 */
#include "alarm_presetcombobox.h"

#include "svc/servicemanager.h"

void AlarmPresetComboBox::Fetch(std::list<CResourceBean>& lstRes)
{
    CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, lstRes);
}
