// GtkHost.cpp: the desktop host on the GTK 4 window module: shows the device
// screen, turns the window's events into device input and the player's
// actions, and sleeps in the desktop's main loop whenever the device is idle.
// The idle step calls what every host supplies: take the waiting events,
// present, wait, now.
#include "platform/host/gtk/GtkHost.h"
#include "platform/host/gtk/WindowStatus.h"
#include "platform/host/loop/IdleStep.h"
#include "platform/host/loop/NextMinute.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Device.h"
#include "platform/Entry.h"
#include "platform/Resource.h"
#include "platform/Window.h"
#include "platform/host/KeptPalette.h"
#include "platform/host/actions/KeyMoves.h"
#include "platform/host/actions/PlayerActions.h"
#include "platform/host/gtk/GtkModule.h"
#include "platform/host/gtk/SessionRestart.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/palette/Palettes.h"
#include "platform/host/peer/PeerSocket.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/session/SessionLog.h"
#include "platform/system/Text.h"

namespace host {
namespace {

constexpr int IconSize = 32;

static_assert(gtkwindow::NewSession >= PlayerActionCount && gtkwindow::RestoreSession >= PlayerActionCount,
              "the session actions are numbered after the player actions");
static_assert(gtkwindow::RestartAction == static_cast<int>(PlayerAction::Restart));

struct Desktop {
  const Options* options;
  const gtkwindow::Calls* window;
  Script* script;  // null, or the script still playing
  bool open;
  int stylusX, stylusY;  // the last stylus position handed to the device
  bool foregroundDirty;
  bool solving;               // the last action started was Solve, and it is under way
  Restart restart;            // asked for by New Session or its Undo: done once the program ends
  bool offerRestore;          // this start replaced a session its Undo brings back
  const char* storageFolder;  // where a palette chosen in the preferences is kept
};
Desktop desktop;
const char* helpPage = nullptr;
char helpUri[2048];
pid_t hostProcess;

void Fail(const char* what, const char* detail) {
  char line[2048];
  if (detail && detail[0]) std::snprintf(line, sizeof line, "%s: %s (%s)", hostnames::programName, what, detail);
  else std::snprintf(line, sizeof line, "%s: %s", hostnames::programName, what);
  PrintErrorLine(line);
}

// What the solver's worker (a child process of the host's) has to show in
// the window, sent up a pipe whole: a notice, or how far its table build is.
struct Note {
  int percent;  // -1: text is a notice
  char text[400];
};
int notes[2] = {-1, -1};

void Show(const Note& note) {
  if (!desktop.open) return;
  if (note.percent < 0) desktop.window->notice(note.text);
  else desktop.window->progress(note.percent < 100 ? note.percent : -1, "Building the solver's tables");
}

// In the worker, the note goes up the pipe; in the host, to the window.
void Send(const Note& note) {
  if (getpid() == hostProcess) {
    Show(note);
    return;
  }
  if (notes[1] >= 0 && write(notes[1], &note, sizeof note) != static_cast<ssize_t>(sizeof note)) {
    // The window misses the note; its line is on stderr.
  }
}

void ReadNotes() {
  Note note;
  while (read(notes[0], &note, sizeof note) == static_cast<ssize_t>(sizeof note)) {
    note.text[sizeof note.text - 1] = '\0';
    Show(note);
  }
}

// An action's refusal or notice: a line on stderr, and a toast in the window.
void Say(PlayerAction action, const char* why) {
  char line[512];
  std::snprintf(line, sizeof line, "%s: %s: %s", hostnames::programName, PlayerActionWord(action), why);
  PrintErrorLine(line);
  Note note{-1, {}};
  std::snprintf(note.text, sizeof note.text, "%s: %s", PlayerActionWord(action), why);
  note.text[0] = static_cast<char>(note.text[0] - 'a' + 'A');
  Send(note);
}

void SayProgress(int percent) { Send(Note{percent < 0 ? 0 : percent > 100 ? 100 : percent, {}}); }

// ---- Window, title and icon ----

void ApplyForeground() {
  desktop.foregroundDirty = false;
  static WCHAR title[256];
  static char utf8[1024];
  if (device::ForegroundTitle(title, 256) <= 0 || !sys::WideToUtf8(title, utf8, sizeof utf8) || !utf8[0])
    std::snprintf(utf8, sizeof utf8, "%s", hostnames::programName);
  desktop.window->setTitle(utf8);
  static DWORD pixels[IconSize * IconSize];
  static BYTE opaque[IconSize * IconSize];
  if (!device::ForegroundIcon(IconSize, pixels, opaque)) return;
  static std::uint32_t argb[IconSize * IconSize];
  for (int i = 0; i < IconSize * IconSize; i++) {
    DWORD p = pixels[i];
    argb[i] = (opaque[i] ? 0xFF000000u : 0u) | (GetRValue(p) << 16) | (GetGValue(p) << 8) | GetBValue(p);
  }
  desktop.window->setIcon(argb, IconSize);
}

// The window is made at the device's first idle, so a device that ends
// before it ever waits (a second start on a folder) shows no window.
void OpenWindow() {
  if (helpPage && desktop.options->helpFolder)
    std::snprintf(helpUri, sizeof helpUri, "file://%s/%s", desktop.options->helpFolder, helpPage);
  constexpr int MaxPalettes = 8;
  static const char* paletteNames[MaxPalettes];
  int paletteCount = 0, palette = -1;
  for (; paletteCount < PaletteCount() && paletteCount < MaxPalettes; paletteCount++) {
    paletteNames[paletteCount] = PaletteAt(paletteCount)->name;
    if (PaletteAt(paletteCount) == PaletteInUse()) palette = paletteCount;
  }
  gtkwindow::OpenSettings settings{static_cast<int>(desktop.options->scale),
                                   hostnames::version,
                                   KELVOR_HOMEPAGE,
                                   helpUri,
                                   paletteNames,
                                   paletteCount,
                                   palette};
  if (!desktop.window->openWindow(settings)) {
    Fail("cannot open the desktop window", nullptr);
    std::exit(1);
  }
  desktop.open = true;
  ApplyForeground();
  if (desktop.offerRestore) desktop.window->offerRestore("A new session has started");
}

void Present() {
  static std::uint32_t xrgb[DeviceScreenWidth * DeviceScreenHeight];
  const DWORD* screen = device::Screen();
  for (int i = 0; i < DeviceScreenWidth * DeviceScreenHeight; i++) {
    DWORD p = screen[i];
    xrgb[i] = (GetRValue(p) << 16) | (GetGValue(p) << 8) | GetBValue(p);
  }
  desktop.window->present(xrgb);
}

// What each button can do now, shown in the header bar.
void ShowActions(bool underWay) {
  if (!underWay) desktop.solving = false;
  static gtkwindow::ActionState states[PlayerActionCount];
  for (int i = 0; i < PlayerActionCount; i++) {
    const char* why = "";
    states[i].available = PlayerActionAvailable(static_cast<PlayerAction>(i), &why);
    states[i].why = why;
  }
  desktop.window->showActions(states, PlayerActionCount, desktop.solving);
}

// ---- Input ----

enum class Outcome { Nothing, Woke, Full };

Outcome Push(device::InputKind kind, int x = 0, int y = 0, int key = 0, unsigned modifiers = 0) {
  return HandInput(device::InputEvent{kind, x, y, key, modifiers}) ? Outcome::Woke : Outcome::Full;
}

void Act(PlayerAction action) {
  const char* why = "";
  if (PerformPlayerAction(action, &why)) {
    desktop.solving = action == PlayerAction::Solve;
    return;
  }
  Say(action, why);
}

// Moves within one device pixel are not moves on the device.
Outcome Stylus(device::InputKind kind, int x, int y) {
  if (kind == device::InputKind::StylusMove && x == desktop.stylusX && y == desktop.stylusY) return Outcome::Nothing;
  Outcome outcome = Push(kind, x, y);
  if (outcome == Outcome::Woke) {
    desktop.stylusX = x;
    desktop.stylusY = y;
  }
  return outcome;
}

// The keys that play moves (KeyMoves.h), pressed alone: each plays its
// move; one that cannot be played says why. Taken here with its release,
// whatever came of it; a held key's repeats play nothing more.
int keyMoveDown = 0;

bool TakeKeyMove(const gtkwindow::Event& event) {
  if (event.kind == gtkwindow::EventKind::KeyUp) {
    if (!keyMoveDown || event.key != keyMoveDown) return false;
    keyMoveDown = 0;
    return true;
  }
  KeyMove move;
  if (!KeyMoveOfKey(event.key, event.modifiers, &move)) return false;
  const bool repeat = keyMoveDown == event.key;
  keyMoveDown = event.key;
  const char* why = "";
  if (!repeat && !PerformKeyMove(move, &why)) ReportKeyMove(move, why);
  return true;
}

// One window event as device input. Woke: the device has work (input pushed,
// an action started or a peer request answered); Full: the ring is full and
// the event must be offered again later.
Outcome Handle(const gtkwindow::Event& event) {
  using gtkwindow::EventKind;
  const bool scripted = desktop.script != nullptr;
  switch (event.kind) {
    case EventKind::Peer: return AnswerPeerRequest() ? Outcome::Woke : Outcome::Nothing;
    case EventKind::StylusDown:
      return scripted ? Outcome::Nothing : Stylus(device::InputKind::StylusDown, event.x, event.y);
    case EventKind::StylusMove:
      return scripted ? Outcome::Nothing : Stylus(device::InputKind::StylusMove, event.x, event.y);
    case EventKind::StylusUp:
      return scripted ? Outcome::Nothing : Stylus(device::InputKind::StylusUp, event.x, event.y);
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      if (scripted) return Outcome::Nothing;
      if (TakeKeyMove(event)) return Outcome::Woke;
      return Push(event.kind == EventKind::KeyDown ? device::InputKind::KeyDown : device::InputKind::KeyUp, 0, 0,
                  event.key, event.modifiers);
    case EventKind::Action:
      if (scripted) return Outcome::Nothing;
      if (event.action == gtkwindow::NewSession || event.action == gtkwindow::RestoreSession) {
        // The game ends as at the window's close; the new start follows.
        desktop.restart = event.action == gtkwindow::NewSession ? Restart::Fresh : Restart::Restore;
        return Push(device::InputKind::Close);
      }
      if (event.action < 0 || event.action >= PlayerActionCount) return Outcome::Nothing;
      Act(static_cast<PlayerAction>(event.action));
      return Outcome::Woke;
    case EventKind::Palette: {
      // The colour map is looked up as the windows draw: with every window
      // painted anew, the next frame shows the new colours throughout. The
      // game's input and its log are untouched.
      const Palette* palette = PaletteAt(event.action);
      if (!palette || palette == PaletteInUse()) return Outcome::Nothing;
      if (!ChangePalette(palette, desktop.storageFolder))
        desktop.window->notice("The colours cannot be kept: they are used until the game ends");
      device::RepaintAll();
      return Outcome::Woke;
    }
    case EventKind::Activate: return Push(device::InputKind::Activate);
    case EventKind::Deactivate: return Push(device::InputKind::Deactivate);
    case EventKind::Close: return Push(device::InputKind::Close);
  }
  return Outcome::Nothing;
}

// Hands over the waiting events, without waiting, until the device takes
// no more at this idle (HandInput takes one an idle). True when the device
// has work.
bool TakeEvents() {
  bool woke = false;
  for (const gtkwindow::Event* event; (event = desktop.window->peek());) {
    Outcome outcome = Handle(*event);
    if (outcome == Outcome::Full) break;
    desktop.window->drop();
    if (outcome == Outcome::Woke) woke = true;
  }
  return woke;
}

// ---- The idle step's side ----

void PresentWindow() {
  if (!desktop.open) OpenWindow();
  if (desktop.foregroundDirty) ApplyForeground();
  Present();
  // The puzzle's moves and time in the subtitle, when the line changed.
  const unsigned long now = desktop.window->now();
  if (WindowStatusChanged(now)) {
    char line[160];
    FormatWindowStatus(now, line, sizeof line);
    desktop.window->status(line);
  }
}

bool TakeInput(bool actionWaiting) {
  // A player action under way plays its drag whole, before the desktop's
  // own input; between drags it waits for the player.
  ShowActions(actionWaiting);
  if (desktop.script) {
    desktop.window->wait(0);
    if (TakeEvents()) return true;
    if (RunScriptStep(desktop.script)) return true;
    // The script has ended; the window stays for the user.
    desktop.script = nullptr;
  }
  return TakeEvents();
}

// The events that end the wait are handed over by the next TakeInput.
bool Wait(int waitMs) {
  const unsigned long start = desktop.window->now();
  // The local time's next minute wakes the device too, for its clock.
  const unsigned long minute = MsToNextMinute();
  const bool toMinute = waitMs < 0 || static_cast<unsigned long>(waitMs) > minute;
  desktop.window->wait(toMinute ? static_cast<int>(minute) : waitMs);
  if (desktop.window->peek()) return true;
  const unsigned long waited = desktop.window->now() - start;
  if (toMinute && waited >= minute) return false;
  // The action's time comes with or without input: back to its idle call.
  return !(waitMs >= 0 && waited >= static_cast<unsigned long>(waitMs));
}

unsigned long NowMs() { return desktop.window->now(); }

// A long replay opens the window early and shows how far it is in the
// device screen's place: a bar across its middle, the done part light.
void ReplayProgress(int percent) {
  if (!desktop.open) OpenWindow();
  static std::uint32_t frame[DeviceScreenWidth * DeviceScreenHeight];
  const int width = DeviceScreenWidth * 3 / 4, height = 8;
  const int left = (DeviceScreenWidth - width) / 2, top = (DeviceScreenHeight - height) / 2;
  const int done = left + width * (percent < 0 ? 0 : percent > 100 ? 100 : percent) / 100;
  for (int y = 0; y < DeviceScreenHeight; y++)
    for (int x = 0; x < DeviceScreenWidth; x++) {
      const bool inBar = y >= top && y < top + height && x >= left && x < left + width;
      frame[y * DeviceScreenWidth + x] = !inBar ? 0x202020u : x < done ? 0xC0C0C0u : 0x505050u;
    }
  desktop.window->present(frame);
  desktop.window->wait(0);
}

const LoopHost loop{TakeInput, PresentWindow, Wait, NowMs, ReplayProgress};

// ---- Device callbacks ----

// A continued session is replayed before the window shows anything.
void Idle(void*) { IdleStep(loop); }

void ForegroundChanged(void*) {
  desktop.foregroundDirty = true;
  if (desktop.open) ApplyForeground();
}

void Raise(void*) {
  if (desktop.open) desktop.window->raise();
}

// Called on the peer listener's thread.
void WakeForPeer(void*) { desktop.window->wake(); }

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] ? value : nullptr;
}

}  // namespace

