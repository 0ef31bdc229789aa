// WindowTestSupport.cpp: starts the device once for the test
// process and implements the logging class and queue helpers.
#include "tests/platform/window/WindowTestSupport.h"

#include "tests/support/TestDevice.h"

namespace wmtest {

// Starts one device for the whole test process, registers a window class that logs its messages,
// and provides the helpers the window tests share. Tests create windows through Make, push input,
// pump the queue and read the log; TearDown then clears windows, capture, stylus, queue and log
// for the next test. The two counters are not reset between tests, so a test has to compare them
// with an earlier reading.
int idleCalls;
int foregroundNotices;

namespace {

// Windows created by Make in the running test, which TearDown destroys. A test may destroy some
// itself: destroying a stale handle just returns FALSE.
std::vector<HWND> made;

void Idle(void*) {
  ++idleCalls;
  // The quit message makes GetMessageW return 0, and that is what ends RunUntilIdle.
  PostQuitMessage(0);
}

void ForegroundChanged(void*) { ++foregroundNotices; }

// Logs each message before acting on it. The empty BeginPaint and EndPaint pair validates the
// window; without it the same WM_PAINT would be generated again and again.
LRESULT CALLBACK LogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Log().push_back({hwnd, message, wParam, lParam});
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    EndPaint(hwnd, &paint);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

class Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(testsupport::StartDevice({Idle, ForegroundChanged, nullptr, nullptr, false}, nullptr, &error)) << error;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = LogProc;
    wc.hbrBackground = CreateSolidBrush(LogBrushColour);
    wc.lpszClassName = LogClass();
    ASSERT_NE(RegisterClassW(&wc), 0);
    // The tests run on a bare desktop: the shell's own windows are hidden.
    HWND probe = CreateWindowExW(0, LogClass(), L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // The probe is there only to give the walk over the top-level windows a starting point. It is
    // skipped and then destroyed, and the log entries it caused are cleared.
    for (HWND h = GetWindow(probe, GW_HWNDFIRST); h; h = GetWindow(h, GW_HWNDNEXT))
      if (h != probe) ShowWindow(h, SW_HIDE);
    DestroyWindow(probe);
    Log().clear();
  }
};

// The initialiser registers the environment before main runs. GoogleTest takes ownership of the
// object, so it isn't deleted here.
const auto* environment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

std::vector<Logged>& Log() {
  static std::vector<Logged> log;
  return log;
}

// Returns copies in logging order, which stay usable after the log is cleared or grows.
std::vector<Logged> LoggedOf(UINT message) {
  std::vector<Logged> out;
  for (const Logged& l : Log())
    if (l.message == message) out.push_back(l);
  return out;
}

LPCWSTR LogClass() { return L"WmTestLog"; }

HWND Make(DWORD style, int x, int y, int width, int height, HWND parent, DWORD exStyle, LPCWSTR title) {
  HWND hwnd =
      CreateWindowExW(exStyle, LogClass(), title, style, x, y, width, height, parent, nullptr, nullptr, nullptr);
  made.push_back(hwnd);
  return hwnd;
}

void RunUntilIdle() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) DispatchMessageW(&msg);
}

MSG Next() {
  MSG msg = {};
  // WM_NULL stands for an empty queue, so callers can test the message without a separate flag.
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) msg.message = WM_NULL;
  return msg;
}

void Push(device::InputKind kind, int x, int y, int key, unsigned modifiers) {
  device::InputEvent e = {kind, x, y, key, modifiers};
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_TRUE(device::PushInput(e));
}

DWORD ScreenPixel(int x, int y) {
  // Composes on each call, so the pixel reflects windows moved or drawn since the last one.
  device::Compose();
  return device::Screen()[y * DeviceScreenWidth + x];
}

void Fill(HWND hwnd, COLORREF colour) {
  HDC hdc = GetDC(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(hdc, &client, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, hdc);
}

void WindowTest::TearDown() {
  for (HWND hwnd : made) DestroyWindow(hwnd);
  made.clear();
  // Capture is released before the stylus is lifted at a point far off every window, so that this
  // release doesn't go to a capture window.
  ReleaseCapture();
  // Ends a stylus press a test may have left down.
  Push(device::InputKind::StylusUp, -1000, -1000);
  MSG msg;
  // Paints are validated here instead of dispatched. PM_REMOVE doesn't remove them, so the loop
  // would otherwise never end.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
  Log().clear();
}

}  // namespace wmtest
