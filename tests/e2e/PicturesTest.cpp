// PicturesTest.cpp: the README's pictures are what the game paints today
// from their scripts (scripts/pictures remakes them).
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

TEST(Pictures, TheReadmePicturesAreUpToDate) {
  RunSpec spec = Spec({KELVOR_SOURCE_DIR "/scripts/pictures", "--check", KelvorPath()});
  spec.workingFolder = KELVOR_SOURCE_DIR;
  spec.timeoutMs = 120000;  // a dozen short programs, on a machine that may be busy
  RunResult check = RunProcess("/bin/bash", spec);
  EXPECT_EQ(check.exitStatus, 0) << check.err;
}

}  // namespace
}  // namespace e2e
