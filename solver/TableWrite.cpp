// TableWrite.cpp: a table file written whole or not at all. A process that
// ends while writing leaves nothing (the file has no name yet), and files
// that writers of older runs left (name.part.PID of a process that no
// longer runs) are removed when the folder is next used (TableStamps.h).
#include "solver/TableWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "solver/Failure.h"
#include "solver/TableCache.h"
#include "solver/TableFile.h"

namespace solver {

HoldSignals::HoldSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, s);
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

HoldSignals::~HoldSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

bool WriteAll(int fd, const void* from, std::uint64_t size) {
  auto* p = static_cast<const char*>(from);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    p += n;
    size -= static_cast<std::uint64_t>(n);
  }
  return true;
}

std::string PartName(const std::string& name, long pid) { return name + ".part." + std::to_string(pid); }

bool WriteTable(const std::string& folder, const std::string& name, std::uint32_t kind, std::uint64_t parameter,
                std::initializer_list<Piece> pieces, char* why, int capacity) {
  const std::string path = folder + "/" + name;
  TableHeader h{};
  std::memcpy(h.magic, TableMagic, sizeof TableMagic);
  h.version = TableFormatVersion;
  h.kind = kind;
  h.parameter = parameter;
  h.checksum = ChecksumStart;
  for (const Piece& p : pieces) {
    h.checksum = Checksum(static_cast<const std::uint8_t*>(p.data), p.bytes, h.checksum);
    h.payloadBytes += p.bytes;
  }
  HoldSignals hold;
  auto fill = [&](int fd) {
    bool ok = WriteAll(fd, &h, sizeof h);
    for (const Piece& p : pieces) ok = ok && WriteAll(fd, p.data, p.bytes);
    return ok;
  };
  // Unnamed until it is whole: a process that ends meanwhile, even by
  // SIGKILL, leaves nothing. Then linked under the part name and renamed
  // over the final one (a rename replaces a file in one step, a link
  // cannot). Where the folder cannot hold an unnamed file, or it cannot be
  // linked, a named part file is written instead.
  const std::string part = PartName(path, getpid());
  bool linked = false;
  int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    const bool ok = fill(fd);
    const int saved = errno;
    if (ok) {
      unlink(part.c_str());
      linked = linkat(fd, "", AT_FDCWD, part.c_str(), AT_EMPTY_PATH) == 0 ||
               linkat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(fd)).c_str(), AT_FDCWD, part.c_str(),
                      AT_SYMLINK_FOLLOW) == 0;
    }
    close(fd);
    if (!ok) return Fail(why, capacity, "cannot write %s: %s", path.c_str(), std::strerror(saved));
  }
  if (!linked) {
    fd = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Fail(why, capacity, "cannot write in %s: %s", folder.c_str(), std::strerror(errno));
    bool ok = fill(fd);
    int saved = errno;
    if (close(fd) != 0 && ok) {
      ok = false;
      saved = errno;
    }
    if (!ok) {
      unlink(part.c_str());
      return Fail(why, capacity, "cannot write %s: %s", path.c_str(), std::strerror(saved));
    }
  }
  if (rename(part.c_str(), path.c_str()) == 0) return true;
  const int saved = errno;
  unlink(part.c_str());
  return Fail(why, capacity, "cannot write %s: %s", path.c_str(), std::strerror(saved));
}

}  // namespace solver
