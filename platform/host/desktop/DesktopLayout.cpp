// DesktopLayout.cpp: integer scaling and letterboxing of the device screen.
#include "platform/host/desktop/DesktopLayout.h"

#include "platform/Base.h"

namespace host {

int FittingScale(int width, int height) {
  int across = width / DeviceScreenWidth, down = height / DeviceScreenHeight;
  int scale = across < down ? across : down;
  return scale < 1 ? 1 : scale;
}

Layout LayoutFor(int windowWidth, int windowHeight) {
  Layout layout;
  layout.scale = FittingScale(windowWidth, windowHeight);
  // A window smaller than the device screen still gets scale 1, so left and top turn negative and
  // the screen is cropped about equally on both sides.
  layout.left = (windowWidth - DeviceScreenWidth * layout.scale) / 2;
  layout.top = (windowHeight - DeviceScreenHeight * layout.scale) / 2;
  return layout;
}

// Plain division truncates toward zero, which would put -1 / 3 in column 0; here (1 + 3 - 1) / 3 =
// 1 gives -1. b must be positive.
static int FloorDivide(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool ToDevice(const Layout& layout, int x, int y, int* deviceX, int* deviceY) {
  *deviceX = FloorDivide(x - layout.left, layout.scale);
  *deviceY = FloorDivide(y - layout.top, layout.scale);
  return *deviceX >= 0 && *deviceX < DeviceScreenWidth && *deviceY >= 0 && *deviceY < DeviceScreenHeight;
}

}  // namespace host
