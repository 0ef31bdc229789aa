// InputTest.cpp: routing of host input: the window under the stylus or the
// capture window, packed client coordinates, coalesced moves, disabled
// windows, keys to the focus, and the host's close (to the application in
// front) and activation events.
#include "tests/platform/window/WindowTestSupport.h"

using namespace wmtest;
using device::InputKind;

namespace {

// Pushes raw stylus, key and host events into the device and checks which window each resulting
// message is addressed to, and with what coordinates. Messages are collected with Taken, which
// fetches without dispatching, so the window procedure sees only what the system sends to it
// directly. Posted results are therefore found in the returned vector, and sent ones such as
// WM_ACTIVATE in the log. Window positions are chosen so that screen and client coordinates differ
// wherever the conversion matters.
class InputTest : public WindowTest {};

// Takes every posted message (paints are left alone).
std::vector<MSG> Taken() {
  // The loop stops at the first WM_PAINT without storing it. Paints are handed out only after
  // posted messages, so nothing posted is left behind one.
  std::vector<MSG> out;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_PAINT) out.push_back(msg);
  return out;
}

TEST_F(InputTest, StylusGoesToTheTopmostWindowUnderItAndItsChildren) {
  HWND back = Make(WS_VISIBLE, 0, 0, 240, 320);
  HWND front = Make(WS_VISIBLE, 100, 100, 50, 50);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 10, 10, front);
  struct Case {
    int x, y;
    HWND target;
    int cx, cy;
  } cases[] = {
      {120, 130, front, 20, 30}, {112, 115, child, 2, 5}, {5, 5, back, 5, 5},  // a click raises its window: last
  };
  // Client coordinates are relative to the target itself. The child's screen origin is 100 + 10 =
  // 110 both ways, so (112, 115) arrives as (2, 5).
  for (const Case& c : cases) {
    Push(InputKind::StylusDown, c.x, c.y);
    Push(InputKind::StylusUp, c.x, c.y);
    std::vector<MSG> got = Taken();
    ASSERT_EQ(got.size(), 2u) << c.x;
    EXPECT_EQ(got[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(got[0].hwnd, c.target) << c.x;
    EXPECT_EQ(GET_X_LPARAM(got[0].lParam), c.cx);
    EXPECT_EQ(GET_Y_LPARAM(got[0].lParam), c.cy);
    EXPECT_EQ(got[1].message, static_cast<UINT>(WM_LBUTTONUP));
  }
}

TEST_F(InputTest, WithoutCaptureMovesOfAPressReachEachWindowUnderThem) {
  HWND left = Make(WS_VISIBLE, 0, 0, 100, 100);
  HWND right = Make(WS_VISIBLE, 120, 10, 100, 100);
  ASSERT_EQ(GetCapture(), nullptr);
  // Neighbouring moves go to different windows, which keeps them from being merged: one press and
  // four moves give five messages. The last point is the final pixel inside the right window, 219
  // - 120 = 99 and 109 - 10 = 99.
  const struct {
    int x, y;
    HWND target;
    int cx, cy;
  } moves[] = {{50, 60, left, 50, 60}, {150, 70, right, 30, 60}, {20, 30, left, 20, 30}, {219, 109, right, 99, 99}};
  Push(InputKind::StylusDown, 10, 10);
  for (const auto& m : moves) Push(InputKind::StylusMove, m.x, m.y);
  std::vector<MSG> got = Taken();
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].hwnd, left);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i + 1].message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(got[i + 1].hwnd, moves[i].target);
    EXPECT_EQ(GET_X_LPARAM(got[i + 1].lParam), moves[i].cx);
    EXPECT_EQ(GET_Y_LPARAM(got[i + 1].lParam), moves[i].cy);
    // Moves carry the button flag for as long as the stylus is down.
    EXPECT_TRUE(got[i + 1].wParam & MK_LBUTTON);
  }
}

TEST_F(InputTest, CaptureTakesMovesOutsideWithNegativeCoordinates) {
  HWND w = Make(WS_VISIBLE, 50, 60, 100, 100);
  Make(WS_VISIBLE, 0, 0, 40, 40);  // another window under the stylus
  // From here on the window under the stylus no longer matters. Without capture the press at (10,
  // 20) would go to the small window made above.
  SetCapture(w);
  Push(InputKind::StylusDown, 10, 20);
  Push(InputKind::StylusMove, 10, 20);
  Push(InputKind::StylusUp, 300, 400);
  std::vector<MSG> got = Taken();
  ASSERT_EQ(got.size(), 3u);
  for (const MSG& m : got) EXPECT_EQ(m.hwnd, w);
  // 10 - 50 = -40 and 20 - 60 = -40. The coordinates are signed 16-bit halves of lParam; read with
  // LOWORD, -40 would appear as 65496.
  EXPECT_EQ(GET_X_LPARAM(got[1].lParam), -40);
  EXPECT_EQ(GET_Y_LPARAM(got[1].lParam), -40);
  // The release lies far outside the window and is still delivered to it: 300 - 50 = 250 and 400 -
  // 60 = 340.
  EXPECT_EQ(GET_X_LPARAM(got[2].lParam), 250);
  EXPECT_EQ(GET_Y_LPARAM(got[2].lParam), 340);
}

