// Puzzles.cpp: the puzzles' generator. Nothing here may change its output:
// docs/PUZZLES.md states the rule and tests/moves/PuzzlesTest.cpp pins it.
#include "moves/puzzles/Puzzles.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace moves {

std::uint32_t PuzzleHash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

int PuzzleMoves(long number, solver::Move out[MaxPuzzleMoves]) {
  // Each block: one hash of the counter state picks (upper, lower) among
  // the 24 pairs of 0..4 that are not (0, 0): pair = hash % 24 + 1, upper =
  // pair / 5, lower = pair % 5. A ring turned by k columns is turned the
  // short way: 1 = one turn, 2 = two, 3 = two turns back, 4 = one back.
  // Since the rings turn apart from each other and a slide undoes itself,
  // no block can cancel the one before it.
  std::uint32_t state = static_cast<std::uint32_t>(number);
  int count = 0;
  for (int block = 0; block < PuzzleBlocks; ++block) {
    state += 0x9E3779B9u;
    const std::uint32_t pair = PuzzleHash(state) % 24u + 1u;
    const struct {
      std::uint32_t columns;
      solver::Move forward, back;
    } rings[2] = {{pair / 5u, solver::Move::Upper, solver::Move::UpperBack},
                  {pair % 5u, solver::Move::Lower, solver::Move::LowerBack}};
    for (const auto& ring : rings) {
      const solver::Move m = ring.columns <= 2 ? ring.forward : ring.back;
      const std::uint32_t turns = ring.columns <= 2 ? ring.columns : 5u - ring.columns;
      for (std::uint32_t t = 0; t < turns; ++t) out[count++] = m;
    }
    out[count++] = solver::Move::Slide;
  }
  return count;
}

solver::Position PuzzlePosition(long number) {
  solver::Move moves[MaxPuzzleMoves];
  const int count = PuzzleMoves(number, moves);
  solver::Position p = solver::StartPosition();
  for (int i = 0; i < count; ++i) p = solver::Apply(p, moves[i]);
  return p;
}

long DailyNumber(long date) { return 1 + static_cast<long>(PuzzleHash(static_cast<std::uint32_t>(date)) % 999999u); }

long TodayDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_year + 1900) * 10000L + (local.tm_mon + 1) * 100L + local.tm_mday;
}

bool ReadPuzzleValue(const char* value, long* number, long* date, char* why, int capacity) {
  if (std::strcmp(value, "daily") == 0) {
    *date = TodayDate();
    *number = DailyNumber(*date);
    return true;
  }
  long n = 0;
  bool digits = value[0] != '\0';
  for (const char* c = value; *c && digits; ++c) {
    if (*c < '0' || *c > '9') digits = false;
    else if (n <= 999999) n = n * 10 + (*c - '0');
  }
  if (!digits || n < 1 || n > 999999) {
    char shown[48];
    std::snprintf(shown, sizeof shown, "%.40s%s", value, std::strlen(value) > 40 ? "..." : "");
    for (char* c = shown; *c; ++c)
      if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7F) *c = '?';
    std::snprintf(why, capacity, "'%s' is not a puzzle number 1..999999 or daily", shown);
    return false;
  }
  *number = n;
  *date = 0;
  return true;
}

}  // namespace moves
