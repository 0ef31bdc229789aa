// InstallTest.cpp: the game as a player installs it: cmake --install into a
// fresh prefix (the program runs from elsewhere and finds its help page; the
// desktop entry, metainfo and manual page pass their checkers; the icon
// files are the icon's own pictures), the Debian package's name, contents
// and dependencies, and the --version and --help texts.
#include <png.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "platform/host/names/HostNames.h"
#include "resources/IconImage.h"
#include "resources/ProgramIcon.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

// The files an installation holds below its prefix, and nothing else.
const char* const installedFiles[] = {
    "bin/kelvor",
    "bin/kelvor-solve",
    "share/applications/kelvor.desktop",
    "share/icons/hicolor/16x16/apps/kelvor.png",
    "share/icons/hicolor/32x32/apps/kelvor.png",
    "share/icons/hicolor/48x48/apps/kelvor.png",
    "share/icons/hicolor/64x64/apps/kelvor.png",
    "share/kelvor/DynKelvor.htm",
    "share/man/man6/kelvor-solve.6",
    "share/man/man6/kelvor.6",
    "share/metainfo/kelvor.metainfo.xml",
};

std::string Tool(const char* name) {
  for (const char* folder : {"/usr/bin/", "/bin/", "/usr/sbin/"}) {
    std::string path = std::string(folder) + name;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return "";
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
      const COLORREF c = res::iconPalette[res::PaletteIndex(letter)].colour;
      wrong += p[0] != GetRValue(c) || p[1] != GetGValue(c) || p[2] != GetBValue(c) || p[3] != 255;
    }
  return wrong;
}

class Install : public HostTest {};

TEST_F(Install, APrefixHoldsAProgramThatRunsFromAnywhereWithItsDesktopFiles) {
  const std::string prefix = Path("prefix with space");
  RunSpec installing = Spec({"--install", KELVOR_BINARY_DIR, "--prefix", prefix});
  installing.timeoutMs = 120000;
  RunResult install = RunProcess(KELVOR_CMAKE, installing);
  ASSERT_EQ(install.exitStatus, 0) << install.out << install.err;
  EXPECT_EQ(FilesBelow(prefix), std::vector<std::string>(std::begin(installedFiles), std::end(installedFiles)));

  // Started from a folder of its own, the installed program shows the
  // installed help page, not one of the build tree.
  ASSERT_TRUE(WriteFile(Path("help.script"), "tap \"Help\"\n"));
  RunSpec spec = Spec({"--headless", "--script", Path("help.script")});
  spec.workingFolder = "/";
  RunResult help = RunProcess(prefix + "/bin/kelvor", spec);
  EXPECT_EQ(help.exitStatus, 0) << help.err;
  EXPECT_EQ(help.out, "help-viewer: file://" + prefix + "/share/kelvor/DynKelvor.htm#Main_Contents\n");

  // The installed solver answers from there too (a solved drum needs no tables).
  RunSpec solve = Spec({"--layout", "KRRRR.OOOOKGGGG.KBBBB.YYYY"});
  solve.workingFolder = "/";
  RunResult solved = RunProcess(prefix + "/bin/kelvor-solve", solve);
  EXPECT_EQ(solved.exitStatus, 0) << solved.err;
  EXPECT_EQ(solved.out.substr(0, 2), "0\n");

  const std::vector<std::string> gameSections = {"SYNOPSIS", "OPTIONS", "SCRIPTS", "ENVIRONMENT", "FILES", "EXIT STATUS"};
  const std::vector<std::string> solverSections = {"SYNOPSIS", "OPTIONS", "ENVIRONMENT", "FILES", "EXIT STATUS"};
  const struct {
    const char* tool;
    std::vector<std::string> args;
    std::vector<std::string> sections;  // of a manual page
  } checks[] = {
      {"desktop-file-validate", {prefix + "/share/applications/kelvor.desktop"}, {}},
      {"appstreamcli", {"validate", "--no-net", prefix + "/share/metainfo/kelvor.metainfo.xml"}, {}},
      {"man", {"--warnings", "-l", prefix + "/share/man/man6/kelvor.6"}, gameSections},
      {"man", {"--warnings", "-l", prefix + "/share/man/man6/kelvor-solve.6"}, solverSections},
  };
  for (const auto& check : checks) {
    SCOPED_TRACE(check.tool);
    const std::string tool = Tool(check.tool);
    ASSERT_FALSE(tool.empty()) << check.tool << " is not installed (scripts/setup installs it)";
    RunResult r = RunProcess(tool, Spec(check.args, {"MANPAGER=cat", "MANWIDTH=80", "LC_ALL=C.UTF-8"}));
    EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
    if (std::string(check.tool) == "man") {
      EXPECT_EQ(r.err, "") << "the manual page has troff warnings";
      for (const std::string& section : check.sections)
        EXPECT_NE(r.out.find("\n" + section + "\n"), std::string::npos) << section;
    }
  }

  // 16 and 32 are the icon's own images; 48 is 16 tripled, 64 is 32 doubled.
  const struct {
    int size;
    const char* const* rows;
    int pixmapSize;
  } icons[] = {{16, res::iconPixmap16, 16}, {32, res::iconPixmap32, 32}, {48, res::iconPixmap16, 16},
               {64, res::iconPixmap32, 32}};
  for (const auto& icon : icons) {
    SCOPED_TRACE(icon.size);
    const std::string size = std::to_string(icon.size);
    Rgba image;
    ASSERT_TRUE(ReadRgba(prefix + "/share/icons/hicolor/" + size + "x" + size + "/apps/kelvor.png", &image));
    ASSERT_EQ(image.size, icon.size);
    EXPECT_EQ(IconMismatches(image, icon.rows, icon.pixmapSize, icon.size / icon.pixmapSize), 0);
  }
}

