// WinMain.cpp: the program's entry routine: start-up, then the message loop
// that offers every message to accelerator table 3 before dispatching it.
#include "platform/Entry.h"
#include "platform/Resource.h"
#include "platform/Window.h"
#include "resources/ResourceIds.h"
#include "shell/Frame.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  if (!StartInstance(instance, showCommand)) return 0;
  HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCE(res::IDA_MAIN));
  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    if (!TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return static_cast<int>(msg.wParam);
}
