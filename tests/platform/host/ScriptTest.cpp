// ScriptTest.cpp: the host script reader: what each command accepts, the
// drag's interpolation, key chords, and the FILE:LINE error of every kind of
// mistake.
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/host/script/Script.h"

namespace host {
namespace {

// Script text is parsed into one shared Script, then walked with a cursor through ReadCommand to
// see the commands a run would get. Each ParseScript or LoadScript call reuses that object, so a
// test must finish with its commands before it parses again. Mistakes are checked as complete
// messages, from ParseScript in a caller's buffer and from LoadScript on standard error. The last
// test leaves the reader aside and checks the arithmetic that spreads a drag over its steps.
Script script;  // static storage, as in the host

// The commands of a parsed script, read again as the runner reads them.
std::vector<Command> Commands(const Script& parsed) {
  // The buffers outlive the call so that a returned command's text can still be read by the
  // caller. A deque is used because adding at its end leaves earlier elements where they are,
  // while a vector could move them. The next call clears the buffers, so texts from an earlier
  // result must not be used after it.
  static std::deque<std::array<char, MaxTextLength + 1>> texts;
  texts.clear();
  std::vector<Command> all;
  ScriptCursor cursor = FirstLine(parsed);
  Command c;
  // A fresh buffer is added before each read, so no command overwrites the text of the one before.
  // When ReadCommand returns false, the last buffer is left over unused.
  for (texts.emplace_back(); ReadCommand(parsed, &cursor, &c, texts.back().data()); texts.emplace_back())
    all.push_back(c);
  return all;
}

// The fields x2, y2 and steps are compared only for a drag; in the other rows their zeros are
// fillers.
struct Good {
  const char* text;
  CommandKind kind;
  int x1, y1, x2, y2, steps;
};

// A point where the stylus goes down must be on the 240 by 320 screen, but moves, releases and
// drag ends may be anywhere in the signed 16-bit range. A drag without a step count gets 8.
// Leading zeros do not count against a number, however many there are: 007 is 7, and -0 is 0.
TEST(ScriptReader, AcceptsEachCommandAtTheEdgesOfItsRange) {
  const Good cases[] = {
      {"down 0 0", CommandKind::Down, 0, 0, 0, 0, 0},
      {"down 239 319", CommandKind::Down, 239, 319, 0, 0, 0},
      {"move -32768 32767", CommandKind::Move, -32768, 32767, 0, 0, 0},
      {"up 32767 -32768", CommandKind::Up, 32767, -32768, 0, 0, 0},
      {"tap 239 0", CommandKind::Tap, 239, 0, 0, 0, 0},
      {"drag 10 20 30 40", CommandKind::Drag, 10, 20, 30, 40, 8},
      {"drag 0 319 -32768 32767 1", CommandKind::Drag, 0, 319, -32768, 32767, 1},
      {"  drag\t1 2 3 4   32767  ", CommandKind::Drag, 1, 2, 3, 4, 32767},
      {"activate", CommandKind::Activate, 0, 0, 0, 0, 0},
      {"deactivate", CommandKind::Deactivate, 0, 0, 0, 0, 0},
      {"close", CommandKind::Close, 0, 0, 0, 0, 0},
      {"down -0 007", CommandKind::Down, 0, 7, 0, 0, 0},
      {"down 0000000000 5", CommandKind::Down, 0, 5, 0, 0, 0},
      {"tap 000000000000000000000239 -0000000000000000000000", CommandKind::Tap, 239, 0, 0, 0, 0},
  };
  char error[256] = "";
  for (const Good& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(ParseScript("s", c.text, &script, error, sizeof error)) << error;
    ASSERT_EQ(script.count, 1);
    const Command got = Commands(script).at(0);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.line, 1);
    EXPECT_EQ(got.x1, c.x1);
    EXPECT_EQ(got.y1, c.y1);
    if (c.kind == CommandKind::Drag) {
      EXPECT_EQ(got.x2, c.x2);
      EXPECT_EQ(got.y2, c.y2);
      EXPECT_EQ(got.steps, c.steps);
    }
  }
}

TEST(ScriptReader, TakesCaptionsAndShotNamesAsWritten) {
  const struct {
    const char* text;
    CommandKind kind;
    const char* value;
  } cases[] = {
      {"tap \"New\"", CommandKind::TapCaption, "New"},
      {"tap   \"Quit now\"  ", CommandKind::TapCaption, "Quit now"},
      {"tap \"+\"", CommandKind::TapCaption, "+"},
      {"tap \"Gr\xC3\xBC\xC3\x9F"
       "e\"",
       CommandKind::TapCaption,
       "Gr\xC3\xBC\xC3\x9F"
       "e"},
      {"shot out/first.png", CommandKind::Shot, "out/first.png"},
      {"shot /tmp/a.png", CommandKind::Shot, "/tmp/a.png"},
  };
  char error[256] = "";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(ParseScript("s", c.text, &script, error, sizeof error)) << error;
    EXPECT_EQ(Commands(script).at(0).kind, c.kind);
    EXPECT_STREQ(Commands(script).at(0).text, c.value);
  }
}

