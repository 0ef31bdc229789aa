// RecorderTest.cpp: the --record file's lines: each kind of device input as
// the script command that plays it again, and the events that have none.
#include <gtest/gtest.h>

#include <string>

#include "platform/Window.h"
#include "platform/host/record/Recorder.h"
#include "platform/host/script/Script.h"

namespace host {
namespace {

using device::InputKind;

// Device events go through RecordLine and out as script lines, and the first test feeds those
// lines back through ParseScript and ReadCommand to show that keys and modifiers survive the round
// trip. RecordLine returns true when it wrote a line, which may be a comment where a key has no
// script name, and false when the event is to leave no trace. The second test covers that false
// case. A change to the script syntax therefore has to be made in the recorder and the reader
// together.
TEST(Recorder, WritesEachInputAsTheScriptCommandThatReplaysIt) {
  const struct {
    device::InputEvent event;
    const char* line;
  } cases[] = {
      {{InputKind::StylusDown, 0, 319, 0, 0}, "down 0 319"},
      {{InputKind::StylusMove, -6, 400, 0, 0}, "move -6 400"},  // a captured stylus off the screen
      {{InputKind::StylusUp, 239, -32768, 0, 0}, "up 239 -32768"},
      {{InputKind::KeyDown, 0, 0, 'A', device::ModCtrl}, "key ctrl+a"},
      {{InputKind::KeyDown, 0, 0, '7', device::ModCtrl | device::ModShift | device::ModAlt}, "key ctrl+shift+alt+7"},
      {{InputKind::KeyDown, 0, 0, VK_ESCAPE, 0}, "key escape"},
      {{InputKind::KeyDown, 0, 0, VK_RETURN, device::ModShift}, "key shift+return"},
      {{InputKind::KeyDown, 0, 0, VK_LEFT, device::ModShift}, "key shift+left"},
      {{InputKind::KeyDown, 0, 0, VK_BACK, 0}, "key backspace"},
      {{InputKind::KeyDown, 0, 0, 0x70, 0}, "# key 0x70 has no script name"},  // a key no host passes today
      {{InputKind::Activate, 0, 0, 0, 0}, "activate"},
      {{InputKind::Deactivate, 0, 0, 0, 0}, "deactivate"},
      {{InputKind::Close, 0, 0, 0, 0}, "close"},
  };
  std::string script;
  for (const auto& c : cases) {
    char line[64] = "";
    ASSERT_TRUE(RecordLine(c.event, line, sizeof line)) << c.line;
    EXPECT_STREQ(line, c.line);
    script += std::string(line) + "\n";
  }
  // The lines are a script the host accepts, and play back the same events.
  static Script parsed;
  char error[256] = "";
  ASSERT_TRUE(ParseScript("recorded", script.c_str(), &parsed, error, sizeof error)) << error;
  // Thirteen lines were written but twelve commands come back: the line for key 0x70 starts with
  // '#', so the reader skips it as a comment. Index 3 below is thus ctrl+a, and index 8 is
  // backspace.
  EXPECT_EQ(parsed.count, 12);
  Command commands[12];
  ScriptCursor cursor = FirstLine(parsed);
  char text[MaxTextLength + 1];
  for (Command& c : commands) ASSERT_TRUE(ReadCommand(parsed, &cursor, &c, text));
  EXPECT_EQ(commands[3].key, 'A');
  EXPECT_EQ(commands[3].modifiers, device::ModCtrl);
  EXPECT_EQ(commands[4].modifiers, device::ModCtrl | device::ModShift | device::ModAlt);
  EXPECT_EQ(commands[7].key, VK_LEFT);
  EXPECT_EQ(commands[8].key, VK_BACK);
}

TEST(Recorder, LeavesOutWhatAReplayedChordBringsWithIt) {
  // A chord such as ctrl+a is one script line, written for the key-down of A with its modifiers. A
  // line for the release, or for ctrl going down by itself, would add input that the chord already
  // stands for.
  for (const device::InputEvent& e : {device::InputEvent{InputKind::KeyUp, 0, 0, 'A', device::ModCtrl},
                                      device::InputEvent{InputKind::KeyDown, 0, 0, VK_CONTROL, device::ModCtrl},
                                      device::InputEvent{InputKind::KeyDown, 0, 0, VK_SHIFT, device::ModShift},
                                      device::InputEvent{InputKind::KeyDown, 0, 0, VK_MENU, device::ModAlt}}) {
    char line[64] = "";
    EXPECT_FALSE(RecordLine(e, line, sizeof line)) << line;
  }
}

}  // namespace
}  // namespace host
