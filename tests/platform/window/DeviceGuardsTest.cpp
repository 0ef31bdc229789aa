// DeviceGuardsTest.cpp: details of the window manager a slip would break
// unseen elsewhere: Alt let go alone comes as a system key message, as it
// went down; BeginPaint's erase flag says whether the background still
// needs erasing, as the erase message answered; and a window that is being
// destroyed takes no stylus press, which goes to the window beneath it.
#include "tests/platform/window/WindowTestSupport.h"

using namespace wmtest;
using device::InputKind;

namespace {

class DeviceGuards : public WindowTest {};

TEST_F(DeviceGuards, KeysWithAltAndAltAloneComeAsSystemKeyMessages) {
  HWND w = Make(WS_VISIBLE, 0, 0, 10, 10);
  SetFocus(w);
  const struct {
    InputKind kind;
    int key;
    unsigned modifiers;  // as the host gives them: Alt's own release has Alt up
    UINT message;
  } cases[] = {
      {InputKind::KeyDown, VK_MENU, device::ModAlt, WM_SYSKEYDOWN},
      {InputKind::KeyUp, VK_MENU, 0, WM_SYSKEYUP},
      {InputKind::KeyDown, 'A', device::ModAlt, WM_SYSKEYDOWN},
      {InputKind::KeyUp, 'A', device::ModAlt, WM_SYSKEYUP},
      {InputKind::KeyDown, 'A', 0, WM_KEYDOWN},
      {InputKind::KeyUp, 'A', 0, WM_KEYUP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << (c.kind == InputKind::KeyDown ? " down" : " up"));
    Push(c.kind, 0, 0, c.key, c.modifiers);
    const MSG got = Next();
    EXPECT_EQ(got.message, c.message);
    EXPECT_EQ(got.wParam, static_cast<WPARAM>(c.key));
    EXPECT_EQ(got.hwnd, w);
  }
}

// A class whose erase message answers eraseAnswer and whose paint keeps
// BeginPaint's erase flag.
LRESULT eraseAnswer;
int erases;
BOOL eraseFlag;
LRESULT CALLBACK EraseProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    ++erases;
    return eraseAnswer;
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    eraseFlag = paint.fErase;
    EndPaint(hwnd, &paint);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(DeviceGuards, BeginPaintsEraseFlagFollowsWhatTheEraseAnswered) {
  static const bool registered = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = EraseProc;
    wc.lpszClassName = L"WmTestErase";
    return RegisterClassW(&wc) != 0;
  }();
  ASSERT_TRUE(registered);
  HWND w = CreateWindowExW(0, L"WmTestErase", L"", WS_VISIBLE, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  RunUntilIdle();
  const struct {
    BOOL erase;      // asked for with the repaint
    LRESULT answer;  // of the erase message: nonzero, it erased
    int erases;
    BOOL flag;
  } cases[] = {{TRUE, 0, 1, TRUE}, {TRUE, 1, 1, FALSE}, {FALSE, 0, 0, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "erase " << c.erase << ", answered " << c.answer);
    eraseAnswer = c.answer;
    erases = 0;
    eraseFlag = 2;
    InvalidateRect(w, nullptr, c.erase);
    RunUntilIdle();
    EXPECT_EQ(erases, c.erases);
    EXPECT_EQ(eraseFlag, c.flag);
  }
  DestroyWindow(w);
}

// The windows that took a press while one of them was being destroyed.
std::vector<HWND> pressed;
LRESULT CALLBACK PressWhileDestroyedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    // The owner is being destroyed, its owned windows first: a press on
    // the owner comes now, and is handled at once.
    Push(InputKind::StylusDown, 70, 70);
    Push(InputKind::StylusUp, 70, 70);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
      if (msg.message == WM_LBUTTONDOWN) pressed.push_back(msg.hwnd);
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(DeviceGuards, AWindowBeingDestroyedTakesNoPressMeantForIt) {
  static const bool registered = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = PressWhileDestroyedProc;
    wc.lpszClassName = L"WmTestPressWhileDestroyed";
    return RegisterClassW(&wc) != 0;
  }();
  ASSERT_TRUE(registered);
  HWND back = Make(WS_VISIBLE, 0, 0, 240, 320);
  HWND owner = Make(WS_VISIBLE, 50, 50, 100, 100);
  HWND owned = CreateWindowExW(0, L"WmTestPressWhileDestroyed", L"", WS_VISIBLE, 200, 200, 20, 20, owner, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(owned, nullptr);
  RunUntilIdle();
  pressed.clear();
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owned));
  EXPECT_EQ(pressed, std::vector<HWND>{back});
}

}  // namespace
