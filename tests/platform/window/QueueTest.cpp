// QueueTest.cpp: the order in which the queue hands out messages, quitting,
// and key translation into characters.
#include "tests/platform/window/WindowTestSupport.h"

using namespace wmtest;

namespace {

// Pins down the order in which messages leave the queue: posted ones first, then quit, then
// paints, and idle only when nothing is left. Messages are posted directly or arise from pushed
// keys, and are fetched one at a time to compare them with the expected sequence. The remaining
// tests cover the limits of the queue, filtering by window, merging of moves, removal of a
// destroyed window's messages, and the translation of keys together with the modifier state.
class QueueTest : public WindowTest {};

TEST_F(QueueTest, PostedMessagesThenQuitThenPaint) {
  HWND w = Make(WS_VISIBLE, 0, 0, 50, 50);
  ASSERT_NE(w, nullptr);
  PostMessageW(w, WM_USER + 1, 0, 0);
  PostMessageW(w, WM_USER + 2, 0, 0);
  PostQuitMessage(7);

  MSG msg;
  ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
  ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
  // GetMessageW returns FALSE for WM_QUIT but still fills in the message; wParam carries the exit
  // code 7.
  EXPECT_FALSE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
  // The paint is generated, not queued: it stays until the window validates.
  ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
  EXPECT_EQ(msg.hwnd, w);
  MSG again;
  // Even PM_REMOVE doesn't take the paint away, since it comes from the window's invalid state.
  // Only the dispatch below ends it, because LogProc calls BeginPaint and EndPaint.
  ASSERT_TRUE(PeekMessageW(&again, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(again.message, static_cast<UINT>(WM_PAINT));
  DispatchMessageW(&msg);
  EXPECT_FALSE(PeekMessageW(&again, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, PostingPastTheCapacityIsRefusedAndWhatWasTakenComesBackInOrder) {
  HWND w = Make(0, 0, 0, 10, 10);
  // Has to equal the queue's real limit: a larger queue would accept the extra post below, a
  // smaller one would refuse an earlier one.
  constexpr int Capacity = 256;
  // The loop index travels in lParam as a sequence number, so the second loop notices a lost or
  // swapped message.
  for (int i = 0; i < Capacity; ++i) ASSERT_TRUE(PostMessageW(w, WM_USER, 0, i)) << i;
  EXPECT_FALSE(PostMessageW(w, WM_USER, 0, Capacity));
  // A message without a window takes a place in the same queue and is refused as well.
  EXPECT_FALSE(PostMessageW(nullptr, WM_USER, 0, Capacity));
  MSG msg;
  for (int i = 0; i < Capacity; ++i) {
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << i;
    ASSERT_EQ(msg.lParam, i);
  }
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  // Room again once taken.
  EXPECT_TRUE(PostMessageW(w, WM_USER, 0, 1));
}

TEST_F(QueueTest, IdleComesOnlyWhenNothingIsPendingAndParentsPaintFirst) {
  HWND parent = Make(WS_VISIBLE, 0, 0, 100, 100);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, parent);
  PostMessageW(child, WM_USER, 0, 0);
  int idleBefore = idleCalls;
  RunUntilIdle();
  // Exactly one call: the idle callback posts a quit, which ends the loop in RunUntilIdle.
  EXPECT_EQ(idleCalls, idleBefore + 1);

  std::vector<HWND> painted;
  for (const Logged& l : Log()) {
    if (l.message == WM_PAINT) painted.push_back(l.hwnd);
  }
  // One paint each, because every paint validates its window before the next message is fetched.
  ASSERT_EQ(painted.size(), 2u);
  EXPECT_EQ(painted[0], parent);
  EXPECT_EQ(painted[1], child);
  // The posted message came before either paint.
  size_t posted = 0, firstPaint = 0;
  for (size_t i = 0; i < Log().size(); ++i) {
    if (Log()[i].message == WM_USER) posted = i;
    if (Log()[i].message == WM_PAINT && !firstPaint) firstPaint = i;
  }
  EXPECT_LT(posted, firstPaint);
}

TEST_F(QueueTest, WindowFilterTakesOnlyThatWindowsMessages) {
  HWND a = Make(0, 0, 0, 10, 10);
  HWND b = Make(0, 0, 0, 10, 10);
  PostMessageW(a, WM_USER + 1, 0, 0);
  PostMessageW(b, WM_USER + 2, 0, 0);
  MSG msg;
  // The filter passes over the older message for the first window and leaves it in the queue,
  // where the unfiltered fetch finds it.
  ASSERT_TRUE(PeekMessageW(&msg, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
  EXPECT_FALSE(PeekMessageW(&msg, b, 0, 0, PM_REMOVE));
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, a);
}

// Moves merge only into the newest message when it is a move to the same
// window, so a fetch filtered to one window still finds each window's
// newest move, in order with what came between.
TEST_F(QueueTest, MovesMergeOnlyIntoTheNewestMoveToTheSameWindow) {
  HWND a = Make(0, 0, 0, 10, 10);
  HWND b = Make(0, 0, 0, 10, 10);
  const struct {
    HWND hwnd;
    UINT message;
    int x;
  } posts[] = {
      {a, WM_MOUSEMOVE, 1}, {a, WM_MOUSEMOVE, 2},  // merge
      {b, WM_MOUSEMOVE, 3},                        // another window: kept apart
      {a, WM_MOUSEMOVE, 4},                        // a's newest is no longer last
      {a, WM_USER, 5},      {a, WM_MOUSEMOVE, 6},  // a message between stays between
  };
  for (const auto& p : posts) PostMessageW(p.hwnd, p.message, 0, MAKELPARAM(p.x, 0));
  // Six posts leave five messages, as only 1 and 2 merge. The move to b is fetched ahead of a's
  // older one, because the filter looks past other windows' messages. Move 4 stays separate from 2
  // since b's move was the newest when it was posted.
  const struct {
    HWND filter;
    UINT message;
    int x;
  } fetches[] = {
      {b, WM_MOUSEMOVE, 3}, {a, WM_MOUSEMOVE, 2}, {a, WM_MOUSEMOVE, 4}, {a, WM_USER, 5}, {a, WM_MOUSEMOVE, 6},
  };
  for (const auto& f : fetches) {
    SCOPED_TRACE(f.x);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, f.filter, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, f.filter);
    EXPECT_EQ(msg.message, f.message);
    EXPECT_EQ(GET_X_LPARAM(msg.lParam), f.x);
  }
  MSG rest;
  // The range from 0 to WM_USER takes in both kinds of message posted above, so a move that should
  // have merged would show up here.
  EXPECT_FALSE(PeekMessageW(&rest, nullptr, 0, WM_USER, PM_REMOVE));
}

TEST_F(QueueTest, DestroyedWindowsLoseTheirQueuedMessages) {
  HWND a = Make(0, 0, 0, 10, 10);
  PostMessageW(a, WM_USER, 0, 0);
  DestroyWindow(a);
  // Next reports WM_NULL when it finds nothing, so the message went away together with its window.
  EXPECT_EQ(Next().message, static_cast<UINT>(WM_NULL));
  EXPECT_FALSE(PostMessageW(a, WM_USER, 0, 0));
}

TEST_F(QueueTest, KeyDownsTranslateToCharactersOnlyWithoutCtrlOrAlt) {
  struct Case {
    int key;
    unsigned modifiers;
    WPARAM character;  // 0: none
  } cases[] = {
      {'A', 0, L'a'}, {'A', device::ModShift, L'A'}, {'A', device::ModCtrl, 0}, {'A', device::ModAlt, 0},
      {'7', 0, L'7'}, {VK_SPACE, 0, L' '},           {VK_LEFT, 0, 0},
  };
  HWND w = Make(WS_VISIBLE, 0, 0, 10, 10);
  SetFocus(w);
  for (const Case& c : cases) {
    Push(device::InputKind::KeyDown, 0, 0, c.key, c.modifiers);
    MSG key = Next();
    // With Alt held the key arrives as WM_SYSKEYDOWN, otherwise as WM_KEYDOWN.
    ASSERT_TRUE(key.message == WM_KEYDOWN || key.message == WM_SYSKEYDOWN) << c.key;
    EXPECT_EQ(key.hwnd, w);
    // Puts the character into the queue as a message of its own, which the following Next picks
    // up.
    TranslateMessage(&key);
    MSG after = Next();
    if (c.character) {
      EXPECT_EQ(after.message, static_cast<UINT>(WM_CHAR)) << c.key;
      EXPECT_EQ(after.wParam, c.character) << c.key;
    } else {
      // The visible window may still have a paint pending, so this rules out a character instead
      // of expecting an empty queue.
      EXPECT_NE(after.message, static_cast<UINT>(WM_CHAR)) << c.key;
    }
    // Releases the key and empties the queue, pending paint included, before the next case starts.
    Push(device::InputKind::KeyUp, 0, 0, c.key, 0);
    RunUntilIdle();
  }
}

TEST_F(QueueTest, KeyStateFollowsTheLastKeyEvent) {
  HWND w = Make(WS_VISIBLE, 0, 0, 10, 10);
  SetFocus(w);
  Push(device::InputKind::KeyDown, 0, 0, 'Q', device::ModCtrl | device::ModShift);
  Next();
  // A held key is reported through the top bit of a signed 16-bit value, hence the test for a
  // negative number. Ctrl and Shift had no key events of their own; their state comes from the
  // modifiers of the 'Q' event.
  EXPECT_LT(GetKeyState(VK_CONTROL), 0);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_MENU), 0);
  // An event without modifiers clears both keys again, although no separate release was pushed for
  // them.
  Push(device::InputKind::KeyUp, 0, 0, 'Q', 0);
  Next();
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

}  // namespace
