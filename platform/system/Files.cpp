// Files.cpp: the device's files. Relative names land in the storage folder
// (never in the folder the host process was started from); handles index a
// fixed table of host descriptors.
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>

#include "platform/System.h"
#include "platform/system/Storage.h"
#include "platform/system/Text.h"

namespace sys {

static char storageFolder[MaxFolderBytes + 1];

// A folder cut short would be another folder: refuse it whole.
bool SetStorageFolder(const char* folder) {
  if (std::strlen(folder) > static_cast<size_t>(MaxFolderBytes)) {
    storageFolder[0] = '\0';
    return false;
  }
  std::snprintf(storageFolder, sizeof storageFolder, "%s", folder);
  return true;
}
const char* StorageFolder() { return storageFolder; }

}  // namespace sys

namespace {
constexpr int MaxFiles = 16;
int openFiles[MaxFiles];  // descriptor + 1; 0 = free slot
}  // namespace

HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
  char utf8[512];
  if (!name || !sys::WideToUtf8(name, utf8, sizeof utf8) || utf8[0] == '\0') return INVALID_HANDLE_VALUE;
  char path[1600];
  if (utf8[0] == '/') std::snprintf(path, sizeof path, "%s", utf8);
  else if (sys::StorageFolder()[0] != '\0') std::snprintf(path, sizeof path, "%s/%s", sys::StorageFolder(), utf8);
  else return INVALID_HANDLE_VALUE;  // no storage folder yet: nowhere to put it

  int flags = O_CLOEXEC;
  bool reads = (access & GENERIC_READ) != 0, writes = (access & GENERIC_WRITE) != 0;
  flags |= reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
  switch (disposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case OPEN_EXISTING: break;
    default: return INVALID_HANDLE_VALUE;
  }
  for (int i = 0; i < MaxFiles; ++i) {
    if (openFiles[i] != 0) continue;
    int fd = open(path, flags, 0644);
    if (fd < 0) return INVALID_HANDLE_VALUE;
    openFiles[i] = fd + 1;
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(i + 1));
  }
  return INVALID_HANDLE_VALUE;
}

BOOL CloseHandle(HANDLE handle) {
  std::intptr_t i = reinterpret_cast<std::intptr_t>(handle) - 1;
  if (i < 0 || i >= MaxFiles || openFiles[i] == 0) return FALSE;
  close(openFiles[i] - 1);
  openFiles[i] = 0;
  return TRUE;
}
