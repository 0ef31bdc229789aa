// FontsTest.cpp: start-up without the device's face refuses with a reason
// that names the package to install.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gdi/Surface.h"

TEST(FontsDeathTest, NoFaceNamesThePackage) {
  // A fresh process, so that no fonts are loaded yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string config = std::string(KELVOR_BINARY_DIR) + "/no-fonts.conf";
        FILE* f = std::fopen(config.c_str(), "w");
        std::fprintf(f, "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>%s/no-fonts-cache</cachedir></fontconfig>\n",
                     KELVOR_BINARY_DIR);
        std::fclose(f);
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
        char error[200] = "";
        const bool ok = gdi::LoadFonts(error, sizeof error);
        std::fprintf(stderr, "%s\n", error);
        std::exit(ok ? 0 : 3);
      },
      ::testing::ExitedWithCode(3), "^no font face found: install the Debian package fonts-dejavu-core\n");
}
