#pragma once
// The keyboard's notices that follow other domains' changes: renamed or
// removed channels concern the keyboard's cameras, renamed or removed walls
// and decoders its walls.

#include "svc/core/beans_core.h"

class CServiceManagerPrivate;

namespace NetKBNotices {

// The keyboard's lParam3 for a notice of another domain, 0 for none.
qint64 FollowCode(int code, tagEventGroup group);
// Publishes the keyboard's notice for a change: lParam3 as above.
void Publish(CServiceManagerPrivate& d, qint64 what);

} // namespace NetKBNotices
