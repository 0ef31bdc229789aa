// ManyInputsTest.cpp: one session through the idle step, driven twice by a
// host of the test's: once handing the device one event per takeInput call,
// once offering every waiting event at each call (as a desktop with a full
// queue, or a page that posted many, does). The moves' history, the session
// log and the pictures at every present must be the same both ways. Each
// run is a process of its own (the program keeps its state in static
// storage), forked from the test.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "moves/MoveLayer.h"
#include "moves/MoveWatch.h"
#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/host/actions/PlayerActions.h"
#include "platform/host/loop/IdleStep.h"
#include "platform/host/session/SessionLog.h"
#include "tests/support/ProgramRun.h"

namespace {

// An input event of the player's, or (when isAction) a key of the host's
// that asks for a player's action, as the desktop's Ctrl+Z does.
struct Item {
  bool isAction;
  host::PlayerAction action;
  device::InputEvent event;
};

void AddDrag(std::vector<Item>* items, int x1, int y1, int x2, int y2, int steps) {
  using device::InputKind;
  items->push_back({false, {}, {InputKind::StylusDown, x1, y1, 0, 0}});
  for (int i = 1; i <= steps; ++i)
    items->push_back(
        {false, {}, {InputKind::StylusMove, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps, 0, 0}});
  items->push_back({false, {}, {InputKind::StylusUp, x2, y2, 0, 0}});
}

void AddAction(std::vector<Item>* items, host::PlayerAction action) { items->push_back({true, action, {}}); }

// Ball drags of both kinds, undo and redo, and a view turn.
std::vector<Item> Session() {
  std::vector<Item> items;
  AddDrag(&items, 120, 123, 160, 123, 6);
  AddDrag(&items, 120, 200, 120, 240, 6);
  AddDrag(&items, 120, 200, 120, 160, 6);
  AddAction(&items, host::PlayerAction::Undo);
  AddDrag(&items, 120, 123, 80, 123, 6);
  AddDrag(&items, 120, 123, 80, 123, 6);
  AddAction(&items, host::PlayerAction::Undo);
  AddAction(&items, host::PlayerAction::Redo);
  AddAction(&items, host::PlayerAction::Undo);
  AddDrag(&items, 20, 200, 60, 170, 5);
  return items;
}

std::vector<Item> items;
size_t next;
bool allAtOnce;
unsigned long clockMs;
std::string logText;
unsigned long long screens = 1469598103934665603ull;  // FNV-1a of every picture presented
int presents;
std::string resultPath;

bool AppendToLog(const char* text, size_t length) {
  logText.append(text, length);
  return true;
}

bool TakeInput(bool) {
  bool took = false;
  while (next < items.size()) {
    const Item& item = items[next];
    if (item.isAction) {
      if (took) break;
      const char* why = "";
      host::PerformPlayerAction(item.action, &why);
      ++next;
      return true;
    }
    if (!host::HandInput(item.event)) break;
    ++next;
    took = true;
    if (!allAtOnce) break;
  }
  return took;
}

void Present() {
  device::Compose();
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(device::Screen());
  for (size_t i = 0; i < DeviceScreenWidth * DeviceScreenHeight * sizeof(DWORD); ++i)
    screens = (screens ^ bytes[i]) * 1099511628211ull;
  ++presents;
}

std::string HistoryText() {
  const moves::History& h = moves::GameHistory();
  std::ostringstream text;
  text << "made " << h.made << " kept " << h.kept << " moves";
  for (int i = 0; i < h.kept; ++i) text << ' ' << static_cast<int>(h.moves[i]);
  text << " now";
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&h.now);
  for (size_t i = 0; i < sizeof h.now; ++i) text << ' ' << static_cast<int>(p[i]);
  return text.str();
}

bool Wait(int waitMs) {
  if (waitMs >= 0) {
    clockMs += static_cast<unsigned long>(waitMs);
    return false;
  }
  // Nothing left to play and no action under way: the session is over.
  std::ofstream out(resultPath);
  out << HistoryText() << "\npresents " << presents << " screens " << screens << "\n" << logText;
  PostQuitMessage(0);
  return false;
}

unsigned long NowMs() { return clockMs; }

const host::LoopHost loop{TakeInput, Present, Wait, NowMs, nullptr};

void Idle(void*) { host::IdleStep(loop); }

// The session played in a child process; what it ended with.
std::string PlayedInAChild(bool atOnce, const std::string& path) {
  pid_t child = fork();
  if (child == 0) {
    items = Session();
    allAtOnce = atOnce;
    resultPath = path;
    moves::InstallMoveLayer();
    session::StartLog(AppendToLog);
    int code = -1;
    std::string why;
    bool ran = testsupport::RunProgram(Idle, &code, &why);
    _exit(ran && code == 0 ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ManyInputs, OneEventPerCallOrAllAtOnceGiveTheSameHistoryLogAndPictures) {
  char folder[] = "/tmp/kelvor-many-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string one = PlayedInAChild(false, std::string(folder) + "/one.txt");
  const std::string all = PlayedInAChild(true, std::string(folder) + "/all.txt");
  unlink((std::string(folder) + "/one.txt").c_str());
  unlink((std::string(folder) + "/all.txt").c_str());
  rmdir(folder);
  ASSERT_FALSE(one.empty());
  // Four moves made, the slide taken back, then the last taken back and made
  // again, and taken back once more: three made, one to make again.
  EXPECT_EQ(one.rfind("made 3 kept 4 moves ", 0), 0u) << one;
  EXPECT_NE(one.find("\nundo\n"), std::string::npos) << one;
  EXPECT_NE(one.find("\nredo\n"), std::string::npos) << one;
  EXPECT_EQ(one, all);
}

}  // namespace
