// RobustnessTest.cpp: the hosts when things go wrong from outside: scripts
// that outlive the program, runs that cannot do what they were given, bad
// paths and environments, signals. Each ends with one line and its status,
// and leaves nothing behind.
#include <sys/stat.h>

#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

class Robustness : public HostTest {};

TEST_F(Robustness, ReportsCommandsLeftWhenTheProgramEnds) {
  std::string script = Script("key ctrl+q\nshot after.png\n\ntap \"NoSuchCaption\"\n");
  RunResult r = RunKelvor(Spec({"--headless", "--script", script, "--screenshot", "end.png"}));
  EXPECT_EQ(r.exitStatus, 4);
  EXPECT_EQ(r.err, script + ":2: not played: the program had already ended (nor the 1 after it)\n");
  EXPECT_FALSE(Exists(Path("after.png")));
  EXPECT_FALSE(Exists(Path("end.png")));

  // The command that ends the program is played: the script has run to its end.
  script = Script("tap \"Quit\"\ntap \"Yes\"\n");
  r = RunKelvor(Spec({"--headless", "--script", script, "--screenshot", "end.png"}));
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(Exists(Path("end.png")));
}

}  // namespace
}  // namespace e2e
