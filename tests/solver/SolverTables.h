// SolverTables.h: the search tables for the tests. The pattern table is
// built once into a cache folder in the build tree, which every test process
// then loads; the perimeter is made small on purpose, so the searches have
// real work to do on positions near solved.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "solver/SharedTables.h"
#include "solver/TableCache.h"

namespace solvertest {

inline const std::string& TestCacheFolder() {
  static const std::string folder = std::string(KELVOR_BINARY_DIR) + "/solver-test-cache";
  return folder;
}

// One table through the tables' own load-or-build path (the one the
// process's shared tables take): the pattern table, or a perimeter alone.
inline bool LoadOrBuildPairTable(const std::string& folder, int threads, solver::PairTable* table,
                                 solver::TableSource* source, const solver::Notices* notices, char* error,
                                 int capacity) {
  solver::SolveOptions options;
  options.cacheFolder = folder.c_str();
  options.notices = notices;
  solver::TableSources sources;
  const bool ok = solver::LoadOrBuildTables(options, threads, table, nullptr, &sources, error, capacity);
  *source = sources.pairs;
  return ok;
}

inline bool LoadOrBuildPerimeter(const std::string& folder, int depth, int threads, solver::Perimeter* perimeter,
                                 solver::TableSource* source, const solver::Notices* notices, char* error,
                                 int capacity) {
  solver::SolveOptions options;
  options.cacheFolder = folder.c_str();
  options.perimeterDepth = depth;
  options.notices = notices;
  solver::TableSources sources;
  const bool ok = solver::LoadOrBuildTables(options, threads, nullptr, perimeter, &sources, error, capacity);
  *source = sources.perimeter;
  return ok;
}

inline const solver::PairTable& TestPairTable() {
  static solver::PairTable table;
  if (!table.Ready()) {
    solver::TableSource source;
    char error[300] = "";
    EXPECT_TRUE(LoadOrBuildPairTable(TestCacheFolder(), 2, &table, &source, nullptr, error, sizeof error)) << error;
  }
  return table;
}

// Tables whose perimeter holds only the positions within depth of solved.
inline solver::Tables TestTables(int depth) {
  static solver::Perimeter perimeters[8];
  solver::Perimeter& p = perimeters[depth];
  if (!p.Ready()) solver::BuildPerimeter(depth, 2, &p);
  return {&TestPairTable(), &p};
}

}  // namespace solvertest
