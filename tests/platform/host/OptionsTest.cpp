// OptionsTest.cpp: the host's command line: the two forms it accepts and the
// one-line message for each kind of bad input.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/host/HostOptions.h"

namespace host {
namespace {

ParseResult Parse(std::vector<const char*> args, Options* options, char* error, int capacity) {
  std::vector<char*> argv{const_cast<char*>("kelvor")};
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  argv.push_back(nullptr);
  return ParseOptions(static_cast<int>(argv.size()) - 1, argv.data(), options, error, capacity);
}

TEST(HostOptions, ReadsTheDesktopAndTheHeadlessForms) {
  Options o;
  char error[256] = "";
  ASSERT_EQ(Parse({}, &o, error, sizeof error), ParseResult::Run) << error;
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.scale, 0);
  EXPECT_EQ(o.script, nullptr);

  ASSERT_EQ(Parse({"--scale", "16", "--script", "a.txt", "--device-root", "d"}, &o, error, sizeof error),
            ParseResult::Run) << error;
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.scale, 16);
  EXPECT_STREQ(o.script, "a.txt");
  EXPECT_STREQ(o.deviceRoot, "d");

  ASSERT_EQ(Parse({"--screenshot", "o.png", "--script", "s", "--headless"}, &o, error, sizeof error),
            ParseResult::Run) << error;
  EXPECT_TRUE(o.headless);
  EXPECT_STREQ(o.screenshot, "o.png");
  EXPECT_STREQ(o.script, "s");
  EXPECT_EQ(o.deviceRoot, nullptr);

  ASSERT_EQ(Parse({"--scale", "1"}, &o, error, sizeof error), ParseResult::Run);
  EXPECT_EQ(o.scale, 1);
  EXPECT_EQ(Parse({"--headless", "--help", "--bogus"}, &o, error, sizeof error), ParseResult::Help);
  EXPECT_EQ(Parse({"--version", "--bogus"}, &o, error, sizeof error), ParseResult::Version);

  ASSERT_EQ(Parse({"--record", "r.txt"}, &o, error, sizeof error), ParseResult::Run) << error;
  EXPECT_STREQ(o.record, "r.txt");
  ASSERT_EQ(Parse({"--headless", "--record", "r.txt", "--script", "s"}, &o, error, sizeof error), ParseResult::Run)
      << error;
  EXPECT_STREQ(o.record, "r.txt");
}

TEST(HostOptions, NamesWhatIsWrong) {
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "kelvor: unknown option --bogus (see --help)"},
      {{"-h"}, "kelvor: unknown option -h (see --help)"},
      {{"game.txt"}, "kelvor: unexpected argument \"game.txt\" (see --help)"},
      {{"--script"}, "kelvor: --script needs a value"},
      {{"--headless", "--screenshot"}, "kelvor: --screenshot needs a value"},
      {{"--device-root"}, "kelvor: --device-root needs a value"},
      {{"--scale"}, "kelvor: --scale needs a value"},
      {{"--scale", "0"}, "kelvor: --scale \"0\" is not a whole number from 1 to 16"},
      {{"--scale", "17"}, "kelvor: --scale \"17\" is not a whole number from 1 to 16"},
      {{"--scale", "-2"}, "kelvor: --scale \"-2\" is not a whole number from 1 to 16"},
      {{"--scale", "2x"}, "kelvor: --scale \"2x\" is not a whole number from 1 to 16"},
      {{"--scale", ""}, "kelvor: --scale \"\" is not a whole number from 1 to 16"},
      {{"--scale", "99999999999"}, "kelvor: --scale \"99999999999\" is not a whole number from 1 to 16"},
      {{"--scale", "2", "--scale", "3"}, "kelvor: --scale given twice"},
      {{"--script", "a", "--script", "b"}, "kelvor: --script given twice"},
      {{"--headless", "--headless"}, "kelvor: --headless given twice"},
      {{"--script", ""}, "kelvor: --script needs a non-empty value"},
      {{"--screenshot", "o.png"}, "kelvor: --screenshot needs --headless"},
      {{"--headless", "--scale", "2"}, "kelvor: --scale is not for --headless runs"},
      {{"--record"}, "kelvor: --record needs a value"},
      {{"--record", "a", "--record", "b"}, "kelvor: --record given twice"},
      {{"--headless", "--record", "r.txt"}, "kelvor: --record in a --headless run needs --script"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    Options o;
    char error[256] = "";
    EXPECT_EQ(Parse(c.args, &o, error, sizeof error), ParseResult::Error);
    EXPECT_STREQ(error, c.error);
  }
}

}  // namespace
}  // namespace host
