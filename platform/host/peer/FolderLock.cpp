// FolderLock.cpp: the device folder's lock, an advisory flock on the folder
// (opened as a directory: nothing is added to it). The kernel lets it go
// when the process ends, however it ends, so a killed device never leaves
// its folder locked. The descriptor is not handed to programs the device
// starts (the help viewer), which would keep the folder locked after the
// game.
#include "platform/host/peer/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

namespace host {

namespace {

int lockedFolder = -1;

}  // namespace

bool LockDeviceFolder(const char* folder) {
  if (lockedFolder >= 0) return true;
  int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    bool held = errno == EWOULDBLOCK;
    close(fd);
    return !held;
  }
  lockedFolder = fd;
  return true;
}

}  // namespace host
