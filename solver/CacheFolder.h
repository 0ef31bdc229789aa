// CacheFolder.h: a cache folder in use, locked while it lives, with the
// loading and keeping of each table's file in it.
#pragma once

#include <string>

#include "solver/PairTable.h"
#include "solver/Perimeter.h"
#include "solver/Solver.h"
#include "solver/TableFile.h"

namespace solver {

// While it lives it holds the folder's lock, so that processes starting
// together build a table once (the others wait, then load the file).
class CacheFolder {
 public:
  // Makes the folder when missing, takes the lock (saying on notices that it
  // waits, when another process holds it) and removes what writers that no
  // longer run left behind and table files of other versions. An empty
  // path: no folder, nothing is loaded or kept.
  CacheFolder(std::string path, const Notices* notices);
  ~CacheFolder();
  CacheFolder(const CacheFolder&) = delete;
  CacheFolder& operator=(const CacheFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Whether tables can be kept here; if not, why not (one line's worth).
  bool Writable() const { return problem_.empty(); }
  const std::string& Problem() const { return problem_; }

  // Maps the table's file. On anything but Loaded the table is untouched.
  LoadResult Load(PairTable* table) const;
  LoadResult Load(int depth, Perimeter* perimeter) const;
  // Writes the table's file (TableWrite.h). false with the reason.
  bool Save(const PairTable& table, char* why, int capacity) const;
  bool Save(const Perimeter& perimeter, char* why, int capacity) const;

 private:
  std::string path_;
  std::string problem_;
  int lock_ = -1;
};

}  // namespace solver
