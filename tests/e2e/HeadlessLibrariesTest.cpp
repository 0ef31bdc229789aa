// HeadlessLibrariesTest.cpp: a headless run, text and screenshot included,
// loads no window library and no font library: the glyphs are built in and
// the GTK window's module is opened only for a desktop window.
#include <algorithm>
#include <sstream>

#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

class HeadlessLibraries : public HostTest {};

TEST_F(HeadlessLibraries, NeitherAWindowNorAFontLibraryIsLoaded) {
  // The loader reports every object it maps ("file=NAME [0];  needed by ...").
  const std::string script = Script("tap \"New\"\n" + Shot("menu.png"));
  RunResult r = RunKelvor(Spec({"--headless", "--script", script}, {"LD_DEBUG=files"}));
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  std::istringstream lines(r.err);
  std::vector<std::string> loaded;
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find("file=");
    if (at != std::string::npos) loaded.push_back(line.substr(at + 5, line.find(' ', at) - at - 5));
  }
  ASSERT_NE(std::find(loaded.begin(), loaded.end(), "libpng16.so.16"), loaded.end()) << "no loader report:\n" << r.err;
  for (const std::string& name : loaded)
    for (const char* unwanted : {"gtk", "adwaita", "X11", "freetype", "fontconfig"})
      EXPECT_EQ(name.find(unwanted), std::string::npos) << name;
  // The shot was written, so the PNG library was used and not only mapped.
  Picture("menu.png");
}

}  // namespace
}  // namespace e2e
