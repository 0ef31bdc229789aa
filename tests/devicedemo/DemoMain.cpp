// DemoMain.cpp: the device demo, a small program of its own on the device: a
// window that paints a mark where it is tapped, a menu bar built from the
// demo's record (Paint > Red / Blue, About, Clear, Exit), an "Undo" push
// button beside the window and a modal About dialog with the taskbar's ok.
#include "platform/Entry.h"
#include "platform/Gdi.h"
#include "platform/Resource.h"
#include "platform/Shell.h"
#include "platform/Window.h"
#include "tests/devicedemo/DemoIds.h"

namespace demo {
namespace {

constexpr COLORREF Paper = RGB(255, 250, 220);
constexpr COLORREF Red = RGB(220, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 220);
// Further taps are ignored once 64 marks are held, until Undo or Clear makes room.
constexpr int MaxMarks = 64;
constexpr int MarkSize = 8;

struct Mark {
  int x, y;
  COLORREF colour;
};

HINSTANCE appInstance;
HWND mainWindow;
HWND menuBar;
HWND undoButton;
Mark marks[MaxMarks];
// Only marks[0] to marks[markCount - 1] are live. Change the count through SetMarks, or the
// picture and the Undo button fall out of step with it.
int markCount;
COLORREF ink = Red;

// EndDialog is what lets the modal call in ShowAbout return; the IDOK it waits for comes from the
// caption's ok, as the template has no button of its own.
BOOL CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    EndDialog(dialog, IDOK);
    return TRUE;
  }
  return FALSE;
}

void ShowAbout(HWND owner) {
  HRSRC found = FindResourceW(appInstance, MAKEINTRESOURCE(IDD_ABOUT), MAKEINTRESOURCE(RT_DIALOG));
  if (!found) return;
  auto* dialog = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(appInstance, found)));
  DialogBoxIndirectParamW(appInstance, dialog, owner, AboutProc, 0);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  // BeginPaint also clears the update region; without it WM_PAINT would keep coming.
  HDC hdc = BeginPaint(hwnd, &ps);
  for (int i = 0; i < markCount; ++i) {
    HBRUSH brush = CreateSolidBrush(marks[i].colour);
    // FillRect leaves out the right and bottom edges, so a tap at (100, 50) fills x 96 to 103 and
    // y 46 to 53.
    RECT r{marks[i].x - MarkSize / 2, marks[i].y - MarkSize / 2, marks[i].x + MarkSize / 2, marks[i].y + MarkSize / 2};
    FillRect(hdc, &r, brush);
    DeleteObject(brush);
  }
  EndPaint(hwnd, &ps);
}

// A new mark must be stored before the count is raised to take it in. Lowering the count is enough
// to remove marks: the TRUE has the background erased, so they vanish at the next paint.
void SetMarks(HWND hwnd, int count) {
  markCount = count;
  InvalidateRect(hwnd, nullptr, TRUE);
  ShowWindow(undoButton, markCount > 0 ? SW_SHOW : SW_HIDE);
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // This runs inside CreateWindowExW, before mainWindow is assigned, hence hwnd here.
    case WM_CREATE: {
      SHMENUBARINFO info{};
      info.cbSize = SHMENUBARINFO_SIZE;
      info.hwndParent = hwnd;
      info.nToolBarId = IDR_BAR;
      info.hInstRes = appInstance;
      menuBar = SHCreateMenuBar(&info) ? info.hwndMB : nullptr;
      return 0;
    }
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_LBUTTONDOWN:
      if (markCount < MaxMarks) {
        marks[markCount] = Mark{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), ink};
        SetMarks(hwnd, markCount + 1);
      }
      return 0;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDM_RED: ink = Red; return 0;
        case IDM_BLUE: ink = Blue; return 0;
        case IDM_ABOUT: ShowAbout(hwnd); return 0;
        case IDM_CLEAR: SetMarks(hwnd, 0); return 0;
        case IDM_EXIT: DestroyWindow(hwnd); return 0;
        // The Undo button is created without an id, so its click arrives as command 0, and lParam
        // tells which control sent it.
        case 0:
          if (reinterpret_cast<HWND>(lParam) == undoButton && markCount > 0) SetMarks(hwnd, markCount - 1);
          return 0;
      }
      break;
    case WM_DESTROY:
      DestroyWindow(menuBar);
      // Ends the loop in WinMain: GetMessageW returns 0 for WM_QUIT, whose wParam is this 0.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace
}  // namespace demo

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  using namespace demo;
  // Must be set before the window is created, as WM_CREATE loads the menu bar from this instance.
  appInstance = instance;
  WCHAR title[32];
  LoadStringW(instance, IDS_TITLE, title, 32);
  WNDCLASSW wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MainProc;
  wc.hInstance = instance;
  wc.hbrBackground = CreateSolidBrush(Paper);
  wc.lpszClassName = L"DeviceDemo";
  RegisterClassW(&wc);
  mainWindow =
      CreateWindowExW(0, L"DeviceDemo", title, WS_VISIBLE, 0, 26, 240, 268, nullptr, nullptr, instance, nullptr);
  if (!mainWindow) return 1;
  // Created without WS_VISIBLE because there is no mark to undo yet; SetMarks shows it with the
  // first one.
  undoButton =
      CreateWindowExW(0, L"BUTTON", L"Undo", BS_PUSHLIKE, 180, 268, 56, 22, mainWindow, nullptr, instance, nullptr);
  ShowWindow(mainWindow, showCommand);
  UpdateWindow(mainWindow);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
