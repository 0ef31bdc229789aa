// LifetimeTest.cpp: window creation and destruction: WM_CREATE before the
// call returns, failures, the order of destruction and stale handles.
#include "tests/platform/window/WindowTestSupport.h"

using namespace wmtest;

namespace {

// Follows windows from creation to destruction: what is readable inside WM_CREATE, how a creation
// fails, in which order a group of windows goes away, and that old handles stay dead. Two extra
// window procedures serve the creation tests, one refusing WM_CREATE and one copying what it sees
// into globals. The other tests use the logging class and read the order of events from the shared
// log. The last test checks that stored window data, geometry and title searches agree with what
// was set.
class LifetimeTest : public WindowTest {};

// Filled by RecordingCreateProc during the create call and compared by the test after that call
// has returned.
HWND createdInside;
WCHAR titleInside[32];

// Logs before it refuses, so the handle of a window whose creation failed can still be found in
// the log. Returning -1 from WM_CREATE makes CreateWindowExW destroy the window and return null.
LRESULT CALLBACK RefusingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Log().push_back({hwnd, message, wParam, lParam});
  if (message == WM_CREATE) return -1;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK RecordingCreateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    createdInside = hwnd;
    GetWindowTextW(hwnd, titleInside, 32);
    // For WM_CREATE, lParam points to the creation arguments. The last argument of CreateWindowExW
    // comes through as lpCreateParams.
    const CREATESTRUCTW* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    EXPECT_EQ(create->lpCreateParams, reinterpret_cast<LPVOID>(0x1234));
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Ignores the result of the registration, so the duplicate-name check further down calls
// RegisterClassW itself.
void Register(LPCWSTR name, WNDPROC proc) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  RegisterClassW(&wc);
}

TEST_F(LifetimeTest, CreateRunsWmCreateBeforeReturning) {
  Register(L"WmTestCreate", RecordingCreateProc);
  HWND w = CreateWindowExW(0, L"WmTestCreate", L"Title", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                           reinterpret_cast<LPVOID>(0x1234));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(createdInside, w);
  EXPECT_STREQ(titleInside, L"Title");
  // Windows not created through Make are unknown to TearDown, so this one is destroyed here.
  EXPECT_TRUE(DestroyWindow(w));
}

TEST_F(LifetimeTest, CreationFailsCleanly) {
  Register(L"WmTestRefuse", RefusingProc);
  EXPECT_EQ(CreateWindowExW(0, L"NoSuchClass", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  HWND refused = CreateWindowExW(0, L"WmTestRefuse", L"", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(refused, nullptr);
  // The refused window was destroyed and is gone.
  ASSERT_EQ(LoggedOf(WM_DESTROY).size(), 1u);
  // The failed call returned null, so the handle comes from the log. The unknown class before it
  // never got as far as WM_CREATE, which makes entry 0 the refused window.
  EXPECT_FALSE(IsWindow(LoggedOf(WM_CREATE)[0].hwnd));
  // A name is registered once.
  WNDCLASSW wc = {};
  wc.lpfnWndProc = RefusingProc;
  // Differs from the registered name in case only: class names are compared without regard to
  // case, so this counts as a duplicate.
  wc.lpszClassName = L"wmtestrefuse";
  EXPECT_EQ(RegisterClassW(&wc), 0);
}

TEST_F(LifetimeTest, OwnedWindowsGoFirstThenTheWindowThenItsChildren) {
  HWND owner = Make(WS_VISIBLE, 0, 0, 100, 100);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, owner);
  // No WS_CHILD here, so the same parent argument means ownership, and the window is destroyed
  // ahead of its owner instead of after it.
  HWND owned = Make(WS_VISIBLE, 0, 0, 20, 20, owner);
  HWND ownedChild = Make(WS_CHILD, 0, 0, 5, 5, owned);
  Log().clear();
  EXPECT_TRUE(DestroyWindow(owner));

  std::vector<HWND> destroyed;
  for (const Logged& l : LoggedOf(WM_DESTROY)) destroyed.push_back(l.hwnd);
  // The rule applies at each level: the owned window goes first, followed by its own child, then
  // the owner, followed by its child.
  EXPECT_EQ(destroyed, (std::vector<HWND>{owned, ownedChild, owner, child}));
  for (HWND h : {owner, child, owned, ownedChild}) EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(DestroyWindow(owner));
}

TEST_F(LifetimeTest, StaleHandlesNeverReachAReusedSlot) {
  HWND first = Make(0, 0, 0, 10, 10, nullptr, 0, L"first");
  DestroyWindow(first);
  HWND second = Make(0, 0, 0, 10, 10, nullptr, 0, L"second");
  ASSERT_NE(second, nullptr);
  // The new window may take over the old one's storage, but its handle has to differ, or the old
  // handle would reach it.
  EXPECT_NE(first, second);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(ShowWindow(first, SW_SHOW));
  // ShowWindow also returns FALSE for a window that was hidden before, so the result above proves
  // little. That the second window is still hidden shows the call didn't reach it.
  EXPECT_FALSE(IsWindowVisible(second));
  EXPECT_EQ(SendMessageW(first, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"changed")), 0);
  WCHAR text[16];
  GetWindowTextW(second, text, 16);
  EXPECT_STREQ(text, L"second");
}

TEST_F(LifetimeTest, NullAndGarbageHandlesAreIgnored) {
  EXPECT_FALSE(ShowWindow(nullptr, SW_SHOW));
  // Desktop Windows treats a null window here as a request to redraw everything; this
  // implementation rejects it.
  EXPECT_FALSE(InvalidateRect(nullptr, nullptr, FALSE));
  EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(0x7)));
  EXPECT_FALSE(DestroyWindow(reinterpret_cast<HWND>(0x12345670)));
}

