// KeyMovesTest.cpp: which key plays which move (the same table for every
// host), and the script's words for them.
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/host/actions/KeyMoves.h"

namespace host {
namespace {

TEST(KeyMoves, EachKeyPressedAloneHasItsMoveAndAChordIsTheDevices) {
  struct Case {
    int key;
    unsigned modifiers;
    bool plays;
    KeyMove move;
  };
  const Case cases[] = {
      {'Q', 0, true, KeyMove::UpperLeft},
      {'E', 0, true, KeyMove::UpperRight},
      {'A', 0, true, KeyMove::LowerLeft},
      {'D', 0, true, KeyMove::LowerRight},
      {'W', 0, true, KeyMove::ColumnsUp},
      {'S', 0, true, KeyMove::ColumnsDown},
      {VK_LEFT, 0, true, KeyMove::ViewLeft},
      {VK_RIGHT, 0, true, KeyMove::ViewRight},
      {VK_UP, 0, true, KeyMove::ViewUp},
      {VK_DOWN, 0, true, KeyMove::ViewDown},
      // The program's own chords, and every other chord, stay the device's.
      {'Q', device::ModCtrl, false, {}},
      {'A', device::ModCtrl, false, {}},
      {'W', device::ModShift, false, {}},
      {VK_LEFT, device::ModAlt, false, {}},
      {'Z', 0, false, {}},
      {VK_RETURN, 0, false, {}},
      {VK_SPACE, 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    KeyMove move = KeyMove::ViewDown;
    EXPECT_EQ(KeyMoveOfKey(c.key, c.modifiers, &move), c.plays);
    // Where no move is played, the {} in the table is only a filler and is not compared.
    if (c.plays) {
      EXPECT_EQ(move, c.move);
    }
  }
}

TEST(KeyMoves, EveryMoveHasAKeyNameAndAWordThatReadsBack) {
  // The cast relies on the moves being numbered from 0 to KeyMoveCount - 1 without gaps, so a new
  // move is covered here once the count includes it.
  for (int i = 0; i < KeyMoveCount; ++i) {
    const KeyMove move = static_cast<KeyMove>(i);
    SCOPED_TRACE(KeyMoveWord(move));
    EXPECT_STRNE(KeyMoveKeyName(move), "");
    // Starts as a different move from the expected one, so a KeyMoveFromWord that returns true
    // without storing a result is noticed. UpperLeft needs another start value because it is
    // itself the usual one.
    KeyMove back = move == KeyMove::UpperLeft ? KeyMove::ViewDown : KeyMove::UpperLeft;
    ASSERT_TRUE(KeyMoveFromWord(KeyMoveWord(move), &back));
    EXPECT_EQ(back, move);
  }
  // Left without a value on purpose: for an unknown or empty word only the return value is
  // checked, and the variable is not read.
  KeyMove unused;
  EXPECT_FALSE(KeyMoveFromWord("upper", &unused));
  EXPECT_FALSE(KeyMoveFromWord("", &unused));
  EXPECT_STREQ(KeyMoveKeyName(KeyMove::ViewLeft), "Left");
}

}  // namespace
}  // namespace host
