#include "exitstops.h"

#include <QCoreApplication>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Registry
{
    std::mutex mutex;
    std::map<const void*, std::function<void()>> stops;
    bool routineAdded = false;
};

// Never destroyed: a worker may stop after the statics have gone.
Registry& registry()
{
    static Registry* s_pRegistry = new Registry;
    return *s_pRegistry;
}

void stopAll()
{
    std::vector<std::function<void()>> stops;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        // The routines of one application run once; the next adds it again.
        registry().routineAdded = false;
        for (const auto& it : registry().stops)
            stops.push_back(it.second);
    }
    // outside the lock: a stop removes its own entry
    for (const std::function<void()>& fnStop : stops)
        fnStop();
}

} // namespace

void exit_stops::Add(const void* pOwner, std::function<void()> fnStop)
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    registry().stops[pOwner] = std::move(fnStop);
    if (QCoreApplication::instance() && !registry().routineAdded) {
        registry().routineAdded = true;
        qAddPostRoutine(stopAll);
    }
}

void exit_stops::Remove(const void* pOwner)
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    registry().stops.erase(pOwner);
}
