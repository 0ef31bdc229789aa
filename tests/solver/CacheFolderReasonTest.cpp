// CacheFolderReasonTest.cpp: without a default cache folder for the tables,
// the reason names each variable and what is wrong with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "solver/TableCache.h"

namespace {

// A null value removes the variable, so a case can tell unset from set to some text; setenv's last
// argument of 1 replaces a value already there.
void Set(const char* name, const char* value) {
  if (value) setenv(name, value, 1);
  else unsetenv(name);
}

TEST(CacheFolderReason, NamesWhatIsWrongWithEachVariable) {
  const char* home = std::getenv("HOME");
  // Copied before the first Set, since setenv and unsetenv may invalidate the pointer getenv
  // returned.
  const std::string savedHome = home ? home : "";
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const std::string savedXdg = xdg ? xdg : "";
  const struct {
    const char *xdg, *home;
    std::string problem;
  } cases[] = {
      {nullptr, nullptr, "no cache folder: neither XDG_CACHE_HOME nor HOME is set"},
      {nullptr, "rel/home", "no cache folder: XDG_CACHE_HOME is not set, and HOME (rel/home) is not an absolute path"},
      {"cache", "", "no cache folder: XDG_CACHE_HOME (cache) is not an absolute path, and HOME is not set"},
      {"cache", "home",
       "no cache folder: XDG_CACHE_HOME (cache) is not an absolute path, and HOME (home) is not an absolute path"},
  };
  // The checks are EXPECT, not ASSERT, so a failing case doesn't return early and skip restoring
  // the environment below.
  for (const auto& c : cases) {
    Set("XDG_CACHE_HOME", c.xdg);
    Set("HOME", c.home);
    EXPECT_EQ(solver::DefaultCacheFolder(), "");
    solver::CacheFolder cache(solver::DefaultCacheFolder(), nullptr);
    EXPECT_FALSE(cache.Writable());
    EXPECT_EQ(cache.Problem(), c.problem);
  }
  // The old pointers are only compared with null here, so a variable that was unset is removed
  // again.
  Set("HOME", home ? savedHome.c_str() : nullptr);
  Set("XDG_CACHE_HOME", xdg ? savedXdg.c_str() : nullptr);
}

}  // namespace
