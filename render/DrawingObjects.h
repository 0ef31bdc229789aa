// DrawingObjects.h: the brushes and pen the frame is painted with. Created
// once while the game object is built and never deleted.
#pragma once

#include "platform/Gdi.h"

extern HBRUSH backgroundBrush;  // green background of every frame
extern HBRUSH solvedBrush;      // blue background while solved
extern HPEN outlinePen;         // black one-pixel outline of the discs
extern HBRUSH nullBrush;        // stock hollow brush for the disc outlines
// Ball and disc fills by colour index: red, orange, green, blue, yellow,
// near-black, grey.
constexpr int PaletteSize = 7;
extern HBRUSH Palette[PaletteSize];

// Creates all of them; the results are stored unchecked.
void CreateDrawingObjects();
