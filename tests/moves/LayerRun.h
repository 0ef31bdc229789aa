// LayerRun.h: the program on a fresh device in the test process, with the
// move layer installed, driven as the headless host drives it: at each idle
// call the layer's action goes first (its pauses pass at once), then the
// current script line plays through the host's script runner. Lines come
// one at a time from the test, which looks at the program's state after
// each has played whole (an action's drags included).
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>

#include "moves/MoveLayer.h"
#include "moves/ProgramDrum.h"
#include "platform/Window.h"
#include "platform/host/actions/PlayerActions.h"
#include "platform/host/script/Script.h"
#include "puzzle/PuzzleGame.h"
#include "shell/ShellState.h"
#include "tests/support/ProgramRun.h"

namespace movestest {

struct LayerRun {
  // The next line to play (a script line), or "" to end the session. index
  // counts from 0.
  std::function<std::string(int index)> next;
  // After line index has played whole.
  std::function<void(int index, const std::string& line)> after;
  // At each idle call while an action waits (between Solve's drags).
  std::function<void()> pausing;
  // After each input event an action pushed (pushed counts them from 1).
  std::function<void(int pushed)> pushedEvent;
};

namespace detail {

inline LayerRun* run;
inline host::Script script;
inline int index = -1;
inline std::string line;
inline bool ending;
inline unsigned long clockMs;
inline int pushedEvents;

inline void Idle(void*) {
  host::ActionStep step = host::PlayerActionsIdle(clockMs);
  if (step.pushed) {
    if (run->pushedEvent) run->pushedEvent(++pushedEvents);
    return;
  }
  if (step.waitMs >= 0) {
    if (run->pausing) run->pausing();
    clockMs += static_cast<unsigned long>(step.waitMs);
    timespec nap{0, 1'000'000};
    nanosleep(&nap, nullptr);
    return;
  }
  if (index >= 0 && host::RunScriptStep(&script)) return;
  if (ending) {
    // Ctrl+Q did not end the loop: end it here, so the test can say so.
    ADD_FAILURE() << "the program did not quit";
    PostQuitMessage(1);
    return;
  }
  if (index >= 0 && run->after) run->after(index, line);
  line = ::testing::Test::HasFatalFailure() ? "" : run->next(++index);
  if (line.empty()) {
    line = "key ctrl+q";
    ending = true;
  }
  char error[256];
  if (!host::ParseScript("session", line.c_str(), &script, error, sizeof error)) {
    ADD_FAILURE() << error;
    PostQuitMessage(1);
    return;
  }
  host::RunScriptStep(&script);
}

}  // namespace detail

// Runs the whole session; the program's exit code, or -1 when the device
// did not start.
inline int RunWithLayer(LayerRun& session) {
  moves::InstallMoveLayer();
  detail::run = &session;
  detail::pushedEvents = 0;
  int code = -1;
  std::string why;
  if (!testsupport::RunProgram(detail::Idle, &code, &why)) {
    ADD_FAILURE() << why;
    return -1;
  }
  return code;
}

// The script line of a drag.
inline std::string DragLine(int x1, int y1, int x2, int y2, int steps = 1) {
  return "drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2) +
         " " + std::to_string(steps);
}

// The background is blue exactly when the program calls the drum solved,
// and the Shuffle button shows with it.
inline bool ShowsSolved() { return solved == 1 && IsWindowVisible(shuffleButton); }
inline bool ShowsUnsolved() { return solved == 0 && !IsWindowVisible(shuffleButton); }

}  // namespace movestest