// Letters of either case give the upper-case key code, so "a" is 'A' and no shift is implied by
// "Z". Modifiers may come in whatever order and are combined as bits: alt+ctrl+shift and
// ctrl+shift+alt give the same value.
TEST(ScriptReader, ReadsKeyChords) {
  using device::ModAlt, device::ModCtrl, device::ModShift;
  const struct {
    const char* chord;
    int key;
    unsigned modifiers;
  } cases[] = {
      {"a", 'A', 0},
      {"Z", 'Z', 0},
      {"7", '7', 0},
      {"escape", VK_ESCAPE, 0},
      {"return", VK_RETURN, 0},
      {"ctrl+a", 'A', ModCtrl},
      {"ctrl+q", 'Q', ModCtrl},
      {"shift+alt+0", '0', ModShift | ModAlt},
      {"alt+ctrl+shift+return", VK_RETURN, ModCtrl | ModShift | ModAlt},
  };
  char error[256] = "";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chord);
    std::string line = std::string("key ") + c.chord;
    ASSERT_TRUE(ParseScript("s", line.c_str(), &script, error, sizeof error)) << error;
    EXPECT_EQ(Commands(script).at(0).kind, CommandKind::Key);
    EXPECT_EQ(Commands(script).at(0).key, c.key);
    EXPECT_EQ(Commands(script).at(0).modifiers, c.modifiers);
  }
}

TEST(ScriptReader, SkipsCommentsAndBlankLinesButCountsThem) {
  const char* text =
      "# a comment\n"
      "\n"
      "   \t\n"
      "  # an indented comment\r\n"
      "tap 1 2\r\n"
      "\n"
      "close";  // no final newline
  char error[256] = "";
  ASSERT_TRUE(ParseScript("s", text, &script, error, sizeof error)) << error;
  ASSERT_EQ(script.count, 2);
  EXPECT_EQ(Commands(script).at(0).line, 5);
  EXPECT_EQ(Commands(script).at(1).line, 7);
  EXPECT_EQ(Commands(script).at(1).kind, CommandKind::Close);
  EXPECT_EQ(script.next, 0);
  EXPECT_EQ(script.substep, 0);

  // An empty script is valid and has no commands; it is not an error.
  ASSERT_TRUE(ParseScript("s", "", &script, error, sizeof error));
  EXPECT_EQ(script.count, 0);
}

