// PlayerActions.cpp: the registered layer and the observers of logged
// actions; with no layer registered every action says so.
#include "platform/host/actions/PlayerActions.h"

#include <cstdio>
#include <cstring>

#include "platform/host/names/HostNames.h"

namespace host {

namespace {

// Passes the player's actions from the hosts to one registered layer, and the layer's reports and
// logged actions back to the hosts. A host may ask for an action by word or at start; the request
// reaches the layer through PerformPlayerAction, and PlayerActionsIdle then drives the layer. An
// action's number does not travel as a parameter but in the shared actionNumber, so it has to be
// set before the action is performed, reported or shown to observers. All state is file-wide, with
// no locking.
const PlayerActionLayer* layer;
bool pushingActionInput;

constexpr int MaxObservers = 4;
void (*observers[MaxObservers])(PlayerAction action);

void (*actionReport)(PlayerAction action, const char* why);
void (*progressReport)(int percent);

// In the order of PlayerAction, since the enum's value is the index; a new action needs its word
// at the same place.
constexpr const char* Words[PlayerActionCount] = {"undo",    "redo",   "hint",  "solve",
                                                  "restart", "puzzle", "daily", "time"};

long actionNumber;
bool startAsked;
PlayerAction startAction;
long startNumber;

// A date YYYYMMDD of the years 2000..9999, its day within its month.
bool IsDate(long d) {
  const long year = d / 10000, month = d / 100 % 100, day = d % 100;
  if (year < 2000 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static const int Days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2100 is no leap year but 2400 is, so 21000229 is refused and 24000229 accepted.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= (month == 2 && !leap ? 28 : Days[month - 1]);
}
constexpr const char* NoLayer = "this program offers no moves to take back or solve";

}  // namespace

const char* PlayerActionWord(PlayerAction action) {
  int index = static_cast<int>(action);
  return index >= 0 && index < PlayerActionCount ? Words[index] : "";
}

bool PlayerActionTakesNumber(PlayerAction action) {
  return action == PlayerAction::Puzzle || action == PlayerAction::Daily || action == PlayerAction::Time;
}

bool PlayerActionNumberFits(PlayerAction action, long number) {
  switch (action) {
    case PlayerAction::Puzzle: return number >= MinPuzzleNumber && number <= MaxPuzzleNumber;
    case PlayerAction::Daily: return IsDate(number);
    case PlayerAction::Time: return number >= 0 && number <= MaxActionTimeMs;
    default: return false;
  }
}

bool PlayerActionFromWord(const char* word, PlayerAction* action) {
  for (int i = 0; i < PlayerActionCount; ++i) {
    const size_t n = std::strlen(Words[i]);
    // A prefix match is enough to pick the entry, because no word in the table begins with
    // another.
    if (std::strncmp(word, Words[i], n) != 0) continue;
    const PlayerAction found = static_cast<PlayerAction>(i);
    if (!PlayerActionTakesNumber(found)) {
      // "undone" begins with "undo" but goes on, so it names no action.
      if (word[n] != '\0') continue;
      *action = found;
      return true;
    }
    // One space, then digits alone, without a leading zero.
    const char* digits = word + n + 1;
    // The order of the tests matters: when the word ends at n, digits points past its terminator
    // and must not be read. A lone "0" passes here, as "time 0" needs.
    if (word[n] != ' ' || digits[0] < '0' || digits[0] > '9' || (digits[0] == '0' && digits[1])) return false;
    long number = 0;
    for (const char* d = digits; *d; ++d) {
      // At most nine digits, so number stays within 999999999 and cannot overflow even a 32-bit
      // long.
      if (*d < '0' || *d > '9' || d - digits >= 9) return false;
      number = number * 10 + (*d - '0');
    }
    if (!PlayerActionNumberFits(found, number)) return false;
    // Stored only after every check, so a refused word leaves the earlier number as it was.
    actionNumber = number;
    *action = found;
    return true;
  }
  return false;
}

void SetPlayerActionNumber(long number) { actionNumber = number; }
long PlayerActionNumber() { return actionNumber; }

const char* PlayerActionLine(PlayerAction action) {
  if (!PlayerActionTakesNumber(action)) return PlayerActionWord(action);
  // One buffer for all calls: the text lasts until the next action with a number is formatted, so
  // two results cannot be held at once.
  static char line[32];
  std::snprintf(line, sizeof line, "%s %ld", PlayerActionWord(action), actionNumber);
  return line;
}

void AskAtStart(PlayerAction action, long number) {
  startAsked = true;
  startAction = action;
  startNumber = number;
}

namespace {
// The hosts' printer of "TOOL: what" lines (host::PrintMessage), set by the
// host's start: this library lies below the one that holds it.
void (*messagePrinter)(const char* text) = nullptr;
}  // namespace

void SetPlayerActionLayer(const PlayerActionLayer* registered) { layer = registered; }

bool PlayerActionAvailable(PlayerAction action, const char** why) {
  if (layer) return layer->available(action, why);
  *why = NoLayer;
  return false;
}

bool PerformPlayerAction(PlayerAction action, const char** why) {
  if (layer) return layer->perform(action, why);
  *why = NoLayer;
  return false;
}

ActionStep PlayerActionsIdle(unsigned long nowMs) {
  if (startAsked) {
    // Cleared before the action is performed, so it is asked for once even when it is refused.
    startAsked = false;
    // Set only now, as a word read or an action logged since AskAtStart may have changed the
    // shared number.
    actionNumber = startNumber;
    const char* why = "";
    if (!PerformPlayerAction(startAction, &why)) {
      // The layer may have changed the number while refusing; the report prints it through
      // PlayerActionLine, so it is put back first.
      actionNumber = startNumber;
      ReportPlayerAction(startAction, why);
    }
  }
  // The layer gets its idle call in the same pass, right after a start action was asked for.
  return layer ? layer->idle(nowMs) : ActionStep{false, -1};
}

void PlayerInputPushed(const device::InputEvent& event) {
  if (layer) layer->playerInput(event);
}

void ReportPlayerAction(PlayerAction action, const char* why) {
  if (actionReport) {
    actionReport(action, why);
    return;
  }
  char line[512];
  std::snprintf(line, sizeof line, "%s: %s", PlayerActionLine(action), why);
  if (messagePrinter) messagePrinter(line);
  else std::fprintf(stderr, "%s: %s\n", hostnames::programName, line);
}

void SetPlayerActionPrinter(void (*print)(const char* text)) { messagePrinter = print; }

void SetPlayerActionReport(void (*report)(PlayerAction action, const char* why)) { actionReport = report; }

void ReportPlayerActionProgress(int percent) {
  if (progressReport) progressReport(percent);
}

void SetPlayerActionProgressReport(void (*report)(int percent)) { progressReport = report; }

void LogPlayerAction(PlayerAction action, long number) {
  // Set before the observers run: they are handed only the action and read its number with
  // PlayerActionNumber. Other actions leave the last number standing.
  if (PlayerActionTakesNumber(action)) actionNumber = number;
  for (auto* observer : observers)
    if (observer) observer(action);
}

bool PushActionInput(const device::InputEvent& event) {
  // Raised just for the length of PushInput, so that code called from within it can ask
  // PushingActionInput.
  pushingActionInput = true;
  bool pushed = device::PushInput(event);
  pushingActionInput = false;
  return pushed;
}

bool PushingActionInput() { return pushingActionInput; }

bool ObservePlayerActions(void (*observer)(PlayerAction action)) {
  // The whole table is searched before a free slot is taken. With slots {null, A}, adding A in a
  // single pass would fill the first slot too, and A would be told of each action twice.
  for (auto*& slot : observers)
    if (slot == observer) return true;
  for (auto*& slot : observers)
    if (!slot) {
      slot = observer;
      return true;
    }
  return false;
}

void StopObservingPlayerActions(void (*observer)(PlayerAction action)) {
  // Leaves a gap rather than moving the others up; LogPlayerAction skips it and the next new
  // observer fills it.
  for (auto*& slot : observers)
    if (slot == observer) slot = nullptr;
}

}  // namespace host
