#pragma once
// Which event groups carry a notice. Some codes are observed in two groups
// (64 in walls and sequences, 72/73/113 in both live groups, 55/105 in login
// and session); a notice sent to one of them goes to all of them.

#include "svc/core/beans_core.h"

#include <vector>

class CEventRoutes
{
public:
    static std::vector<long long> GroupsFor(int code, tagEventGroup group);
};