TEST(ScriptReader, ReportsTheFileTheLineAndWhatIsWrong) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"jump 1 2", "f.txt:1: unknown command \"jump\""},
      {"Tap 1 2", "f.txt:1: unknown command \"Tap\""},
      {"# c\n\ndown 1", "f.txt:3: down takes 2 arguments (X Y), got 1 argument"},
      {"move 1 2 3", "f.txt:1: move takes 2 arguments (X Y), got 3 arguments"},
      {"down 240 0", "f.txt:1: X 240 is out of range 0..239"},
      {"down 0 320", "f.txt:1: Y 320 is out of range 0..319"},
      {"down -1 0", "f.txt:1: X -1 is out of range 0..239"},
      {"tap 0 -1", "f.txt:1: Y -1 is out of range 0..319"},
      {"move -32769 0", "f.txt:1: X -32769 is out of range -32768..32767"},
      {"up 0 32768", "f.txt:1: Y 32768 is out of range -32768..32767"},
      {"up 0 99999999999", "f.txt:1: Y 99999999999 is out of range -32768..32767"},
      {"down 0000000000240 0", "f.txt:1: X 0000000000240 is out of range 0..239"},
      {"move -99999999999999999999999999999 0",
       "f.txt:1: X -99999999999999999999999999999 is out of range -32768..32767"},
      {"drag 0 0 1 1 00000000000000000000000000000000000000000000000000032768",
       "f.txt:1: N 0000000000000000000000000000000000000000... is out of range 1..32767"},
      {"down 1x 2", "f.txt:1: X \"1x\" is not a whole number"},
      {"down +1 2", "f.txt:1: X \"+1\" is not a whole number"},
      {"down - 2", "f.txt:1: X \"-\" is not a whole number"},
      {"down 1.5 2", "f.txt:1: X \"1.5\" is not a whole number"},
      {"tap 1", "f.txt:1: tap takes 2 arguments (X Y) or a \"CAPTION\", got 1 argument"},
      {"drag 1 2 3", "f.txt:1: drag takes 4 or 5 arguments (X1 Y1 X2 Y2 [N]), got 3 arguments"},
      {"drag 1 2 3 4 5 6", "f.txt:1: drag takes 4 or 5 arguments (X1 Y1 X2 Y2 [N]), got 6 arguments"},
      {"drag 240 0 0 0", "f.txt:1: X1 240 is out of range 0..239"},
      {"drag 0 0 40000 0", "f.txt:1: X2 40000 is out of range -32768..32767"},
      {"drag 0 0 1 1 0", "f.txt:1: N 0 is out of range 1..32767"},
      {"drag 0 0 1 1 -3", "f.txt:1: N -3 is out of range 1..32767"},
      {"activate now", "f.txt:1: activate takes no arguments, got 1 argument"},
      {"close 1 2", "f.txt:1: close takes no arguments, got 2 arguments"},
      {"key", "f.txt:1: key takes 1 argument (a key chord), got 0 arguments"},
      {"key ctrl+f1",
       "f.txt:1: key chord \"ctrl+f1\": unknown key \"f1\" (a letter, a digit, escape, return, space, tab, backspace, "
       "left, up, right, down)"},
      {"key ctrl+", "f.txt:1: key chord \"ctrl+\" names no key"},
      {"key meta+a", "f.txt:1: key chord \"meta+a\": unknown modifier \"meta\" (ctrl, shift, alt)"},
      {"key ctrl+ctrl+a", "f.txt:1: key chord \"ctrl+ctrl+a\": ctrl given twice"},
      {"key Ctrl+a", "f.txt:1: key chord \"Ctrl+a\": unknown modifier \"Ctrl\" (ctrl, shift, alt)"},
      {"tap \"New", "f.txt:1: unterminated caption"},
      {"tap \"New\" 3", "f.txt:1: unexpected text after the caption"},
      {"tap \"\"", "f.txt:1: empty caption"},
      {"tap \"\xC3\"", "f.txt:1: caption is not valid UTF-8"},
      {"shot", "f.txt:1: shot takes 1 argument (a file name), got 0 arguments"},
      {"shot a b", "f.txt:1: shot takes 1 argument (a file name), got 2 arguments"},
      {"down 1 2 # note", "f.txt:1: down takes 2 arguments (X Y), got 4 arguments"},
      {"tap 1 2\ndown 5 5\r\nmove x 0", "f.txt:3: X \"x\" is not a whole number"},
      // What a message quotes is escaped; well-formed UTF-8 stays as it is.
      {"bad\r\x01x 1", "f.txt:1: unknown command \"bad\\r\\x01x\""},
      {"\xFF\xFE\x7F", "f.txt:1: unknown command \"\\xFF\\xFE\\x7F\""},
      {"down \xC3\xA9 0", "f.txt:1: X \"\xC3\xA9\" is not a whole number"},
      {"key ctrl+\xE2\x82",
       "f.txt:1: key chord \"ctrl+\\xE2\\x82\": unknown key \"\\xE2\\x82\" (a letter, a digit, escape, return, space, "
       "tab, backspace, left, up, right, down)"},
      {"tap 1 2\n\xEF\xBB\xBFtap 1 2", "f.txt:2: unknown command \"\xEF\xBB\xBFtap\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    char error[256] = "";
    EXPECT_FALSE(ParseScript("f.txt", c.text, &script, error, sizeof error));
    EXPECT_STREQ(error, c.error);
  }
}

