/*
 * Runs the service's initialisation for a new session in a slot, then signals completion.
 */
#include "switch_user_backgroud.h"

#include "svc/servicemanager.h"

CSwitchUserBackgroud::CSwitchUserBackgroud(QObject* parent)
    : QObject(parent)
{
}

void CSwitchUserBackgroud::OnSwitchInitSvc()
{
    CServiceManager::GetInstance()->SwitchUserInitialize();
    emit init_finished();
}
