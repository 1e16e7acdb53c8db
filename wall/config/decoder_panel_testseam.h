#pragma once
// Seam into DecoderPanel for tests only. Never included by the program.

#include "svc/device/beans_device.h"

#include <functional>

namespace wallcfg_test {

// Each device record and each output record the decoder tree reads passes
// through the function before use (e.g. to mark splicing nodes). Empty
// functions restore the records as read.
void SetDecoderPanelHooks(std::function<void(CDeviceBean&)> device, std::function<void(CChannelBean&)> channel);

} // namespace wallcfg_test
