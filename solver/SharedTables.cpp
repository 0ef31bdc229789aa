// SharedTables.cpp: the one set of search tables of the process, loaded or
// built on first use and kept until exit.
#include <chrono>
#include <cstdio>
#include <mutex>

#include "solver/SharedTables.h"
#include "solver/TableCache.h"

namespace solver {

namespace {

void Report(bool progress, const char* what, TableSource source, const std::string& note, double seconds) {
  if (!progress) return;
  std::fprintf(stderr, "%s %s in %.2f s\n", what, source == TableSource::Loaded ? "loaded" : "built", seconds);
  if (!note.empty()) std::fprintf(stderr, "%s not saved: %s\n", what, note.c_str());
}

double Since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

int sharedDepth = PerimeterDepth;

}  // namespace

void SetSharedPerimeterDepth(int depth) { sharedDepth = depth; }

const Tables* SharedTables(const SolveOptions& o, std::string* error) {
  static std::mutex lock;
  static PairTable pairs;
  static Perimeter perimeter;
  static Tables tables{&pairs, &perimeter};
  std::lock_guard<std::mutex> hold(lock);
  if (pairs.Ready() && perimeter.Ready()) return &tables;
  const std::string folder = o.cacheFolder ? std::string(o.cacheFolder) : DefaultCacheFolder();
  TableSource source;
  std::string note;
  auto start = std::chrono::steady_clock::now();
  if (!pairs.Ready()) {
    if (!LoadOrBuildPairTable(folder, BuildThreads(), &pairs, &source, &note, error)) return nullptr;
    Report(o.progress, "pattern table", source, note, Since(start));
  }
  start = std::chrono::steady_clock::now();
  if (!LoadOrBuildPerimeter(folder, sharedDepth, BuildThreads(), &perimeter, &source, &note, error))
    return nullptr;
  Report(o.progress, "perimeter table", source, note, Since(start));
  return &tables;
}

}  // namespace solver
