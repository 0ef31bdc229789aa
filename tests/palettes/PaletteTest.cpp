// PaletteTest.cpp: the distinct palette as the headless host shows it. The
// same scripts are shot with both palettes; the pixels that show a ball
// colour (plain, or seen through a disc) in the standard picture tell where
// to measure that colour in the distinct one, and the measured colours must
// lie far enough apart. Also: the option, and the choice kept for later runs.
#include <map>
#include <set>

#include "palettes/Differences.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

using colours::Rgb8;

// The program's own colours (0x00BBGGRR as the program makes them).
constexpr unsigned long StandardBalls[] = {0x001111F5, 0x000079E6, 0x0032F532, 0x00F53232, 0x0000F5F5, 0x00000005};
constexpr const char* BallNames[] = {"red", "orange", "green", "blue", "yellow", "near-black"};
constexpr int BallCount = 6;
constexpr unsigned long StandardDisc = 0x006E6E6E, StandardMixed = 0x0040C040, StandardSolved = 0x00C00000;
// The taskbar and the menu bar: the device's, never the program's.
constexpr int BarRows = 26;

Rgb Of(unsigned long word) {
  Rgb8 c = colours::FromColourRef(word);
  return Rgb{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)};
}
Rgb Merged(unsigned long word, unsigned long disc) { return Of(word | disc); }

// The colours that the pixels of `standard` showing `wanted` show in
// `distinct`, with how many pixels show each.
void Measure(const Image& standard, const Image& distinct, Rgb wanted, std::map<std::tuple<int, int, int>, int>* seen) {
  for (int y = BarRows; y < standard.height - BarRows; ++y)
    for (int x = 0; x < standard.width; ++x)
      if (standard.At(x, y) == wanted) {
        Rgb d = distinct.At(x, y);
        ++(*seen)[{d.r, d.g, d.b}];
      }
}

class Palette : public HostTest {
 protected:
  // The script's shots with the palette named (none: the default).
  std::vector<Image> Shots(const std::string& script, int count, const char* palette, const std::string& tag) {
    std::string text = script;
    for (int i = 0; i < count; ++i) text = ReplaceShot(text, i, tag);
    std::vector<std::string> args = {"--headless", "--script", Script(text, tag + ".script")};
    if (palette) args.insert(args.end(), {"--palette", palette});
    RunResult run = RunKelvor(Spec(args));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::vector<Image> shots;
    for (int i = 0; i < count; ++i) shots.push_back(Picture(tag + std::to_string(i) + ".png"));
    return shots;
  }
  // "SHOT<i>" in the script becomes a shot line of this case's folder.
  std::string ReplaceShot(std::string text, int i, const std::string& tag) {
    const std::string mark = "SHOT" + std::to_string(i);
    size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), Shot(tag + std::to_string(i) + ".png"));
    return text;
  }
};

// Views that between them show every colour plain and under a disc: the
// solved drum from the front, a shuffled one from above and from below.
constexpr char Views[] =
    "SHOT0\n"
    "tap \"New\"\n"
    "tap \"Shuffle\"\n"
    "drag 20 250 52 268 6\n"
    "SHOT1\n"
    "drag 20 250 20 170 8\n"
    "SHOT2\n"
    "drag 20 250 90 250 8\n"
    "SHOT3\n";
constexpr int ViewCount = 4;

