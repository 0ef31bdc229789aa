// HeadlessTest.cpp: the headless host from the outside: its option and
// script errors, the shots it saves, its folders and its help-viewer report.
#include <sys/stat.h>

#include "platform/host/names/HostNames.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

// These cases start the program with chosen options and scripts, then compare its exit status, its
// exact output and the files it leaves. The expected statuses tell the stages apart: 2 for input
// refused before the start, 3 for a script step that fails while running, 1 for a final screenshot
// that cannot be written. Relative names in options and scripts resolve in the case's folder,
// because RunKelvor starts the program there, and the checks find the same files through Path.
class Headless : public HostTest {};

TEST_F(Headless, RefusesBadInputBeforeStarting) {
  // An ordinary file where a folder is wanted: both the file itself and a path below it must fail
  // with "Not a directory".
  WriteFile(Path("plain-file"), "x");
  // The clock value in the table comes after the harness's own 12:00:00.000 and replaces it, so
  // the bad time is what the program sees.
  const std::string clock = hostnames::clockVariable;
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string err;
  } cases[] = {
      {{"--bogus"}, {}, "kelvor: unknown option --bogus (see --help)\n"},
      {{"--scale", "0"}, {}, "kelvor: --scale \"0\" is not a whole number from 1 to 16\n"},
      {{"--screenshot", "a.png"}, {}, "kelvor: --screenshot needs --headless\n"},
      {{"--headless", "--script"}, {}, "kelvor: --script needs a value\n"},
      {{"--headless"},
       {clock + "=24:00:00.000"},
       "kelvor: environment variable " + clock + ": '24:00:00.000' is not a time HH:MM:SS.mmm\n"},
      {{"--headless", "--script", "missing.script"},
       {},
       "kelvor: missing.script: cannot read: No such file or directory\n"},
      {{"--headless", "--device-root", "plain-file"},
       {},
       "kelvor: --device-root plain-file cannot be used as a folder: Not a directory\n"},
      {{"--headless", "--device-root", "plain-file/sub"},
       {},
       "kelvor: --device-root plain-file/sub cannot be used as a folder: Not a directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    RunResult r = RunKelvor(Spec(c.args, c.env));
    EXPECT_EQ(r.exitStatus, 2);
    // Comparing the whole stream also proves that nothing else was printed to it.
    EXPECT_EQ(r.err, c.err);
  }
  RunResult help = RunKelvor(Spec({"--help"}));
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.out.find("kelvor --headless [--script FILE] [--screenshot OUT.png]"), std::string::npos);
}

TEST_F(Headless, ChecksTheWholeScriptBeforeAnyOfItRuns) {
  std::string script = Script("shot first.png\n# fine so far\ntap 10 10\ndrag 0 0 5\n");
  RunResult r = RunKelvor(Spec({"--headless", "--script", script, "--screenshot", "end.png"}));
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_EQ(r.err, "kelvor: " + script + ":4: drag takes 4 or 5 arguments (X1 Y1 X2 Y2 [N]), got 3 arguments\n");
  EXPECT_FALSE(Exists(Path("first.png")));
  EXPECT_FALSE(Exists(Path("end.png")));
}

TEST_F(Headless, StopsWithThreeWhenACaptionIsNotVisible) {
  // This script is well formed, so it fails only when the third line looks for its control; the
  // blank line is counted. The shot after it must not be taken.
  std::string script = Script("tap 120 150\n\ntap \"No Such Button\"\nshot never.png\n");
  RunResult r = RunKelvor(Spec({"--headless", "--script", script}));
  EXPECT_EQ(r.exitStatus, 3);
  EXPECT_EQ(r.err, "kelvor: " + script + ":3: no visible control \"No Such Button\"\n");
  EXPECT_FALSE(Exists(Path("never.png")));
}

