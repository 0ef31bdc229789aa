// Layout.cpp: reading and checking of a --layout: every slot's letter, then
// where the empty slots are, then how many balls of each colour there are.
#include "solver/cli/Layout.h"

#include <cstdio>
#include <cstring>

namespace solvecli {

namespace {

// Converts between the 26-letter text and a Position; a colour's number is its letter's index in
// Letters, so the tables here must keep the same order. ParseLayout fills the position as it
// reads, then checks the empty slots and the colour counts on what it stored. A false return can
// therefore leave the position partly or wholly overwritten. FormatLayout goes the other way and
// checks nothing.
constexpr char Letters[] = "ROGBYK";  // colour indices 0..5
constexpr const char* ColourNames[] = {"red", "orange", "green", "blue", "yellow", "near-black"};
// Adds up to 23 balls: 26 slots less the three empty ends.
constexpr int BallsOfColour[solver::BallColours] = {4, 4, 4, 4, 4, 3};

bool IsTopEnd(int slot) {
  for (int end : solver::TopEnds)
    if (slot == end) return true;
  return false;
}

bool IsEnd(int slot) {
  for (int end : solver::BottomEnds)
    if (slot == end) return true;
  return IsTopEnd(slot);
}

// Returns false so that a caller can report and leave in one statement.
bool Fail(char* error, int capacity, const char* what, const char* detail = "") {
  std::snprintf(error, capacity, "--layout: %s%s", what, detail);
  return false;
}

}  // namespace

bool ParseLayout(const char* layout, bool lowered, solver::Position* position, char* error, int capacity) {
  char what[160];
  size_t length = std::strlen(layout);
  // Must come first: the loop below reads SlotCount characters without looking for the end of the
  // text.
  if (length != solver::SlotCount) {
    std::snprintf(what, sizeof what, "%zu characters, want %d (one for each of the slots 0 to 25)", length,
                  solver::SlotCount);
    return Fail(error, capacity, what);
  }
  for (int s = 0; s < solver::SlotCount; ++s) {
    char c = layout[s];
    // strchr also matches the terminating zero, which would give index 6, no colour; hence the
    // test of c.
    const char* found = c ? std::strchr(Letters, c) : nullptr;
    if (c == '.') {
      position->slot[s] = solver::Empty;
    } else if (found) {
      position->slot[s] = static_cast<signed char>(found - Letters);
    } else {
      // Plain char may be signed, and a byte such as 0xe9 would then print as 0xffffffe9.
      unsigned char byte = static_cast<unsigned char>(c);
      char shown[16];
      if (byte >= 0x20 && byte < 0x7f) std::snprintf(shown, sizeof shown, "'%c'", c);
      else std::snprintf(shown, sizeof shown, "byte 0x%02x", byte);
      std::snprintf(what, sizeof what, "slot %d is %s, not one of R O G B Y K (colours) or . (empty)", s, shown);
      return Fail(error, capacity, what);
    }
  }
  position->raised = !lowered;
  const char* state = lowered ? "lowered" : "raised";
  const char* emptyEnds = lowered ? "0, 10 and 16" : "5, 15 and 21";
  for (int s = 0; s < solver::SlotCount; ++s) {
    bool empty = position->slot[s] == solver::Empty;
    // Lowered, slot 0 is a top end and must be empty, while slot 5 is a bottom end and must hold a
    // ball; raised, the two swap. For a ring slot this is false.
    bool shouldBeEmpty = IsEnd(s) && IsTopEnd(s) == lowered;
    if (empty && !IsEnd(s)) {
      std::snprintf(what, sizeof what, "slot %d is empty, but ring slots always hold a ball", s);
      return Fail(error, capacity, what);
    }
    if (empty != shouldBeEmpty) {
      std::snprintf(what, sizeof what, "slot %d %s, but with the columns %s the empty slots are %s%s", s,
                    empty ? "is empty" : "holds a ball", state, emptyEnds,
                    lowered ? " (leave out --lowered?)" : " (--lowered?)");
      return Fail(error, capacity, what);
    }
  }
  int count[solver::BallColours] = {};
  for (int s = 0; s < solver::SlotCount; ++s)
    if (position->slot[s] != solver::Empty) ++count[position->slot[s]];
  for (int c = 0; c < solver::BallColours; ++c) {
    // Five red and three orange balls break two counts; the first in Letters order, red, is the
    // one reported.
    if (count[c] == BallsOfColour[c]) continue;
    std::snprintf(what, sizeof what, "%d %s balls (%c), want %d", count[c], ColourNames[c], Letters[c],
                  BallsOfColour[c]);
    return Fail(error, capacity, what);
  }
  return true;
}

// Each slot must hold Empty or 0 to 5, as the value indexes Letters directly.
void FormatLayout(const solver::Position& position, char out[solver::SlotCount + 1]) {
  for (int s = 0; s < solver::SlotCount; ++s)
    out[s] = position.slot[s] == solver::Empty ? '.' : Letters[position.slot[s]];
  out[solver::SlotCount] = '\0';
}

}  // namespace solvecli
