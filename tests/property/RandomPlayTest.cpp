// RandomPlayTest.cpp: tens of thousands of seeded random input sequences
// played through the device in this process, each from the state right after
// start-up; after every input the invariants of PlayInvariants.h must hold,
// nothing may have been allocated on the heap, and nothing may crash or hang.
// At its end the game must still answer: About and pop-ups close, and a drag
// beside the drum turns the view.
//
// Each sequence runs in a child forked at the first idle call, so every one
// starts from the same fresh game and a crash or a quit ends only its own
// sequence; quitting (Ctrl+Q, Quit > Yes, the close request) is part of the
// random alphabet and must end the program's loop with 0.
//
//   KELVOR_PLAY_SEED=S       first sequence's seed (sequence i plays S + i)
//   KELVOR_PLAY_SEQUENCES=N  how many sequences
//   KELVOR_PLAY_TRACE=1      print every input as a script line on stderr
//
// A failure names its seed; KELVOR_PLAY_SEED=S KELVOR_PLAY_SEQUENCES=1
// KELVOR_PLAY_TRACE=1 test_property plays that sequence alone and shows it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"
#include "shell/ShellState.h"
#include "tests/property/PlayInvariants.h"
#include "tests/support/HeapCounter.h"
#include "tests/support/ProgramRun.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build runs at a fraction of the speed; its share is memory
// faults, and a tenth of the sequences still reaches every screen.
constexpr long DefaultSequences = 2000;
#else
constexpr long DefaultSequences = 20000;
#endif
constexpr std::uint64_t DefaultSeed = 20261222;
constexpr int ChildSeconds = 20;  // a sequence still running then has hung

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !text[0]) return fallback;
  char* end = nullptr;
  long value = std::strtol(text, &end, 0);
  if (*end != '\0' || value < 0) {
    std::fprintf(stderr, "%s: '%s' is not a whole number >= 0\n", name, text);
    std::exit(2);
  }
  return value;
}

// splitmix64: small, fast and good enough to pick inputs.
struct Random {
  std::uint64_t state;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
};

// ---- One sequence, in the child ----

bool inChild;
bool trace;
std::uint64_t seed;
Random rng;
int stepsLeft;
int stepNumber;
long allocationsAtStart;  // the heap count when the sequence began
int lastX = 120, lastY = 160;
device::InputEvent pending;  // the second half of a tap or a key
bool hasPending;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "random play: seed %" PRIu64 ", input %d: %s\n", seed, stepNumber, what);
  _exit(1);
}

void Push(const device::InputEvent& e) {
  if (!device::PushInput(e)) Fail("the device's input ring is full");
}

const char* const Captions[] = {"New", "Shuffle", "Help", "About", "Quit", "Yes", "No", "Full", "+", "ok"};

// A visible control's centre, or false when the one picked is not shown.
bool CaptionPoint(int* x, int* y) {
  const char* caption = Captions[rng.Below(sizeof Captions / sizeof Captions[0])];
  WCHAR text[16];
  int n = 0;
  for (; caption[n]; ++n) text[n] = static_cast<WCHAR>(caption[n]);
  text[n] = 0;
  POINT centre{};
  if (!device::FindCaption(text, &centre)) return false;
  *x = centre.x;
  *y = centre.y;
  if (trace) std::fprintf(stderr, "# \"%s\"\n", caption);
  return true;
}

// A ball's projected centre on the screen, a little off at times.
void BallPoint(int* x, int* y) {
  const Shape& ball = shapes[rng.Below(BallCount)];
  POINT p{ball.screenX[0] + rng.Between(-3, 3), ball.screenY[0] + rng.Between(-3, 3)};
  ClientToScreen(mainWindow, &p);
  *x = p.x < 0 ? 0 : p.x > DeviceScreenWidth - 1 ? DeviceScreenWidth - 1 : p.x;
  *y = p.y < 0 ? 0 : p.y > DeviceScreenHeight - 1 ? DeviceScreenHeight - 1 : p.y;
}

// Where a press lands: a ball, a control, the bars, anywhere on the screen.
void PressPoint(int* x, int* y) {
  switch (rng.Below(8)) {
    case 0:
    case 1:
    case 2: BallPoint(x, y); return;
    case 3:
    case 4:
      if (CaptionPoint(x, y)) return;
      [[fallthrough]];
    case 5:
      *x = rng.Below(DeviceScreenWidth);
      *y = rng.Below(2) ? rng.Below(26) : DeviceScreenHeight - 1 - rng.Below(26);
      return;
    default: *x = rng.Below(DeviceScreenWidth); *y = rng.Below(DeviceScreenHeight);
  }
}

