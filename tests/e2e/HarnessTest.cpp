// HarnessTest.cpp: the end-to-end harness itself: exit status, both output
// streams, environment changes and the timeout.
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

TEST(Harness, CapturesStatusStreamsAndEnvironment) {
  RunSpec spec;
  spec.args = {"-c", "echo out $HARNESS_A; echo err ${HARNESS_B-unset} >&2; exit 7"};
  spec.env = {"HARNESS_A=one", "HARNESS_B=x", "HARNESS_B"};
  RunResult r = RunProcess("/bin/sh", spec);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitStatus, 7);
  EXPECT_EQ(r.out, "out one\n");
  EXPECT_EQ(r.err, "err unset\n");
}

TEST(Harness, KillsARunPastItsTimeout) {
  RunSpec spec;
  spec.args = {"-c", "exec sleep 5"};
  spec.timeoutMs = 200;
  RunResult r = RunProcess("/bin/sh", spec);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.exitStatus, 128 + 9);
}

}  // namespace
}  // namespace e2e
