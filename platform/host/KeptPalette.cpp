// KeptPalette.cpp: the palette option and the kept choice. The file is
// written whole beside itself and renamed over the old one, so a run that
// ends while writing leaves the old choice or the new, never half of one.
#include "platform/host/KeptPalette.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/host/cli/Output.h"
#include "platform/host/palette/Palettes.h"

namespace host {

namespace {

constexpr char FileName[] = "palette";
// Longer than any palette's name: a longer file is not a choice.
constexpr int MaxName = 64;

// The name in the kept file: false when there is none or it cannot be read
// (a missing file is no choice; one that cannot be read is said).
bool ReadKept(const std::string& path, char* name, int capacity) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    if (errno != ENOENT)
      cli::Say("%s cannot be read: %s; the default palette is used", path.c_str(), std::strerror(errno));
    return false;
  }
  size_t length = std::fread(name, 1, capacity - 1, file);
  std::fclose(file);
  name[length] = '\0';
  while (length > 0 && (name[length - 1] == '\n' || name[length - 1] == '\r')) name[--length] = '\0';
  return true;
}

bool Keep(const std::string& path, const char* name) {
  const std::string fresh = path + ".new";
  std::FILE* file = std::fopen(fresh.c_str(), "wb");
  bool written = file && std::fprintf(file, "%s\n", name) > 0;
  if (file && std::fclose(file) != 0) written = false;
  if (written && std::rename(fresh.c_str(), path.c_str()) == 0) return true;
  int error = errno;
  std::remove(fresh.c_str());
  cli::Say("the palette cannot be kept in %s: %s; it is used for this run alone", path.c_str(), std::strerror(error));
  return false;
}

}  // namespace

bool CheckPaletteOption(const Options& options) {
  if (!options.palette || FindPalette(options.palette)) return true;
  cli::Say("--palette: '%s' is not a palette (%s)", options.palette, PaletteNames());
  return false;
}

void ChoosePalette(const Options& options, const char* folder) {
  const std::string path = std::string(folder) + "/" + FileName;
  char kept[MaxName + 2] = "";
  const bool haveKept = ReadKept(path, kept, sizeof kept);
  const Palette* palette = nullptr;
  if (options.palette) {
    palette = FindPalette(options.palette);
    if (!haveKept || std::strcmp(kept, palette->name) != 0) Keep(path, palette->name);
  } else if (haveKept) {
    palette = FindPalette(kept);
    if (!palette)
      cli::Say("%s: '%s' is not a palette (%s); the default palette is used", path.c_str(), kept, PaletteNames());
  }
  UsePalette(palette ? palette : DefaultPalette());
}

bool ChangePalette(const Palette* palette, const char* folder) {
  if (!palette) return false;
  const bool kept = Keep(std::string(folder) + "/" + FileName, palette->name);
  UsePalette(palette);
  return kept;
}

}  // namespace host
