#pragma once
// The OSD operations of an encoder channel, reached through the decoders'
// DecGetOsdCapability / DevGetOsdContentInfo / DevSetOsdContentInfo when
// the id names a configurable channel (see CEncodeStore::Target).

#include "svc/encode/beans_encode.h"

class CServiceManagerPrivate;

namespace EncodeOsdRoute {
bool IsChannel(CServiceManagerPrivate& d, qint64 id);
int Capability(CServiceManagerPrivate& d, qint64 chnId, tagOsdCapabilities& cap);
int Content(CServiceManagerPrivate& d, qint64 chnId, tagOsdContent& content);
// Needs the device management right (5070 without).
int SetContent(CServiceManagerPrivate& d, qint64 chnId, const tagOsdContent& content);
} // namespace EncodeOsdRoute
