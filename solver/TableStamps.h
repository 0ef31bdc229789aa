// TableStamps.h: what the cache folder keeps about its files. A stamp
// beside a table file that checked out, so that it is not summed again
// while it stays the same file; and the removal of what is never used
// again: part files of writers that no longer run, and table files of other
// format versions with their stamps.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace solver {

// Which file it was (device, inode, size, change times) and its checksum.
// While all of these are as they were, the file has not been written since
// it was checked. It also keeps what loading would otherwise work out from
// the whole table (the pattern table's largest entry), so that a load reads
// no more than the header and the search reads only what it needs.
struct Stamp {
  char magic[8];
  std::uint32_t version, kind;
  std::uint64_t device, inode, size;
  std::int64_t modified[2], changed[2];
  std::uint64_t checksum;
  std::uint64_t derived;
};

Stamp StampOf(const struct stat& st, std::uint32_t kind, std::uint64_t checksum);

// Whether the stamp at path is the one for want's file; its derived value
// goes to want either way.
bool StampHolds(const std::string& path, Stamp* want);

// Writes the stamp, only when the file's last change lies well before now
// (more than timestamps' coarseness), so that a change made after the check
// always shows in the change time.
void MakeStamp(const std::string& path, const struct stat& st, const Stamp& s);

// Part files of writers that no longer run, and table files (NAME.bin,
// regular files) of other format versions with their stamps: a cache
// should not keep an old 512 MB perimeter beside the new one.
void RemoveLeftovers(const std::string& folder);

}  // namespace solver
