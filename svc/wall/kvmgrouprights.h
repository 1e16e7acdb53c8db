#pragma once
// KVM groups (organisations of type 8) hold operator walls: changing them
// (adding, renaming, deleting a group, filing walls into one) is a change of
// the walls and needs the user's wall right, as adding, editing and deleting
// walls does. Channel groups (type 2) need the device management right.

#include "svc/core/beans_core.h"

#include <list>

class CServiceManagerPrivate;

namespace SvcKvmRights {

constexpr int kChannelGroupEdit = 32;

// 0, or 5070 when one of the organisations (or, for a new one, its type) is
// a KVM group and the session's user may not edit walls, or a channel group
// and the user lacks permission 32. Unknown ids pass:
// the operation itself answers for them.
int RequireGroupEdit(CServiceManagerPrivate& d, const std::list<qint64>& orgIds, int newOrgType,
                     const char* operation);

} // namespace SvcKvmRights
