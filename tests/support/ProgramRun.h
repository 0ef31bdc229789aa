// ProgramRun.h: the program run in the test process on a freshly started
// device, every idle call of the device going to the test: for tests that
// play whole sessions through the program's own message loop.
#pragma once

#include <string>

#include "platform/Device.h"
#include "platform/Entry.h"
#include "platform/Resource.h"
#include "tests/support/TestDevice.h"

namespace testsupport {

// Starts the device (once per process) and runs the program's entry routine
// until its loop ends; false with the reason in error when the device does
// not start.
inline bool RunProgram(void (*idle)(void*), int* exitCode, std::string* error) {
  device::HostCallbacks callbacks{};
  callbacks.idle = idle;
  if (!StartDevice(callbacks, nullptr, error)) return false;
  static WCHAR commandLine[1] = {0};
  *exitCode = WinMain(InstanceOf(moduleResources), nullptr, commandLine, SW_SHOW);
  return true;
}

}  // namespace testsupport
