// SecondPressTest.cpp: a second press while a push button or the taskbar's
// "ok" holds the stylus for a first one (touch input and scripts can press
// twice): the held control lets go without acting, and the press reaches
// the window under it.
#include "platform/shell/ShellInternal.h"
#include "tests/platform/shell/ShellFixture.h"

namespace shelltest {
namespace {

class SecondPress : public ShellTest {};

TEST_F(SecondPress, LetsTheHeldControlGoAndReachesTheWindowUnderIt) {
  HWND button = CreateWindowExW(0, L"BUTTON", L"+", BS_PUSHLIKE, 0, 300, 20, 20, owner, nullptr, nullptr, nullptr);
  extra.push_back(button);
  ShowWindow(button, SW_SHOW);
  SetWindowLongW(owner, GWL_EXSTYLE, GetWindowLongW(owner, GWL_EXSTYLE) | WS_EX_CAPTIONOKBTN);
  shell::RefreshTaskbar();
  POINT ok;
  ASSERT_TRUE(CaptionShown(L"ok", &ok));
  const struct {
    const char* name;
    POINT at;
    POINT face;         // a pixel of the control's face
    COLORREF released;  // its colour when not pressed
  } held[] = {
      {"push button", {10, 310}, {2, 302}, shell::LightFace},
      {"taskbar ok", ok, {ok.x - 12, ok.y - 8}, shell::DarkFace},
  };
  for (const auto& c : held) {
    SCOPED_TRACE(c.name);
    received.clear();
    Press(c.at.x, c.at.y);
    Pump();
    ASSERT_NE(GetCapture(), nullptr) << "the control holds the stylus";
    ASSERT_NE(Pixel(c.face.x, c.face.y), c.released) << "and is drawn pressed";
    Press(120, 150);
    Release(120, 150);
    Pump();
    EXPECT_EQ(CountReceived(owner, WM_LBUTTONDOWN), 1) << "the second press reaches the owner";
    EXPECT_EQ(CountReceived(owner, WM_LBUTTONUP), 1);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(Commands(owner).empty()) << "the control let go without acting";
    EXPECT_EQ(Pixel(c.face.x, c.face.y), c.released);
    Tap(c.at.x, c.at.y);
    EXPECT_EQ(Commands(owner).size(), 1u) << "a tap afterwards works as ever";
  }
}

}  // namespace
}  // namespace shelltest