void SetDesktopHelpPage(const char* fileName) { helpPage = fileName; }

void SetDesktopCommandLine(int argc, char** argv) { KeepCommandLine(argc, argv); }

int RunGtkDesktop(const Options& options, const char* storageFolder, Script* script) {
  if (!Variable("DISPLAY") && !Variable("WAYLAND_DISPLAY")) {
    Fail("no display: set DISPLAY or use --headless", nullptr);
    return 1;
  }
  char why[1024];
  desktop = Desktop{};
  desktop.window = LoadGtkWindow(why, sizeof why);
  if (!desktop.window) {
    Fail("cannot load the desktop window: install the Debian packages libgtk-4-1 and libadwaita-1-0, or use --headless",
         why);
    return 1;
  }
  if (!desktop.window->openDisplay(hostnames::programName, hostnames::dataFolder, why, sizeof why)) {
    Fail(why, nullptr);
    return 1;
  }
  desktop.options = &options;
  desktop.storageFolder = storageFolder;
  desktop.script = script;
  desktop.offerRestore = ReplacedSessionKept(storageFolder) && !script;
  hostProcess = getpid();
  SetPlayerActionReport(Say);
  SetPlayerActionProgressReport(SayProgress);
  // Each note is far below the size a pipe writes whole.
  static_assert(sizeof(Note) < 4096);
  if (pipe2(notes, O_CLOEXEC | O_NONBLOCK) == 0) desktop.window->watch(notes[0], ReadNotes);
  StartPeerListener(WakeForPeer, nullptr);

  device::DeviceConfig config{
      storageFolder, options.helpFolder, false, {Idle, ForegroundChanged, Raise, nullptr, false}, nullptr};
  char error[256];
  int code = 1;
  if (device::Start(config, error, sizeof error)) {
    static WCHAR commandLine[1] = {0};
    code = WinMain(InstanceOf(moduleResources), nullptr, commandLine, SW_SHOW);
    session::NoteEnd(code);
    if (desktop.script && ReportUnplayed(*desktop.script)) code = NotPlayedStatus;
  } else {
    Fail("the device did not start", error);
  }
  ClosePeers();
  desktop.window->close();
  desktop.open = false;
  if (code == 0 && !desktop.script && !options.record) RestartSession(desktop.restart, storageFolder);
  SetPlayerActionReport(nullptr);
  SetPlayerActionProgressReport(nullptr);
  return code;
}

}  // namespace host
