// WebHost.cpp: the browser back end. The device and the program run inside
// the page's WebAssembly module; whenever the device is idle the screen goes
// to the page, which draws it at its next animation frame, and the program's
// own message loop sleeps (unwound by Asyncify) until the page has input.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Device.h"
#include "platform/Entry.h"
#include "platform/Resource.h"
#include "platform/Window.h"
#include "platform/host/actions/PlayerActions.h"
#include "platform/host/loop/IdleStep.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/session/SessionLog.h"
#include "platform/host/web/WebClock.h"
#include "platform/host/web/WebMain.h"
#include "platform/host/web/WebPage.h"
#include "platform/host/web/WebPalette.h"
#include "platform/host/web/WebSession.h"
// The page posts input with its own copy of the kinds and modifier bits:
// checked against the device's here (the header is made from host.js).
#include "PageInputCheck.h"
#include "platform/system/Text.h"

namespace {

constexpr char StorageFolder[] = "/device";

// The screen as the canvas takes it: bytes R, G, B, A. A device pixel
// 0x00BBGGRR is already R, G, B in memory; only the alpha byte is set.
DWORD canvasFrame[DeviceScreenWidth * DeviceScreenHeight];
bool framePresented;

// Hands the composed screen to the page when the last composition changed
// it, converting only the part it changed.
void Present() {
  RECT damage{};
  bool changed = device::ComposedDamage(&damage);
  if (!framePresented) {
    damage = {0, 0, DeviceScreenWidth, DeviceScreenHeight};
    changed = true;
  }
  if (!changed) return;
  const DWORD* screen = device::Screen();
  for (int y = damage.top; y < damage.bottom; ++y)
    for (int x = damage.left; x < damage.right; ++x)
      canvasFrame[y * DeviceScreenWidth + x] = screen[y * DeviceScreenWidth + x] | 0xFF000000u;
  framePresented = true;
  web::PagePresent(canvasFrame);
}

// ---- The idle step's side ----

// The page's next input event, when the device takes it at this idle.
bool TakeInput(bool) {
  web::PageInput input;
  if (!web::PagePeekInput(&input)) return false;
  device::InputEvent event{static_cast<device::InputKind>(input.kind), input.x, input.y, input.key,
                           static_cast<unsigned>(input.modifiers)};
  if (!host::HandInput(event)) return false;  // the rest waits for the next idle
  web::PageDropInput();
  return true;
}

// The module sleeps (unwound by Asyncify) until the page has input or the
// time is up; then the step goes on in this same idle.
bool Wait(int waitMs) {
  if (waitMs < 0) web::PageWaitForInput();
  else web::PageWaitForInputFor(waitMs);
  return true;
}

unsigned long NowMs() { return static_cast<unsigned long>(emscripten_get_now()); }

const host::LoopHost loop{TakeInput, Present, Wait, NowMs, nullptr};

// A continued session is replayed before the page is shown anything.
void Idle(void*) { host::IdleStep(loop); }

void ForegroundChanged(void*) {
  static WCHAR title[256];
  static char utf8[1024];
  if (device::ForegroundTitle(title, 256) <= 0 || !sys::WideToUtf8(title, utf8, sizeof utf8) || !utf8[0])
    std::snprintf(utf8, sizeof utf8, "%s", hostnames::programName);
  web::PageSetTitle(utf8);
}

}  // namespace

// The page's buttons for the player's actions: 0 undo, 1 redo, 2 hint,
// 3 solve. Null when the action started, else why not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kelvor_page_action(int which) {
  if (which < 0 || which >= host::PlayerActionCount) return "no such action";
  const char* why = "";
  return host::PerformPlayerAction(static_cast<host::PlayerAction>(which), &why) ? nullptr : why;
}

// Whether the page's button for an action can be pressed now (the page asks
// each time the module goes idle): null when it can, else why not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kelvor_page_action_available(int which) {
  if (which < 0 || which >= host::PlayerActionCount) return "no such action";
  const char* why = "";
  return host::PlayerActionAvailable(static_cast<host::PlayerAction>(which), &why) ? nullptr : why;
}

// What an action that was started and could not go on says: for the page's
// chrome.
EM_JS(void, kelvor_page_action_report, (int which, const char* why), {
  if (Module.page.actionReport) Module.page.actionReport(which, UTF8ToString(why));
});
static void ReportAction(host::PlayerAction action, const char* why) {
  kelvor_page_action_report(static_cast<int>(action), why);
}

namespace web {

int Main() {
  host::SetPlayerActionReport(ReportAction);
  if (const char* refusal = ClockRefusal()) {
    std::fprintf(stderr, "%s\n", refusal);
    PageRefuseSetting("clock");  // Start again goes without it
    return 2;
  }
  // Storage in memory (the module's own file system): the program's files
  // land here and last as long as the page.
  mkdir(StorageFolder, 0700);
  web::StartSession();
  web::UsePagePalette();
  device::DeviceConfig config{};
  config.storageFolder = StorageFolder;
  config.helpFolder = "";
  config.openHelpPage = PageOpenHelp;
  config.host.idle = Idle;
  config.host.foregroundChanged = ForegroundChanged;
  char error[256];
  if (!device::Start(config, error, sizeof error)) {
    std::fprintf(stderr, "%s: the device did not start: %s\n", hostnames::programName, error);
    return 1;
  }
  static WCHAR commandLine[1] = {0};
  int code = WinMain(InstanceOf(moduleResources), nullptr, commandLine, SW_SHOW);
  session::NoteEnd(code);
  // The page keeps showing the last screen under its "ended" notice.
  device::Compose();
  Present();
  // After the loop has slept, main's return value goes nowhere: exit hands
  // the code to the page itself.
  std::exit(code);
}

}  // namespace web