TEST_F(LifetimeTest, RecordsReadBack) {
  HWND parent = Make(WS_VISIBLE, 20, 30, 100, 80, nullptr, WS_EX_TOPMOST, L"Parent");
  // For a child window the menu argument holds the control id, 42 here. Make has no parameter for
  // it, hence the direct call.
  HWND child = CreateWindowExW(0, LogClass(), L"", WS_CHILD | WS_VISIBLE, 5, 6, 10, 10, parent,
                               reinterpret_cast<HMENU>(42), nullptr, nullptr);
  EXPECT_EQ(GetDlgItem(parent, 42), child);
  EXPECT_EQ(GetDlgCtrlID(child), 42);
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_EQ(GetWindow(parent, GW_CHILD), child);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE)), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(parent, GWL_EXSTYLE)), static_cast<DWORD>(WS_EX_TOPMOST));
  SetWindowUserData(parent, 99);
  EXPECT_EQ(GetWindowUserData(parent), 99);
  SetWindowLongPtrW(parent, DWL_USER, 1234);
  EXPECT_EQ(GetWindowLongPtrW(parent, DWL_USER), 1234);

  RECT r;
  GetWindowRect(child, &r);
  // A child's position is relative to its parent's client area: 20 + 5 = 25 and 30 + 6 = 36.
  EXPECT_EQ(r.left, 25);
  EXPECT_EQ(r.top, 36);
  GetClientRect(parent, &r);
  // The client area is as large as the window itself, so no frame or caption is taken off the 100
  // by 80.
  EXPECT_EQ(r.right, 100);
  EXPECT_EQ(r.bottom, 80);
  POINT p = {1, 2};
  ClientToScreen(child, &p);
  // 25 + 1 = 26 and 36 + 2 = 38 on the screen. Taking off the parent's origin (20, 30) then gives
  // (6, 8).
  EXPECT_EQ(p.x, 26);
  EXPECT_EQ(p.y, 38);
  ScreenToClient(parent, &p);
  EXPECT_EQ(p.x, 6);
  EXPECT_EQ(p.y, 8);

  EXPECT_EQ(FindWindowW(LogClass(), L"Parent"), parent);
  // A null class name matches windows of any class.
  EXPECT_EQ(FindWindowW(nullptr, L"Parent"), parent);
  EXPECT_EQ(FindWindowW(L"NoSuchClass", nullptr), nullptr);
  SetWindowTextW(parent, L"Renamed");
  EXPECT_EQ(FindWindowW(LogClass(), L"Parent"), nullptr);
  EXPECT_EQ(FindWindowW(LogClass(), L"Renamed"), parent);
}

}  // namespace
