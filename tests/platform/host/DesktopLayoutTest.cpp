// DesktopLayoutTest.cpp: the desktop window's integer scaling, letterbox and
// the mapping of window positions to device pixels.
#include <gtest/gtest.h>

#include "platform/host/desktop/DesktopLayout.h"

namespace {

TEST(DesktopLayout, ScaleIsTheLargestWholeFactorThatFits) {
  struct Case {
    int width, height, scale;
  };
  const Case cases[] = {
      {1920, 1050, 3},  // height limits: 3 * 320 = 960
      {719, 2000, 2},   // width limits: 3 * 240 = 720 does not fit
      {720, 960, 3},    // exactly fits
      {100, 100, 1},    // never below 1
      {240, 320, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(host::FittingScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST(DesktopLayout, ResizedWindowCentresTheScreenOnABorder) {
  host::Layout layout = host::LayoutFor(600, 700);  // scale 2: 480 x 640
  EXPECT_EQ(layout.scale, 2);
  EXPECT_EQ(layout.left, 60);
  EXPECT_EQ(layout.top, 30);
}

TEST(DesktopLayout, WindowPositionsMapToDevicePixels) {
  const host::Layout layout{2, 60, 30};
  struct Case {
    int x, y, deviceX, deviceY;
    bool inside;
  };
  const Case cases[] = {
      {60, 30, 0, 0, true},                                     // first window pixel of the screen
      {61, 31, 0, 0, true},                                     // same device pixel
      {62, 30, 1, 0, true},        {539, 669, 239, 319, true},  // last window pixel of the screen
      {540, 669, 240, 319, false},                              // right border
      {59, 30, -1, 0, false},                                   // left border: one pixel off, not zero
      {58, 29, -1, -1, false},     {57, 27, -2, -2, false},    {0, 0, -30, -15, false},
  };
  for (const Case& c : cases) {
    int x = 99, y = 99;
    EXPECT_EQ(host::ToDevice(layout, c.x, c.y, &x, &y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(x, c.deviceX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.deviceY) << c.x << "," << c.y;
  }
}

}  // namespace
