// FrameTest.cpp: start-up of the main window, the single-instance rule, the
// two screen modes with the reapply after activation, and the commands.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Resource.h"
#include "platform/Window.h"
#include "puzzle/Moves.h"
#include "puzzle/PuzzleGame.h"
#include "scene/View.h"
#include "shell/Frame.h"
#include "shell/ShellState.h"
#include "tests/shell/ShellDevice.h"

namespace {

using shelltest::WindowRectOf;

// RECT has no comparison operator, so rectangles are compared as text, which also makes a failure
// readable: {0, 26, 240, 294} becomes "(0,26)-(240,294)".
std::string Rect(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

std::string LogPath() { return shelltest::StorageFolder() + "/rmlog.txt"; }

// Returns false and leaves the text untouched when the log cannot be opened, so a missing log and
// an empty one give different results.
bool ReadLog(std::string* text) {
  std::ifstream in(LogPath(), std::ios::binary);
  if (!in) return false;
  text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Sends rather than posts, so the handler has finished when this returns its result. The id fills
// the low word of wParam and leaves the high word 0, the code of a menu choice and of a button
// click alike; the sender handle goes in lParam, as a control would pass it.
LRESULT Command(int id, HWND sender = nullptr) {
  return SendMessageW(mainWindow, WM_COMMAND, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(sender));
}

// UpdateWindow paints only when part of the window is invalid, so the invalidation has to come
// first. The paint is then handled before this returns, without a message loop.
void Paint() {
  InvalidateRect(mainWindow, nullptr, FALSE);
  UpdateWindow(mainWindow);
}

TEST(StartUp, MainWindowSitsBetweenTheBarsWithBothButtonsHidden) {
  // These values were captured by the test environment right after start-up, since other tests
  // move the main window. The two agree: 294 - 26 = 268 rows.
  EXPECT_EQ(Rect(shelltest::StartRect()), Rect({0, 26, 240, 294}));
  EXPECT_EQ(shelltest::StartViewHeight(), 268);
  EXPECT_EQ(shelltest::StartReapplyFlag(), 1) << "showing the main window activates it";
  EXPECT_EQ(FindWindowW(L"KELVOR", L"Kelvor"), mainWindow);
  ASSERT_NE(menuBar, nullptr);
  EXPECT_TRUE(IsWindowVisible(mainWindow));
  EXPECT_TRUE(IsWindowVisible(menuBar));
  ASSERT_NE(shuffleButton, nullptr);
  ASSERT_NE(exitFullScreenButton, nullptr);
  EXPECT_FALSE(IsWindowVisible(shuffleButton)) << "hidden although the start layout is solved";
  EXPECT_EQ(Rect(WindowRectOf(shuffleButton)), Rect({0, 0, 120, 20}));
  EXPECT_EQ(Rect(WindowRectOf(exitFullScreenButton)), Rect({0, 300, 20, 320}));
  // GW_OWNER gives null for a child window, so this also pins the button as an owned top-level
  // window, whose rectangle above is in screen coordinates.
  EXPECT_EQ(GetWindow(shuffleButton, GW_OWNER), mainWindow);
  std::string log;
  ASSERT_TRUE(ReadLog(&log)) << "rmlog.txt missing from " << shelltest::StorageFolder();
  EXPECT_EQ(log, "");
}

TEST(StartUp, SecondInstanceBringsTheFirstForwardAndTouchesNothing) {
  {
    // The inner block closes the stream, so the text is on disk before the second start could open
    // the file.
    std::ofstream out(LogPath(), std::ios::binary);
    out << "kept";
  }
  HWND first = mainWindow;
  EXPECT_FALSE(StartInstance(InstanceOf(moduleResources), SW_SHOW));
  EXPECT_EQ(mainWindow, first);
  EXPECT_EQ(GetForegroundWindow(), first);
  std::string log;
  ASSERT_TRUE(ReadLog(&log));
  EXPECT_EQ(log, "kept") << "the second start must not empty the log";
  // Empties the log again, the state the start-up test expects, whichever of the two tests runs
  // first.
  std::ofstream(LogPath(), std::ios::binary | std::ios::trunc);
}

// Both ways out leave the quit message with code 0 in the queue; this takes it.
bool TakeQuit(WPARAM* code) {
  MSG msg{};
  // The filter takes nothing but the quit message, and removing it keeps a later modal loop from
  // ending on it. With none queued the code is left as it was.
  if (!PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return false;
  *code = msg.wParam;
  return true;
}

TEST(Quit, YesPostsTheQuitMessageAndDestroysNothing) {
  EXPECT_EQ(Command(40025), 0);
  // Starts at a value other than the expected 0, so the check below proves that the code was
  // really written.
  WPARAM code = 99;
  ASSERT_TRUE(TakeQuit(&code));
  EXPECT_EQ(code, 0u);
  // The command posts the message and leaves the windows standing; the tests that follow still use
  // both of them.
  EXPECT_TRUE(IsWindow(mainWindow));
  EXPECT_TRUE(IsWindow(menuBar));
}

// The close command runs on a stand-in window whose procedure records what
// reaches it and hands everything on to the main window procedure, so that
// the real main window and menu bar survive the test.
struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Received&) const = default;
};
// Kept in order of arrival, so one comparison checks the sequence as well as the contents.
std::vector<Received> closeProbeLog;
// False while the probe is being created, so its creation messages get default processing and do
// not reach the main window procedure.
bool closeProbeForwards = false;

LRESULT CALLBACK CloseProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!closeProbeForwards) return DefWindowProcW(hwnd, message, wParam, lParam);
  // Other messages are still forwarded but not logged, so the expected list does not depend on
  // which of them the close happens to produce. Logging comes before forwarding: closing destroys
  // the window from inside the forwarded call, and WM_CLOSE must still be listed ahead of
  // WM_DESTROY.
  if (message == WM_ACTIVATE || message == WM_CLOSE || message == WM_DESTROY)
    closeProbeLog.push_back({message, wParam, lParam});
  return MainWindowProc(hwnd, message, wParam, lParam);
}

