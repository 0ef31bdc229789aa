// TableCache.h: the search tables kept between runs in the per-user cache
// folder. Each file carries a header (magic, format version, the table's
// kind and parameter, payload size) and a checksum of the payload; anything
// under a table's name that is not a complete, intact file of that table (a
// short, foreign, damaged file, one of another version, a named pipe, a
// folder) is rebuilt and written anew, never used. Intact files are mapped
// read-only rather than read.
#pragma once

#include <cstdint>
#include <string>

#include "solver/PairTable.h"
#include "solver/Perimeter.h"
#include "solver/Solver.h"

namespace solver {

// Raised whenever the cells, the moves or a table's layout change: files of
// other versions are removed from the cache (with their stamps) and the
// tables rebuilt. 3: the perimeter folded over the mirror and the flip.
constexpr std::uint32_t TableFormatVersion = 3;

// $XDG_CACHE_HOME/kelvor when that is an absolute path, else ~/.cache/kelvor;
// empty when neither can be found.
std::string DefaultCacheFolder();

// Threads for a table build: the machine's, at most eight (each holds runs
// of a layer, so more would cost memory as well as time).
int BuildThreads();

// Threads for a search: the machine's, at most sixteen. A search holds next
// to nothing of its own, and its time is lookups that each thread makes
// apart from the others.
int SearchThreads();

// The table files' names inside the cache folder.
constexpr const char* PairTableFileName = "pair-table.bin";
std::string PerimeterFileName(int depth);

enum class LoadResult {
  Loaded,
  Unusable,  // missing, or not an intact file of that table: build it
  NoMemory,  // intact, but no room to map it (a limit on the process's memory)
};

// A cache folder in use. While it lives it holds the folder's lock, so that
// processes starting together build a table once (the others wait, then
// load the file).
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
  // Writes the table's file beside its name and renames it into place, so
  // that nothing half-written is ever left under the name or beside it.
  // false with the reason.
  bool Save(const PairTable& table, char* why, int capacity) const;
  bool Save(const Perimeter& perimeter, char* why, int capacity) const;

 private:
  std::string path_;
  std::string problem_;
  int lock_ = -1;
};

// The table builds. Running out of memory is caught here, at the start of
// each build, and elsewhere in the library only at the searches' entry
// points (Solver.cpp) and in the distance counts (Study.cpp): the builds
// and the counts allocate by the hundred megabytes, and a reason ("not
// enough memory for ...") is worth more than an abort. The library's
// threads carry what they throw back to these (Threads.h). false with that
// reason; then the table is empty.
bool MakePairTable(int threads, PairTable* table, char* error, int capacity,
                   const std::function<void(double known)>& onLayer = {});
bool MakePerimeter(int depth, int threads, const std::function<void(int depth, const Layer& layer)>& onLayer,
                   Perimeter* perimeter, char* error, int capacity);

// "; this process may use at most N MB (ulimit -v)" when such a limit is
// set, else empty: the end of a message on memory that ran out.
std::string MemoryLimitNote();

enum class TableSource { Loaded, Built, BuiltNotSaved };

// One table from folder, or built and saved there. A folder that cannot be
// used is not fatal: the table is built and notices told why it is not
// kept. false with a reason in error only when no table can be had.
bool LoadOrBuildPairTable(const std::string& folder, int threads, PairTable* table, TableSource* source,
                          const Notices* notices, char* error, int capacity);
bool LoadOrBuildPerimeter(const std::string& folder, int depth, int threads, Perimeter* perimeter,
                          TableSource* source, const Notices* notices, char* error, int capacity);

}  // namespace solver
