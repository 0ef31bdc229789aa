// Palettes.cpp: the registered palettes and the one in use.
#include "platform/host/palette/Palettes.h"

#include <cstdio>
#include <cstring>

namespace host {

namespace {
const Palette* palettes;
int paletteCount;
const Palette* inUse;
}  // namespace

void SetPalettes(const Palette* list, int count) {
  palettes = list;
  // A null list counts as empty whatever count says, so lookups bounded by paletteCount never
  // touch the null pointer.
  paletteCount = list ? count : 0;
}

const Palette* FindPalette(const char* name) {
  for (int i = 0; name && i < paletteCount; ++i)
    if (std::strcmp(palettes[i].name, name) == 0) return &palettes[i];
  return nullptr;
}

const Palette* DefaultPalette() { return paletteCount > 0 ? &palettes[0] : nullptr; }

int PaletteCount() { return paletteCount; }

const Palette* PaletteAt(int index) { return index >= 0 && index < paletteCount ? &palettes[index] : nullptr; }

const char* PaletteNames() {
  // Static, so the returned text outlives the call; the next call rewrites it.
  static char names[256];
  int used = 0;
  names[0] = '\0';
  for (int i = 0; i < paletteCount; ++i) {
    int n = std::snprintf(names + used, sizeof names - used, "%s%s", i ? ", " : "", palettes[i].name);
    // snprintf returns the length it needed, without the terminator: with 6 bytes left, n = 6
    // already stops the list.
    if (n < 0 || n >= static_cast<int>(sizeof names) - used) break;
    used += n;
  }
  return used ? names : "none";
}

void UsePalette(const Palette* palette) {
  inUse = palette;
  // A null palette and a map the device refuses end alike, with the map cleared and inUse null.
  if (!palette || !device::SetColourMap(palette->pairs, palette->count)) {
    device::SetColourMap(nullptr, 0);
    inUse = nullptr;
  }
}

const Palette* PaletteInUse() { return inUse; }

}  // namespace host
