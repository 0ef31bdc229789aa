// TableCache.h: the search tables kept between runs in the per-user cache
// folder. Anything under a table's name that is not a complete, intact
// file of that table (a short, foreign, damaged file, one of another
// version, a named pipe, a folder) is rebuilt and written anew, never used;
// intact files are mapped read-only rather than read. By job: the file
// format (TableFile.h), writing (TableWrite.h), the folder and its lock
// (CacheFolder.h), stamps and the removal of old versions (TableStamps.h),
// and load-or-build (LoadOrBuild.h).
#pragma once

#include <cstdint>
#include <string>

#include "solver/CacheFolder.h"
#include "solver/LoadOrBuild.h"

namespace solver {

// Raised whenever the cells, the moves or a table's layout change: files of
// other versions are removed from the cache (with their stamps) and the
// tables rebuilt. 3: the perimeter folded over the mirror and the flip.
constexpr std::uint32_t TableFormatVersion = 3;

// $XDG_CACHE_HOME/kelvor when that is an absolute path, else ~/.cache/kelvor;
// empty when neither can be found.
std::string DefaultCacheFolder();
// Why DefaultCacheFolder is empty: each variable unset or not an absolute
// path, named (CacheFolderReason.cpp).
std::string NoDefaultCacheFolderReason();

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

// "; this process may use at most N MB (ulimit -v)" when such a limit is
// set, else empty: the end of a message on memory that ran out.
std::string MemoryLimitNote();

}  // namespace solver
