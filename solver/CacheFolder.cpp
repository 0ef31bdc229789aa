// CacheFolder.cpp: making and locking the cache folder, and each table's
// file in it: the pattern table's payload is its entries; the perimeter's is
// its slots, then the layers' counts, which give the size of the table.
#include "solver/CacheFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "solver/Failure.h"
#include "solver/TableCache.h"
#include "solver/TableStamps.h"
#include "solver/TableWrite.h"

namespace solver {

namespace {

// Makes each prefix of the path that ends at a slash or at the end, so "/a/b" makes "/a" and then
// "/a/b"; starting at 1 skips the empty prefix before a leading slash. On false errno holds the
// reason, which the constructor puts into its message.
bool MakeFolders(const std::string& folder) {
  for (std::size_t i = 1; i <= folder.size(); ++i)
    if (i == folder.size() || folder[i] == '/') {
      const std::string part = folder.substr(0, i);
      if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
  // EEXIST also comes back when the name belongs to a plain file, so the whole path is checked to
  // be a folder.
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

}  // namespace

CacheFolder::CacheFolder(std::string path, const Notices* notices) : path_(std::move(path)) {
  if (path_.empty()) {
    problem_ = "no cache folder: " + NoDefaultCacheFolderReason();
    return;
  }
  if (!MakeFolders(path_)) {
    problem_ = "cannot make the cache folder " + path_ + ": " + std::strerror(errno);
    return;
  }
  // O_CLOEXEC keeps the descriptor, and the lock with it, from passing to a program started by
  // exec; O_NOFOLLOW makes the open fail when .lock is a symbolic link.
  lock_ = open((path_ + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (lock_ < 0) {
    problem_ = "cannot write in " + path_ + ": " + std::strerror(errno);
    return;
  }
  // Tried first without waiting, so that the notice is given before the call that may block. That
  // call is repeated when a signal interrupts it.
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
  // Closing the descriptor gives up the lock. lock_ is still -1 when the constructor returned
  // before opening the file.
  if (lock_ >= 0) close(lock_);
}

LoadResult CacheFolder::Load(PairTable* table) const {
  if (path_.empty()) return LoadResult::Unusable;
  MappedTable m;
  auto sizeOk = [](int, std::uint64_t bytes) { return bytes == PairEntries; };
  // The largest entry of the payload, one byte an entry; it becomes table->deepest below.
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
  // The counts are the payload's tail, eight bytes for each layer from 0 to depth: 24 bytes for
  // depth 2.
  const std::uint64_t countBytes = 8 * (static_cast<std::uint64_t>(depth) + 1);
  std::vector<std::uint64_t> counts(depth + 1);
  // Reads the counts from the end of the payload, which follows the header, and checks the size
  // they imply. It fills counts by reference, and the perimeter takes them after a successful
  // load.
  auto sizeOk = [&](int fd, std::uint64_t bytes) {
    if (bytes < countBytes || !ReadAt(fd, counts.data(), countBytes, sizeof(TableHeader) + bytes - countBytes))
      return false;
    // Two solved positions (raised, lowered); each position of a later
    // layer is a neighbour of one of the layer before, which has at most
    // five canonical neighbours (four beyond the first layer, one of them
    // lying nearer).
    std::uint64_t total = 0;
    for (int d = 0; d <= depth; ++d) {
      // Each layer is bounded by the one before it: at most 2, then 10, then 40 positions. This
      // keeps a damaged count from reaching the total that SlotsFor is given.
      const std::uint64_t most = d == 0 ? 2 : counts[d - 1] * (d == 1 ? 5 : 4);
      if (counts[d] == 0 || counts[d] > most) return false;
      total += counts[d];
    }
    // The size must match exactly, since the slot count below is worked out from the payload's
    // size alone.
    return bytes == 8 * Perimeter::SlotsFor(total) + countBytes;
  };
  MappedTable m;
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

// The slots go first and the counts last, the order Load relies on to find the counts at the tail.
// Sizes are given in bytes, hence the 8 for each number.
bool CacheFolder::Save(const Perimeter& perimeter, char* why, int capacity) const {
  if (!Writable()) return Fail(why, capacity, "%s", problem_.c_str());
  return WriteTable(
      path_, PerimeterFileName(perimeter.depth), PerimeterKind, perimeter.depth,
      {{perimeter.slots.data(), perimeter.slots.size() * 8}, {perimeter.counts.data(), perimeter.counts.size() * 8}},
      why, capacity);
}

}  // namespace solver
