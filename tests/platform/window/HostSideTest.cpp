// HostSideTest.cpp: accelerator tables, the host's questions (foreground
// title, captioned controls) and the link to a peer device.
#include "platform/Resource.h"
#include "tests/platform/window/WindowTestSupport.h"

using namespace wmtest;

namespace {

// Exercises accelerator lookup from an in-memory resource, the device's questions about captions
// and the foreground title, and the link to a peer device in both directions. The tests build
// windows, feed keys or call the device functions directly, and read the outcome from return
// values and the message log. The peer is played by two callbacks that write what they were asked
// into one global record, which the link test then inspects. That test installs the link, uses it
// and removes it again before it finishes.
class HostSideTest : public WindowTest {};

// Ctrl+A, Ctrl+Shift+B, then Ctrl+Q marked last; the entry after the mark
// lies beyond the table's end.
const BYTE acceleratorBytes[] = {
    0x0B, 0x00, 0x41, 0x00, 0xA3, 0x9C, 0x00, 0x00,  // FVIRTKEY|FNOINVERT|FCONTROL 'A' -> 40099
    0x0F, 0x00, 0x42, 0x00, 0x02, 0x00, 0x00, 0x00,  // ... |FSHIFT 'B' -> 2
    0x8B, 0x00, 0x51, 0x00, 0x01, 0x00, 0x00, 0x00,  // last: Ctrl 'Q' -> 1
    0x01, 0x00, 0x5A, 0x00, 0x09, 0x00, 0x00, 0x00,  // beyond the end: 'Z' -> 9
};
// The size passed on covers all 32 bytes, so only the 0x80 flag in the third record tells the
// loader to stop before 'Z'. The entry is stored under 3, which is why asking for 4 yields null.
const ResourceEntry entries[] = {{RT_ACCELERATOR, 3, acceleratorBytes, sizeof acceleratorBytes}};
const ResourceModule testModule = {entries, 1};

TEST_F(HostSideTest, AcceleratorsMatchKeyAndModifiersExactly) {
  HACCEL table = LoadAcceleratorsW(InstanceOf(testModule), MAKEINTRESOURCE(3));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(LoadAcceleratorsW(InstanceOf(testModule), MAKEINTRESOURCE(4)), nullptr);
  HWND w = Make(WS_VISIBLE, 0, 0, 240, 320);
  SetFocus(w);
  // Ctrl+Shift+A and Ctrl+Alt+A must fail although Ctrl+A is in the table: extra modifiers count
  // as a mismatch. Plain 'Z' would give command 9 if the table were read past its end mark.
  struct Case {
    int key;
    unsigned modifiers;
    int command;  // 0: not translated
  } cases[] = {
      {'A', device::ModCtrl, 40099},
      {'A', 0, 0},
      {'A', device::ModCtrl | device::ModShift, 0},
      {'A', device::ModCtrl | device::ModAlt, 0},
      {'B', device::ModCtrl | device::ModShift, 2},
      {'Q', device::ModCtrl, 1},
      {'Z', 0, 0},
  };
  for (const Case& c : cases) {
    Log().clear();
    Push(device::InputKind::KeyDown, 0, 0, c.key, c.modifiers);
    MSG msg = Next();
    ASSERT_EQ(msg.hwnd, w);
    // The command is sent, not posted, so it is already in the log when the call returns, without
    // any dispatch.
    int translated = TranslateAcceleratorW(msg.hwnd, table, &msg);
    std::vector<Logged> commands = LoggedOf(WM_COMMAND);
    if (c.command) {
      EXPECT_EQ(translated, 1) << c.key;
      ASSERT_EQ(commands.size(), 1u) << c.key;
      EXPECT_EQ(commands[0].hwnd, w);
      // The high word 1 marks a command that came from an accelerator. 40099 is above 32767, so it
      // survives only if the id is handled as an unsigned 16-bit value.
      EXPECT_EQ(commands[0].wParam, MAKEWPARAM(static_cast<WORD>(c.command), 1));
      EXPECT_EQ(commands[0].lParam, 0);
    } else {
      EXPECT_EQ(translated, 0) << c.key;
      EXPECT_TRUE(commands.empty()) << c.key;
    }
    // Drains the release and whatever else is pending, so that the next round's Next() returns its
    // own key-down.
    Push(device::InputKind::KeyUp, 0, 0, c.key, 0);
    RunUntilIdle();
  }
}

TEST_F(HostSideTest, FindCaptionAsksVisibleButtonsTopmostFirst) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = L"BUTTON";
  RegisterClassW(&wc);  // the shell may have registered it already
  HWND main = Make(WS_VISIBLE, 0, 0, 240, 320);
  // Without WS_CHILD the parent argument makes main the owner. The button also starts hidden,
  // because WS_VISIBLE is missing.
  HWND low = CreateWindowExW(0, L"BUTTON", L"Go", BS_PUSHLIKE, 0, 0, 120, 20, main, nullptr, nullptr, nullptr);
  HWND high =
      CreateWindowExW(0, L"BUTTON", L"Go", WS_CHILD | WS_VISIBLE, 40, 100, 20, 30, main, nullptr, nullptr, nullptr);
  ASSERT_NE(low, nullptr);
  ASSERT_NE(high, nullptr);
  POINT centre;
  // The owned button lies above the main window and its children.
  ShowWindow(low, SW_SHOW);
  ASSERT_TRUE(device::FindCaption(L"Go", &centre));
  // The centre is in screen coordinates: 0 + 120 / 2 = 60 and 0 + 20 / 2 = 10.
  EXPECT_EQ(centre.x, 60);
  EXPECT_EQ(centre.y, 10);
  ShowWindow(low, SW_HIDE);
  ASSERT_TRUE(device::FindCaption(L"Go", &centre));
  // With the owned button hidden, the search falls through to the child: 40 + 20 / 2 = 50 and 100
  // + 30 / 2 = 115.
  EXPECT_EQ(centre.x, 50);
  EXPECT_EQ(centre.y, 115);
  EXPECT_FALSE(device::FindCaption(L"Stop", &centre));
  DestroyWindow(low);
}

