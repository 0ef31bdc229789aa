// HeadlessHost.h: the back end without a display: runs the device, feeding
// it a script's input, and saves the device screen as PNG.
#pragma once

#include "platform/host/HostOptions.h"
#include "platform/host/script/Script.h"

namespace host {
int RunHeadless(const Options& options, const char* storageFolder, Script* script);
}  // namespace host
