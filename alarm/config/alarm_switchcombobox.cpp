/*
 * Fills the pop-up with the alarm outputs of the device set by SetDevId.
 */
#include "alarm_switchcombobox.h"

#include "svc/servicemanager.h"

void SwitchComboBox::Fetch(std::list<CResourceBean>& lstRes)
{
    CServiceManager::GetInstance()->DevGetSwitchOutList(m_lDevId, lstRes);
}
