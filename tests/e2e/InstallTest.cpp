// InstallTest.cpp: the game as a player and a packager get it: cmake --install
// into a fresh prefix (the program runs from elsewhere and finds its help
// page; the desktop entry, metainfo and manual pages pass their checkers; the
// icon files are the icon's own pictures), the Debian source package built
// from a copy of the tree (name, lintian, the files under /usr/games and
// /usr/share, the fields), the play set-up that builds the game without the
// test suite, and the --version and --help texts.
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/host/names/HostNames.h"
#include "resources/IconImage.h"
#include "resources/ProgramIcon.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

// The icon files of an installation, below its data folder.
const char* const iconFiles[] = {
    "icons/hicolor/128x128/apps/kelvor.png",  "icons/hicolor/16x16/apps/kelvor.png",
    "icons/hicolor/256x256/apps/kelvor.png",  "icons/hicolor/32x32/apps/kelvor.png",
    "icons/hicolor/48x48/apps/kelvor.png",    "icons/hicolor/64x64/apps/kelvor.png",
    "icons/hicolor/scalable/apps/kelvor.svg",
};

// The files an installation holds below its prefix, and nothing else, for a
// binary folder (bin, or games in the Debian package) and manual pages as
// they are installed (".gz" when compressed).
std::vector<std::string> InstalledFiles(const std::string& binary, const std::string& manSuffix,
                                        const std::string& library) {
  std::vector<std::string> files = {
      binary + "/kelvor",
      binary + "/kelvor-solve",
      library + "/kelvor/kelvor-gtk-window.so",
      "share/applications/kelvor.desktop",
      "share/kelvor/DynKelvor.htm",
      "share/man/man6/kelvor-solve.6" + manSuffix,
      "share/man/man6/kelvor.6" + manSuffix,
      "share/metainfo/org.kelvor.kelvor.metainfo.xml",
  };
  for (const char* icon : iconFiles) files.push_back(std::string("share/") + icon);
  std::sort(files.begin(), files.end());
  return files;
}

std::string Tool(const char* name) {
  for (const char* folder : {"/usr/bin/", "/bin/", "/usr/sbin/"}) {
    std::string path = std::string(folder) + name;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return "";
}

// Under CI the set-up has installed every tool; elsewhere a missing one skips.
bool UnderCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

// Files below root (not folders), sorted, relative to root.
std::vector<std::string> FilesBelow(const std::string& root) {
  RunResult found = RunProcess(Tool("find"), Spec({root, "-type", "f", "-printf", "%P\\n"}));
  std::vector<std::string> files;
  std::istringstream lines(found.out);
  for (std::string line; std::getline(lines, line);) files.push_back(line);
  std::sort(files.begin(), files.end());
  return files;
}

struct Rgba {
  std::vector<uint8_t> pixels;
  int size = 0;
};

bool ReadRgba(const std::string& path, Rgba* image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_RGBA;
  image->size = png.width == png.height ? static_cast<int>(png.width) : 0;
  image->pixels.assign(PNG_IMAGE_SIZE(png), 0);
  return png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr) && image->size > 0;
}

// The colour of a pixmap letter as the icon shows it, 0xRRGGBB.
uint32_t LetterColour(char letter) {
  const COLORREF c = res::iconPalette[res::PaletteIndex(letter)].colour;
  return static_cast<uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

// Compares an icon file with the pixmap it comes from, each pixmap pixel a
// factor x factor block: the palette colour, opaque; '.' fully transparent.
int IconMismatches(const Rgba& image, const char* const* rows, int size, int factor) {
  int wrong = 0;
  for (int y = 0; y < size * factor; ++y)
    for (int x = 0; x < size * factor; ++x) {
      const char letter = rows[y / factor][x / factor];
      const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.size + x) * 4];
      if (letter == '.') {
        wrong += p[3] != 0;
        continue;
      }
      const uint32_t c = LetterColour(letter);
      wrong += p[0] != (c >> 16) || p[1] != ((c >> 8) & 0xff) || p[2] != (c & 0xff) || p[3] != 255;
    }
  return wrong;
}