TEST_F(HostSideTest, ForegroundTitleFollowsActivationAndRenaming) {
  HWND w = Make(WS_VISIBLE, 0, 0, 240, 320, nullptr, 0, L"First");
  WCHAR title[32];
  // The result counts characters without the terminator, 5 for "First".
  EXPECT_EQ(device::ForegroundTitle(title, 32), 5);
  EXPECT_STREQ(title, L"First");
  // The counter runs on across tests and creating the window may have raised it, so only the
  // change from here on counts.
  int notices = foregroundNotices;
  SetWindowTextW(w, L"Second");
  EXPECT_GT(foregroundNotices, notices);
  device::ForegroundTitle(title, 32);
  EXPECT_STREQ(title, L"Second");
}

struct FakePeer {
  std::wstring askedClass, askedTitle;
  DWORD foregrounded = 0;
};
FakePeer peer;

// The answer depends on the class alone: 77 for "Remote", 0 for not found. Null names are stored
// as empty strings, because a std::wstring can't be built from null.
DWORD PeerFind(void*, LPCWSTR className, LPCWSTR title) {
  peer.askedClass = className ? className : L"";
  peer.askedTitle = title ? title : L"";
  return peer.askedClass == L"Remote" ? 77 : 0;
}

bool PeerForeground(void*, DWORD window) {
  peer.foregrounded = window;
  return true;
}

TEST_F(HostSideTest, WindowsOfAPeerDeviceAreFoundAndBroughtForward) {
  device::PeerLink link = {PeerFind, PeerForeground, nullptr};
  device::SetPeerLink(&link);
  HWND local = Make(0, 0, 0, 10, 10, nullptr, 0, L"Local");
  EXPECT_EQ(FindWindowW(LogClass(), L"Local"), local);
  // A local match settles the search, so the peer was not asked and its record is still empty.
  EXPECT_TRUE(peer.askedClass.empty());

  HWND remote = FindWindowW(L"Remote", L"Title");
  ASSERT_NE(remote, nullptr);
  EXPECT_EQ(peer.askedTitle, L"Title");
  EXPECT_FALSE(ShowWindow(remote, SW_SHOW));
  // Setting the lowest bit of the handle must not change which window is meant. The peer receives
  // its own id, 77, and not the local handle that stands for it.
  EXPECT_TRUE(SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(remote) | 1)));
  EXPECT_EQ(peer.foregrounded, 77u);
  EXPECT_EQ(FindWindowW(L"Elsewhere", nullptr), nullptr);
  // Unhooks the fake peer, so that lookups in later tests don't reach it.
  device::SetPeerLink(nullptr);

  // The other direction: a peer asks this device.
  DWORD id = device::FindWindowForPeer(LogClass(), L"Local");
  ASSERT_NE(id, 0u);
  EXPECT_EQ(device::FindWindowForPeer(LogClass(), L"Nobody"), 0u);
  // Shows the window without activating it, so the foreground check below can only succeed through
  // the peer's request.
  ShowWindow(local, SW_SHOWNA);
  EXPECT_TRUE(device::SetForegroundForPeer(id));
  EXPECT_EQ(GetForegroundWindow(), local);
  DestroyWindow(local);
  // An id handed to a peer must stop working once its window is destroyed.
  EXPECT_FALSE(device::SetForegroundForPeer(id));
}

}  // namespace
