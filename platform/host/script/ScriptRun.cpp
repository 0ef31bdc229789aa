// ScriptRun.cpp: plays a checked script into the device one input event at a
// time; the host calls it each time the device is idle, so every event is
// handled (paints included) before the next one arrives. Each command is
// read again from the script's text as its turn comes.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Device.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/script/Script.h"
#include "platform/host/script/ScriptSupport.h"

namespace host {

namespace {

void Push(device::InputKind kind, int x, int y, int key = 0, unsigned modifiers = 0) {
  device::InputEvent event{kind, x, y, key, modifiers};
  if (!device::PushInput(event)) {
    // One event is pushed per idle call, so the ring is never full here.
    PrintMessage("a script's input event does not fit: the device's input ring is full");
    std::exit(1);
  }
  PlayerInputPushed(event);
}

void Shot(const Script& script, const Command& c) {
  char path[4096 + 256 + 2];
  if (c.text[0] == '/' || !ScriptStartFolder()[0]) std::snprintf(path, sizeof path, "%s", c.text);
  else std::snprintf(path, sizeof path, "%s/%s", ScriptStartFolder(), c.text);
  device::Compose();
  if (!SaveScreenPng(path)) {
    char message[8192];
    std::snprintf(message, sizeof message, "%s:%d: cannot write the shot %s: %s", script.fileName, c.line, path,
                  std::strerror(errno));
    PrintMessage(message);
    std::exit(1);
  }
}

void FindCaptionOrExit(const Script& script, Command* c) {
  WCHAR caption[MaxTextLength + 1];
  POINT centre{};
  if (!Utf8ToWide(c->text, caption, MaxTextLength + 1) || !device::FindCaption(caption, &centre)) {
    char message[1024];
    std::snprintf(message, sizeof message, "%s:%d: no visible control \"%s\"", script.fileName, c->line, c->text);
    PrintMessage(message);
    std::exit(3);
  }
  c->x1 = centre.x;
  c->y1 = centre.y;
}

// True when the action started; otherwise says why on stderr.
bool Perform(const Script& script, const Command& c) {
  const char* why = "";
  if (PlayerActionTakesNumber(c.action)) SetPlayerActionNumber(c.number);
  if (PerformPlayerAction(c.action, &why)) return true;
  char message[1024];
  std::snprintf(message, sizeof message, "%s:%d: %s: %s", script.fileName, c.line, PlayerActionLine(c.action), why);
  PrintMessage(message);
  return false;
}

// True when the key's move started; otherwise says why on stderr.
bool PerformKey(const Script& script, const Command& c) {
  const char* why = "";
  if (PerformKeyMove(c.keyMove, &why)) return true;
  char message[1024];
  std::snprintf(message, sizeof message, "%s:%d: play %s: %s", script.fileName, c.line, KeyMoveWord(c.keyMove), why);
  PrintMessage(message);
  return false;
}

}  // namespace

bool RunScriptStep(Script* script) {
  using device::InputKind;
  while (script->next < script->count) {
    if (!script->read) {
      if (!ReadCommand(*script, &script->cursor, &script->current, script->currentText)) break;
      script->read = true;
    }
    Command& c = script->current;
    int step = script->substep++;
    bool last = true;
    switch (c.kind) {
      case CommandKind::Down: Push(InputKind::StylusDown, c.x1, c.y1); break;
      case CommandKind::Move: Push(InputKind::StylusMove, c.x1, c.y1); break;
      case CommandKind::Up: Push(InputKind::StylusUp, c.x1, c.y1); break;
      case CommandKind::TapCaption:
        if (step == 0) FindCaptionOrExit(*script, &c);
        [[fallthrough]];
      case CommandKind::Tap:
        Push(step == 0 ? InputKind::StylusDown : InputKind::StylusUp, c.x1, c.y1);
        last = step == 1;
        break;
      case CommandKind::Drag:
        if (step == 0) Push(InputKind::StylusDown, c.x1, c.y1);
        else if (step <= c.steps)
          Push(InputKind::StylusMove, DragCoordinate(c.x1, c.x2, step, c.steps),
               DragCoordinate(c.y1, c.y2, step, c.steps));
        else Push(InputKind::StylusUp, c.x2, c.y2);
        last = step == c.steps + 1;
        break;
      case CommandKind::Key:
        Push(step == 0 ? InputKind::KeyDown : InputKind::KeyUp, 0, 0, c.key, c.modifiers);
        last = step == 1;
        break;
      case CommandKind::Activate: Push(InputKind::Activate, 0, 0); break;
      case CommandKind::Deactivate: Push(InputKind::Deactivate, 0, 0); break;
      case CommandKind::Close: Push(InputKind::Close, 0, 0); break;
      case CommandKind::Shot:
        Shot(*script, c);
        ++script->next;
        script->substep = 0;
        script->read = false;
        continue;  // no input: go on to the next command
      case CommandKind::Action:
        ++script->next;
        script->substep = 0;
        script->read = false;
        if (Perform(*script, c)) return true;
        continue;
      case CommandKind::KeyMove:
        ++script->next;
        script->substep = 0;
        script->read = false;
        if (PerformKey(*script, c)) return true;
        continue;
    }
    if (last) {
      ++script->next;
      script->substep = 0;
      script->read = false;
    }
    return true;
  }
  return false;
}

bool ReportUnplayed(const Script& script) {
  // A command already begun counts as played: its effect may be what ended
  // the program (the key down of ctrl+q, the release of "Yes").
  int first = script.next + (script.substep > 0 ? 1 : 0);
  if (first >= script.count) return false;
  int line = script.current.line;
  if (first > script.next || !script.read) {
    ScriptCursor cursor = script.cursor;
    Command unplayed;
    char text[MaxTextLength + 1];
    if (!ReadCommand(script, &cursor, &unplayed, text)) return false;
    line = unplayed.line;
  }
  char more[64] = "";
  int after = script.count - first - 1;
  if (after > 0) std::snprintf(more, sizeof more, " (nor the %d after it)", after);
  char message[1024];
  std::snprintf(message, sizeof message, "%s:%d: not played: the program had already ended%s", script.fileName, line,
                more);
  PrintMessage(message);
  return true;
}

}  // namespace host
