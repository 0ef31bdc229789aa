// TableFile.h: the table files' format. A header (magic, format version,
// the table's kind and parameter, payload size, a checksum of the payload),
// then the payload as the table lies in memory. A file is taken only when
// it is a regular file whose header names this table and whose size is the
// one the table implies, all checked before anything is mapped; then it is
// mapped read-only and its checksum checked (once, while a stamp says the
// file is the one that checked out: TableStamps.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace solver {

constexpr char TableMagic[8] = {'K', 'L', 'V', 'S', 'O', 'L', 'V', 'T'};
constexpr std::uint32_t PairKind = 1;
constexpr std::uint32_t PerimeterKind = 2;

struct TableHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t kind;
  std::uint64_t parameter;
  std::uint64_t payloadBytes;
  std::uint64_t checksum;
};

// FNV-1a over 64-bit words, then over the tail bytes; pieces after the
// first continue the sum (from the one before), so a payload written in
// pieces of whole words sums as one.
constexpr std::uint64_t ChecksumStart = 14695981039346656037ull;
std::uint64_t Checksum(const std::uint8_t* data, std::uint64_t size, std::uint64_t hash = ChecksumStart);

// size bytes at offset of fd, retried when interrupted; false when short.
bool ReadAt(int fd, void* to, std::uint64_t size, std::uint64_t offset);

// Whether the file at fd is a regular file that starts with a header of
// another format version than this one.
bool OfAnotherVersion(int fd);

// A mapped table file: the whole file, read-only.
struct MappedTable {
  std::shared_ptr<const void> mapping;
  const std::uint8_t* payload = nullptr;
  std::uint64_t bytes = 0;
  std::uint64_t derived = 0;  // what derive worked out (or the stamp kept)
};

enum class LoadResult {
  Loaded,
  Unusable,  // missing, or not an intact file of that table: build it
  NoMemory,  // intact, but no room to map it (a limit on the process's memory)
};

// Maps the file at path when it is an intact table of kind and parameter.
// sizeOk says whether the payload's size is the one the table implies; it
// may read the file's last bytes (fd) for that, nothing more. derive works
// out from a checked payload what the stamp keeps (out->derived). The file
// is opened without waiting: a named pipe under a table's name would
// otherwise hold the open forever.
LoadResult MapTable(const std::string& path, std::uint32_t kind, std::uint64_t parameter,
                    const std::function<bool(int fd, std::uint64_t bytes)>& sizeOk,
                    const std::function<std::uint64_t(const std::uint8_t* payload, std::uint64_t bytes)>& derive,
                    MappedTable* out);

}  // namespace solver
