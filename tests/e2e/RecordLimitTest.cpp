// RecordLimitTest.cpp: a recording of exactly the most a script may hold is
// kept whole: the limit is the last byte allowed, not the first refused.
#include "platform/host/names/HostNames.h"
#include "platform/host/script/Script.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

class RecordLimit : public HostTest {};

// Stylus moves over the taskbar, where the game does nothing, recorded as
// they are written: the script is the recording it makes, byte for byte.
TEST_F(RecordLimit, ARecordingOfExactlyTheLimitIsKeptWhole) {
  std::string session = std::string("# ") + hostnames::clockVariable + "=12:00:00.000\n";
  const std::string shorter = "move 120 10\n", longer = "move 120 100\n";
  std::size_t left = host::MaxScriptBytes - session.size();
  while (left % shorter.size() != 0) {
    session += longer;
    left -= longer.size();
  }
  for (; left > 0; left -= shorter.size()) session += shorter;
  ASSERT_EQ(session.size(), host::MaxScriptBytes);
  RunSpec spec = Spec({"--headless", "--script", Script(session, "session.script"), "--record", "rec.script"});
  spec.timeoutMs = 120000;
  RunResult r = RunKelvor(spec);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.err, "");
  std::string text;
  ASSERT_TRUE(ReadFile(Path("rec.script"), &text));
  EXPECT_EQ(text.size(), session.size());
  EXPECT_TRUE(text == session) << "the recording differs from the session it recorded";
}

}  // namespace
}  // namespace e2e
