// Palettes.h: the game's two palettes. "standard" shows the program's own
// colours; "distinct" shows each of them in a colour chosen so that every
// two balls stay far apart for normal vision, the three dichromacies and in
// grey, also where a ring disc lies over them (ColourScience.h measures it).
// The executable registers both with the hosts at start.
#pragma once

#include "platform/host/palette/Palettes.h"

namespace palettes {

// One colour the program draws with and what it colours.
struct ProgramColour {
  const char* what;   // "red ball", "disc", "mixed background", ...
  COLORREF standard;  // the program's own
  COLORREF distinct;  // shown by the distinct palette
};

// The six ball colours by colour index (red, orange, green, blue, yellow,
// near-black), then the discs' grey, then the mixed and solved backgrounds.
constexpr int BallColourCount = 6;
constexpr int DiscColour = 6, MixedBackground = 7, SolvedBackground = 8;
constexpr int ProgramColourCount = 9;
extern const ProgramColour ProgramColours[ProgramColourCount];

// The palettes as the hosts take them, "standard" first (the default).
constexpr int PaletteCount = 2;
extern const host::Palette Palettes[PaletteCount];

// Called by the executable's entry before the host starts.
void InstallPalettes();

}  // namespace palettes
