// HeadlessHost.h: the back end without a display: runs the device, feeding
// it a script's input, and saves the device screen as PNG.
#pragma once

#include "platform/host/HostOptions.h"
#include "platform/host/script/Script.h"

namespace host {
int RunHeadless(const Options& options, const char* storageFolder, Script* script);

// For tools that link a program and go on driving the device after the
// script: called at each idle once the script is over (at once without a
// script). Returns true when it pushed more input, and the run goes on;
// false ends the run with *status (0 unless the hook sets it; the
// screenshot is saved only for 0). Set before RunHeadless.
using ScriptEndedHook = bool (*)(void* context, int* status);
void SetScriptEndedHook(ScriptEndedHook hook, void* context);
}  // namespace host
