// WebPlayStatus.cpp: the current puzzle's status for the page's chrome
// (page/puzzles.js): its figures and their lines, read when the module goes
// idle, and the solved notice handed to the page as it comes.
#include <emscripten.h>

#include "platform/host/actions/PlayStatus.h"
#include "platform/host/actions/PlayerActions.h"

namespace {

// Read by the page as 32-bit integers: kind (0 none, 1 unnumbered,
// 2 numbered, 3 daily), number, date, moves, hint moves, solve moves, time
// in ms, timing, solved, shortest (-1 unknown), shortest exact, solves.
int figures[12];
char statusLine[256], noticeLine[256], shareLine[256];

void Fill(const host::PlayStatus& s) {
  const int values[12] = {static_cast<int>(s.kind),
                          static_cast<int>(s.number),
                          static_cast<int>(s.date),
                          s.moves,
                          s.hintMoves,
                          s.solveMoves,
                          static_cast<int>(s.timeMs),
                          s.timing,
                          s.solved,
                          s.shortest,
                          s.shortestExact,
                          s.solves};
  for (int i = 0; i < 12; ++i) figures[i] = values[i];
  host::FormatPlayStatus(s, statusLine, sizeof statusLine);
  host::FormatSolvedNotice(s, noticeLine, sizeof noticeLine);
  host::FormatShareText(s, shareLine, sizeof shareLine);
}

EM_JS(void, kelvor_page_solved, (), {
  if (Module.page.solved) Module.page.solved();
});

void ShowNotice(const host::PlayStatus& s) {
  Fill(s);
  kelvor_page_solved();
}

struct Registration {
  Registration() { host::SetSolvedNotice(ShowNotice); }
} registration;

}  // namespace

extern "C" {

// The number the next Puzzle (a number) or Daily (a date YYYYMMDD) action
// takes, set by the page before it asks for the action.
EMSCRIPTEN_KEEPALIVE void kelvor_page_action_number(int number) { host::SetPlayerActionNumber(number); }

// The figures as of now; the lines below are made with them.
EMSCRIPTEN_KEEPALIVE const int* kelvor_page_status() {
  host::PlayStatus s;
  host::ReadPlayStatus(&s, static_cast<unsigned long>(emscripten_get_now()));
  Fill(s);
  return figures;
}

// The solved notice's figures, as the notice was given (kelvor_page_status
// reads them afresh).
EMSCRIPTEN_KEEPALIVE const int* kelvor_page_notice_figures() { return figures; }
EMSCRIPTEN_KEEPALIVE const char* kelvor_page_status_line() { return statusLine; }
EMSCRIPTEN_KEEPALIVE const char* kelvor_page_notice_line() { return noticeLine; }
EMSCRIPTEN_KEEPALIVE const char* kelvor_page_share_line() { return shareLine; }

}  // extern "C"
