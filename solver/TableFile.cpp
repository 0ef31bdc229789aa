// TableFile.cpp: checking and mapping a table file.
#include "solver/TableFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "solver/TableCache.h"
#include "solver/TableStamps.h"

namespace solver {

// Turns a table file into a read-only mapping, refusing one that differs from what the caller
// asked for. MapTable checks the header and size through ReadAt, maps the file, then takes the
// derived value from a matching stamp or else sums the payload and calls derive. The caller's
// MappedTable is written only on success.
std::uint64_t Checksum(const std::uint8_t* data, std::uint64_t size, std::uint64_t hash) {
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
    // Zero means the file ended early, so a file shorter than the request fails instead of
    // looping.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::uint64_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

// RemoveLeftovers deletes what this reports, so a short, unreadable or foreign file must give
// false.
bool OfAnotherVersion(int fd) {
  struct stat st {};
  TableHeader h{};
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAt(fd, &h, sizeof h, 0) &&
         std::memcmp(h.magic, TableMagic, sizeof TableMagic) == 0 && h.version != TableFormatVersion;
}

LoadResult MapTable(const std::string& path, std::uint32_t kind, std::uint64_t parameter,
                    const std::function<bool(int fd, std::uint64_t bytes)>& sizeOk,
                    const std::function<std::uint64_t(const std::uint8_t* payload, std::uint64_t bytes)>& derive,
                    MappedTable* out) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return LoadResult::Unusable;
  struct stat st {};
  TableHeader h{};
  // The order matters: the size test keeps the later subtraction from wrapping, and sizeOk runs
  // only once the header has matched. A header with no payload is refused.
  const bool fits = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > sizeof h &&
                    ReadAt(fd, &h, sizeof h, 0) && std::memcmp(h.magic, TableMagic, sizeof TableMagic) == 0 &&
                    h.version == TableFormatVersion && h.kind == kind && h.parameter == parameter &&
                    h.payloadBytes == static_cast<std::uint64_t>(st.st_size) - sizeof h && sizeOk(fd, h.payloadBytes);
  if (!fits) {
    close(fd);
    return LoadResult::Unusable;
  }
  const std::size_t length = static_cast<std::size_t>(st.st_size);
  void* base = mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
  // Saved first, since close may change errno; the mapping itself outlives the descriptor.
  const int mapError = errno;
  close(fd);
  if (base == MAP_FAILED) return mapError == ENOMEM ? LoadResult::NoMemory : LoadResult::Unusable;
  // From here on, every return that does not hand the mapping over unmaps it.
  std::shared_ptr<const void> mapping(base, [length](const void* p) { munmap(const_cast<void*>(p), length); });
  const auto* payload = static_cast<const std::uint8_t*>(base) + sizeof h;
  const std::string stampPath = path + ".checked";
  Stamp stamp = StampOf(st, kind, h.checksum);
  // StampHolds copies the stored derived value into stamp before comparing, so that field cannot
  // cause a mismatch.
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

}  // namespace solver
