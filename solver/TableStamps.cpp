// TableStamps.cpp: stamps of checked table files, and the removal of
// leftovers and of other versions' files.
#include "solver/TableStamps.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "solver/TableCache.h"
#include "solver/TableFile.h"
#include "solver/TableWrite.h"

namespace solver {

namespace {

constexpr char StampMagic[8] = {'K', 'L', 'V', 'S', 'T', 'A', 'M', 'P'};
constexpr int StampMarginSeconds = 2;

// The pid of a leftover name.part.PID, or 0.
long PartPid(const char* entry) {
  const char* part = std::strstr(entry, ".part.");
  if (!part || part == entry) return 0;
  const char* digits = part + 6;
  if (*digits < '1' || *digits > '9') return 0;
  char* end = nullptr;
  errno = 0;
  const long pid = std::strtol(digits, &end, 10);
  return errno == 0 && *end == '\0' ? pid : 0;
}

// Whether name is a table file (NAME.bin, a regular file) of another
// format version.
bool Outdated(int folder, const char* name) {
  const std::size_t length = std::strlen(name);
  if (length < 4 || std::strcmp(name + length - 4, ".bin") != 0) return false;
  const int fd = openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool old = OfAnotherVersion(fd);
  close(fd);
  return old;
}

}  // namespace

Stamp StampOf(const struct stat& st, std::uint32_t kind, std::uint64_t checksum) {
  Stamp s{};
  std::memcpy(s.magic, StampMagic, sizeof StampMagic);
  s.version = TableFormatVersion;
  s.kind = kind;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = static_cast<std::uint64_t>(st.st_size);
  s.modified[0] = st.st_mtim.tv_sec;
  s.modified[1] = st.st_mtim.tv_nsec;
  s.changed[0] = st.st_ctim.tv_sec;
  s.changed[1] = st.st_ctim.tv_nsec;
  s.checksum = checksum;
  return s;
}

bool StampHolds(const std::string& path, Stamp* want) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st {};
  Stamp s{};
  const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == sizeof s && ReadAt(fd, &s, sizeof s, 0);
  close(fd);
  want->derived = s.derived;
  return ok && std::memcmp(&s, want, sizeof s) == 0;
}

void MakeStamp(const std::string& path, const struct stat& st, const Stamp& s) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (now.tv_sec - st.st_ctim.tv_sec <= StampMarginSeconds) return;
  HoldSignals hold;
  // Small enough to be written whole or not at all in practice; a torn one
  // fails StampHolds and only costs a checksum pass.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return;
  struct stat at {};
  if (fstat(fd, &at) == 0 && S_ISREG(at.st_mode)) WriteAll(fd, &s, sizeof s);
  close(fd);
}

void RemoveLeftovers(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = readdir(dir)) {
    const long pid = PartPid(e->d_name);
    if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      unlinkat(dirfd(dir), e->d_name, 0);
    } else if (Outdated(dirfd(dir), e->d_name)) {
      unlinkat(dirfd(dir), e->d_name, 0);
      unlinkat(dirfd(dir), (std::string(e->d_name) + ".checked").c_str(), 0);
    }
  }
  closedir(dir);
}

}  // namespace solver