TEST_F(InputTest, MovesCoalesceAndMovesWithTheStylusUpAreDropped) {
  HWND w = Make(WS_VISIBLE, 0, 0, 240, 320);
  Push(InputKind::StylusMove, 5, 5);  // stylus up, no capture: dropped
  Push(InputKind::StylusDown, 10, 10);
  Push(InputKind::StylusMove, 11, 11);
  Push(InputKind::StylusMove, 12, 12);
  Push(InputKind::StylusMove, 13, 14);
  Push(InputKind::StylusUp, 13, 14);
  std::vector<MSG> got = Taken();
  // The three moves shrink to one that holds the newest position, (13, 14). The press and the
  // release are kept apart from it, so three messages remain of the six events.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(got[1].message, static_cast<UINT>(WM_MOUSEMOVE));
  EXPECT_EQ(got[1].hwnd, w);
  EXPECT_EQ(GET_X_LPARAM(got[1].lParam), 13);
  EXPECT_EQ(GET_Y_LPARAM(got[1].lParam), 14);
  EXPECT_EQ(got[2].message, static_cast<UINT>(WM_LBUTTONUP));
}

TEST_F(InputTest, DisabledWindowsTakeNoInput) {
  HWND w = Make(WS_VISIBLE, 0, 0, 240, 320);
  EnableWindow(w, FALSE);
  EXPECT_FALSE(IsWindowEnabled(w));
  Push(InputKind::StylusDown, 10, 10);
  Push(InputKind::StylusUp, 10, 10);
  Push(InputKind::KeyDown, 0, 0, 'A');
  // Input for a disabled window is discarded, not held back: after enabling, only the second 'A'
  // turns up.
  EXPECT_TRUE(Taken().empty());
  EnableWindow(w, TRUE);
  // Sets the focus explicitly, since keys go to the focus window and not to the one under the
  // stylus.
  SetFocus(w);
  Push(InputKind::KeyDown, 0, 0, 'A');
  std::vector<MSG> got = Taken();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].hwnd, w);
  EXPECT_EQ(got[0].wParam, static_cast<WPARAM>('A'));
}

TEST_F(InputTest, AClickActivatesItsWindowButNotAPushButton) {
  HWND main = Make(WS_VISIBLE, 0, 0, 240, 320);
  // An owned top-level window, not a child. It covers the top 20 rows of the main window's left
  // half and carries the style this test is about.
  HWND button = Make(BS_PUSHLIKE, 0, 0, 120, 20, main);
  ShowWindow(button, SW_SHOW);
  HWND other = Make(WS_VISIBLE, 0, 200, 240, 120);
  ASSERT_EQ(GetActiveWindow(), other);
  // This point is below the button's 20 rows and above the other window's top edge at 200, so it
  // hits the main window alone.
  Push(InputKind::StylusDown, 50, 50);
  Push(InputKind::StylusUp, 50, 50);
  // Drops the first click's messages, so that the count below covers the click on the button only.
  Taken();
  EXPECT_EQ(GetActiveWindow(), main);
  Push(InputKind::StylusDown, 10, 10);
  Push(InputKind::StylusUp, 10, 10);
  std::vector<MSG> got = Taken();
  ASSERT_EQ(got.size(), 2u);
  // The button receives both messages of its click, yet activation and focus stay where the first
  // click put them.
  EXPECT_EQ(got[0].hwnd, button);
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(GetFocus(), main);
}

TEST_F(InputTest, HostCloseAndActivationReachTheForegroundWindow) {
  HWND w = Make(WS_VISIBLE, 0, 0, 240, 320);
  // Showing the window may already have logged an activation, which would upset the count of two
  // below.
  Log().clear();
  Push(InputKind::Deactivate, 0, 0);
  Push(InputKind::Activate, 0, 0);
  Push(InputKind::Close, 0, 0);
  std::vector<MSG> got = Taken();
  // Only the close is posted. The activation changes were sent straight to the window procedure,
  // which is why they are looked up in the log.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].message, static_cast<UINT>(WM_CLOSE));
  EXPECT_EQ(got[0].hwnd, w);
  std::vector<Logged> activations = LoggedOf(WM_ACTIVATE);
  ASSERT_EQ(activations.size(), 2u);
  // The state is in the low word; the high word of WM_ACTIVATE tells whether the window is
  // minimised.
  EXPECT_EQ(LOWORD(activations[0].wParam), WA_INACTIVE);
  EXPECT_EQ(LOWORD(activations[1].wParam), WA_ACTIVE);
  EXPECT_EQ(GetActiveWindow(), w);
  DispatchMessageW(&got[0]);  // default processing destroys it
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(InputTest, HostCloseWithAnOwnedWindowInFrontReachesItsOwner) {
  HWND main = Make(WS_VISIBLE, 0, 0, 240, 320);
  // WS_POPUP with a parent argument makes an owned window. It covers its owner completely, as a
  // full-screen dialog does.
  HWND dialog = Make(WS_VISIBLE | WS_POPUP, 0, 0, 240, 320, main);
  SetForegroundWindow(dialog);
  ASSERT_EQ(GetActiveWindow(), dialog);
  Log().clear();
  Push(InputKind::Close, 0, 0);
  std::vector<MSG> got = Taken();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].message, static_cast<UINT>(WM_CLOSE));
  // The close goes to the owner although the dialog is the active window, so closing ends the
  // whole group and not just the dialog.
  EXPECT_EQ(got[0].hwnd, main);
  DispatchMessageW(&got[0]);  // destroying the owner takes what it owns along
  EXPECT_FALSE(IsWindow(dialog));
}

}  // namespace
