#pragma once
// Functions run at the start of every CServiceManager::CleanupService (and so
// before the instance is deleted), on the calling thread, while the service
// still answers: a client stops there the workers that use the service.

#include <functional>

namespace svc_hooks {

void AddCleanupHook(const std::function<void()>& fn);

} // namespace svc_hooks
