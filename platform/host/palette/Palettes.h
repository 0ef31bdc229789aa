// Palettes.h: the palettes a player may choose for the device screen, by
// name. The executable registers them at start (the colours belong to the
// program it runs, which the hosts know nothing of); a host picks one from
// its option or its kept choice and sets the device's colour map with it.
#pragma once

#include "platform/ColourMap.h"

namespace host {

struct Palette {
  const char* name;  // the option's and the page's word: "standard"
  const device::ColourPair* pairs;
  int count;  // at most device::MaxColourPairs
};

// Called by the executable before host::Main. The first palette is the
// default; the list must outlive the run.
void SetPalettes(const Palette* palettes, int count);

// The palette called name, or null.
const Palette* FindPalette(const char* name);
// The first registered palette, or null when none is.
const Palette* DefaultPalette();
// The names, as "standard, distinct", for messages; "none" without any.
const char* PaletteNames();
// The registered palettes in order, for a host's own choice of them.
int PaletteCount();
const Palette* PaletteAt(int index);  // null when index is out of range
// Sets the device's colour map to palette's (null: colours as drawn).
void UsePalette(const Palette* palette);
// The palette UsePalette last set, or null (colours as drawn).
const Palette* PaletteInUse();

}  // namespace host
