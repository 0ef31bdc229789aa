// SdlLibraryTest.cpp: SDL2 opened at run time: a library that is missing or
// is not SDL2 is refused with a reason naming it, and once the real one is
// bound the host's SDL calls reach it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/host/desktop/SdlLibrary.h"

namespace {

TEST(SdlLibrary, RefusesWhatIsNotSdlAndBindsTheRealLibrary) {
  struct Case { const char* library; std::string reason; };
  const Case refused[] = {
      {"libkelvor-no-such-library.so.0", "libkelvor-no-such-library.so.0: cannot open shared object file"},
      {"libz.so.1", "libz.so.1 has no SDL_AddTimer"},  // opens, but binds nothing
  };
  for (const Case& c : refused) {
    char error[256] = "";
    EXPECT_FALSE(host::LoadSdl(c.library, error, sizeof error)) << c.library;
    EXPECT_EQ(std::string(error).substr(0, c.reason.size()), c.reason) << error;
  }

  char error[256] = "";
  ASSERT_TRUE(host::LoadSdl(host::sdlLibraryName, error, sizeof error)) << error;
  // The forwarders call into the library: a hint it did not have is taken.
  EXPECT_EQ(SDL_SetHint("SDL_VIDEO_ALLOW_SCREENSAVER", "1"), SDL_TRUE);
  EXPECT_TRUE(host::LoadSdl(host::sdlLibraryName, error, sizeof error));
}

}  // namespace
