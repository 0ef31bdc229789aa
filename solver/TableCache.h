// TableCache.h: the search tables kept between runs in the per-user cache
// folder. Each file carries a header (magic, version, the table's kind and
// parameter, payload size) and a checksum of the payload; a file that is
// short, foreign, of another version or damaged is rebuilt and written
// anew, never used.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/PairTable.h"
#include "solver/Perimeter.h"

namespace solver {

// $XDG_CACHE_HOME/kelvor when that is an absolute path, else ~/.cache/kelvor;
// empty when neither can be found.
std::string DefaultCacheFolder();

// Threads for a table build: the machine's, at most eight.
int BuildThreads();

// The table files' names inside the cache folder.
constexpr const char* PairTableFileName = "pair-table.bin";
std::string PerimeterFileName(int depth);

enum class TableSource { Loaded, Built, BuiltNotSaved };

// Each loads its table from folder or builds it and saves it there (the
// folder made when missing). folder empty: builds without saving. A folder
// that cannot be used is not fatal: the table is built and the reason left
// in note. false with a reason in error only when no table can be had.
bool LoadOrBuildPairTable(const std::string& folder, int threads, PairTable* table, TableSource* source,
                          std::string* note, std::string* error);
bool LoadOrBuildPerimeter(const std::string& folder, int depth, int threads, Perimeter* perimeter,
                          TableSource* source, std::string* note, std::string* error);

// The file layer under both: kind and parameter name the table. place is
// given the payload's size and returns where to read it (null: refused);
// false for any file that is not a complete, intact one of them, and then
// what place was given holds nothing to use.
bool LoadTableFile(const std::string& path, std::uint32_t kind, std::uint64_t parameter,
                   const std::function<void*(std::uint64_t bytes)>& place);
bool SaveTableFile(const std::string& folder, const std::string& name, std::uint32_t kind,
                   std::uint64_t parameter, const void* payload, std::uint64_t bytes, std::string* note);

}  // namespace solver
