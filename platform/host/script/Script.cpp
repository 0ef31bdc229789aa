// Script.cpp: reading and checking of a host script: one command a line,
// every argument checked before anything runs, errors as "FILE:LINE: ...".
#include "platform/host/script/Script.h"

#include <unistd.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/script/KeyNames.h"
#include "platform/host/script/ScriptSupport.h"

namespace host {

namespace {

constexpr long MoveMin = -32768, MoveMax = 32767;
constexpr long DragStepsMax = 32767;

// Lines and words are views of the script's text: reading a command as it
// plays takes no storage of its own.
using Text = std::string_view;

// The words of one line, at most a few more than any command takes.
constexpr int MaxWords = 8;
struct Words {
  int count;
  Text word[MaxWords];
};

// A word as quoted in a message: long ones are cut (at a character's start)
// so that the message stays one short line.
std::string Shown(Text word) {
  constexpr size_t Most = 40;
  if (word.size() <= Most) return std::string(word);
  size_t cut = Most;
  while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
  return std::string(word.substr(0, cut)) + "...";
}

struct Parser {
  const char* fileName;
  int line;
  char* error;
  int errorCapacity;
  char* text;  // MaxTextLength + 1 bytes for the command's caption or file name

  // The message is escaped as a whole: what it quotes from the script may
  // hold control characters or bytes that are not UTF-8.
  bool Fail(const char* format, ...) {
    char raw[1024];
    int used = std::snprintf(raw, sizeof raw, "%s:%d: ", fileName, line);
    if (used >= 0 && used < static_cast<int>(sizeof raw)) {
      va_list args;
      va_start(args, format);
      std::vsnprintf(raw + used, sizeof raw - used, format, args);
      va_end(args);
    }
    EscapeText(raw, error, errorCapacity);
    return false;
  }

  // An optional minus sign and decimal digits, within lo..hi. The value
  // decides, not the number of digits: leading zeros are fine, and a value
  // past every range is out of range however many digits it has.
  bool Number(Text text, const char* what, long lo, long hi, int* value) {
    size_t first = text[0] == '-' ? 1 : 0;
    if (first == text.size() || text.find_first_not_of("0123456789", first) != std::string::npos)
      return Fail("%s \"%s\" is not a whole number", what, Shown(text).c_str());
    constexpr long Past = 1L << 40;  // beyond every range; keeps the sum from overflowing
    long magnitude = 0;
    for (size_t i = first; i < text.size() && magnitude < Past; ++i) magnitude = magnitude * 10 + (text[i] - '0');
    long v = first ? -magnitude : magnitude;
    if (v < lo || v > hi) return Fail("%s %s is out of range %ld..%ld", what, Shown(text).c_str(), lo, hi);
    *value = static_cast<int>(v);
    return true;
  }

  bool OnScreen(Text x, Text y, const char* nx, const char* ny, int* px, int* py) {
    return Number(x, nx, 0, DeviceScreenWidth - 1, px) && Number(y, ny, 0, DeviceScreenHeight - 1, py);
  }
  bool InMoveRange(Text x, Text y, const char* nx, const char* ny, int* px, int* py) {
    return Number(x, nx, MoveMin, MoveMax, px) && Number(y, ny, MoveMin, MoveMax, py);
  }

  bool Arguments(const Words& w, int least, int most, const char* usage) {
    int given = w.count - 1;
    if (given >= least && given <= most) return true;
    return Fail("%s takes %s, got %d argument%s", Shown(w.word[0]).c_str(), usage, given, given == 1 ? "" : "s");
  }

  bool Chord(Text chord, Command* c) {
    size_t start = 0;
    c->modifiers = 0;
    for (;;) {
      size_t plus = chord.find('+', start);
      if (plus == std::string::npos) break;
      Text prefix = chord.substr(start, plus - start);
      unsigned bit = prefix == "ctrl"    ? device::ModCtrl
                     : prefix == "shift" ? device::ModShift
                     : prefix == "alt"   ? device::ModAlt
                                         : 0;
      if (bit == 0)
        return Fail("key chord \"%s\": unknown modifier \"%s\" (ctrl, shift, alt)", Shown(chord).c_str(),
                    Shown(prefix).c_str());
      if (c->modifiers & bit)
        return Fail("key chord \"%s\": %s given twice", Shown(chord).c_str(), Shown(prefix).c_str());
      c->modifiers |= bit;
      start = plus + 1;
    }
    Text key = chord.substr(start);
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') c->key = key[0] - 'a' + 'A';
    else if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') c->key = key[0];
    else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') c->key = key[0];
    else if (key.empty()) return Fail("key chord \"%s\" names no key", Shown(chord).c_str());
    else {
      for (const KeyName& named : keyNames)
        if (key == named.name) {
          c->key = named.key;
          return true;
        }
      return Fail(
          "key chord \"%s\": unknown key \"%s\" (a letter, a digit, escape, return, space, tab, "
          "backspace, left, up, right, down)",
          Shown(chord).c_str(), Shown(key).c_str());
    }
    return true;
  }