TEST(Quit, CloseCommandDeactivatesThenClosesAndDestructionPostsQuit) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = CloseProbeProc;
  wc.lpszClassName = L"CloseProbe";
  RegisterClassW(&wc);
  HWND probe = CreateWindowExW(0, L"CloseProbe", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  // Destruction takes down whatever menuBar refers to, so a throwaway window stands there during
  // the command.
  HWND standInBar = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(standInBar, nullptr);
  HWND realBar = menuBar;
  menuBar = standInBar;
  // Cleared so that a 1 afterwards can come only from the activation message sent during the
  // command.
  reapplyFullScreen = 0;
  closeProbeLog.clear();
  closeProbeForwards = true;

  // Command 1 is what the accelerator table assigns to Control+Q. The procedure is called directly
  // with the probe's handle, so the messages it sends go to the probe and are logged there.
  EXPECT_EQ(MainWindowProc(probe, WM_COMMAND, 1, 0), 0);
  closeProbeForwards = false;
  menuBar = realBar;

  const LPARAM self = reinterpret_cast<LPARAM>(probe);
  EXPECT_EQ(closeProbeLog,
            (std::vector<Received>{{WM_ACTIVATE, WA_INACTIVE, self}, {WM_CLOSE, 0, 0}, {WM_DESTROY, 0, 0}}));
  EXPECT_EQ(reapplyFullScreen, 1) << "the deactivation ran the activation case";
  EXPECT_FALSE(IsWindow(probe)) << "default processing of the close request destroys the window";
  EXPECT_FALSE(IsWindow(standInBar)) << "the destruction takes the menu bar with it";
  WPARAM code = 99;
  ASSERT_TRUE(TakeQuit(&code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(IsWindow(mainWindow));
}

// The visible state of a screen mode, compared as a whole so that one check covers the window, the
// view height, the menu bar and the + button.
struct ModeView {
  std::string window;
  int viewHeight;
  bool menuShown;
  bool plusShown;
  std::string plus;
  bool operator==(const ModeView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ModeView& v) {
  return out << v.window << " view " << v.viewHeight << " menu " << v.menuShown << " plus " << v.plusShown << " at "
             << v.plus;
}

// The comparisons with 0 are needed: brace initialisation does not allow narrowing a BOOL, which
// is an int, to bool.
ModeView Observe() {
  return {Rect(WindowRectOf(mainWindow)), viewHeight, IsWindowVisible(menuBar) != 0,
          IsWindowVisible(exitFullScreenButton) != 0, Rect(WindowRectOf(exitFullScreenButton))};
}

TEST(ScreenModes, FullThenPlusLeavesTheBandTwoRowsTaller) {
  const std::string plus = Rect({0, 300, 20, 320});
  const ModeView full = {Rect({0, 0, 240, 320}), 320, false, true, plus};
  // The window now ends at row 296 instead of the 294 of start-up, so the view has 296 - 26 = 270
  // rows rather than 268.
  const ModeView afterLeaving = {Rect({0, 26, 240, 296}), 270, true, true, plus};
  const struct {
    const char* step;
    int command;
    bool fromPlus;
    ModeView expected;
  } steps[] = {
      {"Full", 40036, false, full},
      {"+", 0, true, afterLeaving},
      {"+ again in normal mode", 0, true, afterLeaving},
      {"Full again", 40036, false, full},
      {"+ once more", 0, true, afterLeaving},
  };
  for (const auto& s : steps) {
    // The + button is recognised by its handle, with id 0. Its second press arrives in normal mode
    // and must leave the same state as the first.
    EXPECT_EQ(Command(s.command, s.fromPlus ? exitFullScreenButton : nullptr), 0) << s.step;
    // Paints are dispatched before observing, so a change made by a pending paint would show up
    // here too.
    shelltest::Pump();
    EXPECT_EQ(Observe(), s.expected) << s.step;
    EXPECT_EQ(fullScreen, s.command == 40036 ? 1 : 0) << s.step;
  }
}

// Moves the window out of place so that a reapply shows in its rectangle.
void Disturb() { MoveWindow(mainWindow, 0, 40, 240, 100, FALSE); }

TEST(ScreenModes, FirstPaintAfterAnActivationPutsFullScreenBackOnce) {
  const std::string fullRect = Rect({0, 0, 240, 320});
  const std::string disturbed = Rect({0, 40, 240, 140});
  // Sets the reapply flag. It stays set until a paint finds the program in full-screen mode, which
  // the first paint below does.
  SendMessageW(mainWindow, WM_ACTIVATE, WA_ACTIVE, 0);
  Command(40036);
  Disturb();
  Paint();
  EXPECT_EQ(Rect(WindowRectOf(mainWindow)), fullRect) << "first paint after Full";
  EXPECT_EQ(reapplyFullScreen, 0);

  // The previous paint cleared the flag, so this displacement has to survive the next one.
  Disturb();
  Paint();
  EXPECT_EQ(Rect(WindowRectOf(mainWindow)), disturbed) << "second paint, no activation in between";

  // The window is still displaced from the step above. Showing the menu bar as well makes the
  // reapply prove that it hides the bar again, not just that it moves the window.
  ShowWindow(menuBar, SW_SHOW);
  SendMessageW(mainWindow, WM_ACTIVATE, WA_INACTIVE, 0);
  Paint();
  EXPECT_EQ(Rect(WindowRectOf(mainWindow)), fullRect) << "first paint after a deactivation";
  EXPECT_FALSE(IsWindowVisible(menuBar));
  EXPECT_TRUE(IsWindowVisible(exitFullScreenButton));
  EXPECT_EQ(viewHeight, 320);

  Command(0, exitFullScreenButton);
  SendMessageW(mainWindow, WM_ACTIVATE, WA_ACTIVE, 0);
  Paint();
  EXPECT_EQ(Rect(WindowRectOf(mainWindow)), Rect({0, 26, 240, 296})) << "normal mode is left alone";
  EXPECT_EQ(reapplyFullScreen, 1) << "the flag waits for the next full-screen paint";
}

// Everything a command could change.
struct Snapshot {
  std::string window;
  int viewHeight;
  int fullScreen;
  int solved;
  int columnsRaised;
  // A copy of the slots, so a snapshot taken before a command is not altered by it.
  std::vector<int> slots;
  float pitch, yaw;
  bool menuShown, shuffleShown, plusShown, mainAlive;
  int helpRequests;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
  return {Rect(WindowRectOf(mainWindow)),
          viewHeight,
          fullScreen,
          solved,
          columnsRaised,
          std::vector<int>(ballSlot, ballSlot + BallCount),
          puzzleGame.viewPitch,
          puzzleGame.viewYaw,
          IsWindowVisible(menuBar) != 0,
          IsWindowVisible(shuffleButton) != 0,
          IsWindowVisible(exitFullScreenButton) != 0,
          IsWindow(mainWindow) != 0,
          device::HelpRequestCount()};
}

TEST(Commands, IdsWithoutACaseChangeNothing) {
  const struct {
    int id;
    HWND sender;
  } cases[] = {
      {40026, nullptr},                                  // Quit > No
      {40001, nullptr},                                  // the New drop-down's own id
      {40022, nullptr},                                  // the Quit drop-down's own id
      {2, nullptr},     {40000, nullptr}, {0, nullptr},  // a button click from no known button
  };
  for (const auto& c : cases) {
    Snapshot before = Take();
    EXPECT_EQ(Command(c.id, c.sender), 0) << c.id;
    // Lets posted messages run before the second snapshot, so a delayed effect is caught as well.
    shelltest::Pump();
    EXPECT_TRUE(Take() == before) << "command " << c.id << " changed something";
  }
  Snapshot before = Take();
  // Clicks from both buttons carry id 0 and differ only in the sender handle, so a handle
  // belonging to neither must match nothing.
  Command(0, mainWindow);
  EXPECT_TRUE(Take() == before) << "a click from another window";
}

// Entry i is the slot of ball i. Slots 5, 15 and 21 are left free. The length has to equal
// BallCount, or the comparison with the current slots would report a move after every command.
const std::vector<int> startLayout = {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12,
                                      13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25};

// The flag is set independently of the layout, so the unsolved cases also begin from the start
// layout and any difference afterwards comes from the command.
void ResetPuzzle(unsigned char solvedFlag) {
  std::copy(startLayout.begin(), startLayout.end(), ballSlot);
  columnsRaised = 1;
  solved = solvedFlag;
  RebuildView(puzzleGame);
}

TEST(Commands, MenuShufflesInEveryStateTheButtonOnlyWhileSolved) {
  const struct {
    const char* source;
    bool fromButton;
    unsigned char solvedBefore;
    bool shuffles;
  } cases[] = {
      {"New > Shuffle, solved", false, 1, true},
      {"New > Shuffle, unsolved", false, 0, true},
      {"Shuffle button, solved", true, 1, true},
      {"Shuffle button, unsolved", true, 0, false},
  };
  for (const auto& c : cases) {
    ResetPuzzle(c.solvedBefore);
    if (c.solvedBefore) ShowWindow(shuffleButton, SW_SHOW);
    EXPECT_EQ(Command(c.fromButton ? 0 : 40004, c.fromButton ? shuffleButton : nullptr), 0) << c.source;
    // Read straight after the command and before pumping, so the shuffle must have taken place
    // within the command itself.
    bool moved = std::vector<int>(ballSlot, ballSlot + BallCount) != startLayout;
    EXPECT_EQ(moved, c.shuffles) << c.source;
    // For the button in the unsolved state both values are 0, so it is the layout check above that
    // shows nothing was shuffled.
    EXPECT_EQ(solved, c.shuffles ? 0 : c.solvedBefore) << c.source;
    if (c.shuffles) {
      EXPECT_FALSE(IsWindowVisible(shuffleButton)) << c.source;
    }
    shelltest::Pump();
  }
  // Returns the shared puzzle and the button to their start-up state for later tests.
  ResetPuzzle(1);
  ShowWindow(shuffleButton, SW_HIDE);
}

TEST(Commands, HelpRequestAndHelpButtonStartTheSameViewer) {
  const struct {
    const char* source;
    UINT message;
    WPARAM wParam;
  } cases[] = {{"Help button", WM_COMMAND, 40010}, {"shell help request", WM_HELP, 0}};
  for (const auto& c : cases) {
    int before = device::HelpRequestCount();
    EXPECT_EQ(SendMessageW(mainWindow, c.message, c.wParam, 0), 0) << c.source;
    // Requests are numbered from 0, so the old count is the index of the new one. This has to be
    // an ASSERT, since reading that index without a new request would be out of range.
    ASSERT_EQ(device::HelpRequestCount(), before + 1) << c.source;
    std::string request = device::HelpRequest(before);
    const std::string tail = "DynKelvor.htm#Main_Contents";
    // Without this check a short request would make the unsigned subtraction below wrap round, and
    // substr would throw.
    ASSERT_GE(request.size(), tail.size()) << request;
    EXPECT_EQ(request.substr(request.size() - tail.size()), tail) << c.source;
  }
}

}  // namespace