TEST(ScriptReader, SkipsAByteOrderMarkAtTheStart) {
  char error[256] = "";
  ASSERT_TRUE(ParseScript("s", "\xEF\xBB\xBFtap 1 2\nclose", &script, error, sizeof error)) << error;
  ASSERT_EQ(script.count, 2);
  EXPECT_EQ(Commands(script).at(0).kind, CommandKind::Tap);
  EXPECT_EQ(Commands(script).at(1).line, 2);
}

TEST(ScriptReader, TakesLongLinesAndStrayBytesOnlyWhereTheyCanBe) {
  const std::string long100k(100 * 1024, 'x');
  char error[256] = "";
  // Comments are skipped without a length limit or a UTF-8 check, so only the close on the next
  // line is counted.
  const std::string fine[] = {
      "# " + long100k + "\nclose",
      "# \xFF\xC3 not UTF-8 in a comment\nclose",
  };
  for (const std::string& text : fine) {
    EXPECT_TRUE(ParseScript("s", text.c_str(), &script, error, sizeof error)) << error;
    EXPECT_EQ(script.count, 1);
  }
  // The same 100 KiB word fails for a different reason in each position: as a command name it is
  // unknown, as a caption or file name it is too long, and as a coordinate it is not a number. The
  // quoted ones are shortened, so the message still fits its buffer.
  const struct {
    std::string text;
    const char* error;
  } refused[] = {
      {long100k, "f:1: unknown command \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
      {"tap \"" + long100k + "\"", "f:1: caption longer than 255 bytes"},
      {"shot " + long100k, "f:1: file name longer than 255 bytes"},
      {"down " + long100k + " 1", "f:1: X \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not a whole number"},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(ParseScript("f", c.text.c_str(), &script, error, sizeof error));
    EXPECT_STREQ(error, c.error);
  }
}

TEST(ScriptReader, HoldsAsManyCommandsAsTheLargestFileCarries) {
  // A recording has a line for every stylus move: minutes of dragging are
  // hundreds of thousands of lines, each with its coordinates intact.
  std::string text = "down 5 123\n";
  for (int i = 0; i < 300000; ++i) text += "move " + std::to_string(i % 240) + " " + std::to_string(i % 320) + "\n";
  text += "up 9 9\nshot end.png\n";
  char error[256] = "";
  ASSERT_TRUE(ParseScript("f", text.c_str(), &script, error, sizeof error)) << error;
  ASSERT_EQ(script.count, 300003);
  const std::vector<Command> all = Commands(script);
  ASSERT_EQ(all.size(), 300003u);
  EXPECT_EQ(all[299999].x1, 299998 % 240);
  EXPECT_EQ(all[299999].y1, 299998 % 320);
  EXPECT_EQ(all[299999].line, 300000);
  EXPECT_STREQ(all[300002].text, "end.png");

  // The shortest commands fill a file of the most a script may be; long
  // captions and file names are each the command's own.
  text.clear();
  // The longest name the reader takes, repeated 2000 times, shows that long texts do not use up
  // room that other commands need.
  const std::string name(MaxTextLength, 'n');
  for (int i = 0; i < 2000; ++i) text += "shot " + name + "\n";
  while (text.size() + 6 <= MaxScriptBytes) text += "close\n";
  ASSERT_TRUE(ParseScript("f", text.c_str(), &script, error, sizeof error)) << error;
  // A shot line is the name plus six bytes for "shot " and the newline, and a close line is six
  // bytes. With 255-byte names, 2000 shots take 522000 of the 4194304 bytes; the remaining 3672304
  // hold 612050 closes with four bytes over, so 614050 commands are expected.
  EXPECT_EQ(script.count, 2000 + static_cast<int>((MaxScriptBytes - 2000 * (name.size() + 6)) / 6));
  ScriptCursor cursor = FirstLine(script);
  Command c;
  // One buffer is enough here because each text is compared before the next read. Going through
  // Commands would keep a separate buffer for each of more than 600000 commands.
  char kept[MaxTextLength + 1];
  int read = 0;
  for (; ReadCommand(script, &cursor, &c, kept); ++read) {
    if (read < 2000) {
      ASSERT_EQ(std::string(c.text), name) << read;
    }
  }
  EXPECT_EQ(read, script.count);
}

TEST(ScriptReader, LoadsAFileOrSaysWhyItCannot) {
  char path[] = "/tmp/kelvor-script-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  const char text[] = "tap 5 6\nbogus\n";
  ASSERT_EQ(write(fd, text, sizeof text - 1), static_cast<ssize_t>(sizeof text - 1));
  close(fd);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadScript(path, &script));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kelvor: " + std::string(path) + ":2: unknown command \"bogus\"\n");

  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadScript("/nonexistent/run.script", &script));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "kelvor: /nonexistent/run.script: cannot read: No such file or directory\n");

  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadScript("/tmp", &script));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kelvor: /tmp: cannot read: Is a directory\n");
  unlink(path);
}

