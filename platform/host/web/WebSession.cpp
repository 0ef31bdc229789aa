// WebSession.cpp: the session log of the web host. The page keeps the text
// in the browser's storage (page/session.js); the module reads it once, at
// start, into a buffer of its own for the replay. The stored session's
// clock goes into the replay clock before any other static object is built,
// as the desktop host starts itself again with it; a clock that is not a
// time of day is left out, so that the log's own check refuses the session
// (the player is told, a new game starts) instead of the clock's reader
// ending the page.
#include "platform/host/web/WebSession.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/names/HostNames.h"
#include "platform/host/session/SessionLog.h"
#include "platform/host/web/WebPage.h"
#include "platform/system/Clock.h"

namespace {

// The browser's storage holds a few million characters at most.
char storedText[6 << 20];
session::Plan plan;

struct SessionClockFromPage {
  SessionClockFromPage() {
    char clock[32];
    SYSTEMTIME time;
    if (web::PageSessionClock(clock, sizeof clock) && sys::ParseClockValue(clock, &time)) sys::SetReplayClock(clock);
  }
};
[[gnu::init_priority(101)]] SessionClockFromPage sessionClockFromPage;

// The log's lines wait here until the page takes them (at most a quarter of
// a second later, or when this fills), so that an input costs the page a
// copy here, not a call into its script and a write to its storage each:
// the log's first lines and its end go at once.
char waitingLines[16 << 10];
size_t waitingLength;
bool takeAsked;

bool HandOver() {
  const bool kept = waitingLength == 0 || web::PageSessionAppend(waitingLines, static_cast<int>(waitingLength));
  waitingLength = 0;
  return kept;
}

bool GoesAtOnce(const char* text, size_t length) {
  static constexpr const char* words[] = {"kelvor-session ", "clock ", "end "};
  for (const char* word : words)
    if (length > std::strlen(word) && std::memcmp(text, word, std::strlen(word)) == 0) return true;
  return false;
}

bool Append(const char* text, size_t length) {
  if (waitingLength + length > sizeof waitingLines && !HandOver()) return false;
  if (length > sizeof waitingLines) return false;  // a line is some tens of bytes
  std::memcpy(waitingLines + waitingLength, text, length);
  waitingLength += length;
  if (GoesAtOnce(text, length)) return HandOver();
  if (!takeAsked) {
    takeAsked = true;
    web::PageSessionTakeLater();
  }
  return true;
}

session::Append ReplayDone() {
  web::PageSessionCut(static_cast<int>(plan.restEnd));
  return Append;
}

void StartAfresh() {
  unsetenv(hostnames::replayClockVariable);
  web::PageSessionReset();
  session::StartLog(Append);
}

}  // namespace

namespace web {

void StartSession() {
  int length = PageSessionText(storedText, sizeof storedText);
  if (length < 0) {
    StartAfresh();
    return;
  }
  char why[256];
  session::ReadResult read = session::ReadResult::Unreadable;
  if (length > static_cast<int>(sizeof storedText))
    std::snprintf(why, sizeof why, "it is larger than the %zu bytes a session may hold", sizeof storedText);
  else read = session::ReadLog(storedText, static_cast<size_t>(length), &plan, why, sizeof why);
  char clock[32];
  bool clockSet = sys::ReadReplayClock(clock, sizeof clock);
  if (read == session::ReadResult::Continue && (!clockSet || std::strcmp(clock, plan.clockText) != 0)) {
    std::snprintf(why, sizeof why, "its clock line is not the one the page read");
    read = session::ReadResult::Unreadable;
  }
  if (read != session::ReadResult::Continue) {
    PageSessionRefused(why);
    StartAfresh();
    return;
  }
  session::ContinueLog(storedText, plan, ReplayDone);
}

}  // namespace web

// The page takes the lines waiting (see Append).
extern "C" EMSCRIPTEN_KEEPALIVE void kelvor_page_session_take() {
  takeAsked = false;
  HandOver();
}