  // Copies a caption or file name (of MaxTextLength bytes at most) into
  // the command's text.
  void KeepText(Text kept, Command* c) {
    std::memcpy(text, kept.data(), kept.size());
    text[kept.size()] = '\0';
    c->text = text;
  }

  // `tap "CAPTION"`: the caption runs from the first quote to the next.
  bool Caption(Text rest, Command* c) {
    size_t close = rest.find('"', 1);
    if (close == Text::npos) return Fail("unterminated caption");
    Text caption = rest.substr(1, close - 1);
    if (rest.find_first_not_of(" \t", close + 1) != Text::npos) return Fail("unexpected text after the caption");
    if (caption.empty()) return Fail("empty caption");
    if (caption.size() > MaxTextLength) return Fail("caption longer than %d bytes", MaxTextLength);
    KeepText(caption, c);
    if (!ValidUtf8(c->text)) return Fail("caption is not valid UTF-8");
    c->kind = CommandKind::TapCaption;
    return true;
  }

  bool Line(Text text, Command* c) {
    Words w{};
    size_t i = 0;
    size_t afterCommand = Text::npos;
    while (true) {
      i = text.find_first_not_of(" \t", i);
      if (i == Text::npos) break;
      if (w.count == 1 && afterCommand == Text::npos) afterCommand = i;
      size_t end = text.find_first_of(" \t", i);
      if (end == Text::npos) end = text.size();
      if (w.count < MaxWords) w.word[w.count] = text.substr(i, end - i);
      ++w.count;
      i = end;
    }
    if (w.count > MaxWords) w.count = MaxWords;  // reported as too many arguments
    Text name = w.word[0];
    *c = Command{};
    c->line = line;
    if (name == "down" || name == "move" || name == "up") {
      if (!Arguments(w, 2, 2, "2 arguments (X Y)")) return false;
      if (name == "down") {
        c->kind = CommandKind::Down;
        return OnScreen(w.word[1], w.word[2], "X", "Y", &c->x1, &c->y1);
      }
      c->kind = name == "move" ? CommandKind::Move : CommandKind::Up;
      return InMoveRange(w.word[1], w.word[2], "X", "Y", &c->x1, &c->y1);
    }
    if (name == "tap") {
      if (afterCommand != Text::npos && text[afterCommand] == '"') return Caption(text.substr(afterCommand), c);
      if (!Arguments(w, 2, 2, "2 arguments (X Y) or a \"CAPTION\"")) return false;
      c->kind = CommandKind::Tap;
      return OnScreen(w.word[1], w.word[2], "X", "Y", &c->x1, &c->y1);
    }
    if (name == "drag") {
      if (!Arguments(w, 4, 5, "4 or 5 arguments (X1 Y1 X2 Y2 [N])")) return false;
      c->kind = CommandKind::Drag;
      c->steps = 8;
      return OnScreen(w.word[1], w.word[2], "X1", "Y1", &c->x1, &c->y1) &&
             InMoveRange(w.word[3], w.word[4], "X2", "Y2", &c->x2, &c->y2) &&
             (w.count < 6 || Number(w.word[5], "N", 1, DragStepsMax, &c->steps));
    }
    if (name == "key") {
      if (!Arguments(w, 1, 1, "1 argument (a key chord)")) return false;
      c->kind = CommandKind::Key;
      return Chord(w.word[1], c);
    }
    if (name == "activate" || name == "deactivate" || name == "close") {
      if (!Arguments(w, 0, 0, "no arguments")) return false;
      c->kind = name == "activate"     ? CommandKind::Activate
                : name == "deactivate" ? CommandKind::Deactivate
                                       : CommandKind::Close;
      return true;
    }
    char actionWord[16] = "";
    if (name.size() < sizeof actionWord) std::memcpy(actionWord, name.data(), name.size());
    PlayerAction numbered = PlayerAction::Undo;
    for (int a = 0; a < PlayerActionCount; ++a)
      if (name == PlayerActionWord(static_cast<PlayerAction>(a))) numbered = static_cast<PlayerAction>(a);
    if (PlayerActionTakesNumber(numbered)) {
      if (!Arguments(w, 1, 1, "1 argument (a number)")) return false;
      const long lo = numbered == PlayerAction::Puzzle ? MinPuzzleNumber : 0;
      const long hi = numbered == PlayerAction::Puzzle  ? MaxPuzzleNumber
                      : numbered == PlayerAction::Daily ? 99991231
                                                        : MaxActionTimeMs;
      if (!Number(w.word[1], "N", lo, hi, &c->number)) return false;
      if (!PlayerActionNumberFits(numbered, c->number))
        return Fail("%s: %d is not a date YYYYMMDD", Shown(name).c_str(), c->number);
      c->kind = CommandKind::Action;
      c->action = numbered;
      return true;
    }
    if (PlayerActionFromWord(actionWord, &c->action)) {
      if (!Arguments(w, 0, 0, "no arguments")) return false;
      c->kind = CommandKind::Action;
      return true;
    }
    if (name == "play") {
      if (!Arguments(w, 1, 1, "1 argument (a key's move: upper-left, columns-up, view-down, ...)")) return false;
      char word[16] = "";
      if (w.word[1].size() < sizeof word) std::memcpy(word, w.word[1].data(), w.word[1].size());
      if (!KeyMoveFromWord(word, &c->keyMove))
        return Fail(
            "play: \"%s\" is not a key's move (upper-left, upper-right, lower-left, lower-right, "
            "columns-up, columns-down, view-left, view-right, view-up, view-down)",
            Shown(w.word[1]).c_str());
      c->kind = CommandKind::KeyMove;
      return true;
    }
    if (name == "shot") {
      if (!Arguments(w, 1, 1, "1 argument (a file name)")) return false;
      if (w.word[1].size() > MaxTextLength) return Fail("file name longer than %d bytes", MaxTextLength);
      KeepText(w.word[1], c);
      c->kind = CommandKind::Shot;
      return true;
    }
    return Fail("unknown command \"%s\"", Shown(name).c_str());
  }
};

}  // namespace

int DragCoordinate(int from, int to, int i, int steps) {
  return from + static_cast<int>(static_cast<long long>(to - from) * i / steps);
}

namespace {

// Reads lines from cursor up to the next command, parsed into c: 1, or 0
// at the end of the text, or -1 with the parser's error set.
int ParseNext(Parser* parser, ScriptCursor* cursor, Command* c) {
  const char* p = cursor->at;
  while (*p) {
    const char* end = std::strchr(p, '\n');
    if (!end) end = p + std::strlen(p);
    Text line(p, static_cast<size_t>(end - p));
    p = *end ? end + 1 : end;
    ++cursor->line;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t first = line.find_first_not_of(" \t");
    if (first == Text::npos || line[first] == '#') continue;
    cursor->at = p;
    parser->line = cursor->line;
    return parser->Line(line, c) ? 1 : -1;
  }
  cursor->at = p;
  return 0;
}

}  // namespace

ScriptCursor FirstLine(const Script& script) {
  const char* p = script.text;
  // A byte-order mark, which some editors write at the start of a file.
  if (std::strncmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;
  return ScriptCursor{p, 0};
}

bool ReadCommand(const Script& script, ScriptCursor* cursor, Command* command, char* text) {
  // The script was checked whole: reading it again finds no error.
  char error[8];
  Parser parser{script.fileName, 0, error, sizeof error, text};
  return ParseNext(&parser, cursor, command) == 1;
}

bool ParseScript(const char* fileName, const char* text, Script* script, char* error, int errorCapacity) {
  script->fileName = fileName;
  script->text = text;
  script->count = 0;
  script->next = 0;
  script->substep = 0;
  script->read = false;
  script->cursor = FirstLine(*script);
  Parser parser{fileName, 0, error, errorCapacity, script->currentText};
  ScriptCursor cursor = script->cursor;
  for (;;) {
    int got = ParseNext(&parser, &cursor, &script->current);
    if (got < 0) {
      script->count = 0;
      return false;
    }
    if (got == 0) return true;
    ++script->count;
  }
}

namespace {
char startFolder[4096];
}

const char* ScriptStartFolder() { return startFolder; }

// A line naming the script, escaped: "TOOL: FILE: what".
void ReadError(const char* path, const char* what) {
  char line[1024];
  std::snprintf(line, sizeof line, "%s: %s", path, what);
  PrintMessage(line);
}

bool LoadScript(const char* path, Script* script) {
  if (!getcwd(startFolder, sizeof startFolder)) startFolder[0] = '\0';
  FILE* file = std::fopen(path, "rb");
  if (!file) {
    ReadError(path, (std::string("cannot read: ") + std::strerror(errno)).c_str());
    return false;
  }
  // Read no further than the limit: the file may never end (/dev/zero, a pipe).
  static char text[MaxScriptBytes + 2];
  size_t size = 0, n;
  while (size <= MaxScriptBytes && (n = std::fread(text + size, 1, MaxScriptBytes + 1 - size, file)) > 0) size += n;
  bool tooLarge = size > MaxScriptBytes;
  bool failed = !tooLarge && std::ferror(file) != 0;
  int readError = errno;
  std::fclose(file);
  text[size] = '\0';
  if (failed) {
    ReadError(path, (std::string("cannot read: ") + std::strerror(readError)).c_str());
    return false;
  }
  if (tooLarge) {
    ReadError(path, ("larger than " + std::to_string(MaxScriptBytes) + " bytes, the most a script may be").c_str());
    return false;
  }
  const char* nul = static_cast<const char*>(std::memchr(text, '\0', size));
  if (nul) {
    const size_t zero = static_cast<size_t>(nul - text);
    int line = 1;
    for (size_t i = 0; i < zero; ++i) line += text[i] == '\n';
    char message[1024];
    std::snprintf(message, sizeof message, "%s:%d: a NUL byte: not a text file", path, line);
    PrintMessage(message);
    return false;
  }
  char error[512];
  if (!ParseScript(path, text, script, error, sizeof error)) {
    PrintMessage(error);
    return false;
  }
  return true;
}

}  // namespace host
