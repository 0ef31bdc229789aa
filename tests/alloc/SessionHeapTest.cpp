// SessionHeapTest.cpp: a long session of the game, played through the device
// in this process by the host's script runner, allocates nothing on the heap
// once start-up is over: the program, the device, the runner and the
// session log (written here into a buffer of the test's) all work in static
// storage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/host/script/Script.h"
#include "platform/host/session/SessionLog.h"
#include "puzzle/PuzzleGame.h"
#include "shell/ShellState.h"
#include "tests/support/HeapCounter.h"
#include "tests/support/ProgramRun.h"

namespace {

// Ball drags of both kinds on the ball that faces the viewer at the start
// view (upper ring, column A), view drags beside the drum in every direction
// and past the screen's edge, shuffles from the menu, the pop-ups opened and
// left, full-screen mode and back (the "+" then stays over the bar's left
// end), About, Help, activation changes and keys; the session ends with
// Quit > Yes.
const char* const Session = R"(
drag 120 123 100 123 4
drag 120 123 140 123 4
drag 120 123 120 150 4
drag 120 150 120 110 4
drag 10 100 10 145 5
drag 10 250 180 250 10
drag 230 280 180 280 3
down 20 200
move -300 200
move 500 40
up 500 40
drag 20 280 20 130 30
drag 20 280 60 280 4
drag 60 280 20 280 1
tap "New"
tap "Shuffle"
drag 120 123 100 123 4
drag 120 123 120 160 4
tap "New"
tap 120 150
tap "Quit"
tap "No"
tap "Help"
deactivate
activate
tap "New"
tap "Shuffle"
tap "Full"
drag 120 150 90 150 4
drag 10 40 200 300 12
drag 120 160 120 190 4
key ctrl+a
tap 120 200
key escape
tap "ok"
tap "+"
key ctrl+a
tap "ok"
drag 230 20 10 300 16
tap "Full"
tap "+"
key shift+a
key return
tap "Quit"
tap "Yes"
)";

host::Script script;
int idleCalls;
char logText[1 << 20];
size_t logLength;

bool AppendToLog(const char* text, size_t length) {
  if (logLength + length > sizeof logText) return false;
  std::memcpy(logText + logLength, text, length);
  logLength += length;
  return true;
}
long allocationsAtStartUpEnd = -1;
long allocationsAtSessionEnd = -1;

// The first idle call marks the end of start-up: the main window is made,
// shown and painted. Each later one plays the next input event.
void Idle(void*) {
  if (idleCalls++ == 0) {
    heapcount::ReportFirst(true);
    allocationsAtStartUpEnd = heapcount::Allocations();
  }
  session::CloseIdle();
  if (host::RunScriptStep(&script)) return;
  // The script is over but the game is still running: Quit > Yes failed to
  // end the loop. End it here so the test can say so.
  allocationsAtSessionEnd = heapcount::Allocations();
  heapcount::ReportFirst(false);
  PostQuitMessage(1);
}

// The count sees allocations made through any route, or the test could
// never fail.
TEST(SessionHeap, CounterSeesOperatorNewAndMalloc) {
  long before = heapcount::Allocations();
  void* volatile p = std::malloc(24);
  std::free(p);
  int* volatile q = new int(3);
  delete q;
  std::string grown(1000, 'x');
  EXPECT_EQ(heapcount::Allocations() - before, 3);
}

TEST(SessionHeap, LongSessionAllocatesNothingAfterStartUp) {
  char error[256];
  ASSERT_TRUE(host::ParseScript("session", Session, &script, error, sizeof error)) << error;
  int code = -1;
  std::string why;
  session::StartLog(AppendToLog);
  ASSERT_TRUE(testsupport::RunProgram(Idle, &code, &why)) << why;
  session::NoteEnd(code);
  if (allocationsAtSessionEnd < 0) allocationsAtSessionEnd = heapcount::Allocations();
  heapcount::ReportFirst(false);

  EXPECT_EQ(code, 0) << "Quit > Yes did not end the program's loop";
  EXPECT_EQ(script.next, script.count) << "the session stopped at command " << script.next;
  EXPECT_EQ(device::HelpRequestCount(), 1) << "Help was not reached";
  EXPECT_EQ(solved, 0) << "the shuffles did not run";
  EXPECT_EQ(fullScreen, 0) << "\"+\" did not end full-screen mode";
  ASSERT_GE(allocationsAtStartUpEnd, 0) << "the device never went idle";
  const std::string log(logText, logLength);
  ASSERT_GT(log.size(), 6u) << "no session log was written";
  EXPECT_NE(log.find("\nrest\n"), std::string::npos) << "the session log holds no rest mark";
  EXPECT_EQ(log.substr(log.size() - 6), "end 0\n") << "the session log does not end with the program";
  EXPECT_EQ(allocationsAtSessionEnd - allocationsAtStartUpEnd, 0)
      << "heap allocations after start-up (the first one's call stack is on stderr; addr2line -e test_alloc OFFSET "
         "names its lines)";
}

}  // namespace
