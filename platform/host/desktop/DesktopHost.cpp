// DesktopHost.cpp: the SDL2 back end: a desktop window that shows the device
// screen scaled up, turns the desktop's mouse, keys and focus into device
// input, and sleeps in SDL_WaitEvent whenever the device is idle.
#include "platform/host/desktop/DesktopHost.h"

#include <SDL.h>  // calls bound at run time by SdlLibrary.cpp

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "platform/Device.h"
#include "platform/Entry.h"
#include "platform/Resource.h"
#include "platform/Window.h"
#include "platform/host/actions/PlayerActions.h"
#include "platform/host/desktop/DesktopLayout.h"
#include "platform/host/desktop/DisplayErrors.h"
#include "platform/host/desktop/MinuteTimer.h"
#include "platform/host/desktop/SdlLibrary.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/peer/PeerSocket.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/session/SessionLog.h"
#include "platform/system/Text.h"

namespace host {
namespace {

constexpr int IconSize = 32;
constexpr Uint8 BorderShade = 0x20;

struct Desktop {
  const Options* options;
  Script* script;  // null, or the script still playing
  SDL_Window* window;
  Uint32 peerEvent;
  Uint32 minuteEvent;  // the local time's next minute: the device's clock may change
  bool stylusDown;
  int stylusX, stylusY;  // the last stylus position handed to the device
  bool foregroundDirty;
  bool held;  // heldEvent did not fit the device's input ring
  SDL_Event heldEvent;
};
Desktop desktop;

// One line on stderr; what it quotes (a display's name, SDL's reason) is
// escaped.
void Fail(const char* what, const char* detail) {
  char line[2048];
  if (detail && detail[0]) std::snprintf(line, sizeof line, "%s (%s)", what, detail);
  else std::snprintf(line, sizeof line, "%s", what);
  PrintMessage(line);
}

// ---- Window, title and icon ----

void ApplyForeground() {
  desktop.foregroundDirty = false;
  static WCHAR title[256];
  static char utf8[1024];
  if (device::ForegroundTitle(title, 256) <= 0 || !sys::WideToUtf8(title, utf8, sizeof utf8) || !utf8[0])
    std::snprintf(utf8, sizeof utf8, "%s", hostnames::programName);
  SDL_SetWindowTitle(desktop.window, utf8);

  static DWORD pixels[IconSize * IconSize];
  static BYTE opaque[IconSize * IconSize];
  if (!device::ForegroundIcon(IconSize, pixels, opaque)) return;
  static Uint32 argb[IconSize * IconSize];
  for (int i = 0; i < IconSize * IconSize; i++) {
    DWORD p = pixels[i];
    argb[i] = (opaque[i] ? 0xFF000000u : 0u) | (GetRValue(p) << 16) | (GetGValue(p) << 8) | GetBValue(p);
  }
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(argb, IconSize, IconSize, 32, IconSize * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(desktop.window, icon);
  SDL_FreeSurface(icon);
}

// The window is made at the device's first idle, so a device that ends
// before it ever waits (a second start on a folder) shows no window.
bool OpenWindow() {
  int scale = desktop.options->scale;
  if (scale <= 0) {
    SDL_Rect usable;
    scale = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? FittingScale(usable.w, usable.h) : 1;
  }
  desktop.window = SDL_CreateWindow(hostnames::programName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    DeviceScreenWidth * scale, DeviceScreenHeight * scale,
                                    SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!desktop.window) return false;
  SDL_SetWindowMinimumSize(desktop.window, DeviceScreenWidth, DeviceScreenHeight);
  ApplyForeground();
  return true;
}

Layout CurrentLayout() {
  int width, height;
  SDL_GetWindowSize(desktop.window, &width, &height);
  return LayoutFor(width, height);
}

// Writes the device screen into the window's surface, nearest-neighbour,
// centred on a dark border.
void Present() {
  SDL_Surface* surface = SDL_GetWindowSurface(desktop.window);
  if (!surface) return;
  SDL_Surface* target = surface;
  if (surface->format->BytesPerPixel != 4) {
    // A display of another depth: draw into a 32-bit surface kept from
    // frame to frame (made again only when the window's size changes).
    static SDL_Surface* conversion = nullptr;
    if (conversion && (conversion->w != surface->w || conversion->h != surface->h)) {
      SDL_FreeSurface(conversion);
      conversion = nullptr;
    }
    if (!conversion)
      conversion = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
    target = conversion;
  }
  if (!target) return;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  const SDL_PixelFormat* format = target->format;
  auto pack = [format](int r, int g, int b) {
    return static_cast<Uint32>((r << format->Rshift) | (g << format->Gshift) | (b << format->Bshift));
  };
  const Uint32 border = pack(BorderShade, BorderShade, BorderShade);
  const Layout layout = LayoutFor(target->w, target->h);
  const int scaledWidth = DeviceScreenWidth * layout.scale, scaledHeight = DeviceScreenHeight * layout.scale;
  const DWORD* screen = device::Screen();
  for (int y = 0; y < target->h; y++) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
    int sy = y - layout.top;
    if (sy < 0 || sy >= scaledHeight) {
      for (int x = 0; x < target->w; x++) row[x] = border;
      continue;
    }
    const DWORD* source = screen + (sy / layout.scale) * DeviceScreenWidth;
    for (int x = 0; x < target->w; x++) {
      int sx = x - layout.left;
      if (sx < 0 || sx >= scaledWidth) {
        row[x] = border;
      } else {
        DWORD p = source[sx / layout.scale];
        row[x] = pack(GetRValue(p), GetGValue(p), GetBValue(p));
      }
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (target != surface) SDL_BlitSurface(target, nullptr, surface, nullptr);
  SDL_UpdateWindowSurface(desktop.window);
}

// ---- Input ----

int VirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  switch (key) {
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    default: return 0;
  }
}

unsigned Modifiers(Uint16 mod) {
  return ((mod & KMOD_CTRL) ? device::ModCtrl : 0u) | ((mod & KMOD_SHIFT) ? device::ModShift : 0u) |
         ((mod & KMOD_ALT) ? device::ModAlt : 0u);
}

enum class Outcome { Nothing, Woke, Full };

Outcome Push(device::InputKind kind, int x = 0, int y = 0, int key = 0, unsigned modifiers = 0) {
  device::InputEvent input{kind, x, y, key, modifiers};
  if (!device::PushInput(input)) return Outcome::Full;
  PlayerInputPushed(input);
  return Outcome::Woke;
}

// ---- The player's actions: keys the program never sees ----

// Ctrl+Z undo, Ctrl+Shift+Z and Ctrl+Y redo, Ctrl+H hint, Ctrl+Enter solve;
// false for any other chord (Alt held included).
bool ActionKey(const SDL_Keysym& key, PlayerAction* action) {
  const Uint16 mod = key.mod;
  if (!(mod & KMOD_CTRL) || (mod & KMOD_ALT)) return false;
  const bool shift = (mod & KMOD_SHIFT) != 0;
  switch (key.sym) {
    case SDLK_z: *action = shift ? PlayerAction::Redo : PlayerAction::Undo; return true;
    case SDLK_y: *action = PlayerAction::Redo; return !shift;
    case SDLK_h: *action = PlayerAction::Hint; return !shift;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: *action = PlayerAction::Solve; return !shift;
    default: return false;
  }
}

// The key of an action pressed last, whose release the program must not see
// either.
SDL_Keycode actionKeyDown = SDLK_UNKNOWN;

// True when event was one of the action keys (taken here, whatever came of
// it): an action that cannot be taken says why on stderr.
bool TakeActionKey(const SDL_Event& event) {
  if (event.type == SDL_KEYUP && actionKeyDown != SDLK_UNKNOWN && event.key.keysym.sym == actionKeyDown) {
    actionKeyDown = SDLK_UNKNOWN;
    return true;
  }
  PlayerAction action;
  if (event.type != SDL_KEYDOWN || !ActionKey(event.key.keysym, &action)) return false;
  actionKeyDown = event.key.keysym.sym;
  if (event.key.repeat) return true;
  const char* why = "";
  if (!PerformPlayerAction(action, &why)) ReportPlayerAction(action, why);
  return true;
}

// Moves within one device pixel are not moves on the device.
Outcome Stylus(device::InputKind kind, int windowX, int windowY) {
  int x, y;
  bool inside = ToDevice(CurrentLayout(), windowX, windowY, &x, &y);
  if (kind == device::InputKind::StylusDown && !inside) return Outcome::Nothing;
  if (kind == device::InputKind::StylusMove && x == desktop.stylusX && y == desktop.stylusY) return Outcome::Nothing;
  Outcome outcome = Push(kind, x, y);
  if (outcome == Outcome::Woke) {
    desktop.stylusX = x;
    desktop.stylusY = y;
  }
  return outcome;
}

// Turns one desktop event into device input. Woke: the device has work
// (input pushed or a peer request answered); Full: the ring is full and the
// event must be offered again later.
Outcome Handle(const SDL_Event& event) {
  if (event.type == desktop.peerEvent) return AnswerPeerRequest() ? Outcome::Woke : Outcome::Nothing;
  if (event.type == desktop.minuteEvent) return Outcome::Woke;
  bool scripted = desktop.script != nullptr;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      if (scripted || event.button.button != SDL_BUTTON_LEFT || desktop.stylusDown) return Outcome::Nothing;
      // A press on the border is not on the device.
      Outcome outcome = Stylus(device::InputKind::StylusDown, event.button.x, event.button.y);
      if (outcome == Outcome::Woke) {
        desktop.stylusDown = true;
        SDL_CaptureMouse(SDL_TRUE);
      }
      return outcome;
    }
    case SDL_MOUSEMOTION:
      if (!desktop.stylusDown) return Outcome::Nothing;
      return Stylus(device::InputKind::StylusMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONUP: {
      if (!desktop.stylusDown || event.button.button != SDL_BUTTON_LEFT) return Outcome::Nothing;
      Outcome outcome = Stylus(device::InputKind::StylusUp, event.button.x, event.button.y);
      if (outcome == Outcome::Woke) {
        desktop.stylusDown = false;
        SDL_CaptureMouse(SDL_FALSE);
      }
      return outcome;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      int key = VirtualKey(event.key.keysym.sym);
      if (scripted) return Outcome::Nothing;
      if (TakeActionKey(event)) return Outcome::Woke;
      if (!key) return Outcome::Nothing;
      return Push(event.type == SDL_KEYDOWN ? device::InputKind::KeyDown : device::InputKind::KeyUp, 0, 0, key,
                  Modifiers(event.key.keysym.mod));
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Push(device::InputKind::Activate);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Push(device::InputKind::Deactivate);
        case SDL_WINDOWEVENT_CLOSE: return Push(device::InputKind::Close);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED: Present(); return Outcome::Nothing;
        default: return Outcome::Nothing;
      }
    default: return Outcome::Nothing;
  }
}

// Offers one event; keeps it when the ring is full. True when the device
// has something to do.
bool Offer(const SDL_Event& event) {
  Outcome outcome = Handle(event);
  if (outcome == Outcome::Full) {
    desktop.held = true;
    desktop.heldEvent = event;
  }
  return outcome != Outcome::Nothing;
}

// While recording, the device takes one input event per idle, as a headless
// replay of the recording hands them over: several at once would let the
// device merge stylus moves and skip the paints between them.
bool OnePerIdle() { return desktop.options->record != nullptr; }

// Hands over what the desktop has already queued, without waiting; one event
// that gives the device work when OnePerIdle (true then).
bool Drain() {
  SDL_Event event;
  for (int i = 0; i < 64 && !desktop.held && SDL_PollEvent(&event); i++)
    if (Offer(event) && OnePerIdle()) return true;
  return false;
}

// ---- Device callbacks ----

void Idle(void*) {
  // A continued session is replayed before the window shows anything.
  if (session::SessionIdle()) return;
  if (!desktop.window && !OpenWindow()) {
    Fail("cannot open the desktop window", SDL_GetError());
    std::exit(1);
  }
  if (desktop.foregroundDirty) ApplyForeground();
  Present();
  // A player action under way plays its drag whole, before the desktop's
  // own input; between drags it waits for the player at most waitMs.
  ActionStep action = PlayerActionsIdle(SDL_GetTicks());
  if (action.pushed) return;
  if (desktop.held) {
    SDL_Event event = desktop.heldEvent;
    desktop.held = false;
    if (Offer(event)) {
      if (!OnePerIdle()) Drain();
      return;
    }
  }
  if (desktop.script) {
    if (Drain()) return;
    if (RunScriptStep(desktop.script)) return;
    // The script has ended; the window stays for the user.
    desktop.script = nullptr;
  }
  for (;;) {
    SDL_Event event;
    if (action.waitMs >= 0) {
      // The action's time comes with or without input: back to its idle call.
      if (!SDL_WaitEventTimeout(&event, action.waitMs)) return;
    } else if (!SDL_WaitEvent(&event)) {
      Fail("waiting for desktop events failed", SDL_GetError());
      std::exit(1);
    }
    if (Offer(event)) break;
  }
  if (!OnePerIdle()) Drain();
}

void ForegroundChanged(void*) {
  desktop.foregroundDirty = true;
  if (desktop.window) ApplyForeground();
}

void Raise(void*) {
  if (!desktop.window) return;
  if (SDL_GetWindowFlags(desktop.window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(desktop.window);
  SDL_RaiseWindow(desktop.window);
}

// Called on the peer listener's thread.
void WakeForPeer(void*) {
  SDL_Event event{};
  event.type = desktop.peerEvent;
  SDL_PushEvent(&event);
}

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] ? value : nullptr;
}

// Only a display that shows the window counts: SDL, left to choose, falls
// back to a driver that draws nowhere when no display answers. So the
// drivers are those the environment names (SDL_VIDEODRIVER as it stands,
// else x11 for DISPLAY and wayland for WAYLAND_DISPLAY; one of the three
// is set). False, with the line to print in why, when none opens.
bool OpenDisplay(char* why, int capacity) {
  const char* x11 = Variable("DISPLAY");
  const char* wayland = Variable("WAYLAND_DISPLAY");
  if (!Variable("SDL_VIDEODRIVER"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
  if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
  char names[512];
  std::snprintf(names, sizeof names, "%s%s%s%s%s", x11 ? "DISPLAY=" : "", x11 ? x11 : "",
                x11 && wayland ? ", " : "", wayland ? "WAYLAND_DISPLAY=" : "", wayland ? wayland : "");
  if (Variable("SDL_VIDEODRIVER"))
    std::snprintf(names, sizeof names, "SDL_VIDEODRIVER=%s", Variable("SDL_VIDEODRIVER"));
  std::snprintf(why, capacity, "no display: %s cannot be opened (%s)", names, SDL_GetError());
  return false;
}

}  // namespace

int RunDesktop(const Options& options, const char* storageFolder, Script* script) {
  if (!Variable("DISPLAY") && !Variable("WAYLAND_DISPLAY") && !Variable("SDL_VIDEODRIVER")) {
    Fail("no display: set DISPLAY or use --headless", nullptr);
    return 1;
  }
  char sdlError[256];
  if (!LoadSdl(sdlLibraryName, sdlError, sizeof sdlError)) {
    Fail("cannot load SDL2 for the desktop window: install the Debian package libsdl2-2.0-0, or use --headless", sdlError);
    return 1;
  }
  // The program decides about closing; the screensaver may run. The window
  // surface is the display's own: a renderer behind it would recreate the
  // window at the first frame and bring in a graphics library for a copy.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A press that also focuses the window is a stylus press all the same.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  char why[1024];
  CatchDisplayErrors(Variable("DISPLAY") != nullptr);
  if (!OpenDisplay(why, sizeof why)) {
    Fail(why, nullptr);
    return 1;
  }
  CatchDisplayErrors(false);
  desktop = Desktop{};
  desktop.options = &options;
  desktop.script = script;
  desktop.peerEvent = SDL_RegisterEvents(1);
  if (desktop.peerEvent != static_cast<Uint32>(-1)) StartPeerListener(WakeForPeer, nullptr);
  desktop.minuteEvent = SDL_RegisterEvents(1);
  if (desktop.minuteEvent != static_cast<Uint32>(-1)) StartMinuteTimer(desktop.minuteEvent);

  device::DeviceConfig config{storageFolder, options.helpFolder, false, {Idle, ForegroundChanged, Raise, nullptr, false}, nullptr};
  char error[256];
  int code = 1;
  if (device::Start(config, error, sizeof error)) {
    static WCHAR commandLine[1] = {0};
    code = WinMain(InstanceOf(moduleResources), nullptr, commandLine, SW_SHOW);
    ForgiveDisplayErrors();
    session::NoteEnd(code);
    if (desktop.script && ReportUnplayed(*desktop.script)) code = NotPlayedStatus;
  } else {
    Fail("the device did not start", error);
  }
  ClosePeers();
  if (desktop.window) SDL_DestroyWindow(desktop.window);
  SDL_Quit();
  return code;
}

}  // namespace host
