// TestDevice.h: starts the device once in a test process, on a fresh private
// storage folder that is removed when the process ends. Shared by the test
// executables that run windows in-process.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Device.h"

namespace testsupport {

inline std::string& StorageFolder() {
  static std::string folder;
  return folder;
}

// helpFolder null: the storage folder stands in. False with the reason in
// error when the folder cannot be made or the device does not start.
inline bool StartDevice(const device::HostCallbacks& host, const char* helpFolder, std::string* error) {
  char pattern[] = "/tmp/kelvor-test-XXXXXX";
  if (!mkdtemp(pattern)) {
    *error = "cannot make a storage folder";
    return false;
  }
  StorageFolder() = pattern;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(StorageFolder(), ignored);
  });
  device::DeviceConfig config{};
  config.storageFolder = StorageFolder().c_str();
  config.helpFolder = helpFolder ? helpFolder : StorageFolder().c_str();
  config.recordHelpRequests = true;
  config.host = host;
  char reason[256] = "";
  if (device::Start(config, reason, sizeof reason)) return true;
  *error = std::string("device start: ") + reason;
  return false;
}

}  // namespace testsupport
