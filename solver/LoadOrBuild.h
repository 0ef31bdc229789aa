// LoadOrBuild.h: the search tables from the cache folder, or built and kept
// there: the one way every user of the tables gets them (the process's
// shared set, SharedTables.h, and the tests' own).
#pragma once

#include <functional>

#include "solver/Layers.h"
#include "solver/PairTable.h"
#include "solver/Perimeter.h"
#include "solver/Solver.h"

namespace solver {

enum class TableSource { Loaded, Built, BuiltNotSaved };

struct TableSources {
  TableSource pairs = TableSource::Loaded;
  TableSource perimeter = TableSource::Loaded;
};

// The tables from the options' cache folder (its default when none), the
// perimeter of the options' depth; those missing or unusable there are
// built on threads threads and kept there. A table already made is left as
// it is, and a null one is not wanted. Before a build the notices are told
// what is built, about how long it takes and where it is kept, and after it
// if a table could not be kept; a folder that cannot be used is not fatal.
// false with a reason in error only when a table cannot be had; sources
// (may be null) says where each came from.
bool LoadOrBuildTables(const SolveOptions& o, int threads, PairTable* pairs, Perimeter* perimeter,
                       TableSources* sources, char* error, int capacity);

// The table builds. Running out of memory is caught here, at the start of
// each build, and elsewhere in the library only at the searches' entry
// points (Solver.cpp) and in the distance counts (Study.cpp): the builds
// and the counts allocate by the hundred megabytes, and a reason ("not
// enough memory for ...") is worth more than an abort. The library's
// threads carry what they throw back to these (Threads.h). false with that
// reason; then the table is empty.
// onLayer, when given, hears after each layer of the pattern table's build
// the share of its entries known (0 to 1).
bool MakePairTable(int threads, PairTable* table, char* error, int capacity,
                   const std::function<void(double known)>& onLayer = {});
bool MakePerimeter(int depth, int threads, const std::function<void(int depth, const Layer& layer)>& onLayer,
                   Perimeter* perimeter, char* error, int capacity);

}  // namespace solver
