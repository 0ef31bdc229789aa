// SessionFormat.cpp: writing and reading the session log's lines, and the
// replay of a log's runs into the device.
#include "platform/host/session/SessionFormat.h"

#include <cstdio>
#include <cstring>

#include "platform/host/names/HostNames.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/system/Clock.h"

namespace session {

namespace {

// Stands second in the version line, which ReadLog compares whole. Raising it, or a change of
// program name or version, makes ReadLog answer OtherVersion for logs written before.
constexpr int FormatNumber = 1;
constexpr char VersionWord[] = "kelvor-session";

struct EventName {
  device::InputKind kind;
  const char* name;
  int numbers;  // 2: x y; 2 for keys too: vk modifiers
};
// Searched both ways: EventLine looks a row up by kind, ParseEvent by name. A kind without a row
// gives EventLine's length 0, and the log's writer skips it.
constexpr EventName eventNames[] = {
    {device::InputKind::StylusDown, "down", 2},       {device::InputKind::StylusMove, "move", 2},
    {device::InputKind::StylusUp, "up", 2},           {device::InputKind::KeyDown, "key", 2},
    {device::InputKind::KeyUp, "keyup", 2},           {device::InputKind::Activate, "activate", 0},
    {device::InputKind::Deactivate, "deactivate", 0}, {device::InputKind::Close, "close", 0},
};

bool IsKey(device::InputKind kind) { return kind == device::InputKind::KeyDown || kind == device::InputKind::KeyUp; }

// One line of the text: [begin, end) without its newline.
struct Line {
  const char* begin;
  const char* end;
  // The lengths are compared first, so a word does not match as a prefix: "key" is not "keyup".
  bool Is(const char* word) const {
    size_t n = std::strlen(word);
    return static_cast<size_t>(end - begin) == n && std::memcmp(begin, word, n) == 0;
  }
};

// The word at *at (up to a space or the line's end), moving past it and one
// space after it.
Line Word(const Line& line, const char** at) {
  // Two spaces in a row give an empty word, which Number refuses, so a line has one spelling only.
  const char* start = *at;
  const char* p = start;
  while (p < line.end && *p != ' ') ++p;
  *at = p < line.end ? p + 1 : p;
  return {start, p};
}

// A decimal integer, optionally negative, of at most 9 digits.
bool Number(const Line& word, int* value) {
  const char* p = word.begin;
  bool negative = p < word.end && *p == '-';
  if (negative) ++p;
  // Nine digits reach 999999999 at most, which fits an int, so the sum below cannot overflow. An
  // empty word or a lone minus sign ends here too.
  if (p == word.end || word.end - p > 9) return false;
  int v = 0;
  for (; p < word.end; ++p) {
    if (*p < '0' || *p > '9') return false;
    v = v * 10 + (*p - '0');
  }
  *value = negative ? -v : v;
  return true;
}

// An event line into event; false when line is not one.
bool ParseEvent(const Line& line, device::InputEvent* event) {
  const char* at = line.begin;
  Line name = Word(line, &at);
  for (const EventName& e : eventNames) {
    if (!name.Is(e.name)) continue;
    *event = device::InputEvent{e.kind, 0, 0, 0, 0};
    int numbers[2] = {0, 0};
    for (int i = 0; i < e.numbers; ++i)
      if (at >= line.end || !Number(Word(line, &at), &numbers[i])) return false;
    // Word steps over the space after a number, so "up 5 6 " also arrives at the line's end; the
    // look back at the last character refuses it. A third number leaves at short of the end.
    if (at != line.end || (at > line.begin && at[-1] == ' ')) return false;
    if (IsKey(e.kind)) {
      // 255 and 7 are the most that EventLine's masks let through.
      if (numbers[0] < 1 || numbers[0] > 255 || numbers[1] < 0 || numbers[1] > 7) return false;
      event->key = numbers[0];
      event->modifiers = static_cast<unsigned>(numbers[1]);
    } else {
      event->x = numbers[0];
      event->y = numbers[1];
    }
    return true;
  }
  return false;
}

// An action's word into action; false when line is not one.
bool ParseAction(const Line& line, host::PlayerAction* action) {
  char word[16];
  size_t n = static_cast<size_t>(line.end - line.begin);
  // The line inside the log has no terminator, so it is copied to get one; 15 characters are the
  // longest word that fits.
  if (n == 0 || n >= sizeof word) return false;
  std::memcpy(word, line.begin, n);
  word[n] = '\0';
  return host::PlayerActionFromWord(word, action);
}

// The first bytes of line, escaped as messages show outside text.
const char* Shown(const Line& line, int most) {
  // The result lives in a static buffer and holds until the next call. most must stay below 96 to
  // leave raw room for its terminator; the callers pass 80 and 40.
  static char raw[96], shown[400];
  int n = static_cast<int>(line.end - line.begin < most ? line.end - line.begin : most);
  std::memcpy(raw, line.begin, n);
  raw[n] = '\0';
  host::EscapeText(raw, shown, sizeof shown);
  return shown;
}

// The next whole line at or after *at, before end; false at the end.
bool NextLine(const char* text, size_t end, size_t* at, Line* line) {
  if (*at >= end) return false;
  const char* begin = text + *at;
  const char* newline = static_cast<const char*>(std::memchr(begin, '\n', end - *at));
  // On false, at and line stay as they were, so asking again at the end is harmless.
  if (!newline) return false;
  *line = {begin, newline};
  *at = static_cast<size_t>(newline - text) + 1;
  return true;
}

}  // namespace

const char* VersionLine() {
  static char line[64];
  if (!line[0])
    std::snprintf(line, sizeof line, "%s %d %s %s", VersionWord, FormatNumber, hostnames::programName,
                  hostnames::version);
  return line;
}

// Returns snprintf's length, without the terminator; for a line cut to capacity that is the length
// it would have had.
int EventLine(const device::InputEvent& event, char* line, int capacity) {
  for (const EventName& e : eventNames) {
    if (e.kind != event.kind) continue;
    if (e.numbers == 0) return std::snprintf(line, capacity, "%s", e.name);
    if (IsKey(e.kind)) return std::snprintf(line, capacity, "%s %d %u", e.name, event.key & 0xFF, event.modifiers & 7u);
    return std::snprintf(line, capacity, "%s %d %d", e.name, event.x, event.y);
  }
  return 0;
}

int MarkLine(bool atRest, char* line, int capacity) { return std::snprintf(line, capacity, atRest ? "rest" : "busy"); }

int EndLine(int code, char* line, int capacity) { return std::snprintf(line, capacity, "end %d", code); }

ReadResult ReadLog(const char* text, size_t length, Plan* plan, char* why, int whyCapacity) {
  *plan = Plan{};
  size_t at = 0;
  Line line{};
  if (!NextLine(text, length, &at, &line)) {
    std::snprintf(why, whyCapacity, "line 1: no version line");
    return ReadResult::Unreadable;
  }
  if (!line.Is(VersionLine())) {
    size_t word = std::strlen(VersionWord);
    // The space after the word is required, so a longer word that merely begins the same way
    // counts as Unreadable, not as another version.
    bool ours = static_cast<size_t>(line.end - line.begin) > word && std::memcmp(line.begin, VersionWord, word) == 0 &&
                line.begin[word] == ' ';
    if (ours) {
      std::snprintf(why, whyCapacity, "written by another version (\"%s\")", Shown(line, 80));
      return ReadResult::OtherVersion;
    }
    std::snprintf(why, whyCapacity, "line 1: not a session log's version line");
    return ReadResult::Unreadable;
  }
  int number = 2;
  // 18 is the 6 characters of "clock " and the 12 of a time such as 21:07:33.517.
  if (!NextLine(text, length, &at, &line) || line.end - line.begin != 18 || std::memcmp(line.begin, "clock ", 6) != 0) {
    std::snprintf(why, whyCapacity, "line 2: no clock line");
    return ReadResult::Unreadable;
  }
  std::memcpy(plan->clockText, line.begin + 6, 12);
  plan->clockText[12] = '\0';
  if (!sys::ParseClockValue(plan->clockText, &plan->clock)) {
    std::snprintf(why, whyCapacity, "line 2: the clock is not a time HH:MM:SS.mmm");
    return ReadResult::Unreadable;
  }
  // Until a rest mark is found the rest point lies just past the clock line, so a log without one
  // still reads as Continue, with nothing to replay.
  plan->restEnd = at;
  int run = 0, runs = 0;
  long events = 0;
  while (NextLine(text, length, &at, &line)) {
    ++number;
    if (plan->ended) {
      std::snprintf(why, whyCapacity, "line %d: input after the session's end", number);
      return ReadResult::Unreadable;
    }
    device::InputEvent event;
    host::PlayerAction action;
    if (line.Is("rest") || line.Is("busy")) {
      // A busy run is counted at once but reaches the plan only with a later rest. Three events,
      // busy, two events, rest, four events, busy: restRuns is 2 and restEvents 5, and the last
      // four events are not replayed.
      ++runs;
      events += run;
      run = 0;
      if (line.Is("rest")) {
        plan->restEnd = at;
        plan->restRuns = runs;
        plan->restEvents = events;
      }
      continue;
    }
    const char* p = line.begin;
    int code = 0;
    if (Word(line, &p).Is("end") && p < line.end && Number(Word(line, &p), &code) && p == line.end &&
        line.end[-1] != ' ') {
      plan->ended = true;
      continue;
    }
    // An action neither counts as an event nor closes the run: five events, undo and three more
    // make a run of 8.
    if (ParseAction(line, &action)) continue;
    if (!ParseEvent(line, &event)) {
      std::snprintf(why, whyCapacity, "line %d: \"%s\" is not an input event, action or mark", number, Shown(line, 40));
      return ReadResult::Unreadable;
    }
    // A run of exactly the ring's capacity passes. ReplayHandRun takes events off the log even
    // when the device refuses them, so a longer run could lose input.
    if (++run > device::InputRingCapacity) {
      std::snprintf(why, whyCapacity, "line %d: more input at one idle than the device's ring holds", number);
      return ReadResult::Unreadable;
    }
  }
  return ReadResult::Continue;
}

// Only the pointer to text is kept, so the text must outlive the replay.
void StartReplay(Replay* replay, const char* text, const Plan& plan) {
  *replay = Replay{text, 0, plan.restEnd};
  Line line{};
  // Past the version and clock lines, which ReadLog has checked.
  NextLine(text, replay->end, &replay->at, &line);
  NextLine(text, replay->end, &replay->at, &line);
}

Item PeekItem(const Replay& replay) {
  Item item{ItemKind::Over, {}, host::PlayerAction::Undo};
  // Reads on a copy of the position, so peeking repeatedly gives the same item until TakeItem
  // moves on.
  size_t at = replay.at;
  Line line{};
  if (!NextLine(replay.text, replay.end, &at, &line)) return item;
  // ReadLog has checked every line: what is not a mark or an action is an
  // event (an end line never comes before the rest point).
  if (line.Is("rest") || line.Is("busy")) item.kind = ItemKind::Mark;
  else if (ParseAction(line, &item.action)) item.kind = ItemKind::Action;
  else if (ParseEvent(line, &item.event)) item.kind = ItemKind::Event;
  return item;
}

// At the rest point NextLine fails and the position stays, so taking past Over does nothing.
void TakeItem(Replay* replay) {
  Line line{};
  NextLine(replay->text, replay->end, &replay->at, &line);
}

}  // namespace session