// Writes text to a fresh temporary file; returns its path.
std::string TemporaryScript(const std::string& text) {
  char path[] = "/tmp/kelvor-script-XXXXXX";
  int fd = mkstemp(path);
  // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
  // function that returns a string. The caller has to unlink the path.
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(fd);
  return path;
}

TEST(ScriptReader, ReadsNoFurtherThanItsLimit) {
  // A file that never ends is refused once the limit is passed.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadScript("/dev/zero", &script));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "kelvor: /dev/zero: larger than 4194304 bytes, the most a script may be\n");

  std::string blank(MaxScriptBytes - 6, ' ');
  std::string fits = TemporaryScript(blank + "\nclose");
  EXPECT_TRUE(LoadScript(fits.c_str(), &script));
  EXPECT_EQ(script.count, 1);
  std::string over = TemporaryScript(blank + "\nclose\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadScript(over.c_str(), &script));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "kelvor: " + over + ": larger than 4194304 bytes, the most a script may be\n");
  unlink(fits.c_str());
  unlink(over.c_str());
}

TEST(ScriptReader, NamesTheLineOfANulByte) {
  // The length is given because a string built from the literal alone would end at the NUL. It is
  // 8 bytes for the first line, 7 for the second and 7 for the third, the NUL included.
  std::string path = TemporaryScript(std::string("tap 1 1\n# fine\nclo\0se\n", 22));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadScript(path.c_str(), &script));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kelvor: " + path + ":3: a NUL byte: not a text file\n");
  unlink(path.c_str());
}

TEST(DragPath, MovesInEqualStepsTruncatedTowardZero) {
  const struct {
    int from, to, steps;
    std::vector<int> points;  // moves 1..steps
  } cases[] = {
      {0, 80, 8, {10, 20, 30, 40, 50, 60, 70, 80}},
      {0, 10, 3, {3, 6, 10}},
      {10, -5, 4, {7, 3, -1, -5}},  // -3.75 -> -3, -7.5 -> -7, -11.25 -> -11
      {-7, -7, 2, {-7, -7}},
      {5, 6, 4, {5, 5, 5, 6}},
      {6, 5, 4, {6, 6, 6, 5}},  // toward zero, not down: 6 - 0.25 stays 6
      {100, 300, 1, {300}},
      {-32768, 32767, 3, {-10923, 10922, 32767}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " in " << c.steps);
    std::vector<int> got;
    for (int i = 1; i <= c.steps; ++i) got.push_back(DragCoordinate(c.from, c.to, i, c.steps));
    EXPECT_EQ(got, c.points);
  }
  EXPECT_EQ(DragCoordinate(-32768, 32767, 32766, 32767), 32764);
}

}  // namespace
}  // namespace host