TEST_F(Install, TheDebianPackageHoldsTheInstallationUnderUsrAndNamesItsLibraries) {
  for (const char* tool : {"dpkg", "dpkg-deb", "dpkg-shlibdeps"})
    ASSERT_FALSE(Tool(tool).empty()) << tool << " is not installed (scripts/setup installs dpkg-dev)";
  RunResult arch = RunProcess(Tool("dpkg"), Spec({"--print-architecture"}));
  ASSERT_EQ(arch.exitStatus, 0);
  const std::string deb = Path("kelvor_1.3-1_" + arch.out.substr(0, arch.out.find('\n')) + ".deb");

  RunSpec packing = Spec({"-G", "DEB", "-B", folder, "--config", KELVOR_BINARY_DIR "/CPackConfig.cmake"});
  // About 5 s alone; far longer on a machine that builds beside the suite.
  packing.timeoutMs = 240000;
  RunResult pack = RunProcess(KELVOR_CPACK, packing);
  ASSERT_EQ(pack.exitStatus, 0) << pack.out << pack.err;
  ASSERT_TRUE(Exists(deb)) << pack.out;

  // "MODE OWNER SIZE DATE TIME PATH", one line an entry; files only.
  RunResult contents = RunProcess(Tool("dpkg-deb"), Spec({"--contents", deb}));
  ASSERT_EQ(contents.exitStatus, 0) << contents.err;
  std::vector<std::string> files;
  std::istringstream lines(contents.out);
  for (std::string line; std::getline(lines, line);)
    if (line[0] != 'd') files.push_back(line.substr(line.rfind(' ') + 1));
  std::sort(files.begin(), files.end());
  std::vector<std::string> expected;
  for (const char* file : installedFiles) expected.push_back(std::string("./usr/") + file);
  EXPECT_EQ(files, expected);

  RunResult fields = RunProcess(Tool("dpkg-deb"), Spec({"--field", deb, "Package", "Version", "Section", "Depends"}));
  EXPECT_EQ(fields.out.substr(0, fields.out.find("Depends:")), "Package: kelvor\nVersion: 1.3-1\nSection: games\n");
  const std::string depends = fields.out.substr(fields.out.find("Depends:"));
  for (const char* library : {"libc6 (", "libpng16-16 (", "libsdl2-2.0-0 ("})
    EXPECT_NE(depends.find(library), std::string::npos) << library << " missing from " << depends;
  EXPECT_EQ(depends.find("fonts-"), std::string::npos) << "the device reads no font at run time: " << depends;
}

TEST_F(Install, VersionAndHelpNameWhatAPlayerNeeds) {
  RunResult version = RunKelvor(Spec({"--version"}));
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, "kelvor 1.3\n");
  RunResult help = RunKelvor(Spec({"--help"}));
  EXPECT_EQ(help.exitStatus, 0);
  for (const std::string& named : {std::string("--record FILE"), std::string("--version"),
                                   std::string(hostnames::clockVariable) + "=HH:MM:SS.mmm",
                                   std::string("~/.local/share/") + hostnames::dataFolder, std::string("exit status"),
                                   std::string("2 a bad option")})
    EXPECT_NE(help.out.find(named), std::string::npos) << named << " is not in\n" << help.out;
}

}  // namespace
}  // namespace e2e
