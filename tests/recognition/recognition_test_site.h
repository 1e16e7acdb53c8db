#pragma once
// What the face and vehicle tests share: the demo site in a fresh folder,
// logged in as its administrator, the service and the notice delivery.

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"

#include "tests/demo_service.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace recognition_test {

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Delivers the notices sent so far and the queued signals they caused.
inline void Settle()
{
    svc_test::WaitForEvents();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

using Site = demo_service::LoggedInSite;

} // namespace recognition_test