// Reads the SVG icon back as a size x size grid of 0xRRGGBB colours (-1 where
// no square lies): each <path fill="#RRGGBB" d="..."> holds unit squares
// "M x y h1v1h-1z". Anything else in a path's data, a square out of the grid
// or one drawn twice makes it fail.
bool ReadSquaresSvg(const std::string& text, int size, std::vector<long>* grid, std::string* error) {
  grid->assign(static_cast<size_t>(size) * size, -1);
  const std::string open = "<path fill=\"#";
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    const long colour = std::strtol(text.substr(at + open.size(), 6).c_str(), nullptr, 16);
    const size_t d = text.find("\" d=\"", at);
    const size_t end = d == std::string::npos ? d : text.find('"', d + 5);
    if (end == std::string::npos) return *error = "a path without its data", false;
    const std::string data = text.substr(d + 5, end - d - 5);
    for (size_t i = 0; i < data.size();) {
      int x = -1, y = -1, used = 0;
      if (std::sscanf(data.c_str() + i, "M%d %dh1v1h-1z%n", &x, &y, &used) != 2 || used == 0 || x < 0 || y < 0 ||
          x >= size || y >= size)
        return *error = "not a unit square in the grid: " + data.substr(i, 20), false;
      i += used;
      long& cell = (*grid)[static_cast<size_t>(y) * size + x];
      if (cell != -1) return *error = "two squares at " + std::to_string(x) + "," + std::to_string(y), false;
      cell = colour;
    }
  }
  return true;
}

// The icon files below a data folder (share/ of a prefix, or usr/share of a
// package): every PNG the icon's own image pixel for pixel (16 and 32 are the
// icon's images; 48 is 16 tripled; 64, 128 and 256 are 32 doubled, times four
// and times eight), the SVG the 32-pixel image with one square a pixel.
void ExpectIconsMatchTheResource(const std::string& share) {
  const struct {
    int size;
    const char* const* rows;
    int pixmapSize;
  } icons[] = {{16, res::iconPixmap16, 16}, {32, res::iconPixmap32, 32},  {48, res::iconPixmap16, 16},
               {64, res::iconPixmap32, 32}, {128, res::iconPixmap32, 32}, {256, res::iconPixmap32, 32}};
  for (const auto& icon : icons) {
    SCOPED_TRACE(icon.size);
    const std::string size = std::to_string(icon.size);
    Rgba image;
    ASSERT_TRUE(ReadRgba(share + "/icons/hicolor/" + size + "x" + size + "/apps/kelvor.png", &image));
    ASSERT_EQ(image.size, icon.size);
    EXPECT_EQ(IconMismatches(image, icon.rows, icon.pixmapSize, icon.size / icon.pixmapSize), 0);
  }
  std::string svg, error;
  ASSERT_TRUE(ReadFile(share + "/icons/hicolor/scalable/apps/kelvor.svg", &svg));
  EXPECT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos) << svg.substr(0, 200);
  std::vector<long> grid;
  ASSERT_TRUE(ReadSquaresSvg(svg, 32, &grid, &error)) << error;
  int wrong = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const char letter = res::iconPixmap32[y][x];
      wrong += grid[y * 32 + x] != (letter == '.' ? -1 : static_cast<long>(LetterColour(letter)));
    }
  EXPECT_EQ(wrong, 0);
}

// A manual page read by man: no troff warnings, the sections named, and the
// other program's page under SEE ALSO.
void ExpectManualPage(const std::string& path, const std::vector<std::string>& sections, const std::string& seeAlso) {
  SCOPED_TRACE(path);
  const std::string man = Tool("man");
  ASSERT_FALSE(man.empty()) << "man is not installed (scripts/setup installs man-db)";
  RunResult r = RunProcess(man, Spec({"--warnings", "-l", path}, {"MANPAGER=cat", "MANWIDTH=80", "LC_ALL=C.UTF-8"}));
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.err, "") << "the manual page has troff warnings";
  for (const std::string& section : sections)
    EXPECT_NE(r.out.find("\n" + section + "\n"), std::string::npos) << section;
  const size_t see = r.out.find("\nSEE ALSO\n");
  ASSERT_NE(see, std::string::npos);
  EXPECT_NE(r.out.find(seeAlso + "(6)", see), std::string::npos) << r.out.substr(see);
}

const std::vector<std::string> gameSections = {"SYNOPSIS", "OPTIONS", "SCRIPTS", "ENVIRONMENT", "FILES", "EXIT STATUS"};
const std::vector<std::string> solverSections = {"SYNOPSIS", "OPTIONS", "ENVIRONMENT", "FILES", "EXIT STATUS"};

