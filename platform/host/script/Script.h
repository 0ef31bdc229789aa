// Script.h: the scripted-input language of the hosts. The whole script is
// parsed and checked before anything runs; a runner then plays it into the
// device one step at a time, each step when the device is idle.
//
//   down X Y | move X Y | up X Y | tap X Y | drag X1 Y1 X2 Y2 [N]
//   tap "CAPTION" | key CHORD | activate | deactivate | close | shot FILE
//   undo | redo | hint | solve | restart | puzzle N | daily YYYYMMDD | time MS
//                                (the player's actions, PlayerActions.h)
//   play WORD                    (a key's move, KeyMoves.h: play upper-left)
//   # comment lines; blank lines skipped
#pragma once

#include "platform/host/actions/KeyMoves.h"
#include "platform/host/actions/PlayerActions.h"

namespace host {

enum class CommandKind {
  Down,
  Move,
  Up,
  Tap,
  Drag,
  TapCaption,
  Key,
  Activate,
  Deactivate,
  Close,
  Shot,
  Action,
  KeyMove
};

struct Command {
  CommandKind kind;
  int line;  // 1-based line in the script file
  int x1, y1, x2, y2;
  int steps;  // drag moves
  int key;    // virtual key of key CHORD
  unsigned modifiers;
  const char* text;  // caption (UTF-8) or shot file name, in the reader's text buffer
  PlayerAction action;
  int number;  // the number of an action that carries one
  host::KeyMove keyMove;
};

// A script is read twice: once whole, to check every line before anything
// runs, and again one command at a time as it plays. So it holds only its
// text and the command being played, and a script may have as many
// commands as a file of MaxScriptBytes carries (a recorded session has a
// line for every stylus move).
constexpr int MaxTextLength = 255;
// The largest script file read; a larger one is refused unread.
constexpr unsigned long MaxScriptBytes = 4ul << 20;

// Where the next command of a script is read from.
struct ScriptCursor {
  const char* at;  // the start of the next line
  int line;        // lines before it
};

struct Script {
  const char* fileName;
  const char* text;  // the whole script, kept by whoever parsed it
  int count;         // commands in all
  // Runner state.
  int next;             // the command being played, or the next one
  int substep;          // step inside a tap or drag
  bool read;            // current holds command next
  ScriptCursor cursor;  // the line after the last command read
  Command current;
  char currentText[MaxTextLength + 1];  // current.text points here
};

// Parses and checks the text of a script named fileName (for messages). On
// error writes "FILE:LINE: what is wrong" (escaped) to error and returns
// false. The text is not copied: it must outlive the script's play.
bool ParseScript(const char* fileName, const char* text, Script* script, char* error, int errorCapacity);

// The commands of a checked script in order: the cursor of its first line,
// then each command read from it into command (a caption or file name goes
// to text, MaxTextLength + 1 bytes, which command->text points to); false
// once none is left.
ScriptCursor FirstLine(const Script& script);
bool ReadCommand(const Script& script, ScriptCursor* cursor, Command* command, char* text);

// The position of move i of 1..steps of a drag from (x1, y1) to (x2, y2),
// truncated toward zero.
int DragCoordinate(int from, int to, int i, int steps);

// Reads and checks path. A UTF-8 byte-order mark at its start is skipped.
// On error prints "TOOL: FILE:LINE: what is wrong" (or "TOOL: FILE: cannot
// read ...", or that it is larger than MaxScriptBytes) on stderr and returns
// false (TOOL: the tool's name, ErrorLine.h).
// The text stays in the loader's one store: the script loaded last plays.
bool LoadScript(const char* path, Script* script);

// Plays the next step into the device (device::PushInput, device::FindCaption,
// saving shots). Returns true when it pushed an input event or started a
// player action, false when the script has ended. An action is performed
// through PerformPlayerAction; the host's idle calls then play it whole
// before the next step. One that cannot be taken prints
// "TOOL: FILE:LINE: undo: REASON" and the script goes on. A tap "CAPTION"
// that finds nothing prints "TOOL: FILE:LINE: no visible control
// \"CAPTION\"" and exits the process with 3;
// a shot that cannot be written prints an error and exits with 1.
bool RunScriptStep(Script* script);

// Called by a host when the program has ended: if commands of the script
// were never begun, prints "TOOL: FILE:LINE: not played: ..." for the first of
// them and returns true; the run then ends with NotPlayedStatus.
bool ReportUnplayed(const Script& script);
constexpr int NotPlayedStatus = 4;

// Writes the device screen as a 240 x 320 8-bit RGB PNG; false with errno
// set on failure (and no half-written file left).
bool SaveScreenPng(const char* path);
// True when path can be opened for writing; false with errno set. Leaves
// the file as it was (a file made for the test is removed).
bool CanWriteFile(const char* path);

}  // namespace host
