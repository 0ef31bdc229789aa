// Palettes.cpp: the colour tables. The distinct ball colours were found by a
// search over 8-bit colours for the largest smallest difference under every
// vision, plain and under a disc (docs/PALETTES.md has the figures). The
// discs' grey is darker there, so that the discs' OR merge keeps more of
// each ball's colour to tell it by; the backgrounds are a dark green and a
// light blue, far from every ball and from each other in grey.
#include "palettes/Palettes.h"

namespace palettes {

// COLORREF is 0x00BBGGRR.
const ProgramColour ProgramColours[ProgramColourCount] = {
    {"red ball", 0x001111F5, 0x00DCA0F1},
    {"orange ball", 0x000079E6, 0x006E667F},
    {"green ball", 0x0032F532, 0x0009A13E},
    {"blue ball", 0x00F53232, 0x00C90000},
    {"yellow ball", 0x0000F5F5, 0x00C1FFEA},
    {"near-black ball", 0x00000005, 0x00000005},
    {"disc", 0x006E6E6E, 0x00303030},
    {"mixed background", 0x0040C040, 0x00004000},
    {"solved background", 0x00C00000, 0x00F07080},
};

namespace {

constexpr int DistinctPairs = ProgramColourCount;
device::ColourPair distinct[DistinctPairs];

}  // namespace

const host::Palette Palettes[PaletteCount] = {
    {"standard", nullptr, 0},
    {"distinct", distinct, DistinctPairs},
};

void InstallPalettes() {
  for (int i = 0; i < DistinctPairs; ++i) distinct[i] = {ProgramColours[i].standard, ProgramColours[i].distinct};
  host::SetPalettes(Palettes, PaletteCount);
}

}  // namespace palettes
