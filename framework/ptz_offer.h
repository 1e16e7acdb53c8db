#pragma once
// Whether "PTZ Control" is offered for a channel: a PTZ camera whose
// privilege word lets the user steer it. The PTZ panels take no other
// channel, so a control offered beyond this would do nothing.

#include "svc/device/beans_device.h"

inline bool OffersPtzControl(const CChannelBean& oChn)
{
    return oChn.bPtz != 0 && (oChn.nPrivilege & 8) != 0;
}