// Where a move or a release goes: near the last point, anywhere on the
// screen, or far off it (only a captured stylus reports there).
void TravelPoint(int* x, int* y) {
  switch (rng.Below(6)) {
    case 0:
      *x = rng.Between(-32768, 32767);
      *y = rng.Between(-32768, 32767);
      return;
    case 1:
      *x = rng.Between(-400, 640);
      *y = rng.Between(-400, 720);
      return;
    case 2:
      *x = rng.Below(DeviceScreenWidth);
      *y = rng.Below(DeviceScreenHeight);
      return;
    default: *x = lastX + rng.Between(-30, 30); *y = lastY + rng.Between(-30, 30);
  }
}

void Stylus(device::InputKind kind, int x, int y) {
  static const char* const names[] = {"down", "move", "up"};
  if (trace) std::fprintf(stderr, "%s %d %d\n", names[static_cast<int>(kind)], x, y);
  lastX = x;
  lastY = y;
  Push({kind, x, y, 0, 0});
}

void Key() {
  static const struct {
    int key;
    unsigned modifiers;
    const char* chord;
  } keys[] = {
      {'A', device::ModCtrl, "ctrl+a"},   {'A', device::ModCtrl, "ctrl+a"}, {'Q', device::ModCtrl, "ctrl+q"},
      {VK_ESCAPE, 0, "escape"},           {VK_RETURN, 0, "return"},         {'A', 0, "a"},
      {'Q', device::ModShift, "shift+q"}, {'S', device::ModAlt, "alt+s"},   {'7', device::ModCtrl, "ctrl+7"},
  };
  // Ctrl+Q ends the game; it comes up rarely so most sequences run their length.
  int pick = rng.Below(sizeof keys / sizeof keys[0]);
  if (keys[pick].key == 'Q' && keys[pick].modifiers == device::ModCtrl && rng.Below(4)) pick = 0;
  if (trace) std::fprintf(stderr, "key %s\n", keys[pick].chord);
  Push({device::InputKind::KeyDown, 0, 0, keys[pick].key, keys[pick].modifiers});
  pending = {device::InputKind::KeyUp, 0, 0, keys[pick].key, keys[pick].modifiers};
  hasPending = true;
}

void NextInput() {
  int x, y;
  int roll = rng.Below(100);
  if (roll < 22) {
    PressPoint(&x, &y);
    Stylus(device::InputKind::StylusDown, x, y);
  } else if (roll < 52) {
    TravelPoint(&x, &y);
    Stylus(device::InputKind::StylusMove, x, y);
  } else if (roll < 64) {
    if (rng.Below(3)) {
      x = lastX;
      y = lastY;
    } else {
      TravelPoint(&x, &y);
    }
    Stylus(device::InputKind::StylusUp, x, y);
  } else if (roll < 84) {
    // A tap: press now, release at the same point next time.
    if (!CaptionPoint(&x, &y)) PressPoint(&x, &y);
    if (trace) std::fprintf(stderr, "tap %d %d\n", x, y);
    bool traced = trace;
    trace = false;
    Stylus(device::InputKind::StylusDown, x, y);
    trace = traced;
    pending = {device::InputKind::StylusUp, x, y, 0, 0};
    hasPending = true;
  } else if (roll < 91) {
    Key();
  } else if (roll < 99) {
    bool on = rng.Below(2);
    if (trace) std::fprintf(stderr, "%s\n", on ? "activate" : "deactivate");
    Push({on ? device::InputKind::Activate : device::InputKind::Deactivate, 0, 0, 0, 0});
  } else {
    if (trace) std::fprintf(stderr, "close\n");
    Push({device::InputKind::Close, 0, 0, 0, 0});
  }
}

void CheckState() {
  if (const char* why = play::BrokenInvariant()) Fail(why);
  if (heapcount::Allocations() != allocationsAtStart) Fail("the heap was used after start-up (call stack above)");
}

// After the random inputs, whatever they left behind, a player can always
// go on: focus back, the stylus lifted, About closed with "ok", a pop-up
// closed by a tap beside it, and then a drag beside the drum must turn the
// view. One input a call; true once the check is over.
int recoveryStep;
int aboutTaps;
float pitchBefore;

bool Recover() {
  const int x = 3;  // left of the drum in every view and screen mode
  POINT ok{};
  static const WCHAR okText[] = {'o', 'k', 0};
  switch (recoveryStep++) {
    case 0: Push({device::InputKind::Activate, 0, 0, 0, 0}); return false;
    case 1: Push({device::InputKind::StylusUp, lastX, lastY, 0, 0}); return false;
    case 2:
      if (device::FindCaption(okText, &ok)) {
        if (++aboutTaps > 3) Fail("\"ok\" is still shown after three taps");
        Push({device::InputKind::StylusDown, ok.x, ok.y, 0, 0});
        pending = {device::InputKind::StylusUp, ok.x, ok.y, 0, 0};
        hasPending = true;
        recoveryStep = 2;  // look again once it is released
        return false;
      }
      Push({device::InputKind::StylusDown, x, 150, 0, 0});
      return false;
    case 3: Push({device::InputKind::StylusUp, x, 150, 0, 0}); return false;
    case 4:
      pitchBefore = puzzleGame.viewPitch;
      Push({device::InputKind::StylusDown, x, 190, 0, 0});
      return false;
    case 5: Push({device::InputKind::StylusMove, x, 150, 0, 0}); return false;
    case 6: Push({device::InputKind::StylusUp, x, 150, 0, 0}); return false;
    default: {
      float expected = static_cast<float>((static_cast<int>(pitchBefore) + 40) % 360);
      if (puzzleGame.viewPitch != expected) {
        char why[160];
        std::snprintf(why, sizeof why, "afterwards a drag 40 pixels up beside the drum left the pitch at %g, not %g",
                      static_cast<double>(puzzleGame.viewPitch), static_cast<double>(expected));
        Fail(why);
      }
      return true;
    }
  }
}

