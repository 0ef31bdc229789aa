// PlayerActions.cpp: the registered layer and the observers of logged
// actions; with no layer registered every action says so.
#include "platform/host/actions/PlayerActions.h"

#include <cstdio>
#include <cstring>

#include "platform/host/names/HostNames.h"

namespace host {

namespace {

const PlayerActionLayer* layer;
bool pushingActionInput;

constexpr int MaxObservers = 4;
void (*observers[MaxObservers])(PlayerAction action);

void (*actionReport)(PlayerAction action, const char* why);

constexpr const char* Words[PlayerActionCount] = {"undo", "redo", "hint", "solve"};
constexpr const char* NoLayer = "this program offers no moves to take back or solve";

}  // namespace

const char* PlayerActionWord(PlayerAction action) {
  int index = static_cast<int>(action);
  return index >= 0 && index < PlayerActionCount ? Words[index] : "";
}

bool PlayerActionFromWord(const char* word, PlayerAction* action) {
  for (int i = 0; i < PlayerActionCount; ++i)
    if (std::strcmp(word, Words[i]) == 0) {
      *action = static_cast<PlayerAction>(i);
      return true;
    }
  return false;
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

ActionStep PlayerActionsIdle(unsigned long nowMs) { return layer ? layer->idle(nowMs) : ActionStep{false, -1}; }

void PlayerInputPushed(const device::InputEvent& event) {
  if (layer) layer->playerInput(event);
}

void ReportPlayerAction(PlayerAction action, const char* why) {
  if (actionReport) {
    actionReport(action, why);
    return;
  }
  char line[512];
  std::snprintf(line, sizeof line, "%s: %s", PlayerActionWord(action), why);
  if (messagePrinter) messagePrinter(line);
  else std::fprintf(stderr, "%s: %s\n", hostnames::programName, line);
}

void SetPlayerActionPrinter(void (*print)(const char* text)) { messagePrinter = print; }

void SetPlayerActionReport(void (*report)(PlayerAction action, const char* why)) { actionReport = report; }

void LogPlayerAction(PlayerAction action) {
  for (auto* observer : observers)
    if (observer) observer(action);
}

bool PushActionInput(const device::InputEvent& event) {
  pushingActionInput = true;
  bool pushed = device::PushInput(event);
  pushingActionInput = false;
  return pushed;
}

bool PushingActionInput() { return pushingActionInput; }

bool ObservePlayerActions(void (*observer)(PlayerAction action)) {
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
  for (auto*& slot : observers)
    if (slot == observer) slot = nullptr;
}

}  // namespace host