class Install : public HostTest {
 protected:
  // The installed program, started from / with a script that opens Help,
  // names the help page of its own installation.
  void ExpectHelpFrom(const std::string& program, const std::string& page) {
    ASSERT_TRUE(WriteFile(Path("help.script"), "tap \"Help\"\n"));
    RunSpec spec = Spec({"--headless", "--script", Path("help.script")});
    spec.workingFolder = "/";
    RunResult help = RunProcess(program, spec);
    EXPECT_EQ(help.exitStatus, 0) << help.err;
    EXPECT_EQ(help.out, "help-viewer: file://" + page + "#Main_Contents\n");
  }
};

TEST_F(Install, APrefixHoldsAProgramThatRunsFromAnywhereWithItsDesktopFiles) {
  const std::string prefix = Path("prefix with space");
  RunSpec installing = Spec({"--install", KELVOR_BINARY_DIR, "--prefix", prefix});
  installing.timeoutMs = 120000;
  RunResult install = RunProcess(KELVOR_CMAKE, installing);
  ASSERT_EQ(install.exitStatus, 0) << install.out << install.err;
  EXPECT_EQ(FilesBelow(prefix), InstalledFiles("bin", "", "lib"));

  // Started from a folder of its own, the installed program shows the
  // installed help page, not one of the build tree.
  ExpectHelpFrom(prefix + "/bin/kelvor", prefix + "/share/kelvor/DynKelvor.htm");

  // The installed solver answers from there too (a solved drum needs no tables).
  RunSpec solve = Spec({"--layout", "KRRRR.OOOOKGGGG.KBBBB.YYYY"});
  solve.workingFolder = "/";
  RunResult solved = RunProcess(prefix + "/bin/kelvor-solve", solve);
  EXPECT_EQ(solved.exitStatus, 0) << solved.err;
  EXPECT_EQ(solved.out.substr(0, 2), "0\n");

  // The desktop entry and the metainfo, alone and as an installed tree
  // (validate-tree also matches the metainfo with its desktop entry and icon).
  const struct {
    const char* tool;
    std::vector<std::string> args;
  } checks[] = {
      {"desktop-file-validate", {prefix + "/share/applications/kelvor.desktop"}},
      {"appstreamcli",
       {"validate", "--pedantic", "--no-net", prefix + "/share/metainfo/org.kelvor.kelvor.metainfo.xml"}},
      {"appstreamcli", {"validate-tree", "--pedantic", "--no-net", prefix}},
  };
  for (const auto& check : checks) {
    SCOPED_TRACE(check.args.front());
    const std::string tool = Tool(check.tool);
    ASSERT_FALSE(tool.empty()) << check.tool << " is not installed (scripts/setup installs it)";
    RunResult r = RunProcess(tool, Spec(check.args, {"LC_ALL=C.UTF-8"}));
    EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
    // --pedantic reports even its mildest remarks ("I: ...", "P: ..." lines),
    // yet still exits 0 on them.
    const std::string lines = "\n" + r.out;
    EXPECT_EQ(lines.find("\nP:"), std::string::npos) << r.out;
    EXPECT_EQ(lines.find("\nI:"), std::string::npos) << r.out;
  }
  ExpectManualPage(prefix + "/share/man/man6/kelvor.6", gameSections, "kelvor-solve");
  ExpectManualPage(prefix + "/share/man/man6/kelvor-solve.6", solverSections, "kelvor");
  ExpectIconsMatchTheResource(prefix + "/share");
}

