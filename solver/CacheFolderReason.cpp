// CacheFolderReason.cpp: what is wrong with the environment when the
// solver's tables have no default cache folder: each of the two variables
// it is made from is unset, or not an absolute path (a relative one would
// put the tables wherever the command happens to run).
#include <cstdlib>
#include <string>

#include "solver/TableCache.h"

namespace solver {

namespace {
std::string Describe(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !value[0]) return std::string(name) + " is not set";
  return std::string(name) + " (" + value + ") is not an absolute path";
}
}  // namespace

std::string NoDefaultCacheFolderReason() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if ((!xdg || !xdg[0]) && (!home || !home[0])) return "neither XDG_CACHE_HOME nor HOME is set";
  return Describe("XDG_CACHE_HOME") + ", and " + Describe("HOME");
}

}  // namespace solver
