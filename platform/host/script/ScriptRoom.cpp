// ScriptRoom.cpp: the size a script file would have after a write.
#include "platform/host/script/ScriptRoom.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/script/Script.h"

namespace host {

bool ScriptFileHasRoom(int fd, unsigned long bytes, unsigned long* size) {
  struct stat info {};
  *size = bytes;
  // When fstat fails, the answer is also true, with only the new bytes as the size.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return true;
  const unsigned long length = static_cast<unsigned long>(info.st_size);
  // Stays at the end if the flags or offset cannot be read.
  unsigned long at = length;
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0 && !(flags & O_APPEND)) {
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    // Overwriting may not grow the file: in 100 bytes, 10 written at 20 leave 100, at 95 make 105.
    if (offset >= 0) at = static_cast<unsigned long>(offset);
  }
  *size = at + bytes > length ? at + bytes : length;
  return *size <= MaxScriptBytes;
}

}  // namespace host