void PlayStep() {
  CheckState();
  ++stepNumber;
  if (hasPending) {
    hasPending = false;
    Push(pending);
    return;
  }
  if (stepsLeft > 0) {
    --stepsLeft;
    NextInput();
    return;
  }
  if (Recover()) _exit(0);
}

// ---- The sequences, from the parent ----

struct Outcome {
  long played = 0;
  std::vector<std::string> failures;
};
Outcome outcome;
bool ran;

std::string Describe(std::uint64_t s, int status) {
  std::string what = "seed " + std::to_string(s) + ": ";
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    what += sig == SIGALRM ? "still running after " + std::to_string(ChildSeconds) + " s"
                           : std::string("killed by signal ") + strsignal(sig);
  } else {
    what += "ended with status " + std::to_string(WEXITSTATUS(status)) + " (its message is above)";
  }
  return what;
}

// Forks one child per sequence, a few at a time, and collects how each
// ended. A child returns from here into the device and plays its sequence.
bool RunSequences() {
  const std::uint64_t first = static_cast<std::uint64_t>(EnvNumber("KELVOR_PLAY_SEED", DefaultSeed));
  const long count = EnvNumber("KELVOR_PLAY_SEQUENCES", DefaultSequences);
  trace = EnvNumber("KELVOR_PLAY_TRACE", 0) != 0;
  // Sequences are independent, so any number of them may run at once; a few
  // per core keep the cores busy while the children start and end.
  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  const size_t workers = cores < 1 ? 4 : cores > 4 ? 16 : static_cast<size_t>(4 * cores);
  std::vector<std::pair<pid_t, std::uint64_t>> running;
  long next = 0;
  std::fflush(stdout);
  std::fflush(stderr);
  heapcount::ReportFirst(false);
  while (next < count || !running.empty()) {
    if (next < count && running.size() < workers) {
      std::uint64_t s = first + static_cast<std::uint64_t>(next++);
      pid_t child = fork();
      if (child == 0) {
        inChild = true;
        seed = s;
        rng = Random{s};
        // The program's own random source too, so shuffles repeat.
        crt::srand(static_cast<unsigned>(s));
        stepsLeft = rng.Between(4, 32);
        alarm(ChildSeconds);
        heapcount::ReportFirst(true);
        allocationsAtStart = heapcount::Allocations();
        return true;
      }
      if (child < 0) {
        outcome.failures.push_back(std::string("fork: ") + std::strerror(errno));
        break;
      }
      running.push_back({child, s});
      continue;
    }
    int status = 0;
    pid_t done = wait(&status);
    if (done < 0) break;
    for (size_t i = 0; i < running.size(); ++i) {
      if (running[i].first != done) continue;
      ++outcome.played;
      if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        outcome.failures.push_back(Describe(running[i].second, status));
      running.erase(running.begin() + static_cast<long>(i));
      break;
    }
  }
  return false;
}

void Idle(void*) {
  if (inChild) {
    PlayStep();
    return;
  }
  if (!ran) {
    ran = true;
    if (RunSequences()) {
      PlayStep();
      return;
    }
  }
  PostQuitMessage(0);
}

TEST(RandomPlay, InvariantsHoldAfterEveryInputOfEverySequence) {
  int code = -1;
  std::string why;
  ASSERT_TRUE(testsupport::RunProgram(Idle, &code, &why)) << why;
  if (inChild) {
    // The sequence quit the game: the loop must have ended as a quit does.
    if (code != 0) Fail("the program's loop ended with a status other than 0");
    CheckState();
    _exit(0);
  }
  EXPECT_TRUE(ran) << "the device never went idle";
  EXPECT_EQ(outcome.played, EnvNumber("KELVOR_PLAY_SEQUENCES", DefaultSequences));
  for (size_t i = 0; i < outcome.failures.size() && i < 10; ++i) ADD_FAILURE() << outcome.failures[i];
  EXPECT_TRUE(outcome.failures.empty()) << outcome.failures.size() << " sequence(s) failed; replay one with "
                                        << "KELVOR_PLAY_SEED=S KELVOR_PLAY_SEQUENCES=1 KELVOR_PLAY_TRACE=1";
}

}  // namespace
