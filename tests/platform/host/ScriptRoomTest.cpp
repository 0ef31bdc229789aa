// ScriptRoomTest.cpp: the size a script file would have after a write, for
// a file appended to, one written from its start, and a pipe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/host/script/Script.h"
#include "platform/host/script/ScriptRoom.h"

namespace host {
namespace {

TEST(ScriptRoom, AFileMayGrowToTheMostAScriptHoldsAndNoFurther) {
  char path[] = "/tmp/kelvor-room-XXXXXX";
  int made = mkstemp(path);
  ASSERT_GE(made, 0);
  const std::string text(MaxScriptBytes - 100, '#');
  ASSERT_EQ(write(made, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(made);
  unsigned long size = 0;
  int appending = open(path, O_WRONLY | O_APPEND);
  ASSERT_GE(appending, 0);
  EXPECT_TRUE(ScriptFileHasRoom(appending, 100, &size));
  EXPECT_EQ(size, MaxScriptBytes);
  EXPECT_FALSE(ScriptFileHasRoom(appending, 101, &size));
  EXPECT_EQ(size, MaxScriptBytes + 1);
  close(appending);
  // Written from its start, the lines replace what is there.
  int rewriting = open(path, O_WRONLY);
  ASSERT_GE(rewriting, 0);
  EXPECT_TRUE(ScriptFileHasRoom(rewriting, 500, &size));
  EXPECT_EQ(size, MaxScriptBytes - 100);
  ASSERT_EQ(lseek(rewriting, static_cast<off_t>(MaxScriptBytes - 10), SEEK_SET),
            static_cast<off_t>(MaxScriptBytes - 10));
  EXPECT_FALSE(ScriptFileHasRoom(rewriting, 11, &size));
  close(rewriting);
  unlink(path);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  EXPECT_TRUE(ScriptFileHasRoom(ends[1], 2 * MaxScriptBytes, &size));
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace host
