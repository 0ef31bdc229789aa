// TableCache.cpp: mapping, checking and writing the table files.
//
// Reading: a file is opened without waiting (a named pipe under a table's
// name would otherwise hold the open forever) and taken only when it is a
// regular file whose header names this table and whose size is the one the
// table implies, all checked before anything is mapped; then it is mapped
// read-only and its checksum checked. A file that checked out once is not
// summed again while it stays the same file, unchanged (a stamp beside it,
// see Stamp), so a later run touches only the pages its search needs.
//
// Writing: into an unnamed file in the folder, linked under its name only
// once it is whole, with the signals that end a process held back until the
// file is in place or gone; so an interrupted run leaves nothing, and files
// that older runs left (name.part.PID of a process that no longer runs) are
// removed when the folder is next used.
#include "solver/TableCache.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <thread>

#include "solver/Failure.h"

namespace solver {

namespace {

constexpr char Magic[8] = {'K', 'L', 'V', 'S', 'O', 'L', 'V', 'T'};
constexpr std::uint32_t PairKind = 1;
constexpr std::uint32_t PerimeterKind = 2;

struct Header {
  char magic[8];
  std::uint32_t version;
  std::uint32_t kind;
  std::uint64_t parameter;
  std::uint64_t payloadBytes;
  std::uint64_t checksum;
};

// FNV-1a over 64-bit words, then over the tail bytes; pieces after the
// first continue the sum, so a payload written in pieces of whole words
// sums as one.
constexpr std::uint64_t ChecksumStart = 14695981039346656037ull;
std::uint64_t Checksum(const std::uint8_t* data, std::uint64_t size, std::uint64_t hash = ChecksumStart) {
  std::uint64_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    hash = (hash ^ word) * 1099511628211ull;
  }
  for (; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
  return hash;
}

bool ReadAt(int fd, void* to, std::uint64_t size, std::uint64_t offset) {
  auto* p = static_cast<char*>(to);
  while (size > 0) {
    const ssize_t n = pread(fd, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::uint64_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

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

bool MakeFolders(const std::string& folder) {
  for (std::size_t i = 1; i <= folder.size(); ++i)
    if (i == folder.size() || folder[i] == '/') {
      const std::string part = folder.substr(0, i);
      if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

// The signals that end a process from outside, held back while a file is
// written; those that came meanwhile take effect when they are let through.
class HoldSignals {
 public:
  HoldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~HoldSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  HoldSignals(const HoldSignals&) = delete;
  HoldSignals& operator=(const HoldSignals&) = delete;

 private:
  sigset_t before_;
};

// name.part.PID, the name a file being written had before this version, and
// still has where the folder cannot hold an unnamed file.
std::string PartName(const std::string& name, long pid) { return name + ".part." + std::to_string(pid); }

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
// format version: it is never used again, and a cache should not keep an
// old 512 MB perimeter beside the new one.
bool Outdated(int folder, const char* name) {
  const std::size_t length = std::strlen(name);
  if (length < 4 || std::strcmp(name + length - 4, ".bin") != 0) return false;
  const int fd = openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  Header h{};
  const bool old = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAt(fd, &h, sizeof h, 0) &&
                   std::memcmp(h.magic, Magic, sizeof Magic) == 0 && h.version != TableFormatVersion;
  close(fd);
  return old;
}

// Part files of writers that no longer run, and table files of other
// versions with their stamps.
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

struct Piece {
  const void* data;
  std::uint64_t bytes;
};

bool WriteTable(const std::string& folder, const std::string& name, std::uint32_t kind, std::uint64_t parameter,
                std::initializer_list<Piece> pieces, char* why, int capacity) {
  const std::string path = folder + "/" + name;
  Header h{};
  std::memcpy(h.magic, Magic, sizeof Magic);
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

// A mapped table file: the whole file, read-only.
struct Mapped {
  std::shared_ptr<const void> mapping;
  const std::uint8_t* payload = nullptr;
  std::uint64_t bytes = 0;
  std::uint64_t derived = 0;
};

// The stamp beside a file that checked out: which file it was (device,
// inode, size, change times) and its checksum. While all of these are as
// they were, the file has not been written since it was checked. It also
// keeps what loading would otherwise work out from the whole table (the
// pattern table's largest entry), so that a load reads no more than the
// header and the search reads only what it needs. A stamp is
// made only when the file's last change lies well before the check (more
// than timestamps' coarseness), so that a change made after the check
// always shows in the change time.
struct Stamp {
  char magic[8];
  std::uint32_t version, kind;
  std::uint64_t device, inode, size;
  std::int64_t modified[2], changed[2];
  std::uint64_t checksum;
  std::uint64_t derived;
};
constexpr char StampMagic[8] = {'K', 'L', 'V', 'S', 'T', 'A', 'M', 'P'};
constexpr int StampMarginSeconds = 2;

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

// The stamp at path, when it is the one for want's file (derived aside).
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

// sizeOk says whether the payload's size is the one the table implies; it
// may read the file's last bytes (fd) for that, nothing more. derive works
// out from a checked payload what the stamp keeps (out->derived).
template <class SizeOk, class Derive>
LoadResult MapTable(const std::string& path, std::uint32_t kind, std::uint64_t parameter, const SizeOk& sizeOk,
                    const Derive& derive, Mapped* out) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return LoadResult::Unusable;
  struct stat st {};
  Header h{};
  const bool fits = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    static_cast<std::uint64_t>(st.st_size) > sizeof h && ReadAt(fd, &h, sizeof h, 0) &&
                    std::memcmp(h.magic, Magic, sizeof Magic) == 0 && h.version == TableFormatVersion &&
                    h.kind == kind && h.parameter == parameter &&
                    h.payloadBytes == static_cast<std::uint64_t>(st.st_size) - sizeof h && sizeOk(fd, h.payloadBytes);
  if (!fits) {
    close(fd);
    return LoadResult::Unusable;
  }
  const std::size_t length = static_cast<std::size_t>(st.st_size);
  void* base = mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
  const int mapError = errno;
  close(fd);
  if (base == MAP_FAILED) return mapError == ENOMEM ? LoadResult::NoMemory : LoadResult::Unusable;
  std::shared_ptr<const void> mapping(base, [length](const void* p) { munmap(const_cast<void*>(p), length); });
  const auto* payload = static_cast<const std::uint8_t*>(base) + sizeof h;
  const std::string stampPath = path + ".checked";
  Stamp stamp = StampOf(st, kind, h.checksum);
  if (!StampHolds(stampPath, &stamp)) {
    if (Checksum(payload, h.payloadBytes) != h.checksum) return LoadResult::Unusable;
    stamp.derived = derive(payload, h.payloadBytes);
    MakeStamp(stampPath, st, stamp);
  }
  out->derived = stamp.derived;
  out->mapping = std::move(mapping);
  out->payload = payload;
  out->bytes = h.payloadBytes;
  return LoadResult::Loaded;
}

}  // namespace

std::string MemoryLimitNote() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
  return "; this process may use at most " + std::to_string(limit.rlim_cur >> 20) + " MB (ulimit -v)";
}

CacheFolder::CacheFolder(std::string path, const Notices* notices) : path_(std::move(path)) {
  if (path_.empty()) {
    problem_ = "no cache folder (neither XDG_CACHE_HOME nor HOME is set)";
    return;
  }
  if (!MakeFolders(path_)) {
    problem_ = "cannot make the cache folder " + path_ + ": " + std::strerror(errno);
    return;
  }
  lock_ = open((path_ + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (lock_ < 0) {
    problem_ = "cannot write in " + path_ + ": " + std::strerror(errno);
    return;
  }
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    if (notices && notices->line)
      notices->line(notices->context,
                    ("waiting for another process to finish with the search tables in " + path_).c_str());
    while (flock(lock_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  RemoveLeftovers(path_);
}

CacheFolder::~CacheFolder() {
  if (lock_ >= 0) close(lock_);
}

LoadResult CacheFolder::Load(PairTable* table) const {
  if (path_.empty()) return LoadResult::Unusable;
  Mapped m;
  auto sizeOk = [](int, std::uint64_t bytes) { return bytes == PairEntries; };
  auto deepest = [](const std::uint8_t* payload, std::uint64_t bytes) {
    return static_cast<std::uint64_t>(*std::max_element(payload, payload + bytes));
  };
  const LoadResult r = MapTable(path_ + "/" + PairTableFileName, PairKind, PairEntries, sizeOk, deepest, &m);
  if (r != LoadResult::Loaded) return r;
  table->moves.Map(m.mapping, m.payload, m.bytes);
  table->deepest = static_cast<int>(m.derived);
  return r;
}

LoadResult CacheFolder::Load(int depth, Perimeter* perimeter) const {
  if (path_.empty() || depth < 0) return LoadResult::Unusable;
  // The file holds the table as it lies in memory, then the layers' counts;
  // the counts give the size of the table, and so of the file.
  const std::uint64_t countBytes = 8 * (static_cast<std::uint64_t>(depth) + 1);
  std::vector<std::uint64_t> counts(depth + 1);
  auto sizeOk = [&](int fd, std::uint64_t bytes) {
    if (bytes < countBytes || !ReadAt(fd, counts.data(), countBytes, sizeof(Header) + bytes - countBytes))
      return false;
    // Two solved positions (raised, lowered); each position of a later
    // layer is a neighbour of one of the layer before, which has at most
    // five canonical neighbours (four beyond the first layer, one of them
    // lying nearer).
    std::uint64_t total = 0;
    for (int d = 0; d <= depth; ++d) {
      const std::uint64_t most = d == 0 ? 2 : counts[d - 1] * (d == 1 ? 5 : 4);
      if (counts[d] == 0 || counts[d] > most) return false;
      total += counts[d];
    }
    return bytes == 8 * Perimeter::SlotsFor(total) + countBytes;
  };
  Mapped m;
  auto nothing = [](const std::uint8_t*, std::uint64_t) { return std::uint64_t{0}; };
  const LoadResult r = MapTable(path_ + "/" + PerimeterFileName(depth), PerimeterKind, depth, sizeOk, nothing, &m);
  if (r != LoadResult::Loaded) return r;
  const std::uint64_t slotCount = (m.bytes - countBytes) / 8;
  perimeter->slots.Map(m.mapping, reinterpret_cast<const std::uint64_t*>(m.payload), slotCount);
  perimeter->counts = counts;
  perimeter->depth = depth;
  return r;
}

bool CacheFolder::Save(const PairTable& table, char* why, int capacity) const {
  if (!Writable()) return Fail(why, capacity, "%s", problem_.c_str());
  return WriteTable(path_, PairTableFileName, PairKind, PairEntries, {{table.moves.data(), table.moves.size()}}, why,
                    capacity);
}

bool CacheFolder::Save(const Perimeter& perimeter, char* why, int capacity) const {
  if (!Writable()) return Fail(why, capacity, "%s", problem_.c_str());
  return WriteTable(path_, PerimeterFileName(perimeter.depth), PerimeterKind, perimeter.depth,
                    {{perimeter.slots.data(), perimeter.slots.size() * 8},
                     {perimeter.counts.data(), perimeter.counts.size() * 8}},
                    why, capacity);
}

bool MakePairTable(int threads, PairTable* table, char* error, int capacity,
                   const std::function<void(double known)>& onLayer) {
  try {
    if (BuildPairTable(table, threads, onLayer)) return true;
    table->moves.Clear();
    return Fail(error, capacity, "the pattern table's build left entries unreached");
  } catch (const std::bad_alloc&) {
    table->moves.Clear();
    return Fail(error, capacity, "not enough memory for the pattern table (%llu MB)%s",
                static_cast<unsigned long long>(PairEntries >> 20), MemoryLimitNote().c_str());
  }
}

bool MakePerimeter(int depth, int threads, const std::function<void(int depth, const Layer& layer)>& onLayer,
                   Perimeter* perimeter, char* error, int capacity) {
  try {
    BuildPerimeter(depth, threads, perimeter, onLayer);
    return true;
  } catch (const std::bad_alloc&) {
    *perimeter = Perimeter{};
    return Fail(error, capacity, "not enough memory for the perimeter table of depth %d%s", depth,
                MemoryLimitNote().c_str());
  }
}

std::string DefaultCacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/kelvor";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.cache/kelvor";
  return {};
}

int BuildThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : n > 8 ? 8 : static_cast<int>(n);
}

int SearchThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : n > 16 ? 16 : static_cast<int>(n);
}

std::string PerimeterFileName(int depth) { return "perimeter-" + std::to_string(depth) + ".bin"; }

namespace {

// The end of LoadOrBuild*: the table was built; whether it was kept.
void Kept(bool saved, const char* why, TableSource* source, const Notices* notices) {
  *source = saved ? TableSource::Built : TableSource::BuiltNotSaved;
  if (!saved && notices && notices->line)
    notices->line(notices->context, (std::string("the table could not be kept: ") + why).c_str());
}

}  // namespace

bool LoadOrBuildPairTable(const std::string& folder, int threads, PairTable* table, TableSource* source,
                          const Notices* notices, char* error, int capacity) {
  CacheFolder cache(folder, notices);
  const LoadResult r = cache.Load(table);
  if (r == LoadResult::Loaded) {
    *source = TableSource::Loaded;
    return true;
  }
  if (r == LoadResult::NoMemory)
    return Fail(error, capacity, "not enough memory to map the pattern table%s", MemoryLimitNote().c_str());
  if (!MakePairTable(threads, table, error, capacity)) return false;
  char why[512] = "";
  Kept(cache.Save(*table, why, sizeof why), why, source, notices);
  return true;
}

bool LoadOrBuildPerimeter(const std::string& folder, int depth, int threads, Perimeter* perimeter,
                          TableSource* source, const Notices* notices, char* error, int capacity) {
  CacheFolder cache(folder, notices);
  const LoadResult r = cache.Load(depth, perimeter);
  if (r == LoadResult::Loaded) {
    *source = TableSource::Loaded;
    return true;
  }
  if (r == LoadResult::NoMemory)
    return Fail(error, capacity, "not enough memory to map the perimeter table%s", MemoryLimitNote().c_str());
  if (!MakePerimeter(depth, threads, {}, perimeter, error, capacity)) return false;
  char why[512] = "";
  Kept(cache.Save(*perimeter, why, sizeof why), why, source, notices);
  return true;
}

}  // namespace solver
