// TableCache.cpp: where the cache is, the table files' names, and how many
// threads build and search.
#include "solver/TableCache.h"

#include <sys/resource.h>

#include <cstdlib>
#include <thread>

namespace solver {

std::string MemoryLimitNote() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
  return "; this process may use at most " + std::to_string(limit.rlim_cur >> 20) + " MB (ulimit -v)";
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

int SearchThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : n > 16 ? 16 : static_cast<int>(n);
}

std::string PerimeterFileName(int depth) { return "perimeter-" + std::to_string(depth) + ".bin"; }

}  // namespace solver
