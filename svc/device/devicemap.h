#pragma once
// Answers about devices taken from the library's copy of the organisation
// tree: the cameras of every encoding device and the signal sources (the
// decoders' local inputs) of an organisation.

#include "svc/device/beans_device.h"
#include "svc/view/beans_view.h"

#include <list>
#include <map>

struct CTreeSnapshot;

namespace device_map {

// Every encoding device (class 0), one without cameras too, with its video
// channels in display order; keys ascend by device id.
void CamerasByDevice(const CTreeSnapshot& tree, std::map<qint64, std::list<CCameraInfo>>& out);

// The local inputs (channel types 8 and 10) of the devices of the
// organisation and of every organisation below it, organisation by
// organisation in tree order (0: the whole installation). 8 for an unknown
// organisation.
int SignalSources(const CTreeSnapshot& tree, ORG_ID orgId, std::list<CChannelBean>& out);

} // namespace device_map