// PNG header: 8-bit depth and colour type 2 (RGB) in the IHDR chunk.
bool IsEightBitRgbPng(const std::string& path) {
  // The signature takes 8 bytes, then the chunk's length, its name, the width and the height take
  // 4 each: 8 + 16 = 24 is the bit depth and 25 the colour type. The compare starts at 1 because
  // "PNG" follows a non-text byte.
  std::string bytes;
  return ReadFile(path, &bytes) && bytes.size() > 26 && bytes.compare(1, 3, "PNG") == 0 && bytes[24] == 8 &&
         bytes[25] == 2;
}

TEST_F(Headless, ShotsAreTheDeviceScreen) {
  std::string script = Script("shot a.png\nshot shots/../b.png\n");
  // The folder must exist for the system to resolve shots/../b.png, which then names b.png in the
  // case's folder.
  mkdir(Path("shots").c_str(), 0755);
  RunResult r = RunKelvor(Spec({"--headless", "--script", script, "--screenshot", "end.png"}));
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  // The script names its shots directly and not through Shot, so the picture has to be registered
  // here to survive a failure.
  KeepOnFailure(Path("a.png"));
  Image a, b, end;
  std::string error;
  ASSERT_TRUE(ReadPng(Path("a.png"), &a, &error)) << error;
  ASSERT_TRUE(ReadPng(Path("b.png"), &b, &error)) << error;
  ASSERT_TRUE(ReadPng(Path("end.png"), &end, &error)) << error;
  EXPECT_TRUE(IsEightBitRgbPng(Path("a.png")));
  EXPECT_EQ(a.width, 240);
  EXPECT_EQ(a.height, 320);
  EXPECT_EQ(a, b);  // nothing happened between them
  // The --screenshot picture must match the script's shots too, since no step changed the game.
  EXPECT_EQ(a, end);
  // The program starts solved: its background is the solved blue 0x00C00000,
  // which is red 0, green 0, blue 192 once the pixel word is unpacked.
  EXPECT_EQ(a.At(236, 32), (Rgb{0, 0, 192}));
}

TEST_F(Headless, UsesAFreshPrivateFolderOrTheGivenOne) {
  // The program empties its log file in the storage folder at start.
  std::string tmp = Path("tmp");
  // An empty folder of its own as TMPDIR makes leftovers easy to see: ls -A also lists hidden
  // entries but omits "." and "..", so empty output means nothing remained.
  mkdir(tmp.c_str(), 0700);
  RunResult r = RunKelvor(Spec({"--headless"}, {"TMPDIR=" + tmp}));
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  RunResult list = RunProcess("/bin/ls", Spec({"-A", tmp}));
  EXPECT_EQ(list.out, "") << "the private folder outlived the run";

  // A run that fails at its last step still leaves no folder behind.
  r = RunKelvor(Spec({"--headless", "--screenshot", "no/such/folder/end.png"}, {"TMPDIR=" + tmp}));
  // The parent folders of end.png do not exist, so the run fails only when it comes to write the
  // picture.
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err, "kelvor: cannot write the screenshot no/such/folder/end.png: No such file or directory\n");
  list = RunProcess("/bin/ls", Spec({"-A", tmp}));
  EXPECT_EQ(list.out, "") << "the private folder outlived a failed screenshot";

  // None of the three levels exists yet, so the program has to create the parents as well. The log
  // file checked last shows that the given folder was really used for storage.
  r = RunKelvor(Spec({"--headless", "--device-root", "new/nested/root"}));
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  struct stat info {};
  ASSERT_EQ(stat(Path("new/nested/root").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_TRUE(Exists(Path("new/nested/root/rmlog.txt")));
}

TEST_F(Headless, ReportsHelpViewerRequests) {
  std::string script = Script("tap \"Help\"\n");
  RunResult r = RunKelvor(Spec({"--headless", "--script", script}));
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  // The whole of stdout is compared, so the request must be reported exactly once and with nothing
  // around it.
  EXPECT_EQ(r.out, "help-viewer: file://" KELVOR_BINARY_DIR "/DynKelvor.htm#Main_Contents\n");
}

}  // namespace
}  // namespace e2e
