// WindowTestSupport.h: the window manager tests' shared fixture: a started
// device, a class whose procedure logs what it receives, and helpers to run
// the queue and read the composed screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Gdi.h"
#include "platform/Window.h"
#include "platform/window/WindowStart.h"

namespace wmtest {

struct Logged {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Every message the logging class receives, oldest first.
std::vector<Logged>& Log();
// Messages of one kind in the log, in order.
std::vector<Logged> LoggedOf(UINT message);
// Called at each idle of the queue; the default posts WM_QUIT so that a
// GetMessageW loop ends once everything is handled.
extern int idleCalls;
extern int foregroundNotices;

// Class "WmTestLog": logs, paints with BeginPaint/EndPaint, else default
// processing. Its brush is a solid colour.
constexpr COLORREF LogBrushColour = RGB(10, 200, 30);
LPCWSTR LogClass();

HWND Make(DWORD style, int x, int y, int width, int height, HWND parent = nullptr, DWORD exStyle = 0,
          LPCWSTR title = L"");
// Handles and empties the queue: every posted message, input and paint.
void RunUntilIdle();
// The next message without removing anything else; WM_NULL when none.
MSG Next();
void Push(device::InputKind kind, int x, int y, int key = 0, unsigned modifiers = 0);
DWORD ScreenPixel(int x, int y);
// Fills the window's whole client area with a colour through GetDC.
void Fill(HWND hwnd, COLORREF colour);

// Destroys the windows a test made, drops queued messages and the log.
class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override;
};

}  // namespace wmtest
