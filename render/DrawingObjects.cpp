// DrawingObjects.cpp: creation of the frame's brushes and pen with their
// fixed colours (COLORREF 0x00BBGGRR).
#include "render/DrawingObjects.h"

HBRUSH backgroundBrush = nullptr;
HBRUSH solvedBrush = nullptr;
HPEN outlinePen = nullptr;
HBRUSH nullBrush = nullptr;
HBRUSH Palette[PaletteSize] = {};

namespace {
constexpr COLORREF PaletteColours[PaletteSize] = {
    0x001111F5,  // red
    0x000079E6,  // orange
    0x0032F532,  // green
    0x00F53232,  // blue
    0x0000F5F5,  // yellow
    0x00000005,  // near-black
    0x006E6E6E,  // grey
};
}  // namespace

void CreateDrawingObjects() {
  backgroundBrush = CreateSolidBrush(0x0040C040);
  nullBrush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  solvedBrush = CreateSolidBrush(0x00C00000);
  for (int i = 0; i < PaletteSize; ++i) Palette[i] = CreateSolidBrush(PaletteColours[i]);
  outlinePen = CreatePen(PS_SOLID, 0, 0x00000000);
}
