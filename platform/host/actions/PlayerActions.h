// PlayerActions.h: the player's actions a host offers beside the device's own
// input (take back the last move, make it again, a hint, the whole solution),
// through keys and buttons of the host's that the program never sees. A layer
// above the device performs them, registered by the executable at start; the
// hosts know only this interface. An action acts by pushing input into the
// device, as a stylus would, paced by the host's idle calls.
#pragma once

#include "platform/Device.h"

namespace host {

// Restart: back to the drum the current puzzle started from. Puzzle N: the
// numbered puzzle N, set up from the game's starting drum; Daily D: the
// puzzle of the date D (YYYYMMDD). Time T: no input, the current puzzle's
// time so far in milliseconds, logged so that a replay goes on from it.
enum class PlayerAction : unsigned char { Undo, Redo, Hint, Solve, Restart, Puzzle, Daily, Time };
constexpr int PlayerActionCount = 8;

// The numbers the numbered puzzles run over, and the largest Time.
constexpr long MinPuzzleNumber = 1, MaxPuzzleNumber = 999999;
constexpr long MaxActionTimeMs = 999999999;

// The script's and the log's word for an action: "undo", "redo", "hint",
// "solve", "restart", "puzzle", "daily", "time".
const char* PlayerActionWord(PlayerAction action);
// Puzzle, Daily and Time carry a number ("puzzle 12345").
bool PlayerActionTakesNumber(PlayerAction action);
// Whether number is one that action can carry.
bool PlayerActionNumberFits(PlayerAction action, long number);
// False when word names no action, or a number is missing, left over or out
// of range ("puzzle 12345" is one word here). Reading a word that carries a
// number sets the action number (below).
bool PlayerActionFromWord(const char* word, PlayerAction* action);

// The number the next action that carries one takes: set by whoever asks
// for it (a script line, a log's word, a host's option) before
// PerformPlayerAction, and by LogPlayerAction for the observers.
void SetPlayerActionNumber(long number);
long PlayerActionNumber();
// The word with its number when it carries one: "puzzle 12345", "undo".
const char* PlayerActionLine(PlayerAction action);

// An action to ask for at the first idle call, before any input (a host's
// --puzzle option). Performed once; a refusal is reported as usual.
void AskAtStart(PlayerAction action, long number);

// What the layer did at an idle call.
struct ActionStep {
  // It pushed one input event: the host returns from its idle call at once,
  // handing over no input of its own, so an action's drag stays whole.
  bool pushed;
  // Not pushed: an action is under way and wants the next idle call within
  // this many milliseconds even if no input arrives (a pause between drags,
  // an answer being worked out); -1 when no action is under way.
  int waitMs;
};

// The layer's side, registered once by the executable before host::Main.
struct PlayerActionLayer {
  // Whether action can be taken now; when not, *why is a short phrase
  // saying why ("nothing to take back").
  bool (*available)(PlayerAction action, const char** why);
  // Starts action; false, with *why, when it cannot be taken (nothing is
  // played then).
  bool (*perform)(PlayerAction action, const char** why);
  // nowMs: the host's clock in milliseconds (any origin, never going back).
  ActionStep (*idle)(unsigned long nowMs);
  // Each input event of the player's own, after the host pushed it (not the
  // layer's own input). Input stops an action that is under way.
  void (*playerInput)(const device::InputEvent& event);
};

// Called by the executable at start. Without a layer every action is
// unavailable and the idle call does nothing.
void SetPlayerActionLayer(const PlayerActionLayer* layer);

// ---- Called by the hosts ----
bool PlayerActionAvailable(PlayerAction action, const char** why);
bool PerformPlayerAction(PlayerAction action, const char** why);
// At every idle call, before the host offers input of its own.
ActionStep PlayerActionsIdle(unsigned long nowMs);
// After the host pushed one event of the player's input into the device.
void PlayerInputPushed(const device::InputEvent& event);

// ---- Called by the layer ----
// An action that was started but cannot go on, or ends early: the host shows
// why (a host with a chrome of its own sets a report; by default the line
// "TOOL: WORD: WHY" goes to stderr through the printer the host set, the
// one of every "TOOL: what" line).
void ReportPlayerAction(PlayerAction action, const char* why);
void SetPlayerActionReport(void (*report)(PlayerAction action, const char* why));
// How far the work an action waits for has come (the solver's first table
// build), 0 to 100; a host with a chrome of its own shows it (by default
// nothing is said: the action's own lines say what is built).
void ReportPlayerActionProgress(int percent);
void SetPlayerActionProgressReport(void (*report)(int percent));
void SetPlayerActionPrinter(void (*print)(const char* text));

// ---- Called by the layer, read by the hosts' logs ----
// Some actions are written to a session log as their own word and replayed
// from it (undo plays the same drag again in the same state), rather than as
// the input they push. The layer calls LogPlayerAction when such an action
// starts, and pushes that action's input with PushActionInput, which a log
// does not write; input pushed with device::PushInput is logged as usual.
// number: the action's number, for those that carry one.
void LogPlayerAction(PlayerAction action, long number = 0);
bool PushActionInput(const device::InputEvent& event);
// True while PushActionInput hands an event to the device (so an input
// observer can tell the action's input from the rest).
bool PushingActionInput();
// A log registers here to be told of each action LogPlayerAction names; a
// few observers at most (the recorder, the session log). False when full.
bool ObservePlayerActions(void (*observer)(PlayerAction action));
void StopObservingPlayerActions(void (*observer)(PlayerAction action));

}  // namespace host
