// OptionsTest.cpp: the host's command line: the forms it accepts, each case
// read both as "--name VALUE" and as "--name=VALUE", and the one-line
// message for each kind of bad input.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/HostOptions.h"
#include "tests/support/CommandLines.h"

namespace host {
namespace {

using testcli::Args;
using testcli::Shown;

// Holds one parse's outcome. The message is a string of its own because the buffer ParseOptions
// writes to lives only as long as the call to Parse.
struct Parsed {
  ParseResult result;
  Options options;
  std::string error;
};

Parsed Parse(const Args& args) {
  std::vector<char*> argv = testcli::Argv("kelvor", args);
  Parsed p{};
  // Starts empty, so a parse that writes no message yields an empty string instead of stray bytes.
  char error[256] = "";
  // The vector ends with one element that is not an argument, hence the - 1: for "--scale 2" it
  // holds four elements and the count passed is 3.
  p.result = ParseOptions(static_cast<int>(argv.size()) - 1, argv.data(), &p.options, error, sizeof error);
  p.error = error;
  return p;
}

// Lists the options that take a value; flags such as --headless are left out as they have nothing
// to attach. An option added to the host with a value belongs here too, or its "=" spelling goes
// untested.
Args Attached(const Args& args) {
  return testcli::Attached(args, {"--script", "--screenshot", "--device-root", "--record", "--scale"});
}

TEST(HostOptions, ReadsEachFormInBothSpellings) {
  // The defaults stand for "not given": 0 for the scale and null for each string. They also let
  // the help and version rows stop after the result.
  struct Case {
    Args args;
    ParseResult result;
    bool headless = false;
    long long scale = 0;
    const char* script = nullptr;
    const char* screenshot = nullptr;
    const char* deviceRoot = nullptr;
    const char* record = nullptr;
  };
  const Case cases[] = {
      {{}, ParseResult::Run, false, 0, nullptr, nullptr, nullptr, nullptr},
      {{"--scale", "16", "--script", "a.txt", "--device-root", "d"},
       ParseResult::Run,
       false,
       16,
       "a.txt",
       nullptr,
       "d",
       nullptr},
      {{"--screenshot", "o.png", "--script", "s", "--headless"},
       ParseResult::Run,
       true,
       0,
       "s",
       "o.png",
       nullptr,
       nullptr},
      {{"--scale", "1"}, ParseResult::Run, false, 1, nullptr, nullptr, nullptr, nullptr},
      // A number is read by its value, however many zeros lead it.
      {{"--scale", "0000000000000000000000016"}, ParseResult::Run, false, 16, nullptr, nullptr, nullptr, nullptr},
      {{"--record", "r.txt"}, ParseResult::Run, false, 0, nullptr, nullptr, nullptr, "r.txt"},
      {{"--headless", "--record", "r.txt", "--script", "s"}, ParseResult::Run, true, 0, "s", nullptr, nullptr, "r.txt"},
      // A value is the next word whatever it looks like; "=" splits at the first one.
      {{"--script", "--headless"}, ParseResult::Run, false, 0, "--headless", nullptr, nullptr, nullptr},
      {{"--script", "a=b"}, ParseResult::Run, false, 0, "a=b", nullptr, nullptr, nullptr},
      {{"--script", "s", "--"}, ParseResult::Run, false, 0, "s", nullptr, nullptr, nullptr},
      // Help and version answer at once, wherever they stand before "--".
      {{"--headless", "--help", "--bogus"}, ParseResult::Help},
      {{"-h"}, ParseResult::Help},
      {{"--version", "--bogus"}, ParseResult::Version},
      {{"--scale", "2", "-V"}, ParseResult::Version},
  };
  for (const Case& c : cases) {
    // Each row runs as written and then with values attached. "--script a=b" becomes
    // "--script=a=b", which must still give the value "a=b".
    for (const Args& args : {c.args, Attached(c.args)}) {
      SCOPED_TRACE(Shown(args));
      Parsed p = Parse(args);
      // A wrong result ends the whole test, since comparing the options after it would mean
      // nothing; the parser's message is shown to explain it.
      ASSERT_EQ(p.result, c.result) << p.error;
      // Help and version answer before the rest of the line is read, so no option values are
      // expected of them.
      if (c.result != ParseResult::Run) continue;
      EXPECT_EQ(p.options.headless, c.headless);
      EXPECT_EQ(p.options.scale, c.scale);
      // Compares the text and not the pointers, and null matches only null: an option that was not
      // given must stay null, and an empty string would not do.
      auto same = [](const char* got, const char* want) {
        return want ? got && std::strcmp(got, want) == 0 : got == nullptr;
      };
      EXPECT_TRUE(same(p.options.script, c.script)) << (p.options.script ? p.options.script : "(none)");
      EXPECT_TRUE(same(p.options.screenshot, c.screenshot));
      EXPECT_TRUE(same(p.options.deviceRoot, c.deviceRoot));
      EXPECT_TRUE(same(p.options.record, c.record));
    }
  }
}

// One expected message serves both spellings, so the text must name the option and its value
// separately: "--scale=0" is reported as --scale "0", just like the two-word form.
TEST(HostOptions, NamesWhatIsWrongInBothSpellings) {
  // Some rows fix which complaint wins. In "--scale 2 --scale x" the repeat is reported, not the
  // bad number. An empty value for --scale gets the number message, while an empty --script gets
  // the one about non-empty values. The rows that combine options use values that are fine in
  // themselves, so only the combination can be at fault.
  const struct {
    Args args;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "kelvor: unknown option --bogus (see --help)"},
      {{"--bogus=1"}, "kelvor: unknown option --bogus=1 (see --help)"},
      {{"--scripts", "a"}, "kelvor: unknown option --scripts (see --help)"},
      {{"-x"}, "kelvor: unknown option -x (see --help)"},
      {{"-hV"}, "kelvor: unknown option -hV (see --help)"},
      {{"game.txt"}, "kelvor: unexpected argument \"game.txt\" (see --help)"},
      {{"-"}, "kelvor: unexpected argument \"-\" (see --help)"},
      // After "--" nothing is an option, and the host takes no other arguments.
      {{"--", "--help"}, "kelvor: unexpected argument \"--help\" (see --help)"},
      {{"--headless", "--", "--"}, "kelvor: unexpected argument \"--\" (see --help)"},
      {{"--script"}, "kelvor: --script needs a value"},
      {{"--headless", "--screenshot"}, "kelvor: --screenshot needs a value"},
      {{"--device-root"}, "kelvor: --device-root needs a value"},
      {{"--scale"}, "kelvor: --scale needs a value"},
      {{"--headless=yes"}, "kelvor: --headless takes no value"},
      {{"--help=1"}, "kelvor: --help takes no value"},
      {{"--scale", "0"}, "kelvor: --scale \"0\" is not a whole number from 1 to 16"},
      {{"--scale", "17"}, "kelvor: --scale \"17\" is not a whole number from 1 to 16"},
      {{"--scale", "-2"}, "kelvor: --scale \"-2\" is not a whole number from 1 to 16"},
      {{"--scale", "+2"}, "kelvor: --scale \"+2\" is not a whole number from 1 to 16"},
      {{"--scale", "2x"}, "kelvor: --scale \"2x\" is not a whole number from 1 to 16"},
      {{"--scale", " 2"}, "kelvor: --scale \" 2\" is not a whole number from 1 to 16"},
      {{"--scale", ""}, "kelvor: --scale \"\" is not a whole number from 1 to 16"},
      {{"--scale", "99999999999999999999999999"},
       "kelvor: --scale \"99999999999999999999999999\" is not a whole number from 1 to 16"},
      {{"--scale", "2", "--scale", "3"}, "kelvor: --scale given twice"},
      {{"--scale", "2", "--scale", "x"}, "kelvor: --scale given twice"},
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
    for (const Args& args : {c.args, Attached(c.args)}) {
      SCOPED_TRACE(Shown(args));
      Parsed p = Parse(args);
      EXPECT_EQ(p.result, ParseResult::Error);
      // The whole message is compared, including the program name in front and the absence of a
      // line break at the end, so any rewording has to be repeated in the table.
      EXPECT_EQ(p.error, c.error);
    }
  }
}

TEST(HostOptions, HelpFitsEightyColumnsAndNamesItsShortForms) {
  std::istringstream lines(UsageText());
  // getline drops the line break, so the size is the line's own length in bytes, which equals
  // columns as long as the text is plain ASCII.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_NE(std::string(UsageText()).find("-h, --help"), std::string::npos);
  EXPECT_NE(std::string(UsageText()).find("-V, --version"), std::string::npos);
  // Compared in full with its line break, so a new version number must be changed here as well.
  EXPECT_STREQ(VersionText(), "kelvor 1.3\n");
}

}  // namespace
}  // namespace host
