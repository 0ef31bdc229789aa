// Device.cpp: device start-up: storage, help viewer, window manager, shell,
// in that order, before the program's entry routine runs.
#include "platform/Device.h"

#include <cstdio>

#include "platform/shell/ShellStart.h"
#include "platform/system/Storage.h"
#include "platform/window/WindowStart.h"

namespace device {

// Hands the host's configuration to the system, window and shell layers, stopping at the first
// step that reports failure; false means error was passed on to be filled with the reason.
bool Start(const DeviceConfig& config, char* error, int errorCapacity) {
  // Keeps the limit quoted in the message below equal to the one the storage layer is built with.
  static_assert(MaxFolderPath == sys::MaxFolderBytes);
  // Doubles as the call sequence: a refused storage folder means SetHelpViewer is not called, and
  // null means both were accepted.
  const char* tooLong = !sys::SetStorageFolder(config.storageFolder)                        ? "storage"
                        : !sys::SetHelpViewer(config.helpFolder, config.recordHelpRequests) ? "help"
                                                                                            : nullptr;
  if (tooLong) {
    std::snprintf(error, errorCapacity, "the %s folder's path is longer than %d bytes", tooLong, MaxFolderPath);
    return false;
  }
  sys::SetHelpPageOpener(config.openHelpPage);
  wm::Start(config.host);
  if (!shell::Start(error, errorCapacity)) return false;
  return true;
}

int HelpRequestCount() { return sys::HelpRequestCount(); }
const char* HelpRequest(int index) { return sys::HelpRequest(index); }

}  // namespace device
