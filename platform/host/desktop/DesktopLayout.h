// DesktopLayout.h: where the device screen sits in the desktop window: an
// integer scale, centred, the rest a dark border; and the mapping of window
// positions to device pixels. Used by the desktop back end.
#pragma once

namespace host {

struct Layout {
  int scale;      // device pixel = scale x scale window pixels
  int left, top;  // window position of device pixel (0, 0)
};

// The largest scale whose screen fits width x height (at least 1).
int FittingScale(int width, int height);
// The screen at the largest scale that fits a window of width x height,
// centred in it.
Layout LayoutFor(int windowWidth, int windowHeight);
// The device pixel under window position (x, y), rounding toward minus
// infinity so that positions left of or above the screen stay negative.
// Returns whether the pixel lies on the device screen.
bool ToDevice(const Layout& layout, int x, int y, int* deviceX, int* deviceY);

}  // namespace host
