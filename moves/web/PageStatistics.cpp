// PageStatistics.cpp: the statistics in the browser's storage (the key
// kelvor.statistics, the same text as the desktop's file), read at the first
// figure asked for and written whole at every change; a text that cannot be
// read is set aside under kelvor.statistics.set-aside with one line.
#include <emscripten.h>

#include <cstdio>

#include "moves/Statistics.h"
#include "moves/puzzles/Puzzles.h"

namespace moves {

namespace {

Statistics stored;
bool loaded;

// The stored text into out (capacity bytes); 0 when there is none. The
// JavaScript is not for clang-format.
// clang-format off
EM_JS(int, kelvor_page_statistics_read, (char* out, int capacity), {
  let text = null;
  try {
    text = window.localStorage.getItem('kelvor.statistics');
  } catch (error) {
  }
  if (text === null) return 0;
  return stringToUTF8(text, out, capacity) + 1;
});
EM_JS(void, kelvor_page_statistics_write, (const char* text), {
  try {
    window.localStorage.setItem('kelvor.statistics', UTF8ToString(text));
  } catch (error) {
  }
});
EM_JS(void, kelvor_page_statistics_set_aside, (), {
  try {
    const store = window.localStorage;
    store.setItem('kelvor.statistics.set-aside', store.getItem('kelvor.statistics'));
    store.removeItem('kelvor.statistics');
  } catch (error) {
  }
});
// clang-format on

void Save() {
  char text[1024];
  FormatStatistics(stored, text, sizeof text);
  kelvor_page_statistics_write(text);
}

}  // namespace

const Statistics& StoredStatistics() {
  if (loaded) return stored;
  loaded = true;
  stored = NoStatistics();
  static char text[4096];
  if (kelvor_page_statistics_read(text, sizeof text) == 0) return stored;
  char why[160];
  if (ParseStatistics(text, &stored, why, sizeof why)) return stored;
  stored = NoStatistics();
  kelvor_page_statistics_set_aside();
  std::fprintf(stderr, "kelvor: the stored statistics cannot be read (%s): set aside, the figures start anew\n", why);
  return stored;
}

void RecordStart(bool) {
  StoredStatistics();
  ++stored.started;
  Save();
}

void RecordSolve(const host::PlayStatus& status) {
  StoredStatistics();
  AddSolve(&stored, status, TodayDate());
  Save();
}

int StatisticsCommand(const char*, bool) { return 1; }

}  // namespace moves

extern "C" {

// The Statistics view's text, and its reset (the page asks first).
EMSCRIPTEN_KEEPALIVE const char* kelvor_page_statistics() {
  static char text[1024];
  moves::DescribeStatistics(moves::StoredStatistics(), moves::TodayDate(), text, sizeof text);
  return text;
}

EMSCRIPTEN_KEEPALIVE void kelvor_page_reset_statistics() {
  moves::StoredStatistics();
  moves::stored = moves::NoStatistics();
  moves::Save();
}

}  // extern "C"
