// StatusMain.cpp: what keeping the puzzle's moves and time costs at each idle
// call, against a frame of the game, in one run: the move layer's progress
// step and a host's reading and formatting of the status, with a history of
// a thousand moves, beside the view-drag frame row and the baseline fill.
//   cmake --build build --target kelvor_bench_status && build/kelvor_bench_status
#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench/Rows.h"
#include "moves/MoveWatch.h"
#include "moves/Progress.h"
#include "platform/host/actions/PlayStatus.h"
#include "solver/Position.h"

namespace {

template <typename Step>
double Nanoseconds(int runs, Step step) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) step(i);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1e9 / runs;
}

void ReadStatus(host::PlayStatus* s, unsigned long nowMs) { moves::ReadProgress(s, nowMs); }

}  // namespace

int main() {
  int count = 0;
  const bench::Row* rows = bench::Rows(&count);
  const bench::Row* frame = nullptr;
  for (int i = 0; i < count; ++i)
    if (std::strstr(rows[i].name, "view") && !frame) frame = &rows[i];
  rows[0].prepare();
  const double fill = Nanoseconds(2000, [&](int) { rows[0].step(); });
  rows[0].finish();
  frame->prepare();
  const double frameNs = Nanoseconds(200, [&](int) { frame->step(); });
  frame->finish();

  // A numbered puzzle a thousand moves in, its time running.
  moves::History& history = moves::GameHistory();
  moves::StartHistory(&history, solver::StartPosition());
  moves::BeginNumberedPuzzle(12345, 0);
  for (int i = 0; i < 1000; ++i) moves::RecordMove(&history, i % 2 ? solver::Move::Upper : solver::Move::Slide);
  host::SetPlayStatusSource(ReadStatus);
  moves::ProgressIdle(0, false);
  char line[256];
  host::PlayStatus status;
  const double idle = Nanoseconds(200000, [&](int i) {
    moves::ProgressIdle(static_cast<unsigned long>(i), false);
    host::ReadPlayStatus(&status, static_cast<unsigned long>(i));
    host::FormatPlayStatus(status, line, sizeof line);
  });
  const double progressOnly =
      Nanoseconds(200000, [&](int i) { moves::ProgressIdle(static_cast<unsigned long>(200000 + i), false); });
  // An idle call right after a move: the moves are counted again.
  const double afterMove = Nanoseconds(2000, [&](int i) {
    moves::RecordMove(&history, i % 2 ? solver::Move::Lower : solver::Move::LowerBack);
    moves::ProgressIdle(static_cast<unsigned long>(i), false);
    host::ReadPlayStatus(&status, static_cast<unsigned long>(i));
    host::FormatPlayStatus(status, line, sizeof line);
  });
  std::printf("fill %.0f ns; frame (%s) %.0f ns = %.2f x fill\n", fill, frame->name, frameNs, frameNs / fill);
  std::printf("status at an idle call %.0f ns = %.4f x frame; after a move %.0f ns = %.4f x frame\n", idle,
              idle / frameNs, afterMove, afterMove / frameNs);
  std::printf("the layer's step alone %.0f ns = %.4f x frame\n", progressOnly, progressOnly / frameNs);
  std::printf("(%s)\n", line);
  return 0;
}
