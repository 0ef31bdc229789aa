// TableCache.cpp: reading, checking and writing the table files. A file is
// written beside its final name and renamed into place, so a reader never
// sees half a file from a writer that was cut off.
#include "solver/TableCache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <thread>

namespace solver {

namespace {

constexpr char Magic[8] = {'K', 'L', 'V', 'S', 'O', 'L', 'V', 'T'};
// Raised whenever the cells, moves or a table's layout change.
constexpr std::uint32_t Version = 2;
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

// FNV-1a over 64-bit words, then over the tail bytes.
std::uint64_t Checksum(const std::uint8_t* data, std::uint64_t size) {
  std::uint64_t hash = 14695981039346656037ull;
  std::uint64_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    hash = (hash ^ word) * 1099511628211ull;
  }
  for (; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
  return hash;
}

bool ReadAll(int fd, void* to, std::uint64_t size) {
  auto* p = static_cast<char*>(to);
  while (size > 0) {
    const ssize_t n = read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::uint64_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const void* from, std::uint64_t size) {
  auto* p = static_cast<const char*>(from);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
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
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string NoteOf(const std::string& what) { return what + ": " + std::strerror(errno); }

// Held while one table is loaded or built, so that processes starting
// together build it once: the others wait, then load the file.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder) {
    if (folder.empty() || !MakeFolders(folder)) return;
    fd_ = open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0)
      while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~FolderLock() {
    if (fd_ >= 0) close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

bool LoadTableFile(const std::string& path, std::uint32_t kind, std::uint64_t parameter,
                   const std::function<void*(std::uint64_t bytes)>& place) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = false;
  struct stat st {};
  Header h{};
  if (fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) >= sizeof h && ReadAll(fd, &h, sizeof h) &&
      std::memcmp(h.magic, Magic, sizeof Magic) == 0 && h.version == Version && h.kind == kind &&
      h.parameter == parameter && h.payloadBytes == static_cast<std::uint64_t>(st.st_size) - sizeof h) {
    void* to = place(h.payloadBytes);
    ok = to && ReadAll(fd, to, h.payloadBytes) &&
         Checksum(static_cast<const std::uint8_t*>(to), h.payloadBytes) == h.checksum;
  }
  close(fd);
  return ok;
}

bool SaveTableFile(const std::string& folder, const std::string& name, std::uint32_t kind,
                   std::uint64_t parameter, const void* payload, std::uint64_t bytes, std::string* note) {
  if (!MakeFolders(folder)) {
    *note = NoteOf("cannot make the cache folder " + folder);
    return false;
  }
  const std::string path = folder + "/" + name;
  const std::string temp = path + ".part." + std::to_string(getpid());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    *note = NoteOf("cannot write " + temp);
    return false;
  }
  Header h{};
  std::memcpy(h.magic, Magic, sizeof Magic);
  h.version = Version;
  h.kind = kind;
  h.parameter = parameter;
  h.payloadBytes = bytes;
  h.checksum = Checksum(static_cast<const std::uint8_t*>(payload), bytes);
  bool ok = WriteAll(fd, &h, sizeof h) && WriteAll(fd, payload, bytes);
  ok = close(fd) == 0 && ok;
  if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
  *note = NoteOf("cannot write " + path);
  unlink(temp.c_str());
  return false;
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

std::string PerimeterFileName(int depth) { return "perimeter-" + std::to_string(depth) + ".bin"; }

bool LoadOrBuildPairTable(const std::string& folder, int threads, PairTable* table, TableSource* source,
                          std::string* note, std::string* error) {
  note->clear();
  FolderLock hold(folder);
  auto place = [&](std::uint64_t bytes) -> void* {
    if (bytes != PairEntries) return nullptr;
    table->moves.resize(PairEntries);
    return table->moves.data();
  };
  if (!folder.empty() && LoadTableFile(folder + "/" + PairTableFileName, PairKind, PairEntries, place)) {
    table->deepest = 0;
    for (std::uint8_t v : table->moves)
      if (v > table->deepest) table->deepest = v;
    *source = TableSource::Loaded;
    return true;
  }
  try {
    if (!BuildPairTable(table, threads)) {
      table->moves.clear();
      *error = "the pattern table's build left entries unreached";
      return false;
    }
  } catch (const std::bad_alloc&) {
    table->moves.clear();
    *error = "not enough memory for the pattern table";
    return false;
  }
  *source = TableSource::BuiltNotSaved;
  if (folder.empty())
    *note = "no cache folder (neither XDG_CACHE_HOME nor HOME is set)";
  else if (SaveTableFile(folder, PairTableFileName, PairKind, PairEntries, table->moves.data(), PairEntries, note))
    *source = TableSource::Built;
  return true;
}

bool LoadOrBuildPerimeter(const std::string& folder, int depth, int threads, Perimeter* perimeter,
                          TableSource* source, std::string* note, std::string* error) {
  note->clear();
  FolderLock hold(folder);
  try {
    const std::string name = PerimeterFileName(depth);
    // The file holds the table as it lies in memory, then the layers' counts.
    std::uint64_t slotCount = 0;
    auto place = [&](std::uint64_t bytes) -> void* {
      if (bytes % 8 != 0 || bytes / 8 < static_cast<std::uint64_t>(depth) + 1) return nullptr;
      slotCount = bytes / 8 - (depth + 1);
      // A power of two, as Fill makes it.
      if (slotCount < 1024 || (slotCount & (slotCount - 1)) != 0) return nullptr;
      perimeter->slots.resize(slotCount + depth + 1);
      return perimeter->slots.data();
    };
    if (!folder.empty() && LoadTableFile(folder + "/" + name, PerimeterKind, depth, place)) {
      perimeter->counts.assign(perimeter->slots.begin() + slotCount, perimeter->slots.end());
      perimeter->slots.resize(slotCount);
      perimeter->depth = depth;
      *source = TableSource::Loaded;
      return true;
    }
    *perimeter = Perimeter{};
    {
      std::vector<Layer> layers;
      BreadthFirst(depth, ~0ull, threads, [&](int, const Layer& l) { layers.push_back(l); });
      perimeter->Fill(layers);
    }
    *source = TableSource::BuiltNotSaved;
    if (folder.empty()) {
      *note = "no cache folder (neither XDG_CACHE_HOME nor HOME is set)";
    } else {
      std::vector<std::uint64_t>& image = perimeter->slots;
      const std::size_t slots = image.size();
      image.insert(image.end(), perimeter->counts.begin(), perimeter->counts.end());
      if (SaveTableFile(folder, name, PerimeterKind, depth, image.data(), image.size() * 8, note))
        *source = TableSource::Built;
      image.resize(slots);
    }
  } catch (const std::bad_alloc&) {
    *perimeter = Perimeter{};
    *error = "not enough memory for the perimeter table";
    return false;
  }
  return true;
}

}  // namespace solver