TEST_F(Palette, TheDistinctBallsMeasureFarApartForEveryVisionPlainAndUnderADisc) {
  std::vector<Image> standard = Shots(Views, ViewCount, nullptr, "standard");
  std::vector<Image> distinct = Shots(Views, ViewCount, "distinct", "distinct");
  ASSERT_EQ(standard.size(), distinct.size());

  Rgb8 plain[BallCount], underDisc[BallCount];
  for (int under = 0; under < 2; ++under)
    for (int ball = 0; ball < BallCount; ++ball) {
      SCOPED_TRACE(std::string(BallNames[ball]) + (under ? " under a disc" : ""));
      std::map<std::tuple<int, int, int>, int> seen;
      Rgb wanted = under ? Merged(StandardBalls[ball], StandardDisc) : Of(StandardBalls[ball]);
      for (size_t i = 0; i < standard.size(); ++i) Measure(standard[i], distinct[i], wanted, &seen);
      // One colour everywhere the standard picture shows this one: the map
      // is applied to every fill and every merge alike.
      ASSERT_EQ(seen.size(), 1u) << "the views show it in " << seen.size() << " colours";
      ASSERT_GE(seen.begin()->second, 50) << "too few pixels of it in the views";
      auto [r, g, b] = seen.begin()->first;
      (under ? underDisc : plain)[ball] = Rgb8{r, g, b};
    }
  for (colours::Vision v : colours::Visions) {
    const double least = v == colours::Vision::Greyscale ? 12.0 : 25.0;
    for (const Rgb8* set : {plain, underDisc}) {
      colours::Smallest s = colours::SmallestDifference(set, BallCount, v);
      EXPECT_GE(s.value, least) << colours::VisionName(v) << (set == plain ? "" : ", under a disc") << ": "
                                << BallNames[s.first] << " and " << BallNames[s.second];
    }
  }

  // The backgrounds, mixed and solved, stay apart in grey.
  std::map<std::tuple<int, int, int>, int> mixed, solved;
  for (size_t i = 0; i < standard.size(); ++i) {
    Measure(standard[i], distinct[i], Of(StandardMixed), &mixed);
    Measure(standard[i], distinct[i], Of(StandardSolved), &solved);
  }
  ASSERT_EQ(mixed.size(), 1u);
  ASSERT_EQ(solved.size(), 1u);
  auto [mr, mg, mb] = mixed.begin()->first;
  auto [sr, sg, sb] = solved.begin()->first;
  EXPECT_GE(colours::Difference(colours::Vision::Greyscale, Rgb8{mr, mg, mb}, Rgb8{sr, sg, sb}), 12.0);

  // The device's own bars are the same in both.
  for (size_t i = 0; i < standard.size(); ++i)
    for (int y = 0; y < standard[i].height; ++y) {
      if (y >= BarRows && y < standard[i].height - BarRows) continue;
      for (int x = 0; x < standard[i].width; ++x)
        ASSERT_EQ(standard[i].At(x, y), distinct[i].At(x, y)) << "shot " << i << " at " << x << ", " << y;
    }
}

TEST_F(Palette, TheChoiceIsKeptInTheDeviceFolderAndAnOptionWins) {
  const std::string root = Path("root");
  const std::string script = Script("tap \"New\"\ntap \"Shuffle\"\n");
  auto shot = [&](std::vector<std::string> extra, const std::string& name) {
    std::vector<std::string> args = {"--headless", "--device-root", root,      "--script",
                                     script,       "--screenshot",  Path(name)};
    args.insert(args.end(), extra.begin(), extra.end());
    RunResult run = RunKelvor(Spec(args));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "") << name;
    KeepOnFailure(Path(name));
    return Picture(name);
  };
  const Image plain = shot({}, "plain.png");
  const Image distinct = shot({"--palette", "distinct"}, "distinct.png");
  EXPECT_NE(plain, distinct);
  std::string kept;
  ASSERT_TRUE(ReadFile(root + "/palette", &kept));
  EXPECT_EQ(kept, "distinct\n");
  EXPECT_EQ(shot({}, "kept.png"), distinct) << "a later run shows the kept palette";
  EXPECT_EQ(shot({"--palette=standard"}, "standard.png"), plain) << "an option wins over the kept choice";
  EXPECT_EQ(shot({}, "kept-standard.png"), plain);
}

TEST_F(Palette, ANameThatIsNoPaletteIsSaid) {
  RunResult bad = RunKelvor(Spec({"--headless", "--palette", "neon", "--script", Script("")}));
  EXPECT_EQ(bad.exitStatus, 2);
  EXPECT_EQ(bad.err, "kelvor: --palette: 'neon' is not a palette (standard, distinct)\n");

  // A kept file that names none: said once, and the run goes on in the
  // default palette, leaving the file for the player to mend or replace.
  const std::string root = Path("root");
  RunResult first =
      RunKelvor(Spec({"--headless", "--device-root", root, "--script", Script(""), "--screenshot", Path("first.png")}));
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  ASSERT_TRUE(WriteFile(root + "/palette", "neon\n"));
  RunResult run = RunKelvor(
      Spec({"--headless", "--device-root", root, "--script", Script(""), "--screenshot", Path("second.png")}));
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.err, "kelvor: " + root +
                         "/palette: 'neon' is not a palette (standard, distinct); the default "
                         "palette is used\n");
  EXPECT_EQ(Picture("second.png"), Picture("first.png"));
}

}  // namespace
}  // namespace e2e