// The source package built as a packager builds it: dpkg-buildpackage on a
// copy of the tree, without the suite (which is already running), lintian
// on the result, and the package unpacked into a fresh root.
TEST_F(Install, TheDebianSourcePackageBuildsAPackageThatLintianPasses) {
  if (Tool("dpkg-buildpackage").empty()) {
    if (UnderCi()) FAIL() << "dpkg-buildpackage is not installed; scripts/setup installs dpkg-dev and debhelper";
    GTEST_SKIP() << "dpkg-buildpackage is not installed (scripts/setup installs dpkg-dev and debhelper)";
  }
  RunResult arch = RunProcess(Tool("dpkg"), Spec({"--print-architecture"}));
  ASSERT_EQ(arch.exitStatus, 0);
  const std::string deb = Path("kelvor_1.3-1_" + arch.out.substr(0, arch.out.find('\n')) + ".deb");

  // The tree as a packager gets it: no build folders, no version control.
  const std::string tree = Path("kelvor");
  RunSpec copying = Spec({"-c",
                          "mkdir \"$2\" && tar -C \"$1\" --exclude='./build*' --exclude='./obj-*' --exclude=./.git "
                          "--exclude=./debian/kelvor --exclude=./debian/.debhelper -cf - . | tar -C \"$2\" -xf -",
                          "copy", KELVOR_SOURCE_DIR, tree});
  RunResult copy = RunProcess(Tool("sh"), copying);
  ASSERT_EQ(copy.exitStatus, 0) << copy.err;

  // About 20 s on 8 cores alone; far longer on two cores beside the suite.
  const long cores = std::clamp(sysconf(_SC_NPROCESSORS_ONLN), 1L, 8L);
  RunSpec building = Spec({"-us", "-uc", "-b"}, {"DEB_BUILD_OPTIONS=nocheck parallel=" + std::to_string(cores)});
  building.workingFolder = tree;
  building.timeoutMs = 600000;
  RunResult build = RunProcess(Tool("dpkg-buildpackage"), building);
  ASSERT_EQ(build.exitStatus, 0) << build.out.substr(build.out.size() > 4000 ? build.out.size() - 4000 : 0)
                                 << build.err;
  ASSERT_TRUE(Exists(deb)) << build.out;

  // Not one error, warning, info or pedantic tag (the overrides in debian/
  // each give their reason).
  const std::string lintian = Tool("lintian");
  if (!lintian.empty()) {
    RunSpec linting = Spec({"--info", "--pedantic", deb});
    linting.timeoutMs = 180000;
    RunResult lint = RunProcess(lintian, linting);
    EXPECT_EQ(lint.exitStatus, 0) << lint.out << lint.err;
    EXPECT_EQ(lint.out, "");
  } else {
    EXPECT_FALSE(UnderCi()) << "lintian is not installed; scripts/setup installs it";
  }

  RunResult fields =
      RunProcess(Tool("dpkg-deb"), Spec({"--field", deb, "Package", "Version", "Section", "Recommends", "Homepage"}));
  EXPECT_EQ(fields.out, "Package: kelvor\nVersion: 1.3-1\nSection: games\nRecommends: xdg-utils\n");
  RunResult depends = RunProcess(Tool("dpkg-deb"), Spec({"--field", deb, "Depends"}));
  for (const char* library : {"libc6 (", "libpng16-16 (", "libgtk-4-1 (", "libadwaita-1-0 ("})
    EXPECT_NE(depends.out.find(library), std::string::npos) << library << " missing from " << depends.out;
  EXPECT_EQ(depends.out.find("fonts-"), std::string::npos) << "the device reads no font at run time: " << depends.out;

  // Unpacked into a fresh root: the programs in games/, the manual pages
  // compressed, the Debian changelog and copyright beside them.
  const std::string root = Path("root");
  RunResult unpack = RunProcess(Tool("dpkg-deb"), Spec({"--extract", deb, root}));
  ASSERT_EQ(unpack.exitStatus, 0) << unpack.err;
  std::vector<std::string> expected;
  // The window's module in the architecture's library folder.
  RunResult multiarch = RunProcess(Tool("dpkg-architecture"), Spec({"-qDEB_HOST_MULTIARCH"}));
  ASSERT_EQ(multiarch.exitStatus, 0) << multiarch.err;
  const std::string libraries = "lib/" + multiarch.out.substr(0, multiarch.out.find('\n'));
  for (const std::string& file : InstalledFiles("games", ".gz", libraries)) expected.push_back("usr/" + file);
  expected.push_back("usr/share/doc/kelvor/changelog.Debian.gz");
  expected.push_back("usr/share/doc/kelvor/copyright");
  expected.push_back("usr/share/lintian/overrides/kelvor");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FilesBelow(root), expected);

  // The program in games/ finds its help page as the one in bin/ does.
  ExpectHelpFrom(root + "/usr/games/kelvor", root + "/usr/share/kelvor/DynKelvor.htm");
  ExpectManualPage(root + "/usr/share/man/man6/kelvor.6.gz", gameSections, "kelvor-solve");
  ExpectManualPage(root + "/usr/share/man/man6/kelvor-solve.6.gz", solverSections, "kelvor");
  ExpectIconsMatchTheResource(root + "/usr/share");
  std::string copyright;
  ASSERT_TRUE(ReadFile(root + "/usr/share/doc/kelvor/copyright", &copyright));
  EXPECT_EQ(copyright.find("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"), 0u);
}

