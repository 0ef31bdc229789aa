// ActivationTest.cpp: which shown windows take activation and focus, the
// WM_ACTIVATE pair, the low handle bit, and where activation goes when the
// active window goes away.
#include "tests/platform/window/WindowTestSupport.h"

using namespace wmtest;

namespace {

// Moves activation, focus and capture between windows and checks who ends up with them and who is
// told. A top-level window made visible takes activation at once, so the last one made is the
// active one when a test begins its real step. Messages received by the windows collect in a
// shared log, which the tests counting WM_ACTIVATE clear after their set-up and then read in order
// through LoggedOf.
class ActivationTest : public WindowTest {};

TEST_F(ActivationTest, ShowingActivatesUnlessTheWindowOrCommandSaysNot) {
  // Among the owned rows only those with WS_POPUP or WS_CAPTION activate. The others stay inactive
  // through WS_EX_NOACTIVATE or through the show command.
  struct Case {
    const char* name;
    DWORD style;
    DWORD exStyle;
    bool owned;
    int cmd;
    bool activates;
  } cases[] = {
      {"plain top-level", 0, 0, false, SW_SHOW, true},
      {"plain top-level, show normal", 0, 0, false, SW_SHOWNORMAL, true},
      {"owned push-like button", BS_PUSHLIKE, 0, true, SW_SHOW, false},
      {"owned pop-up", WS_POPUP, 0, true, SW_SHOW, true},
      {"owned with caption", WS_CAPTION, 0, true, SW_SHOW, true},
      {"no-activate", WS_POPUP, WS_EX_NOACTIVATE, false, SW_SHOW, false},
      {"show without activating", 0, 0, false, SW_SHOWNA, false},
      {"show no-activate", 0, 0, false, SW_SHOWNOACTIVATE, false},
  };
  for (const Case& c : cases) {
    HWND main = Make(WS_VISIBLE, 0, 0, 240, 320);
    ASSERT_EQ(GetForegroundWindow(), main) << c.name;
    ASSERT_EQ(GetFocus(), main) << c.name;
    HWND w = Make(c.style, 0, 0, 20, 20, c.owned ? main : nullptr, c.exStyle);
    Log().clear();
    ShowWindow(w, c.cmd);
    EXPECT_TRUE(IsWindowVisible(w)) << c.name;
    EXPECT_EQ(GetForegroundWindow(), c.activates ? w : main) << c.name;
    EXPECT_EQ(GetFocus(), c.activates ? w : main) << c.name;
    // A change of activation is two messages, inactive to main and active to w; when main keeps it
    // there are none.
    EXPECT_EQ(LoggedOf(WM_ACTIVATE).size(), c.activates ? 2u : 0u) << c.name;
    // Both windows go before the next row, so each row starts with its own main window in front.
    DestroyWindow(w);
    DestroyWindow(main);
  }
}

TEST_F(ActivationTest, ActivationSendsInactiveToTheLoserThenActiveToTheGainer) {
  HWND a = Make(WS_VISIBLE, 0, 0, 50, 50);
  HWND b = Make(WS_VISIBLE, 0, 0, 50, 50);
  ASSERT_EQ(GetActiveWindow(), b);
  Log().clear();
  int notices = foregroundNotices;
  // The low bit of the handle names the same window.
  HWND tagged = reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(a) | 1);
  EXPECT_TRUE(SetForegroundWindow(tagged));
  EXPECT_EQ(GetForegroundWindow(), a);
  EXPECT_EQ(GetFocus(), a);
  EXPECT_GT(foregroundNotices, notices);

  std::vector<Logged> activations = LoggedOf(WM_ACTIVATE);
  ASSERT_EQ(activations.size(), 2u);
  EXPECT_EQ(activations[0].hwnd, b);
  EXPECT_EQ(LOWORD(activations[0].wParam), WA_INACTIVE);
  // The lParam names the other window of the pair, here a without the tag bit that the call passed
  // in.
  EXPECT_EQ(activations[0].lParam, reinterpret_cast<LPARAM>(a));
  EXPECT_EQ(activations[1].hwnd, a);
  EXPECT_EQ(LOWORD(activations[1].wParam), WA_ACTIVE);
  EXPECT_EQ(activations[1].lParam, reinterpret_cast<LPARAM>(b));
}

TEST_F(ActivationTest, ActivationPassesToTheOwnerOrTheNextWindow) {
  HWND other = Make(WS_VISIBLE, 0, 0, 50, 50);
  HWND owner = Make(WS_VISIBLE, 0, 0, 50, 50);
  HWND dialog = Make(WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, owner);
  ASSERT_EQ(GetActiveWindow(), dialog);
  // Activation goes to the owner first; only a window without an owner hands it to another
  // top-level window, as the hiding below shows.
  DestroyWindow(dialog);
  EXPECT_EQ(GetActiveWindow(), owner);
  ShowWindow(owner, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), other);
  EXPECT_EQ(GetFocus(), other);
  // The owner still exists but is hidden, so it cannot take over and both activation and focus
  // become null.
  DestroyWindow(other);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(ActivationTest, ForegroundOnADisabledOwnerGoesToItsEnabledDialog) {
  HWND owner = Make(WS_VISIBLE, 0, 0, 50, 50);
  HWND dialog = Make(WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, owner);
  // Made last so that it holds activation; otherwise the dialog might be active already and the
  // redirect would prove nothing.
  HWND other = Make(WS_VISIBLE, 0, 0, 50, 50);
  EnableWindow(owner, FALSE);
  ASSERT_EQ(GetActiveWindow(), other);
  SetForegroundWindow(owner);
  EXPECT_EQ(GetActiveWindow(), dialog);
  EnableWindow(owner, TRUE);
}

TEST_F(ActivationTest, CaptureChangesAreAnnounced) {
  HWND a = Make(WS_VISIBLE, 0, 0, 50, 50);
  HWND b = Make(WS_VISIBLE, 0, 0, 50, 50);
  EXPECT_EQ(SetCapture(a), nullptr);
  EXPECT_EQ(SetCapture(b), a);
  EXPECT_EQ(GetCapture(), b);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  std::vector<Logged> changes = LoggedOf(WM_CAPTURECHANGED);
  // One notice goes to a when b takes the capture and one to b on release. The first SetCapture
  // had no earlier holder to tell.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].hwnd, a);
  EXPECT_EQ(changes[1].hwnd, b);
  // Destroying the holder must also clear the capture, or GetCapture would return a dead handle.
  SetCapture(a);
  DestroyWindow(a);
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
