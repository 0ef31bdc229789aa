// ShellFixture.cpp: the device start-up for the shell tests and the helpers
// of ShellFixture.h.
#include "tests/platform/shell/ShellFixture.h"

#include <deque>

#include "platform/shell/ShellInternal.h"
#include "tests/support/TestDevice.h"

namespace shelltest {
namespace {

// Run one per idle call, front first. SetIdleSteps replaces the whole list, so steps an earlier
// test left over do not leak into the next.
std::deque<std::function<void()>> idleSteps;
bool ranOut;

// Handed to the device as its idle callback. With no step left it posts a quit, so that a
// GetMessageW loop ends instead of waiting for input that will not come.
void Idle(void*) {
  if (idleSteps.empty()) {
    ranOut = true;
    PostQuitMessage(99);
    return;
  }
  // Copied and taken off the queue before it runs: a step may start a loop that idles again, or
  // call SetIdleSteps, and must then not meet itself at the front.
  auto step = idleSteps.front();
  idleSteps.pop_front();
  step();
}

void Push(device::InputKind kind, int x, int y) {
  device::InputEvent e{};
  e.kind = kind;
  e.x = x;
  e.y = y;
  ASSERT_TRUE(device::PushInput(e));
}

// Records before the default handling, so messages that DefWindowProcW sends in turn come after
// the one that caused them.
LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  received.push_back(Sent{hwnd, message, wParam, lParam});
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

class DeviceEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    device::HostCallbacks host{};
    host.idle = Idle;
    std::string error;
    ASSERT_TRUE(testsupport::StartDevice(host, nullptr, &error)) << error;
    WNDCLASSW wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.hbrBackground = CreateSolidBrush(OwnerColour);
    wc.lpszClassName = L"ShellTestOwner";
    ASSERT_NE(RegisterClassW(&wc), 0);
  }
};

// Set up during static initialisation, since googletest wants environments added before
// RUN_ALL_TESTS. It owns the object and deletes it.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new DeviceEnvironment);

}  // namespace

std::vector<Sent> received;

void Pump() {
  MSG msg;
  // The guard ends the loop when handling a message keeps producing another, such as a window that
  // invalidates itself while painting.
  for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
    if (msg.message == WM_QUIT) {
      // PM_REMOVE has taken the quit off the queue; it is posted again for the loop it was meant
      // for.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void Press(int x, int y) { Push(device::InputKind::StylusDown, x, y); }
void Move(int x, int y) { Push(device::InputKind::StylusMove, x, y); }
void Release(int x, int y) { Push(device::InputKind::StylusUp, x, y); }

void Tap(int x, int y) {
  Press(x, y);
  Release(x, y);
  Pump();
}

bool CaptionShown(const wchar_t* caption, POINT* centre) {
  POINT p{0, 0};
  bool found = device::FindCaption(caption, &p);
  if (centre) *centre = p;
  return found;
}

void TapCaption(const wchar_t* caption) {
  POINT p;
  // Pending messages may still show or move the control, so they run before its place is looked
  // up.
  Pump();
  ASSERT_TRUE(CaptionShown(caption, &p)) << "no control captioned " << std::wstring(caption).size() << " chars";
  Tap(p.x, p.y);
}

DWORD Pixel(int x, int y) {
  Pump();
  device::Compose();
  return device::Screen()[y * DeviceScreenWidth + x];
}

int CountPixels(const RECT& box, COLORREF colour) {
  Pump();
  device::Compose();
  int n = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) n += device::Screen()[y * DeviceScreenWidth + x] == colour;
  return n;
}

void SetIdleSteps(std::vector<std::function<void()>> steps) {
  idleSteps.assign(steps.begin(), steps.end());
  ranOut = false;
}
bool IdleStepsRanOut() { return ranOut; }

int CountReceived(HWND hwnd, UINT message) {
  int n = 0;
  for (const Sent& s : received) n += s.hwnd == hwnd && s.message == message;
  return n;
}

std::vector<Sent> Commands(HWND hwnd) {
  std::vector<Sent> out;
  for (const Sent& s : received)
    if (s.hwnd == hwnd && s.message == WM_COMMAND) out.push_back(s);
  return out;
}

HWND MakeOwner(int x, int y, int width, int height) {
  return CreateWindowExW(0, L"ShellTestOwner", L"Owner", WS_VISIBLE, x, y, width, height, nullptr, nullptr, nullptr,
                         nullptr);
}

void ShellTest::SetUp() {
  Pump();
  shell::SetPanelUp(false);
  owner = MakeOwner(0, 0, DeviceScreenWidth, DeviceScreenHeight);
  ASSERT_NE(owner, nullptr);
  SetForegroundWindow(owner);
  Pump();
  // Cleared last, so that a test does not count the messages of the owner's creation and
  // activation.
  received.clear();
}

void ShellTest::TearDown() {
  for (HWND h : extra)
    if (IsWindow(h)) DestroyWindow(h);
  if (IsWindow(owner)) DestroyWindow(owner);
  Pump();
  MSG msg;
  // Pump posts a quit again when it meets one, so it is removed here; left behind, it would end
  // the next test's first loop at once.
  PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  received.clear();
}

// Low byte first, higher bits dropped: 0x1234 is stored as 34 12.
Words& Words::W(int v) {
  bytes.push_back(static_cast<uint8_t>(v & 0xFF));
  bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  return *this;
}
Words& Words::D(DWORD v) { return W(static_cast<int>(v & 0xFFFF)).W(static_cast<int>(v >> 16)); }
Words& Words::Text(const char16_t* text) {
  while (*text) W(*text++);
  return W(0);
}
Words& Words::Align() {
  while (bytes.size() % 4) bytes.push_back(0);
  return *this;
}

void Module::Add(int type, int id, std::vector<uint8_t> data) {
  blobs.push_back(std::move(data));
  keys.push_back({static_cast<WORD>(type), static_cast<WORD>(id)});
  // The entries point into blobs and module points into entries, so both are rebuilt after each
  // addition.
  entries.clear();
  for (size_t i = 0; i < blobs.size(); ++i)
    entries.push_back(
        ResourceEntry{keys[i].first, keys[i].second, blobs[i].data(), static_cast<DWORD>(blobs[i].size())});
  module = ResourceModule{entries.data(), static_cast<int>(entries.size())};
}

// Stored without a length or a closing zero, unlike Words::Text: "OK" takes 4 bytes.
void Module::String(int id, const char16_t* text) {
  Words w;
  while (*text) w.W(*text++);
  Add(RT_STRING, id, w.bytes);
}

HINSTANCE Module::Instance() { return InstanceOf(module); }

}  // namespace shelltest