// A bare system gets through scripts/setup every package the source
// package's build checks for: each Build-Depends of debian/control (the
// debhelper-compat level comes with debhelper), and build-essential, which
// dpkg-checkbuilddeps asks for whatever the control file says.
TEST_F(Install, TheSetUpInstallsWhatThePackageBuildChecksFor) {
  RunResult listed = RunProcess(Tool("bash"), Spec({KELVOR_SOURCE_DIR "/scripts/setup", "--list"}));
  ASSERT_EQ(listed.exitStatus, 0) << listed.err;
  std::istringstream lines(listed.out);
  std::vector<std::string> installed;
  for (std::string line; std::getline(lines, line);) installed.push_back(line);

  std::string control;
  ASSERT_TRUE(ReadFile(KELVOR_SOURCE_DIR "/debian/control", &control));
  const size_t field = control.find("\nBuild-Depends:\n");
  ASSERT_NE(field, std::string::npos);
  std::vector<std::string> needed = {"build-essential"};
  std::istringstream depends(control.substr(field + 1));
  std::string line;
  std::getline(depends, line);  // the field's name
  while (std::getline(depends, line) && line.rfind(' ', 0) == 0) {
    std::string name = line.substr(1, line.find_first_of(" ,", 1) - 1);
    needed.push_back(name == "debhelper-compat" ? "debhelper" : name);
  }
  ASSERT_GT(needed.size(), 5u) << control;
  for (const std::string& name : needed)
    EXPECT_NE(std::find(installed.begin(), installed.end(), name), installed.end())
        << name << " is needed by the package build but scripts/setup does not install it";
}

// scripts/play's configuration: the game alone, without the test suite, in a
// folder of its own; it never looks for GoogleTest, so a machine without it
// builds the same. The game it starts here only prints its version.
TEST_F(Install, ThePlaySetUpBuildsTheGameWithoutTheTestSuite) {
  RunSpec playing = Spec({KELVOR_SOURCE_DIR "/scripts/play", "--version"}, {"KELVOR_PLAY_FOLDER=" + Path("play")});
  playing.timeoutMs = 600000;
  RunResult play = RunProcess(Tool("bash"), playing);
  ASSERT_EQ(play.exitStatus, 0) << play.out << play.err;
  EXPECT_EQ(play.out.substr(play.out.rfind('\n', play.out.size() - 2) + 1), "kelvor 1.3\n");
  EXPECT_EQ(play.err.find("CMake Warning"), std::string::npos) << play.err;

  std::string cache;
  ASSERT_TRUE(ReadFile(Path("play/CMakeCache.txt"), &cache));
  EXPECT_NE(cache.find("\nBUILD_TESTING:BOOL=OFF\n"), std::string::npos);
  EXPECT_EQ(cache.find("GTest_DIR:PATH=/"), std::string::npos) << "the play configuration found GoogleTest";
  // Nothing but the game was built: no test and no other program.
  for (const char* other : {"test_e2e", "test_puzzle", "kelvor-solve", "device_demo"})
    EXPECT_FALSE(Exists(Path("play/") + other)) << other;
}

TEST_F(Install, VersionAndHelpNameWhatAPlayerNeeds) {
  RunResult version = RunKelvor(Spec({"--version"}));
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, "kelvor 1.3\n");
  RunResult help = RunKelvor(Spec({"--help"}));
  EXPECT_EQ(help.exitStatus, 0);
  for (const std::string& named :
       {std::string("--record FILE"), std::string("--version"), std::string(hostnames::clockVariable) + "=HH:MM:SS.mmm",
        std::string("~/.local/share/") + hostnames::dataFolder, std::string("exit status"),
        std::string("2 a bad option")})
    EXPECT_NE(help.out.find(named), std::string::npos) << named << " is not in\n" << help.out;
}

}  // namespace
}  // namespace e2e
