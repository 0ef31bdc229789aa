// Puzzles.h: the numbered puzzles and the daily puzzle. Puzzle N is the drum
// that a fixed list of moves, drawn from N by the generator below, makes of
// the game's starting drum; the rule is written down in docs/PUZZLES.md and
// must never change, since a number names the same drum for everyone.
#pragma once

#include <cstdint>

#include "solver/Position.h"

namespace moves {

// Puzzle N is made of this many blocks, each a turn of the upper ring by
// 0..4 columns, a turn of the lower ring by 0..4 (not both 0), then a slide.
constexpr int PuzzleBlocks = 30;
// The most moves a puzzle's set-up plays (each turn by 1 or 2 columns one
// way or the other: at most 2 + 2 + 1 moves a block).
constexpr int MaxPuzzleMoves = PuzzleBlocks * 5;

// The generator's step: a 32-bit integer hash of the counter state (all
// arithmetic modulo 2^32). Exposed for the test that pins it.
std::uint32_t PuzzleHash(std::uint32_t x);

// The moves of puzzle number (1..999999) in the order they are played;
// returns how many.
int PuzzleMoves(long number, solver::Move out[MaxPuzzleMoves]);

// The drum of puzzle number: StartPosition with its moves applied.
solver::Position PuzzlePosition(long number);

// The number of the daily puzzle of date (YYYYMMDD), 1..999999.
long DailyNumber(long date);

// Reads "N" (1..999999, decimal digits alone) or "daily" (today, local
// date): the number, and the date for the daily one (0 otherwise). False
// with a one-line why naming the value when it is neither.
bool ReadPuzzleValue(const char* value, long* number, long* date, char* why, int capacity);

// Today's local date as YYYYMMDD.
long TodayDate();

}  // namespace moves
